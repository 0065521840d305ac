// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Trainer.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

// Compares the built window with fixed numbers: its place and size, the geometry, fonts and
// colours of its controls, the tab order, the label buddies and what a resize does to the panels.
// Qt Test calls init() and cleanup() around each test function and each data row, so every check
// gets a newly started window and may change it freely. The checks find widgets by object name
// through the Trainer, and bring a control's page to the front where its layout or painting
// matters.
class TestWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void opensOnPageU2();
    void pagesKeepTheirClientArea();
    void controls_data();
    void controls();
    void labelsSizeToTheirCaptions();
    void fontsAndColours_data();
    void fontsAndColours();
    void panelColours_data();
    void panelColours();
    void tabOrderOfTheU2Boxes();
    void panelsFollowTheWindowSize();
    void buddies();

private:
    // Holds the window of the running test only: set by init(), null again after cleanup().
    std::unique_ptr<Trainer> m_trainer;
};

// When the QVERIFY in here fails, Qt Test does not run the test function that follows, so the
// tests can rely on a started window.
void TestWindow::init()
{
    m_trainer = std::make_unique<Trainer>();
    // The first activation draws the first tasks.
    QVERIFY(m_trainer->start());
}

// Runs after a failed test too. Without the reset, init() would build the next window while the
// old one still exists, because the assignment destroys the old Trainer only after the new one is
// made.
void TestWindow::cleanup()
{
    m_trainer.reset();
}

void TestWindow::opensOnPageU2()
{
    QCOMPARE(m_trainer->form->windowTitle(), QStringLiteral("Zorvik"));
    auto *pages = m_trainer->child<QTabWidget>("PageControl1");
    QCOMPARE(pages->currentWidget(), m_trainer->child("TabSheet2"));
    QCOMPARE(pages->count(), 3);
    QCOMPARE(pages->tabText(0), QStringLiteral("BIN HEX"));
    QCOMPARE(pages->tabText(1), QStringLiteral("U2"));
    // tabText() returns the text as it was set, so the ampersand of the mnemonic is part of it;
    // the other two tabs have none.
    QCOMPARE(pages->tabText(2), QStringLiteral("&Wyniki"));
    QCOMPARE(pages->geometry(), m_trainer->form->rect());
#ifdef Q_OS_WASM
    // At the layout's place the window would hang over the page's edge: it
    // opens in the middle of the page.
    const QRect page = m_trainer->form->screen()->availableGeometry();
    // pos() of a top-level window is the corner of its frame, so the centring has to use the
    // frame's size and not the client area's. The halves are whole numbers: a page 1000 wide and a
    // frame 401 wide give 299.
    const QSize frame = m_trainer->form->frameGeometry().size();
    QCOMPARE(m_trainer->form->pos(),
        QPoint(page.x() + (page.width() - frame.width()) / 2, page.y() + (page.height() - frame.height()) / 2));
#else
    QCOMPARE(m_trainer->form->pos(), QPoint(445, 317));
#endif
    // Neither pause may be running before the pupil has done anything.
    QVERIFY(!m_trainer->child<PauseTimer>("Timer1")->enabled());
    QVERIFY(!m_trainer->child<PauseTimer>("Timer2")->enabled());
}

void TestWindow::pagesKeepTheirClientArea()
{
    // The window keeps the layout's client area and every page its own,
    // whatever the width of the style's tab frame.
    QCOMPARE(m_trainer->form->size(), QSize(401, 180));
    for (const char *page : {"TabSheet1", "TabSheet2", "TabSheet3"}) {
        // A stacked page gets its size when it becomes the current one, so each is shown before it
        // is measured. The expected size leaves 401 - 393 = 8 pixels of width and 180 - 152 = 28
        // of height to the tab bar and frame.
        m_trainer->showPage(page);
        QCOMPARE(m_trainer->child(page)->size(), QSize(393, 152));
    }
}

