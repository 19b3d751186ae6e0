#pragma once

#include <QColor>
#include <QMessageBox>

// The message box behind every question and error message. Its texts are rich
// text: the program's own tags ("<b>", "<p>", "<tab>" in the informative text)
// are formatted here, so callers must pass any outside text they insert (file
// paths, cell contents, error strings) through QString::toHtmlEscaped() first;
// otherwise markup in that text would change the message or load local files.
//
// A word too wide for the box (a long path) breaks where its line ends.
//
// Usage: construct, set the texts, add buttons with their roles, styleButtons(),
// set the default button, exec() and read clickedButton().
class MsgBox : public QMessageBox
{
    Q_OBJECT
    Q_PROPERTY(QColor highlightedTextColor READ highlightedTextColor WRITE setHighlightedTextColor)
    Q_PROPERTY(QColor titleBarColor READ titleBarColor WRITE setTitleBarColor)

public:
    explicit MsgBox(QWidget* parent = nullptr);

    // Replaces every "<b>" by the coloured bold tag, once one is set.
    void setText(const QString& text);
    // Wraps the text in a 14-pixel paragraph, colours "<b>" and turns "<tab>"
    // into four non-breaking spaces.
    void setInformativeText(const QString& text);
    // Fonts, flat look and sizes of the buttons the box has now.
    void styleButtons();

    QColor highlightedTextColor() const { return m_highlightedTextColor; }
    void setHighlightedTextColor(const QColor& color);
    QColor titleBarColor() const { return m_titleBarColor; }
    void setTitleBarColor(const QColor& color);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Lets the words of the labels that are too wide for the box break anywhere.
    void breakLongWords();

    QString m_boldTag;
    QColor m_captionColor;
    QColor m_highlightedTextColor;
    QColor m_titleBarColor;
};
