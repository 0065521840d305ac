// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Trainer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>

using namespace std::chrono_literals;

namespace {

// How a platform delivers a key held down, after its first press: Windows
// and X11 send a release and a press for each repeat, X11 with the same
// server time for both and marked as a repeat only when Qt sees the press
// queued (under load about half of them, unmarked here every second
// time); a browser sends presses alone, which Qt 6.4 does not mark.
// With a screen reader on Linux, Qt's bridge to it holds each key event
// back and delivers a copy of it without its time stamp; only the shortcut
// override, in which Qt looks for a mnemonic, comes from the platform.
enum class Repeats { Marked, Unmarked, HalfMarked, PressesOnly, ThroughScreenReader };

// The text a key types.
QString textOf(Qt::Key key)
{
    return key == Qt::Key_Space                         ? QStringLiteral(" ")
        : key == Qt::Key_Return || key == Qt::Key_Enter ? QStringLiteral("\r")
                                                        : QString(QChar(key)).toLower();
}

// One key event as the platform hands it to Qt: to the focused widget,
// through the shortcut override in which Qt looks for a mnemonic first,
// with the platform's time stamp and auto-repeat mark.
void sendKey(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers, unsigned long timestamp, bool repeat)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    if (type == QEvent::KeyPress && qt_sendShortcutOverrideEvent(focus, timestamp, key, modifiers, textOf(key), repeat))
        return;
    QKeyEvent event(type, key, modifiers, textOf(key), repeat);
    event.setTimestamp(timestamp);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(focus, &event);
}

// The screen reader bridge's copy of a key event: sent, not spontaneous,
// without a time stamp; Qt then looks for a mnemonic again, as it does for
// the bridge's copy.
void sendCopy(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers, bool repeat)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QKeyEvent event(type, key, modifiers, textOf(key), repeat);
    QApplication::sendEvent(focus, &event);
}

// A press through the bridge: the platform's shortcut override, and unless
// a mnemonic took the key, the copy of the press the bridge held back.
// Returns whether the copy is still to come.
bool overrideOnly(Qt::Key key, Qt::KeyboardModifiers modifiers, unsigned long timestamp, bool repeat)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && !qt_sendShortcutOverrideEvent(focus, timestamp, key, modifiers, textOf(key), repeat);
}

// Keeps a window's activation from it.
class HeldBackActivation : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::WindowActivate; }
};

bool anyButtonDown()
{
    const auto buttons = QApplication::activeWindow()->findChildren<QAbstractButton *>();
    return std::any_of(buttons.begin(), buttons.end(), [](const QAbstractButton *button) { return button->isDown(); });
}

// Holds the key down for six repeats, at 30 a second after half a second,
// and lets it go. A mnemonic clicks its button a tenth of a second after
// its key, unless the key comes again; a busy machine runs that click
// between two repeats, and so does this.
const std::pair<Repeats, const char *> Platforms[]
    = {{Repeats::Marked, "marked pairs"}, {Repeats::Unmarked, "unmarked pairs"}, {Repeats::HalfMarked, "half marked"},
        {Repeats::PressesOnly, "presses only"}, {Repeats::ThroughScreenReader, "through a screen reader"}};

void holdKey(Qt::Key key, Qt::KeyboardModifiers modifiers, Repeats repeats)
{
    unsigned long now = 100000;
    if (repeats == Repeats::ThroughScreenReader) {
        // A release and a press come together from the platform (as X11
        // repeats, unmarked); the bridge's copies of both come after the
        // press's shortcut override.
        if (overrideOnly(key, modifiers, now, false))
            sendCopy(QEvent::KeyPress, key, modifiers, false);
        now += 500;
        for (int repeat = 0; repeat < 6; ++repeat, now += 33) {
            if (modifiers.testFlag(Qt::AltModifier))
                QTRY_VERIFY(!anyButtonDown());
            const bool copy = overrideOnly(key, modifiers, now, false);
            sendCopy(QEvent::KeyRelease, key, modifiers, false);
            if (copy)
                sendCopy(QEvent::KeyPress, key, modifiers, false);
        }
        sendCopy(QEvent::KeyRelease, key, Qt::NoModifier, false);
        return;
    }
    sendKey(QEvent::KeyPress, key, modifiers, now, false);
    now += 500;
    for (int repeat = 0; repeat < 6; ++repeat, now += 33) {
        if (modifiers.testFlag(Qt::AltModifier))
            QTRY_VERIFY(!anyButtonDown());
        const bool marked = repeats == Repeats::Marked || (repeats == Repeats::HalfMarked && repeat % 2 == 0);
        if (repeats != Repeats::PressesOnly)
            sendKey(QEvent::KeyRelease, key, modifiers, now, marked);
        sendKey(QEvent::KeyPress, key, modifiers, now, marked);
    }
    // A pupil may let Alt go before the letter, which then comes without it.
    sendKey(QEvent::KeyRelease, key, Qt::NoModifier, now, false);
}

} // namespace

