#pragma once

#include <QLabel>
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
class TitleLabel : public QLabel
{
public:
    explicit TitleLabel(const QString& text, QWidget* parent = nullptr)
        : QLabel(text, parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
};
