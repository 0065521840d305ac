// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window in the pupil's language: which translation the desktop's
// languages choose, the English window at work, and Qt's own texts in the
// window's language. Run at a scale factor
// of 1 and again at 2 (see CMakeLists.txt), so that the English texts are
// seen to fit at both.
#include "Language.h"
#include "Trainer.h"

#include <QApplication>
#include <QFile>
#include <QMenu>

namespace {

const QStringList English {QStringLiteral("en-US"), QStringLiteral("en")};
const QStringList Polish {QStringLiteral("pl-PL"), QStringLiteral("pl")};

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowLanguage_data();
    void windowLanguage();
    void scoreLines_data();
    void scoreLines();
    void tenRightChecksAreExcellentOnBothPages();
    void resultsAltLetterKeepsThePage();
    void answerAltLetterMovesToTheAnswer();
    void everyEnglishTextFits_data();
    void everyEnglishTextFits();
    void qtTextsSpeakTheWindowsLanguage_data();
    void qtTextsSpeakTheWindowsLanguage();
    void qtPolishTextsAreInTheWindowsProgram();
};

void TestLanguage::windowLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QLocale::Language>("language");

    const auto row = [](const char *name, const QString &languages, QLocale::Language language) {
        QTest::newRow(name) << languages.split(QLatin1Char(',')) << language;
    };
    row("C locale stays Polish", QStringLiteral("C"), QLocale::Polish);
    row("Polish", QStringLiteral("pl-PL,pl"), QLocale::Polish);
    row("English", QStringLiteral("en-US,en"), QLocale::English);
    row("British English falls back to English", QStringLiteral("en-GB"), QLocale::English);
    row("Polish before English wins", QStringLiteral("pl,en"), QLocale::Polish);
    row("English before Polish wins", QStringLiteral("en,pl"), QLocale::English);
    row("German has no translation", QStringLiteral("de-DE,de"), QLocale::Polish);
    row("German, then English", QStringLiteral("de-DE,de,en"), QLocale::English);
    row("nothing at all", QString(), QLocale::Polish);
}

void TestLanguage::windowLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QLocale::Language, language);
    QCOMPARE(WindowLanguage(uiLanguages).language(), language);
}

void TestLanguage::scoreLines_data()
{
    QTest::addColumn<bool>("u2");
    QTest::addColumn<bool>("rightBits");
    QTest::addColumn<QString>("score");

    QTest::newRow("BIN HEX, all right") << false << true << QStringLiteral("Score: 2/2");
    QTest::newRow("BIN HEX, bits wrong") << false << false << QStringLiteral("Score: 1/2");
    QTest::newRow("U2, all right") << true << true << QStringLiteral("Score: 2/2");
    QTest::newRow("U2, bits wrong") << true << false << QStringLiteral("Score: 1/2");
}

void TestLanguage::scoreLines()
{
    QFETCH(bool, u2);
    QFETCH(bool, rightBits);
    QFETCH(QString, score);

    const Language language(English);
    Trainer trainer;
    // 10 is 00001010 and 0A; -6 is 11111010.
    QVERIFY(trainer.start(10, -6, 5));
    QCOMPARE(trainer.text(u2 ? "Label11" : "Label2"), u2 ? QStringLiteral("Score: 0/-") : QStringLiteral("Score: 0"));
    if (u2) {
        trainer.clickPattern(9, rightBits ? QStringLiteral("11111010") : QStringLiteral("11111011"));
        trainer.type("edU2V", QStringLiteral("5"));
        trainer.click("bbCheck");
    } else {
        trainer.showPage("TabSheet1");
        trainer.clickPattern(1, rightBits ? QStringLiteral("00001010") : QStringLiteral("00001011"));
        trainer.type("edHEX", QStringLiteral("a"));
        trainer.click("Button2");
    }
    QCOMPARE(trainer.text(u2 ? "Label11" : "Label2"), score);
    QCOMPARE(trainer.text(u2 ? "lbOcena1" : "lbOcena"), QStringLiteral("-9-"));
}

void TestLanguage::tenRightChecksAreExcellentOnBothPages()
{
    const Language language(English);
    Trainer trainer;
    QVERIFY(trainer.start(200, 7, -7));
    QCOMPARE(trainer.text("lbOcena2"), QStringLiteral("n/a"));
    QCOMPARE(trainer.text("lbOcena3"), QStringLiteral("n/a"));

    // The same task each time: a repeated right check is still a check.
    for (int check = 0; check < 10; ++check) {
        trainer.clickPattern(9, QStringLiteral("00000111"));
        trainer.type("edU2V", QStringLiteral("-7"));
        trainer.click("bbCheck");
    }
    trainer.showPage("TabSheet1");
    for (int check = 0; check < 10; ++check) {
        trainer.clickPattern(1, QStringLiteral("11001000"));
        trainer.type("edHEX", QStringLiteral("C8"));
        trainer.click("Button2");
    }
    QCOMPARE(trainer.text("Label11"), QStringLiteral("Score: 22/20"));
    QCOMPARE(trainer.text("Label2"), QStringLiteral("Score: 22/20"));
    QCOMPARE(trainer.text("lbOcena1"), QStringLiteral("excellent"));
    QCOMPARE(trainer.text("lbOcena"), QStringLiteral("excellent"));
    QCOMPARE(trainer.text("lbOcena2"), QStringLiteral("excellent"));
    QCOMPARE(trainer.text("lbOcena3"), QStringLiteral("excellent"));
}

