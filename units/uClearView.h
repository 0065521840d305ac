// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCheckBox>
#include <QColor>
#include <QLineEdit>

class QPainter;
class QStyle;

// The clear view, for pupils who see poorly or mix up colours: every text
// at least 4.5:1 on its panel, right and wrong told apart by a mark as well
// as a colour, the boxes' edges and the focus at least 3:1. The window
// turns it on and off; the controls here draw their part of it.

// The colour of a wrong answer in the clear view, on the light panels and
// on the dark one. Dark red against the navy and black of a right answer,
// pink against its yellow: apart in lightness and along the blue-yellow
// axis, which the common colour deficiencies keep.
extern const QColor ClearWrongOnLight;
extern const QColor ClearWrongOnDark;

// The contrast of two colours as the accessibility guidelines count it,
// from 1 (none) to 21 (black on white).
double ContrastRatio(const QColor &a, const QColor &b);

// The palette the window takes, every role of every group set, so that a
// system colour scheme that changes later does not reach it: the
// application's own while it has dark texts on light windows and boxes, as
// the layout's panels and texts were chosen for; otherwise (a dark or a
// high-contrast scheme, under which the uncoloured texts would turn white
// on the light panels) the style's own light colours, or, where the style
// has none but the system's (Windows'), those of the Fusion style.
QPalette LayoutPalette(const QStyle *style);

// Draws a box's edge in the clear view: one pixel that stands out from the
// panel, or, when the box has the focus, a ring of three that stands out
// from the panel and from the box's white inside; in a zoomed window
// `unit` pixels for each.
void PaintClearEdge(QPainter &painter, const QRect &box, const QColor &panel, bool focused, int unit = 1);

// A bit box whose indicator has a clear edge in the clear view.
class BitBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit BitBox(QWidget *parent = nullptr);

    bool clearView() const { return m_clearView; }
    void setClearView(bool on);
    // The width of the edge's pixel in a zoomed window.
    void setEdgeUnit(int pixels);
    // The indicator, in the box's coordinates.
    QRect indicatorRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_clearView = false;
    int m_edgeUnit = 1;
};

// An answer box with a clear edge in the clear view.
class AnswerBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit AnswerBox(QWidget *parent = nullptr);

    bool clearView() const { return m_clearView; }
    void setClearView(bool on);
    void setEdgeUnit(int pixels);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_clearView = false;
    int m_edgeUnit = 1;
};
