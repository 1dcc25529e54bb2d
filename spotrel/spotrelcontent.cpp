// SPDX-License-Identifier: GPL-3.0-or-later
#include "spotrelcontent.h"

using Tovik::PassageExercise;
using Tovik::PassageLevel;
using Tovik::PassageText;

namespace Spotrel {

namespace {

// Each row gives the level, the exercise, the first and last fragment index of its passage (both
// inclusive), the target count, the target indices in the order they must be clicked, and the
// second instruction line. Within a level the ranges follow one another from 0 up to the level's
// fragment count less one. Level 0 runs 0-19, 20-36, 37-54, 55-75 and 76-91, so it ends at 91 for
// a size of 92. For level 0 exercise 0 the fragments A, c, a, t, w, a, s, h, a, ppy, to, e, a, t,
// a, bowl, of, tun, a and the period put the seven a letters at 0, 2, 5, 8, 12, 14 and 18.
constexpr PassageExercise exerciseTable[] = {
    {0, 0, 0, 19, 7, {0, 2, 5, 8, 12, 14, 18}, "all the ''A'' or ''a'' letters."},
    {0, 1, 20, 36, 7, {20, 23, 25, 27, 29, 32, 34}, "all the ''E'' or ''e'' letters."},
    {0, 2, 37, 54, 7, {37, 41, 42, 46, 47, 51, 53}, "all the ''O'' or ''o'' letters."},
    {0, 3, 55, 75, 7, {55, 57, 60, 63, 67, 71, 74}, "all the ''I'' or ''i'' letters."},
    {0, 4, 76, 91, 5, {78, 82, 85, 88, 90}, "all the ''U'' or ''u'' letters."},
    {1, 0, 0, 27, 10, {1, 3, 5, 7, 10, 14, 17, 20, 23, 26}, "all the ''T'' or ''t'' letters."},
    {1, 1, 28, 47, 7, {28, 31, 34, 37, 40, 41, 46}, "all the ''S'' or ''s'' letters."},
    {1, 2, 48, 74, 9, {48, 50, 52, 55, 57, 62, 63, 65, 73}, "all the ''L'' or ''l'' letters."},
    {1, 3, 75, 100, 7, {75, 81, 83, 85, 90, 94, 99}, "all the ''R'' or ''r'' letters."},
    {1, 4, 101, 123, 7, {101, 103, 107, 111, 114, 116, 120}, "all the ''W'' or ''w'' letters."},
    {2, 0, 0, 20, 4, {2, 8, 14, 18}, "all the grouped letters ''is''."},
    {2, 1, 21, 40, 3, {24, 29, 37}, "all the grouped letters ''er''."},
    {2, 2, 41, 64, 4, {46, 51, 58, 61}, "all the grouped letters ''tt''."},
    {2, 3, 65, 86, 4, {68, 72, 74, 85}, "all the grouped letters ''ch''."},
    {2, 4, 87, 110, 4, {89, 93, 99, 105}, "all the grouped letters ''ed''."},
    {3, 0, 0, 26, 5, {4, 10, 16, 21, 25}, "all the grouped letters ''and''."},
    {3, 1, 27, 47, 3, {28, 35, 41}, "all the grouped letters ''hes''."},
    {3, 2, 48, 73, 3, {56, 59, 71}, "all the grouped letters ''its''."},
    {3, 3, 74, 94, 4, {75, 78, 81, 93}, "all the grouped letters ''ers''."},
    {3, 4, 95, 120, 4, {97, 103, 110, 119}, "all the grouped letters ''est''."},
    {4, 0, 0, 40, 9, {3, 5, 17, 22, 24, 29, 32, 35, 38}, "all the ''T'' and ''t'' letters."},
    {4, 1, 41, 82, 10, {46, 49, 56, 61, 66, 68, 71, 76, 78, 81}, "all the ''R'' and ''r'' letters."},
    {4, 2, 83, 122, 9, {85, 87, 89, 99, 103, 105, 110, 114, 118}, "all the ''S'' and ''s'' letters."},
    {4, 3, 123, 162, 8, {124, 127, 133, 137, 140, 147, 156, 158}, "all the ''D'' and ''d'' letters."},
    {4, 4, 163, 196, 6, {171, 176, 180, 188, 191, 193}, "all the ''B'' and ''b'' letters."},
};

// Targets in brackets; a bar cuts off punctuation or, once, a word with no
// target (you're). The five passages of level 4 tell one story; its
// quotation marks are fragments of their own.
// clang-format off
constexpr PassageText passageTable[] = {
    {0, 0, {{
        {2640, "[A] c[a]t w[a]s h[a]ppy to"},
        {3840, "e[a]t [a] bowl of tun[a]."},
    }}},
    {0, 1, {{
        {2640, "[E]ating v[e]g[e]tabl[e]s"},
        {3840, "mak[e]s on[e] strong[e]r."},
    }}},
    {0, 2, {{
        {2640, "[O]pen the d[o][o]r and"},
        {3840, "l[o][o]k at th[o]se [o]wls."},
    }}},
    {0, 3, {{
        {2640, "[I]t [i]s t[i]me to [i]nvent"},
        {3840, "a k[i]te that fl[i]es h[i]gh."},
    }}},
    {0, 4, {{
        {2640, "I fo[u]nd a n[u]t right"},
        {3840, "[u]nder yo[u]r [u]mbrella."},
    }}},

    {1, 0, {{
        {2160, "I[t] is [t]ime [t]o [t]each"},
        {3120, "all [t]he puppies how"},
        {3960, "[t]o wave. [T]hey can"},
        {4800, "[t]hen wave [t]o o[t]hers."},
    }}},
    {1, 1, {{
        {2160, "[S]mall children [s]it on"},
        {3480, "[s]mall chair[s]. Adult[s]"},
        {4680, "[s]it on big chair[s]."},
    }}},
    {1, 2, {{
        {2160, "[L]itt[l]e [l]ambs are"},
        {3120, "[l]oveab[l]e, but they"},
        {3960, "wi[l][l] tramp[l]e you if"},
        {4800, "you are not carefu[l]."},
    }}},
    {1, 3, {{
        {2160, "[R]abbits can hop, dig"},
        {3120, "and [r]un. [R]eindee[r]s"},
        {3960, "pull and stee[r]. Both"},
        {4800, "a[r]e fast and can [r]un."},
    }}},
    {1, 4, {{
        {2160, "[W]agons [w]ill take the"},
        {3120, "[w]hole flock of [w]ooly"},
        {3960, "sheep [w]hen [w]e fix"},
        {4800, "the [w]heels at noon."},
    }}},

    {2, 0, {{
        {2160, "I w[is]h I may I"},
        {3120, "w[is]h I might have"},
        {3960, "w[is]dom on th[is]"},
        {4800, "wonderful night."},
    }}},
    {2, 1, {{
        {2160, "Use a bett[er] pen for"},
        {3120, "your lett[er]. Then"},
        {3960, "Mom can read your"},
        {4800, "lett[er] with a smile."},
    }}},
    {2, 2, {{
        {2160, "My pal has a Se[tt]er."},
        {3120, "He runs be[tt]er than"},
        {3960, "my dog, a li[tt]le"},
        {4800, "mu[tt] we call Bo."},
    }}},
    {2, 3, {{
        {2160, "Thanks so mu[ch] for"},
        {3120, "the new [ch]ur[ch]. We"},
        {3960, "all had fun, and so"},
        {4800, "did the prea[ch]er."},
    }}},
    {2, 4, {{
        {2160, "I wish[ed] for a b[ed]."},
        {3120, "Mom got a r[ed] one,"},
        {3960, "all soft and fill[ed]"},
        {4800, "with a lot of fluff."},
    }}},

    {3, 0, {{
        {1800, "Ben raised his h[and]"},
        {2640, "to lead the school"},
        {3480, "b[and]. He is the boss"},
        {4320, "[and] is good at"},
        {5160, "h[and]ling the b[and]."},
    }}},
    {3, 1, {{
        {1800, "Britc[hes] are a kind"},
        {2640, "of pants. Witc[hes]"},
        {3480, "wear them. My cat"},
        {4320, "snitc[hes] their big"},
        {5160, "hats and runs off."},
    }}},
    {3, 2, {{
        {1800, "When you|'re at a"},
        {2640, "party, b[its] of cake"},
        {3480, "and b[its] of pie fall"},
        {4320, "on the rug. My dog"},
        {5160, "eats the b[its]."},
    }}},
    {3, 3, {{
        {1800, "Riv[ers] and flow[ers]"},
        {2640, "have follow[ers]."},
        {3480, "People walk many"},
        {4320, "miles to see them."},
        {5160, "They are travel[ers]."},
    }}},
    {3, 4, {{
        {1800, "The b[est] runners"},
        {2640, "can run the fast[est]."},
        {3480, "A snail is the"},
        {4320, "slow[est]. But a snail"},
        {5160, "is never the sadd[est]."},
    }}},

    {4, 0, {{
        {1920, "Once upon a [t]ime [t]here"},
        {2640, "was a happy young puppy"},
        {3360, "named Pip who lived on"},
        {4080, "[t]he farm. He wan[t]ed [t]o"},
        {4800, "plan his bir[t]hday, bu[t] did"},
        {5520, "no[t] know how [t]o begin."},
    }}},
    {4, 1, {{
        {1920, "A cow on the fa[r]m"},
        {2640, "offe[r]ed help. She said,"},
        {3360, "“|Ask [R]abbit and the othe[r]"},
        {4080, "animals. Also ask you[r]"},
        {4800, "mothe[r], B[r]own. Look fo[r]"},
        {5520, "Ha[r]old Ho[r]se.|”"},
    }}},
    {4, 2, {{
        {1920, "Harold Hor[s]e [s]aid,"},
        {2640, "“[S]orry, I have to work.|”"},
        {3360, "Pip a[s]ked, “|Do you"},
        {4080, "[s]uppo[s]e Mother know[s]?|”"},
        {4800, "Hor[s]e nodded."},
        {5520, "“[S]he can help.|”"},
    }}},
    {4, 3, {{
        {1920, "Big [D]og foun[d] Pip in"},
        {2640, "the fiel[d]. Pip sai[d],"},
        {3360, "“|How [d]o I plan a party?|”"},
        {4080, "He sai[d], “|Ask your"},
        {4800, "mother. She is ol[d]"},
        {5520, "an[d] wise.|”"},
    }}},
    {4, 4, {{
        {1920, "Pip ran all the way home"},
        {2640, "to find [B]rown. She was"},
        {3360, "there, [b]arking. Pip told"},
        {4080, "[B]rown he wanted a party"},
        {4800, "for his [b]irthday. They"},
        {5520, "[b]oth [b]arked with joy."},
    }}},
};
// clang-format on

// Words stand a blank of their type apart (a bold blank at 36 points is 200
// twips), so that the widest lines keep white beside them on the page.
constexpr PassageLevel levelTable[] = {
    {QRect(2880, 1800, 7575, 3975), 36, 840, 200, 0},    {QRect(2880, 1800, 7575, 3975), 36, 840, 200, 0},
    {QRect(2880, 1800, 7575, 3975), 36, 840, 200, 0},    {QRect(2880, 1680, 7575, 4455), 36, 840, 200, 0},
    {QRect(2880, 1680, 7575, 4695), 27.75, 660, 185, 0},
};

} // namespace

// Returns a view over a namespace-scope constexpr array, so the span stays valid for the whole run
// and needs no copy. Callers look rows up by level and exercise. The ranges must agree with
// fragmentsPerLevel, which the content tests check.
std::span<const PassageExercise> exercises()
{
    // The array converts to a span of all 25 rows.
    return exerciseTable;
}

// Each entry gives the level, the exercise and its lines as pairs of top position and text. A
// bracketed run becomes a target fragment, and a bar splits a fragment without making a target.
// Fragment numbering runs on through the lines from the row's first index: "happy to" on line one
// ends at 10, and "eat" on line two starts at 11. In "tun[a]." the fragments are tun, then a, then
// a separate period.
std::span<const PassageText> passages()
{
    // Line tops vary per passage. Level 1 exercise 1 has three lines (2160, 3480, 4680) where the
    // other passages of its level have four, and the content tests list that case apart.
    return passageTable;
}

// One row per level, in level order: the page rectangle, the point size, the value that fragment
// heights scale with, and the word gap. Levels 3 and 4 take taller pages for their five and six
// lines. Level 4 drops to 27.75 points, with 660 and a 185 gap. The screen tests expect its font
// at 27.75/36 of level 0's size, and its fragment boxes at 660/840 of level 0's height within a
// pixel.
std::span<const PassageLevel> levels()
{
    // Five rows, one for each entry of fragmentsPerLevel.
    return levelTable;
}

} // namespace Spotrel
