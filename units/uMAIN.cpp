// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMAIN.h"

#include "uPlatform.h"
#include "uRules.h"
#include "uSpoken.h"
#include "ui_uMAIN.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>

#include <algorithm>

namespace {

// A check shows the expected answers in the colour of the pupil's result:
// red for a wrong half, and for a right one a colour that reads well on the
// panel it stands on (the decimal number stands on a dark one).
const QColor RightBitsColour(0, 0, 128);
const QColor RightHexColour(0, 0, 0);
const QColor RightDecimalColour(255, 255, 0);
const QColor WrongAnswerColour(255, 0, 0);

// The page client area that the layout's coordinates are measured in.
constexpr QSize PageClientSize(393, 152);

std::string TextOf(const QLabel *label)
{
    return label->text().toStdString();
}

std::string TextOf(const QLineEdit *edit)
{
    return edit->text().toStdString();
}

QString Caption(const std::string &text)
{
    return QString::fromStdString(text);
}

std::string IntToStr(std::int32_t value)
{
    return std::to_string(value);
}

void SetFontColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

std::string Pattern(const TTCB &boxes)
{
    std::string text;
    for (const QCheckBox *box : boxes)
        text += box->isChecked() ? '1' : '0';
    return text;
}

// Gives the captions that carry the dynamic property "fontPixelSize" in the
// layout that font size in pixels, as the drill's screens were drawn: Qt
// Designer's font property holds only point sizes, which come out at
// different pixel sizes on screens of different resolution. A style sheet
// could say the same, but it costs each of these labels the style-sheet
// engine, at start-up and in memory. Called once the layout is built.
void ApplyFontPixelSizes(QWidget *root)
{
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        const QVariant pixels = widget->property("fontPixelSize");
        if (!pixels.isValid())
            continue;
        QFont font = widget->font();
        font.setPixelSize(pixels.toInt());
        widget->setFont(font);
    }
}

} // namespace

