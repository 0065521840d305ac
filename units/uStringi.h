// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// Text helpers on byte strings: one byte is one character, and the only
// blank they know is the space (code 32).

std::string LTrim(std::string S);
std::string RTrim(std::string S);
std::string Trim(std::string S);

// Replaces the first occurrence of XZ in S by XNA; an empty XZ is never found.
void ReplS(std::string &S, const std::string &XZ, const std::string &XNA);
std::string ReplSO(std::string S, const std::string &XZ, const std::string &XNA);

// Pads S on the left with "0" up to N characters; never shortens it.
std::string Lead0(std::string S, std::uint8_t N);

// Upper-cases "a" to "z" only, so bytes above 127 (parts of UTF-8 sequences) stay intact.
std::string UpStr(std::string S);
