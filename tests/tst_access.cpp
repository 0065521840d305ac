// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns about the window: asked through QAccessible,
// the same interfaces that Qt's AT-SPI bridge hands to screen readers.
#include "Language.h"
#include "Trainer.h"
#include "uFocus.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

class TestAccess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void controls_data();
    void controls();
    void labelsReadTheirOwnText();
    void everyControlIsNamedAndOnlyTheWindowIsAWindow();
    void pageTabs_data();
    void pageTabs();
    void pagesReadTaskThenScoreThenGrade_data();
    void pagesReadTaskThenScoreThenGrade();
    void editBoxesAreLabelledByTheirCaptions_data();
    void editBoxesAreLabelledByTheirCaptions();
    void boxesReportTheirStateAndToggle();
    void checkIsReadOut_data();
    void checkIsReadOut();
    void focusIsFollowed_data();
    void focusIsFollowed();
    void focusedBoxFollowsTheDrill();

private:
    void start();
    QAccessibleInterface *access(const QString &name) const;

    std::unique_ptr<Trainer> m_trainer;
};

namespace {

// Every control the walk over the tree expects a name on.
bool mustBeNamed(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::CheckBox:
    case QAccessible::PushButton:
    case QAccessible::EditableText:
    case QAccessible::StaticText:
    case QAccessible::PageTab:
        return true;
    default:
        return false;
    }
}

void collect(QAccessibleInterface *node, QList<QAccessibleInterface *> &all)
{
    all << node;
    for (int index = 0; index < node->childCount(); ++index)
        collect(node->child(index), all);
}

QString describe(const QAccessibleInterface *node)
{
    return QStringLiteral("%1 (role %2, name \"%3\")")
        .arg(node->object() ? node->object()->objectName() : QStringLiteral("-"))
        .arg(node->role())
        .arg(node->text(QAccessible::Name));
}

} // namespace

void TestAccess::init()
{
    start();
}

void TestAccess::start()
{
    m_trainer = std::make_unique<Trainer>();
    QVERIFY(m_trainer->start(73, -103, -43));
}

void TestAccess::cleanup()
{
    m_trainer.reset();
}

QAccessibleInterface *TestAccess::access(const QString &name) const
{
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(m_trainer->child(name));
    if (!node)
        qFatal("%s has no accessible interface", qPrintable(name));
    return node;
}

void TestAccess::pagesReadTaskThenScoreThenGrade_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("BIN HEX") << QStringLiteral(
        "TabSheet1") << QStringList {QStringLiteral("Panel1"), QStringLiteral("Label2"), QStringLiteral("Panel2")};
    QTest::newRow("U2") << QStringLiteral("TabSheet2")
                        << QStringList {QStringLiteral("Panel3"), QStringLiteral("Panel4"), QStringLiteral("Panel5")};
}

void TestAccess::pagesReadTaskThenScoreThenGrade()
{
    QFETCH(QString, page);
    QFETCH(QStringList, order);

    // Every page change draws the same two U2 tasks again.
    m_trainer->showPage(page, -103, -43);
    QAccessibleInterface *node = access(page);
    QStringList read;
    for (int index = 0; index < node->childCount(); ++index)
        read << node->child(index)->object()->objectName();
    QCOMPARE(read, order);
}