TForm1::TForm1(std::unique_ptr<RandomSource> random, QWidget *parent)
    : QWidget(parent)
    , m_random(std::move(random))
{
    // Qt keeps its first answer for each widget, so the factory comes first.
    QAccessible::installFactory(FormAccessible);
    // Before the layout, whose panels and coloured labels take the roles
    // they do not set from this.
    setPalette(LayoutPalette(style()));
    SetUpLayout();
    ApplyFontPixelSizes(this);
    // uic keeps only the size of the top-level geometry, not its place.
    move(445, 317);
    // uic creates a page's loose labels before its panels, and screen readers
    // read in that order: the score line belongs after the task, before the
    // grade. It overlaps neither panel, so nothing moves on screen.
    Label2->stackUnder(Panel2);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer2->setObjectName(QStringLiteral("Timer2"));

    // The captions' fonts are only known now, so this is the first moment
    // the labels can take the size of their text.
    for (AutoSizeLabel *label : findChildren<AutoSizeLabel *>())
        label->adjustSize();
    MakeRoomForCaptions();
    m_gradeCopyX = lbOcena2->x();
    m_layoutSize = size();
    // Every control is in place: the zoom scales from here.
    m_zoom = std::make_unique<WindowZoom>(*this);

    connect(m_firstInput, &FirstInput::arrived, this, &TForm1::EnsureActivated);
    connect(PageControl1, &QTabWidget::currentChanged, this, Activated(&TForm1::PageControl1Change));
    // Only a check starts a pause, so the timers need no guard.
    connect(Timer1, &PauseTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Timer2, &PauseTimer::timeout, this, &TForm1::Timer2Timer);
    connect(Button1, &QPushButton::clicked, this, Activated(&TForm1::Button1Click));
    connect(Button2, &QPushButton::clicked, this, Activated(&TForm1::Button2Click));
    connect(bbCheck, &QPushButton::clicked, this, Activated(&TForm1::bbCheckClick));
    connect(Button4, &QPushButton::clicked, this, Activated(&TForm1::Button4Click));
    // toggled fires on every real change, by the pupil or by a draw, and
    // the pattern labels must follow both.
    for (QCheckBox *box : BinHexBoxes())
        connect(box, &QCheckBox::toggled, this, Activated(&TForm1::CheckBox1Change));
    for (QCheckBox *box : U2Boxes())
        connect(box, &QCheckBox::toggled, this, Activated(&TForm1::CheckBox9Change));
    connect(lbOcena, &AutoSizeLabel::captionChanged, this, &TForm1::lbOcenaChangeBounds);
    connect(lbOcena1, &AutoSizeLabel::captionChanged, this, &TForm1::lbOcenaChangeBounds);

    // F2 is free everywhere in the window, in a screen reader's keys and in a
    // browser's.
    connect(new QShortcut(QKeySequence(Qt::Key_F2), this), &QShortcut::activated, this, &TForm1::SayAgain);
    // F4, beside it, is as free.
    connect(new QShortcut(QKeySequence(Qt::Key_F4), this), &QShortcut::activated, this, [this] {
        SetClearView(!m_clearView);
        m_announcer->announce(SpokenClearView(m_clearView));
    });
    m_scoreColour = Label2->palette().color(QPalette::WindowText);

    // The usual zoom keys, as in a browser or a document, with the keypad's
    // too. A window that does not zoom itself (in a browser, whose own zoom
    // serves) leaves them to what is around it.
    if (WindowZooms()) {
        const auto keypad
            = [](Qt::Key key) { return QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, key)); };
        const auto zoomBy = [this](int direction) {
            return [this, direction] { SetZoom(direction == 0 ? SmallestZoom : NextZoom(Zoom(), direction)); };
        };
        for (const auto &[keys, direction] : std::initializer_list<std::pair<QKeySequence, int>> {
                 {QKeySequence::ZoomIn, 1},
                 {QKeySequence(Qt::CTRL | Qt::Key_Equal), 1},
                 {keypad(Qt::Key_Plus), 1},
                 {QKeySequence::ZoomOut, -1},
                 {keypad(Qt::Key_Minus), -1},
                 {QKeySequence(Qt::CTRL | Qt::Key_0), 0},
                 {keypad(Qt::Key_0), 0},
             }) {
            connect(new QShortcut(keys, this), &QShortcut::activated, this, zoomBy(direction));
        }
    }

    edHEX->installEventFilter(this);
    edU2V->installEventFilter(this);
    PageControl1->tabBar()->installEventFilter(this);

    // Until the pupil moves it, the focus is on the page tabs.
    PageControl1->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::SetUpLayout()
{
    // The generated form only holds pointers to the widgets it builds, so
    // it need not outlive this.
    Ui::TForm1 layout;
    layout.setupUi(this);
    PageControl1 = layout.PageControl1;

    TabSheet1 = layout.TabSheet1;
    Label1 = layout.Label1;
    CheckBox1 = layout.CheckBox1;
    CheckBox2 = layout.CheckBox2;
    CheckBox3 = layout.CheckBox3;
    CheckBox4 = layout.CheckBox4;
    CheckBox5 = layout.CheckBox5;
    CheckBox6 = layout.CheckBox6;
    CheckBox7 = layout.CheckBox7;
    CheckBox8 = layout.CheckBox8;
    edHEX = layout.edHEX;
    Label6 = layout.Label6;
    Button2 = layout.Button2;
    Button1 = layout.Button1;
    Label4 = layout.Label4;
    Label5 = layout.Label5;
    Panel2 = layout.Panel2;
    lbOcena = layout.lbOcena;
    Label2 = layout.Label2;

    TabSheet2 = layout.TabSheet2;
    lbDEC2U2 = layout.lbDEC2U2;
    CheckBox9 = layout.CheckBox9;
    CheckBox10 = layout.CheckBox10;
    CheckBox11 = layout.CheckBox11;
    CheckBox12 = layout.CheckBox12;
    CheckBox13 = layout.CheckBox13;
    CheckBox14 = layout.CheckBox14;
    CheckBox15 = layout.CheckBox15;
    CheckBox16 = layout.CheckBox16;
    lbU2_MY = layout.lbU2_MY;
    lbU2_OK = layout.lbU2_OK;
    LbU2 = layout.LbU2;
    edU2V = layout.edU2V;
    lbDec_ = layout.lbDec_;
    lbOcena1 = layout.lbOcena1;
    bbCheck = layout.bbCheck;
    Button4 = layout.Button4;
    Label11 = layout.Label11;

    lbOcena2 = layout.lbOcena2;
    lbOcena3 = layout.lbOcena3;
}

