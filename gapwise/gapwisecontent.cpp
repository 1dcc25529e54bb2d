// SPDX-License-Identifier: GPL-3.0-or-later
#include "gapwisecontent.h"

namespace Gapwise {

namespace {

QStringList split(const char *text, const char *separator)
{
    // SkipEmptyParts drops empty pieces, so doubled or outer separators yield no blank items.
    return QString::fromLatin1(text).split(QLatin1String(separator), Qt::SkipEmptyParts);
}

QList<QList<PictureItem>> characterItems(const CharacterExercise &exercise)
{
    const QStringList upperRows = split(exercise.upper, " / ");
    const QStringList lowerRows = split(exercise.lower, " / ");
    QList<QList<PictureItem>> rows;
    for (qsizetype r = 0; r < upperRows.size(); ++r) {
        const QStringList upper = upperRows.at(r).split(u' ', Qt::SkipEmptyParts);
        // A lower half with fewer rows than the upper leaves its extra rows with nothing left out.
        const QStringList lower =
            r < lowerRows.size() ? lowerRows.at(r).split(u' ', Qt::SkipEmptyParts) : QStringList();
        QList<PictureItem> row;
        for (qsizetype i = 0; i < upper.size(); ++i)
            row.append({upper.at(i), i < lower.size() && lower.at(i) == QLatin1String("_")});
        rows.append(row);
    }
    return rows;
}

QList<PictureItem> passageItems(const WordExercise &exercise)
{
    QList<PictureItem> words;
    for (QString word : split(exercise.passage, " ")) {
        // Only a leading bracket marks a word; both brackets are then removed, so "[tree]" becomes
        // "tree" and punctuation beside a word stays with it.
        const bool missing = word.startsWith(u'[');
        word.remove(u'[').remove(u']');
        words.append({word, missing});
    }
    return words;
}

} // namespace

bool isPosition(qint16 level, qint16 exercise)
{
    return level >= 0 && level < levelCount && exercise >= 0 && exercise < exercisesPerLevel;
}

QList<QList<PictureItem>> pictureItems(qint16 level, qint16 exercise)
{
    // Positions out of range give an empty list before at() could reach past the tables.
    if (!isPosition(level, exercise))
        return {};
    if (level == passageLevel)
        return {passageItems(passageExercises.at(exercise))};
    return characterItems(characterExercises.at(level).at(exercise));
}

QString expectedAnswer(qint16 level, qint16 exercise)
{
    if (!isPosition(level, exercise))
        return {};
    if (level == passageLevel)
        return QString::fromLatin1(passageExercises.at(exercise).answer);
    return QString::fromLatin1(characterExercises.at(level).at(exercise).answer);
}

} // namespace Gapwise