class TestEvents : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roadOfOneBinHexTask();
    void enterOrClick_data();
    void enterOrClick();
    void escapeInAnEditBoxEndsTheProgram_data();
    void escapeInAnEditBoxEndsTheProgram();
    void pageChange_data();
    void pageChange();
    void activationRunsOnce();
    void mnemonicsActOnThePageOnShow_data();
    void mnemonicsActOnThePageOnShow();
    void keyboardTogglesRebuildThePattern();
    void resultsPageFollowsEveryGradeText();
    void nextOnU2DrawsAndStopsThePause();
    void aNewTaskEmptiesTheAnswerForGood_data();
    void aNewTaskEmptiesTheAnswerForGood();
    void enterOnAFocusedButtonPressesIt_data();
    void enterOnAFocusedButtonPressesIt();
    void aHeldKeyActsOnce_data();
    void aHeldKeyActsOnce();
    void aHeldClearViewKeyActsOnce_data();
    void aHeldClearViewKeyActsOnce();
    void theFirstInputFindsTheTasksDrawn_data();
    void theFirstInputFindsTheTasksDrawn();
};

void TestEvents::roadOfOneBinHexTask()
{
    Trainer trainer;
    QVERIFY(trainer.start(32));
    trainer.showPage("TabSheet1");

    QTest::mouseClick(trainer.child("CheckBox3"), Qt::LeftButton);
    QCOMPARE(trainer.text("Label4"), QStringLiteral("00100000"));
    QVERIFY(trainer.shown("Label4"));

    trainer.type("edHEX", QStringLiteral("20"));
    QTest::keyClick(trainer.child("edHEX"), Qt::Key_Return);

    QCOMPARE(trainer.text("Label5"), QStringLiteral("00100000"));
    QCOMPARE(trainer.colour("Label5"), QColor(0, 0, 128));
    QCOMPARE(trainer.text("Label6"), QStringLiteral("20"));
    QCOMPARE(trainer.colour("Label6"), QColor(0, 0, 0));
    QCOMPARE(trainer.text("Label2"), QStringLiteral("Wynik: 2/2"));
    QCOMPARE(trainer.text("lbOcena"), QStringLiteral("-9-"));
    PauseTimer *timer = trainer.timer("Timer1");
    QVERIFY(timer->enabled());
    QCOMPARE(timer->interval(), 3000ms);

    trainer.draws.binHex(77);
    Q_EMIT timer->timeout();
    QCOMPARE(trainer.text("Label1"), QStringLiteral("77"));
    QVERIFY(!timer->enabled());
    QVERIFY(!trainer.child<QCheckBox>("CheckBox3")->isChecked());
    QVERIFY(!trainer.shown("Label5"));
    QCOMPARE(trainer.text("Label2"), QStringLiteral("Wynik: 2/2"));
}

void TestEvents::enterOrClick_data()
{
    QTest::addColumn<bool>("u2Page");
    QTest::addColumn<int>("key");

    QTest::newRow("BIN HEX, Enter") << false << int(Qt::Key_Return);
    QTest::newRow("BIN HEX, keypad Enter") << false << int(Qt::Key_Enter);
    QTest::newRow("BIN HEX, click") << false << 0;
    QTest::newRow("U2, Enter") << true << int(Qt::Key_Return);
    QTest::newRow("U2, keypad Enter") << true << int(Qt::Key_Enter);
    QTest::newRow("U2, click") << true << 0;
}