void TestAccess::controls_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("shown");

    // What a screen reader hears of each control in Polish, the window's own
    // language, and in English. The C locale and Polish desktops get the
    // Polish texts; an English desktop gets the English ones.
    struct Said
    {
        QString name;
        QString description;
    };
    const auto row
        = [](const QString &name, QAccessible::Role role, const Said &polish, const Said &english, bool shown = true) {
              const std::pair<const char *, QStringList> desktops[] = {
                  {"C", {QStringLiteral("C")}},
                  {"pl", {QStringLiteral("pl-PL"), QStringLiteral("pl")}},
                  {"en", {QStringLiteral("en-US"), QStringLiteral("en")}},
              };
              for (const auto &[desktop, uiLanguages] : desktops) {
                  const Said &said = qstrcmp(desktop, "en") == 0 ? english : polish;
                  QTest::addRow("%s: %s", desktop, qPrintable(name))
                      << uiLanguages << name << role << said.name << said.description << shown;
              }
          };
    // Texts that are the same in both languages.
    const auto same = [&row](const QString &name, QAccessible::Role role, const Said &said, bool shown = true) {
        row(name, role, said, said, shown);
    };

    // The leftmost box of each page is bit 7.
    for (int box = 0; box < 8; ++box) {
        const int bit = 7 - box;
        const QString place = QStringLiteral("bit %1 (%2)").arg(bit).arg(1 << bit);
        row(QStringLiteral("CheckBox%1").arg(1 + box), QAccessible::CheckBox,
            {place, QStringLiteral("Ćwiczenie BIN HEX: bit liczby w zapisie dwójkowym")},
            {place, QStringLiteral("BIN HEX drill: a bit of the number in binary")});
        if (bit == 7)
            row(QStringLiteral("CheckBox%1").arg(9 + box), QAccessible::CheckBox,
                {place, QStringLiteral("Ćwiczenie U2: bit znaku, w kodzie U2 wart -128")},
                {place, QStringLiteral("U2 drill: the sign bit, worth -128 in U2")});
        else
            row(QStringLiteral("CheckBox%1").arg(9 + box), QAccessible::CheckBox,
                {place, QStringLiteral("Ćwiczenie U2: bit liczby w kodzie U2")},
                {place, QStringLiteral("U2 drill: a bit of the number in U2")});
    }

    // Labels are read by their current text: the pinned tasks are 73 on
    // "BIN HEX", -103 (10011001) and -43 (11010101) on "U2". Until a check
    // the expected answers are hidden.
    row("Label1", QAccessible::StaticText, {"73", "Ćwiczenie BIN HEX: liczba do zapisania dwójkowo i szesnastkowo"},
        {"73", "BIN HEX drill: the number to write in binary and in hexadecimal"});
    same("Label3", QAccessible::StaticText, {"HEX:", ""});
    row("edHEX", QAccessible::EditableText,
        {"HEX:",
            "Ćwiczenie BIN HEX: liczba szesnastkowo, dwie cyfry; Enter sprawdza, F2 powtarza zadanie i wynik, Escape "
            "zamyka program"},
        {"HEX:",
            "BIN HEX drill: the number in hexadecimal, two digits; Enter checks, F2 repeats the task and the result, "
            "Escape closes the program"});
    row("Label4", QAccessible::StaticText, {"00000000", "Ćwiczenie BIN HEX: twoje bity"},
        {"00000000", "BIN HEX drill: your bits"}, false);
    row("Label5", QAccessible::StaticText, {"A", "Ćwiczenie BIN HEX: poprawne bity"},
        {"A", "BIN HEX drill: the right bits"}, false);
    row("Label6", QAccessible::StaticText, {"Label6", "Ćwiczenie BIN HEX: poprawna odpowiedź szesnastkowa"},
        {"Label6", "BIN HEX drill: the right hexadecimal answer"}, false);
    row("Button2", QAccessible::PushButton, {"Check", "Ćwiczenie BIN HEX: sprawdź bity i odpowiedź szesnastkową"},
        {"Check", "BIN HEX drill: check the bits and the hexadecimal answer"});
    row("Button1", QAccessible::PushButton, {"Next", "Ćwiczenie BIN HEX: nowa liczba"},
        {"Next", "BIN HEX drill: a new number"});
    row("Label2", QAccessible::StaticText, {"Wynik: 0", "Ćwiczenie BIN HEX: wynik, punkty zdobyte z możliwych"},
        {"Score: 0", "BIN HEX drill: score, points earned of points possible"});
    row("lbOcena", QAccessible::StaticText,
        {"nn", "Ćwiczenie BIN HEX: ocena albo liczba sprawdzeń brakujących do oceny"},
        {"n/a", "BIN HEX drill: grade, or the checks still needed for one"});

    row("lbDEC2U2", QAccessible::StaticText, {"-103", "Ćwiczenie U2: liczba do zapisania w 8-bitowym kodzie U2"},
        {"-103", "U2 drill: the number to write as an 8-bit U2 pattern"});
    row("lbU2_MY", QAccessible::StaticText, {"00000000", "Ćwiczenie U2: twoje bity"},
        {"00000000", "U2 drill: your bits"}, false);
    row("lbU2_OK", QAccessible::StaticText, {"10011001", "Ćwiczenie U2: poprawny zapis w kodzie U2"},
        {"10011001", "U2 drill: the right U2 pattern"}, false);
    row("LbU2", QAccessible::StaticText,
        {"11010101", "Ćwiczenie U2: zapis w kodzie U2 do odczytania jako liczba dziesiętna"},
        {"11010101", "U2 drill: the U2 pattern to read as a decimal number"});
    row("Label13", QAccessible::StaticText, {"Odp.:", ""}, {"Answer:", ""});
    row("edU2V", QAccessible::EditableText,
        {"Odp.:",
            "Ćwiczenie U2: wartość dziesiętna zapisu w kodzie U2; Enter sprawdza, F2 powtarza zadanie i wynik, Escape "
            "zamyka program"},
        {"Answer:",
            "U2 drill: the decimal value of the U2 pattern; Enter checks, F2 repeats the task and the result, Escape "
            "closes the program"});
    row("lbDec_", QAccessible::StaticText, {"-43", "Ćwiczenie U2: poprawna odpowiedź dziesiętna"},
        {"-43", "U2 drill: the right decimal answer"}, false);
    row("bbCheck", QAccessible::PushButton, {"Check", "Ćwiczenie U2: sprawdź bity i odpowiedź dziesiętną"},
        {"Check", "U2 drill: check the bits and the decimal answer"});
    row("Button4", QAccessible::PushButton, {"Next", "Ćwiczenie U2: nowe liczby"}, {"Next", "U2 drill: new numbers"});
    row("Label11", QAccessible::StaticText, {"Wynik: 0/-", "Ćwiczenie U2: wynik, punkty zdobyte z możliwych"},
        {"Score: 0/-", "U2 drill: score, points earned of points possible"});
    row("lbOcena1", QAccessible::StaticText, {"nn", "Ćwiczenie U2: ocena albo liczba sprawdzeń brakujących do oceny"},
        {"n/a", "U2 drill: grade, or the checks still needed for one"});

    row("lbOcena2", QAccessible::StaticText, {"nn", "Ćwiczenie BIN HEX: ocena"}, {"n/a", "BIN HEX drill: grade"});
    row("lbOcena3", QAccessible::StaticText, {"nn", "Ćwiczenie U2: ocena"}, {"n/a", "U2 drill: grade"});

    // The coloured panels are backgrounds: generic, unnamed containers.
    for (int panel = 1; panel <= 8; ++panel)
        same(QStringLiteral("Panel%1").arg(panel), QAccessible::Pane, {"", ""});
}

