// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "uControls.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

// Checks the two small controls the window is built from, a timer for the pauses and a label that
// fits its text. The timer tests set interval and enabled state in different orders and read the
// remaining time to tell a restarted countdown from an undisturbed one. The label test compares
// sizes and counts change signals. Each test builds its own objects, so no state passes between
// them.
class TestControls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void timerStartsStoppedAndWritesOfTheSameValueChangeNothing();
    void timerNewIntervalRestartsOnlyARunningCountdown();
    void timerDisablingStops();
    void timerFiresWhileEnabled();
    void labelSizesItselfToItsCaption();
};

void TestControls::timerStartsStoppedAndWritesOfTheSameValueChangeNothing()
{
    PauseTimer timer;
    QVERIFY(!timer.enabled());
    timer.setInterval(3000ms);
    QVERIFY2(!timer.enabled(), "a new interval must not start a stopped timer");

    timer.setEnabled(true);
    QVERIFY(timer.enabled());
    // Lets at least 50 ms run off, so that a restart would lift the remaining time visibly above
    // the value kept next.
    QTRY_VERIFY(timer.remainingTime() <= 2950);
    const int before = timer.remainingTime();

    // A running countdown goes on undisturbed.
    timer.setInterval(3000ms);
    QVERIFY(timer.remainingTime() <= before);
    timer.setEnabled(true);
    QVERIFY(timer.remainingTime() <= before);
    QCOMPARE(timer.interval(), 3000ms);
}

void TestControls::timerNewIntervalRestartsOnlyARunningCountdown()
{
    PauseTimer timer;
    timer.setInterval(3000ms);
    timer.setEnabled(true);
    QTRY_VERIFY(timer.remainingTime() <= 2950);

    timer.setInterval(25000ms);
    QVERIFY(timer.enabled());
    // The old countdown had at most 2950 ms left, so a value above 24900 proves a fresh start; 100
    // ms are allowed for a slow machine.
    QVERIFY2(timer.remainingTime() > 24900, "a different interval restarts the countdown");

    timer.setInterval(3000ms);
    QCOMPARE(timer.interval(), 3000ms);
    QVERIFY2(timer.remainingTime() > 2900 && timer.remainingTime() <= 3000, "going back to 3000 ms restarts it too");
}

void TestControls::timerDisablingStops()
{
    PauseTimer timer;
    timer.setInterval(10ms);
    timer.setEnabled(true);
    timer.setEnabled(false);
    QVERIFY(!timer.enabled());
    // -1 means that no countdown is running, while 0 would mean one that is due.
    QCOMPARE(timer.remainingTime(), -1);
    QSignalSpy fired(&timer, &PauseTimer::timeout);
    // A countdown of the same interval, started later and left running,
    // ends after the stopped one would have.
    PauseTimer running;
    running.setInterval(10ms);
    QSignalSpy ranOut(&running, &PauseTimer::timeout);
    running.setEnabled(true);
    // Waiting runs the event loop, without which neither timer could fire.
    QVERIFY(ranOut.wait(1000));
    QCOMPARE(fired.count(), 0);

    // Enabling a stopped timer starts a fresh countdown.
    timer.setEnabled(true);
    QVERIFY(fired.wait(1000));
}

void TestControls::timerFiresWhileEnabled()
{
    PauseTimer timer;
    timer.setInterval(5ms);
    QSignalSpy fired(&timer, &PauseTimer::timeout);
    timer.setEnabled(true);
    // Two signals from one start show that the timer repeats until it is disabled.
    QTRY_VERIFY(fired.count() >= 2);
    QVERIFY(timer.enabled());
}

void TestControls::labelSizesItselfToItsCaption()
{
    // Declared before the label, so the label is destroyed first and leaves its parent; the other
    // way round the parent would delete an object on the stack.
    QWidget parent;
    AutoSizeLabel label(&parent);
    // Set before the spy exists, so this first change is not counted.
    label.setCaption(QStringLiteral("-9-"));
    QSignalSpy changed(&label, &AutoSizeLabel::captionChanged);

    const QSize shortSize = label.size();
    label.setCaption(QStringLiteral("Wynik: 100/100"));
    QCOMPARE(label.text(), QStringLiteral("Wynik: 100/100"));
    QCOMPARE(label.size(), label.sizeHint());
    QVERIFY(label.width() > shortSize.width());
    QCOMPARE(changed.count(), 1);

    // The same caption again must send no signal.
    label.setCaption(QStringLiteral("Wynik: 100/100"));
    QCOMPARE(changed.count(), 1);

    // The label must shrink again as well as grow.
    label.setCaption(QStringLiteral("-9-"));
    QCOMPARE(label.size(), shortSize);
    QCOMPARE(changed.count(), 2);
}

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestControls)
#include "tst_controls.moc"
