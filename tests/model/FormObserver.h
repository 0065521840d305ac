// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DrillModel.h"

#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTabWidget;
class PauseTimer;
class TForm1;
struct Draws;

// Reads what a pupil can observe in the real window into the model's terms,
// so that the two can be compared field by field.
class FormObserver
{
public:
    explicit FormObserver(TForm1 &form);

    // drawsMade: how many values the test has handed to the draw queue so
    // far; the ones still queued were not taken.
    drillmodel::State Read(const Draws &draws, std::size_t drawsMade) const;

    QCheckBox *Box(int n) const { return m_boxes[n]; } // n 0..15: CheckBox1..CheckBox16
    PauseTimer *Timer(drillmodel::Drill drill) const
    {
        return drill == drillmodel::Drill::BinHex ? m_timer1 : m_timer2;
    }
    QLineEdit *EditBox(drillmodel::Drill drill) const { return drill == drillmodel::Drill::BinHex ? m_edHEX : m_edU2V; }
    QTabWidget *Pages() const { return m_pages; }

private:
    TForm1 &m_form;
    std::array<QCheckBox *, 16> m_boxes {};
    QTabWidget *m_pages = nullptr;
    QLabel *m_label1, *m_lbDEC2U2, *m_lbU2;
    QLabel *m_label4, *m_label5, *m_label6, *m_lbU2_MY, *m_lbU2_OK, *m_lbDec;
    QLabel *m_label2, *m_label11, *m_lbOcena, *m_lbOcena1, *m_lbOcena2, *m_lbOcena3;
    QFrame *m_panel2;
    QLineEdit *m_edHEX, *m_edU2V;
    PauseTimer *m_timer1, *m_timer2;
};