void TestAccess::controls()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, accessibleName);
    QFETCH(QString, description);
    QFETCH(bool, shown);

    // The window reads its texts when it is built: a new one in the language.
    const Language language(uiLanguages);
    m_trainer.reset();
    start();
    m_trainer->showPageOf(name, -103, -43);
    QAccessibleInterface *node = access(name);
    QCOMPARE(node->role(), role);
    QCOMPARE(node->text(QAccessible::Name), accessibleName);
    QCOMPARE(node->text(QAccessible::Description), description);
    QCOMPARE(!node->state().invisible, shown);
}

void TestAccess::labelsReadTheirOwnText()
{
    // An accessible name on a label would replace its text for the screen
    // reader, and the pupil would never hear the task or the score.
    for (auto *label : m_trainer->form->findChildren<AutoSizeLabel *>()) {
        QVERIFY2(label->accessibleName().isEmpty(), qPrintable(label->objectName()));
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name),
            QString(label->text()).remove(QLatin1Char('&')));
    }
}

void TestAccess::everyControlIsNamedAndOnlyTheWindowIsAWindow()
{
    QList<QAccessibleInterface *> all;
    collect(QAccessible::queryAccessibleInterface(m_trainer->form.get()), all);
    QCOMPARE(all.first()->text(QAccessible::Name), QStringLiteral("Zorvik"));
    QCOMPARE(all.first()->role(), QAccessible::Window);

    int named = 0;
    for (QAccessibleInterface *node : std::as_const(all)) {
        // A "frame" is what screen readers take for a top-level window.
        QVERIFY2(node->role() != QAccessible::Border, qPrintable(describe(node)));
        QVERIFY2(node == all.first() || node->role() != QAccessible::Window, qPrintable(describe(node)));
        if (mustBeNamed(node->role())) {
            QVERIFY2(!node->text(QAccessible::Name).isEmpty(), qPrintable(describe(node)));
            ++named;
        }
        // The tree is walked as a screen reader walks it, up as well as down.
        if (node != all.first())
            QVERIFY2(node->parent()->indexOfChild(node) >= 0, qPrintable(describe(node)));
    }
    // 16 boxes, 4 buttons, 2 edits, 17 labels, 3 page tabs and the tab
    // bar's 2 scroll buttons: a control missing from the tree fails too.
    QCOMPARE(named, 44);
}

