#pragma once

#include <QColor>
#include <QString>

#include <vector>

// The rich text of a searchable list's names: each name in the text colour, the letters a
// search matched in bold in the highlight colour.
class MatchMarkup
{
public:
    void setTextColor(const QColor& color);
    void setHighlightedTextColor(const QColor& color);
    QColor textColor() const { return m_textColor; }
    QColor highlightedTextColor() const { return m_highlightedTextColor; }

    QString plain(const QString& name) const;
    QString matched(const QString& name, const std::vector<int>& positions) const;

private:
    QString m_spanOpen = QStringLiteral("<span>");
    QString m_boldOpen = QStringLiteral("<b>");
    QColor m_textColor, m_highlightedTextColor;
};