void TestLanguage::resultsAltLetterKeepsThePage()
{
    const Language language(English);
    Trainer trainer;
    QVERIFY(trainer.start());
    auto *pages = trainer.child<QTabWidget>("PageControl1");
    QCOMPARE(pages->tabText(2), QStringLiteral("&Results"));
    QWidget *before = pages->currentWidget();
    QTest::keyClick(trainer.form.get(), Qt::Key_R, Qt::AltModifier);
    // A tab's shortcut switches at once, so one turn of the event loop shows it.
    QCoreApplication::processEvents();
    QCOMPARE(pages->currentWidget(), before);
}

void TestLanguage::answerAltLetterMovesToTheAnswer()
{
    const Language language(English);
    Trainer trainer;
    QVERIFY(trainer.start());
    QCOMPARE(trainer.text("Label13"), QStringLiteral("&Answer:"));
    QTest::keyClick(trainer.form.get(), Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), trainer.child("edU2V"));
}

void TestLanguage::everyEnglishTextFits_data()
{
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QString>("score");

    // Every grade, the countdown, the placeholder, and the widest score lines.
    QTest::newRow("fail") << QStringLiteral("ndst") << QStringLiteral("Score: 0/20");
    QTest::newRow("pass") << QStringLiteral("dop") << QStringLiteral("Score: 10/20");
    QTest::newRow("fair") << QStringLiteral("dst") << QStringLiteral("Score: 15/20");
    QTest::newRow("good") << QStringLiteral("db") << QStringLiteral("Score: 83/100");
    QTest::newRow("very good") << QStringLiteral("bdb") << QStringLiteral("Score: 97/100");
    QTest::newRow("excellent") << QStringLiteral("cel") << QStringLiteral("Score: 888/888");
    QTest::newRow("countdown") << QStringLiteral("-%1-") << QStringLiteral("Score: 1/10");
    QTest::newRow("no grade yet") << QStringLiteral("nn") << QStringLiteral("Score: 0/-");
}

void TestLanguage::everyEnglishTextFits()
{
    QFETCH(QString, grade);
    QFETCH(QString, score);

    const Language language(English);
    Trainer trainer;
    QVERIFY(trainer.start(200, -120, -120));
    QString shown = QCoreApplication::translate("TForm1", qPrintable(grade));
    if (shown.contains(QLatin1String("%1")))
        shown = shown.arg(8);
    else
        QVERIFY2(shown != grade, "no English text");
    // Every expected answer on show, as after a check.
    trainer.type("edU2V", QStringLiteral("-120"));
    trainer.click("bbCheck");
    // Each page change draws the widest U2 tasks again.
    trainer.showPage("TabSheet1", -120, -120);
    trainer.click("Button2");
    // The captions are set as the checks set them, so that the grade is
    // centred and copied to the results page as after a check.
    for (const char *label : {"lbOcena", "lbOcena1"})
        trainer.child<AutoSizeLabel>(label)->setCaption(shown);
    for (const char *label : {"Label2", "Label11"})
        trainer.child<AutoSizeLabel>(label)->setCaption(score);

    auto *pages = trainer.child<QTabWidget>("PageControl1");
    for (int page = 0; page < pages->count(); ++page) {
        QWidget *sheet = pages->widget(page);
        trainer.showPage(sheet->objectName(), -120, -120);
        QCoreApplication::processEvents();
        for (const auto *label : sheet->findChildren<QLabel *>()) {
            if (!label->isVisibleTo(sheet) || label->text().isEmpty())
                continue;
            const QRect place = label->geometry();
            // The whole text, inside its panel.
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
            QVERIFY2(label->parentWidget()->rect().contains(place), qPrintable(label->objectName()));
            for (const auto *other : label->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (other == label || !other->isVisibleTo(sheet))
                    continue;
                QVERIFY2(!place.intersects(other->geometry()),
                    qPrintable(label->objectName() + QLatin1String(" overlaps ") + other->objectName()));
            }
        }
    }
    auto *grade1 = trainer.child("lbOcena");
    QCOMPARE(grade1->x(), (trainer.child("Panel2")->width() - grade1->width()) / 2);
}

void TestLanguage::qtTextsSpeakTheWindowsLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");

    // Qt's translations as Debian's qt6-translations-l10n has them. The
    // menu starts with Undo and ends with Select All; Qt 6.4 gives its
    // actions no names.
    QTest::newRow("Polish undo") << Polish << 0 << QStringLiteral("&Cofnij");
    QTest::newRow("Polish select all") << Polish << -1 << QStringLiteral("Zaznacz wszystko");
    QTest::newRow("English undo") << English << 0 << QStringLiteral("&Undo");
}

void TestLanguage::qtTextsSpeakTheWindowsLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(int, position);
    QFETCH(QString, text);

    const Language language(uiLanguages);
    Trainer trainer;
    QVERIFY(trainer.start());
    // The menu a right click on the edit box opens.
    const std::unique_ptr<QMenu> menu(trainer.child<QLineEdit>("edHEX")->createStandardContextMenu());
    const QList<QAction *> items = menu->actions();
    QVERIFY(items.size() > 2);
    const QAction *item = items.at(position < 0 ? items.size() + position : position);
    // Qt puts the shortcut after a tab.
    QCOMPARE(item->text().section(QLatin1Char('\t'), 0, 0), text);
}

void TestLanguage::qtPolishTextsAreInTheWindowsProgram()
{
#ifdef Q_OS_WIN
    QVERIFY(QFile::exists(QStringLiteral(":/i18n/qtbase_pl.qm")));
#else
    QSKIP("Linux takes Qt's texts from the system's Qt");
#endif
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
