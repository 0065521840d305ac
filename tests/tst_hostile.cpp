// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Whatever lands in an edit box, typed or pasted, the check gives the
// verdict of the rules: never a right answer out of garbage, no crash, no
// hang, and nothing changes but what a check may change.
#include "OffscreenNotes.h"
#include "SideBySide.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <set>

using namespace drillmodel;

// Feeds odd and hostile text to the answer boxes of the two drills and checks the verdict. A data
// row opens a fresh window beside a model of the rules, ticks the right bits on both, pastes its
// text over the answer and presses Enter. Since the bits are right by then, the text alone decides
// between one point and two. The state read just before the paste is compared with the state after
// the check, and that one with the model. A click on the window therefore needs its matching call
// on the model, or the two drift apart.
class TestHostile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void hexAnswer_data();
    void hexAnswer();
    void decimalAnswer_data();
    void decimalAnswer();

private:
    void Start(int binHex, int u2First, int u2Second);
    void PasteAndCheck(Drill drill, const QString &text);
    void SetRightBits(Drill drill);
    void CompareWithModel(const State &before, const std::set<std::string> &mayChange);

    // Made by Start() and dropped by cleanup(), so it is null between rows. The other helpers use
    // it without a test for null and need Start() first.
    std::unique_ptr<SideBySide> m_sides;
};

void TestHostile::initTestCase()
{
    QuietOffscreenNotes();
}

void TestHostile::cleanup()
{
    // Qt Test runs this after each data row, a failed one included, so the next row does not meet
    // the window of the last.
    m_sides.reset();
}

// A window shown and activated, its first tasks pinned: binHex on "BIN
// HEX", u2First (to write in bits) and u2Second (to read back) on "U2".
void TestHostile::Start(int binHex, int u2First, int u2Second)
{
    m_sides = std::make_unique<SideBySide>();
    // Pinning comes before build(): pinned later, the window could already have drawn its first
    // tasks.
    m_sides->pinTasks(binHex, u2First, u2Second);
    m_sides->build();
    QVERIFY(m_sides->activate());
}

void TestHostile::SetRightBits(Drill drill)
{
    // The model supplies the right bits as a string of eight '0' and '1' characters: FB1 for BIN
    // HEX, the text of lbU2_OK for U2.
    const std::string want
        = drill == Drill::BinHex ? m_sides->model->state().FB1 : m_sides->model->state().lbU2_OK.text;
    for (int box = 0; box < 8; ++box) {
        if (want[box] == '1') {
            // The observer numbers the boxes of both drills in one run, with U2 from 8 on: a '1'
            // at index 7 clicks Box(7) for BIN HEX and Box(15) for U2. The click and ToggleBox()
            // flip a box, so the pattern comes out right only when the boxes start clear.
            QTest::mouseClick(m_sides->observer->Box(box + (drill == Drill::BinHex ? 0 : 8)), Qt::LeftButton);
            m_sides->model->ToggleBox(drill, box);
        }
    }
}

// From the clipboard over the whole answer, then Enter.
void TestHostile::PasteAndCheck(Drill drill, const QString &text)
{
    QLineEdit *edit = m_sides->observer->EditBox(drill);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    // The paste is repeated on the model, which is handed the whole text as UTF-8, not what the
    // box kept of it.
    m_sides->model->BeginAction();
    m_sides->model->EditText(drill, DrillModel::Edit::Replace, text.toStdString());
    // The box keeps the first maxLength() UTF-16 units, by default 32767. This has to be compared
    // before Enter, because a BIN HEX check rewrites the box.
    QCOMPARE(edit->text(), text.left(edit->maxLength()));
    QTest::keyClick(edit, Qt::Key_Return);
    m_sides->model->Check(drill);
}

// Everything outside mayChange is as it was before the check, and all of
// it is what the rules say.
void TestHostile::CompareWithModel(const State &before, const std::set<std::string> &mayChange)
{
    const State after = m_sides->read();
    for (const std::string &line : Differences(before, after)) {
        // A difference line starts with the field's name and a colon; the name alone is looked up
        // in mayChange.
        const std::string field = line.substr(0, line.find(':'));
        QVERIFY2(mayChange.count(field) == 1, ("a check changed " + line).c_str());
    }
    // Being allowed to change is not enough: the new values must also be the ones the model
    // arrived at.
    const auto differences = Differences(m_sides->model->state(), after);
    std::string report;
    for (const std::string &line : differences)
        report += "\n  " + line;
    QVERIFY2(differences.empty(), ("the rules say otherwise:" + report).c_str());
}

namespace {

QString FillTo(int length, QChar fill, const QString &tail)
{
    // The length includes the tail: FillTo(6, u'0', "20") gives "000020".
    return QString(length - tail.size(), fill) + tail;
}

} // namespace