void TestEvents::enterOrClick()
{
    QFETCH(bool, u2Page);
    QFETCH(int, key);

    Trainer trainer;
    QVERIFY(trainer.start(10, 0, -3));
    if (!u2Page)
        trainer.showPage("TabSheet1");
    const char *edit = u2Page ? "edU2V" : "edHEX";
    const char *button = u2Page ? "bbCheck" : "Button2";
    trainer.type(edit, u2Page ? QStringLiteral(" -3 ") : QStringLiteral("a"));
    auto *line = trainer.child<QLineEdit>(edit);

    if (key != 0)
        QTest::keyClick(line, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    else
        trainer.click(button);

    // The same check either way, the answer normalised on "BIN HEX" only.
    QCOMPARE(line->text(), u2Page ? QStringLiteral(" -3 ") : QStringLiteral("0A"));
    // The boxes were left alone: right for the U2 number 0, wrong for 10.
    QCOMPARE(trainer.text(u2Page ? "Label11" : "Label2"),
        u2Page ? QStringLiteral("Wynik: 2/2") : QStringLiteral("Wynik: 1/2"));
    QCOMPARE(trainer.text(u2Page ? "lbOcena1" : "lbOcena"), QStringLiteral("-9-"));
    if (key != 0) {
        // No character went in, the focus stayed and the answer is selected for retyping.
        QCOMPARE(QApplication::focusWidget(), line);
        QCOMPARE(line->selectedText(), line->text());
        QTest::keyClicks(line, QStringLiteral("7"));
        QCOMPARE(line->text(), QStringLiteral("7"));
    } else {
        QCOMPARE(QApplication::focusWidget(), trainer.child(button));
    }
}

void TestEvents::escapeInAnEditBoxEndsTheProgram_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("edHEX") << QStringLiteral("edHEX") << 0;
    QTest::newRow("edU2V") << QStringLiteral("edU2V") << 0;
    // Anywhere else Escape does nothing and the program goes on.
    QTest::newRow("a bit box") << QStringLiteral("CheckBox9") << 7;
    QTest::newRow("a button") << QStringLiteral("bbCheck") << 7;
}

void TestEvents::escapeInAnEditBoxEndsTheProgram()
{
    QFETCH(QString, target);
    QFETCH(int, exitCode);

    Trainer trainer;
    QVERIFY(trainer.start());
    if (target == QLatin1String("edHEX"))
        trainer.showPage("TabSheet1");
    QWidget *widget = trainer.child(qPrintable(target));
    widget->setFocus();

#ifdef Q_OS_WASM
    // A browser tab runs no event loop of the program's own that Escape
    // could end: Escape ends the lesson instead, and the window closes.
    QTest::keyClick(widget, Qt::Key_Escape);
    QCOMPARE(trainer.form->isVisible(), exitCode != 0);
#else
    QTimer::singleShot(0, widget, [widget] { QTest::keyClick(widget, Qt::Key_Escape); });
    // Whatever Escape did has happened when this runs; it ends a loop that
    // Escape left running.
    QTimer::singleShot(200, [] { QCoreApplication::exit(7); });
    QCOMPARE(QCoreApplication::exec(), exitCode);
#endif
}

void TestEvents::pageChange_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");

    QTest::newRow("U2 to BIN HEX") << QStringLiteral("TabSheet2") << QStringLiteral("TabSheet1");
    QTest::newRow("U2 to Wyniki") << QStringLiteral("TabSheet2") << QStringLiteral("TabSheet3");
    QTest::newRow("Wyniki to U2") << QStringLiteral("TabSheet3") << QStringLiteral("TabSheet2");
    QTest::newRow("BIN HEX to Wyniki") << QStringLiteral("TabSheet1") << QStringLiteral("TabSheet3");
}

void TestEvents::pageChange()
{
    QFETCH(QString, from);
    QFETCH(QString, to);

    Trainer trainer;
    QVERIFY(trainer.start(0, 4, 4));
    if (from != QLatin1String("TabSheet2")) {
        trainer.clickTab(qPrintable(from), 4, 4);
    }
    // Both pauses running, whatever page is shown.
    trainer.form->bbCheckClick();
    trainer.form->Button2Click();
    QVERIFY(trainer.timer("Timer1")->enabled());
    QVERIFY(trainer.timer("Timer2")->enabled());
    const QString u2Score = trainer.text("Label11");
    const QString binHexTask = trainer.text("Label1");

    trainer.clickTab(qPrintable(to), -9, 11);

    QCOMPARE(trainer.child<QTabWidget>("PageControl1")->currentWidget(), trainer.child(qPrintable(to)));
    QCOMPARE(trainer.text("lbDEC2U2"), QStringLiteral("-9"));
    QCOMPARE(trainer.text("lbDec_"), QStringLiteral("11"));
    QVERIFY(!trainer.shown("lbU2_OK"));
    QVERIFY(!trainer.timer("Timer2")->enabled());
    QCOMPARE(trainer.text("Label11"), u2Score);
    // The BIN/HEX pause goes on, whatever page is shown.
    QVERIFY(trainer.timer("Timer1")->enabled());
    QCOMPARE(trainer.text("Label1"), binHexTask);
    QCOMPARE(trainer.draws.overdrawn, 0);
}

