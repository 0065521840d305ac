// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Drives the real window through long random sequences of what a pupil can
// do, side by side with the independent model of the drill rules, and
// compares every observable after every step.
//
//   tst_model [-actions N] [-seed S] [-length L] [Qt Test options]
//
// runs N actions in all (5000 by default) as runs of L actions (1000),
// each run a fresh window, the runs seeded S, S + 1, ... (1). A run is
// fully determined by its seed: a failure prints the seed and the step,
// and "-seed S -actions STEP" replays it.
#include "OffscreenNotes.h"
#include "SideBySide.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace drillmodel;

namespace {

struct Options
{
    long long actions = 5000;
    std::uint64_t seed = 1;
    long long length = 1000;
};
Options g_options;

enum class Kind {
    ClickBox, // mouse click on a bit box
    KeyBox, // focus on a bit box, then Space
    Edit, // give an edit box the focus, place the caret, type or paste
    Check, // "&Check" by click or Space, or Enter in the edit box
    Next, // "&Next" by click or Space
    ClickTab, // click on a page's tab (possibly the one on show)
    CtrlTab, // Ctrl+Tab or Ctrl+Shift+Tab
    TabArrow, // focus on the tab bar, then Left or Right
    StrayMnemonic, // Alt + a letter whose control is not on the page on show
    FireTimer, // a running timer's interval has passed
    Reactivate, // the pupil switches to another program and back
};

enum class Focus { Click, Mnemonic, Kept };
enum class Caret { SelectAll, End, LeftByEnter };
enum class Input { Type, Paste, Erase };
// Buttons by mouse or by Space when focused; Enter and keypad Enter in the
// edit box, with Shift or Ctrl held now and then (the key alone counts).
enum class Press { Click, Space, Return, KeypadEnter };

struct Action
{
    Kind kind = Kind::ClickBox;
    int n = 0; // box 0..15, page, letter
    Drill drill = Drill::BinHex;
    Focus focus = Focus::Click;
    Caret caret = Caret::SelectAll;
    Input input = Input::Type;
    Press press = Press::Click;
    bool back = false;
    Qt::KeyboardModifiers modifiers;
    std::string text;

    std::string Describe() const;
};

const char *DrillEdit(Drill drill)
{
    return drill == Drill::BinHex ? "edHEX" : "edU2V";
}

std::string Action::Describe() const
{
    const auto box = [this] { return "CheckBox" + std::to_string(n + 1); };
    switch (kind) {
    case Kind::ClickBox:
        return "click " + box();
    case Kind::KeyBox:
        return "focus " + box() + ", Space";
    case Kind::Edit: {
        std::string line = DrillEdit(drill);
        line += focus == Focus::Click  ? ": click into it"
            : focus == Focus::Mnemonic ? ": Alt mnemonic"
                                       : ": (focus kept)";
        line += caret == Caret::SelectAll ? ", Ctrl+A" : caret == Caret::End ? ", End" : ", (selection left by Enter)";
        if (input == Input::Erase)
            return line + ", Backspace";
        return line + (input == Input::Type ? ", type " : ", paste ") + Quote(text);
    }
    case Kind::Check:
    case Kind::Next: {
        const char *button = kind == Kind::Next ? (drill == Drill::BinHex ? "Button1" : "Button4")
                                                : (drill == Drill::BinHex ? "Button2" : "bbCheck");
        if (press == Press::Click)
            return std::string("click ") + button;
        if (press == Press::Space)
            return std::string("focus ") + button + ", Space";
        const char *held = modifiers & Qt::ShiftModifier ? "Shift+" : modifiers & Qt::ControlModifier ? "Ctrl+" : "";
        return std::string(DrillEdit(drill)) + (focus == Focus::Click ? ": click into it" : ": Alt mnemonic") + ", "
            + held + (press == Press::Return ? "Enter" : "keypad Enter");
    }
    case Kind::ClickTab:
        return "click tab " + std::to_string(n);
    case Kind::CtrlTab:
        return back ? "Ctrl+Shift+Tab" : "Ctrl+Tab";
    case Kind::TabArrow:
        return back ? "tab bar: Left" : "tab bar: Right";
    case Kind::StrayMnemonic:
        return std::string("Alt+") + static_cast<char>(n);
    case Kind::FireTimer:
        return std::string("fire ") + (drill == Drill::BinHex ? "Timer1" : "Timer2");
    case Kind::Reactivate:
        return "deactivate and activate the window";
    }
    return "?";
}

// Answers a pupil might give, right, nearly right, wrong and hostile.
const std::vector<std::string> &HostileFragments()
{
    static const std::vector<std::string> fragments {"", " ", "   ", "\t", std::string("\0", 1), "\x01\x1b\x7f", "\n",
        "\xC4\x85", // ą
        "\xC5\xBA\xC3\xB3\xC5\x82\xC4\x87", // źółć
        "\xF0\x9F\x98\x80", // an emoji
        "\xE2\x80\x8F", // right-to-left mark
        "\xE2\x80\xAE", // right-to-left override
        "0x20", "ff", " ff", "+5", "-0", "9999999999", "\xEF\xBC\x95", // a full-width 5
        "\xD9\xA5"}; // an Arabic-Indic 5
    return fragments;
}

// Letters a pupil can type from a Polish keyboard, beyond ASCII.
const std::vector<std::string> &PolishLetters()
{
    static const std::vector<std::string> letters {"\xC4\x85", "\xC4\x87", "\xC4\x99", "\xC5\x82", "\xC5\x84",
        "\xC3\xB3", "\xC5\x9B", "\xC5\xBA", "\xC5\xBC", "\xC5\x81", "\xC5\xBB"};
    return letters;
}

// The generator of actions and draws, and the run that compares.
class Run
{
public:
    Run(std::uint64_t seed, long long length)
        : m_seed(seed)
        , m_length(length)
        , m_actionRandom(seed * 2 + 1)
        , m_drawRandom(seed * 2 + 2)
        , m_sides([this] { return NextDraw(); })
    {
        // How often this pupil gets a check right: from guessing to
        // flawless, so that every grade and its boundaries come up.
        static constexpr int skills[] = {0, 30, 60, 70, 75, 80, 85, 90, 95, 100};
        m_skill = skills[Below(10)];
        // Some pupils check far more often, which takes the scores far
        // enough for the grade boundaries at hundreds of points.
        m_checkWeight = Chance(50) ? 14 : 50;
    }

