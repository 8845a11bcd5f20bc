// SPDX-License-Identifier: GPL-3.0-or-later
// Pattern catalogue of module uBorder_Patterns: every period a border can follow,
// grouped into classes by letter count and letter multiplicities, plus the
// description shown to the player for each class.
#pragma once

#include <array>
#include <string_view>

namespace rytm {

constexpr int Max_Letters = 8;
constexpr int Sequence_Total = 5268;
constexpr int Class_Total = 59;
constexpr int Description_Total = 60;
// Entry of Tab_Description shown for borders whose class is not told.
constexpr int Description_Generic = 59;

// A short ASCII text kept inline, so that records stay plain copyable data.
struct Short_Text {
    char Chars[Max_Letters + 1] = {};

    constexpr std::string_view view() const
    {
        int n = 0;
        while (n < Max_Letters && Chars[n] != '\0')
            ++n;
        return {Chars, static_cast<std::size_t>(n)};
    }
    constexpr int size() const { return static_cast<int>(view().size()); }
    constexpr char operator[](int i) const { return Chars[i]; }
    constexpr bool operator==(std::string_view other) const { return view() == other; }
    constexpr bool operator==(const Short_Text &) const = default;
};

// One pattern: a period written in first-occurrence order over "A".."H".
struct R_Sequence {
    Short_Text Collection; // the first Count letters of the alphabet
    int Count = 0;         // distinct letters, 1..8
    Short_Text MultiSet;   // the period's letters sorted, padded with spaces to 8
    Short_Text Sequence;   // the period itself
    int Period = 0;        // length of Sequence, 1..8
    constexpr bool operator==(const R_Sequence &) const = default;
};

struct R_Record_Sequences {
    int From = 0;  // index in Tab_Sequence of the class's first pattern
    int Count = 0; // patterns in the class
    constexpr bool operator==(const R_Record_Sequences &) const = default;
};

struct R_Description {
    int Lp = 0;
    const char *S = ""; // UTF-8
};

struct Catalogue_Tables {
    std::array<R_Sequence, Sequence_Total> Sequences{};
    std::array<R_Record_Sequences, Class_Total> Classes{};
};

// Derives the patterns and their classes from the catalogue's rule. The compiler does
// this for the program: the tables below are its result.
Catalogue_Tables Build_Catalogue();

extern const std::array<R_Sequence, Sequence_Total> &Tab_Sequence;
extern const std::array<R_Record_Sequences, Class_Total> &Tab_Record_Sequences;
extern const std::array<R_Description, Description_Total> Tab_Description;

} // namespace rytm
