// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrillModel.h"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <utility>

namespace drillmodel {

namespace {

constexpr int ShortPause = 3000;
constexpr int LongPause = 25000;

std::string PageName(Page page)
{
    switch (page) {
    case Page::BinHex:
        return "BIN HEX";
    case Page::U2:
        return "U2";
    case Page::Results:
        return "&Wyniki";
    }
    return "?";
}

std::string PlaceName(GradePlace place)
{
    switch (place) {
    case GradePlace::Layout:
        return "layout";
    case GradePlace::Centred:
        return "centred";
    case GradePlace::Elsewhere:
        return "elsewhere";
    }
    return "?";
}

std::string ColourName(std::uint32_t colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(colour & 0xFFFFFF));
    return text;
}

std::string LabelText(const LabelState &label)
{
    return Quote(label.text) + (label.visible ? " shown " : " hidden ") + ColourName(label.colour);
}

std::string TimerText(const TimerState &timer)
{
    return std::string(timer.enabled ? "running" : "stopped") + ", interval "
        + (timer.interval ? std::to_string(*timer.interval) : std::string("not set"));
}

// The leading bytes of a UTF-8 text that fit into units UTF-16 code units.
// An edit box cuts a pasted text at its limit even inside a character that
// takes two units; the half it keeps has no UTF-8 form and reads as "?".
std::string Utf16Prefix(const std::string &utf8, std::size_t units)
{
    std::size_t used = 0;
    std::size_t at = 0;
    while (at < utf8.size() && used < units) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        const std::size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (bytes == 4 && used + 2 > units)
            return utf8.substr(0, at) + "?";
        used += bytes == 4 ? 2 : 1;
        at += bytes;
    }
    return utf8.substr(0, at);
}

std::string Upper(std::string text)
{
    for (char &c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

std::string TrimSpaces(const std::string &text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

} // namespace

std::string BinaryText(std::uint8_t bits)
{
    std::string text(8, '0');
    for (int bit = 0; bit < 8; ++bit) {
        if (bits & (0x80 >> bit))
            text[bit] = '1';
    }
    return text;
}

std::string HexText(std::uint8_t value)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    return {digits[value >> 4], digits[value & 0xF]};
}

std::string GradeOrCountdown(std::int32_t earned, std::int32_t possible)
{
    if (possible < 20) {
        // Appended rather than "-" + text: GCC 12 at -O3 takes the inlined
        // prepend for an overlapping copy and warns (-Wrestrict).
        std::string countdown(1, '-');
        countdown += std::to_string(10 - possible / 2);
        countdown += '-';
        return countdown;
    }
    const std::int64_t e = earned;
    const std::int64_t p = possible;
    if (5 * e < 2 * p)
        return "ndst";
    if (2 * e <= p)
        return "dop";
    if (4 * e <= 3 * p)
        return "dst";
    if (100 * e <= 83 * p)
        return "db";
    if (100 * e <= 97 * p)
        return "bdb";
    return "cel";
}

std::int64_t RoundHalfEven(double value)
{
    const double whole = std::floor(value);
    const double fraction = value - whole;
    const auto n = static_cast<std::int64_t>(whole);
    if (fraction > 0.5)
        return n + 1;
    if (fraction < 0.5)
        return n;
    return n % 2 == 0 ? n : n + 1;
}

std::size_t Utf16Length(const std::string &utf8)
{
    std::size_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80)
            units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

std::string Quote(const std::string &text)
{
    constexpr std::size_t Shown = 48;
    std::string body = text;
    std::string note;
    if (text.size() > 2 * Shown) {
        body = text.substr(0, Shown) + "\x01" + text.substr(text.size() - Shown);
        note = " (" + std::to_string(text.size()) + " bytes)";
    }
    std::string quoted = "\"";
    for (const char c : body) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\x01' && text.size() > 2 * Shown) {
            quoted += "...";
        } else if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"" + note;
}

