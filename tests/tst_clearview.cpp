// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a pupil who sees poorly or mixes up colours sees it, measured
// on its rendered pixels: every text's contrast on its panel, the marks of
// right and wrong, the edges of the boxes and the focus, in the clear view
// and under a simulation of each common colour deficiency; and the default
// view as it always was, also under a dark system colour scheme.
#include "Trainer.h"

#include "uClearView.h"
#include "uControls.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QStyleFactory>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

namespace {

// The pupil's tasks in every state: 90 (5A) on "BIN HEX", -105 to write in
// U2 and 42 to read back.
constexpr int BinHex = 90;
constexpr int ToPattern = -105;
constexpr int ToDecimal = 42;

enum class Page { BinHex, U2, Results };

// A state a pupil meets: the page, and for each half of its check whether
// it was answered right (none: not checked).
struct State
{
    const char *name;
    Page page;
    bool checked;
    bool firstRight;
    bool secondRight;
};

const State States[] = {
    {"U2, at the start", Page::U2, false, false, false},
    {"U2, both halves right", Page::U2, true, true, true},
    {"U2, both halves wrong", Page::U2, true, false, false},
    {"U2, bits right, decimal wrong", Page::U2, true, true, false},
    {"U2, bits wrong, decimal right", Page::U2, true, false, true},
    {"BIN HEX, at the start", Page::BinHex, false, false, false},
    {"BIN HEX, both halves right", Page::BinHex, true, true, true},
    {"BIN HEX, both halves wrong", Page::BinHex, true, false, false},
    {"BIN HEX, bits right, hex wrong", Page::BinHex, true, true, false},
    {"BIN HEX, bits wrong, hex right", Page::BinHex, true, false, true},
    {"Wyniki, with grades", Page::Results, true, true, true},
};

const State &StateNamed(const QString &name)
{
    for (const State &state : States) {
        if (name == QLatin1String(state.name))
            return state;
    }
    qFatal("no state %s", qPrintable(name));
}

QString Bits(int number, bool u2)
{
    return QString::fromStdString(u2 ? TForm1::U22Bin(number) : TForm1::Dec2Bin(number));
}

// Checks the drill on its page as the state says, the pupil's halves right
// or wrong (a wrong pattern is all zeros, a wrong number one off).
void CheckU2(Trainer &trainer, bool bitsRight, bool decimalRight)
{
    if (bitsRight)
        trainer.clickPattern(9, Bits(ToPattern, true));
    trainer.type("edU2V", QString::number(decimalRight ? ToDecimal : ToDecimal + 1));
    trainer.click("bbCheck");
}

void CheckBinHex(Trainer &trainer, bool bitsRight, bool hexRight)
{
    if (bitsRight)
        trainer.clickPattern(1, Bits(BinHex, false));
    trainer.type("edHEX", hexRight ? QStringLiteral("5A") : QStringLiteral("5B"));
    trainer.click("Button2");
}

// Brings a started window (BinHex, ToPattern, ToDecimal) to the state.
void Reach(Trainer &trainer, const State &state)
{
    switch (state.page) {
    case Page::U2:
        if (state.checked)
            CheckU2(trainer, state.firstRight, state.secondRight);
        break;
    case Page::BinHex:
        trainer.showPage(QStringLiteral("TabSheet1"), ToPattern, ToDecimal);
        if (state.checked)
            CheckBinHex(trainer, state.firstRight, state.secondRight);
        break;
    case Page::Results:
        // A long lesson's counters, so that the next checks bring grades.
        DrillProbe::SetCounters(*trainer.form, 18, 16, 18, 17);
        CheckU2(trainer, true, true);
        trainer.showPage(QStringLiteral("TabSheet1"), ToPattern, ToDecimal);
        CheckBinHex(trainer, true, true);
        trainer.showPage(QStringLiteral("TabSheet3"), ToPattern, ToDecimal);
        break;
    }
}

QImage Render(TForm1 &form)
{
    return form.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// ---- Colour as the eye and the guidelines count it

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Gamma(double linear)
{
    linear = std::clamp(linear, 0.0, 1.0);
    return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

// The guidelines' contrast ratio, written here again so that the test does
// not lean on the program's own.
double Contrast(QRgb a, QRgb b)
{
    const auto luminance = [](QRgb colour) {
        return 0.2126 * Linear(qRed(colour) / 255.0) + 0.7152 * Linear(qGreen(colour) / 255.0)
            + 0.0722 * Linear(qBlue(colour) / 255.0);
    };
    const double one = luminance(a);
    const double other = luminance(b);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

enum class Deficiency { Protanopia, Deuteranopia, Tritanopia };

// Machado, Oliveira and Fernandes (2009), severity 1, on linear RGB.
QRgb Simulated(QRgb colour, Deficiency deficiency)
{
    static const std::map<Deficiency, std::array<std::array<double, 3>, 3>> matrices {
        {Deficiency::Protanopia,
            {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
        {Deficiency::Deuteranopia,
            {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
        {Deficiency::Tritanopia,
            {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
    };
    const auto &m = matrices.at(deficiency);
    const std::array<double, 3> in {
        Linear(qRed(colour) / 255.0), Linear(qGreen(colour) / 255.0), Linear(qBlue(colour) / 255.0)};
    std::array<int, 3> out {};
    for (int row = 0; row < 3; ++row)
        out[row] = qRound(255 * Gamma(m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2]));
    return qRgb(out[0], out[1], out[2]);
}

// CIE 1976 colour difference in L*a*b* (D65): about 2 is just noticeable,
// 20 and more two different colours.
double ColourDifference(QRgb a, QRgb b)
{
    const auto lab = [](QRgb colour) {
        const double r = Linear(qRed(colour) / 255.0);
        const double g = Linear(qGreen(colour) / 255.0);
        const double bl = Linear(qBlue(colour) / 255.0);
        const double x = (0.4124 * r + 0.3576 * g + 0.1805 * bl) / 0.95047;
        const double y = 0.2126 * r + 0.7152 * g + 0.0722 * bl;
        const double z = (0.0193 * r + 0.1192 * g + 0.9505 * bl) / 1.08883;
        const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
        return std::array<double, 3> {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
    };
    const auto one = lab(a);
    const auto other = lab(b);
    return std::hypot(one[0] - other[0], one[1] - other[1], one[2] - other[2]);
}

// ---- What the pixels say

// The colour most of the region has: the panel a text stands on.
QRgb Background(const QImage &image, const QRect &region)
{
    std::map<QRgb, int> counts;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x)
            ++counts[image.pixel(x, y) & 0xffffff];
    }
    return std::max_element(counts.begin(), counts.end(), [](const auto &a, const auto &b) {
        return a.second < b.second;
    })->first;
}

// The pixel of the region nearest to a colour: where a text is drawn in
// it, one of its letters' full pixels.
QRgb Nearest(const QImage &image, const QRect &region, QRgb colour)
{
    QRgb nearest = image.pixel(region.topLeft()) & 0xffffff;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            const QRgb pixel = image.pixel(x, y) & 0xffffff;
            if (ColourDifference(pixel, colour) < ColourDifference(nearest, colour))
                nearest = pixel;
        }
    }
    return nearest;
}

// Where a control's text stands in the window: a label's whole area, a
// button's or a box's inside its frame; only what its panel shows of it.
QRect TextRegion(const QWidget *widget, const QWidget *window)
{
    QRect area = widget->rect();
    if (!qobject_cast<const QLabel *>(widget))
        area = area.adjusted(4, 4, -4, -4);
    for (const QWidget *outer = widget; outer != window; outer = outer->parentWidget())
        area &= QRect(widget->mapFrom(outer, QPoint(0, 0)), outer->size());
    return QRect(widget->mapTo(window, area.topLeft()), area.size());
}

// Every text the pupil can see on the page shown: labels, buttons, boxes
// with text, and the tabs.
QList<const QWidget *> TextsShown(const TForm1 &form)
{
    QList<const QWidget *> texts;
    for (const QWidget *widget : form.findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(widget); label && !label->text().isEmpty())
            texts << widget;
        else if (qobject_cast<const QPushButton *>(widget))
            texts << widget;
        else if (const auto *box = qobject_cast<const QLineEdit *>(widget); box && !box->text().isEmpty())
            texts << widget;
    }
    return texts;
}

struct Measured
{
    QRgb declared; // the control's text colour, as its palette says
    QRgb ink; // the rendered pixel nearest to it
    QRgb background;
    double contrast; // of the rendered ink on the rendered background
};

Measured Measure(const QImage &image, const QWidget *widget, const QWidget *window)
{
    const QRect region = TextRegion(widget, window);
    const QRgb declared = widget->palette().color(widget->foregroundRole()).rgb() & 0xffffff;
    const QRgb background = Background(image, region);
    const QRgb ink = Nearest(image, region, declared);
    return {declared, ink, background, Contrast(ink, background)};
}

// The letters are drawn in the text's colour: a pixel of it is there.
bool Drawn(const Measured &measured)
{
    return ColourDifference(measured.ink, measured.declared) <= 3;
}

QString Hex(QRgb colour)
{
    return QStringLiteral("#%1").arg(colour & 0xffffff, 6, 16, QLatin1Char('0'));
}

// A palette as a dark desktop colour scheme gives it (the colours of a
// common dark scheme read by Qt's desktop theme).
QPalette DarkScheme()
{
    QPalette dark(QColor(0x31, 0x36, 0x3b), QColor(0x31, 0x36, 0x3b));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
        dark.setColor(role, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::Base, QColor(0x1b, 0x1e, 0x20));
    dark.setColor(QPalette::AlternateBase, QColor(0x23, 0x26, 0x29));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    dark.setColor(QPalette::HighlightedText, QColor(0xfc, 0xfc, 0xfc));
    return dark;
}

} // namespace

class TestClearView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyTextStandsOut_data();
    void everyTextStandsOut();
    void theDefaultViewIsTodays_data();
    void theDefaultViewIsTodays();
    void aDarkSchemeChangesNothing_data();
    void aDarkSchemeChangesNothing();
    void everyVerdictIsMarked_data();
    void everyVerdictIsMarked();
    void rightAndWrongStayApart_data();
    void rightAndWrongStayApart();
    void edgesAndFocusStandOut_data();
    void edgesAndFocusStandOut();
    void theKeyTurnsItOnAndOff();
};

void TestClearView::everyTextStandsOut_data()
{
    QTest::addColumn<QString>("state");
    for (const State &state : States)
        QTest::newRow(state.name) << QString::fromLatin1(state.name);
}

// In the clear view every text the pupil sees is at least 4.5:1 on what it
// stands on, in every state of every page.
void TestClearView::everyTextStandsOut()
{
    QFETCH(QString, state);
    Trainer trainer;
    QVERIFY(trainer.start(BinHex, ToPattern, ToDecimal));
    trainer.form->SetClearView(true);
    Reach(trainer, StateNamed(state));
    const QImage image = Render(*trainer.form);
    const QList<const QWidget *> texts = TextsShown(*trainer.form);
    QVERIFY(texts.size() >= 2);
    for (const QWidget *text : texts) {
        const Measured measured = Measure(image, text, trainer.form.get());
        qInfo("%s: %s on %s, %.2f:1", qPrintable(text->objectName()), qPrintable(Hex(measured.ink)),
            qPrintable(Hex(measured.background)), measured.contrast);
        QVERIFY2(Drawn(measured), qPrintable(text->objectName()));
        if (measured.contrast < 4.5)
            QFAIL(qPrintable(QStringLiteral("%1 stands at %2:1 on its panel (%3 on %4)")
                                 .arg(text->objectName())
                                 .arg(measured.contrast, 0, 'f', 2)
                                 .arg(Hex(measured.ink), Hex(measured.background))));
    }
}

void TestClearView::theDefaultViewIsTodays_data()
{
    everyTextStandsOut_data();
}

// Without the clear view the window keeps the colours it always had: the
// texts' and panels' colours, read from the pixels, are these.
void TestClearView::theDefaultViewIsTodays()
{
    QFETCH(QString, state);
    const QRgb navy = 0x000080, black = 0x000000, red = 0xff0000, yellow = 0xffff00, white = 0xffffff;
    const QRgb silver = 0xc0c0c0, orange = 0xf89b34, darkBlue = 0x201771, gold = 0xdfd120, lemon = 0xffff9f,
               olive = 0xd7d700;
    const State &reached = StateNamed(state);
    // Each coloured text: its colour, right and wrong where a check decides
    // it, and its panel's.
    struct Look
    {
        QRgb right;
        QRgb wrong;
        QRgb panel;
        int half; // 0: not a verdict; 1 or 2: the half of the check
    };
    const std::map<QString, Look> looks {
        {QStringLiteral("Label1"), {black, black, silver, 0}},
        {QStringLiteral("Label3"), {black, black, silver, 0}},
        {QStringLiteral("Label4"), {navy, navy, silver, 0}},
        {QStringLiteral("Label5"), {navy, red, silver, 1}},
        {QStringLiteral("Label6"), {black, red, silver, 2}},
        {QStringLiteral("lbOcena"), {navy, navy, gold, 0}},
        {QStringLiteral("lbDEC2U2"), {black, black, orange, 0}},
        {QStringLiteral("lbU2_MY"), {navy, navy, orange, 0}},
        {QStringLiteral("lbU2_OK"), {navy, red, orange, 1}},
        {QStringLiteral("LbU2"), {yellow, yellow, darkBlue, 0}},
        {QStringLiteral("Label13"), {white, white, darkBlue, 0}},
        {QStringLiteral("lbDec_"), {yellow, red, darkBlue, 2}},
        {QStringLiteral("lbOcena1"), {navy, navy, olive, 0}},
        {QStringLiteral("Label11"), {red, red, lemon, 0}},
        {QStringLiteral("lbOcena2"), {navy, navy, gold, 0}},
        {QStringLiteral("lbOcena3"), {navy, navy, orange, 0}},
    };

    Trainer trainer;
    QVERIFY(trainer.start(BinHex, ToPattern, ToDecimal));
    // Turned on and off again, it leaves nothing behind.
    trainer.form->SetClearView(true);
    trainer.form->SetClearView(false);
    Reach(trainer, reached);
    const QImage image = Render(*trainer.form);
    int compared = 0;
    for (const QWidget *text : TextsShown(*trainer.form)) {
        const auto look = looks.find(text->objectName());
        if (look == looks.end())
            continue;
        const bool right = look->second.half == 1 ? reached.firstRight
            : look->second.half == 2              ? reached.secondRight
                                                  : true;
        const Measured measured = Measure(image, text, trainer.form.get());
        const QRgb expected = right ? look->second.right : look->second.wrong;
        if (measured.declared != expected || !Drawn(measured) || measured.background != look->second.panel)
            QFAIL(qPrintable(QStringLiteral("%1 is %2 (drawn %3) on %4, not %5 on %6")
                                 .arg(text->objectName(), Hex(measured.declared), Hex(measured.ink),
                                     Hex(measured.background), Hex(expected), Hex(look->second.panel))));
        ++compared;
        const auto *label = qobject_cast<const AutoSizeLabel *>(text);
        QVERIFY2(!label || label->mark() == AutoSizeLabel::Mark::None, qPrintable(text->objectName()));
    }
    QVERIFY(compared >= 2);
}

void TestClearView::aDarkSchemeChangesNothing_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("clearView");
    for (const State &state : States) {
        QTest::newRow(state.name) << QString::fromLatin1(state.name) << false;
        QTest::newRow(qPrintable(QLatin1String(state.name) + QLatin1String(", clear view")))
            << QString::fromLatin1(state.name) << true;
    }
}

// Under a dark system colour scheme the window is the same to the pixel as
// under the light palette it falls back on, whether the scheme was there at
// the start or comes while it runs: the task numbers would otherwise turn
// white on the light panels. That palette is the Fusion style's, the usual
// one on Linux and in a browser (theDefaultViewIsTodays pins its look);
// Windows' usual one is the system's, which the window keeps too.
void TestClearView::aDarkSchemeChangesNothing()
{
    QFETCH(QString, state);
    QFETCH(bool, clearView);
    const QPalette original = QApplication::palette();
    const QPalette light = std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("Fusion")))->standardPalette();
    const auto render = [&](bool darkFirst, bool darkLater) {
        QApplication::setPalette(darkFirst ? DarkScheme() : light);
        Trainer trainer;
        if (!trainer.start(BinHex, ToPattern, ToDecimal))
            return QImage();
        trainer.form->SetClearView(clearView);
        Reach(trainer, StateNamed(state));
        if (darkLater)
            QApplication::setPalette(DarkScheme());
        QImage image = Render(*trainer.form);
        QApplication::setPalette(original);
        return image;
    };
    const QImage usual = render(false, false);
    QVERIFY(!usual.isNull());
    for (const auto &[darkFirst, when] : {std::pair {true, "from the start"}, std::pair {false, "while it runs"}}) {
        const QImage dark = render(darkFirst, !darkFirst);
        QCOMPARE(dark.size(), usual.size());
        // Where the pictures differ, to say which control took the scheme.
        QRect differs;
        QRgb was = 0, became = 0;
        for (int y = 0; y < usual.height(); ++y) {
            for (int x = 0; x < usual.width(); ++x) {
                if (dark.pixel(x, y) != usual.pixel(x, y)) {
                    if (differs.isNull())
                        std::tie(was, became) = std::pair {usual.pixel(x, y), dark.pixel(x, y)};
                    differs |= QRect(x, y, 1, 1);
                }
            }
        }
        QVERIFY2(differs.isNull(),
            qPrintable(QStringLiteral("a dark scheme %1 changes %2,%3 %4x%5 (first %6 to %7)")
                           .arg(QLatin1String(when))
                           .arg(differs.x())
                           .arg(differs.y())
                           .arg(differs.width())
                           .arg(differs.height())
                           .arg(Hex(was), Hex(became))));
    }
}