    // Returns false on the first difference, after printing it.
    bool Execute();

    long long m_restartChecks = 0;
    long long m_restartDecisive = 0;
    long long m_keepChecks = 0;
    long long m_keepDecisive = 0;
    long long m_steps = 0;

private:
    using Clock = std::chrono::steady_clock;
    static std::int64_t Now() { return Clock::now().time_since_epoch() / std::chrono::nanoseconds(1); }

    // Random helpers.
    int Below(int n) { return static_cast<int>(m_actionRandom() % static_cast<std::uint64_t>(n)); }
    bool Chance(int percent) { return Below(100) < percent; }
    template<typename T> const T &OneOf(const std::vector<T> &items) { return items[Below(int(items.size()))]; }

    double NextDraw();
    void TopUpDraws();
    Action NextAction();
    Action EditAction(Drill drill);
    std::string Answer(Drill drill, bool typed);
    void PlanRightBits(Drill drill);
    void PlanRightCheck(Drill drill);
    // Returns false when the desktop would not do what the action asks.
    bool Perform(const Action &action);
    void Apply(const Action &action);
    void Type(QLineEdit *edit, const std::string &utf8);
    void FocusEdit(Drill drill, Focus focus);
    bool Compare(const std::string &what, std::int64_t started, std::int64_t ended);
    bool CheckTimer(Drill drill, const TimerState &model, std::int64_t started, std::int64_t ended,
        std::vector<std::string> &problems);
    void Report(const std::vector<std::string> &problems, const State &program);

    std::uint64_t m_seed;
    long long m_length;
    std::mt19937_64 m_actionRandom;
    std::mt19937_64 m_drawRandom;

    // The draws both sides see: the program through its pinned source, the
    // model through the same tape, in the same order.
    SideBySide m_sides;
    // The other program a pupil switches to, made at the first switch.
    std::unique_ptr<QWidget> m_elsewhere;
    std::vector<Action> m_done;
    int m_skill = 0;
    int m_checkWeight = 14;
    std::deque<Action> m_plan;
    // Enter leaves the whole text of its edit box selected, and the focus in it.
    bool m_selectedByEnter[2] = {false, false};

