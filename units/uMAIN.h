// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "uAccess.h"
#include "uClearView.h"
#include "uControls.h"
#include "uInput.h"
#include "uRandom.h"
#include "uRules.h"
#include "uZoom.h"

#include <QHash>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The eight bit boxes of one drill, most significant bit first. The window
// owns the boxes; the table only points at them.
using TTCB = std::vector<QCheckBox *>;

// The trainer window: its controls come from the layout (resources/uMAIN.ui),
// its methods are the handlers of their events.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(std::unique_ptr<RandomSource> random = std::make_unique<ClockRandom>(), QWidget *parent = nullptr);
    ~TForm1() override;

    static std::string Dec2Bin(std::int32_t I);
    static std::string U22Bin(std::int32_t I);

    // Start-up and task drawing
    void FormActivate();
    void Next1();
    void Next2();

    // Page "BIN HEX"
    void CheckBox1Change();
    void Button2Click();
    void Button1Click();
    // Serves both answer boxes: edHEX and edU2V.
    void edHEXKeyDown(QLineEdit *Sender, int &Key);
    void Timer1Timer();

    // Page "U2"
    void CheckBox9Change();
    void bbCheckClick();
    void Button4Click();
    void Timer2Timer();

    // Page changes and the "&Wyniki" page
    void PageControl1Change();
    void lbOcenaChangeBounds();

    // For a pupil who listens: the page's task, or both grades on the
    // results page, then the last check's result on this task. F2.
    void SayAgain();

    // For a pupil who sees poorly or mixes up colours (uClearView.h): the
    // verdicts marked as well as coloured, every text and edge in strong
    // contrast. It stays for the lesson, whatever the pupil does. F4.
    bool ClearView() const { return m_clearView; }
    void SetClearView(bool on);

    // The window's size, from 100 % (as the layout draws it) to 300 %; the
    // lesson goes on as it was. Ctrl+plus, Ctrl+minus, Ctrl+0.
    int Zoom() const { return m_zoom->percent(); }
    void SetZoom(int percent);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class DrillProbe;

    // Builds the layout on the window and points the controls below at the
    // widgets it made.
    void SetUpLayout();
    // The bit boxes of each drill in the layout, most significant bit first.
    TTCB BinHexBoxes() const;
    TTCB U2Boxes() const;

    void MakeRoomForCaptions();
    // Gives the pages the room the layout drew them for, once the tab
    // widget is laid out, and the window the size that holds them.
    void FitPages();
    // Moves the window back onto its screen where it reaches past an edge.
    void KeepOnScreen();
    // Runs the first activation unless it has run: every rule, whatever
    // starts it, finds the tasks drawn and the counters zero.
    void EnsureActivated();
    // The handler, on an activated trainer: a screen reader can press a
    // button, and a click can reach a window that was never activated.
    template<typename Handler> auto Activated(Handler handler)
    {
        return [this, handler] {
            EnsureActivated();
            (this->*handler)();
        };
    }

    // The grade as the pupil reads it.
    static QString GradeCaption(Grade grade);
    // The score line and grade, shared by both drills.
    static void ShowScore(std::int32_t earned, std::int32_t possible, AutoSizeLabel *score, AutoSizeLabel *grade);
    std::int8_t DrawU2();
    // Shows an expected answer in the colour, and in the clear view with the
    // mark, of the pupil's result; PaintVerdict shows the last one again in
    // the view of the moment.
    void ShowVerdict(AutoSizeLabel *answer, bool right);
    void PaintVerdict(AutoSizeLabel *answer);

    // What a screen reader says of the page: its task, or the grades.
    QString PageMessage(const QWidget *page) const;
    // Says the page's task, if the pupil is on that page.
    void SayTask(const QWidget *page);

    // The layout's controls that the handlers use, under their names there,
    // page by page. The window owns them.
    QTabWidget *PageControl1 = nullptr;

    QWidget *TabSheet1 = nullptr;
    AutoSizeLabel *Label1 = nullptr;
    BitBox *CheckBox1 = nullptr;
    BitBox *CheckBox2 = nullptr;
    BitBox *CheckBox3 = nullptr;
    BitBox *CheckBox4 = nullptr;
    BitBox *CheckBox5 = nullptr;
    BitBox *CheckBox6 = nullptr;
    BitBox *CheckBox7 = nullptr;
    BitBox *CheckBox8 = nullptr;
    AnswerBox *edHEX = nullptr;
    AutoSizeLabel *Label6 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button1 = nullptr;
    AutoSizeLabel *Label4 = nullptr;
    AutoSizeLabel *Label5 = nullptr;
    QFrame *Panel2 = nullptr;
    AutoSizeLabel *lbOcena = nullptr;
    AutoSizeLabel *Label2 = nullptr;

    QWidget *TabSheet2 = nullptr;
    AutoSizeLabel *lbDEC2U2 = nullptr;
    BitBox *CheckBox9 = nullptr;
    BitBox *CheckBox10 = nullptr;
    BitBox *CheckBox11 = nullptr;
    BitBox *CheckBox12 = nullptr;
    BitBox *CheckBox13 = nullptr;
    BitBox *CheckBox14 = nullptr;
    BitBox *CheckBox15 = nullptr;
    BitBox *CheckBox16 = nullptr;
    AutoSizeLabel *lbU2_MY = nullptr;
    AutoSizeLabel *lbU2_OK = nullptr;
    AutoSizeLabel *LbU2 = nullptr;
    AnswerBox *edU2V = nullptr;
    AutoSizeLabel *lbDec_ = nullptr;
    AutoSizeLabel *lbOcena1 = nullptr;
    QPushButton *bbCheck = nullptr;
    QPushButton *Button4 = nullptr;
    AutoSizeLabel *Label11 = nullptr;

    AutoSizeLabel *lbOcena2 = nullptr;
    AutoSizeLabel *lbOcena3 = nullptr;

    PauseTimer *const Timer1 = new PauseTimer(this);
    PauseTimer *const Timer2 = new PauseTimer(this);

    std::uint8_t FX = 0;
    std::string FB1;
    std::string FH;
    TTCB TCB1;
    TTCB TCB2;
    std::int32_t FN = 0;
    std::int32_t FC = 0;
    std::int32_t FG = 0;
    std::int32_t FL = 0;

    Announcer *const m_announcer = new Announcer(this);
    // The spoken result of the last check on each drill's current task.
    QString m_lastBinHexCheck;
    QString m_lastU2Check;

    std::unique_ptr<RandomSource> m_random;
    bool m_activated = false;
    // Without a window manager input can come before any activation.
    QPointer<FirstInput> m_firstInput = new FirstInput(this);
    HeldKeyFilter *const m_heldKeys = new HeldKeyFilter(this);
    bool m_pagesFitted = false;
    bool m_clearView = false;
    // The last verdict on each expected answer: right or wrong.
    QHash<const AutoSizeLabel *, bool> m_verdicts;
    // The score lines' colour in the layout, for the view without contrast.
    QColor m_scoreColour;
    // Where the layout puts the results page's grades (both at one x).
    int m_gradeCopyX = 0;
    // The window's size in the layout, before its pages are fitted.
    QSize m_layoutSize;
    std::unique_ptr<WindowZoom> m_zoom;
};
