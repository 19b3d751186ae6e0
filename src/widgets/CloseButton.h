#pragma once

#include <QColor>
#include <QPushButton>

// A flat close button that draws a cross while its file is saved and a circle while it
// is not. The application style sheet sets both colours from the theme.
class CloseButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QColor savedColor READ savedColor WRITE setSavedColor)
    Q_PROPERTY(QColor unsavedColor READ unsavedColor WRITE setUnsavedColor)
    Q_PROPERTY(bool saved READ saved WRITE setSaved)

public:
    explicit CloseButton(QWidget* parent = nullptr);
    CloseButton(int symbolSize, QWidget* parent);

    QColor savedColor() const { return m_savedColor; }
    QColor unsavedColor() const { return m_unsavedColor; }
    bool saved() const { return m_saved; }
    int symbolSize() const { return m_symbolSize; }

    void setSavedColor(const QColor& color);
    void setUnsavedColor(const QColor& color);
    void setSaved(bool saved);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QColor m_savedColor = Qt::black;
    QColor m_unsavedColor = Qt::red;
    bool m_saved = true;
    bool m_hovered = false;
    int m_symbolSize = 7;
};
