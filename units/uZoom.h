// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPointer>
#include <QProxyStyle>
#include <QRect>
#include <QSize>

#include <vector>

class QKeyEvent;
class QWidget;

// The window's zoom, for a pupil who needs it larger: from 100 % (the
// layout as drawn) to 300 %, in the steps Ctrl+plus and Ctrl+minus take.
constexpr int SmallestZoom = 100;
constexpr int LargestZoom = 300;
// The step after percent in the direction (+1 larger, -1 smaller), or
// percent itself at either end.
int NextZoom(int percent, int direction);

// Ctrl with plus, minus or 0, on the keyboard or the keypad: the zoom keys
// of a browser or a document, which must never type into an answer box.
bool IsZoomKey(const QKeyEvent &event);

// A style that draws as the application's does, with every size of its own
// (the bit boxes' indicators, frames, margins, the tabs' spacing) scaled.
class ZoomStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ZoomStyle(QStyle *base, qreal factor);

    int pixelMetric(
        PixelMetric metric, const QStyleOption *option = nullptr, const QWidget *widget = nullptr) const override;

private:
    qreal m_factor;
};

// Zooms a window laid out in fixed pixels, as the layout file places its
// controls: each control's place and size (or a layout's bounds for it),
// each font and the style's sizes
// are scaled from what they were when the zoom was made, so that the text
// is drawn at its new size, not enlarged, and nothing else changes (the
// controls keep their state, the timers run on). At 100 % the window is as
// it was, to the pixel.
class WindowZoom
{
public:
    // Takes the window's controls as they are now.
    explicit WindowZoom(QWidget &window);
    ~WindowZoom();
    WindowZoom(const WindowZoom &) = delete;
    WindowZoom &operator=(const WindowZoom &) = delete;

    int percent() const { return m_percent; }
    void setPercent(int percent);

    int scaled(int pixels) const;
    QSize scaled(QSize size) const;

private:
    struct Control
    {
        QPointer<QWidget> widget;
        QRect geometry;
        bool placed;
        // Where a layout sizes the control (the panels), the bounds it keeps to.
        QSize minimum;
        QSize maximum;
        QFont font;
        bool ownFont;
    };

    QWidget &m_window;
    std::vector<Control> m_controls;
    QFont m_windowFont;
    bool m_windowOwnFont = false;
    int m_percent = SmallestZoom;
    ZoomStyle *m_style = nullptr;
};
