/*
 * Widens buttons and group boxes so that their texts fit, and does so again when their font
 * changes. A public fit function checks the language setting, where 0 means no fitting, fits at
 * once and leaves an event filter on the widget for later font changes. Those later runs do not
 * ask the setting again, so switching it off does not stop widgets already fitted. Widths grow
 * from one run to the next and do not shrink with a smaller font.
 */
#include "widgets/WidthFitting.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <atomic>
#include <utility>

namespace {

std::atomic<int>& processLanguage()
{
    static std::atomic<int> language{0};
    return language;
}

// A language passed explicitly wins over the process setting, so a caller can have a widget fitted
// while the process value is 0.
int effectiveLanguage(int language)
{
    return language == kProcessWidthFittingLanguage ? processLanguage().load() : language;
}

// Runs its fit after a font change of its parent, the fitted widget, once the widget has
// taken the new font in; font changes that come together (a window's font spreading to its
// children) give one fit.
class FitOnFontChange : public QObject
{
public:
    FitOnFontChange(QWidget* widget, std::function<void()> fit)
        : QObject(widget), m_fit(std::move(fit))
    {
        widget->installEventFilter(this);
    }

    // Replaces the fit in place; a run already queued will use the new one.
    void setFit(std::function<void()> fit) { m_fit = std::move(fit); }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // The event arrives before the widget has handled it, so measuring now could use the old
        // font. The queued call runs later, and is dropped if this object is gone by then.
        if (event->type() == QEvent::FontChange && !m_pending) {
            m_pending = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // Cleared before the fit runs, so a font change that the fit itself brings
                    // about queues another run.
                    m_pending = false;
                    // A copy: the fit may fit this widget anew and so replace m_fit.
                    const std::function<void()> fit = m_fit;
                    fit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> m_fit;
    bool m_pending = false;
};

using GuardedButtons = QList<QPointer<QAbstractButton>>;

// Drops null entries at the start; a null met later in the list is a button deleted since.
GuardedButtons guarded(const QList<QAbstractButton*>& buttons)
{
    GuardedButtons out;
    for (QAbstractButton* button : buttons)
        if (button)
            out << button;
    return out;
}

void widenButton(QAbstractButton* button)
{
    QStyle* style = button->style() ? button->style() : QApplication::style();
    int current = button->minimumWidth();
    // Without a minimum width, the present width is the starting point.
    if (current < 1)
        current = button->width() >= 1 ? button->width() : 0;
    // The starting width is among the candidates, so the result can only be equal or larger: a
    // minimum of 80, a hint of 95 and a text width of 102 give 102.
    const int need = std::max({current, button->sizeHint().width(), buttonTextWidth(button, style)});
    if (need <= 0)
        return;
    // With no width to start from, a minimum is enough and the layout may still stretch the
    // button; otherwise the width is fixed.
    if (current < 1) {
        if (need > button->minimumWidth())
            button->setMinimumWidth(need);
    } else if (need != current) {
        button->setFixedWidth(need);
    }
}

// Takes two passes, since the common width is known only after each button has been widened: needs
// of 80, 110 and 95 make all three 110. Returns 0 when no living button gives a width.
int equalizeNow(const GuardedButtons& buttons)
{
    int width = 0;
    for (QAbstractButton* button : buttons) {
        if (!button)
            continue;
        widenButton(button);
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

void widenGroupBox(QGroupBox* box, const QLayout* layout, const GuardedButtons& buttons)
{
    // The buttons are set first because the box's own minimum size, read below, depends on them.
    int width = equalizeNow(buttons);
    if (width < 1) {
        for (QAbstractButton* button : buttons) {
            if (button)
                width = std::max(width, button->sizeHint().width());
        }
    }
    const int titleWidth = QFontMetrics(box->font()).horizontalAdvance(box->title());
    const QMargins margins = layout->contentsMargins();
    // Never narrower than its layout needs: a minimum set here stands in for the layout's own.
    const int minimum =
        std::max(margins.left() + 12 + margins.right() + std::max(width, titleWidth), box->minimumSizeHint().width());
    // With side margins of 9 and 9, buttons of 110 and a title of 140, the sum is 9 + 12 + 9 + 140
    // = 170; a minimum hint of 185 would win over it.
    if (minimum > 0) {
        box->setMinimumWidth(minimum);
        QSizePolicy policy = box->sizePolicy();
        // The box may grow past its size hint but not shrink below it; the vertical policy stays
        // as it was.
        policy.setHorizontalPolicy(QSizePolicy::Minimum);
        box->setSizePolicy(policy);
    }
}

// Each button carries a copy of the whole row, so a font change in one of them evens out all.
// Guarded pointers are needed because a button may be deleted before its neighbours.
void fitRowAgainOnFontChange(const GuardedButtons& row)
{
    for (QAbstractButton* button : row)
        fitAgainOnFontChange(button, "row", [row] { equalizeNow(row); });
}

} // namespace

// Keeps one filter for each kind on a widget, found by object name among its direct children.
// Fitting again replaces the stored function instead of adding a filter, while different kinds,
// such as "button" and "row", stand side by side.
void fitAgainOnFontChange(QWidget* widget, const char* kind, std::function<void()> fit)
{
    if (!widget)
        return;
    const QString name = QStringLiteral("fitAgainOnFontChange ") + QLatin1String(kind);
    for (QObject* child : widget->children()) {
        // The filter class has no Q_OBJECT macro, so qobject_cast could not tell it from other
        // children.
        if (auto* existing = dynamic_cast<FitOnFontChange*>(child); existing && child->objectName() == name) {
            existing->setFit(std::move(fit));
            return;
        }
    }
    (new FitOnFontChange(widget, std::move(fit)))->setObjectName(name);
}

int cellWidgetInset(const QAbstractItemView* view)
{
    // Where the view's delegate places a cell widget: in the item's text rect.
    QStyleOptionViewItem option;
    option.initFrom(view);
    // The size is arbitrary, as only the difference counts: a text rect 994 wide gives an inset of
    // 6.
    option.rect = QRect(0, 0, 1000, 30);
    // Asks for a text rect over the full width left to it; otherwise the style may shrink it to
    // the item's text, which is empty here.
    option.showDecorationSelected = true;
    const QRect text = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
    return option.rect.width() - text.width();
}

int setWidthFittingMode(int language)
{
    // The marker for "use the process setting" cannot be the process setting itself, so it is
    // stored as 0, which turns fitting off.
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
            // A doubled ampersand stands for one visible character and a single one is dropped,
            // also at the end: "&Save && Close" becomes "Save & Close".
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
    // A text of 60, an icon of 16, a margin of 6 and a frame of 2 give 60 + 16 + 14 + 2 * 8 = 106;
    // without the icon, 60 + 8 + 16 = 84.
    return textWidth + iconWidth + gap + 2 * (margin + frame);
}

int comboBoxItemsWidth(const QComboBox* combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    // Measured at the combo's present size, so its width less the field's is what frame and arrow
    // take: 120 - 95 = 25, and a longest item of 130 gives 25 + 130 + 4 = 159.
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    int text = 0;
    for (int i = 0; i < combo->count(); ++i)
        text = std::max(text, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
    // The label keeps a pixel clear on either side of its text.
    return std::max(combo->sizeHint().width(), combo->width() - field.width() + text + 4);
}

void fitButtonWidth(QAbstractButton* button, int language)
{
    if (!button || effectiveLanguage(language) == 0)
        return;
    widenButton(button);
    // The filter is the button's child: the fit never outlives the button.
    fitAgainOnFontChange(button, "button", [button] { widenButton(button); });
}

void fitButtonListWidths(const QList<QAbstractButton*>& buttons, int language)
{
    // Each button gets a width of its own here; equalizeButtonWidths() is the one that makes them
    // alike.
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
    // From here on null entries are gone, so a list of nulls alone ends with a width of 0.
    const GuardedButtons row = guarded(buttons);
    fitRowAgainOnFontChange(row);
    return equalizeNow(row);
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
    // Centring comes before the language check, so it applies even when fitting is off.
    for (QAbstractButton* button : buttons) {
        if (button)
            layout->setAlignment(button, Qt::AlignHCenter);
    }
    if (effectiveLanguage(language) == 0)
        return;
    const GuardedButtons row = guarded(buttons);
    fitRowAgainOnFontChange(row);
    widenGroupBox(box, layout, row);
    // The box is the filter's parent and outlives the function, but its layout can be replaced
    // sooner, hence the guarded pointer. This run evens out the buttons itself, so it does not
    // matter whether the row's own run comes before or after.
    fitAgainOnFontChange(box, "group box", [box, layout = QPointer<QLayout>(layout), row] {
        if (layout)
            widenGroupBox(box, layout, row);
    });
}

void fitGroupBoxWidth(QGroupBox* box, QLayout* layout,
                      std::initializer_list<QAbstractButton*> buttons, int language)
{
    fitGroupBoxWidthImpl(box, layout, QList<QAbstractButton*>(buttons), language);
}
