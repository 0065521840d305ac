// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// libFuzzer target over the text helpers: each helper is compared with a
// plain reference written here the long way, and the promises the drill
// relies on are checked on every input. A difference aborts, and libFuzzer
// keeps the input that showed it.
#include "uStringi.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Quotes a text for the report so that each byte can be told apart: a tab comes out as \x09 and a
// zero byte as \x00. Quote and backslash are escaped too, so the closing quote is unambiguous.
std::string Escaped(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        // Where char is signed, a byte such as 0xC3 would be negative and print as more than two
        // digits.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte < 127 && c != '"' && c != '\\') {
            out += c;
        } else {
            // Room for backslash, x, two digits and the terminating zero.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        }
    }
    return out + "\"";
}

// One input as the helpers see it: S is the text worked on, XZ the text to look for, XNA its
// replacement and N the length to pad to.
struct Case
{
    std::string S;
    std::string XZ;
    std::string XNA;
    std::uint8_t N = 0;
};

[[noreturn]] void Differs(const Case &input, const char *what, const std::string &got, const std::string &expected)
{
    // Escaped leaves no zero byte in its result, so %s prints each text to its end even when the
    // input holds zeros.
    std::fprintf(stderr, "%s differs\n  S   = %s\n  XZ  = %s\n  XNA = %s\n  N   = %u\n  got      %s\n  expected %s\n",
        what, Escaped(input.S).c_str(), Escaped(input.XZ).c_str(), Escaped(input.XNA).c_str(),
        static_cast<unsigned>(input.N), Escaped(got).c_str(), Escaped(expected).c_str());
    std::abort();
}

void Expect(const Case &input, const char *what, const std::string &got, const std::string &expected)
{
    if (got != expected)
        Differs(input, what, got, expected);
}

void Expect(const Case &input, const char *what, bool holds)
{
    if (!holds)
        Differs(input, what, "false", "true");
}

// The references: one character at a time, no shared code with the helpers.

std::string RefRTrim(const std::string &text)
{
    std::string result = text;
    while (!result.empty() && result.back() == ' ')
        result.pop_back();
    return result;
}

std::string RefLTrim(const std::string &text)
{
    std::string result;
    bool leading = true;
    // Only the first run of spaces goes: "  a b" gives "a b".
    for (const char c : text) {
        if (leading && c == ' ')
            continue;
        leading = false;
        result += c;
    }
    return result;
}

std::string RefTrim(const std::string &text)
{
    std::size_t first = 0;
    while (first < text.size() && text[first] == ' ')
        ++first;
    std::size_t last = text.size();
    // The bound at first matters for a text of spaces only: for three spaces both ends stop at 3
    // and the result is empty.
    while (last > first && text[last - 1] == ' ')
        --last;
    return std::string(text, first, last - first);
}

// The first occurrence of what, found by comparing at every position.
std::string RefReplace(const std::string &text, const std::string &what, const std::string &with)
{
    // An empty search text would otherwise match at position 0 and put the replacement in front.
    if (what.empty())
        return text;
    // Written as a sum because text.size() - what.size() would wrap around when the search text is
    // the longer one.
    for (std::size_t at = 0; at + what.size() <= text.size(); ++at) {
        if (std::equal(what.begin(), what.end(), text.begin() + static_cast<std::ptrdiff_t>(at))) {
            std::string result(text, 0, at);
            result += with;
            result.append(text, at + what.size());
            return result;
        }
    }
    return text;
}

// The count is the least length wanted, not the number of zeros: "7" with 3 gives "007", while
// "1234" with 3 stays as it is.
std::string RefLead0(const std::string &text, std::uint8_t count)
{
    std::string result = text;
    while (result.size() < count)
        result = "0" + result;
    return result;
}

