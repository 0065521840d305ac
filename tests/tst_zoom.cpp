// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window zoomed for a pupil who needs it larger: the zoom keys, the
// window whole on a Full HD screen at every size, the layout scaled and its
// text drawn at the new size, and the lesson going on as it was.
#include "Sharpness.h"
#include "Trainer.h"

#include "uZoom.h"

#include <QScreen>

namespace {

QImage Render(TForm1 &form)
{
    return form.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Every named control on the page shown, with its place in the window (a
// hidden page is laid out only when it is shown).
QMap<QString, QRect> Places(const TForm1 &form)
{
    QMap<QString, QRect> places;
    for (const QWidget *widget : form.findChildren<QWidget *>()) {
        if (widget->isVisible() && !widget->objectName().isEmpty()
            && !widget->objectName().startsWith(QLatin1String("qt_")))
            places.insert(widget->objectName(), QRect(widget->mapTo(&form, QPoint(0, 0)), widget->size()));
    }
    return places;
}

} // namespace

class TestZoom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theKeysZoom_data();
    void theKeysZoom();
    void theStepsEndAtBothSizes();
    void theWindowIsWholeAndScaled_data();
    void theWindowIsWholeAndScaled();
    void theTextIsDrawnAtTheNewSize_data();
    void theTextIsDrawnAtTheNewSize();
    void theLessonGoesOn();
    void aZoomedStartOpensOnTheScreen();
};

void TestZoom::theKeysZoom_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    const int ctrl = Qt::ControlModifier;
    const int keypad = Qt::ControlModifier | Qt::KeypadModifier;
    QTest::newRow("Ctrl+plus") << int(Qt::Key_Plus) << ctrl << 100 << 125;
    QTest::newRow("Ctrl+= (plus without Shift)") << int(Qt::Key_Equal) << ctrl << 150 << 175;
    QTest::newRow("Ctrl+keypad plus") << int(Qt::Key_Plus) << keypad << 200 << 250;
    QTest::newRow("Ctrl+minus") << int(Qt::Key_Minus) << ctrl << 125 << 100;
    QTest::newRow("Ctrl+keypad minus") << int(Qt::Key_Minus) << keypad << 300 << 250;
    QTest::newRow("Ctrl+0") << int(Qt::Key_0) << ctrl << 250 << 100;
    QTest::newRow("Ctrl+keypad 0") << int(Qt::Key_0) << keypad << 175 << 100;
}

// The zoom keys work wherever the focus is, and none of them types into the
// answer box it is in.
void TestZoom::theKeysZoom()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, from);
    QFETCH(int, to);
    Trainer trainer;
    QVERIFY(trainer.start(90, 3, 4));
    trainer.form->SetZoom(from);
    QCOMPARE(trainer.form->Zoom(), from);
    for (const char *focus : {"edU2V", "CheckBox9", "bbCheck"}) {
        trainer.form->SetZoom(from);
        trainer.type("edU2V", QStringLiteral("-12"));
        QWidget *focused = trainer.child(QLatin1String(focus));
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(trainer.form->Zoom(), to);
        QCOMPARE(trainer.child<QLineEdit>("edU2V")->text(), QStringLiteral("-12"));
    }
}

