// SPDX-License-Identifier: GPL-3.0-or-later
#include "passage/passagerules.h"

#include <QMap>
#include <QSet>

namespace Tovik {

namespace {

QString where(qint16 level, qint16 exercise)
{
    // The prefix every problem about one exercise starts with, so each message names its row.
    return QStringLiteral("level %1 exercise %2: ").arg(level).arg(exercise);
}

bool isPunctuation(const QString &caption)
{
    // A caption counts as punctuation when it holds no letter or digit at all, so "'" and ".,"
    // qualify but "'re" does not.
    for (const QChar c : caption) {
        if (c.isLetterOrNumber())
            return false;
    }
    // An empty caption is not punctuation, even though the loop above finds nothing in it.
    return !caption.isEmpty();
}

QString numbers(const QList<qint16> &list)
{
    QStringList text;
    for (qint16 n : list)
        text << QString::number(n);
    // The numbers are joined by commas with no spaces, as shown in the mismatch messages.
    return text.join(QLatin1Char(','));
}

// The fragments of each word, as positions into passage.fragments.
QList<QList<qsizetype>> wordsOf(const Passage &passage)
{
    // The list has wordCount() entries, which assumes every fragment's word is below the last
    // fragment's word plus one, as it is when fragments come in ascending word order from
    // buildPassage; a word number without fragments stays an empty list.
    QList<QList<qsizetype>> words(passage.wordCount());
    for (qsizetype i = 0; i < passage.fragments.size(); ++i)
        words[passage.fragments.at(i).word].append(i);
    return words;
}

} // namespace

// Returns one message per problem found; an empty list means the table passed every check below.
QStringList checkExerciseTable(std::span<const PassageExercise> rows,
                               std::span<const qint16> fragmentsPerLevel)
{
    QStringList problems;
    QMap<qint16, QList<const PassageExercise *>> byLevel;
    QSet<QPair<qint16, qint16>> positions;
    for (const PassageExercise &row : rows) {
        // Each repeated level and exercise pair is reported, and every such row is still grouped
        // and checked below.
        if (positions.contains({row.level, row.exercise}))
            problems << where(row.level, row.exercise) + QStringLiteral("two rows");
        positions.insert({row.level, row.exercise});
        byLevel[row.level].append(&row);
    }
    for (qsizetype level = 0; level < qsizetype(fragmentsPerLevel.size()); ++level) {
        // value() gives an empty list for a level with no rows at all.
        QList<const PassageExercise *> levelRows = byLevel.value(qint16(level));
        if (levelRows.isEmpty()) {
            problems << QStringLiteral("level %1: no exercises").arg(level);
            continue;
        }
        // Rows are put in exercise order, so their ranges must follow one another in that order.
        std::sort(levelRows.begin(), levelRows.end(), [](const PassageExercise *a, const PassageExercise *b) {
            return a->exercise < b->exercise;
        });
        // Each range must start right after the previous one's last index: ranges 0-9 and 10-24
        // chain, while 0-9 and 11-24 are reported.
        qint16 expectedFirst = 0;
        for (const PassageExercise *row : levelRows) {
            const QString at = where(row->level, row->exercise);
            if (row->first != expectedFirst)
                problems
                    << at + QStringLiteral("range starts at %1, not %2").arg(row->first).arg(expectedFirst);
            if (row->last < row->first)
                problems << at + QStringLiteral("range %1-%2 is empty").arg(row->first).arg(row->last);
            // The chain moves on from this row's last index even when its start was wrong, so one
            // bad row does not flag every row after it.
            expectedFirst = qint16(row->last + 1);
            if (row->count < 1 || row->count > PassageExercise::maxAnswers) {
                problems << at + QStringLiteral("count %1 out of bounds").arg(row->count);
                // Answer checks are skipped for a count out of bounds, since answerList() would
                // clamp it and check some other length.
                continue;
            }
            // The list is as long as the count: nothing set beyond it.
            for (int i = row->count; i < PassageExercise::maxAnswers; ++i) {
                // Only the first slot past the count that is not zero is reported; i + 1 is the
                // number of slots up to and including it.
                if (row->answers.at(i) != 0) {
                    problems << at + QStringLiteral("count %1 but %2 answers").arg(row->count).arg(i + 1);
                    break;
                }
            }
            // Starting at -1 lets a first answer of 0 pass; the check below is strict, so a
            // repeated answer is also reported.
            qint16 previous = -1;
            for (qint16 answer : row->answerList()) {
                if (answer < row->first || answer > row->last)
                    problems << at + QStringLiteral("answer %1 outside %2-%3")
                                         .arg(answer)
                                         .arg(row->first)
                                         .arg(row->last);
                if (answer <= previous)
                    problems << at + QStringLiteral("answer %1 does not ascend").arg(answer);
                previous = answer;
            }
        }
        // With ranges 0-9 and 10-24, the chain ends at 25, which must equal the level's array
        // size, or the message gives 24 and the array's last index.
        if (expectedFirst != fragmentsPerLevel[level])
            problems << QStringLiteral("level %1: ranges end at %2, the array at %3")
                            .arg(level)
                            .arg(expectedFirst - 1)
                            .arg(fragmentsPerLevel[level] - 1);
    }
    for (auto it = byLevel.cbegin(); it != byLevel.cend(); ++it) {
        // Catches rows whose level has no entry in fragmentsPerLevel; those rows were never
        // range-checked in the loop above.
        if (it.key() < 0 || it.key() >= qint16(fragmentsPerLevel.size()))
            problems << QStringLiteral("level %1: not a level").arg(it.key());
    }
    return problems;
}

// Checks one built passage against its row and the given rules, returning one message per problem
// found.
QStringList checkPassageContent(const PassageExercise &row, const Passage &passage, const PassageRules &rules)
{
    QStringList problems;
    const QString at = where(row.level, row.exercise);

    // The range, filled exactly once.
    QSet<qint16> indices;
    for (const Fragment &f : passage.fragments) {
        // Together with the duplicate check and the count check below, this demands that the range
        // be filled exactly once.
        if (f.index < row.first || f.index > row.last)
            problems << at + QStringLiteral("fragment \"%1\" has index %2 outside %3-%4")
                                 .arg(f.caption)
                                 .arg(f.index)
                                 .arg(row.first)
                                 .arg(row.last);
        if (indices.contains(f.index))
            problems << at + QStringLiteral("index %1 used twice").arg(f.index);
        indices.insert(f.index);
    }
    // Distinct indices inside the range can still leave part of it unused, which only this count
    // reveals.
    if (passage.fragments.size() != row.last - row.first + 1)
        problems << at + QStringLiteral("%1 fragments for the range %2-%3")
                             .arg(passage.fragments.size())
                             .arg(row.first)
                             .arg(row.last);

    // The targets in reading order are the answer list.
    QList<qint16> targets;
    for (const Fragment &f : passage.fragments) {
        if (f.target)
            targets.append(f.index);
    }
    const std::span<const qint16> answers = row.answerList();
    const QList<qint16> expected(answers.begin(), answers.end());
    // The lists must match in order and length, so a missing, extra or swapped target is reported.
    if (targets != expected)
        problems << at + QStringLiteral("targets in reading order are %1, the answers %2")
                             .arg(numbers(targets), numbers(expected));

    // An empty lineTops list in the rules means line positions are not checked.
    if (!rules.lineTops.isEmpty()) {
        const QList<int> tops(passage.lineTops.begin(), passage.lineTops.end());
        if (tops != rules.lineTops)
            problems << at + QStringLiteral("%1 lines at other tops than required").arg(tops.size());
    }

    for (const Fragment &f : passage.fragments) {
        // Size counts UTF-16 units, so a character outside the basic plane counts as two.
        if (rules.everyCharacterAFragment && f.caption.size() != 1)
            problems << at + QStringLiteral("\"%1\" is more than one character").arg(f.caption);
        if (rules.singleCharacterTargets && f.target &&
            (f.caption.size() != 1 || !f.caption.at(0).isLetterOrNumber()))
            problems << at + QStringLiteral("target \"%1\" is not one letter or digit").arg(f.caption);
    }

    for (const QList<qsizetype> &word : wordsOf(passage)) {
        if (word.isEmpty())
            continue;
        const Fragment &head = passage.fragments.at(word.first());
        const QString text = passage.wordText(head.word);
        bool hasTarget = false;
        bool overCut = false;
        // Counts non-target pieces in a row; a target resets the count and punctuation leaves it
        // as it is, so "you|'re" is over-cut, while "[w]heels|." is not.
        int plainRun = 0;
        for (qsizetype i : word) {
            const Fragment &f = passage.fragments.at(i);
            hasTarget |= f.target;
            if (f.target)
                plainRun = 0;
            // Between two targets (or a target and the word's edge) the letters
            // stay one piece; punctuation may stand on its own.
            else if (!isPunctuation(f.caption) && ++plainRun > 1)
                overCut = true;
        }
        // Over-cutting is allowed when every character is meant to be its own fragment or when the
        // whole word is listed as an exception.
        if (overCut && !rules.everyCharacterAFragment && !rules.cutWithoutTarget.contains(text))
            problems << at + (hasTarget ? QStringLiteral("\"%1\" is cut where no target is")
                                        : QStringLiteral("\"%1\" holds no target but is cut"))
                                 .arg(text);

        if (rules.sought.isEmpty())
            continue;
        // Every occurrence of the sought letters is exactly one target piece.
        QMap<int, qsizetype> pieceAt; // start offset in the word -> fragment
        int offset = 0;
        for (qsizetype i : word) {
            pieceAt.insert(offset, i);
            offset += int(passage.fragments.at(i).caption.size());
        }
        QSet<qsizetype> matched;
        // Every start is tried, case ignored, so overlapping occurrences are each checked too.
        for (int start = 0; start + rules.sought.size() <= text.size(); ++start) {
            if (text.mid(start, rules.sought.size()).compare(rules.sought, Qt::CaseInsensitive) != 0)
                continue;
            const auto piece = pieceAt.constFind(start);
            const bool exact =
                piece != pieceAt.cend() && passage.fragments.at(*piece).caption.size() == rules.sought.size();
            if (!exact || !passage.fragments.at(*piece).target) {
                problems << at + QStringLiteral("\"%1\" in \"%2\" is not a target of its own")
                                     .arg(text.mid(start, rules.sought.size()), text);
                continue;
            }
            // A group must be written as asked, not capitalised.
            if (rules.sought.size() > 1 && passage.fragments.at(*piece).caption != rules.sought)
                problems << at + QStringLiteral("\"%1\" in \"%2\" is not the group \"%3\"")
                                     .arg(passage.fragments.at(*piece).caption, text, rules.sought);
            matched.insert(*piece);
        }
        for (qsizetype i : word) {
            // Any target that no occurrence of the sought text matched is reported as the wrong
            // letters.
            if (passage.fragments.at(i).target && !matched.contains(i))
                problems << at + QStringLiteral("target \"%1\" in \"%2\" is not \"%3\"")
                                     .arg(passage.fragments.at(i).caption, text, rules.sought);
        }
    }
    return problems;
}

// boxes[i] is taken as the box of fragment i, in the page's twips; tolerance loosens every bound
// below.
QStringList checkPassageLayout(const Passage &passage, std::span<const QRectF> boxes,
                               const PassageLevel &level, const PassageRules &rules, qreal tolerance)
{
    QStringList problems;
    const QString at = where(passage.level, passage.exercise);
    if (qsizetype(boxes.size()) != passage.fragments.size()) {
        problems << at + QStringLiteral("%1 boxes for %2 fragments")
                             .arg(boxes.size())
                             .arg(passage.fragments.size());
        // With counts that differ, boxes cannot be paired with fragments, so nothing else is
        // checked.
        return problems;
    }
    // The page is widened by tolerance on every side before the containment test.
    const QRectF page = QRectF(level.page).adjusted(-tolerance, -tolerance, tolerance, tolerance);
    for (qsizetype i = 0; i < passage.fragments.size(); ++i) {
        const Fragment &f = passage.fragments.at(i);
        const QRectF &box = boxes[size_t(i)];
        const QString name = QStringLiteral("\"%1\" (%2)").arg(f.caption).arg(f.index);
        if (box.isEmpty())
            problems << at + name + QStringLiteral(" has no size");
        if (!page.contains(box))
            problems << at + name + QStringLiteral(" leaves the page");
        // Lines with no entry in lineTops have no top to check against.
        if (f.line < passage.lineTops.size() && qAbs(box.top() - passage.lineTops.at(f.line)) > tolerance)
            problems << at + name +
                            QStringLiteral(" stands at %1, its line at %2")
                                .arg(box.top())
                                .arg(passage.lineTops.at(f.line));
        // A fragment begins or ends its line when the fragment before or after it lies on another
        // line or does not exist.
        const bool firstOfLine = i == 0 || passage.fragments.at(i - 1).line != f.line;
        const bool lastOfLine =
            i + 1 == passage.fragments.size() || passage.fragments.at(i + 1).line != f.line;
        if (firstOfLine &&
            (box.left() < rules.lineLeftMin - tolerance || box.left() > rules.lineLeftMax + tolerance))
            problems << at + QStringLiteral("line %1 begins at %2").arg(f.line + 1).arg(qRound(box.left()));
        if (lastOfLine && box.right() > rules.lineRightMax + tolerance)
            problems << at + QStringLiteral("line %1 ends at %2").arg(f.line + 1).arg(qRound(box.right()));
        // A minimum margin of zero or less turns both margin checks off.
        if (rules.minPageMargin > 0 && firstOfLine &&
            box.left() - level.page.left() < rules.minPageMargin - tolerance)
            problems << at + QStringLiteral("line %1 is %2 twips from the page's left side")
                                 .arg(f.line + 1)
                                 .arg(qRound(box.left() - level.page.left()));
        if (rules.minPageMargin > 0 && lastOfLine &&
            QRectF(level.page).right() - box.right() < rules.minPageMargin - tolerance)
            problems << at + QStringLiteral("line %1 is %2 twips from the page's right side")
                                 .arg(f.line + 1)
                                 .arg(qRound(QRectF(level.page).right() - box.right()));
        // The first fragment of a line has no neighbour on its left, so the gap checks below are
        // skipped for it.
        if (firstOfLine)
            continue;
        const Fragment &before = passage.fragments.at(i - 1);
        // A negative gap means the box overlaps the one before it.
        const qreal gap = box.left() - boxes[size_t(i - 1)].right();
        if (before.word == f.word) {
            // Pieces of one word must lie within the allowed overlap and the minimum and maximum
            // piece gaps.
            if (gap > rules.maxPieceGap + tolerance || gap < -rules.maxPieceOverlap - tolerance ||
                gap < rules.minPieceGap - tolerance)
                problems << at + QStringLiteral("pieces \"%1\" and \"%2\" are %3 twips apart")
                                     .arg(before.caption, f.caption)
                                     .arg(qRound(gap));
        } else if (gap < rules.minWordGap - tolerance || gap > rules.maxWordGap + tolerance) {
            problems << at + QStringLiteral("words before \"%1\" and \"%2\" are %3 twips apart")
                                 .arg(before.caption, f.caption)
                                 .arg(qRound(gap));
        }
    }
    return problems;
}

} // namespace Tovik
