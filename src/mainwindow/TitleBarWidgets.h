#pragma once

#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QWidget>

// A blank stretch of the title bar. The pointer over it belongs to the frame around the
// window (moving it, the caption menu), so the spacer lets mouse events through.
class SpacerWidget : public QWidget
{
public:
    explicit SpacerWidget(QWidget* parent = nullptr)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
};

// The window title in the title bar; like the spacers, it lets the frame handle the pointer.
// A title longer than the label's width shows its start with an ellipsis; its text stays whole.
class TitleLabel : public QLabel
{
public:
    explicit TitleLabel(const QString& text, QWidget* parent = nullptr)
        : QLabel(text, parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // The text as the label's width shows it.
    QString shownText() const { return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width()); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()),
                              palette(), isEnabled(), shownText(), foregroundRole());
    }
};