void TestZoom::theStepsEndAtBothSizes()
{
    Trainer trainer;
    QVERIFY(trainer.start(90, 3, 4));
    QList<int> sizes;
    for (int step = 0; step < 8; ++step) {
        QTest::keyClick(trainer.form.get(), Qt::Key_Plus, Qt::ControlModifier);
        sizes << trainer.form->Zoom();
    }
    QCOMPARE(sizes, (QList<int> {125, 150, 175, 200, 250, 300, 300, 300}));
    for (int step = 0; step < 8; ++step)
        QTest::keyClick(trainer.form.get(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(trainer.form->Zoom(), 100);
    // A size between the steps (from the command line) goes to the next one.
    trainer.form->SetZoom(160);
    QTest::keyClick(trainer.form.get(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(trainer.form->Zoom(), 175);
    trainer.form->SetZoom(160);
    QTest::keyClick(trainer.form.get(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(trainer.form->Zoom(), 150);
}

void TestZoom::theWindowIsWholeAndScaled_data()
{
    QTest::addColumn<int>("percent");
    for (const int percent : {125, 150, 200, 250, 300})
        QTest::addRow("%d %%", percent) << percent;
}

// Zoomed, the window lies on its Full HD screen, every control where the
// layout puts it at that scale (to a pixel's rounding, and a label's text
// a little wider or narrower), each inside the window; back at 100 % the
// window is the same to the pixel.
void TestZoom::theWindowIsWholeAndScaled()
{
    QFETCH(int, percent);
    Trainer trainer;
    QVERIFY(trainer.start(90, -105, 42));
    TForm1 &form = *trainer.form;
    QCOMPARE(form.screen()->geometry(), QRect(0, 0, 1920, 1080));
    const QImage before = Render(form);
    const QSize size = form.size();
    const QMap<QString, QRect> places = Places(form);

    form.SetZoom(percent);
    const qreal factor = percent / 100.0;
    QVERIFY2(form.screen()->availableGeometry().contains(form.frameGeometry()),
        qPrintable(
            QStringLiteral("%1 x %2 at %3, %4").arg(form.width()).arg(form.height()).arg(form.x()).arg(form.y())));
    QVERIFY(qAbs(form.width() - size.width() * factor) <= 2 * factor + 2);
    QVERIFY(qAbs(form.height() - size.height() * factor) <= 2 * factor + 2);
    const QMap<QString, QRect> zoomed = Places(form);
    const QRect window = form.rect();
    for (auto place = places.cbegin(); place != places.cend(); ++place) {
        const QRect now = zoomed.value(place.key());
        const QRect expected((place.value().topLeft() * factor),
            QSize(qRound(place.value().width() * factor), qRound(place.value().height() * factor)));
        const bool label = qobject_cast<const QLabel *>(form.findChild<QWidget *>(place.key())) != nullptr;
        // A label's width follows its text, whose width hinting rounds.
        const int slack = label ? 4 + place.value().width() / 8 : 2 + qRound(factor);
        const bool scaled = qAbs(now.left() - expected.left()) <= 2 + qRound(factor)
            && qAbs(now.top() - expected.top()) <= 2 + qRound(factor) && qAbs(now.width() - expected.width()) <= slack
            && qAbs(now.height() - expected.height()) <= slack;
        if (!scaled || (!now.isEmpty() && !window.contains(now)))
            QFAIL(qPrintable(QStringLiteral("%1 at %2 %%: %3,%4 %5x%6, not about %7,%8 %9x%10")
                                 .arg(place.key())
                                 .arg(percent)
                                 .arg(now.x())
                                 .arg(now.y())
                                 .arg(now.width())
                                 .arg(now.height())
                                 .arg(expected.x())
                                 .arg(expected.y())
                                 .arg(expected.width())
                                 .arg(expected.height())));
    }
    // Every caption whole: as wide as its text wants.
    for (const QLabel *label : form.findChildren<QLabel *>()) {
        if (label->isVisibleTo(&form) && !label->text().isEmpty())
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
    }

    QTest::keyClick(&form, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(form.size(), size);
    QCOMPARE(Places(form), places);
    QCOMPARE(Render(form), before);
}

void TestZoom::theTextIsDrawnAtTheNewSize_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"lbDEC2U2", "LbU2", "Label13", "Label11", "lbOcena1", "bbCheck", "CheckBox10", "edU2V"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// At 200 % the texts and boxes are drawn at that size, not enlarged from
// the 100 % picture: measured as the high-DPI suite measures it.
void TestZoom::theTextIsDrawnAtTheNewSize()
{
    QFETCH(QString, name);
    Trainer trainer;
    QVERIFY(trainer.start(73, -103, -43));
    trainer.child<QCheckBox>(QStringLiteral("CheckBox10"))->setChecked(true);
    trainer.type("edU2V", QStringLiteral("-43"));
    QWidget *control = trainer.child(name);
    const QRect place(control->mapTo(trainer.form.get(), QPoint(0, 0)), control->size());
    const QImage one = Render(*trainer.form).copy(place);
    trainer.form->SetZoom(200);
    const QRect zoomed(control->mapTo(trainer.form.get(), QPoint(0, 0)), place.size() * 2);
    const QImage two = Render(*trainer.form).copy(zoomed);
    QVERIFY(!one.isNull() && !two.isNull());
    QVERIFY2(DrawnAtTwice(two, one),
        qPrintable(QStringLiteral("detail %1, steepness %2 (at 100 %: %3)")
                       .arg(BlockDetail(two))
                       .arg(EdgeSteepness(two))
                       .arg(EdgeSteepness(one))));
    // The measure tells an enlarged picture apart.
    QVERIFY(!DrawnAtTwice(one.scaled(one.size() * 2), one));
}

// A zoom in the middle of a lesson keeps the score, the task, the pupil's
// answer and the pause as they were.
void TestZoom::theLessonGoesOn()
{
    Trainer trainer;
    QVERIFY(trainer.start(90, -105, 42));
    trainer.clickPattern(9, QString::fromStdString(TForm1::U22Bin(-105)));
    trainer.type("edU2V", QStringLiteral("41"));
    trainer.click("bbCheck");
    const QString score = trainer.text("Label11");
    PauseTimer *pause = trainer.timer("Timer2");
    QVERIFY(pause->enabled());
    const auto interval = pause->interval();
    const int left = pause->remainingTime();
    const auto shown = [&] {
        return QStringList {trainer.text("Label11"), trainer.text("lbOcena1"), trainer.text("lbDEC2U2"),
            trainer.text("LbU2"), trainer.text("lbU2_OK"), trainer.text("lbDec_"),
            trainer.child<QLineEdit>("edU2V")->text()};
    };
    const QStringList before = shown();

    QTest::keyClick(trainer.form.get(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(trainer.form.get(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(trainer.form->Zoom(), 150);
    QCOMPARE(shown(), before);
    QVERIFY(trainer.shown("lbU2_OK") && trainer.shown("lbDec_"));
    QVERIFY(pause->enabled());
    QCOMPARE(pause->interval(), interval);
    // The pause was not started again.
    QVERIFY(pause->remainingTime() <= left);
    QCOMPARE(trainer.text("Label11"), score);

    // The pause ends as it would have, with the next task, at the new size.
    trainer.draws.u2(7);
    trainer.draws.u2(-8);
    Q_EMIT pause->timeout();
    QCOMPARE(trainer.text("lbDEC2U2"), QStringLiteral("7"));
    QCOMPARE(trainer.form->Zoom(), 150);
}

// Started larger (--zoom), the window opens whole on its screen, also where
// the layout's place would put it past the edge.
void TestZoom::aZoomedStartOpensOnTheScreen()
{
    Trainer trainer;
    trainer.draws.binHex(90);
    trainer.draws.u2(3);
    trainer.draws.u2(4);
    trainer.build();
    trainer.form->SetZoom(300);
    QVERIFY(trainer.activate());
    TForm1 &form = *trainer.form;
    QVERIFY2(form.screen()->availableGeometry().contains(form.frameGeometry()),
        qPrintable(
            QStringLiteral("%1 x %2 at %3, %4").arg(form.width()).arg(form.height()).arg(form.x()).arg(form.y())));
    QVERIFY(form.width() >= 3 * 393);
    // Its pages have the room the layout drew them for, at 300 %.
    QCOMPARE(trainer.child(QStringLiteral("TabSheet2"))->size(), QSize(393, 152) * 3);

    // Moved by the pupil into the screen's corner, then zoomed: it comes
    // back onto the screen, whole.
    form.SetZoom(100);
    form.move(1500, 880);
    QTest::keyClick(&form, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(&form, Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY2(form.screen()->availableGeometry().contains(form.frameGeometry()),
        qPrintable(
            QStringLiteral("%1 x %2 at %3, %4").arg(form.width()).arg(form.height()).arg(form.x()).arg(form.y())));
}

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
