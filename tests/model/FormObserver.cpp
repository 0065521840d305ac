// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormObserver.h"

#include "DrillProbe.h"
#include "PinnedRandom.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// Finds a control by type and object name. A missing name, or one on a control of another type,
// ends the run through qFatal, so callers use the result without a null check. The form keeps
// ownership.
template<typename T> T *Child(TForm1 &form, const char *name)
{
    auto *child = form.findChild<T *>(QLatin1String(name));
    if (!child)
        qFatal("no control named %s", name);
    return child;
}

// isHidden() tells whether the label itself was hidden; isVisible() would also be false for a
// label whose tab page is not in view. The mask drops the alpha byte that rgb() puts on top:
// opaque red 0xFFFF0000 becomes 0xFF0000.
drillmodel::LabelState ReadLabel(const QLabel *label)
{
    return {label->text().toStdString(), !label->isHidden(),
        static_cast<std::uint32_t>(label->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF)};
}

// The interval is filled in even before the first check, and restarted keeps its default false,
// since a snapshot cannot show a restart.
drillmodel::TimerState ReadTimer(const PauseTimer *timer)
{
    drillmodel::TimerState state;
    state.enabled = timer->enabled();
    state.interval = static_cast<int>(timer->interval().count());
    return state;
}

// Where the layout puts lbOcena in Panel2.
constexpr int LayoutLeft = 64;

} // namespace

// Looks up every control once and keeps bare pointers, so the form must be fully built beforehand
// and outlive the observer.
FormObserver::FormObserver(TForm1 &form)
    : m_form(form)
{
    for (int n = 0; n < 16; ++n)
        m_boxes[n] = Child<QCheckBox>(form, qPrintable(QStringLiteral("CheckBox%1").arg(n + 1)));
    m_pages = Child<QTabWidget>(form, "PageControl1");
    m_label1 = Child<QLabel>(form, "Label1");
    m_lbDEC2U2 = Child<QLabel>(form, "lbDEC2U2");
    // Object names match case-sensitively: the capital L here and the trailing underscore of
    // lbDec_ both count.
    m_lbU2 = Child<QLabel>(form, "LbU2");
    m_label4 = Child<QLabel>(form, "Label4");
    m_label5 = Child<QLabel>(form, "Label5");
    m_label6 = Child<QLabel>(form, "Label6");
    m_lbU2_MY = Child<QLabel>(form, "lbU2_MY");
    m_lbU2_OK = Child<QLabel>(form, "lbU2_OK");
    m_lbDec = Child<QLabel>(form, "lbDec_");
    m_label2 = Child<QLabel>(form, "Label2");
    m_label11 = Child<QLabel>(form, "Label11");
    m_lbOcena = Child<QLabel>(form, "lbOcena");
    m_lbOcena1 = Child<QLabel>(form, "lbOcena1");
    m_lbOcena2 = Child<QLabel>(form, "lbOcena2");
    m_lbOcena3 = Child<QLabel>(form, "lbOcena3");
    m_panel2 = Child<QFrame>(form, "Panel2");
    m_edHEX = Child<QLineEdit>(form, "edHEX");
    m_edU2V = Child<QLineEdit>(form, "edU2V");
    m_timer1 = Child<PauseTimer>(form, "Timer1");
    m_timer2 = Child<PauseTimer>(form, "Timer2");
}

drillmodel::State FormObserver::Read(const Draws &draws, std::size_t drawsMade) const
{
    drillmodel::State state;
    // The cast relies on the tabs standing in the order of Page's values.
    state.page = static_cast<drillmodel::Page>(m_pages->currentIndex());
    state.label1 = m_label1->text().toStdString();
    state.lbDEC2U2 = m_lbDEC2U2->text().toStdString();
    state.lbU2 = m_lbU2->text().toStdString();
    state.label4 = ReadLabel(m_label4);
    state.label5 = ReadLabel(m_label5);
    state.label6 = ReadLabel(m_label6);
    state.lbU2_MY = ReadLabel(m_lbU2_MY);
    state.lbU2_OK = ReadLabel(m_lbU2_OK);
    state.lbDec = ReadLabel(m_lbDec);
    for (int box = 0; box < 8; ++box) {
        // Box 0 gives 0x80 and box 7 gives 0x01, so ticking CheckBox2, CheckBox5 and CheckBox8
        // yields 0x40 + 0x08 + 0x01 = 0x49, or 73.
        const auto bit = static_cast<std::uint8_t>(0x80 >> box);
        if (m_boxes[box]->isChecked())
            state.boxes1 |= bit;
        if (m_boxes[8 + box]->isChecked())
            state.boxes2 |= bit;
    }
    state.edHEX = m_edHEX->text().toStdString();
    state.edU2V = m_edU2V->text().toStdString();
    state.label2 = m_label2->text().toStdString();
    state.label11 = m_label11->text().toStdString();
    state.lbOcena = m_lbOcena->text().toStdString();
    state.lbOcena1 = m_lbOcena1->text().toStdString();
    state.lbOcena2 = m_lbOcena2->text().toStdString();
    state.lbOcena3 = m_lbOcena3->text().toStdString();
    const int left = m_lbOcena->x();
    // Centred is tested first and wins if the centred position happens to equal LayoutLeft. The
    // halving is in whole pixels: a 185 wide panel and a 40 wide label give 72.
    state.lbOcenaPlace = left == (m_panel2->width() - m_lbOcena->width()) / 2 ? drillmodel::GradePlace::Centred
        : left == LayoutLeft                                                  ? drillmodel::GradePlace::Layout
                                                                              : drillmodel::GradePlace::Elsewhere;
    state.timer1 = ReadTimer(m_timer1);
    state.timer2 = ReadTimer(m_timer2);
    const DrillProbe probe(m_form);
    state.FN = probe.FN();
    state.FC = probe.FC();
    state.FG = probe.FG();
    state.FL = probe.FL();
    state.FB1 = probe.FB1();
    state.FH = probe.FH();
    state.randomized = draws.randomizeCalls;
    // Values handed out minus those still queued, plus draws beyond the queue: 10 handed out with
    // 3 left is 7 draws; 4 handed out, none left and 1 overdrawn is 5.
    state.draws = drawsMade - draws.values.size() + static_cast<std::size_t>(draws.overdrawn);
    return state;
}
