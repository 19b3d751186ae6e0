#include "widgets/MsgBox.h"

#include "widgets/ColorUtils.h"
#include "widgets/WidthFitting.h"
#include "widgets/WindowCaption.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPushButton>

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
    if (isVisible())
        setWindowCaptionColor(this, m_captionColor);
}

bool MsgBox::event(QEvent* event)
{
    if (event->type() == QEvent::Show)
        setWindowCaptionColor(this, m_captionColor);
    return QMessageBox::event(event);
}

void MsgBox::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);
    styleButtons();
}