void TestClearView::everyVerdictIsMarked_data()
{
    QTest::addColumn<QString>("state");
    for (const State &state : States) {
        if (state.checked && state.page != Page::Results)
            QTest::newRow(state.name) << QString::fromLatin1(state.name);
    }
}

// In the clear view each expected answer carries a tick when the pupil's
// half was right and a cross when it was wrong, drawn in the answer's
// colour, which stands out from the panel also under each colour
// deficiency; a screen reader still reads the answer alone.
void TestClearView::everyVerdictIsMarked()
{
    QFETCH(QString, state);
    const State &reached = StateNamed(state);
    Trainer trainer;
    QVERIFY(trainer.start(BinHex, ToPattern, ToDecimal));
    trainer.form->SetClearView(true);
    Reach(trainer, reached);
    const QImage image = Render(*trainer.form);
    const std::array<const char *, 2> answers
        = reached.page == Page::U2 ? std::array {"lbU2_OK", "lbDec_"} : std::array {"Label5", "Label6"};
    const std::array<bool, 2> right {reached.firstRight, reached.secondRight};
    for (int half = 0; half < 2; ++half) {
        const auto *answer = trainer.child<AutoSizeLabel>(QLatin1String(answers[half]));
        QVERIFY(answer->isVisible());
        const QRect mark(answer->mapTo(trainer.form.get(), answer->markRect().topLeft()), answer->markRect().size());
        QVERIFY2(mark.width() >= 6 && QRect(answer->rect()).contains(answer->markRect()), answers[half]);
        const QRgb panel = Background(image, TextRegion(answer, trainer.form.get()));
        // The mark's own pixels: those that stand out from the panel.
        const auto inked = [&](int x, int y, auto colour) {
            return Contrast(colour(image.pixel(x, y) & 0xffffff), colour(panel)) >= 3.0;
        };
        const auto plain = [](QRgb colour) { return colour; };
        int ink = 0;
        int topLeft = 0;
        for (int y = mark.top(); y <= mark.bottom(); ++y) {
            for (int x = mark.left(); x <= mark.right(); ++x) {
                if (!inked(x, y, plain))
                    continue;
                ++ink;
                if (x < mark.left() + mark.width() / 3 && y < mark.top() + mark.height() / 3)
                    ++topLeft;
            }
        }
        // A tick starts halfway down; a cross reaches into the top left corner.
        QVERIFY2(ink >= mark.width(), answers[half]);
        if (right[half])
            QVERIFY2(topLeft == 0, qPrintable(QStringLiteral("%1: no tick").arg(QLatin1String(answers[half]))));
        else
            QVERIFY2(topLeft > 0, qPrintable(QStringLiteral("%1: no cross").arg(QLatin1String(answers[half]))));
        for (const Deficiency deficiency : {Deficiency::Protanopia, Deficiency::Deuteranopia, Deficiency::Tritanopia}) {
            int seen = 0;
            const auto simulated = [deficiency](QRgb colour) { return Simulated(colour, deficiency); };
            for (int y = mark.top(); y <= mark.bottom(); ++y) {
                for (int x = mark.left(); x <= mark.right(); ++x)
                    seen += inked(x, y, simulated) ? 1 : 0;
            }
            QVERIFY2(seen * 2 >= ink,
                qPrintable(QStringLiteral("%1 fades under deficiency %2").arg(answers[half]).arg(int(deficiency))));
        }
        // The verdict is said, not read from the mark.
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(const_cast<AutoSizeLabel *>(answer));
        QVERIFY(spoken);
        QCOMPARE(spoken->text(QAccessible::Name), answer->text());
    }
}