    // What the comparisons know of each running countdown: its deadline lies
    // in [low, high] (steady clock, ns).
    struct Deadline
    {
        bool running = false;
        std::int64_t low = 0;
        std::int64_t high = 0;
    };
    Deadline m_deadline[2];
};

double Run::NextDraw()
{
    const auto below = [this](int n) { return static_cast<int>(m_drawRandom() % static_cast<std::uint64_t>(n)); };
    const int kind = below(100);
    if (kind < 35)
        return static_cast<double>(m_drawRandom() >> 11) * 0x1.0p-53;
    if (kind < 50)
        return below(256) / 256.0;
    if (kind < 58)
        return (below(256) + 0.5) / 256.0; // halves go to the even neighbour; 255.5 wraps to 0
    if (kind < 70)
        return below(121) / 120.0;
    if (kind < 78)
        return (below(120) + 0.5) / 120.0;
    if (kind < 82)
        return 1.0 - 0x1.0p-53;
    if (kind < 88)
        return 0.0;
    // The number whose pattern the BIN/HEX boxes show now: the draw that
    // once earned a point for nothing.
    const std::string &pattern = m_sides.model->state().label4.text;
    if (pattern.size() != 8)
        return 0.0;
    return std::stoi(pattern, nullptr, 2) / 256.0;
}

void Run::TopUpDraws()
{
    while (m_sides.trainer.draws.values.size() < 8)
        m_sides.pin(NextDraw());
}

void Run::PlanRightBits(Drill drill)
{
    const State &state = m_sides.model->state();
    const std::string want = drill == Drill::BinHex ? state.FB1 : state.lbU2_OK.text;
    const std::uint8_t have = drill == Drill::BinHex ? state.boxes1 : state.boxes2;
    if (want.size() != 8)
        return;
    const std::string now = BinaryText(have);
    for (int box = 7; box >= 0; --box) {
        if (want[box] == now[box])
            continue;
        Action toggle;
        toggle.kind = Chance(70) ? Kind::ClickBox : Kind::KeyBox;
        toggle.n = box + (drill == Drill::BinHex ? 0 : 8);
        toggle.drill = drill;
        m_plan.push_back(toggle);
    }
}

// A careful pupil: the right bits, the right answer typed over the old one,
// then the check.
void Run::PlanRightCheck(Drill drill)
{
    PlanRightBits(drill);
    const State &state = m_sides.model->state();
    const std::string right = drill == Drill::BinHex ? state.FH : state.lbDec.text;
    const std::string typed = drill == Drill::BinHex ? (Chance(50) ? right : right.substr(right[0] == '0' ? 1 : 0))
                                                     : (Chance(80) ? right : " " + right + " ");
    const std::string have = drill == Drill::BinHex ? state.edHEX : state.edU2V;
    if (have != typed) {
        Action edit;
        edit.kind = Kind::Edit;
        edit.drill = drill;
        edit.focus = Chance(50) ? Focus::Click : Focus::Mnemonic;
        edit.caret = Caret::SelectAll;
        edit.input = Chance(70) ? Input::Type : Input::Paste;
        edit.text = typed;
        m_plan.push_back(edit);
    }
    Action check;
    check.kind = Kind::Check;
    check.drill = drill;
    check.press = Chance(50) ? Press::Click : Press::Return;
    m_plan.push_back(check);
}

std::string Run::Answer(Drill drill, bool typed)
{
    const State &state = m_sides.model->state();
    const std::string right = drill == Drill::BinHex ? state.FH : state.lbDec.text;
    std::vector<std::string> answers;
    if (drill == Drill::BinHex) {
        std::string lower = right;
        for (char &c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        answers = {right, right, lower, right.substr(right[0] == '0' ? 1 : 0), lower.substr(lower[0] == '0' ? 1 : 0),
            "0" + right, " " + right, right + " ", "0x" + right, state.label1};
        std::string digits;
        const int count = 1 + Below(3);
        for (int i = 0; i < count; ++i)
            digits += "0123456789abcdefABCDEFgz -"[Below(26)];
        answers.push_back(digits);
    } else {
        answers = {right, right, " " + right + " ", "  " + right, right + "  ",
            right[0] == '-' ? "- " + right.substr(1) : "+" + right,
            right[0] == '-' ? "-0" + right.substr(1) : "0" + right, right + ".", right == "0" ? "-0" : "00",
            std::to_string(Below(261) - 130)};
    }
    if (Chance(12))
        answers = {OneOf(PolishLetters()), right + OneOf(PolishLetters()), OneOf(PolishLetters()) + right};
    if (!typed && Chance(30)) {
        const std::string &hostile = OneOf(HostileFragments());
        const int where = Below(3);
        return where == 0 ? hostile : where == 1 ? hostile + right : right + hostile;
    }
    std::string answer = OneOf(answers);
    // Typing an empty text does nothing; the pupil erases instead.
    return answer.empty() ? right : answer;
}

Action Run::EditAction(Drill drill)
{
    Action action;
    action.kind = Kind::Edit;
    action.drill = drill;
    if (m_selectedByEnter[drill == Drill::BinHex ? 0 : 1] && Chance(60)) {
        action.focus = Focus::Kept;
        action.caret = Caret::LeftByEnter;
    } else {
        action.focus = Chance(50) ? Focus::Click : Focus::Mnemonic;
        action.caret = Chance(60) ? Caret::SelectAll : Caret::End;
    }
    const int input = Below(100);
    if (input < 8) {
        action.input = Input::Erase;
        action.caret = action.caret == Caret::End ? Caret::SelectAll : action.caret;
        return action;
    }
    action.input = input < 60 ? Input::Type : Input::Paste;
    if (action.input == Input::Paste && Chance(1)) {
        // A megabyte from the clipboard, or exactly as much as the box holds.
        const std::size_t maxLength = static_cast<std::size_t>(m_sides.observer->EditBox(drill)->maxLength());
        const std::string right
            = drill == Drill::BinHex ? m_sides.model->state().FH : m_sides.model->state().lbDec.text;
        switch (Below(4)) {
        case 0:
            action.text = std::string(1 << 20, "a0 f-"[Below(5)]);
            break;
        case 1:
            action.text = std::string(maxLength - right.size(), '0') + right;
            break;
        case 2:
            action.text = std::string(maxLength - right.size(), ' ') + right;
            break;
        default:
            // Four bytes and two UTF-16 units each: the limit cuts one in half.
            for (int emoji = 0; emoji < (1 << 18); ++emoji)
                action.text += "\xF0\x9F\x98\x80";
            break;
        }
        return action;
    }
    action.text = Answer(drill, action.input == Input::Type);
    return action;
}

Action Run::NextAction()
{
    while (!m_plan.empty()) {
        Action planned = m_plan.front();
        m_plan.pop_front();
        // A plan only holds while its page is on show.
        if ((planned.drill == Drill::BinHex ? Page::BinHex : Page::U2) == m_sides.model->state().page)
            return planned;
        m_plan.clear();
    }

    const State &state = m_sides.model->state();
    const Page page = state.page;
    const bool drillPage = page != Page::Results;
    const Drill drill = page == Page::BinHex ? Drill::BinHex : Drill::U2;
    const bool afterEnter = drillPage && m_selectedByEnter[drill == Drill::BinHex ? 0 : 1];

    struct Choice
    {
        int weight;
        int what;
    };
    enum { BoxClick, BoxKey, RightBits, EditBox, CheckIt, NextIt, Tab, CtrlTab, Arrow, Stray, Fire1, Fire2, Again };
    const Choice choices[]
        = {{drillPage ? 18 : 0, BoxClick}, {drillPage ? 7 : 0, BoxKey}, {drillPage ? 4 : 0, RightBits},
            {drillPage ? (afterEnter ? 40 : 20) : 0, EditBox}, {drillPage ? m_checkWeight : 0, CheckIt},
            {drillPage ? 3 : 0, NextIt}, {5, Tab}, {2, CtrlTab}, {1, Arrow}, {drillPage ? 1 : 4, Stray},
            {state.timer1.enabled ? 4 : 0, Fire1}, {state.timer2.enabled ? 4 : 0, Fire2}, {1, Again}};
    int total = 0;
    for (const Choice &choice : choices)
        total += choice.weight;
    int pick = Below(total);
    int what = Again;
    for (const Choice &choice : choices) {
        if (pick < choice.weight) {
            what = choice.what;
            break;
        }
        pick -= choice.weight;
    }

    Action action;
    action.drill = drill;
    switch (what) {
    case BoxClick:
    case BoxKey:
        action.kind = what == BoxClick ? Kind::ClickBox : Kind::KeyBox;
        action.n = Below(8) + (drill == Drill::BinHex ? 0 : 8);
        return action;
    case RightBits:
        PlanRightBits(drill);
        return NextAction();
    case EditBox:
        return EditAction(drill);
    case CheckIt: {
        if (Chance(m_skill)) {
            PlanRightCheck(drill);
            return NextAction();
        }
        action.kind = Kind::Check;
        const int press = Below(20);
        action.press = press < 8 ? Press::Click
            : press < 10         ? Press::Space
            : press < 16         ? Press::Return
                                 : Press::KeypadEnter;
        action.focus = Chance(50) ? Focus::Click : Focus::Mnemonic;
        if (action.press != Press::Click && action.press != Press::Space && Chance(10))
            action.modifiers = Chance(50) ? Qt::ShiftModifier : Qt::ControlModifier;
        return action;
    }
    case NextIt:
        action.kind = Kind::Next;
        action.press = Chance(75) ? Press::Click : Press::Space;
        return action;
    case Tab:
        action.kind = Kind::ClickTab;
        action.n = Below(3);
        return action;
    case CtrlTab:
    case Arrow:
        action.kind = what == CtrlTab ? Kind::CtrlTab : Kind::TabArrow;
        action.back = Chance(50);
        return action;
    case Stray: {
        action.kind = Kind::StrayMnemonic;
        // Letters whose control is on another page, or on none ("&Wyniki"
        // is a page caption and must not switch pages).
        const std::vector<char> letters = page == Page::BinHex ? std::vector<char> {'O', 'W'}
            : page == Page::U2                                 ? std::vector<char> {'H', 'W'}
                                                               : std::vector<char> {'N', 'C', 'H', 'O', 'W'};
        action.n = OneOf(letters);
        return action;
    }
    case Fire1:
    case Fire2:
        action.kind = Kind::FireTimer;
        action.drill = what == Fire1 ? Drill::BinHex : Drill::U2;
        return action;
    default:
        action.kind = Kind::Reactivate;
        return action;
    }
}

void Run::Type(QLineEdit *edit, const std::string &utf8)
{
    for (const QChar c : QString::fromStdString(utf8)) {
        // The key a keyboard would report, and the character it types.
        const char16_t u = c.toUpper().unicode();
        const auto key
            = (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u' ' || u == u'-' || u == u'+' || u == u'.'
            ? static_cast<Qt::Key>(u)
            : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, edit, key, QString(c), Qt::NoModifier);
    }
}

void Run::FocusEdit(Drill drill, Focus focus)
{
    QLineEdit *edit = m_sides.observer->EditBox(drill);
    if (focus == Focus::Click) {
        QTest::mouseClick(edit, Qt::LeftButton);
    } else if (focus == Focus::Mnemonic) {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : m_sides.trainer.form.get();
        QTest::keyClick(target, drill == Drill::BinHex ? Qt::Key_H : Qt::Key_O, Qt::AltModifier);
    }
}

bool Run::Perform(const Action &action)
{
    switch (action.kind) {
    case Kind::ClickBox:
        QTest::mouseClick(m_sides.observer->Box(action.n), Qt::LeftButton);
        break;
    case Kind::KeyBox:
        m_sides.observer->Box(action.n)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(m_sides.observer->Box(action.n), Qt::Key_Space);
        break;
    case Kind::Edit: {
        QLineEdit *edit = m_sides.observer->EditBox(action.drill);
        FocusEdit(action.drill, action.focus);
        if (action.caret == Caret::SelectAll)
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        else if (action.caret == Caret::End)
            QTest::keyClick(edit, Qt::Key_End);
        if (action.input == Input::Erase) {
            QTest::keyClick(edit, Qt::Key_Backspace);
        } else if (action.input == Input::Type) {
            Type(edit, action.text);
        } else {
            QGuiApplication::clipboard()->setText(QString::fromStdString(action.text));
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        }
        break;
    }
    case Kind::Check:
    case Kind::Next: {
        const bool binHex = action.drill == Drill::BinHex;
        auto *button = m_sides.trainer.child<QPushButton>(action.kind == Kind::Next
                ? (binHex ? QStringLiteral("Button1") : QStringLiteral("Button4"))
                : (binHex ? QStringLiteral("Button2") : QStringLiteral("bbCheck")));
        if (action.press == Press::Click) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (action.press == Press::Space) {
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, Qt::Key_Space);
        } else {
            FocusEdit(action.drill, action.focus);
            QLineEdit *edit = m_sides.observer->EditBox(action.drill);
            if (action.press == Press::Return)
                QTest::keyClick(edit, Qt::Key_Return, action.modifiers);
            else
                QTest::keyClick(edit, Qt::Key_Enter, action.modifiers | Qt::KeypadModifier);
        }
        break;
    }
    case Kind::ClickTab: {
        auto *bar = m_sides.observer->Pages()->findChild<QTabBar *>();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(action.n).center());
        break;
    }
    case Kind::CtrlTab: {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : m_sides.observer->Pages();
        if (action.back)
            QTest::keyClick(target, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        else
            QTest::keyClick(target, Qt::Key_Tab, Qt::ControlModifier);
        break;
    }
    case Kind::TabArrow: {
        auto *bar = m_sides.observer->Pages()->findChild<QTabBar *>();
        bar->setFocus(Qt::TabFocusReason);
        QTest::keyClick(bar, action.back ? Qt::Key_Left : Qt::Key_Right);
        break;
    }
    case Kind::StrayMnemonic:
        // To the window, not to an edit box that may have the focus: there
        // an unmatched Alt+letter types the letter, which is the edit box's
        // business, not the drill's.
        QTest::keyClick(m_sides.trainer.form.get(), static_cast<char>(action.n), Qt::AltModifier);
        break;
    case Kind::FireTimer:
        Q_EMIT m_sides.observer->Timer(action.drill)->timeout();
        break;
    case Kind::Reactivate:
        // Another window of the desktop takes the activation, then the pupil
        // comes back; a window that fails to change hands fails the run.
        if (!m_elsewhere) {
            m_elsewhere = std::make_unique<QWidget>();
            m_elsewhere->resize(40, 40);
        }
        m_elsewhere->show();
        m_elsewhere->activateWindow();
        if (!QTest::qWaitForWindowActive(m_elsewhere.get()))
            return false;
        m_elsewhere->hide();
        m_sides.trainer.form->activateWindow();
        return QTest::qWaitForWindowActive(m_sides.trainer.form.get());
    }
    return true;
}

void Run::Apply(const Action &action)
{
    m_sides.model->BeginAction();
    const Page page = m_sides.model->state().page;
    switch (action.kind) {
    case Kind::ClickBox:
    case Kind::KeyBox:
        m_sides.model->ToggleBox(action.n < 8 ? Drill::BinHex : Drill::U2, action.n % 8);
        break;
    case Kind::Edit: {
        const auto edit = action.caret == Caret::End ? DrillModel::Edit::Append : DrillModel::Edit::Replace;
        m_sides.model->EditText(action.drill, edit, action.input == Input::Erase ? std::string() : action.text);
        break;
    }
    case Kind::Check:
        m_sides.model->Check(action.drill);
        break;
    case Kind::Next:
        m_sides.model->Next(action.drill);
        break;
    case Kind::ClickTab:
        m_sides.model->ShowPage(static_cast<Page>(action.n));
        break;
    case Kind::CtrlTab:
        // Ctrl+Tab goes round the pages.
        m_sides.model->ShowPage(static_cast<Page>((static_cast<int>(page) + (action.back ? 2 : 1)) % 3));
        break;
    case Kind::TabArrow: {
        // The arrows stop at the first and the last tab.
        const int next = static_cast<int>(page) + (action.back ? -1 : 1);
        if (next >= 0 && next < 3)
            m_sides.model->ShowPage(static_cast<Page>(next));
        break;
    }
    case Kind::StrayMnemonic:
        break;
    case Kind::FireTimer:
        m_sides.model->FireTimer(action.drill);
        break;
    case Kind::Reactivate:
        m_sides.model->Activate();
        break;
    }
    // Enter leaves its edit box focused with the whole text selected; any
    // other action may move the focus or the caret.
    m_selectedByEnter[0] = m_selectedByEnter[1] = false;
    if (action.kind == Kind::Check && action.press != Press::Click && action.press != Press::Space)
        m_selectedByEnter[action.drill == Drill::BinHex ? 0 : 1] = true;
}

bool Run::CheckTimer(
    Drill drill, const TimerState &model, std::int64_t started, std::int64_t ended, std::vector<std::string> &problems)
{
    Deadline &known = m_deadline[drill == Drill::BinHex ? 0 : 1];
    PauseTimer *timer = m_sides.observer->Timer(drill);
    const char *name = drill == Drill::BinHex ? "Timer1" : "Timer2";
    if (!model.enabled || !timer->enabled()) {
        known.running = false;
        return true;
    }
    // The deadline from the remaining time, which is rounded to the
    // millisecond and is 0 once the deadline has passed.
    constexpr std::int64_t Ms = 1000000;
    const std::int64_t before = Now();
    const std::int64_t remaining = timer->remainingTime();
    const std::int64_t after = Now();
    Deadline seen {true, remaining == 0 ? std::numeric_limits<std::int64_t>::min() : before + remaining * Ms - Ms,
        after + remaining * Ms + Ms};
    const std::int64_t interval = std::int64_t(model.interval.value_or(0)) * Ms;
    if (model.restarted) {
        // Started during this action: the deadline lies one interval after it.
        ++m_restartChecks;
        const Deadline expected {true, started + interval, ended + interval};
        // Decisive when a countdown left running would have shown.
        if (!known.running || known.high + 2 * Ms < expected.low)
            ++m_restartDecisive;
        if (seen.high < expected.low || seen.low > expected.high) {
            problems.push_back(std::string(name) + ": the countdown should have started again during this action, "
                + "but " + std::to_string(remaining) + " ms remain of " + std::to_string(model.interval.value_or(0)));
            return false;
        }
        known = {true, std::max(seen.low, expected.low), std::min(seen.high, expected.high)};
        return true;
    }
    ++m_keepChecks;
    // Decisive when a restart during the action would have shown.
    if (known.high + 2 * Ms < started + interval)
        ++m_keepDecisive;
    if (seen.high < known.low || seen.low > known.high) {
        problems.push_back(std::string(name) + ": the running countdown should have gone on undisturbed, but "
            + std::to_string(remaining) + " ms remain, the deadline moved by about "
            + std::to_string((seen.low / 2 + seen.high / 2 - known.low / 2 - known.high / 2) / Ms) + " ms");
        return false;
    }
    known = {true, std::max(seen.low, known.low), std::min(seen.high, known.high)};
    return true;
}

bool Run::Compare(const std::string &what, std::int64_t started, std::int64_t ended)
{
    const State program = m_sides.read();
    std::vector<std::string> problems = Differences(m_sides.model->state(), program);
    CheckTimer(Drill::BinHex, m_sides.model->state().timer1, started, ended, problems);
    CheckTimer(Drill::U2, m_sides.model->state().timer2, started, ended, problems);
    if (problems.empty())
        return true;
    std::fprintf(stderr, "\nFIRST DIFFERENCE after %s\n", what.c_str());
    Report(problems, program);
    return false;
}

void Run::Report(const std::vector<std::string> &problems, const State &program)
{
    std::fprintf(stderr, "seed %llu, step %lld (replay: tst_model -seed %llu -actions %lld -length %lld)\n",
        static_cast<unsigned long long>(m_seed), m_steps, static_cast<unsigned long long>(m_seed), m_steps, m_length);
    std::fprintf(stderr, "actions (after the window was shown and first activated):\n");
    for (std::size_t step = 0; step < m_done.size(); ++step)
        std::fprintf(stderr, "  %zu. %s\n", step + 1, m_done[step].Describe().c_str());
    std::fprintf(stderr, "draws handed out so far:");
    for (const double value : m_sides.tape)
        std::fprintf(stderr, " %.17g", value);
    std::fprintf(stderr, "\ndifferences:\n");
    for (const std::string &line : problems)
        std::fprintf(stderr, "  %s\n", line.c_str());
    std::fprintf(stderr, "model:\n%sprogram:\n%s", Describe(m_sides.model->state()).c_str(), Describe(program).c_str());
}

bool Run::Execute()
{
    m_sides.build();
    if (!Compare("creating the window", Now(), Now()))
        return false;

    TopUpDraws();
    if (!m_sides.activate()) {
        std::fprintf(stderr, "the window did not become active\n");
        return false;
    }
    if (!Compare("showing the window", Now(), Now()))
        return false;

    for (m_steps = 1; m_steps <= m_length; ++m_steps) {
        TopUpDraws();
        const Action action = NextAction();
        m_done.push_back(action);
        const std::int64_t started = Now();
        if (!Perform(action)) {
            std::fprintf(stderr, "seed %llu, step %lld (%s): the window did not change activation\n",
                static_cast<unsigned long long>(m_seed), m_steps, action.Describe().c_str());
            return false;
        }
        const std::int64_t ended = Now();
        Apply(action);
        if (!Compare(action.Describe(), started, ended))
            return false;
    }
    m_steps = m_length;
    return true;
}

} // namespace

class TestModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QuietOffscreenNotes(); }
    void randomSequences_data();
    void randomSequences();
    void cleanupTestCase();
};

namespace {

struct Totals
{
    long long actions = 0;
    long long restartChecks = 0;
    long long restartDecisive = 0;
    long long keepChecks = 0;
    long long keepDecisive = 0;
    std::chrono::steady_clock::duration time {};
};
Totals g_totals;
bool g_differed = false;

// Seeds per row of the table: each row stays far below Qt Test's time limit
// for one test function, however long the whole run.
constexpr long long SeedsPerRow = 10;

} // namespace

void TestModel::randomSequences_data()
{
    QTest::addColumn<qulonglong>("firstSeed");
    QTest::addColumn<qlonglong>("actions");
    std::uint64_t seed = g_options.seed;
    for (long long left = g_options.actions; left > 0;) {
        const long long actions = std::min(left, SeedsPerRow * g_options.length);
        const auto seeds = static_cast<std::uint64_t>((actions + g_options.length - 1) / g_options.length);
        QTest::addRow("seeds %llu to %llu", static_cast<unsigned long long>(seed),
            static_cast<unsigned long long>(seed + seeds - 1))
            << qulonglong(seed) << qlonglong(actions);
        seed += seeds;
        left -= actions;
    }
}

