#pragma once

// What a user sees of a window, as checks that list what is wrong: a window's frame, title bar
// and buttons inside the screen's available area, and texts that are cut or use a character
// that no installed font has. Each returns one line per fault; an empty list is a pass.

#include "widgets/WidthFitting.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace support {

inline QString rectText(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// How a test names a widget in a fault: its class, object name and text.
inline QString widgetName(const QWidget* widget)
{
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        name += QLatin1Char('#') + widget->objectName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        name += QStringLiteral(" \"%1\"").arg(button->text());
    else if (const auto* label = qobject_cast<const QLabel*>(widget))
        name += QStringLiteral(" \"%1\"").arg(label->text().left(60));
    else if (const auto* box = qobject_cast<const QGroupBox*>(widget))
        name += QStringLiteral(" \"%1\"").arg(box->title());
    else if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        name += QStringLiteral(" \"%1\"").arg(combo->currentText());
    return name;
}

// The part of the widget that its parents leave in view, in the widget's coordinates; none
// for a widget in scrolled content, which the user reaches by scrolling.
inline std::optional<QRect> shownPart(const QWidget* widget, const QWidget* window)
{
    QRect part = widget->rect();
    for (const QWidget* child = widget; child != window && child->parentWidget(); child = child->parentWidget()) {
        const QWidget* parent = child->parentWidget();
        const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
        if (area && area->viewport() == parent)
            return std::nullopt;
        part &= QRect(widget->mapFrom(parent, QPoint(0, 0)), parent->size());
    }
    return part;
}

// The window's frame (title bar included) inside `available`, and every shown button and
// scroll area outside scrolled content wholly in view there.
inline QStringList placementFaults(const QWidget* window, const QRect& available)
{
    QStringList faults;
    if (!available.contains(window->frameGeometry()))
        faults << QStringLiteral("frame %1 outside %2").arg(rectText(window->frameGeometry()), rectText(available));
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!qobject_cast<const QAbstractButton*>(widget) && !qobject_cast<const QScrollArea*>(widget))
            continue;
        if (widget->window() != window || !widget->isVisibleTo(window) || widget->rect().isEmpty())
            continue;
        const std::optional<QRect> shown = shownPart(widget, window);
        if (!shown)
            continue;
        // A pixel or two of a border under a neighbour hides nothing.
        const QRect global(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        if (!shown->contains(widget->rect().marginsRemoved(QMargins(2, 2, 2, 2))) || !available.contains(global))
            faults << QStringLiteral("%1 at %2, shown %3").arg(widgetName(widget), rectText(global), rectText(*shown));
    }
    return faults;
}

// Every shown button outside scrolled content that another shown widget, neither its parent
// nor its child, lies over: a window squeezed below its layout's least size draws its parts
// over each other. A pixel or two of a border under a neighbour hides nothing.
inline QStringList overlapFaults(const QWidget* window)
{
    QStringList faults;
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    const auto placed = [window](const QWidget* widget) -> std::optional<QRect> {
        if (widget->window() != window || !widget->isVisibleTo(window) || widget->rect().isEmpty())
            return std::nullopt;
        const std::optional<QRect> shown = shownPart(widget, window);
        if (!shown)
            return std::nullopt;
        return shown->translated(widget->mapTo(window, QPoint(0, 0)));
    };
    for (const QWidget* widget : widgets) {
        if (!qobject_cast<const QAbstractButton*>(widget))
            continue;
        const std::optional<QRect> button = placed(widget);
        if (!button)
            continue;
        const QRect inner = button->marginsRemoved(QMargins(2, 2, 2, 2));
        for (const QWidget* other : widgets) {
            if (other == widget || other->isAncestorOf(widget) || widget->isAncestorOf(other))
                continue;
            const std::optional<QRect> under = placed(other);
            if (under && under->intersects(inner))
                faults << QStringLiteral("%1 at %2 over %3 at %4")
                              .arg(widgetName(widget), rectText(*button), widgetName(other), rectText(*under));
        }
    }
    return faults;
}

// The characters of a text that no font the widget can draw with has.
inline QString missingGlyphs(const QString& text, const QFontMetrics& metrics)
{
    QString missing;
    for (const char32_t character : text.toUcs4()) {
        if (character < 0x20 || character == 0x2028 || character == 0x2029 || metrics.inFontUcs4(character))
            continue;
        missing += QStringLiteral(" U+%1").arg(quint32(character), 4, 16, QLatin1Char('0')).toUpper();
    }
    return missing;
}

// The width a label's text takes on one line, rich text as the label lays it out.
inline int labelTextWidth(const QLabel* label)
{
    const QString text = label->text();
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(text);
        return int(std::ceil(document.idealWidth()));
    }
    int width = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        width = std::max(width, label->fontMetrics().horizontalAdvance(line));
    return width;
}

// Where a check box or radio button draws its text, beside its indicator.
inline QRect indicatorTextRect(const QAbstractButton* button)
{
    const bool check = qobject_cast<const QCheckBox*>(button);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QStyle::SubElement element = check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
    return button->style()->subElementRect(element, &option, button);
}