void TestClearView::rightAndWrongStayApart_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("rightState");
    QTest::addColumn<QString>("wrongState");
    QTest::newRow("BIN HEX bits") << QStringLiteral("Label5") << QStringLiteral("BIN HEX, both halves right")
                                  << QStringLiteral("BIN HEX, both halves wrong");
    QTest::newRow("BIN HEX hex") << QStringLiteral("Label6") << QStringLiteral("BIN HEX, both halves right")
                                 << QStringLiteral("BIN HEX, both halves wrong");
    QTest::newRow("U2 bits") << QStringLiteral("lbU2_OK") << QStringLiteral("U2, both halves right")
                             << QStringLiteral("U2, both halves wrong");
    QTest::newRow("U2 decimal") << QStringLiteral("lbDec_") << QStringLiteral("U2, both halves right")
                                << QStringLiteral("U2, both halves wrong");
}

// In the clear view a right and a wrong answer differ in colour also to a
// pupil with a colour deficiency (a difference of 15 and more is two
// colours at a glance); the default view's red and navy or yellow do not,
// which is why the clear view has its own.
void TestClearView::rightAndWrongStayApart()
{
    QFETCH(QString, answer);
    QFETCH(QString, rightState);
    QFETCH(QString, wrongState);
    const auto inkOf = [&](const QString &state, bool clearView) {
        Trainer trainer;
        if (!trainer.start(BinHex, ToPattern, ToDecimal))
            return QRgb(0);
        trainer.form->SetClearView(clearView);
        Reach(trainer, StateNamed(state));
        const auto *label = trainer.child<AutoSizeLabel>(answer);
        return Measure(Render(*trainer.form), label, trainer.form.get()).ink;
    };
    const QRgb right = inkOf(rightState, true);
    const QRgb wrong = inkOf(wrongState, true);
    for (const Deficiency deficiency : {Deficiency::Protanopia, Deficiency::Deuteranopia, Deficiency::Tritanopia}) {
        const double difference = ColourDifference(Simulated(right, deficiency), Simulated(wrong, deficiency));
        qInfo("%s under deficiency %d: %s and %s, %.1f apart", qPrintable(answer), int(deficiency),
            qPrintable(Hex(Simulated(right, deficiency))), qPrintable(Hex(Simulated(wrong, deficiency))), difference);
        QVERIFY2(difference >= 15,
            qPrintable(QStringLiteral("%1 and %2 are %3 apart under deficiency %4")
                           .arg(Hex(right), Hex(wrong))
                           .arg(difference, 0, 'f', 1)
                           .arg(int(deficiency))));
    }
}