void TestModel::randomSequences()
{
    QFETCH(qulonglong, firstSeed);
    QFETCH(qlonglong, actions);
    // The first difference is the one to look at; the rest would bury it.
    if (g_differed)
        QSKIP("the program and the model already differ in an earlier row");

    Totals row;
    const auto begun = std::chrono::steady_clock::now();
    std::uint64_t seed = firstSeed;
    for (long long left = actions; left > 0; ++seed) {
        Run run(seed, std::min(left, g_options.length));
        const bool same = run.Execute();
        row.actions += run.m_steps;
        row.restartChecks += run.m_restartChecks;
        row.restartDecisive += run.m_restartDecisive;
        row.keepChecks += run.m_keepChecks;
        row.keepDecisive += run.m_keepDecisive;
        g_differed = !same;
        if (!same) {
            const QString step = QStringLiteral("seed %1, step %2").arg(seed).arg(run.m_steps);
            QFAIL(qPrintable(QStringLiteral("the program and the model differ: %1, see above").arg(step)));
        }
        left -= g_options.length;
    }
    row.time = std::chrono::steady_clock::now() - begun;
    QCOMPARE(row.actions, actions);
    // The countdown comparisons must have told a restart from an undisturbed
    // countdown, or they proved nothing.
    if (actions >= 5000) {
        QVERIFY(row.restartDecisive > 0);
        QVERIFY(row.keepDecisive > 0);
    }
    g_totals.actions += row.actions;
    g_totals.restartChecks += row.restartChecks;
    g_totals.restartDecisive += row.restartDecisive;
    g_totals.keepChecks += row.keepChecks;
    g_totals.keepDecisive += row.keepDecisive;
    g_totals.time += row.time;
}