std::string RefUpStr(const std::string &text)
{
    static constexpr std::string_view lower = "abcdefghijklmnopqrstuvwxyz";
    static constexpr std::string_view upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string result;
    for (const char c : text) {
        // Looked up in a table, so no locale plays a part; any byte outside a to z, zero included,
        // is not found and passes unchanged.
        const std::size_t letter = lower.find(c);
        result += letter == std::string_view::npos ? c : upper[letter];
    }
    return result;
}

void CheckTrims(const Case &input)
{
    const std::string &S = input.S;
    Expect(input, "RTrim", RTrim(S), RefRTrim(S));
    Expect(input, "LTrim", LTrim(S), RefLTrim(S));
    Expect(input, "Trim", Trim(S), RefTrim(S));
    Expect(input, "Trim is LTrim of RTrim", Trim(S), LTrim(RTrim(S)));
    const std::string trimmed = Trim(S);
    // The test for empty comes first, as front() and back() need at least one character.
    Expect(input, "Trim leaves no outer space", trimmed.empty() || (trimmed.front() != ' ' && trimmed.back() != ' '));
    Expect(input, "Trim twice", Trim(trimmed), trimmed);
}

void CheckReplace(const Case &input)
{
    const std::string expected = RefReplace(input.S, input.XZ, input.XNA);

    std::string inPlace = input.S;
    ReplS(inPlace, input.XZ, input.XNA);
    Expect(input, "ReplS", inPlace, expected);

    const std::string argument = input.S;
    // Passed as a non-const string, so that a change made through a reference would show against
    // argument.
    std::string kept = argument;
    Expect(input, "ReplSO", ReplSO(kept, input.XZ, input.XNA), expected);
    Expect(input, "ReplSO leaves its argument", kept, argument);
}

void CheckLead0(const Case &input)
{
    const std::string padded = Lead0(input.S, input.N);
    Expect(input, "Lead0", padded, RefLead0(input.S, input.N));
    Expect(input, "Lead0 length", padded.size() == std::max<std::size_t>(input.S.size(), input.N));
    Expect(input, "Lead0 never cuts", padded.ends_with(input.S));
    // Cannot wrap: the length check above has already aborted if padded were shorter than S.
    const std::size_t zeros = padded.size() - input.S.size();
    // At least, not exactly: S may start with zeros itself. "05" padded to 4 is "0005", with zeros
    // 2 and the first other character at 3. If there is none, npos is the largest value and
    // passes.
    Expect(input, "Lead0 pads with zeros", padded.find_first_not_of('0') >= zeros);
}

void CheckUpStr(const Case &input)
{
    const std::string upper = UpStr(input.S);
    Expect(input, "UpStr", upper, RefUpStr(input.S));
    Expect(input, "UpStr keeps the length", upper.size() == input.S.size());
    Expect(input, "UpStr twice", UpStr(upper), upper);
}

} // namespace

// The order of the Consume calls decides which bytes become which field, so changing it gives
// inputs already kept another meaning.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    Case input;
    input.N = provider.ConsumeIntegral<std::uint8_t>();
    // A search text cut out of S is found far more often than a random one,
    // so both the "found" and the "not found" roads are travelled.
    const auto cutFrom = provider.ConsumeIntegral<std::uint16_t>();
    const auto cutLength = provider.ConsumeIntegral<std::uint8_t>();
    input.S = provider.ConsumeRandomLengthString();
    input.XZ = provider.ConsumeRandomLengthString();
    // Takes all that is left, so it has to be the last read.
    input.XNA = provider.ConsumeRemainingBytesAsString();

    CheckTrims(input);
    CheckReplace(input);
    if (!input.S.empty()) {
        Case cut = input;
        // The remainder keeps the start inside S, which must not be empty here, and substr
        // shortens a length that runs past the end: with five characters, cutFrom 12 starts at 2.
        // A cutLength of 0 tries the empty search text.
        cut.XZ = input.S.substr(cutFrom % input.S.size(), cutLength);
        CheckReplace(cut);
    }
    CheckLead0(input);
    CheckUpStr(input);
    return 0;
}