std::vector<std::string> Differences(const State &model, const State &program)
{
    std::vector<std::string> lines;
    const auto text = [&lines](const char *name, const std::string &m, const std::string &p) {
        if (m != p)
            lines.push_back(std::string(name) + ": model " + m + ", program " + p);
    };
    const auto same = [&](const char *name, const auto &m, const auto &p, const auto &show) {
        if (!(m == p))
            text(name, show(m), show(p));
    };
    const auto label = [&](const char *name, const LabelState &m, const LabelState &p) { same(name, m, p, LabelText); };
    const auto quoted = [&](const char *name, const std::string &m, const std::string &p) { same(name, m, p, Quote); };
    const auto number
        = [&](const char *name, auto m, auto p) { same(name, m, p, [](auto v) { return std::to_string(v); }); };
    const auto timer = [&](const char *name, const TimerState &m, const TimerState &p) {
        // The interval is only compared once a rule has set it.
        const bool equal = m.enabled == p.enabled && (!m.interval || m.interval == p.interval);
        if (!equal)
            text(name, TimerText(m), TimerText(p));
    };

    same("page", model.page, program.page, PageName);
    quoted("Label1", model.label1, program.label1);
    quoted("lbDEC2U2", model.lbDEC2U2, program.lbDEC2U2);
    quoted("LbU2", model.lbU2, program.lbU2);
    label("Label4", model.label4, program.label4);
    label("Label5", model.label5, program.label5);
    label("Label6", model.label6, program.label6);
    label("lbU2_MY", model.lbU2_MY, program.lbU2_MY);
    label("lbU2_OK", model.lbU2_OK, program.lbU2_OK);
    label("lbDec_", model.lbDec, program.lbDec);
    same("CheckBox1..8", model.boxes1, program.boxes1, BinaryText);
    same("CheckBox9..16", model.boxes2, program.boxes2, BinaryText);
    quoted("edHEX", model.edHEX, program.edHEX);
    quoted("edU2V", model.edU2V, program.edU2V);
    quoted("Label2", model.label2, program.label2);
    quoted("Label11", model.label11, program.label11);
    quoted("lbOcena", model.lbOcena, program.lbOcena);
    quoted("lbOcena1", model.lbOcena1, program.lbOcena1);
    quoted("lbOcena2", model.lbOcena2, program.lbOcena2);
    quoted("lbOcena3", model.lbOcena3, program.lbOcena3);
    same("lbOcena place", model.lbOcenaPlace, program.lbOcenaPlace, PlaceName);
    timer("Timer1", model.timer1, program.timer1);
    timer("Timer2", model.timer2, program.timer2);
    number("FN", model.FN, program.FN);
    number("FC", model.FC, program.FC);
    number("FG", model.FG, program.FG);
    number("FL", model.FL, program.FL);
    quoted("FB1", model.FB1, program.FB1);
    quoted("FH", model.FH, program.FH);
    number("Randomize calls", model.randomized, program.randomized);
    number("draws taken", model.draws, program.draws);
    return lines;
}

std::string Describe(const State &state)
{
    std::ostringstream out;
    out << "  page " << PageName(state.page) << '\n'
        << "  BIN HEX: Label1 " << Quote(state.label1) << ", boxes " << BinaryText(state.boxes1) << ", Label4 "
        << LabelText(state.label4) << ", Label5 " << LabelText(state.label5) << ", Label6 " << LabelText(state.label6)
        << ", edHEX " << Quote(state.edHEX) << '\n'
        << "           Label2 " << Quote(state.label2) << ", lbOcena " << Quote(state.lbOcena) << " ("
        << PlaceName(state.lbOcenaPlace) << "), Timer1 " << TimerText(state.timer1)
        << (state.timer1.restarted ? " (restarted)" : "") << ", FN " << state.FN << ", FC " << state.FC << ", FB1 "
        << Quote(state.FB1) << ", FH " << Quote(state.FH) << '\n'
        << "  U2: lbDEC2U2 " << Quote(state.lbDEC2U2) << ", boxes " << BinaryText(state.boxes2) << ", lbU2_MY "
        << LabelText(state.lbU2_MY) << ", lbU2_OK " << LabelText(state.lbU2_OK) << ", LbU2 " << Quote(state.lbU2)
        << ", edU2V " << Quote(state.edU2V) << ", lbDec_ " << LabelText(state.lbDec) << '\n'
        << "      Label11 " << Quote(state.label11) << ", lbOcena1 " << Quote(state.lbOcena1) << ", Timer2 "
        << TimerText(state.timer2) << (state.timer2.restarted ? " (restarted)" : "") << ", FG " << state.FG << ", FL "
        << state.FL << '\n'
        << "  &Wyniki: lbOcena2 " << Quote(state.lbOcena2) << ", lbOcena3 " << Quote(state.lbOcena3) << '\n'
        << "  Randomize calls " << state.randomized << ", draws taken " << state.draws << '\n';
    return out.str();
}

