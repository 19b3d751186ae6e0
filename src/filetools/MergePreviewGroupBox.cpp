/*
 * Fits a group box's title to the box by shortening the file name inside it while the text around
 * the name stays whole. setFileTitle stores the three pieces, and showTitle joins them again
 * whenever the pieces, width, visibility, font or style change. It starts from the stored full
 * name each time, so a box made wider gets the name back.
 */
#include "filetools/MergePreviewGroupBox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>

MergePreviewGroupBox::MergePreviewGroupBox(QWidget* parent)
    : QGroupBox(parent)
{
}

void MergePreviewGroupBox::setFileTitle(const QString& pattern, const QString& name, const QString& suffix)
{
    m_pattern = pattern;
    m_name = name;
    m_suffix = suffix;
    showTitle();
    updateGeometry();
}

QString MergePreviewGroupBox::titleWithName(const QString& name) const
{
    // The test is on the stored name, not the argument, so showTitle can pass an empty name to
    // measure the title with nothing in place of %1.
    return (m_name.isEmpty() ? m_pattern : m_pattern.arg(name)) + m_suffix;
}

int MergePreviewGroupBox::widthForTitle(const QString& title) const
{
    // As QGroupBox measures its title for its least width.
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QFontMetrics metrics = fontMetrics();
    const QSize text(metrics.horizontalAdvance(title) + metrics.horizontalAdvance(QLatin1Char(' ')), metrics.height());
    return style()->sizeFromContents(QStyle::CT_GroupBox, &option, text, this).width();
}

QSize MergePreviewGroupBox::minimumSizeHint() const
{
    // The contents' least size, without the whole title's width that QGroupBox adds.
    QSize hint = QWidget::minimumSizeHint();
    const QString shortest = titleWithName(QStringLiteral("…"));
    hint.setWidth(std::max(hint.width(), widthForTitle(shortest)));
    hint.setHeight(std::max(hint.height(), QGroupBox::minimumSizeHint().height()));
    return hint;
}

void MergePreviewGroupBox::showTitle()
{
    QString title = titleWithName(m_name);
    // A box not shown yet has no width of its own to fit.
    if (!m_name.isEmpty() && isVisible() && widthForTitle(title) > width()) {
        // With a width of 300 and 180 taken by the title without its name, the name gets 120; a
        // negative room counts as 0.
        const int room = width() - widthForTitle(titleWithName(QString()));
        title = titleWithName(fontMetrics().elidedText(m_name, Qt::ElideMiddle, std::max(room, 0)));
    }
    // setTitle asks for a new layout, so an unchanged title is left alone during a resize.
    if (title != this->title())
        setTitle(title);
}

void MergePreviewGroupBox::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    showTitle();
}

void MergePreviewGroupBox::showEvent(QShowEvent* event)
{
    QGroupBox::showEvent(event);
    showTitle();
}

void MergePreviewGroupBox::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        showTitle();
}