void TestModel::cleanupTestCase()
{
    qInfo("%lld actions compared in %.1f s; countdowns: %lld restarts (%lld decisive), %lld undisturbed "
          "(%lld decisive)",
        g_totals.actions, std::chrono::duration<double>(g_totals.time).count(), g_totals.restartChecks,
        g_totals.restartDecisive, g_totals.keepChecks, g_totals.keepDecisive);
}

int main(int argc, char *argv[])
{
    // Our own options first; the rest goes to QApplication and Qt Test.
    std::vector<char *> rest {argv[0]};
    for (int i = 1; i < argc; ++i) {
        const auto value = [&](const char *name) -> const char * {
            if (std::strcmp(argv[i], name) != 0 || i + 1 >= argc)
                return nullptr;
            return argv[++i];
        };
        if (const char *actions = value("-actions"))
            g_options.actions = std::atoll(actions);
        else if (const char *seed = value("-seed"))
            g_options.seed = std::strtoull(seed, nullptr, 10);
        else if (const char *length = value("-length"))
            g_options.length = std::max(1LL, std::atoll(length));
        else
            rest.push_back(argv[i]);
    }
    int restCount = static_cast<int>(rest.size());
    rest.push_back(nullptr);
    QApplication application(restCount, rest.data());
    TestModel test;
    return QTest::qExec(&test, restCount, rest.data());
}

#include "tst_model.moc"