void TestClearView::edgesAndFocusStandOut_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("a BIN HEX bit box") << QStringLiteral("CheckBox3");
    QTest::newRow("the last BIN HEX bit box") << QStringLiteral("CheckBox8");
    QTest::newRow("the HEX box") << QStringLiteral("edHEX");
    QTest::newRow("a U2 bit box") << QStringLiteral("CheckBox12");
    QTest::newRow("the U2 answer box") << QStringLiteral("edU2V");
}

// In the clear view a box's edge is at least 3:1 on its panel, and the focus
// changes a band at least 2 pixels wide on every side by at least 3:1.
void TestClearView::edgesAndFocusStandOut()
{
    QFETCH(QString, box);
    Trainer trainer;
    QVERIFY(trainer.start(BinHex, ToPattern, ToDecimal));
    trainer.showPageOf(box, ToPattern, ToDecimal);
    trainer.form->SetClearView(true);
    QWidget *control = trainer.child(box);
    const auto *bit = qobject_cast<const BitBox *>(control);
    const QRect local = bit ? bit->indicatorRect() : control->rect();
    const QRect edge(control->mapTo(trainer.form.get(), local.topLeft()), local.size());
    // Something else has the focus, then the box.
    trainer.child(QStringLiteral("PageControl1"))->setFocus();
    const QImage unfocused = Render(*trainer.form);
    control->setFocus();
    QVERIFY(control->hasFocus());
    const QImage focused = Render(*trainer.form);

    // The edge against the panel just outside it, above the middle.
    const QRgb panel = control->parentWidget()->palette().color(QPalette::Window).rgb() & 0xffffff;
    const QRgb outline = unfocused.pixel(edge.center().x(), edge.top()) & 0xffffff;
    QVERIFY2(Contrast(outline, panel) >= 3.0,
        qPrintable(QStringLiteral("edge %1 on %2: %3:1").arg(Hex(outline), Hex(panel)).arg(Contrast(outline, panel))));

    // From each side's middle inwards: the pixels the focus changes by 3:1.
    const QPoint middle = edge.center();
    const std::array<std::pair<QPoint, QPoint>, 4> sides {{
        {QPoint(edge.left(), middle.y()), QPoint(1, 0)},
        {QPoint(edge.right(), middle.y()), QPoint(-1, 0)},
        {QPoint(middle.x(), edge.top()), QPoint(0, 1)},
        {QPoint(middle.x(), edge.bottom()), QPoint(0, -1)},
    }};
    for (const auto &[start, step] : sides) {
        int band = 0;
        int longest = 0;
        for (QPoint at = start; edge.contains(at) && (at - start).manhattanLength() < 6; at += step) {
            band = Contrast(focused.pixel(at) & 0xffffff, unfocused.pixel(at) & 0xffffff) >= 3.0 ? band + 1 : 0;
            longest = std::max(longest, band);
        }
        QVERIFY2(longest >= 2,
            qPrintable(QStringLiteral("the focus changes %1 pixel(s) at (%2, %3)")
                           .arg(longest)
                           .arg(start.x())
                           .arg(start.y())));
    }
}