void TestEvents::activationRunsOnce()
{
    Trainer trainer;
    QVERIFY(trainer.start(5, 6, 7));
    trainer.click("bbCheck");
    const QString score = trainer.text("Label11");

    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    other.hide();
    trainer.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(trainer.form.get()));
    trainer.form->showMinimized();
    trainer.form->showNormal();
    trainer.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(trainer.form.get()));

    QCOMPARE(trainer.draws.randomizeCalls, 1);
    QCOMPARE(trainer.draws.overdrawn, 0);
    QCOMPARE(trainer.text("lbDEC2U2"), QStringLiteral("6"));
    QCOMPARE(trainer.text("Label11"), score);
    QVERIFY(trainer.shown("lbU2_OK"));
}

void TestEvents::mnemonicsActOnThePageOnShow_data()
{
    QTest::addColumn<bool>("u2Page");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("binHexScore");
    QTest::addColumn<QString>("u2Score");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("drawsU2");
    QTest::addColumn<bool>("drawsBinHex");

    const QString none = QStringLiteral("Wynik: 0");
    const QString noneU2 = QStringLiteral("Wynik: 0/-");
    const QString one = QStringLiteral("Wynik: 0/2");
    const QString tabs = QStringLiteral("tabs");
    // A button's mnemonic clicks it and leaves the focus where it was.
    QTest::newRow("U2, Alt+C") << true << int(Qt::Key_C) << none << one << tabs << false << false;
    QTest::newRow("U2, Alt+N") << true << int(Qt::Key_N) << none << noneU2 << tabs << true << false;
    QTest::newRow("U2, Alt+O") << true << int(Qt::Key_O) << none << noneU2 << QStringLiteral("edU2V") << false << false;
    QTest::newRow("U2, Alt+H") << true << int(Qt::Key_H) << none << noneU2 << tabs << false << false;
    QTest::newRow("U2, Alt+W") << true << int(Qt::Key_W) << none << noneU2 << tabs << false << false;
    QTest::newRow("BIN HEX, Alt+C") << false << int(Qt::Key_C) << one << noneU2 << tabs << false << false;
    QTest::newRow("BIN HEX, Alt+N") << false << int(Qt::Key_N) << none << noneU2 << tabs << false << true;
    QTest::newRow("BIN HEX, Alt+H") << false << int(Qt::Key_H) << none << noneU2 << QStringLiteral("edHEX") << false
                                    << false;
    QTest::newRow("BIN HEX, Alt+O") << false << int(Qt::Key_O) << none << noneU2 << tabs << false << false;
    QTest::newRow("BIN HEX, Alt+W") << false << int(Qt::Key_W) << none << noneU2 << tabs << false << false;
}

void TestEvents::mnemonicsActOnThePageOnShow()
{
    QFETCH(bool, u2Page);
    QFETCH(int, key);
    QFETCH(QString, binHexScore);
    QFETCH(QString, u2Score);
    QFETCH(QString, focus);
    QFETCH(bool, drawsU2);
    QFETCH(bool, drawsBinHex);

    Trainer trainer;
    QVERIFY(trainer.start(1, 1, 1));
    auto *pages = trainer.child<QTabWidget>("PageControl1");
    if (!u2Page) {
        trainer.showPage("TabSheet1", 1, 1);
    }
    pages->setFocus();
    QWidget *page = pages->currentWidget();
    // What "&Next" of the page on show would draw.
    if (u2Page) {
        trainer.draws.u2(2);
        trainer.draws.u2(2);
    } else {
        trainer.draws.binHex(2);
    }

    QTest::keyClick(trainer.form.get(), Qt::Key(key), Qt::AltModifier);

#ifdef Q_OS_WASM
    // Qt animates a button's mnemonic: the button goes down and a timer
    // clicks it a moment later. In the browser no timer fires while a test
    // waits: Qt 6.4 for WebAssembly without asyncify cannot run an event
    // loop inside the test, and runs timers only from the browser's own,
    // which a running suite never returns to (a 50 ms single shot had not
    // fired after 1 s of QTest::qWait). The rows of a button's mnemonic
    // stop here, with the button down; the program's click itself comes in
    // the browser's loop.
    const auto pending = trainer.form->findChildren<QAbstractButton *>();
    const auto down
        = std::find_if(pending.begin(), pending.end(), [](const QAbstractButton *button) { return button->isDown(); });
    if (down != pending.end()) {
        const QByteArray reason = (*down)->objectName().toLatin1()
            + " is down: its animated click needs a timer, and no timer fires inside a test in Qt 6.4 for "
              "WebAssembly without asyncify";
        QSKIP(reason.constData());
    }
#endif
    // Qt animates a mnemonic's click and runs it a moment later.
    QTRY_COMPARE(trainer.text("Label2"), binHexScore);
    QTRY_COMPARE(trainer.text("Label11"), u2Score);
    QTRY_COMPARE(trainer.text("lbDEC2U2"), drawsU2 ? QStringLiteral("2") : QStringLiteral("1"));
    QTRY_COMPARE(trainer.text("Label1"), drawsBinHex ? QStringLiteral("2") : QStringLiteral("1"));
    QCOMPARE(pages->currentWidget(), page);
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    QCOMPARE(focused == pages->tabBar() ? QStringLiteral("tabs") : focused->objectName(), focus);
    // Nothing else happens afterwards either: a mnemonic's click is the
    // only thing Qt runs later, and it is pending while its button is down.
    const auto buttons = trainer.form->findChildren<QAbstractButton *>();
    QTRY_VERIFY(
        std::none_of(buttons.begin(), buttons.end(), [](const QAbstractButton *button) { return button->isDown(); }));
    QCOMPARE(trainer.text("Label2"), binHexScore);
    QCOMPARE(trainer.text("Label11"), u2Score);
    QCOMPARE(pages->currentWidget(), page);
}