void TestAccess::pageTabs_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QStringList>("titles");

    const QStringList polish {QStringLiteral("BIN HEX"), QStringLiteral("U2"), QStringLiteral("Wyniki")};
    QTest::newRow("C") << QStringList {QStringLiteral("C")} << polish;
    QTest::newRow("pl") << QStringList {QStringLiteral("pl-PL"), QStringLiteral("pl")} << polish;
    QTest::newRow("en") << QStringList {QStringLiteral("en-US"), QStringLiteral("en")}
                        << QStringList {QStringLiteral("BIN HEX"), QStringLiteral("U2"), QStringLiteral("Results")};
}

void TestAccess::pageTabs()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QStringList, titles);

    const Language language(uiLanguages);
    m_trainer.reset();
    start();
    QAccessibleInterface *tabs = access(QStringLiteral("qt_tabwidget_tabbar"));
    QCOMPARE(tabs->role(), QAccessible::PageTabList);
    QStringList names;
    for (int index = 0; index < tabs->childCount(); ++index) {
        if (tabs->child(index)->role() == QAccessible::PageTab)
            names << tabs->child(index)->text(QAccessible::Name);
    }
    QCOMPARE(names, titles);
    // The window opens on "U2", and the tab list says so.
    QCOMPARE(tabs->text(QAccessible::Name), QStringLiteral("U2"));
}

void TestAccess::editBoxesAreLabelledByTheirCaptions_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("caption");

    QTest::newRow("edHEX") << QStringLiteral("edHEX") << QStringLiteral("Label3");
    QTest::newRow("edU2V") << QStringLiteral("edU2V") << QStringLiteral("Label13");
}

void TestAccess::editBoxesAreLabelledByTheirCaptions()
{
    QFETCH(QString, edit);
    QFETCH(QString, caption);

    // The name comes from the caption whose buddy the box is, not from an
    // expected answer that is a buddy too (lbDec_).
    QAccessibleInterface *box = access(edit);
    QAccessibleInterface *label = access(caption);
    QCOMPARE(box->text(QAccessible::Name), label->text(QAccessible::Name));
    bool labelled = false;
    for (const auto &relation : box->relations(QAccessible::Label))
        labelled = labelled || relation.first == label;
    QVERIFY(labelled);
}

void TestAccess::boxesReportTheirStateAndToggle()
{
    // A screen reader ticks a box through its "toggle" action; the box says
    // it is checked and the pupil's pattern follows.
    QAccessibleInterface *bit4 = access(QStringLiteral("CheckBox12"));
    QVERIFY(bit4->state().checkable);
    QVERIFY(!bit4->state().checked);
    QVERIFY(bit4->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));

    bit4->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(m_trainer->child<QCheckBox>(QStringLiteral("CheckBox12"))->isChecked());
    QVERIFY(bit4->state().checked);
    QAccessibleInterface *pattern = access(QStringLiteral("lbU2_MY"));
    QCOMPARE(pattern->text(QAccessible::Name), QStringLiteral("00010000"));
    QVERIFY(!pattern->state().invisible);

    // A click by mouse reports the same way.
    QTest::mouseClick(m_trainer->child(QStringLiteral("CheckBox12")), Qt::LeftButton);
    QVERIFY(!bit4->state().checked);
    QCOMPARE(pattern->text(QAccessible::Name), QStringLiteral("00000000"));
}

