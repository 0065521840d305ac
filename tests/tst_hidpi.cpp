// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a high-DPI screen: at a scale factor of 2 it has the same
// layout in device-independent pixels as at 1, is rendered at twice the
// size, and draws its text at twice the resolution instead of enlarging a
// scale-1 picture. Qt reads the scale factor once, when the application
// object is made, so this test runs at 2 and starts itself again at 1 for
// the reference.
#include "Sharpness.h"
#include "Trainer.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

const char *const ReferenceOption = "--scale-1-reference";
const char *const PageNames[] = {"binhex", "u2", "wyniki"};

// What one scale shows: the window's size, every named control's place in
// the window in device-independent pixels, and a grab of each page.
struct Render
{
    QSize window;
    QMap<QString, QRect> geometry;
    // The labels that take the size of their text (known in this process).
    QSet<QString> textSized;
    QList<QImage> pages;
    QList<qreal> ratios;
};

// The same window at either scale: the same tasks, and a ticked box on
// each drill, so that a check mark is drawn too.
Render RenderWindow()
{
    Trainer trainer;
    if (!trainer.start(73, -103, -43))
        qFatal("the window was not shown and activated");
    // Each of the three page changes draws the same two U2 tasks again.
    for (int draw = 0; draw < 3; ++draw) {
        trainer.draws.u2(-103);
        trainer.draws.u2(-43);
    }
    TForm1 &form = *trainer.form;
    trainer.child<QCheckBox>(QStringLiteral("CheckBox2"))->setChecked(true);

    Render render;
    render.window = form.size();
    const auto note = [&form, &render](const QWidget *widget) {
        if (widget->objectName().isEmpty())
            return;
        render.geometry.insert(widget->objectName(), {widget->mapTo(&form, QPoint(0, 0)), widget->size()});
        if (qobject_cast<const AutoSizeLabel *>(widget))
            render.textSized.insert(widget->objectName());
    };
    auto *pages = trainer.child<QTabWidget>(QStringLiteral("PageControl1"));
    note(pages);
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        // A page change draws new U2 tasks and clears the U2 boxes.
        if (page == 1)
            trainer.child<QCheckBox>(QStringLiteral("CheckBox10"))->setChecked(true);
        QWidget *sheet = pages->widget(page);
        note(sheet);
        for (const QWidget *widget : sheet->findChildren<QWidget *>())
            note(widget);
        const QPixmap grab = form.grab();
        render.pages << grab.toImage().convertToFormat(QImage::Format_RGB32);
        render.ratios << grab.devicePixelRatio();
    }
    return render;
}

// The reference run: the render at scale 1, written to a folder.
int WriteReference(const QString &folder)
{
    const Render render = RenderWindow();
    QFile file(QDir(folder).filePath(QStringLiteral("render.txt")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    QTextStream out(&file);
    out << "window " << render.window.width() << ' ' << render.window.height() << '\n';
    for (auto place = render.geometry.cbegin(); place != render.geometry.cend(); ++place) {
        const QRect &rect = place.value();
        out << "geometry " << place.key() << ' ' << rect.x() << ' ' << rect.y() << ' ' << rect.width() << ' '
            << rect.height() << '\n';
    }
    for (qsizetype page = 0; page < render.pages.size(); ++page) {
        out << "ratio " << render.ratios[page] << '\n';
        if (!render.pages[page].save(QDir(folder).filePath(QStringLiteral("page%1.png").arg(page))))
            return 1;
    }
    return 0;
}

Render ReadReference(const QString &folder)
{
    Render render;
    QFile file(QDir(folder).filePath(QStringLiteral("render.txt")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return render;
    QTextStream in(&file);
    for (QString line = in.readLine(); !line.isNull(); line = in.readLine()) {
        const QStringList words = line.split(QLatin1Char(' '));
        if (words[0] == QLatin1String("window") && words.size() == 3)
            render.window = {words[1].toInt(), words[2].toInt()};
        else if (words[0] == QLatin1String("geometry") && words.size() == 6)
            render.geometry.insert(words[1], {words[2].toInt(), words[3].toInt(), words[4].toInt(), words[5].toInt()});
        else if (words[0] == QLatin1String("ratio") && words.size() == 2)
            render.ratios << words[1].toDouble();
    }
    for (qsizetype page = 0; page < render.ratios.size(); ++page)
        render.pages << QImage(QDir(folder).filePath(QStringLiteral("page%1.png").arg(page)))
                            .convertToFormat(QImage::Format_RGB32);
    return render;
}

double MeanGreyDifference(const QImage &first, const QImage &second, int shift = 0)
{
    double sum = 0;
    int pixels = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x + shift < first.width(); ++x) {
            sum += std::abs(Grey(first, x + shift, y) - Grey(second, x, y));
            ++pixels;
        }
    }
    return pixels > 0 ? sum / pixels : 0;
}

} // namespace

class TestHiDpi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void scaleFactors();
    void everyControlIsAtBothScales();
    void geometryIsTheSame_data();
    void geometryIsTheSame();
    void pagesAreRenderedAtTwiceTheSize_data();
    void pagesAreRenderedAtTwiceTheSize();
    void textAndBoxesAreDrawnAtTwiceTheResolution_data();
    void textAndBoxesAreDrawnAtTwiceTheResolution();

private:
    Render m_one;
    Render m_two;
};