void TestEvents::keyboardTogglesRebuildThePattern()
{
    Trainer trainer;
    QVERIFY(trainer.start());
    auto *box = trainer.child<QCheckBox>("CheckBox14");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(box->isChecked());
    QCOMPARE(trainer.text("lbU2_MY"), QStringLiteral("00000100"));
    QVERIFY(trainer.shown("lbU2_MY"));

    // A change the program makes is followed just the same.
    trainer.child<QCheckBox>("CheckBox9")->setChecked(true);
    QCOMPARE(trainer.text("lbU2_MY"), QStringLiteral("10000100"));
}

void TestEvents::resultsPageFollowsEveryGradeText()
{
    Trainer trainer;
    QVERIFY(trainer.start());
    auto *grade = trainer.child<QLabel>("lbOcena");
    const int panelWidth = trainer.child("Panel2")->width();

    trainer.form->Button2Click();
    QCOMPARE(trainer.text("lbOcena2"), QStringLiteral("-9-"));
    trainer.form->Button2Click();
    trainer.form->Button2Click();
    QCOMPARE(trainer.text("lbOcena2"), QStringLiteral("-7-"));
    QCOMPARE(grade->x(), (panelWidth - grade->width()) / 2);

    // "-7-" and "-6-" are equally wide: the copy must follow all the same.
    const int width = grade->width();
    trainer.form->Button2Click();
    QCOMPARE(trainer.text("lbOcena"), QStringLiteral("-6-"));
    QCOMPARE(grade->width(), width);
    QCOMPARE(trainer.text("lbOcena2"), QStringLiteral("-6-"));

    for (int check = 1; check <= 4; ++check)
        trainer.click("bbCheck");
    QCOMPARE(trainer.text("lbOcena3"), QStringLiteral("-6-"));

    for (int check = 5; check <= 10; ++check)
        trainer.form->Button2Click();
    QCOMPARE(trainer.text("lbOcena"), QStringLiteral("cel"));
    QCOMPARE(trainer.text("lbOcena2"), QStringLiteral("cel"));
    QCOMPARE(grade->size(), grade->sizeHint());
    QCOMPARE(grade->x(), (panelWidth - grade->width()) / 2);
    QCOMPARE(trainer.text("lbOcena3"), QStringLiteral("-6-"));

    // What the results page shows when the pupil opens it.
    trainer.showPage("TabSheet3");
    QVERIFY(trainer.child("lbOcena2")->isVisible());
    QCOMPARE(trainer.child<QLabel>("lbOcena2")->size(), trainer.child<QLabel>("lbOcena2")->sizeHint());
}

void TestEvents::nextOnU2DrawsAndStopsThePause()
{
    Trainer trainer;
    QVERIFY(trainer.start(0, 1, 2));
    trainer.click("bbCheck");
    QVERIFY(trainer.timer("Timer2")->enabled());

    trainer.draws.u2(3);
    trainer.draws.u2(4);
    trainer.click("Button4");
    QCOMPARE(trainer.text("lbDEC2U2"), QStringLiteral("3"));
    QVERIFY(!trainer.timer("Timer2")->enabled());

    trainer.click("bbCheck");
    trainer.draws.u2(5);
    trainer.draws.u2(6);
    Q_EMIT trainer.timer("Timer2")->timeout();
    QCOMPARE(trainer.text("lbDEC2U2"), QStringLiteral("5"));
    QCOMPARE(trainer.text("lbDec_"), QStringLiteral("6"));
    QVERIFY(!trainer.timer("Timer2")->enabled());
    QCOMPARE(trainer.draws.overdrawn, 0);
}