void TestAccess::checkIsReadOut_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    // Object name and expected accessible name, in pairs.
    QTest::addColumn<QStringList>("readOut");
    QTest::addColumn<QString>("editText");

    const auto row = [](const char *name, const QStringList &boxes, const char *edit, const char *typed,
                         const char *button, const QStringList &readOut, const char *editText) {
        QTest::newRow(name) << boxes << QString::fromLatin1(edit) << QString::fromLatin1(typed)
                            << QString::fromLatin1(button) << readOut << QString::fromLatin1(editText);
    };

    // 73 is 01001001, 0x49.
    const QStringList bits73 {"CheckBox2", "CheckBox5", "CheckBox8"};
    row("BIN HEX all right", bits73, "edHEX", "49", "Button2",
        {"Label4", "01001001", "Label5", "01001001", "Label6", "49", "Label2", "Wynik: 2/2", "lbOcena", "-9-",
            "lbOcena2", "-9-"},
        "49");
    row("BIN HEX wrong digits, normalised", bits73, "edHEX", "4a", "Button2",
        {"Label4", "01001001", "Label5", "01001001", "Label6", "49", "Label2", "Wynik: 1/2", "lbOcena", "-9-"}, "4A");
    row("BIN HEX one digit, padded", {"CheckBox8"}, "edHEX", "9", "Button2",
        {"Label4", "00000001", "Label5", "01001001", "Label6", "49", "Label2", "Wynik: 0/2"}, "09");
    // -103 is 10011001 in U2; 11010101 reads as -43.
    row("U2 all right", {"CheckBox9", "CheckBox12", "CheckBox13", "CheckBox16"}, "edU2V", "-43", "bbCheck",
        {"lbU2_MY", "10011001", "lbU2_OK", "10011001", "lbDec_", "-43", "Label11", "Wynik: 2/2", "lbOcena1", "-9-",
            "lbOcena3", "-9-"},
        "-43");
    row("U2 sign bit only, answer with a space", {"CheckBox9"}, "edU2V", " -43", "bbCheck",
        {"lbU2_MY", "10000000", "lbU2_OK", "10011001", "lbDec_", "-43", "Label11", "Wynik: 1/2"}, " -43");
}

void TestAccess::checkIsReadOut()
{
    QFETCH(QStringList, boxes);
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(QStringList, readOut);
    QFETCH(QString, editText);

    m_trainer->showPageOf(edit, -103, -43);
    for (const QString &box : boxes)
        access(box)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QTest::keyClicks(m_trainer->child(edit), typed);
    QAccessibleTextInterface *text = access(edit)->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), typed);

    // "Press" clicks the button the way a pupil's click does, a moment later.
    QSignalSpy clicked(m_trainer->child<QPushButton>(button), &QPushButton::clicked);
    access(button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
#ifdef Q_OS_WASM
    // The press puts the button down, and a timer clicks it a moment
    // later. In the browser no timer fires while a test waits: Qt 6.4 for
    // WebAssembly without asyncify cannot run an event loop inside the
    // test, and runs timers only from the browser's own, which a running
    // suite never returns to (a 50 ms single shot had not fired after 1 s
    // of QTest::qWait). What a click would read out cannot be seen here.
    QVERIFY(m_trainer->child<QPushButton>(button)->isDown());
    QCOMPARE(clicked.count(), 0);
    QSKIP("the press's animated click needs a timer, and no timer fires inside a test in Qt 6.4 for WebAssembly "
          "without asyncify");
#endif
    QTRY_COMPARE(clicked.count(), 1);
    const QWidget *inView = m_trainer->child<QTabWidget>(QStringLiteral("PageControl1"))->currentWidget();
    for (qsizetype pair = 0; pair + 1 < readOut.size(); pair += 2) {
        QAccessibleInterface *label = access(readOut[pair]);
        QCOMPARE(label->text(QAccessible::Name), readOut[pair + 1]);
        // The answers on the page in view are shown, not only written.
        if (inView->isAncestorOf(m_trainer->child(readOut[pair])))
            QVERIFY2(!label->state().invisible, qPrintable(readOut[pair]));
    }
    QCOMPARE(text->text(0, text->characterCount()), editText);
    QCOMPARE(m_trainer->draws.overdrawn, 0);
}