TTCB TForm1::BinHexBoxes() const
{
    return {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox8};
}

TTCB TForm1::U2Boxes() const
{
    return {CheckBox9, CheckBox10, CheckBox11, CheckBox12, CheckBox13, CheckBox14, CheckBox15, CheckBox16};
}

std::string TForm1::Dec2Bin(std::int32_t I)
{
    return ::Dec2Bin(I);
}

std::string TForm1::U22Bin(std::int32_t I)
{
    return ::U22Bin(I);
}

void TForm1::FormActivate()
{
    m_random->Randomize();
    FC = 0;
    FN = 0;
    FL = 0;
    FG = 0;
    TCB1 = BinHexBoxes();
    TCB2 = U2Boxes();
    // The checks compare these labels, not the boxes: they must hold the
    // boxes' pattern from the start, or a right first answer counts wrong.
    Label4->setCaption(Caption(Pattern(TCB1)));
    lbU2_MY->setCaption(Caption(Pattern(TCB2)));
    Next1();
    Next2();
}

void TForm1::Next1()
{
    Timer1->setEnabled(false);
    FX = BinHexNumber(m_random->Random());
    FB1 = Dec2Bin(FX);
    for (QCheckBox *box : TCB1)
        box->setChecked(false);
    // setText, not clear(): clear() can be undone, so the box would keep
    // every answer of the lesson in its undo history, and Ctrl+Z would bring
    // back the last task's answer.
    edHEX->setText(QString());
    Label4->hide();
    Label5->hide();
    Label1->setCaption(Caption(IntToStr(FX)));
    Label6->hide();
    FH = HexDigits(FX);
    m_lastBinHexCheck.clear();
    SayTask(TabSheet1);
}

std::int8_t TForm1::DrawU2()
{
    // Two statements, so that the minuend is drawn first.
    const double minuend = m_random->Random();
    const double subtrahend = m_random->Random();
    return U2Number(minuend, subtrahend);
}

void TForm1::Next2()
{
    Timer2->setEnabled(false);
    lbU2_OK->hide();
    lbDec_->hide();
    const std::int8_t toPattern = DrawU2();
    lbDEC2U2->setCaption(Caption(IntToStr(toPattern)));
    lbU2_OK->setCaption(Caption(U22Bin(toPattern)));
    const std::int8_t toDecimal = DrawU2();
    lbDec_->setCaption(Caption(IntToStr(toDecimal)));
    LbU2->setCaption(Caption(U22Bin(toDecimal)));
    for (QCheckBox *box : TCB2)
        box->setChecked(false);
    lbU2_MY->hide();
    // As in Next1: no undo history across tasks.
    edU2V->setText(QString());
    m_lastU2Check.clear();
    SayTask(TabSheet2);
}

QString TForm1::GradeCaption(Grade grade)
{
    switch (grade) {
    case Grade::Ndst:
        //: Polish school grade 1 of 6, a fail ("niedostateczny").
        return tr("ndst");
    case Grade::Dop:
        //: Polish school grade 2 of 6, the lowest pass ("dopuszczający").
        return tr("dop");
    case Grade::Dst:
        //: Polish school grade 3 of 6 ("dostateczny").
        return tr("dst");
    case Grade::Db:
        //: Polish school grade 4 of 6 ("dobry").
        return tr("db");
    case Grade::Bdb:
        //: Polish school grade 5 of 6 ("bardzo dobry").
        return tr("bdb");
    case Grade::Cel:
        //: Polish school grade 6 of 6, the best ("celujący").
        return tr("cel");
    }
    Q_UNREACHABLE();
}

