// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "uStringi.h"

std::string RTrim(std::string S)
{
    std::size_t end = S.size();
    // Checking end first keeps the index in range when S is empty or all spaces.
    while (end > 0 && S[end - 1] == ' ')
        --end;
    S.resize(end);
    return S;
}

std::string LTrim(std::string S)
{
    std::size_t start = 0;
    while (start < S.size() && S[start] == ' ')
        ++start;
    // For all spaces start equals S.size(), which substr accepts, giving an empty string.
    return S.substr(start);
}

std::string Trim(std::string S)
{
    return LTrim(RTrim(std::move(S)));
}

void ReplS(std::string &S, const std::string &XZ, const std::string &XNA)
{
    // find would match an empty XZ at 0 and XNA would be inserted there.
    if (XZ.empty())
        return;
    const std::size_t at = S.find(XZ);
    if (at != std::string::npos)
        S.replace(at, XZ.size(), XNA);
}

std::string ReplSO(std::string S, const std::string &XZ, const std::string &XNA)
{
    ReplS(S, XZ, XNA);
    return S;
}

std::string Lead0(std::string S, std::uint8_t N)
{
    // This test also keeps the unsigned subtraction from wrapping; "7" with N = 3 becomes "007".
    if (S.size() < N)
        S.insert(0, N - S.size(), '0');
    return S;
}

std::string UpStr(std::string S)
{
    for (char &c : S) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return S;
}