// Each rect is relative to the named parent, not to the window. A rect of size 0 by 0 fixes the
// position only, and visible stands for the control's own hidden flag, whatever page is in front.
void TestWindow::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("visible");

    // The name may come from qPrintable, whose buffer lives only until the call to row ends;
    // newRow and fromLatin1 both copy it before that.
    const auto row = [](const char *name, const char *parent, QRect rect, bool visible = true) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << rect << visible;
    };

    row("Panel1", "TabSheet1", {0, 0, 393, 104});
    row("Panel2", "TabSheet1", {228, 104, 165, 48});
    // The boxes are 15 pixels apart but 20 wide, so each overlaps the next by 5: CheckBox1 starts
    // at 16 and CheckBox8 at 16 + 15 * 7 = 121.
    for (int n = 1; n <= 8; ++n)
        row(qPrintable(QStringLiteral("CheckBox%1").arg(n)), "Panel1", {16 + 15 * (n - 1), 32, 20, 19});
    row("edHEX", "Panel1", {188, 24, 64, 23});
    row("Button2", "Panel1", {324, 40, 64, 25});
    row("Button1", "Panel1", {324, 70, 64, 25});

    // The three panels tile the page of 393 by 152 without a gap: 204 + 189 across, 102 + 50 down.
    row("Panel3", "TabSheet2", {0, 0, 204, 102});
    row("Panel5", "TabSheet2", {0, 102, 393, 50});
    row("Panel4", "TabSheet2", {204, 0, 189, 102});
    // The numbering goes on from the first page, hence n - 9: CheckBox9 starts at 13 and
    // CheckBox16 at 13 + 15 * 7 = 118.
    for (int n = 9; n <= 16; ++n)
        row(qPrintable(QStringLiteral("CheckBox%1").arg(n)), "Panel3", {13 + 15 * (n - 9), 38, 20, 19});
    row("edU2V", "Panel4", {48, 48, 80, 23});
    row("bbCheck", "Panel5", {4, 1, 75, 25});
    row("Button4", "Panel5", {4, 26, 75, 25});
    row("Panel6", "Panel5", {204, 1, 188, 48});

    row("Panel7", "TabSheet3", {0, 0, 393, 50});
    row("Panel8", "TabSheet3", {0, 50, 393, 102});

    // Labels size themselves to their font, so only their places are fixed.
    row("Label2", "TabSheet1", {12, 120, 0, 0});
    row("Label1", "Panel1", {16, 8, 0, 0});
    row("Label3", "Panel1", {156, 32, 0, 0});
    // Shown by the layout, hidden by the first draw, which the window's
    // first activation on show has already made.
    row("Label6", "Panel1", {268, 31, 0, 0}, false);
    row("Label4", "Panel1", {16, 56, 0, 0}, false);
    row("Label5", "Panel1", {16, 80, 0, 0}, false);
    row("lbOcena", "Panel2", {64, 16, 0, 0});
    row("lbDEC2U2", "Panel3", {12, 10, 0, 0});
    row("lbU2_MY", "Panel3", {12, 56, 0, 0}, false);
    row("lbU2_OK", "Panel3", {12, 80, 0, 0}, false);
    row("LbU2", "Panel4", {12, 10, 0, 0});
    row("Label13", "Panel4", {8, 55, 0, 0});
    row("lbDec_", "Panel4", {136, 55, 0, 0}, false);
    row("Label11", "Panel5", {84, 18, 0, 0});
    row("lbOcena1", "Panel6", {62, 9, 0, 0});
    row("lbOcena2", "Panel7", {332, 8, 0, 0});
    row("lbOcena3", "Panel8", {332, 22, 0, 0});
}

void TestWindow::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, rect);
    QFETCH(bool, visible);

    // Brings the page that holds the control to the front, so that its geometry is read after the
    // page has been laid out.
    for (const char *page : {"TabSheet1", "TabSheet2", "TabSheet3"}) {
        if (m_trainer->child(page)->isAncestorOf(m_trainer->child(name)))
            m_trainer->showPage(page);
    }
    auto *widget = m_trainer->child(name);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // QRect::isEmpty() is true for the label rows with their size of 0 by 0. Their sizes are
    // checked in labelsSizeToTheirCaptions().
    if (rect.isEmpty())
        QCOMPARE(widget->pos(), rect.topLeft());
    else
        QCOMPARE(widget->geometry(), rect);
    // isVisible() would also be false for a control whose page or window is not showing;
    // isHidden() tells whether the control itself is hidden.
    QCOMPARE(!widget->isHidden(), visible);
}

