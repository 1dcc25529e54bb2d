// SPDX-License-Identifier: GPL-3.0-or-later
#include "truvexcontent.h"

using Tovik::PassageExercise;
using Tovik::PassageLevel;
using Tovik::PassageText;

namespace Truvex {

namespace {

// Rows are ordered by level, then exercise, and row i pairs with sentenceTable[i]. In every row
// the fifth value equals the length of the brace list after it (row 0: 9, and nine entries 0 to
// 13). Each listed value lies between the third and fourth values. Within a level these ranges run
// on without gaps: level 0 covers 0–14, 15–30, 31–45 and so on. Keep all three properties when
// editing a row.
constexpr PassageExercise exerciseTable[] = {
    {0, 0, 0, 14, 9, {0, 1, 3, 4, 6, 7, 9, 11, 13}},
    {0, 1, 15, 30, 11, {16, 18, 19, 20, 21, 23, 24, 25, 26, 27, 29}},
    {0, 2, 31, 45, 10, {31, 33, 34, 35, 37, 38, 39, 40, 42, 44}},
    {0, 3, 46, 60, 10, {46, 48, 49, 51, 52, 53, 55, 57, 58, 59}},
    {0, 4, 61, 75, 9, {62, 63, 64, 66, 67, 69, 70, 72, 74}},
    {1, 0, 0, 12, 9, {1, 2, 4, 5, 6, 7, 8, 10, 11}},
    {1, 1, 13, 25, 8, {13, 16, 18, 19, 20, 21, 22, 24}},
    {1, 2, 26, 38, 9, {26, 28, 29, 30, 32, 33, 35, 36, 37}},
    {1, 3, 39, 54, 9, {39, 41, 43, 44, 46, 47, 49, 51, 53}},
    {1, 4, 55, 69, 8, {55, 57, 58, 61, 63, 64, 67, 68}},
    {2, 0, 0, 19, 11, {1, 3, 5, 7, 9, 11, 12, 14, 15, 16, 18}},
    {2, 1, 20, 36, 10, {20, 21, 23, 25, 26, 28, 29, 31, 33, 35}},
    {2, 2, 37, 56, 12, {38, 39, 41, 42, 43, 45, 46, 47, 49, 53, 54, 55}},
    {2, 3, 57, 73, 9, {57, 58, 59, 62, 64, 65, 67, 69, 72}},
    {2, 4, 74, 92, 9, {74, 76, 78, 79, 81, 84, 85, 87, 90}},
};

// The order of exerciseTable.
constexpr const char *sentenceTable[] = {
    "There once was an owl who could say ''who''.",
    "The girl with a curl was as cute as a pearl.",
    "The boy played a game of checkers in his room.",
    "It is a good day to play with friends outside.",
    "Dogs like to run after cars in the street.",
    "You should always listen to your mom and dad.",
    "People love to eat pizza with their hands.",
    "Pancakes taste good with lots of butter and syrup.",
    "The boy took a ball home to play catch.",
    "I like to read books and draw pictures.",
    "Sometimes it is fun to ride a bike around for hours.",
    "Many children like to play with friends in the afternoon.",
    "People are always trying to find a place to play and relax.",
    "Windows are a great way to see mother nature.",
    "School can be a place to learn and play.",
};
// correctSentence reads sentenceTable by the row index it found in exerciseTable, so the two
// tables must have the same length. Adding a row to only one of them stops the build here instead
// of shifting every sentence by one. Matching counts do not prove that the order matches.
static_assert(std::size(sentenceTable) == std::size(exerciseTable));

// clang-format off
constexpr PassageText passageTable[] = {
    {0, 0, {{
        {2280, "[There] [once] wass [was]"},
        {3360, "[an] aul [owl] [who] coud"},
        {4440, "[could] saiy [say] \"|[who]|\"."},
    }}},
    {0, 1, {{
        {2280, "Teh [The] gurl [girl] [with] [a]"},
        {3360, "[curl] wuz [was] [as] [cute]"},
        {4440, "[as] [a] pyrl [pearl]|."},
    }}},
    {0, 2, {{
        {2280, "[The] boj [boy] [played] [a]"},
        {3360, "gaim [game] [of] [checkers]"},
        {4440, "[in] hiz [his] ruum [room]|."},
    }}},
    {0, 3, {{
        {2280, "[It] iz [is] [a] gud [good]"},
        {3360, "[day] [to] plai [play] wiht"},
        {4440, "[with] [friends] [outside]|."},
    }}},
    {0, 4, {{
        {2280, "Dogz [Dogs] [like] [to] runn"},
        {3360, "[run] [after] karz [cars] [in]"},
        {4440, "thuh [the] streat [street]|."},
    }}},

    {1, 0, {{
        {2280, "Yuo [You] [should] alwys"},
        {3360, "[always] [listen] [to] [your]"},
        {4440, "[mom] annd [and] [dad]|."},
    }}},
    {1, 1, {{
        {2280, "[People] lovez loov [love]"},
        {3360, "tuu [to] [eat] [pizza] [with]"},
        {4440, "[their] handz [hands]|."},
    }}},
    {1, 2, {{
        {2280, "[Pancakes] tayst [taste]"},
        {3360, "[good] [with] lotz [lots] [of]"},
        {4440, "buttur [butter] [and] [syrup]|."},
    }}},
    {1, 3, {{
        {2280, "[The] bou [boy] tuk [took] [a]"},
        {3360, "baul [ball] [home] hoam [to]"},
        {4440, "plaey [play] kach [catch]|."},
    }}},
    {1, 4, {{
        {2280, "[I] liek [like] [to] zib raed"},
        {3360, "[read] bukz [books] [and]"},
        {4440, "fip drah [draw] [pictures]|."},
    }}},

    {2, 0, {{
        {1920, "Sixx [Sometimes] fih [it]"},
        {2880, "hih [is] gii [fun] bl [to]"},
        {3840, "ryd [ride] [a] bhike [bike]"},
        {4800, "[around] [for] aors [hours]|."},
    }}},
    {2, 1, {{
        {1920, "[Many] [children] lyke"},
        {2880, "[like] twu [to] [play] wyth"},
        {3840, "[with] [friends] frenz [in] ihn"},
        {4680, "[the] aftrnun [afternoon]|."},
    }}},
    {2, 2, {{
        {1920, "Pepl [People] [are] alwaz"},
        {2880, "[always] [trying] [to] fnd"},
        {3840, "[find] [a] [place] plas [to] tuo"},
        {4800, "zu plae [play] [and] [relax]|."},
    }}},
    {2, 3, {{
        {2040, "[Windows] [are] [a] gret"},
        {2880, "greyt [great] wai [way] [to]"},
        {3840, "sii [see] muther [mother]"},
        {4800, "nachur naytur [nature]|."},
    }}},
    {2, 4, {{
        {1920, "[School] kaan [can] bea [be]"},
        {2880, "[a] plaes [place] tuw vok"},
        {3840, "[to] [learn] lern [and] ande"},
        {4800, "zup [play] plei|."},
    }}},
};
// clang-format on

// Every click level alike: a white page of 7935 x 4335 twips, Arial 32.25
// bold in fragments 765 twips high, words a few hundred twips apart.
constexpr PassageLevel levelTable[] = {
    {QRect(2880, 1560, 7935, 4335), 32.25, 765, 240, 0},
    {QRect(2880, 1560, 7935, 4335), 32.25, 765, 240, 0},
    {QRect(2880, 1560, 7935, 4335), 32.25, 765, 240, 0},
};

// Words separated by two blanks, three after "Wts", four after "easie.",
// and a blank before the first two sentences of level 4.
constexpr SentenceExercise typingTable[] = {
    {3, 0, QRect(3000, 2400, 7725, 1845),
     " A  dhh  disp  dog  is  gyu  a  great  pal  fowr  for  aa  a  child  oors  ori  or  an  adult  adultz.",
     "A dog is a great pal for a child or an adult."},
    {3, 1, QRect(3000, 1680, 7785, 3075),
     " Wts   Words  are  funny  becuze  because  if  yowt  you  change  onne  one  letter  orr  or  add  "
     "onep  one  letter  you  get  it  all  rong  wrong.",
     "Words are funny because if you change one letter or add one letter you get it all wrong."},
    {3, 2, QRect(3000, 2040, 7695, 2535),
     "Whatt  Whatz  What  do  you  youu  thinkk  think  abot  about  bugs  bugz  that  krawl  crawl.",
     "What do you think about bugs that crawl."},
    {3, 3, QRect(3000, 2280, 7575, 1845),
     "Chairs  Chairz  have  to  be  a  good  sizze  size  tou  to  hold  an  elephant  baybie  baby.",
     "Chairs have to be a good size to hold an elephant baby."},
    {3, 4, QRect(3120, 2280, 7545, 1845),
     "Boxxes  Boxes  hold  aall  all  kinds  of  materials  includig  including  foood  food.",
     "Boxes hold all kinds of materials including food."},
    {4, 0, QRect(3000, 2040, 7665, 2565),
     "Dogs  and  andde  cats  catz  are  great  petz  pets  to  have  even  if  they  maike  make  a  "
     "meis  mess  ouv  of  things.",
     "Dogs and cats are great pets to have even if they make a mess of things."},
    {4, 1, QRect(3120, 2040, 7425, 2445),
     "Sisturs  Sisters  and  bruthurs  brothers  canbei  can  be  friends  evin  even  if  they  arcue  "
     "argue.",
     "Sisters and brothers can be friends even if they argue."},
    {4, 2, QRect(3000, 1800, 7635, 2955),
     "Puzzles  kan  can  be  complek  complex  or  easy  easie.    It  iz  is  according  to  houw  how  "
     "your  brain  woyse  works.",
     "Puzzles can be complex or easy. It is according to how your brain works."},
    {4, 3, QRect(3000, 2040, 7605, 2565),
     "Walking  is  aiy  a  form  fourme  of  exercise  lieke  like  running  or  rideing  riding  a  "
     "bieke  bike.",
     "Walking is a form of exercise like running or riding a bike."},
    {4, 4, QRect(3000, 2040, 7695, 2565),
     "If  you  gaut  got  aul  all  these  sentences  rieght  right,  you  mustev  must  have  goude  "
     "good  eyez  eyes.",
     "If you got all these sentences right, you must have good eyes."},
};

} // namespace

// The span views the static constexpr array in place, so it stays valid for the whole program and
// copies no rows.
std::span<const PassageExercise> clickExercises()
{
    // The array converts to a span over all 15 rows.
    return exerciseTable;
}

// Each row starts with its level and exercise in the same order as exerciseTable. Nothing like the
// static_assert ties its length to the other tables, so a missing row goes unnoticed at compile
// time.
std::span<const PassageText> clickPassages()
{
    // The span covers all 15 passages and stays valid, like the one from clickExercises.
    return passageTable;
}

// The table has three rows, the same count as the distinct levels 0, 1 and 2 in exerciseTable.
std::span<const PassageLevel> clickLevelDesigns()
{
    return levelTable;
}

// The function finds the row index in exerciseTable and uses it to read sentenceTable, relying on
// the index pairing above. For example, level 1, exercise 2 matches row 7 and returns "Pancakes
// taste good with lots of butter and syrup.".
QString correctSentence(qint16 level, qint16 exercise)
{
    // This is a linear scan of 15 rows. Level and exercise pairs are unique, so the first match is
    // the only one.
    for (size_t i = 0; i < std::size(exerciseTable); ++i) {
        if (exerciseTable[i].level == level && exerciseTable[i].exercise == exercise)
            return QString::fromUtf8(sentenceTable[i]);
    }
    // A pair that is not in the click tables yields a null, empty QString. Levels 3 and 4, for
    // example, exist only in typingTable.
    return QString();
}

// The ten rows cover levels 3 and 4 with exercises 0 to 4. Each row pairs a jumbled line with the
// one sentence that counts as correct.
std::span<const SentenceExercise> sentenceExercises()
{
    // The span points into the static table, so it stays valid for the whole program.
    return typingTable;
}

// The result points into the static typingTable. The caller does not own it, and it stays valid
// for the whole program. A pair that is not present, such as level 0, gives nullptr, so callers
// must check the pointer before using it. For example, (4, 2) returns the only row whose target
// holds two sentences.
const SentenceExercise *findSentence(qint16 level, qint16 exercise)
{
    // The loop binds by const reference so that &row is the address of the table element itself.
    // Iterating by value would make the returned pointer refer to a local copy that dies when the
    // function returns.
    for (const SentenceExercise &row : typingTable) {
        if (row.level == level && row.exercise == exercise)
            return &row;
    }
    // nullptr is reached only after all ten rows have been checked without a match.
    return nullptr;
}

} // namespace Truvex