// What the browser's page is told as the pupil moves by keys: the control
// with the focus, as Qt's accessibility describes it.
void TestAccess::focusIsFollowed_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("drawn");
    QTest::addColumn<FocusedControl>("expected");

    const auto box = [](const char *key, const char *name, bool checked) {
        FocusedControl control;
        control.key = QLatin1String(key);
        control.role = QAccessible::CheckBox;
        control.name = QLatin1String(name);
        control.description = QStringLiteral("Ćwiczenie U2: bit znaku, w kodzie U2 wart -128");
        control.checkable = true;
        control.checked = checked;
        return control;
    };
    const auto tab = [](int index, const char *name) {
        FocusedControl control;
        control.key = QStringLiteral("qt_tabwidget_tabbar/%1").arg(index);
        control.role = QAccessible::PageTab;
        control.name = QLatin1String(name);
        control.selected = true;
        return control;
    };
    FocusedControl answer;
    answer.key = QStringLiteral("edU2V");
    answer.role = QAccessible::EditableText;
    answer.name = QStringLiteral("Odp.:");
    answer.description = QStringLiteral("Ćwiczenie U2: wartość dziesiętna zapisu w kodzie U2; Enter sprawdza, F2 "
                                        "powtarza zadanie i wynik, Escape zamyka program");
    answer.value = QStringLiteral("-5");

    // The window opens with the focus on its tabs, on "U2".
    QTest::newRow("start") << QStringList {} << QString() << 0 << tab(1, "U2");
    QTest::newRow("Tab") << QStringList {QStringLiteral("Tab")} << QString() << 0
                         << box("CheckBox9", "bit 7 (128)", false);
    QTest::newRow("Space ticks") << QStringList {QStringLiteral("Tab"), QStringLiteral("Space")} << QString() << 0
                                 << box("CheckBox9", "bit 7 (128)", true);
    QTest::newRow("Shift+Tab back") << QStringList {QStringLiteral("Tab"), QStringLiteral("Shift+Tab")} << QString()
                                    << 0 << tab(1, "U2");
    QTest::newRow("mnemonic, typing") << QStringList {QStringLiteral("Alt+O")} << QStringLiteral("-5") << 0 << answer;
    // Another page draws two new U2 tasks.
    QTest::newRow("Right turns the page")
        << QStringList {QStringLiteral("Right")} << QString() << 2 << tab(2, "Wyniki");
}

void TestAccess::focusIsFollowed()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, typed);
    QFETCH(int, drawn);
    QFETCH(FocusedControl, expected);

    FocusWatcher watcher(m_trainer->form.get());
    QSignalSpy said(&watcher, &FocusWatcher::focusChanged);
    watcher.refresh();
    for (int draw = 0; draw < drawn; ++draw)
        m_trainer->draws.u2(draw);
    for (const QString &key : keys) {
        const QKeyCombination combination = QKeySequence::fromString(key)[0];
        QTest::keyClick(QApplication::focusWidget(), combination.key(), combination.keyboardModifiers());
    }
    if (!typed.isEmpty())
        QTest::keyClicks(QApplication::focusWidget(), typed);

    QVERIFY(!said.isEmpty());
    const auto last = said.last().at(0).value<FocusedControl>();
    QCOMPARE(last.key, expected.key);
    QCOMPARE(last.role, expected.role);
    QCOMPARE(last.name, expected.name);
    QCOMPARE(last.value, expected.value);
    QCOMPARE(last.checkable, expected.checkable);
    QCOMPARE(last.checked, expected.checked);
    QCOMPARE(last.selected, expected.selected);
    if (!expected.description.isEmpty())
        QCOMPARE(last.description, expected.description);
    // Looking again at an unchanged focus says nothing new.
    const qsizetype count = said.count();
    watcher.refresh();
    QCOMPARE(said.count(), count);
}

void TestAccess::focusedBoxFollowsTheDrill()
{
    // A box ticked by the pupil is cleared by Next while it has the focus:
    // the page must hear that it is no longer ticked.
    FocusWatcher watcher(m_trainer->form.get());
    QSignalSpy said(&watcher, &FocusWatcher::focusChanged);
    auto *box = m_trainer->child<QCheckBox>(QStringLiteral("CheckBox9"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(!said.isEmpty());
    QVERIFY(said.last().at(0).value<FocusedControl>().checked);
    m_trainer->draws.u2(5);
    m_trainer->draws.u2(6);
    // Next's handler, which the pause before a new task runs too, while
    // the focus stays where it is.
    m_trainer->form->Button4Click();
    QVERIFY(!box->isChecked());
    QCOMPARE(said.last().at(0).value<FocusedControl>().key, QStringLiteral("CheckBox9"));
    QVERIFY(!said.last().at(0).value<FocusedControl>().checked);
}

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