void TestHiDpi::initTestCase()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess reference;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QGuiApplication::platformName());
    reference.setProcessEnvironment(environment);
    reference.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    reference.start(QCoreApplication::applicationFilePath(), {QLatin1String(ReferenceOption), folder.path()});
    QVERIFY(reference.waitForFinished(60000));
    QCOMPARE(reference.exitStatus(), QProcess::NormalExit);
    QCOMPARE(reference.exitCode(), 0);

    m_one = ReadReference(folder.path());
    m_two = RenderWindow();
    QCOMPARE(m_one.pages.size(), 3);
    QCOMPARE(m_two.pages.size(), 3);

    // Kept next to the test, for looking at.
    const QDir here(QCoreApplication::applicationDirPath());
    for (int page = 0; page < 3; ++page) {
        for (const auto &[render, scale] : {std::pair {&m_one, 1}, std::pair {&m_two, 2}}) {
            const QString name = QStringLiteral("hidpi-scale%1-%2.png").arg(scale).arg(QLatin1String(PageNames[page]));
            QVERIFY(render->pages[page].save(here.filePath(name)));
        }
    }
}

void TestHiDpi::scaleFactors()
{
    QCOMPARE(m_one.ratios, (QList<qreal> {1, 1, 1}));
    QCOMPARE(m_two.ratios, (QList<qreal> {2, 2, 2}));
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void TestHiDpi::everyControlIsAtBothScales()
{
    QCOMPARE(m_two.geometry.keys(), m_one.geometry.keys());
    for (const char *name : {"Panel1", "CheckBox1", "Label2", "CheckBox16", "lbDec_", "Panel8", "lbOcena3"})
        QVERIFY2(m_one.geometry.contains(QLatin1String(name)), name);
}

void TestHiDpi::geometryIsTheSame_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("window") << QString();
    for (const QString &name : m_one.geometry.keys())
        QTest::newRow(qPrintable(name)) << name;
}

void TestHiDpi::geometryIsTheSame()
{
    QFETCH(QString, name);

    if (name.isEmpty()) {
        QCOMPARE(m_two.window, m_one.window);
        return;
    }
    const QRect two = m_two.geometry.value(name);
    const QRect one = m_one.geometry.value(name);
    if (m_one.textSized.contains(name) || m_two.textSized.contains(name)) {
        // A text's width is rounded to whole pixels at each scale, and
        // where a face lacks a bold italic style the synthesized one rounds
        // differently: a label sized to its text may differ by a pixel.
        QCOMPARE(two.topLeft(), one.topLeft());
        const auto size
            = [](const QRect &rect) { return QStringLiteral("%1x%2").arg(rect.width()).arg(rect.height()); };
        QVERIFY2(qAbs(two.width() - one.width()) <= 1 && qAbs(two.height() - one.height()) <= 1,
            qPrintable(size(two) + QStringLiteral(" against ") + size(one)));
    } else {
        QCOMPARE(two, one);
    }
}

void TestHiDpi::pagesAreRenderedAtTwiceTheSize_data()
{
    QTest::addColumn<int>("page");

    for (int page = 0; page < 3; ++page)
        QTest::newRow(PageNames[page]) << page;
}

void TestHiDpi::pagesAreRenderedAtTwiceTheSize()
{
    QFETCH(int, page);

    const QImage &one = m_one.pages[page];
    const QImage &two = m_two.pages[page];
    QCOMPARE(one.size(), m_one.window);
    QCOMPARE(two.size(), m_one.window * 2);

    // Halved again, the scale-2 picture is the scale-1 picture: everything
    // is drawn in the same place. A shift by one pixel differs far more.
    const QImage halved = two.scaled(one.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double difference = MeanGreyDifference(halved, one);
    const double shifted = MeanGreyDifference(one, one, 1);
    QVERIFY2(difference < shifted / 2, qPrintable(QStringLiteral("%1 against %2").arg(difference).arg(shifted)));
}

void TestHiDpi::textAndBoxesAreDrawnAtTwiceTheResolution_data()
{
    QTest::addColumn<QString>("name");

    // On the page "U2", the second grab, with bit 6 ticked.
    for (const char *name : {"lbDEC2U2", "LbU2", "Label13", "Label11", "lbOcena1", "bbCheck", "CheckBox10"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestHiDpi::textAndBoxesAreDrawnAtTwiceTheResolution()
{
    QFETCH(QString, name);

    const QRect place = m_one.geometry.value(name);
    QVERIFY(!place.isEmpty());

    const QImage one = m_one.pages[1].copy(place);
    const QImage two = m_two.pages[1].copy(QRect(place.topLeft() * 2, place.size() * 2));
    const QImage repeated = one.scaled(one.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage smoothed = one.scaled(one.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // Drawn at scale 2, text has detail within the blocks and edges as
    // steep as at scale 1 (Sharpness.h).
    const auto drawnAtTwice = [&](const QImage &image) { return DrawnAtTwice(image, one); };
    const QString figures
        = QStringLiteral("detail %1 (repeated %2, smoothed %3), steepness %4 (scale 1 %5, smoothed %6)")
              .arg(BlockDetail(two))
              .arg(BlockDetail(repeated))
              .arg(BlockDetail(smoothed))
              .arg(EdgeSteepness(two))
              .arg(EdgeSteepness(one))
              .arg(EdgeSteepness(smoothed));
    QVERIFY2(drawnAtTwice(two), qPrintable(figures));
    // The measure tells an enlarged picture apart.
    QVERIFY2(!drawnAtTwice(repeated), qPrintable(figures));
    QVERIFY2(!drawnAtTwice(smoothed), qPrintable(figures));
}

int main(int argc, char *argv[])
{
    const bool reference = argc == 3 && qstrcmp(argv[1], ReferenceOption) == 0;
    // Before the application object, which reads them; other scale
    // settings of the machine would change the figures.
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
    qunsetenv("QT_SCALE_FACTOR_ROUNDING_POLICY");
    qputenv("QT_SCALE_FACTOR", reference ? "1" : "2");
    QApplication application(argc, argv);
    if (reference)
        return WriteReference(QString::fromLocal8Bit(argv[2]));
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
