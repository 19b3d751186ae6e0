/*
 * Turns message texts into styled rich text and prepares the box each time it shows. The tag built
 * by setHighlightedTextColor is what setText and setInformativeText put in place of the plain bold
 * tag, so the colour has to be set before the texts; texts already set keep their old look. On a
 * Show event, event() colours the caption and passes the event to the base class, which calls
 * showEvent to break long words and restyle the buttons.
 */
#include "widgets/MsgBox.h"

#include "widgets/ColorUtils.h"
#include "widgets/LongWordBreaks.h"
#include "widgets/WidthFitting.h"
#include "widgets/WindowCaption.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

MsgBox::MsgBox(QWidget* parent)
    : QMessageBox(parent)
{
}

void MsgBox::setText(const QString& text)
{
    QString formatted = text;
    if (!m_boldTag.isEmpty())
        formatted.replace(QStringLiteral("<b>"), m_boldTag);
    QMessageBox::setText(formatted);
}

void MsgBox::setInformativeText(const QString& text)
{
    QString formatted = text;
    if (!formatted.startsWith(QStringLiteral("<p")))
        formatted.prepend(QStringLiteral("<p>"));
    if (!formatted.endsWith(QStringLiteral("</p>")))
        formatted.append(QStringLiteral("</p>"));
    // Paragraphs with a style of their own come first. In the other order, the style just given to
    // a bare "<p>" would match this pattern too and receive the font size twice.
    formatted.replace(QStringLiteral("<p style=\""), QStringLiteral("<p style=\"font-size: 14px;"));
    formatted.replace(QStringLiteral("<p>"), QStringLiteral("<p style=\"font-size: 14px;\">"));
    if (!m_boldTag.isEmpty())
        formatted.replace(QStringLiteral("<b>"), m_boldTag);
    formatted.replace(QStringLiteral("<tab>"), QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;"));
    QMessageBox::setInformativeText(formatted);
}

void MsgBox::styleButtons()
{
    const QList<QAbstractButton*> boxButtons = buttons();
    const int pointSize = scaledPointSize(9, screenScaleFactor());
    for (QAbstractButton* button : boxButtons) {
        QFont font(QStringLiteral("Lucida Sans Unicode"));
        font.setPointSize(pointSize);
        button->setFont(font);
        if (auto* pushButton = qobject_cast<QPushButton*>(button))
            pushButton->setFlat(true);
        // The size hint depends on the font and flat look, so it is read after both are set. A
        // hint of 60 gives 100 by 25, a hint of 130 gives 130 by 25.
        button->setFixedSize(std::max(100, button->sizeHint().width()), 25);
    }
    fitButtonListWidths(boxButtons, kProcessWidthFittingLanguage);
}

void MsgBox::setHighlightedTextColor(const QColor& color)
{
    m_highlightedTextColor = color;
    m_boldTag = boldColorTag(color.name());
}

void MsgBox::setTitleBarColor(const QColor& color)
{
    m_titleBarColor = color;
    m_captionColor = color;
    // A hidden box only stores the colour; the next Show event applies it.
    if (isVisible())
        setWindowCaptionColor(this, m_captionColor);
}

bool MsgBox::event(QEvent* event)
{
    if (event->type() == QEvent::Show)
        setWindowCaptionColor(this, m_captionColor);
    return QMessageBox::event(event);
}

void MsgBox::breakLongWords()
{
    // The box wraps its texts at about half the screen's width, 500 pixels at most; a word
    // within three fifths of that fits its label whatever the label's font and margins.
    const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    const int screenWidth = shownOn ? shownOn->availableGeometry().width() : 1024;
    // A 1920-pixel screen gives min(960, 500) * 3 / 5 = 300, an 800-pixel one 400 * 3 / 5 = 240.
    const int widest = std::min(screenWidth / 2, 500) * 3 / 5;
    for (const char* name : {"qt_msgbox_label", "qt_msgbox_informativelabel"}) {
        auto* label = findChild<QLabel*>(QLatin1String(name));
        if (!label || label->text().isEmpty())
            continue;
        const QString text = label->text();
        const bool rich = label->textFormat() == Qt::RichText
                          || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        label->setText(withLongWordBreaks(text, rich, label->fontMetrics(), widest));
    }
}

void MsgBox::showEvent(QShowEvent* event)
{
    // The base class sizes the box in its own showEvent, so the labels must have their break
    // points by then.
    breakLongWords();
    QMessageBox::showEvent(event);
    styleButtons();
}
