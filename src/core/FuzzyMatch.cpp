/*
 * Finds the characters of a search text in order within a candidate and marks up the places found.
 * fuzzyMatch tries each possible start, scores the resulting index sequence and keeps the best.
 * Its positions, ascending and counted with spaces, are in the form wrapMatchedPositions needs to
 * put markup around each run.
 */
#include "core/FuzzyMatch.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kCharScore = 60;
constexpr int kGapFactor = 3;
constexpr int kGapPenalty = 20;

// Indexes 0, 1, 4 score 3 * 60 = 180, less 3 * 3 + 20 = 29 for the step from 1 to 4, so 151. A
// step of 1 costs nothing.
int sequenceScore(const std::vector<int>& sequence)
{
    int score = kCharScore * int(sequence.size());
    for (std::size_t i = 1; i < sequence.size(); ++i) {
        const int gap = sequence[i] - sequence[i - 1];
        if (gap > 1)
            score -= kGapFactor * gap + kGapPenalty;
    }
    return score;
}

} // namespace

void fuzzyMatch(int& score, std::vector<int>& positions, QString search, QString candidate)
{
    // Set before any return, so every early exit reports no match with no positions.
    score = -1;
    positions.clear();

    const QChar space(QLatin1Char(' '));
    // Kept in ascending order, which the mapping at the end needs. For "a b c" the spaces are 1
    // and 3, so index 2 of "abc" moves to 3 and then to 4.
    std::vector<int> spaces;
    for (int i = 0; i < candidate.size(); ++i)
        if (candidate.at(i) == space)
            spaces.push_back(i);
    search.remove(space);
    candidate.remove(space);
    if (search.isEmpty())
        return;

    // Every occurrence of each search character, from one past the first
    // occurrence of the character before it.
    const int m = int(search.size());
    const auto count = std::size_t(m);
    std::vector<std::vector<int>> occurrences(count);
    int start = 0;
    for (int c = 0; c < m; ++c) {
        std::vector<int>& list = occurrences[std::size_t(c)];
        for (int p = candidate.indexOf(search.at(c), start, Qt::CaseInsensitive); p >= 0;
             p = candidate.indexOf(search.at(c), p + 1, Qt::CaseInsensitive))
            list.push_back(p);
        if (list.empty())
            return;
        start = list.front() + 1;
    }

    // From each start, take the nearest following occurrence of each next
    // character. Once a start fails, every later start fails too.
    std::vector<int> sequence(count);
    std::vector<int> best;
    int bestScore = std::numeric_limits<int>::min();
    for (int first : occurrences.front()) {
        sequence[0] = first;
        bool complete = true;
        for (int c = 1; c < m; ++c) {
            const std::vector<int>& list = occurrences[std::size_t(c)];
            const auto next = std::upper_bound(list.begin(), list.end(), sequence[std::size_t(c - 1)]);
            if (next == list.end()) {
                complete = false;
                break;
            }
            sequence[std::size_t(c)] = *next;
        }
        if (!complete)
            break;
        const int s = sequenceScore(sequence);
        // The strict comparison keeps the earliest start on a tie: "ab" in "abab" scores 120 at
        // both 0 and 2, and 0 stays.
        if (s > bestScore) {
            bestScore = s;
            best = sequence;
        }
    }
    // Long gaps can sink a complete match: two characters 34 apart score 120 - 122 = -2 and count
    // as no match.
    if (best.empty() || bestScore < 0)
        return;

    // Map back to the candidate with its spaces.
    for (int s : spaces)
        for (int& p : best)
            if (p >= s)
                ++p;
    score = bestScore;
    positions = std::move(best);
}

QString wrapMatchedPositions(QString text, const std::vector<int>& positions, const QString& outerOpen,
                             const QString& outerClose, const QString& open, const QString& close)
{
    QString result = std::move(text);
    result.reserve(result.size() + 33 + 30 * qsizetype(positions.size()));
    // Back to front, so that the indexes still to come stay valid.
    for (std::size_t k = positions.size(); k-- > 0;) {
        const int p = positions[k];
        // The closing text goes in before the opening one, since it sits further right. With
        // "abcd", positions 1 and 2 and brackets as markup, ']' goes in at 3, then '[' at 1,
        // giving "a[bc]d".
        if (k + 1 == positions.size() || positions[k + 1] != p + 1)
            result.insert(p + 1, close);
        if (k == 0 || positions[k - 1] != p - 1)
            result.insert(p, open);
    }
    result.prepend(outerOpen);
    result.append(outerClose);
    return result;
}

QString highlightMatchedText(const QString& text, const QString& outerOpen, const QString& outerClose)
{
    QString result;
    result.reserve(text.size() + 33);
    result.append(outerOpen).append(text).append(outerClose);
    return result;
}