void TestWindow::labelsSizeToTheirCaptions()
{
    for (auto *label : m_trainer->form->findChildren<AutoSizeLabel *>()) {
        // The labels of all pages are measured, also of those not shown yet. Polishing first lets
        // the style settle the font on which sizeHint() depends.
        label->ensurePolished();
        QCOMPARE(label->size(), label->sizeHint());
    }
    // Captions with "&" show a mnemonic, not the ampersand.
    auto *hex = m_trainer->child<QLabel>("Label3");
    // horizontalAdvance() counts the ampersand as a character to draw, so the right side is the
    // width the label would need if it showed the "&". A label that treats it as a mnemonic is
    // narrower.
    QVERIFY(hex->width() < hex->fontMetrics().horizontalAdvance(QStringLiteral("&HEX:")) + 2 * hex->margin() + 2);
}

void TestWindow::fontsAndColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QColor>("colour");

    const QColor navy(0, 0, 128);
    const QColor red(255, 0, 0);
    const QColor yellow(255, 255, 0);
    const QColor white(255, 255, 255);
    const auto row = [](const char *name, const char *family, int pixels, bool bold, bool italic, QColor colour) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(family) << pixels << bold << italic
                            << colour;
    };
    row("Label2", "Trebuchet MS", 16, true, true, red);
    row("Label4", "DejaVu Sans Mono", 19, true, false, navy);
    row("Label5", "DejaVu Sans Mono", 19, true, false, navy);
    row("lbOcena", "Cambria", 21, true, true, navy);
    row("lbU2_MY", "DejaVu Sans Mono", 19, true, false, navy);
    row("lbU2_OK", "DejaVu Sans Mono", 19, true, false, navy);
    row("LbU2", "DejaVu Sans Mono", 19, true, false, yellow);
    row("Label13", "Arial", 13, false, false, white);
    row("lbDec_", "Arial", 13, true, false, yellow);
    row("Label11", "DejaVu Sans Mono", 13, true, true, red);
    row("lbOcena1", "Cambria", 21, true, true, navy);
    row("lbOcena2", "Cambria", 21, true, true, navy);
    row("lbOcena3", "Cambria", 21, true, true, navy);
}

void TestWindow::fontsAndColours()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QColor, colour);

    auto *label = m_trainer->child<QLabel>(name);
    label->ensurePolished();
    const QFont font = label->font();
    QCOMPARE(font.family(), family);
    // pixelSize() is -1 for a font set in points, so this also fails when a size is no longer
    // given in pixels.
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    // font() gives the family that was asked for, even when it is not installed; fontInfo()
    // describes the font really used. Only this check notices a substitute whose digits would not
    // line up in columns.
    if (family == QLatin1String("DejaVu Sans Mono"))
        QVERIFY(label->fontInfo().fixedPitch());
}

void TestWindow::panelColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("Panel1") << QStringLiteral("Panel1") << QColor(192, 192, 192);
    QTest::newRow("Panel2") << QStringLiteral("Panel2") << QColor(223, 209, 32);
    QTest::newRow("Panel3") << QStringLiteral("Panel3") << QColor(248, 155, 52);
    QTest::newRow("Panel4") << QStringLiteral("Panel4") << QColor(32, 23, 113);
    QTest::newRow("Panel5") << QStringLiteral("Panel5") << QColor(255, 255, 159);
    QTest::newRow("Panel6") << QStringLiteral("Panel6") << QColor(215, 215, 0);
    QTest::newRow("Panel7") << QStringLiteral("Panel7") << QColor(223, 209, 32);
    QTest::newRow("Panel8") << QStringLiteral("Panel8") << QColor(248, 155, 52);
}

void TestWindow::panelColours()
{
    QFETCH(QString, name);
    QFETCH(QColor, colour);

    auto *panel = m_trainer->child<QFrame>(name);
    // A child widget paints its palette's Window colour only with this flag set; without it the
    // palette could hold the right colour while the panel shows its parent's.
    QVERIFY(panel->autoFillBackground());
    QCOMPARE(panel->palette().color(QPalette::Window), colour);
    QCOMPARE(panel->frameShadow(), QFrame::Raised);

    // What is painted inside the bevel is the panel's colour.
    for (const char *page : {"TabSheet1", "TabSheet2", "TabSheet3"}) {
        if (m_trainer->child(page)->isAncestorOf(panel))
            m_trainer->showPage(page);
    }
    // grab() paints the children too, so the pixel must lie inside the bevel and clear of every
    // control. The tightest case is bbCheck, which starts at x = 4 in Panel5.
    QCOMPARE(panel->grab().toImage().pixelColor(2, 2), colour);
}