void TestEvents::aNewTaskEmptiesTheAnswerForGood_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("next");

    QTest::newRow("BIN HEX") << QStringLiteral("TabSheet1") << QStringLiteral("edHEX") << QStringLiteral("Button1");
    QTest::newRow("U2") << QStringLiteral("TabSheet2") << QStringLiteral("edU2V") << QStringLiteral("Button4");
}

// The last task's answer must not come back with Ctrl+Z, and the answer
// box must not keep a history of every answer of the lesson.
void TestEvents::aNewTaskEmptiesTheAnswerForGood()
{
    QFETCH(QString, page);
    QFETCH(QString, answer);
    QFETCH(QString, next);

    Trainer trainer;
    QVERIFY(trainer.start(0, 1, 2));
    // "Next" on "BIN HEX" draws one number; on "U2", where the window
    // opens, two U2 tasks.
    trainer.showPage(page);
    if (page == QStringLiteral("TabSheet1")) {
        trainer.draws.binHex(3);
    } else {
        trainer.draws.u2(4);
        trainer.draws.u2(5);
    }
    trainer.type(qPrintable(answer), QStringLiteral("1F"));
    trainer.click(qPrintable(next));

    auto *box = trainer.child<QLineEdit>(answer);
    QCOMPARE(box->text(), QString());
    QVERIFY(!box->isUndoAvailable());
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), QString());
}

void TestEvents::enterOnAFocusedButtonPressesIt_data()
{
    QTest::addColumn<bool>("u2");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("after");

    // The pinned tasks are 5 on "BIN HEX" and 3 on "U2"; the next are 77 and 9.
    // A check with no bits and no answer earns nothing.
    const std::pair<int, const char *> keys[] = {{Qt::Key_Return, "Enter"}, {Qt::Key_Enter, "keypad Enter"}};
    for (const auto &[key, name] : keys) {
        QTest::addRow("Check on BIN HEX, %s", name)
            << false << QStringLiteral("Button2") << key << QStringLiteral("Label2") << QStringLiteral("Wynik: 0/2");
        QTest::addRow("Next on BIN HEX, %s", name)
            << false << QStringLiteral("Button1") << key << QStringLiteral("Label1") << QStringLiteral("77");
        QTest::addRow("Check on U2, %s", name)
            << true << QStringLiteral("bbCheck") << key << QStringLiteral("Label11") << QStringLiteral("Wynik: 0/2");
        QTest::addRow("Next on U2, %s", name)
            << true << QStringLiteral("Button4") << key << QStringLiteral("lbDEC2U2") << QStringLiteral("9");
    }
}

void TestEvents::enterOnAFocusedButtonPressesIt()
{
    QFETCH(bool, u2);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, label);
    QFETCH(QString, after);

    Trainer trainer;
    QVERIFY(trainer.start(5, 3, 4));
    if (!u2) {
        // The page change draws two U2 tasks of its own.
        trainer.showPage("TabSheet1");
    }
    if (u2) {
        trainer.draws.u2(9);
        trainer.draws.u2(10);
    } else {
        trainer.draws.binHex(77);
    }
    auto *pressed = trainer.child<QPushButton>(qPrintable(button));
    pressed->setFocus();
    QVERIFY(pressed->hasFocus());
    QSignalSpy clicks(pressed, &QPushButton::clicked);
    QTest::keyClick(pressed, Qt::Key(key));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(trainer.text(qPrintable(label)), after);
}

void TestEvents::aHeldKeyActsOnce_data()
{
    QTest::addColumn<bool>("u2");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<int>("repeats");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("after");

    // The pinned tasks are 5 on "BIN HEX" and 3 on "U2"; the next are 77 and
    // 9. A check with no bits and no answer earns nothing.
    const QString oneCheck = QStringLiteral("Wynik: 0/2");
    struct Way
    {
        const char *name;
        bool u2;
        const char *focus;
        Qt::Key key;
        bool alt;
        const char *label;
        QString after;
    };
    const Way ways[] = {
        {"Enter in edHEX", false, "edHEX", Qt::Key_Return, false, "Label2", oneCheck},
        {"keypad Enter in edHEX", false, "edHEX", Qt::Key_Enter, false, "Label2", oneCheck},
        {"Enter in edU2V", true, "edU2V", Qt::Key_Return, false, "Label11", oneCheck},
        {"Enter on Check, BIN HEX", false, "Button2", Qt::Key_Return, false, "Label2", oneCheck},
        {"Space on Check, BIN HEX", false, "Button2", Qt::Key_Space, false, "Label2", oneCheck},
        {"Enter on Next, BIN HEX", false, "Button1", Qt::Key_Return, false, "Label1", QStringLiteral("77")},
        {"Space on Next, BIN HEX", false, "Button1", Qt::Key_Space, false, "Label1", QStringLiteral("77")},
        {"Enter on Check, U2", true, "bbCheck", Qt::Key_Return, false, "Label11", oneCheck},
        {"Space on Check, U2", true, "bbCheck", Qt::Key_Space, false, "Label11", oneCheck},
        {"Enter on Next, U2", true, "Button4", Qt::Key_Return, false, "lbDEC2U2", QStringLiteral("9")},
        {"Space on Next, U2", true, "Button4", Qt::Key_Space, false, "lbDEC2U2", QStringLiteral("9")},
        {"Alt+C, BIN HEX", false, "tabs", Qt::Key_C, true, "Label2", oneCheck},
        {"Alt+N, BIN HEX", false, "tabs", Qt::Key_N, true, "Label1", QStringLiteral("77")},
        {"Alt+C, U2", true, "tabs", Qt::Key_C, true, "Label11", oneCheck},
        {"Alt+N, U2", true, "tabs", Qt::Key_N, true, "lbDEC2U2", QStringLiteral("9")},
    };
    for (const Way &way : ways) {
        for (const auto &[repeats, platform] : Platforms) {
            QTest::addRow("%s, %s", way.name, platform)
                << way.u2 << QString::fromLatin1(way.focus) << int(way.key) << way.alt << int(repeats)
                << QString::fromLatin1(way.label) << way.after;
        }
    }
}