// F4 turns the clear view on and off, says so, and the boxes and answers
// follow at once.
void TestClearView::theKeyTurnsItOnAndOff()
{
    Trainer trainer;
    QVERIFY(trainer.start(BinHex, ToPattern, ToDecimal));
    CheckU2(trainer, true, false);
    auto *announcer = trainer.form->findChild<Announcer *>();
    QVERIFY(announcer);
    QSignalSpy said(announcer, &Announcer::announced);
    const auto *decimal = trainer.child<AutoSizeLabel>(QStringLiteral("lbDec_"));
    const auto *box = trainer.child<BitBox>(QStringLiteral("CheckBox9"));
    QCOMPARE(decimal->mark(), AutoSizeLabel::Mark::None);

    QTest::keyClick(trainer.form.get(), Qt::Key_F4);
    QVERIFY(trainer.form->ClearView());
    QCOMPARE(decimal->mark(), AutoSizeLabel::Mark::Wrong);
    QCOMPARE(trainer.child<AutoSizeLabel>(QStringLiteral("lbU2_OK"))->mark(), AutoSizeLabel::Mark::Right);
    QCOMPARE(trainer.colour("lbDec_"), ClearWrongOnDark);
    QVERIFY(box->clearView());
    QCOMPARE(said.count(), 1);
    QCOMPARE(said.last().at(0).toString(), QStringLiteral("Widok wyraźny włączony."));

    // It stays through the next task and the next check.
    trainer.draws.u2(7);
    trainer.draws.u2(-8);
    trainer.click("Button4");
    QVERIFY(trainer.form->ClearView());
    trainer.type("edU2V", QStringLiteral("0"));
    trainer.click("bbCheck");
    QCOMPARE(decimal->mark(), AutoSizeLabel::Mark::Wrong);
    QCOMPARE(trainer.colour("Label11"), ClearWrongOnLight);

    QTest::keyClick(trainer.form.get(), Qt::Key_F4);
    QVERIFY(!trainer.form->ClearView());
    QCOMPARE(decimal->mark(), AutoSizeLabel::Mark::None);
    QCOMPARE(trainer.colour("lbDec_"), QColor(255, 0, 0));
    QCOMPARE(trainer.colour("Label11"), QColor(255, 0, 0));
    QVERIFY(!box->clearView());
    QCOMPARE(said.last().at(0).toString(), QStringLiteral("Widok wyraźny wyłączony."));
}

QTEST_MAIN(TestClearView)
#include "tst_clearview.moc"
