#pragma once

#include "io/ImportSource.h"

#include <QColor>
#include <QObject>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTextObjectInterface>

class QCompleter;
class Settings;
class StyleSyntaxHighlighter;
class SyntaxStyle;
class Theme;
class CodeEditor;

// The gutter of a code editor: one number per line.
class LineNumberArea : public QWidget
{
    Q_OBJECT

public:
    explicit LineNumberArea(CodeEditor* editor);

    void setStyleScheme(SyntaxStyle* scheme);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SyntaxStyle* m_styleScheme = nullptr;
    CodeEditor* m_editor;
    QColor m_currentNumberColour;
    QColor m_numberColour;
};

// Draws a rounded frame for text objects of type 101 (the text of the format's property 1).
class FramedTextAttribute : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    static constexpr int type() { return 101; }

    explicit FramedTextAttribute(QObject* parent = nullptr);
    void setStyleScheme(SyntaxStyle* scheme) { m_styleScheme = scheme; }

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

private:
    SyntaxStyle* m_styleScheme = nullptr;
};

// A plain-text editor for JSON and XML: line numbers, the current line, the bracket matching
// the one at the cursor, every visible occurrence of a selected word, indentation that follows
// the line, brackets and quotes closed as they are typed, and syntax colours from the style
// scheme of the application theme. A read-only editor (the import preview) applies no editing
// rule.
class CodeEditor : public QPlainTextEdit
{
    Q_OBJECT

public:
    CodeEditor(const Settings& settings, ExchangeFormat fileType, QWidget* parent = nullptr);
    explicit CodeEditor(QWidget* parent = nullptr);

    void applySettings(const Settings& settings);
    void setTheme(const Theme& theme);
    // The scheme file of a theme's name under ":/themes/".
    static QString schemeFileFor(const QString& themeName);

    SyntaxStyle* styleScheme() const { return m_styleScheme; }
    StyleSyntaxHighlighter* highlighter() const { return m_highlighter; }
    LineNumberArea* lineNumberArea() const { return m_lineNumberArea; }
    QList<QTextEdit::ExtraSelection> occurrenceSelections() const { return m_occurrenceSelections; }
    QTextBlock topVisibleBlock() const;
    QRectF blockViewportRect(const QTextBlock& block) const;
    // The character at the cursor's place in its block plus offset; a null character outside.
    QChar characterAtCursor(int offset) const;

    void setCompleter(QCompleter* completer);
    QCompleter* completer() const { return m_completer; }

public slots:
    void insertCompletion(QString text);
    void updateLineNumberAreaWidth(int blockCount);
    void updateLineNumberArea(QRect rect);
    void updateExtraSelection();
    void updateStyle();
    void onSelectionChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void construct();
    void placeLineNumberArea();
    void highlightMatchingBracket(QList<QTextEdit::ExtraSelection>& selections);
    void updateOccurrences();
    void updateCompleterPopup(QKeyEvent* event);
    void useScheme(SyntaxStyle* scheme);
    QString wordUnderCursor() const;

    StyleSyntaxHighlighter* m_highlighter = nullptr;
    SyntaxStyle* m_styleScheme = nullptr;
    LineNumberArea* m_lineNumberArea = nullptr;
    QCompleter* m_completer = nullptr;
    FramedTextAttribute* m_framedAttribute = nullptr;
    QList<QTextEdit::ExtraSelection> m_occurrenceSelections;
    bool m_autoIndent = true;
    bool m_autoClosePairs = true;
    bool m_spacesForTab = true;
    QString m_indentText = QStringLiteral("    ");
};