// However long a key is held, and however the platform repeats it, it
// checks or draws once: one score step, one new task.
void TestEvents::aHeldKeyActsOnce()
{
    QFETCH(bool, u2);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, alt);
    QFETCH(int, repeats);
    QFETCH(QString, label);
    QFETCH(QString, after);

    Trainer trainer;
    QVERIFY(trainer.start(5, 3, 4));
    if (!u2)
        trainer.showPage("TabSheet1");
    // One task more than the first, for a Next; a second draw would fail
    // the test as unpinned.
    if (u2) {
        trainer.draws.u2(9);
        trainer.draws.u2(10);
    } else {
        trainer.draws.binHex(77);
    }
#ifdef Q_OS_WASM
    // As in mnemonicsActOnThePageOnShow: a mnemonic's click needs a timer.
    if (alt)
        QSKIP("a mnemonic's animated click needs a timer, and no timer fires inside a test in Qt 6.4 for "
              "WebAssembly without asyncify");
#endif
    auto *pages = trainer.child<QTabWidget>("PageControl1");
    QWidget *focused = focus == QLatin1String("tabs") ? pages->tabBar() : trainer.child(qPrintable(focus));
    focused->setFocus();
    QVERIFY(focused->hasFocus());

    holdKey(Qt::Key(key), alt ? Qt::AltModifier : Qt::NoModifier, Repeats(repeats));

    // A mnemonic's click comes a moment after its key.
    QTRY_VERIFY(!anyButtonDown());
    QCOMPARE(trainer.text(qPrintable(label)), after);
    // Two presses are two checks, however soon the second comes (here half
    // a second after the key was let go, Alt first).
    if (after.startsWith(QLatin1String("Wynik"))) {
        const auto modifiers = alt ? Qt::AltModifier : Qt::NoModifier;
        if (Repeats(repeats) == Repeats::ThroughScreenReader) {
            if (overrideOnly(Qt::Key(key), modifiers, 101200, false))
                sendCopy(QEvent::KeyPress, Qt::Key(key), modifiers, false);
            sendCopy(QEvent::KeyRelease, Qt::Key(key), Qt::NoModifier, false);
        } else {
            sendKey(QEvent::KeyPress, Qt::Key(key), modifiers, 101200, false);
            sendKey(QEvent::KeyRelease, Qt::Key(key), Qt::NoModifier, 101280, false);
        }
        QTRY_COMPARE(trainer.text(qPrintable(label)), QStringLiteral("Wynik: 0/4"));
    }
}

void TestEvents::aHeldClearViewKeyActsOnce_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("repeats");
    for (const char *focus : {"edU2V", "CheckBox9", "tabs"}) {
        for (const auto &[repeats, platform] : Platforms)
            QTest::addRow("%s, %s", focus, platform) << QString::fromLatin1(focus) << int(repeats);
    }
}