void TForm1::ShowScore(std::int32_t earned, std::int32_t possible, AutoSizeLabel *score, AutoSizeLabel *grade)
{
    //: The score line: points earned, then points possible.
    score->setCaption(tr("Wynik: %1/%2").arg(earned).arg(possible));
    if (const std::int32_t left = ChecksBeforeGrade(possible); left > 0)
        //: The checks still needed before a grade is given, 9 down to 1.
        grade->setCaption(tr("-%1-").arg(left));
    else
        grade->setCaption(GradeCaption(GradeFor(earned, possible)));
}

void TForm1::CheckBox1Change()
{
    Label4->setCaption(Caption(Pattern(TCB1)));
    Label4->show();
}

void TForm1::Button2Click()
{
    // A running pause restarts only when a check gives it a new interval
    // (PauseTimer::setInterval): the short one is set first and the long one
    // for each wrong half, so a fully right repeated check leaves a running
    // short pause alone and any other check starts its pause afresh.
    Timer1->setInterval(ShortPause);
    const Score before {FC, FN};
    CountCheck(FN, FC);
    const bool bitsRight = BitsRight(TextOf(Label4), FB1);
    if (bitsRight)
        ++FC;
    else
        Timer1->setInterval(LongPause);
    ShowVerdict(Label5, bitsRight);
    Label5->setCaption(Caption(FB1));
    Label5->show();
    Label6->setCaption(Caption(FH));
    Label6->show();
    edHEX->setText(Caption(HexAnswer(TextOf(edHEX))));
    // Judged as the box shows it after the write-back.
    const bool hexRight = HexRight(TextOf(edHEX), FH);
    if (hexRight)
        ++FC;
    else
        Timer1->setInterval(LongPause);
    ShowVerdict(Label6, hexRight);
    Timer1->setEnabled(true);
    ShowScore(FC, FN, Label2, lbOcena);
    m_lastBinHexCheck = SpokenBinHexCheck({bitsRight, FB1}, {hexRight, FH}, before, {FC, FN});
    m_announcer->announce(m_lastBinHexCheck);
}

void TForm1::Button1Click()
{
    Next1();
}

void TForm1::edHEXKeyDown(QLineEdit *Sender, int &Key)
{
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        if (Sender == edHEX)
            Button2Click();
        else
            bbCheckClick();
        // The whole answer is selected, so the next typing replaces it.
        Sender->selectAll();
        Key = 0;
    } else if (Key == Qt::Key_Escape) {
        EndProgram();
        Key = 0;
    }
}

void TForm1::Timer1Timer()
{
    Next1();
}

void TForm1::CheckBox9Change()
{
    lbU2_MY->setCaption(Caption(Pattern(TCB2)));
    lbU2_MY->show();
}

void TForm1::bbCheckClick()
{
    // As on "BIN HEX", but only the bits decide the pause.
    Timer2->setInterval(ShortPause);
    const Score before {FL, FG};
    CountCheck(FG, FL);
    const bool bitsRight = BitsRight(TextOf(lbU2_MY), TextOf(lbU2_OK));
    if (bitsRight)
        ++FL;
    else
        Timer2->setInterval(LongPause);
    ShowVerdict(lbU2_OK, bitsRight);
    lbU2_OK->show();
    // A wrong decimal answer alone keeps the pause short.
    const bool decimalRight = DecimalRight(TextOf(edU2V), TextOf(lbDec_));
    if (decimalRight)
        ++FL;
    ShowVerdict(lbDec_, decimalRight);
    lbDec_->show();
    Timer2->setEnabled(true);
    ShowScore(FL, FG, Label11, lbOcena1);
    m_lastU2Check = SpokenU2Check({bitsRight, TextOf(lbU2_OK)}, {decimalRight, TextOf(lbDec_)}, before, {FL, FG});
    m_announcer->announce(m_lastU2Check);
}

void TForm1::Button4Click()
{
    Next2();
    Timer2->setEnabled(false);
}

void TForm1::Timer2Timer()
{
    Next2();
}