inline bool hasIndicator(const QAbstractButton* button)
{
    return qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button);
}

// The width a button has for its text: its contents beside its icon, or beside the indicator
// of a check box or radio button.
inline int buttonTextRoom(const QAbstractButton* button)
{
    if (!hasIndicator(button)) {
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        return button->contentsRect().width() - icon;
    }
    return indicatorTextRect(button).width();
}

// A group box's title (and check box) as the style lays it out, and the part of its width the
// box's frame leaves in view.
inline QStyleOptionGroupBox groupBoxOption(const QGroupBox* box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    option.features = box->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    return option;
}

inline int groupBoxTitleWidth(const QGroupBox* box)
{
    const QStyleOptionGroupBox option = groupBoxOption(box);
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const int text = box->fontMetrics().horizontalAdvance(stripMnemonics(box->title()));
    if (!box->isCheckable())
        return text;
    const QRect check = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, box);
    return label.left() - check.left() + text;
}

inline int groupBoxTitleRoom(const QGroupBox* box)
{
    // Where the style the box really uses puts the title: the theme's style sheet centres it
    // in a rect just its width, which a room of the width less the indent on either side
    // would call a pixel short wherever the centring rounds. What spills over the frame's
    // edges is cut.
    const QStyleOptionGroupBox option = groupBoxOption(box);
    const QStyle::SubControl first = box->isCheckable() ? QStyle::SC_GroupBoxCheckBox : QStyle::SC_GroupBoxLabel;
    const QRect start = box->style()->subControlRect(QStyle::CC_GroupBox, &option, first, box);
    const QRect frame = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box);
    const int width = groupBoxTitleWidth(box);
    const int spilled = std::max(frame.left() - start.left(), 0) +
                        std::max(start.left() + width - frame.right() - 1, 0);
    return width - spilled;
}

// The width a combo box has for its current text: its line edit's less the edit's margins, or
// the field the style draws the text in.
inline int comboTextRoom(const QComboBox* combo)
{
    if (const QLineEdit* edit = combo->lineEdit()) {
        const QMargins margins = edit->textMargins();
        return edit->contentsRect().width() - margins.left() - margins.right() - 4;
    }
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    option.currentText = combo->currentText();
    option.currentIcon = combo->itemIcon(combo->currentIndex());
    option.iconSize = combo->iconSize();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const int icon = option.currentIcon.isNull() ? 0 : option.iconSize.width() + 4;
    return field.width() - icon - 2;
}

// Every shown label, button, group box title, combo box and tab text in `root` (a window or a
// part of one) whose text is cut (word-wrapped labels excepted) or has a character no
// installed font draws.
inline QStringList textFaults(const QWidget* root)
{
    QStringList faults;
    const auto check = [&faults](const QWidget* widget, const QString& text, int width, int room) {
        const QString missing = missingGlyphs(text, widget->fontMetrics());
        if (!missing.isEmpty())
            faults << QStringLiteral("%1: no glyph for%2").arg(widgetName(widget), missing);
        if (width > room)
            faults << QStringLiteral("%1: text %2 px in %3 px").arg(widgetName(widget)).arg(width).arg(room);
    };
    for (const QWidget* widget : root->findChildren<QWidget*>()) {
        if (widget->window() != root->window() || !widget->isVisibleTo(root))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (label->text().isEmpty())
                continue;
            const QString plain = QTextDocumentFragment::fromHtml(label->text()).toPlainText();
            const int room = label->contentsRect().width() - 2 * label->margin() - std::max(label->indent(), 0);
            check(label, Qt::mightBeRichText(label->text()) ? plain : label->text(),
                  label->wordWrap() ? 0 : labelTextWidth(label), room);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            const QString text = stripMnemonics(button->text());
            if (!text.isEmpty())
                check(button, text, button->fontMetrics().horizontalAdvance(text), buttonTextRoom(button));
        } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            if (!box->title().isEmpty())
                check(box, stripMnemonics(box->title()), groupBoxTitleWidth(box), groupBoxTitleRoom(box));
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            if (!combo->currentText().isEmpty())
                check(combo, combo->currentText(), combo->fontMetrics().horizontalAdvance(combo->currentText()),
                      comboTextRoom(combo));
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                check(tabs, stripMnemonics(tabs->tabText(i)), 0, 0);
        }
    }
    return faults;
}

// Whether `needed` (in the widget's coordinates) lies in view inside `window`, or inside
// scrolled content whose scroll bars reach it; the first parent that hides it otherwise.
inline std::optional<QString> hiddenBy(const QWidget* widget, const QRect& needed, const QWidget* window)
{
    QRect rect = needed.translated(widget->pos()); // in the parent's coordinates
    for (const QWidget* child = widget; child != window && child->parentWidget(); child = child->parentWidget()) {
        const QWidget* parent = child->parentWidget();
        const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
        if (area && area->viewport() == parent) {
            // Scrolled content: in the content, and the bars cover what overflows the viewport.
            const QRect content = child->geometry();
            const QSize overflow = content.size() - parent->size();
            const QScrollBar* across = area->horizontalScrollBar();
            const QScrollBar* down = area->verticalScrollBar();
            if (!content.contains(rect) ||
                (overflow.width() > 0 && (!across->isVisibleTo(window) || across->maximum() < overflow.width())) ||
                (overflow.height() > 0 && (!down->isVisibleTo(window) || down->maximum() < overflow.height())))
                return widgetName(area);
            rect = QRect(parent->pos(), rect.size().boundedTo(parent->size()));
            continue;
        }
        if (!parent->rect().contains(rect))
            return widgetName(parent);
        rect.translate(parent->pos());
    }
    return std::nullopt;
}

