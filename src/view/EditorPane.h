#pragma once

#include <QPlainTextEdit>

// The multi-line editor of the main cell below the grid. With the consume-navigation flag it
// is a plain text editor where only Escape ends the edit; without it Tab, Backtab, Return and
// Enter end the edit and move like in the grid.
class EditorPane : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit EditorPane(QWidget* parent = nullptr);
    ~EditorPane() override;

    void setConsumeNavigationKeystrokes(bool consume) { m_consumeNavigation = consume; }
    bool consumeNavigationKeystrokes() const { return m_consumeNavigation; }
    // The key handler, for the pane's hand-over of the key that started an edit.
    void handleKeyPress(QKeyEvent* event) { keyPressEvent(event); }

signals:
    void editingFinishedSignal();
    void nextRowWithColumnResetSignal();
    void nextColumnWithColumnResetSignal();
    void previousColumnWithColumnResetSignal();
    void EditorPaneFocusInSignal();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_consumeNavigation = true;
};