// The column "shown" is the box after the check: ASCII letters in upper case, and a single ASCII
// character filled up with a leading zero, so "f" becomes "0F" and a space "0 ". Longer text is
// neither trimmed nor shortened, and a letter such as "ą" keeps its case and gets no zero.
void TestHostile::hexAnswer_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("shown");

    // A new line edit gives Qt's default limit. The long rows count on the window's answer box
    // having the same one.
    const int max = QLineEdit().maxLength();
    // Built from a QChar, since a NUL in a plain literal would end the string there.
    const QString nul(QChar(0));
    const QString rlm(QChar(0x200F));
    const auto row = [](const char *name, int number, const QString &text, bool right, const QString &shown) {
        QTest::newRow(name) << number << text << right << shown;
    };

    // Right answers first, so that a check that rejects everything fails here.
    row("right, upper case", 32, "20", true, "20");
    row("right, one lower-case digit", 15, "f", true, "0F");
    row("ff for 255", 255, "ff", true, "FF");
    row("empty for 0", 0, "", true, "00");

    row("empty", 32, "", false, "00");
    row("one space", 0, " ", false, "0 ");
    row("spaces only", 32, "   ", false, "   ");
    row("space before ff", 255, " ff", false, " FF");
    row("a tab", 32, "\t", false, "0\t");
    row("answer then a tab", 32, "20\t", false, "20\t");
    row("control characters", 32, QStringLiteral("\x01\x1b\x7f"), false, QStringLiteral("\x01\x1b\x7f"));
    row("a NUL", 0, nul, false, "0" + nul);
    row("NUL after the answer", 32, "20" + nul, false, "20" + nul);
    row("NUL before the answer", 32, nul + "20", false, nul + "20");
    // 32765 zeros and then "20" have the value 32 and are still wrong: the answer is matched as
    // text, not as a number.
    row("maximum length, answer at the end", 32, FillTo(max, u'0', "20"), false, FillTo(max, u'0', "20"));
    row("maximum length, answer at the start", 32, "20" + QString(max - 2, u' '), false, "20" + QString(max - 2, u' '));
    // Of these 1048576 characters the box keeps 32767. An emoji takes two UTF-16 units, so the
    // emoji row further down keeps 32767 / 2 = 16383 whole ones, which are 32766 units, and has
    // room for one unit more.
    row("1 MB paste", 255, QString(1 << 20, u'f'), false, QString(max, u'F'));
    row("1 MB paste starting with the answer", 32, "20" + QString((1 << 20) - 2, u'x'), false,
        "20" + QString(max - 2, u'X'));
    // The edit box keeps half of the last emoji that does not fit; that half
    // has no 8-bit form and comes back from the check as "?".
    row("1 MB paste of emoji", 32, QStringLiteral("😀").repeated(1 << 19), false,
        QStringLiteral("😀").repeated(max / 2) + "?");
    row("Polish letter", 32, QStringLiteral("ą"), false, QStringLiteral("ą"));
    row("Polish letters", 32, QStringLiteral("źółć"), false, QStringLiteral("źółć"));
    row("Polish capital after a digit", 32, QStringLiteral("2Ę"), false, QStringLiteral("2Ę"));
    row("sharp s", 32, QStringLiteral("ß"), false, QStringLiteral("ß"));
    row("emoji", 32, QStringLiteral("😀"), false, QStringLiteral("😀"));
    row("right-to-left mark before the answer", 32, rlm + "20", false, rlm + "20");
    row("right-to-left mark after the answer", 32, "20" + rlm, false, "20" + rlm);
    row("full-width digits", 32, QStringLiteral("２０"), false, QStringLiteral("２０"));
    row("0x20", 32, "0x20", false, "0X20");
    row("+5", 5, "+5", false, "+5");
    row("-0", 0, "-0", false, "-0");
    // Too large for 32 bits, so a conversion to int on the way to the verdict would overflow.
    row("9999999999", 255, "9999999999", false, "9999999999");
    row("decimal instead of hexadecimal", 32, "32", false, "32");
}

void TestHostile::hexAnswer()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    QFETCH(bool, right);
    QFETCH(QString, shown);

    Start(number, 1, 1);
    // Changing the page draws tasks again, so these values are pinned before the click on the tab;
    // left to chance, they would differ from run to run.
    m_sides->pin(0.5);
    m_sides->pin(0.5);
    m_sides->pin(0.5);
    m_sides->pin(0.5);
    auto *bar = m_sides->observer->Pages()->findChild<QTabBar *>();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    m_sides->model->ShowPage(Page::BinHex);
    SetRightBits(Drill::BinHex);

    // Read after the bits are ticked, so that the ticks do not count as changes made by the check.
    const State before = m_sides->read();
    PasteAndCheck(Drill::BinHex, text);
    const State after = m_sides->read();

    QCOMPARE(m_sides->observer->EditBox(Drill::BinHex)->text(), shown);
    // The right bits earn one point in any case, and the right text earns the second.
    QCOMPARE(after.FC - before.FC, right ? 2 : 1);
    QCOMPARE(after.label6.colour, right ? Black : Red);
    // A wrong text brings the longer interval although the bits are right. In the U2 drill the
    // text has no such effect.
    QCOMPARE(*after.timer1.interval, right ? 3000 : 25000);
    CompareWithModel(
        before, {"edHEX", "Label5", "Label6", "Label2", "lbOcena", "lbOcena2", "lbOcena place", "Timer1", "FN", "FC"});
}