void TestWindow::tabOrderOfTheU2Boxes()
{
    m_trainer->form->activateWindow();
    // Until the window is active focusWidget() can be null, and the lines below use it without a
    // check.
    QVERIFY(QTest::qWaitForWindowActive(m_trainer->form.get()));
    m_trainer->child("CheckBox9")->setFocus();
    QStringList visited {QApplication::focusWidget()->objectName()};
    // Each key goes to the widget that has the focus at that moment, so the walk follows the real
    // chain. Ten steps and the starting box make the eleven names expected.
    for (int step = 0; step < 10; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    // The order is not left to right: after CheckBox9 to CheckBox12 it jumps to the rightmost box,
    // CheckBox16, and comes back to CheckBox13 before it leaves for the edit box and the buttons.
    const QStringList expected {QStringLiteral("CheckBox9"), QStringLiteral("CheckBox10"), QStringLiteral("CheckBox11"),
        QStringLiteral("CheckBox12"), QStringLiteral("CheckBox16"), QStringLiteral("CheckBox15"),
        QStringLiteral("CheckBox14"), QStringLiteral("CheckBox13"), QStringLiteral("edU2V"), QStringLiteral("bbCheck"),
        QStringLiteral("Button4")};
    QCOMPARE(visited, expected);
}

void TestWindow::panelsFollowTheWindowSize()
{
    // The window grows to 601 by 280 and each page to 593 by 252. The panels must share out the
    // extra 200 and 100 pixels.
    m_trainer->form->resize(m_trainer->form->size() + QSize(200, 100));
    // A failed QCOMPARE returns from this lambda only, so the remaining panels are still compared
    // and reported.
    const auto expect = [this](const char *page, const char *panel, QRect rect) {
        m_trainer->showPage(page);
        QCOMPARE(m_trainer->child(panel)->geometry(), rect);
    };
    expect("TabSheet1", "Panel1", {0, 0, 593, 104});
    // Panel2 keeps its width and its right edge, 593 - 165 = 428, and takes all of the extra
    // height, 252 - 104 = 148.
    expect("TabSheet1", "Panel2", {428, 104, 165, 148});
    expect("TabSheet2", "Panel3", {0, 0, 204, 202});
    expect("TabSheet2", "Panel4", {204, 0, 389, 202});
    // Panel5 keeps its height of 50 at the bottom edge, 252 - 50 = 202, which is also the height
    // left for Panel3 and Panel4 above it.
    expect("TabSheet2", "Panel5", {0, 202, 593, 50});
    // Only x changes, by the full 200 from 204 to 404, so the panel stays 1 pixel from the right
    // edge of Panel5.
    expect("TabSheet2", "Panel6", {404, 1, 188, 48});
    expect("TabSheet3", "Panel7", {0, 0, 593, 50});
    expect("TabSheet3", "Panel8", {0, 50, 593, 202});
    // Controls placed by coordinates stay where they are.
    QCOMPARE(m_trainer->child("Button2")->geometry(), QRect(324, 40, 64, 25));
}

// A label's mnemonic moves the focus to its buddy, so a label without one would have an underlined
// letter that does nothing. Two labels share edU2V. The button captions repeat, but each pair is
// split between two pages, and Qt does not trigger the shortcut of a button on a hidden page.
void TestWindow::buddies()
{
    QCOMPARE(m_trainer->child<QLabel>("Label3")->buddy(), m_trainer->child("edHEX"));
    QCOMPARE(m_trainer->child<QLabel>("Label13")->buddy(), m_trainer->child("edU2V"));
    QCOMPARE(m_trainer->child<QLabel>("lbDec_")->buddy(), m_trainer->child("edU2V"));
    QCOMPARE(m_trainer->child<QPushButton>("Button2")->text(), QStringLiteral("&Check"));
    QCOMPARE(m_trainer->child<QPushButton>("bbCheck")->text(), QStringLiteral("&Check"));
    QCOMPARE(m_trainer->child<QPushButton>("Button1")->text(), QStringLiteral("&Next"));
    QCOMPARE(m_trainer->child<QPushButton>("Button4")->text(), QStringLiteral("&Next"));
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
