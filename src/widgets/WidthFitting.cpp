#include "widgets/WidthFitting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLayout>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <atomic>

namespace {

std::atomic<int>& processLanguage()
{
    static std::atomic<int> language{0};
    return language;
}

int effectiveLanguage(int language)
{
    return language == kProcessWidthFittingLanguage ? processLanguage().load() : language;
}

} // namespace

int setWidthFittingMode(int language)
{
    const int stored = language == kProcessWidthFittingLanguage ? 0 : language;
    processLanguage().store(stored);
    return stored;
}

bool widthFittingDisabled()
{
    return processLanguage().load() == 0;
}

QString stripMnemonics(QString text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'&') {
            out.append(text.at(i));
        } else if (i + 1 < text.size() && text.at(i + 1) == u'&') {
            out.append(u'&');
            ++i;
        }
    }
    return out;
}

int buttonTextWidth(QAbstractButton* button, QStyle* style)
{
    if (!button || !style)
        return 0;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();

    const QString text = stripMnemonics(option.text);
    const int textWidth = QFontMetrics(button->font()).horizontalAdvance(text);
    int iconWidth = 0;
    int gap = 8;
    if (!option.icon.isNull()) {
        iconWidth = option.iconSize.width();
        gap = text.isEmpty() ? 8 : 14;
    }
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    return textWidth + iconWidth + gap + 2 * (margin + frame);
}

void fitButtonWidth(QAbstractButton* button, int language)
{
    if (!button || effectiveLanguage(language) == 0)
        return;
    QStyle* style = button->style() ? button->style() : QApplication::style();

    int current = button->minimumWidth();
    if (current < 1)
        current = button->width() >= 1 ? button->width() : 0;
    const int need = std::max({current, button->sizeHint().width(), buttonTextWidth(button, style)});
    if (need <= 0)
        return;
    if (current < 1) {
        if (need > button->minimumWidth())
            button->setMinimumWidth(need);
    } else if (need != current) {
        button->setFixedWidth(need);
    }
}

void fitButtonListWidths(const QList<QAbstractButton*>& buttons, int language)
{
    for (QAbstractButton* button : buttons)
        fitButtonWidth(button, language);
}

void fitButtonWidths(std::initializer_list<QAbstractButton*> buttons, int language)
{
    for (QAbstractButton* button : buttons)
        fitButtonWidth(button, language);
}

int equalizeButtonWidthsImpl(const QList<QAbstractButton*>& buttons, int language)
{
    const int effective = effectiveLanguage(language);
    if (effective == 0 || buttons.isEmpty())
        return 0;
    int width = 0;
    for (QAbstractButton* button : buttons) {
        if (!button)
            continue;
        fitButtonWidth(button, effective);
        width = std::max({width, button->width(), button->sizeHint().width(),
                          button->minimumSizeHint().width()});
    }
    if (width < 1)
        return 0;
    for (QAbstractButton* button : buttons) {
        if (button)
            button->setFixedWidth(width);
    }
    return width;
}

int equalizeButtonWidths(std::initializer_list<QAbstractButton*> buttons, int language)
{
    return equalizeButtonWidthsImpl(QList<QAbstractButton*>(buttons), language);
}

void fitGroupBoxWidthImpl(QGroupBox* box, QLayout* layout, const QList<QAbstractButton*>& buttons,
                          int language)
{
    if (!box || !layout)
        return;
    for (QAbstractButton* button : buttons) {
        if (button)
            layout->setAlignment(button, Qt::AlignHCenter);
    }
    const int effective = effectiveLanguage(language);
    int width = equalizeButtonWidthsImpl(buttons, effective);
    if (effective == 0)
        return;
    if (width < 1) {
        for (QAbstractButton* button : buttons) {
            if (button)
                width = std::max(width, button->sizeHint().width());
        }
    }
    const int titleWidth = QFontMetrics(box->font()).horizontalAdvance(box->title());
    const QMargins margins = layout->contentsMargins();
    const int minimum = margins.left() + 12 + margins.right() + std::max(width, titleWidth);
    if (minimum > 0) {
        box->setMinimumWidth(minimum);
        QSizePolicy policy = box->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Minimum);
        box->setSizePolicy(policy);
    }
}

void fitGroupBoxWidth(QGroupBox* box, QLayout* layout,
                      std::initializer_list<QAbstractButton*> buttons, int language)
{
    fitGroupBoxWidthImpl(box, layout, QList<QAbstractButton*>(buttons), language);
}