void TForm1::PageControl1Change()
{
    Next2();
    // Next2 has said the new tasks if the pupil came to their page.
    if (PageControl1->currentWidget() != TabSheet2)
        m_announcer->announce(PageMessage(PageControl1->currentWidget()));
}

QString TForm1::PageMessage(const QWidget *page) const
{
    if (page == TabSheet1)
        return SpokenBinHexTask(FX);
    if (page == TabSheet2)
        return SpokenU2Task(TextOf(lbDEC2U2), TextOf(LbU2));
    return SpokenResults({FC, FN}, {FL, FG});
}

void TForm1::SayTask(const QWidget *page)
{
    if (PageControl1->currentWidget() == page)
        m_announcer->announce(PageMessage(page));
}

void TForm1::SayAgain()
{
    if (!m_activated)
        return;
    const QWidget *page = PageControl1->currentWidget();
    QString message = PageMessage(page);
    const QString lastCheck = page == TabSheet1 ? m_lastBinHexCheck : page == TabSheet2 ? m_lastU2Check : QString();
    if (!lastCheck.isEmpty())
        message += QLatin1Char(' ') + lastCheck;
    m_announcer->announce(message);
}

void TForm1::ShowVerdict(AutoSizeLabel *answer, bool right)
{
    m_verdicts.insert(answer, right);
    PaintVerdict(answer);
}

void TForm1::PaintVerdict(AutoSizeLabel *answer)
{
    const auto verdict = m_verdicts.constFind(answer);
    if (verdict == m_verdicts.constEnd())
        return;
    const bool right = *verdict;
    if (right)
        SetFontColor(answer,
            answer == Label6       ? RightHexColour
                : answer == lbDec_ ? RightDecimalColour
                                   : RightBitsColour);
    else if (m_clearView)
        SetFontColor(answer, answer == lbDec_ ? ClearWrongOnDark : ClearWrongOnLight);
    else
        SetFontColor(answer, WrongAnswerColour);
    using Mark = AutoSizeLabel::Mark;
    answer->setMark(!m_clearView ? Mark::None : right ? Mark::Right : Mark::Wrong);
}

void TForm1::SetClearView(bool on)
{
    if (on == m_clearView)
        return;
    m_clearView = on;
    for (AutoSizeLabel *answer : {Label5, Label6, lbU2_OK, lbDec_})
        PaintVerdict(answer);
    // The score lines are red on light panels, too weak for the clear view.
    for (AutoSizeLabel *score : {Label2, Label11})
        SetFontColor(score, on ? ClearWrongOnLight : m_scoreColour);
    for (BitBox *box : findChildren<BitBox *>())
        box->setClearView(on);
    for (AnswerBox *box : findChildren<AnswerBox *>())
        box->setClearView(on);
}

void TForm1::SetZoom(int percent)
{
    if (std::clamp(percent, SmallestZoom, LargestZoom) == Zoom())
        return;
    m_zoom->setPercent(percent);
    // The captions take the size of their text in the new fonts, which is
    // not exactly the layout's scaled.
    for (AutoSizeLabel *label : findChildren<AutoSizeLabel *>())
        label->adjustSize();
    const int edge = std::max(1, qRound(Zoom() / 100.0));
    for (BitBox *box : findChildren<BitBox *>())
        box->setEdgeUnit(edge);
    for (AnswerBox *box : findChildren<AnswerBox *>())
        box->setEdgeUnit(edge);
    MakeRoomForCaptions();
    lbOcenaChangeBounds();
    if (m_pagesFitted) {
        FitPages();
        KeepOnScreen();
    }
}

void TForm1::lbOcenaChangeBounds()
{
    lbOcena->move((Panel2->width() - lbOcena->width()) / 2, lbOcena->y());
    lbOcena2->setCaption(lbOcena->text());
    lbOcena3->setCaption(lbOcena1->text());
    // The copies stand where the layout puts them, unless a longer grade
    // than the layout was drawn for (a translation's) would come closer to
    // the page's edge than the margin; the page may be hidden and not laid
    // out, so its width is the layout's at least.
    const int margin = m_zoom->scaled(8);
    const int pageClientWidth = m_zoom->scaled(PageClientSize).width();
    const int gradeCopyX = m_zoom->scaled(m_gradeCopyX);
    for (AutoSizeLabel *copy : {lbOcena2, lbOcena3}) {
        const int pageWidth = std::max(copy->parentWidget()->width(), pageClientWidth);
        copy->move(std::min(gradeCopyX, pageWidth - margin - copy->width()), copy->y());
    }
}