DrillModel::DrillModel(std::function<double()> draw, std::uint32_t label6Colour, std::size_t maxLength)
    : m_draw(std::move(draw))
    , m_maxLength(maxLength)
{
    // The layout's captions, colours and visibility.
    m_state.label1 = "Label1";
    m_state.lbDEC2U2 = "lbDEC2U2";
    m_state.label4 = {"A", false, Navy};
    m_state.label5 = {"A", false, Navy};
    m_state.label6 = {"Label6", true, label6Colour};
    m_state.lbU2_MY = {"A", false, Navy};
    m_state.lbU2_OK = {"A", false, Navy};
    m_state.lbDec = {"", false, Yellow};
    m_state.label2 = "Wynik: 0";
    m_state.label11 = "Wynik: 0/-";
    m_state.lbOcena = m_state.lbOcena1 = m_state.lbOcena2 = m_state.lbOcena3 = "nn";
}

void DrillModel::BeginAction()
{
    m_state.timer1.restarted = false;
    m_state.timer2.restarted = false;
}

void DrillModel::Activate()
{
    if (m_activated)
        return;
    m_activated = true;
    ++m_state.randomized;
    m_state.FC = m_state.FN = m_state.FL = m_state.FG = 0;
    // From the first activation on, the pattern labels hold the pattern of
    // their boxes, so the first check compares a real pattern.
    m_state.label4.text = BinaryText(m_state.boxes1);
    m_state.lbU2_MY.text = BinaryText(m_state.boxes2);
    Next1();
    Next2();
}

void DrillModel::ToggleBox(Drill drill, int box)
{
    const std::uint8_t bits = drill == Drill::BinHex ? m_state.boxes1 : m_state.boxes2;
    SetBox(drill, box, (bits & (0x80 >> box)) == 0);
}

void DrillModel::EditText(Drill drill, Edit edit, const std::string &utf8)
{
    std::string &text = drill == Drill::BinHex ? m_state.edHEX : m_state.edU2V;
    if (edit == Edit::Replace)
        text.clear();
    const std::size_t used = Utf16Length(text);
    text += Utf16Prefix(utf8, used < m_maxLength ? m_maxLength - used : 0);
}

void DrillModel::Check(Drill drill)
{
    if (drill == Drill::BinHex)
        CheckBinHex();
    else
        CheckU2();
}

// "Next" draws the page's next task at once; the new task stops its pause.
void DrillModel::Next(Drill drill)
{
    if (drill == Drill::BinHex)
        Next1();
    else
        Next2();
}

// Only a real change of page draws, and it draws new U2 tasks whichever
// page the pupil comes to.
void DrillModel::ShowPage(Page page)
{
    if (page == m_state.page)
        return;
    m_state.page = page;
    Next2();
}

// A pause that runs out brings its drill's next task.
void DrillModel::FireTimer(Drill drill)
{
    Next(drill);
}

std::int64_t DrillModel::DrawScaled(double scale)
{
    ++m_state.draws;
    return RoundHalfEven(m_draw() * scale);
}

// A new "BIN HEX" task: a number from 0 to 255, all equally likely (a draw
// scaled to 256 wraps to 0). Its pattern and digits are what the check
// expects; the boxes are cleared, the answer emptied, the expected answers
// and the pattern hidden, and the pause stopped.
void DrillModel::Next1()
{
    const auto x = static_cast<std::uint8_t>(DrawScaled(256.0) & 0xFF);
    m_state.label1 = std::to_string(x);
    m_state.FB1 = BinaryText(x);
    m_state.FH = HexText(x);
    ClearBoxes(Drill::BinHex);
    m_state.edHEX.clear();
    m_state.label4.visible = m_state.label5.visible = m_state.label6.visible = false;
    m_state.timer1.enabled = false;
}

// Two new "U2" tasks, each the difference of two draws scaled to 120
// (minuend first), so -120 to 120: one to write as a pattern, one to read
// back. The boxes are cleared, the answer emptied, the pattern and the
// expected answers hidden, and the pause stopped.
void DrillModel::Next2()
{
    const auto draw = [this] {
        const std::int64_t minuend = DrawScaled(120.0);
        return static_cast<std::int8_t>(minuend - DrawScaled(120.0));
    };
    const std::int8_t toPattern = draw();
    const std::int8_t toDecimal = draw();
    m_state.lbDEC2U2 = std::to_string(toPattern);
    m_state.lbU2_OK.text = BinaryText(static_cast<std::uint8_t>(toPattern));
    m_state.lbU2 = BinaryText(static_cast<std::uint8_t>(toDecimal));
    m_state.lbDec.text = std::to_string(toDecimal);
    ClearBoxes(Drill::U2);
    m_state.edU2V.clear();
    m_state.lbU2_MY.visible = m_state.lbU2_OK.visible = m_state.lbDec.visible = false;
    m_state.timer2.enabled = false;
}

