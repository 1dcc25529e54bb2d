// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <array>

namespace Gapwise {

inline constexpr int levelCount = 5;
inline constexpr int exercisesPerLevel = 5;
// The last level asks for whole words left out of a passage; the others for
// characters left out of rows.
inline constexpr qint16 passageLevel = 4;

// An exercise of rows of characters. Rows are separated by " / ", the items of
// a row by one blank; in the lower half "_" marks an item left out. The answer
// is the left-out characters in reading order.
struct CharacterExercise
{
    const char *upper;
    const char *lower;
    const char *answer;
};

// An exercise of a passage: the words in [brackets] are left out below the
// rule. The answer is those words in reading order, one blank apart.
struct WordExercise
{
    const char *passage;
    const char *answer;
};

// In these rows 0 is the digit zero and O the capital letter.
inline constexpr std::array<std::array<CharacterExercise, exercisesPerLevel>, passageLevel>
    characterExercises{{
        {{
            {"A B C D E F G H", "A _ C _ E _ _ H", "BDFG"},
            {"Z Y X W V U T S", "Z Y _ _ V _ T _", "XWUS"},
            {"Q W E R T Y U P", "_ W E _ _ Y U _", "QRTP"},
            {"1 2 3 4 5 6 7 8", "1 _ 3 _ 5 _ 7 _", "2468"},
            {"2 4 6 8 9 7 5 3", "2 _ 6 8 _ _ 5 _", "4973"},
        }},
        {{
            {"G X W B L P A N / W K S Q V M Y M", "G _ W B _ _ A N / W K _ Q V M _ _", "XLPSYM"},
            {"A Z B Y C X D W / D F G H J K L P", "A Z _ Y _ X _ W / D _ G H J _ L _", "BCDFKP"},
            {"1 9 2 8 3 7 4 6 / 2 4 6 8 9 7 5 3", "_ 9 2 _ 3 7 _ 6 / 2 _ 6 8 9 _ _ 3", "184475"},
            {"4 Y 7 U 8 J H 4 / D 3 S R T 9 K 2", "4 _ 7 U 8 _ H _ / D _ S R _ _ K 2", "YJ43T9"},
            {"2 3 S D 6 7 H J / 5 4 X C 9 8 N N", "2 _ _ D 6 _ H J / _ 4 X C _ 8 _ N", "3S759N"},
        }},
        {{
            {"Q Z P M W X O N / A L K S D J H F / G T B Y V R C U",
             "Q _ P M W _ O N / A L _ S D J H _ / G T B _ V _ C U", "ZXKFYR"},
            {"B O Y G I R L O / R D O G C A T A / N D B I R D I E S",
             "B _ Y G _ R L O / R D O _ C A _ A / N _ B I _ D I E S", "OIGTDR"},
            {"1 2 3 4 5 6 7 8 / 9 0 9 8 7 6 5 4 / 3 2 1 2 3 4 5 6",
             "1 2 _ 4 5 6 _ 8 / 9 _ _ 8 7 6 5 4 / 3 2 1 2 3 _ _ 6", "370945"},
            {"9 8 7 6 5 4 3 2 / 2 3 4 5 6 7 8 9 / 9 8 7 6 5 4 3 2",
             "9 8 7 _ 5 _ 3 2 / 2 _ 4 5 6 7 _ 9 / 9 8 _ 6 _ 4 3 2", "643875"},
            {"A B C 1 2 3 4 D / X Y Z 9 8 7 6 F / 5 E E 5 4 D D 4",
             "A _ C 1 2 3 _ D / X Y Z _ _ 7 6 F / 5 E _ 5 4 _ D 4", "B498ED"},
        }},
        {{
            {"A D G J L Q E R / X F V G B H U J / I O P A S D F G / Y J I K U J H G",
             "A _ G J L _ E R / X F _ G B H _ J / I O _ A S _ F G / Y _ I K _ J H G", "DQVUPDJU"},
            {"W 4 T 7 U 8 I J / N G 4 D X W 3 6 / 9 O J N V C D F / R 5 0 8 U H 3 X",
             "W 4 _ 7 U _ I J / _ G 4 D X _ 3 6 / 9 O _ N _ C D F / R _ 0 8 U _ 3 X", "T8NWJV5H"},
            {"R 5 T 6 Y 7 U 8 / 0 Q 1 W 2 E 3 R / 4 T 5 Y 6 U 7 I / 8 O 9 P 0 A 1 S",
             "R 5 T _ Y _ U 8 / 0 _ 1 W _ E 3 R / 4 T 5 _ 6 _ 7 I / 8 O _ P 0 _ 1 S", "67Q2YU9A"},
            {"Z V R D B 7 M 4 / E 3 2 W 7 U 8 I / K L 0 O 4 R F 3 / D C B 6 7 N M P",
             "Z _ R D _ 7 M 4 / E _ 2 W 7 U _ I / K L 0 _ 4 R _ 3 / D C B _ _ N M P", "VB38OF67"},
            {"A 1 B 2 C 3 D 4 / E 5 F 6 G 7 H 8 / I 9 J 0 K 1 L 2 / M 3 N 4 O 5 P 6",
             "A _ B 2 _ 3 D 4 / E 5 F _ G 7 _ 8 / I 9 _ 0 _ 1 L 2 / M _ N 4 O _ P 6", "1C6HJK35"},
        }},
    }};

// Where a word occurs more than once, the brackets mark which one is left out.
inline constexpr std::array<WordExercise, exercisesPerLevel> passageExercises{{
    {"The church on the [hill] has a beautiful birch [tree] in the yard. Watch the [wind] blow through "
     "its leaves. See the limbs [sway] back and [forth] as the leaves fall.",
     "hill tree wind sway forth"},
    {"A [little] boy demonstrated his skills [with] the yo-yo. He practiced every day [until] he perfected "
     "the [yo-yo] tricks. He won a [prize] at the contest.",
     "little with until yo-yo prize"},
    {"This is a fable about a [table] that could move [about] on its own. When the owner would [sit] at "
     "the table, it [would] wobble. And the [owner] would fall.",
     "table about sit would owner"},
    {"It was going to be a [great] day to play in the yard. The [wind] was blowing and the [sun] was "
     "shining. All the [kids] at school were [playing] tag in the yard.",
     "great wind sun kids playing"},
    {"The director was getting [ready] for the biggest [show] of the season. All the students [were] well "
     "prepared. The [applause] from the [crowd] was loud.",
     "ready show were applause crowd"},
}};

// One item of an exercise picture: a character (levels 1 to 4) or a word
// with its punctuation (level 5), and whether the lower half leaves it out.
struct PictureItem
{
    QString text;
    bool missing = false;
};

// The items of an exercise, row by row (a passage is one row of words).
QList<QList<PictureItem>> pictureItems(qint16 level, qint16 exercise);

// The expected answer of an exercise, exactly as the table gives it.
QString expectedAnswer(qint16 level, qint16 exercise);

bool isPosition(qint16 level, qint16 exercise);

} // namespace Gapwise
