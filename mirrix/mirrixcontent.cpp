// SPDX-License-Identifier: GPL-3.0-or-later
#include "mirrixcontent.h"

using Tovik::PassageExercise;
using Tovik::PassageLevel;
using Tovik::PassageRules;
using Tovik::PassageText;

namespace Mirrix {

namespace {

// Each row gives the level, the exercise, the first and last fragment index of its passage within
// that level's fragment array, the answer count and the answer indices in reading order. The
// ranges of one level follow on without gaps and end one short of fragmentsPerLevel: level 0 runs
// 0-11, 12-23 and so on to 48-59, and 59 + 1 = 60. The count must equal the length of the list;
// for example, {0, 0, 0, 11, 6, ...} lists six answers.
constexpr PassageExercise exerciseTable[] = {
    {0, 0, 0, 11, 6, {1, 3, 4, 7, 8, 10}},
    {0, 1, 12, 23, 6, {13, 15, 16, 18, 21, 22}},
    {0, 2, 24, 35, 5, {24, 27, 29, 32, 35}},
    {0, 3, 36, 47, 5, {37, 38, 42, 45, 47}},
    {0, 4, 48, 59, 6, {49, 50, 55, 56, 58, 59}},
    {1, 0, 0, 11, 7, {0, 2, 3, 4, 6, 7, 11}},
    {1, 1, 12, 23, 5, {13, 15, 16, 19, 23}},
    {1, 2, 24, 38, 4, {26, 28, 31, 34}},
    {1, 3, 39, 53, 5, {39, 42, 48, 49, 52}},
    {1, 4, 54, 69, 6, {55, 57, 60, 64, 68, 69}},
    {2, 0, 0, 9, 3, {2, 4, 8}},
    {2, 1, 10, 24, 5, {10, 13, 18, 21, 24}},
    {2, 2, 25, 41, 5, {25, 30, 31, 38, 41}},
    {2, 3, 42, 56, 4, {42, 45, 49, 52}},
    {2, 4, 57, 76, 5, {59, 63, 67, 68, 73}},
    {3, 0, 0, 23, 8, {1, 3, 7, 10, 13, 15, 18, 22}},
    {3, 1, 24, 43, 7, {26, 29, 32, 35, 37, 40, 42}},
    {3, 2, 44, 63, 7, {45, 48, 51, 55, 56, 60, 62}},
    {3, 3, 64, 83, 7, {65, 67, 70, 73, 77, 80, 82}},
    {3, 4, 84, 101, 7, {85, 87, 89, 93, 95, 98, 100}},
    {4, 0, 0, 32, 12, {1, 5, 7, 10, 14, 15, 18, 21, 24, 27, 29, 31}},
    {4, 1, 33, 62, 11, {34, 38, 41, 44, 46, 48, 50, 54, 56, 59, 61}},
    {4, 2, 63, 96, 11, {64, 67, 69, 72, 75, 79, 84, 87, 90, 92, 95}},
    {4, 3, 97, 124, 10, {97, 101, 102, 107, 110, 113, 116, 118, 122, 123}},
    {4, 4, 125, 156, 9, {126, 129, 133, 136, 139, 144, 148, 150, 155}},
};

// A target (drawn mirrored) in brackets; a bar cuts where no target does.
// Level 0: a pair is one word, its copies spaced apart. Level 1: a group of
// letters is one word; exercises 0 and 1 stand every character alone.
// Level 2: every letter of a word is a piece of its own.
// clang-format off
constexpr PassageText passageTable[] = {
    {0, 0, {{{2520, "f[f] h[h] [t]t"}, {3960, "k[k] [e]e [j]j"}}}},
    {0, 1, {{{2520, "m[m] n[n] [5]5"}, {3960, "[r]r s[s] [u]u"}}}},
    {0, 2, {{{2520, "[3]3 z[z] B[B]"}, {3960, "C|C [D]D E[E]"}}}},
    {0, 3, {{{2520, "F[F] [G]G 4|4"}, {3960, "[K]K 9[9] N[N]"}}}},
    {0, 4, {{{2520, "R[R] [S]S Y|Y"}, {3960, "Z[Z] [Q]Q [K][K]"}}}},

    {1, 0, {{{2520, "[R] L [Q] [t] [B] C"}, {3960, "[J] [D] e f h [2]"}}}},
    {1, 1, {{{2520, "J [3] 1 [L] [m] 4"}, {3960, "p [6] s t 7 [y]"}}}},
    {1, 2, {{{2520, "A|b[c] d[e]f g[h]i"}, {3960, "j[k]l m|n|o"}}}},
    {1, 3, {{{2520, "[P]Q|r [s]t|u v|w|x"}, {3960, "[y][z]a c[e]g"}}}},
    {1, 4, {{{2520, "H[L] J[N] P|Q [S]U"}, {3720, "W|Y [Z]R b|e [f][h]"}}}},

    {2, 0, {{{3120, "a|t [t]o [b]e i|t [h]e"}}}},
    {2, 1, {{{2520, "[f]a|t [c]a|t f|o[r]"}, {3720, "h|a[d] w|a[s]"}}}},
    {2, 2, {{{2520, "[b]a|t j|u[g] [k]i|t|e"}, {3720, "l|a|m[p] m|a[p]"}}}},
    {2, 3, {{{2520, "[h]a|t [d]o|g e[g]g"}, {3720, "f[e]e|t t|o"}}}},
    {2, 4, {{{2520, "n|i[c]e o|p[e]n p|e[n]"}, {3720, "[q]u|e|e|n [r]i|c|e"}}}},

    {3, 0, {{
        {1920, "The [d]og [r]an after"},
        {2880, "t[h]e ca[t]. Th[e]"},
        {3720, "cat [r]an a[f]ter"},
        {4680, "the mou[s]e."},
    }}},
    {3, 1, {{
        {2160, "The mous[e] ate"},
        {3240, "t[h]e chee[s]e. Th[e]"},
        {4320, "c[h]eese i[s] all [g]one."},
    }}},
    {3, 2, {{
        {1920, "My [p]arents wen[t]"},
        {2880, "to t[h]e shop."},
        {3720, "The[y] [b]ought some"},
        {4680, "mo[r]e [c]heese."},
    }}},
    {3, 3, {{
        {1920, "Th[e] ki[d]s shared"},
        {2880, "[s]ome c[h]eese."},
        {3720, "Their pa[r]ents were"},
        {4680, "[h]ap[p]y."},
    }}},
    {3, 4, {{
        {2160, "The [p]arty [b]egan [a]t"},
        {3240, "noon. T[h]e [c]heese"},
        {4320, "wa[s] a [h]it."},
    }}},

    {4, 0, {{
        {1800, "Once [t]here was a"},
        {2520, "[b]aseball [t]eam an[d] its"},
        {3240, "kids ha[d] [d]ifferent"},
        {3960, "num[b]ers, exce[p]t two"},
        {4680, "[p]layers ha[d] num[b]er [7]."},
    }}},
    {4, 1, {{
        {1800, "Flowers [b]looming in"},
        {2520, "t[h]e fiel[d] stood a[s]"},
        {3240, "perk[y] as [d]ancers."},
        {3960, "[E]ach flower ha[d] pink"},
        {4680, "[p]etals an[d] thin [s]tems."},
    }}},
    {4, 2, {{
        {1800, "Ca[r]s racin[g] aroun[d]"},
        {2520, "the trac[k] made su[c]h"},
        {3240, "a lou[d] noise. The fans"},
        {3960, "yelle[d] over the [r]oar"},
        {4680, "o[f] the [c]ar en[g]ines."},
    }}},
    {4, 3, {{
        {1800, "[P]ainting is unlike [a]"},
        {2520, "[p]icture taken by a"},
        {3240, "[p]hotographer. T[h]e real"},
        {3960, "[b]eauty can [b]e [s]een"},
        {4680, "on th[e] [c]anvas."},
    }}},
    {4, 4, {{
        {1800, "The [s]mell of [c]ookies"},
        {2520, "and warm [b]aked brea[d]"},
        {3240, "was deli[g]htful. The air"},
        {3960, "grew [s]o sweet the"},
        {4680, "[k]ids [r]an to the kitc[h]en."},
    }}},
};
// clang-format on

// Level 0: copies of a pair 300 twips apart, pairs 600; level 1: letters of
// a group 45 apart, groups (and the single characters) 600; levels 2 to 4:
// the pieces of a word touch.
constexpr PassageLevel levelTable[] = {
    {QRect(2880, 1680, 7215, 3975), 36, 840, 600, 300}, {QRect(2880, 1680, 7215, 3975), 36, 840, 600, 45},
    {QRect(2880, 1680, 7215, 3975), 36, 840, 360, 0},   {QRect(2880, 1680, 7215, 3975), 36, 840, 240, 0},
    {QRect(2880, 1680, 7215, 3975), 30, 690, 200, 0},
};

} // namespace

// The three accessors return spans over namespace-scope constexpr arrays, so the spans stay valid
// for the whole run and callers can only read through them.
std::span<const PassageExercise> exercises()
{
    return exerciseTable;
}

// Rows follow the same level and exercise order as exerciseTable, and the tests find a passage by
// its level and exercise.
std::span<const PassageText> passages()
{
    return passageTable;
}

// Entries are in level order 0 to 4, and all five share one page rectangle, so every exercise's
// page lands in the same place.
std::span<const PassageLevel> levels()
{
    return levelTable;
}

// Gives the bounds and target rules shared by all levels, then line tops and gap ranges chosen by
// level. The line tops must match the tops written for that exercise in passageTable.
PassageRules rules(qint16 level, qint16 exercise)
{
    PassageRules r;
    // Each target is a single character, so a two-letter target such as "[do]" fails the content
    // check.
    r.singleCharacterTargets = true;
    // Levels 0 to 2 split every character into its own fragment, while levels 3 and 4 let
    // untargeted letters run together, as "ca" does in "ca[t]".
    r.everyCharacterAFragment = level <= 2;
    // Lines may start 100 to 1920 right of the page's left edge at 2880, and must end at least 140
    // short of its right edge (2880 + 7215 = 10095; 10095 - 140 = 9955).
    r.lineLeftMin = 2980;
    r.lineLeftMax = 4800;
    r.lineRightMax = 9955;
    // Every line keeps white beside it on the page, as on spotrel's.
    r.minPageMargin = 180;
    switch (level) {
    case 0:
        // Both lines match every level 0 passage.
        r.lineTops = {2520, 3960};
        // The gap ranges bracket levelTable's spacing. Copies set 300 apart may measure 165 to
        // 435, and pairs set 600 apart may measure 405 to 795, so the two ranges overlap only from
        // 405 to 435.
        r.minPieceGap = 165; // the copies of a pair
        r.maxPieceGap = 435;
        r.minWordGap = 405; // the pairs
        r.maxWordGap = 795;
        break;
    case 1:
        // Exercise 4 moves its second line up to 3720, as its passage does.
        r.lineTops = exercise == 4 ? QList<int>{2520, 3720} : QList<int>{2520, 3960};
        // The piece and word ranges are both 15 to 915 because level 1 mixes groups with letters
        // 45 apart and lone characters 600 apart, so this rule does not tell the two apart.
        r.minPieceGap = 15; // inside a group...
        r.maxPieceGap = 915;
        r.minWordGap = 15; // ...to between groups
        r.maxWordGap = 915;
        break;
    default:
        // Level 2 exercise 0 is the single line at 3120. Level 3 exercises 1 and 4 have three
        // lines and the others have four.
        if (level == 2)
            r.lineTops = exercise == 0 ? QList<int>{3120} : QList<int>{2520, 3720};
        else if (level == 3)
            r.lineTops = exercise == 1 || exercise == 4 ? QList<int>{2160, 3240, 4320}
                                                        : QList<int>{1920, 2880, 3720, 4680};
        else
            r.lineTops = {1800, 2520, 3240, 3960, 4680};
        // The pieces of a word touch (spacing 0), so a small gap or up to 90 of overlap is
        // allowed, while word gaps of 105 to 860 cover the 360, 240 and 200 set in levelTable.
        r.maxPieceGap = 75;
        r.maxPieceOverlap = 90;
        r.minWordGap = 105;
        r.maxWordGap = 860;
        break;
    }
    return r;
}

} // namespace Mirrix
