// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A second, independent account of the drill rules, in plain C++: what a
// pupil can see after each thing they do. Tests drive the real window and
// this model side by side and compare them after every step, so the model
// keeps its own representation (bit masks, integers) and shares no code
// with the window's logic.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace drillmodel {

enum class Page { BinHex = 0, U2 = 1, Results = 2 };
enum class Drill { BinHex, U2 };

// Colours as 0xRRGGBB.
constexpr std::uint32_t Navy = 0x000080;
constexpr std::uint32_t Red = 0xFF0000;
constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t Yellow = 0xFFFF00;

struct LabelState
{
    std::string text;
    bool visible = false;
    std::uint32_t colour = Black;

    bool operator==(const LabelState &) const = default;
};

struct TimerState
{
    bool enabled = false;
    // Nothing sets the interval before the first check; until then it is
    // whatever the timer was created with, and no rule depends on it.
    std::optional<int> interval;
    // A countdown (re)started during the last action.
    bool restarted = false;
};

// Where lbOcena stands in Panel2: where the layout put it until the first
// change of a grade text, centred from then on.
enum class GradePlace { Layout, Centred, Elsewhere };

struct State
{
    Page page = Page::U2;

    // Tasks.
    std::string label1;
    std::string lbDEC2U2;
    std::string lbU2;

    // Patterns and expected answers.
    LabelState label4;
    LabelState label5;
    LabelState label6;
    LabelState lbU2_MY;
    LabelState lbU2_OK;
    LabelState lbDec;

    // The bit boxes, most significant (leftmost) box in bit 7.
    std::uint8_t boxes1 = 0;
    std::uint8_t boxes2 = 0;

    // Edit boxes, as UTF-8.
    std::string edHEX;
    std::string edU2V;

    // Scores, countdowns or grades, and the results page.
    std::string label2;
    std::string label11;
    std::string lbOcena;
    std::string lbOcena1;
    std::string lbOcena2;
    std::string lbOcena3;
    GradePlace lbOcenaPlace = GradePlace::Layout;

    TimerState timer1;
    TimerState timer2;

    // What no control shows: the counters and the expected answers.
    std::int32_t FN = 0;
    std::int32_t FC = 0;
    std::int32_t FG = 0;
    std::int32_t FL = 0;
    std::string FB1;
    std::string FH;

    // How often the generator was seeded and how many draws were taken.
    int randomized = 0;
    std::size_t draws = 0;
};

// One line per observable in which the two states differ ("field: model ...
// program ..."); the timers' restart flags are not compared here.
std::vector<std::string> Differences(const State &model, const State &program);
// Every observable, one per line, long texts shortened.
std::string Describe(const State &state);
// A text for messages: quoted, with control and non-ASCII bytes escaped,
// shortened in the middle when long.
std::string Quote(const std::string &text);

// Texts the rules build, by integer arithmetic.
std::string BinaryText(std::uint8_t bits);
std::string HexText(std::uint8_t value);
std::string GradeOrCountdown(std::int32_t earned, std::int32_t possible);
std::int64_t RoundHalfEven(double value);
// Length of a UTF-8 text in UTF-16 code units, the unit an edit box's
// maximum length counts.
std::size_t Utf16Length(const std::string &utf8);

class DrillModel
{
public:
    // draw gives the next uniform real in [0, 1) of the shared sequence;
    // label6Colour is Label6's text colour before its first check, which the
    // layout leaves to the platform; maxLength is the edit boxes' limit.
    DrillModel(std::function<double()> draw, std::uint32_t label6Colour, std::size_t maxLength);

    const State &state() const { return m_state; }

    // Clears the restart flags; call before each action.
    void BeginAction();

    // What the pupil (or the window system) does.
    void Activate();
    void ToggleBox(Drill drill, int box); // box 0 is the leftmost
    enum class Edit { Replace, Append };
    void EditText(Drill drill, Edit edit, const std::string &utf8);
    void Check(Drill drill);
    void Next(Drill drill);
    void ShowPage(Page page);
    void FireTimer(Drill drill);

private:
    void Next1();
    void Next2();
    void CheckBinHex();
    void CheckU2();
    void SetBox(Drill drill, int box, bool checked);
    void ClearBoxes(Drill drill);
    void SetGradeText(std::string &label, const std::string &text);
    static void Score(std::int32_t &possible, std::int32_t &earned, int rightHalves);
    static void Pause(TimerState &timer, bool right);
    void ShowScore(std::int32_t earned, std::int32_t possible, std::string &score, std::string &grade);
    std::int64_t DrawScaled(double scale);

    std::function<double()> m_draw;
    std::size_t m_maxLength;
    bool m_activated = false;
    State m_state;
};

} // namespace drillmodel