// The part of a label or button that its text needs: where the label aligns its text, a check
// box's or radio button's indicator and text, a push button whole (less a border's pixels).
inline QRect textArea(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        const QRect contents = label->contentsRect();
        if (label->wordWrap())
            return contents;
        const int lines = int(label->text().count(QLatin1Char('\n'))) + 1;
        const QSize text(labelTextWidth(label), lines * label->fontMetrics().height());
        const Qt::Alignment alignment = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        return QStyle::alignedRect(label->layoutDirection(), alignment, text.boundedTo(contents.size()), contents);
    }
    const QRect whole = widget->rect().marginsRemoved(QMargins(2, 2, 2, 2));
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    if (!button || !hasIndicator(button))
        return whole;
    const int textEnd = indicatorTextRect(button).left() +
                        button->fontMetrics().horizontalAdvance(stripMnemonics(button->text()));
    return QRect(whole.left(), whole.top(), std::min(whole.right(), textEnd) - whole.left() + 1, whole.height());
}

// Every shown label, check box, radio button and button of `root` (the window, or a part of
// it) whose text is cut: by its own width (textFaults) or by a parent it lies outside of,
// unless a scroll area reaches it.
inline QStringList hiddenTextFaults(const QWidget* window, const QWidget* root = nullptr)
{
    root = root ? root : window;
    QStringList faults = textFaults(root);
    for (const QWidget* widget : root->findChildren<QWidget*>()) {
        if (widget->window() != window || !widget->isVisibleTo(window) || widget->rect().isEmpty())
            continue;
        const auto* label = qobject_cast<const QLabel*>(widget);
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        if ((!label || label->text().isEmpty()) && (!button || button->text().isEmpty()))
            continue;
        const QRect needed = textArea(widget);
        if (const std::optional<QString> by = hiddenBy(widget, needed, window))
            faults << QStringLiteral("%1: text at %2 cut by %3")
                          .arg(widgetName(widget), rectText(QRect(widget->mapTo(window, needed.topLeft()), needed.size())), *by);
    }
    return faults;
}

// Every scroll area of `root` (itself included) that moves its widgets sideways: content wider
// than its viewport, or a horizontal bar shown. The contents of item views are data that
// scroll by design and are not counted.
inline QStringList sidewaysScrollFaults(const QWidget* root)
{
    QList<const QScrollArea*> areas;
    if (const auto* own = qobject_cast<const QScrollArea*>(root))
        areas << own;
    for (const QScrollArea* area : root->findChildren<QScrollArea*>())
        areas << area;
    QStringList faults;
    for (const QScrollArea* area : areas) {
        if (!area->isVisibleTo(root->window()) || !area->widget())
            continue;
        const int content = area->widget()->width();
        const int room = area->viewport()->width();
        if (content > room || area->horizontalScrollBar()->isVisibleTo(root->window()))
            faults << QStringLiteral("%1 scrolls sideways: content %2 px in %3 px")
                          .arg(widgetName(area))
                          .arg(content)
                          .arg(room);
    }
    return faults;
}

// Every shown button of `root` that the user cannot see whole without scrolling: cut by a
// parent, a scroll area's viewport included. A button inside an item view (a cell widget)
// moves up and down with its row; only its column is checked to hold it across.
inline QStringList scrolledButtonFaults(const QWidget* root)
{
    QStringList faults;
    const QWidget* window = root->window();
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (button->window() != window || !button->isVisibleTo(window) || button->rect().isEmpty())
            continue;
        const QRect needed = button->rect().marginsRemoved(QMargins(2, 2, 2, 2));
        QRect part = button->rect();
        bool inItemView = false;
        for (const QWidget* child = button; child != window && child->parentWidget(); child = child->parentWidget()) {
            const QWidget* parent = child->parentWidget();
            inItemView = inItemView || qobject_cast<const QAbstractItemView*>(parent);
            const QRect clip(button->mapFrom(parent, QPoint(0, 0)), parent->size());
            part.setLeft(std::max(part.left(), clip.left()));
            part.setRight(std::min(part.right(), clip.right()));
            if (!inItemView) {
                part.setTop(std::max(part.top(), clip.top()));
                part.setBottom(std::min(part.bottom(), clip.bottom()));
            }
        }
        const bool whole = part.left() <= needed.left() && part.right() >= needed.right() &&
                           (inItemView || (part.top() <= needed.top() && part.bottom() >= needed.bottom()));
        if (!whole)
            faults << QStringLiteral("%1 shown %2 of %3")
                          .arg(widgetName(button), rectText(part), rectText(button->rect()));
    }
    return faults;
}

} // namespace support
