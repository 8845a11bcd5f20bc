// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue is derived from its defining rule instead of being typed in, by the
// compiler: every primitive restricted-growth word of length 1..8, classed by (letter
// count, sorted multiplicities), classes in a fixed order, and inside a class ordered
// by multiset, then by the word itself.
#include "patterns/catalogue.h"

#include <QtGlobal>

#include <algorithm>
#include <vector>

namespace rytm {
namespace {

// Restricted-growth words of length 1..8 number 1+2+5+15+52+203+877+4140.
constexpr int Candidate_Total = 5295;

// One candidate period on its way through the derivation. grow fills Letters, Period and
// Letter_Count; Derive_Catalogue later adds Class and Sorted on its own copy. Entries from Period
// on stay '\0' in both arrays, so comparing all Max_Letters entries of two words of equal period
// is well defined.
struct Word {
    char Letters[Max_Letters] = {};
    int Period = 0;
    int Letter_Count = 0;
    // -1 until a key in the class list matches. It must be set before the word is sorted or
    // written out, because it then serves as an index into Catalogue_Tables::Classes.
    int Class = -1;
    char Sorted[Max_Letters] = {};
};

// What two words must share to be in one class: how many letters they use and how often each is
// used, whichever letter has which count. AAB and ABB both give {1, 2} with Size 2. The parts add
// up to the period, so all words of one class have the same length.
struct Class_Key {
    int Parts[Max_Letters] = {}; // multiplicities, ascending
    int Size = 0;
};

// Sorts the first `count` (at most Max_Letters) of a word's entries by insertion, which
// is what std::sort does with so few; its paths for long ranges, which the optimiser
// cannot rule out here, made GCC 14 see subscripts past these arrays.
template <typename T>
constexpr void sort_first(T (&entries)[Max_Letters], int count)
{
    // The entries before i are already in order; entry i moves left until its left neighbour is
    // not larger. A count of 0 or 1 leaves the array as it is.
    for (int i = 1; i < count; ++i)
        for (int j = i; j > 0 && entries[j] < entries[j - 1]; --j)
            std::swap(entries[j], entries[j - 1]);
}

// Tells whether a word is its own shortest period. A border that repeats ABAB is the same as one
// that repeats AB, so ABAB has to be dropped or one border would be listed twice. A word of length
// 1 has no shorter block to test and passes.
constexpr bool is_primitive(const Word &w)
{
    for (int d = 1; d < w.Period; ++d) {
        // Only a block length that divides the period can tile the word. ABA agrees with itself at
        // distance 2, yet repeating it gives ABAABA, which is not a run of AB.
        if (w.Period % d != 0)
            continue;
        bool repeats = true;
        // Comparing each letter with the one d places earlier is enough: equality carries on from
        // block to block. For ABAB and d = 2, places 2 and 3 match places 0 and 1, so the word is
        // rejected.
        for (int i = d; i < w.Period && repeats; ++i)
            repeats = w.Letters[i] == w.Letters[i - d];
        if (repeats)
            return false;
    }
    return true;
}

using Word_List = std::vector<Word>;

// Extends a restricted-growth prefix letter by letter; a letter may repeat any
// earlier letter or be the next unused one.
constexpr void grow(Word_List &out, Word &w, int length, int used)
{
    // On entry the first `length` letters are set and use exactly the letters 0..used - 1. The
    // copy is taken here because the same w is overwritten as soon as the recursion backs up to
    // try the next letter.
    if (length == w.Period) {
        w.Letter_Count = used;
        out.push_back(w);
        return;
    }
    // The value `used` is itself the index of the next new letter, hence the inclusive bound.
    // After AB, used is 2 and the choices are A, B and C. Since a new letter can only be the next
    // one, renamed forms such as BA never arise, and each pattern is produced once.
    for (int letter = 0; letter <= used && letter < Max_Letters; ++letter) {
        w.Letters[length] = static_cast<char>('A' + letter);
        // The count grows only when the new letter was taken: with used = 2, choosing B (1) keeps
        // it at 2 and choosing C (2) makes it 3.
        grow(out, w, length + 1, std::max(used, letter + 1));
    }
}

// Counts each letter, then sorts the counts so that the letters' identities drop out. ABBCB has A
// once, B three times and C once, which gives {1, 1, 3} with Size 3. Letters are used without
// gaps, so the first Size parts are all at least 1.
constexpr Class_Key key_of(const Word &w)
{
    Class_Key key;
    key.Size = w.Letter_Count;
    for (int i = 0; i < w.Period; ++i)
        ++key.Parts[w.Letters[i] - 'A'];
    sort_first(key.Parts, key.Size);
    return key;
}

// Both keys must have their parts in ascending order, as key_of and class_order leave them; {1, 2}
// and {2, 1} would count as different.
constexpr bool same_key(const Class_Key &a, const Class_Key &b)
{
    if (a.Size != b.Size)
        return false;
    for (int i = 0; i < a.Size; ++i)
        if (a.Parts[i] != b.Parts[i])
            return false;
    return true;
}

// The position of a key in Items is its class number, so the order of insertion is part of the
// catalogue's meaning: Tab_Description is laid out in the same order.
struct Class_List {
    std::array<Class_Key, Class_Total> Items{};
    int Size = 0;
};

// Ascending part sequences of a given size with a sum above the size and at most 8,
// produced in lexicographic order.
constexpr void partitions(Class_List &out, Class_Key &key, int index, int smallest, int sum)
{
    if (index == key.Size) {
        // A sum equal to the size means all ones, a key class_order has already entered. Taking it
        // again for k = 2..7 would add six duplicates and run past Class_Total.
        if (sum > key.Size)
            out.Items[out.Size++] = key;
        return;
    }
    // Later parts are at least as large as this one, so the smallest total still reachable is sum
    // plus this part for itself and for each place after it. With three parts the first can be 1
    // or 2, as three 3s already make 9. Starting from `smallest` keeps the parts ascending and
    // yields each set of counts once.
    for (int part = smallest; sum + part + (key.Size - index - 1) * part <= Max_Letters; ++part) {
        key.Parts[index] = part;
        partitions(out, key, index + 1, part, sum + part);
    }
}

// Lists every key a primitive word of up to 8 letters can have, each once. The numbers follow from
// the two loops: k = 2 starts with {1, 2} as class 8 and ends with {4, 4} as class 22, then k = 3
// opens with {1, 1, 2} as class 23.
constexpr Class_List class_order()
{
    Class_List list;
    // Classes 0..7: all letters different.
    for (int k = 1; k <= Max_Letters; ++k) {
        Class_Key key;
        key.Size = k;
        for (int i = 0; i < k; ++i)
            key.Parts[i] = 1;
        list.Items[list.Size++] = key;
    }
    // Classes 8..58: k = 2..7, partitions with a repeated letter.
    for (int k = 2; k < Max_Letters; ++k) {
        Class_Key key;
        key.Size = k;
        partitions(list, key, 0, 1, 0);
    }
    return list;
}

// Class comes first so that each class ends up as one unbroken run, which the From and Count
// records depend on. Within class 8 the order is AAB, ABA, ABB: the first two share the multiset
// AAB and are separated by the word itself. Distinct words never compare equal, so the result does
// not depend on std::sort being unstable.
constexpr bool before(const Word &a, const Word &b)
{
    if (a.Class != b.Class)
        return a.Class < b.Class;
    for (int i = 0; i < Max_Letters; ++i)
        if (a.Sorted[i] != b.Sorted[i])
            return a.Sorted[i] < b.Sorted[i];
    for (int i = 0; i < Max_Letters; ++i)
        if (a.Letters[i] != b.Letters[i])
            return a.Letters[i] < b.Letters[i];
    return false;
}

// The catalogue from its rule.
constexpr Catalogue_Tables Derive_Catalogue()
{
    // Both vectors are working storage released before the function returns. The result has to
    // hold plain arrays only, since a constexpr variable cannot keep memory allocated during its
    // evaluation.
    Word_List all;
    all.reserve(Candidate_Total);
    for (int p = 1; p <= Max_Letters; ++p) {
        Word w;
        w.Period = p;
        // grow expects a valid prefix, and every restricted-growth word begins with A; hence the
        // start at length 1 with one letter used. For p = 1 that prefix is already the whole word.
        w.Letters[0] = 'A';
        grow(all, w, 1, 1);
    }

    const Class_List classes = class_order();
    std::vector<Word> kept;
    kept.reserve(Sequence_Total);
    // Each word is taken by value because its class and sorted letters are filled in here.
    for (Word w : all) {
        if (!is_primitive(w))
            continue;
        const Class_Key key = key_of(w);
        // The keys in the list are all different, so at most one matches and the loop needs no
        // early exit.
        for (int c = 0; c < classes.Size; ++c)
            if (same_key(classes.Items[c], key))
                w.Class = c;
        for (int j = 0; j < w.Period; ++j)
            w.Sorted[j] = w.Letters[j];
        sort_first(w.Sorted, w.Period);
        kept.push_back(w);
    }
    std::sort(kept.begin(), kept.end(), before);

    Catalogue_Tables cat;
    // Sequence_Total has to equal the number of words kept. The index i becomes the pattern's
    // place in Tab_Sequence, and From is expressed in it.
    for (int i = 0; i < Sequence_Total; ++i) {
        const Word &w = kept[i];
        R_Sequence &s = cat.Sequences[i];
        s.Count = w.Letter_Count;
        s.Period = w.Period;
        for (int j = 0; j < Max_Letters; ++j) {
            if (j < w.Letter_Count)
                s.Collection.Chars[j] = static_cast<char>('A' + j);
            // The texts end differently. Collection and Sequence keep '\0' after their last
            // letter, so their size() is Count and Period, while MultiSet is filled up with spaces
            // and always has size 8. ABBCB gives "ABC", "ABBCB" and "ABBBC" followed by three
            // spaces.
            s.MultiSet.Chars[j] = j < w.Period ? w.Sorted[j] : ' ';
            if (j < w.Period)
                s.Sequence.Chars[j] = w.Letters[j];
        }
        R_Record_Sequences &c = cat.Classes[w.Class];
        // A count of zero marks the first pattern met of a class, so this test has to come before
        // the increment. Classes 0..7 hold one pattern each, which puts class 8 at From = 8 with
        // Count = 3 and class 9 at From = 11.
        if (c.Count == 0)
            c.From = i;
        ++c.Count;
    }
    return cat;
}

// The program's copy is constant data: a game reads one pattern of it, and the pages
// it does not read need not be in memory, where a copy built at the start took 200 KiB
// of the program's own memory for good.
constexpr Catalogue_Tables The_Catalogue = Derive_Catalogue();

} // namespace

// Goes through the derivation again and returns a separate set of tables by value instead of
// handing out The_Catalogue.
Catalogue_Tables Build_Catalogue()
{
    return Derive_Catalogue();
}

// These references give other files access to data that is itself local to this one. They bind to
// a constant object during constant initialisation, so start-up code elsewhere can already read
// through them.
const std::array<R_Sequence, Sequence_Total> &Tab_Sequence = The_Catalogue.Sequences;
const std::array<R_Record_Sequences, Class_Total> &Tab_Record_Sequences = The_Catalogue.Classes;

// Classes of equal letter count and period share one text. Each text is written out
// whole, so that it can be translated whole.
constexpr std::array<R_Description, Description_Total> Tab_Description = {{
    // all letters different, k = 1..8
    {0, QT_TRANSLATE_NOOP("Description", "Szlaczek zbudowany jest z jednego powtarzającego się piktogramu.")},
    {1, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z dwóch powtarzających się zgodnie z pewną regułą piktogramów.")},
    {2, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z trzech powtarzających się zgodnie z pewną regułą piktogramów.")},
    {3, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z czterech powtarzających się zgodnie z pewną regułą piktogramów.")},
    {4, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z pięciu powtarzających się zgodnie z pewną regułą piktogramów.")},
    {5, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z sześciu powtarzających się zgodnie z pewną regułą piktogramów.")},
    {6, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z siedmiu powtarzających się zgodnie z pewną regułą piktogramów.")},
    {7, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z ośmiu powtarzających się zgodnie z pewną regułą piktogramów.")},
    // two letters
    {8, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z dwóch piktogramów, które powtarzają się co trzy miejsca.")},
    {9, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z dwóch piktogramów, które powtarzają się co cztery miejsca.")},
    {10, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z dwóch piktogramów, które powtarzają się co pięć miejsc.")},
    {11, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z dwóch piktogramów, które powtarzają się co sześć miejsc.")},
    {12, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z dwóch piktogramów, które powtarzają się co siedem miejsc.")},
    {13, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z dwóch piktogramów, które powtarzają się co osiem miejsc.")},
    {14, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z dwóch piktogramów, które powtarzają się co cztery miejsca.")},
    {15, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z dwóch piktogramów, które powtarzają się co pięć miejsc.")},
    {16, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z dwóch piktogramów, które powtarzają się co sześć miejsc.")},
    {17, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z dwóch piktogramów, które powtarzają się co siedem miejsc.")},
    {18, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z dwóch piktogramów, które powtarzają się co osiem miejsc.")},
    {19, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z dwóch piktogramów, które powtarzają się co sześć miejsc.")},
    {20, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z dwóch piktogramów, które powtarzają się co siedem miejsc.")},
    {21, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z dwóch piktogramów, które powtarzają się co osiem miejsc.")},
    {22, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z dwóch piktogramów, które powtarzają się co osiem miejsc.")},
    // three letters
    {23, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z trzech piktogramów, które powtarzają się co cztery miejsca.")},
    {24, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z trzech piktogramów, które powtarzają się co pięć miejsc.")},
    {25, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z trzech piktogramów, które powtarzają się co sześć miejsc.")},
    {26, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z trzech piktogramów, które powtarzają się co siedem miejsc.")},
    {27, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z trzech piktogramów, które powtarzają się co osiem miejsc.")},
    {28, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z trzech piktogramów, które powtarzają się co pięć miejsc.")},
    {29, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z trzech piktogramów, które powtarzają się co sześć miejsc.")},
    {30, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z trzech piktogramów, które powtarzają się co siedem miejsc.")},
    {31, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z trzech piktogramów, które powtarzają się co osiem miejsc.")},
    {32, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z trzech piktogramów, które powtarzają się co siedem miejsc.")},
    {33, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z trzech piktogramów, które powtarzają się co osiem miejsc.")},
    {34, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z trzech piktogramów, które powtarzają się co sześć miejsc.")},
    {35, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z trzech piktogramów, które powtarzają się co siedem miejsc.")},
    {36, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z trzech piktogramów, które powtarzają się co osiem miejsc.")},
    {37, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z trzech piktogramów, które powtarzają się co osiem miejsc.")},
    // four letters
    {38, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z czterech piktogramów, które powtarzają się co pięć miejsc.")},
    {39, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z czterech piktogramów, które powtarzają się co sześć miejsc.")},
    {40, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z czterech piktogramów, które powtarzają się co siedem miejsc.")},
    {41, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z czterech piktogramów, które powtarzają się co osiem miejsc.")},
    {42, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z czterech piktogramów, które powtarzają się co sześć miejsc.")},
    {43, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z czterech piktogramów, które powtarzają się co siedem miejsc.")},
    {44, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z czterech piktogramów, które powtarzają się co osiem miejsc.")},
    {45, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z czterech piktogramów, które powtarzają się co osiem miejsc.")},
    {46, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z czterech piktogramów, które powtarzają się co siedem miejsc.")},
    {47, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z czterech piktogramów, które powtarzają się co osiem miejsc.")},
    {48, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z czterech piktogramów, które powtarzają się co osiem miejsc.")},
    // five letters
    {49, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z pięciu piktogramów, które powtarzają się co sześć miejsc.")},
    {50, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z pięciu piktogramów, które powtarzają się co siedem miejsc.")},
    {51, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z pięciu piktogramów, które powtarzają się co osiem miejsc.")},
    {52, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z pięciu piktogramów, które powtarzają się co siedem miejsc.")},
    {53, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z pięciu piktogramów, które powtarzają się co osiem miejsc.")},
    {54, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z pięciu piktogramów, które powtarzają się co osiem miejsc.")},
    // six and seven letters
    {55, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z sześciu piktogramów, które powtarzają się co siedem miejsc.")},
    {56, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z sześciu piktogramów, które powtarzają się co osiem miejsc.")},
    {57, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z sześciu piktogramów, które powtarzają się co osiem miejsc.")},
    {58, QT_TRANSLATE_NOOP("Description",
                          "Szlaczek zbudowany jest z siedmiu piktogramów, które powtarzają się co osiem miejsc.")},
    // level 13 mixes classes and tells none of them
    {59, QT_TRANSLATE_NOOP("Description",
                           "Szlaczek zbudowany jest z kilku piktogramów, które powtarzają się zgodnie z pewną regułą.")},
}};

} // namespace rytm
