/*
 * Builds rich text by wrapping names in opening and closing tags. The setters prepare the coloured
 * opening tags once, and plain and matched reuse them for each name.
 */
#include "panels/MatchMarkup.h"

#include "core/FuzzyMatch.h"

void MatchMarkup::setTextColor(const QColor& color)
{
    m_textColor = color;
    m_spanOpen = QStringLiteral("<span style=\"color:%1;\">").arg(color.name());
}

void MatchMarkup::setHighlightedTextColor(const QColor& color)
{
    m_highlightedTextColor = color;
    m_boldOpen = QStringLiteral("<b style=\"color:%1;\">").arg(color.name());
}

QString MatchMarkup::plain(const QString& name) const
{
    // Escaping keeps a name such as a<b from being read as markup.
    return m_spanOpen + name.toHtmlEscaped() + QStringLiteral("</span>");
}

QString MatchMarkup::matched(const QString& name, const std::vector<int>& positions) const
{
    return wrapMatchedPositions(name, positions, m_spanOpen, QStringLiteral("</span>"), m_boldOpen, QStringLiteral("</b>"));
}