void TForm1::MakeRoomForCaptions()
{
    // A caption longer than the layout was drawn for (a translation's)
    // would run into its edit box: the box's left edge moves right, past the
    // caption and a small gap, and its right edge stays.
    constexpr int Gap = 4;
    for (QLabel *caption : findChildren<QLabel *>()) {
        QWidget *box = caption->buddy();
        if (!box || box->parentWidget() != caption->parentWidget() || caption->x() >= box->x())
            continue;
        if (const int end = caption->geometry().right(); end >= box->x())
            box->setGeometry(box->geometry().adjusted(end + 1 + Gap - box->x(), 0, 0, 0));
    }
}

void TForm1::changeEvent(QEvent *event)
{
    // Another style brings its own light colours.
    if (event->type() == QEvent::StyleChange)
        setPalette(LayoutPalette(style()));
    QWidget::changeEvent(event);
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The tab frame's width depends on the style and is only laid out now,
    // before the window is mapped. The layout's window and pages were drawn
    // for a frame of 4 pixels a side; a thinner frame leaves room, which
    // goes round the pages, so that both keep their sizes. A thicker one
    // makes the window grow instead, so that no control is cut off.
    if (!m_pagesFitted) {
        m_pagesFitted = true;
        FitPages();
        KeepOnScreen();
    }
}

void TForm1::FitPages()
{
    // At the layout's size first, which the window's layout passes on to
    // the tab widget, and the tab widget to its stack, at once; the stack's
    // size does not depend on the margins set here before.
    const QSize drawn = m_zoom->scaled(m_layoutSize);
    // The controls' new sizes are queued for the layouts to read; read them
    // now, so that the window's smallest size is the new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    layout()->invalidate();
    layout()->activate();
    resize(drawn);
    layout()->activate();
    auto *stack = PageControl1->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    const QSize room = stack->size() - m_zoom->scaled(PageClientSize);
    const int width = std::max(room.width(), 0);
    const int height = std::max(room.height(), 0);
    stack->setContentsMargins(width / 2, height / 2, width - width / 2, height - height / 2);
    resize(drawn + QSize(width, height) - room);
}

void TForm1::KeepOnScreen()
{
    // The layout's place suits a screen of the layout's time at 100 %; a
    // larger window, or a screen of fewer device-independent pixels (a
    // scale of 3), would reach past its edges.
    if (!screen())
        return;
    const QRect available = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    const int x = std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int y = std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
    if (x != frame.left() || y != frame.top())
        move(x, y);
}

bool TForm1::event(QEvent *event)
{
    // Qt activates a window every time it comes to the front; the drill
    // starts only on the first activation.
    if (event->type() == QEvent::WindowActivate)
        EnsureActivated();
    return QWidget::event(event);
}

void TForm1::EnsureActivated()
{
    if (m_activated)
        return;
    m_activated = true;
    if (m_firstInput)
        m_firstInput->deleteLater();
    FormActivate();
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == edHEX || watched == edU2V)) {
        // A zoom key the window's shortcuts left (in a browser, whose own
        // zoom it is) goes on unhandled, to the browser, and types nothing.
        if (IsZoomKey(*static_cast<QKeyEvent *>(event))) {
            event->ignore();
            return true;
        }
        int key = static_cast<QKeyEvent *>(event)->key();
        edHEXKeyDown(static_cast<QLineEdit *>(watched), key);
        return key == 0;
    }
    // QTabBar turns the "&" of "&Wyniki" into an Alt shortcut; the page
    // captions must not switch pages.
    if (event->type() == QEvent::Shortcut && watched == PageControl1->tabBar())
        return true;
    return QWidget::eventFilter(watched, event);
}
