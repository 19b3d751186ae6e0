#pragma once

#include "core/QueryRecords.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <vector>

// The text rules of find and replace for one cell's text, apart from any cache: TableData
// matches with its cached expression, the replace of many cells on several threads with one it
// compiled for itself. Nothing here keeps state, so any number of threads may call it at once.

// The expression of a regular-expression query: the find text, anchored as a whole for whole
// cell ("^(?:...)$") or else for whole word ("\b(?:...)\b"), so that the anchors hold for every
// alternative while the group numbers stay the user's; case-insensitive unless the query is
// case sensitive. It is compiled before it is returned, so that copies on several threads only
// read it.
QRegularExpression compileFindExpression(const FindReplaceQuery& query);

// Whether text matches the query (TableData::doesTextMatch's rules); with positions, every
// match position in UTF-16 units (emptied first). expression is the query's compiled
// expression, read only for a regular-expression query; an invalid one matches nothing.
// isSeparator(QChar) tells the word separators of a whole-word find.
template <class IsSeparator>
bool matchFindText(const FindReplaceQuery& query, const QRegularExpression& expression,
                   const IsSeparator& isSeparator, const QString& text, std::vector<int>* positions)
{
    if (positions)
        positions->clear();
    const QString& find = query.findText;
    const qsizetype length = find.size();
    // An empty find text stands for an empty cell.
    if (length == 0) {
        if (!text.isEmpty())
            return false;
        if (positions)
            positions->push_back(0);
        return true;
    }
    if (query.regex) {
        if (!expression.isValid())
            return false;
        // A match error (such as the backtracking limit) counts as no match.
        const QRegularExpressionMatch match = expression.match(text);
        if (!match.hasMatch())
            return false;
        if (positions) {
            for (int group = 0; group <= match.lastCapturedIndex(); ++group) {
                qsizetype start = match.capturedStart(group);
                if (start < 0)
                    break;
                if (query.wholeWord && start < text.size() && text.at(start) == QLatin1Char(' '))
                    ++start;
                positions->push_back(int(start));
            }
        }
        return true;
    }
    const Qt::CaseSensitivity cs = query.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (query.wholeCell) {
        if (text.size() != length || text.compare(find, cs) != 0)
            return false;
        if (positions)
            positions->push_back(0);
        return true;
    }
    bool found = false;
    for (qsizetype from = 0; from + length <= text.size();) {
        const qsizetype hit = text.indexOf(find, from, cs);
        if (hit < 0)
            break;
        const qsizetype end = hit + length;
        const bool counts = !query.wholeWord
                            || ((hit == 0 || isSeparator(text.at(hit - 1)))
                                && (end >= text.size() || isSeparator(text.at(end))));
        if (counts) {
            found = true;
            if (!positions)
                return true;
            positions->push_back(int(hit));
        }
        from = end; // hits do not overlap
    }
    return found;
}

// The first match of the query in text, as Find All lists it: its start and length in UTF-16
// units. A literal match starts at the first position matchFindText gives and is as long as the
// find text (an empty find text matches an empty text); a regular expression's is the whole
// match, from past the space a whole-word match may begin with.
template <class IsSeparator>
bool firstFindMatch(const FindReplaceQuery& query, const QRegularExpression& expression,
                    const IsSeparator& isSeparator, const QString& text, int* start, int* length)
{
    *start = 0;
    *length = 0;
    if (!query.regex) {
        std::vector<int> positions;
        if (!matchFindText(query, expression, isSeparator, text, &positions))
            return false;
        *start = positions.empty() ? 0 : positions.front();
        *length = int(query.findText.size());
        return true;
    }
    if (query.findText.isEmpty())
        return text.isEmpty();
    if (!expression.isValid())
        return false;
    const QRegularExpressionMatch match = expression.match(text);
    if (!match.hasMatch())
        return false;
    qsizetype first = match.capturedStart(0);
    if (query.wholeWord && first < text.size() && text.at(first) == QLatin1Char(' '))
        ++first;
    *start = int(first);
    *length = int(std::max<qsizetype>(match.capturedEnd(0) - first, 0));
    return true;
}

// text with the `length` characters at each position replaced by replacement. Positions that
// rise and leave length characters between them (as matchFindText gives them) are replaced in
// one pass; any others one at a time from the last to the first, as each earlier position is
// still where it was.
QString replaceAtPositions(const QString& text, const std::vector<int>& positions, qsizetype length,
                           const QString& replacement);

// The text of a cell that matched the query, with its matches replaced: at the positions
// matchFindText gave for a literal query, or every match of the expression (with the
// back-references of QString::replace) for a regular expression.
QString replaceFindMatches(const FindReplaceQuery& query, const QRegularExpression& expression, QString text,
                           const std::vector<int>& positions);
