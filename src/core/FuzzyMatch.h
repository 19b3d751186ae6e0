#pragma once

#include <QString>

#include <vector>

// Scores how well search matches candidate when the search characters occur
// in the candidate in order, not necessarily next to each other. Spaces are
// ignored on both sides and case does not matter. score is -1 for no match,
// otherwise 60 per search character less 3 * gap + 20 for each gap between
// matched characters. positions receives the matched indexes into candidate
// (spaces counted), ascending.
void fuzzyMatch(int& score, std::vector<int>& positions, QString search, QString candidate);

// text with open/close around each run of consecutive matched positions, the
// whole between outerOpen and outerClose.
QString wrapMatchedPositions(QString text, const std::vector<int>& positions, const QString& outerOpen,
                             const QString& outerClose, const QString& open, const QString& close);

// outerOpen + text + outerClose, for when there is nothing to emphasise.
QString highlightMatchedText(const QString& text, const QString& outerOpen, const QString& outerClose);