// A "BIN HEX" check. The answer is written back upper case and padded with
// zeros to two digits, and judged as written back. Each half right earns a
// point; the expected answers show, navy bits and black digits when right,
// red when wrong. Only a fully right check earns the short pause.
void DrillModel::CheckBinHex()
{
    std::string answer = Upper(m_state.edHEX);
    if (answer.size() < 2)
        answer.insert(0, 2 - answer.size(), '0');
    m_state.edHEX = answer;
    const bool bitsRight = m_state.label4.text == m_state.FB1;
    const bool hexRight = m_state.edHEX == m_state.FH;
    Score(m_state.FN, m_state.FC, int(bitsRight) + int(hexRight));
    m_state.label5 = {m_state.FB1, true, bitsRight ? Navy : Red};
    m_state.label6 = {m_state.FH, true, hexRight ? Black : Red};
    Pause(m_state.timer1, bitsRight && hexRight);
    ShowScore(m_state.FC, m_state.FN, m_state.label2, m_state.lbOcena);
}

// A "U2" check: the bits against the pattern of the number to write, the
// decimal answer, spaces around it forgiven, against the number to read.
// Each half right earns a point; the expected answers show, navy bits and a
// yellow number when right, red when wrong. The bits alone decide the pause.
void DrillModel::CheckU2()
{
    const bool bitsRight = m_state.lbU2_MY.text == m_state.lbU2_OK.text;
    const bool decimalRight = TrimSpaces(m_state.edU2V) == m_state.lbDec.text;
    Score(m_state.FG, m_state.FL, int(bitsRight) + int(decimalRight));
    m_state.lbU2_OK = {m_state.lbU2_OK.text, true, bitsRight ? Navy : Red};
    m_state.lbDec = {m_state.lbDec.text, true, decimalRight ? Yellow : Red};
    Pause(m_state.timer2, bitsRight);
    ShowScore(m_state.FL, m_state.FG, m_state.label11, m_state.lbOcena1);
}

// After a check the pause runs: 3 s when it was right enough, 25 s when not.
// A right check repeated while its short pause runs leaves it running on;
// every other check starts the pause afresh.
void DrillModel::Pause(TimerState &timer, bool right)
{
    const int interval = right ? ShortPause : LongPause;
    timer.restarted = !timer.enabled || interval != ShortPause || timer.interval != ShortPause;
    timer.interval = interval;
    timer.enabled = true;
}

void DrillModel::ClearBoxes(Drill drill)
{
    for (int box = 0; box < 8; ++box)
        SetBox(drill, box, false);
}

void DrillModel::SetBox(Drill drill, int box, bool checked)
{
    std::uint8_t &bits = drill == Drill::BinHex ? m_state.boxes1 : m_state.boxes2;
    const auto mask = static_cast<std::uint8_t>(0x80 >> box);
    if (((bits & mask) != 0) == checked)
        return;
    bits = static_cast<std::uint8_t>(bits ^ mask);
    LabelState &pattern = drill == Drill::BinHex ? m_state.label4 : m_state.lbU2_MY;
    pattern.text = BinaryText(bits);
    pattern.visible = true;
}

// Each check makes two more points possible; the right halves earn theirs,
// and the check that brings the possible points to a multiple of ten (every
// fifth) earns a bonus point.
void DrillModel::Score(std::int32_t &possible, std::int32_t &earned, int rightHalves)
{
    possible += 2;
    earned += rightHalves + (possible % 10 == 0 ? 1 : 0);
}

void DrillModel::ShowScore(std::int32_t earned, std::int32_t possible, std::string &score, std::string &grade)
{
    score = "Wynik: " + std::to_string(earned) + "/" + std::to_string(possible);
    SetGradeText(grade, GradeOrCountdown(earned, possible));
}

void DrillModel::SetGradeText(std::string &label, const std::string &text)
{
    if (label == text)
        return;
    label = text;
    // Every new grade text centres lbOcena and refreshes both copies on the
    // results page, whichever page is on show.
    m_state.lbOcenaPlace = GradePlace::Centred;
    m_state.lbOcena2 = m_state.lbOcena;
    m_state.lbOcena3 = m_state.lbOcena1;
}

} // namespace drillmodel