// F4 held turns the clear view on once, instead of flickering it on and
// off; the next press turns it off.
void TestEvents::aHeldClearViewKeyActsOnce()
{
    QFETCH(QString, focus);
    QFETCH(int, repeats);
    Trainer trainer;
    QVERIFY(trainer.start(5, 3, 4));
    QWidget *focused
        = focus == QLatin1String("tabs") ? trainer.child<QTabWidget>("PageControl1")->tabBar() : trainer.child(focus);
    focused->setFocus();
    QVERIFY(focused->hasFocus());
    auto *announcer = trainer.form->findChild<Announcer *>();
    QVERIFY(announcer);
    QSignalSpy said(announcer, &Announcer::announced);

    holdKey(Qt::Key_F4, Qt::NoModifier, Repeats(repeats));
    QVERIFY(trainer.form->ClearView());
    // Turned on once, not on and off seven times over.
    QCOMPARE(said.count(), 1);
    if (Repeats(repeats) == Repeats::ThroughScreenReader) {
        if (overrideOnly(Qt::Key_F4, Qt::NoModifier, 101200, false))
            sendCopy(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier, false);
        sendCopy(QEvent::KeyRelease, Qt::Key_F4, Qt::NoModifier, false);
    } else {
        sendKey(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier, 101200, false);
        sendKey(QEvent::KeyRelease, Qt::Key_F4, Qt::NoModifier, 101280, false);
    }
    QVERIFY(!trainer.form->ClearView());
    // Nothing was typed into the answer box.
    QVERIFY(trainer.child<QLineEdit>("edU2V")->text().isEmpty());
}

void TestEvents::theFirstInputFindsTheTasksDrawn_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("after");

    // The first tasks are 3 to write in U2 and -2 to read back; the
    // layout's placeholders would score a check 2 of 2.
    QTest::newRow("a click on Check") << QStringLiteral("click bbCheck") << QStringLiteral("Label11")
                                      << QStringLiteral("Wynik: 0/2");
    QTest::newRow("a screen reader's press of Check")
        << QStringLiteral("press bbCheck") << QStringLiteral("Label11") << QStringLiteral("Wynik: 0/2");
    QTest::newRow("an answer typed and Enter")
        << QStringLiteral("type edU2V") << QStringLiteral("Label11") << QStringLiteral("Wynik: 1/2");
    QTest::newRow("a click on a bit box, kept")
        << QStringLiteral("click CheckBox16") << QStringLiteral("lbU2_MY") << QStringLiteral("00000001");
    QTest::newRow("a click on a page's tab")
        << QStringLiteral("tab TabSheet1") << QStringLiteral("lbDEC2U2") << QStringLiteral("7");
}

// Without a window manager a window can get input before it is ever
// activated: the activation runs first, and the input then acts on the
// drawn tasks. The activation that comes later changes nothing.
void TestEvents::theFirstInputFindsTheTasksDrawn()
{
    QFETCH(QString, input);
    QFETCH(QString, label);
    QFETCH(QString, after);

    Trainer trainer;
    trainer.draws.binHex(5);
    trainer.draws.u2(3);
    trainer.draws.u2(-2);
    trainer.build();
    // As without a window manager: the window is shown and gets no
    // activation (Qt's offscreen platform would activate it at once).
    HeldBackActivation heldBack;
    trainer.form->installEventFilter(&heldBack);
    ShowProgramWindow(*trainer.form);
    QVERIFY(trainer.form->isVisible());
    QCOMPARE(trainer.draws.randomizeCalls, 0);

    const QString verb = input.section(QLatin1Char(' '), 0, 0);
    const QString target = input.section(QLatin1Char(' '), 1);
    if (verb == QLatin1String("click")) {
        QTest::mouseClick(trainer.child(qPrintable(target)), Qt::LeftButton);
    } else if (verb == QLatin1String("press")) {
#ifdef Q_OS_WASM
        QSKIP("a screen reader's press is an animated click, which needs a timer, and no timer fires inside a "
              "test in Qt 6.4 for WebAssembly without asyncify");
#endif
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(trainer.child(qPrintable(target)));
        QVERIFY(button && button->actionInterface());
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    } else if (verb == QLatin1String("type")) {
        QTest::keyClicks(trainer.child(qPrintable(target)), QStringLiteral("-2"));
        QTest::keyClick(trainer.child(qPrintable(target)), Qt::Key_Return);
    } else {
        trainer.clickTab(qPrintable(target), 7, 8);
    }

    QTRY_COMPARE(trainer.text(qPrintable(label)), after);
    QCOMPARE(trainer.draws.randomizeCalls, 1);
    QCOMPARE(trainer.text("Label1"), QStringLiteral("5"));
    const QString score = trainer.text("Label11");
    trainer.form->removeEventFilter(&heldBack);
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(trainer.form.get(), &activation);
    QCOMPARE(trainer.draws.randomizeCalls, 1);
    QCOMPARE(trainer.text("Label11"), score);
    QCOMPARE(trainer.text(qPrintable(label)), after);
    QCOMPARE(trainer.draws.overdrawn, 0);
}

QTEST_MAIN(TestEvents)
#include "tst_events.moc"