// The rows pin down a comparison of characters: outer spaces are dropped, and the rest must be the
// number exactly as it is normally written. Hence "00" for 0 and "-05" for -5 are wrong although
// their values match.
void TestHostile::decimalAnswer_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("right");

    const int max = QLineEdit().maxLength();
    const QString nul(QChar(0));
    const QString rlm(QChar(0x200F));
    const auto row = [](const char *name, int number, const QString &text, bool right) {
        QTest::newRow(name) << number << text << right;
    };

    row("right", -5, "-5", true);
    row("right between spaces", -5, " -5 ", true);
    row("zero", 0, "0", true);
    row("maximum length of spaces before the answer", -5, FillTo(max, u' ', "-5"), true);
    // Spaces are all the comparison trims, however many.
    row("1 MB paste, answer then spaces", 5, "5" + QString((1 << 20) - 1, u' '), true);

    row("empty", 0, "", false);
    row("spaces only", 0, "   ", false);
    row("a tab", 0, "\t", false);
    row("tab before the answer", -5, "\t-5", false);
    row("tab after the answer", -5, "-5\t", false);
    row("control characters", 0, QStringLiteral("\x01\x1b\x7f"), false);
    row("a NUL", 0, nul, false);
    row("NUL after the answer", -5, "-5" + nul, false);
    row("NUL before the answer", -5, nul + "-5", false);
    row("maximum length, zeros before the answer", 5, FillTo(max, u'0', "5"), false);
    // The letter is the last character that fits, 1 + (max - 1) = max. One place further on, the
    // box would cut it off and leave a right answer.
    row("maximum length, answer then spaces and a letter", 5, "5" + FillTo(max - 1, u' ', "x"), false);
    row("1 MB paste of spaces", 0, QString(1 << 20, u' '), false);
    row("1 MB paste of the answer's digit", 5, QString(1 << 20, u'5'), false);
    row("1 MB paste of emoji", 0, QStringLiteral("😀").repeated(1 << 19), false);
    row("Polish letters", 0, QStringLiteral("zażółć"), false);
    row("emoji", 0, QStringLiteral("😀"), false);
    row("right-to-left mark before the answer", -5, rlm + "-5", false);
    row("right-to-left mark after the answer", -5, "-5" + rlm, false);
    row("minus sign instead of hyphen", -5, QStringLiteral("−5"), false);
    row("full-width digit", 5, QStringLiteral("５"), false);
    row("Arabic-Indic digit", 5, QStringLiteral("٥"), false);
    row("0x20", 32, "0x20", false);
    row("ff for -1", -1, "ff", false);
    row("space before ff", -1, " ff", false);
    row("+5", 5, "+5", false);
    row("-0", 0, "-0", false);
    row("00", 0, "00", false);
    row("-05", -5, "-05", false);
    row("- 5", -5, "- 5", false);
    row("-5.", -5, "-5.", false);
    row("9999999999", 0, "9999999999", false);
    // The bits of -5 read without a sign: 4294967296 - 5 = 4294967291 here, and 256 - 5 = 251 in
    // the next row.
    row("-5 as an unsigned 32-bit number", -5, "4294967291", false);
    row("-5 as an unsigned byte", -5, "251", false);
}

void TestHostile::decimalAnswer()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    QFETCH(bool, right);

    // The window opens on U2, so no page change is needed. The bits to tick are those of 1, and
    // the row's number is the one to read back.
    Start(0, 1, number);
    SetRightBits(Drill::U2);

    const State before = m_sides->read();
    PasteAndCheck(Drill::U2, text);
    const State after = m_sides->read();

    // The decimal answer is compared, never rewritten.
    QLineEdit *edit = m_sides->observer->EditBox(Drill::U2);
    QCOMPARE(edit->text(), text.left(edit->maxLength()));
    QCOMPARE(after.FL - before.FL, right ? 2 : 1);
    QCOMPARE(after.lbDec.colour, right ? Yellow : Red);
    // Only the bits decide the pause.
    QCOMPARE(*after.timer2.interval, 3000);
    CompareWithModel(before,
        {"edU2V", "lbU2_OK", "lbDec_", "Label11", "lbOcena1", "lbOcena3", "lbOcena place", "Timer2", "FG", "FL"});
}

QTEST_MAIN(TestHostile)
#include "tst_hostile.moc"
