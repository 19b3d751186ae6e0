/*
 * Measures and lays out text whose characters may come from fallback fonts taller than the
 * requested one. addScriptSamples gathers one character per script into a sample string,
 * textLineHeight measures a single line, and layOutLines stacks wrapped lines.
 */
#include "widgets/TextLines.h"

#include <QFont>
#include <QFontMetrics>
#include <QStringView>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

int textLineHeight(const QFont& font, const QString& text)
{
    const int own = QFontMetrics(font).height();
    if (text.isEmpty())
        return own;
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    // The line was given no width, so endLayout() lays it out unbounded; its height is valid only
    // afterwards.
    layout.endLayout();
    return std::max(own, int(std::ceil(line.height())));
}

void addScriptSamples(const QString& text, QString& sample)
{
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return;
    // Starting from the scripts already in the sample lets repeated calls build it up: "Ag" with
    // "Привет" gains only "П".
    std::vector<QChar::Script> sampled;
    for (const char32_t c : QStringView(sample).toUcs4())
        sampled.push_back(QChar::script(c));
    for (const char32_t c : QStringView(text).toUcs4()) {
        // Characters shared by scripts (punctuation, symbols) stand beside the letters of one.
        const QChar::Script script = QChar::script(c);
        if (c < 0x80 || script == QChar::Script_Common || script == QChar::Script_Inherited ||
            std::find(sampled.begin(), sampled.end(), script) != sampled.end())
            continue;
        sampled.push_back(script);
        sample.append(QString::fromUcs4(&c, 1));
    }
}

qreal layOutLines(QTextLayout& layout, qreal width)
{
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}
