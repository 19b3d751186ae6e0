#pragma once

#include <QLineEdit>

// The in-cell editor: a one-line field that leaves the keys the grid needs (Enter, Return,
// Up, Down) to the grid, starts an edit of existing text with the cursor after it, and
// refuses to close while a key is held down.
class QuickEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(bool keyHeld READ keyHeld)

public:
    explicit QuickEdit(QWidget* parent = nullptr);
    ~QuickEdit() override;

    void setColors(const QColor& background, const QColor& text);
    void setBlank(bool blank) { m_blank = blank; }
    bool isBlank() const { return m_blank; }
    bool keyHeld() const { return m_keyHeld; }

signals:
    void unicodeTypingSignal(bool enabled);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_blank = false;
    bool m_keyHeld = false;
    bool m_rightPress = false;
};
