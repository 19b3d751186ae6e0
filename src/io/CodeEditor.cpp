/*
 * A plain-text editor with a line-number gutter, theme colours, bracket and occurrence marks,
 * auto-indent, pair closing and a completion popup. A theme becomes a SyntaxStyle that useScheme
 * hands to the gutter, the frame painter and the highlighter before the palette and marks are
 * redone. Cursor, selection, scroll and resize events all end in updateExtraSelection, which
 * merges the current line, the bracket pair and the stored occurrences into one list. Keys pass
 * through keyPressEvent, which handles the special cases first, lets the base class edit, and then
 * adds indentation, closing characters and the popup.
 */
#include "io/CodeEditor.h"

#include "io/IoResources.h"
#include "io/SyntaxHighlighters.h"
#include "io/SyntaxStyle.h"
#include "settings/Settings.h"
#include "settings/Theme.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFile>
#include <QHash>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

namespace {

struct BracketPair
{
    QChar open;
    QChar close;
};

// Shared by bracket matching and pair closing. Both walk the table in order and stop at the first
// pair that fits.
const BracketPair kBracketPairs[] = {
    {QLatin1Char('('), QLatin1Char(')')}, {QLatin1Char('{'), QLatin1Char('}')},   {QLatin1Char('['), QLatin1Char(']')},
    {QLatin1Char('"'), QLatin1Char('"')}, {QLatin1Char('\''), QLatin1Char('\'')},
};

// Bounds the work of one pass, since the marks are rebuilt on selection changes, scrolls and
// resizes.
constexpr int kMaxOccurrences = 512;

// Typing one of these hides the completion popup, unless it was asked for with Ctrl+Space.
const QString& wordEndCharacters()
{
    static const QString characters = QStringLiteral("~!@#$%^&*()_+{}|:\"<>?,./;'[]\\-=");
    return characters;
}

} // namespace

// ---- LineNumberArea ----

LineNumberArea::LineNumberArea(CodeEditor* editor)
    : QWidget(editor),
      m_editor(editor)
{
}

// The two number colours are cached here so that painting need not look them up per line. A null
// scheme keeps the earlier colours and leaves the background unfilled.
void LineNumberArea::setStyleScheme(SyntaxStyle* scheme)
{
    m_styleScheme = scheme;
    if (scheme) {
        m_currentNumberColour = scheme->formatFor(QStringLiteral("CurrentLineNumber")).foreground().color();
        m_numberColour = scheme->formatFor(QStringLiteral("LineNumber")).foreground().color();
    }
    update();
}

// The width follows the digits of the highest line number: 120 lines go 120, 12, 1 through the
// loop and give three digits. The height of 0 is unused, as placeLineNumberArea takes it from the
// editor.
QSize LineNumberArea::sizeHint() const
{
    if (!m_editor)
        return QWidget::sizeHint();
    int digits = 1;
    for (int blocks = std::max(1, m_editor->document()->blockCount()); blocks >= 10; blocks /= 10)
        ++digits;
    return QSize(13 + digits * QFontMetrics(m_editor->font()).horizontalAdvance(QLatin1Char('9')), 0);
}

// Walks the blocks from the first visible one and stops below the area to repaint, so the cost
// depends on the lines in view and not on the document's length. A wrapped block gets one number,
// at its top.
void LineNumberArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (m_styleScheme)
        painter.fillRect(event->rect(), m_styleScheme->formatFor(QStringLiteral("Text")).background().color());
    const int lineHeight = QFontMetrics(m_editor->font()).height();
    const int boxWidth = sizeHint().width();
    const QTextBlock cursorBlock = m_editor->textCursor().block();
    for (QTextBlock block = m_editor->topVisibleBlock(); block.isValid(); block = block.next()) {
        if (!block.isVisible())
            break;
        const QRectF rect = m_editor->blockViewportRect(block);
        if (rect.top() > event->rect().bottom())
            break;
        // A read-only editor shows no current line, here as in updateExtraSelection.
        const bool current = block == cursorBlock && !m_editor->isReadOnly();
        painter.setPen(current ? m_currentNumberColour : m_numberColour);
        // Starting at -5 with the full width, right alignment leaves five pixels between the
        // number and the text.
        painter.drawText(-5, int(rect.top()), boxWidth, lineHeight, Qt::AlignRight,
                         QString::number(block.blockNumber() + 1));
    }
}

// ---- FramedTextAttribute ----

FramedTextAttribute::FramedTextAttribute(QObject* parent)
    : QObject(parent)
{
}

// A zero size keeps the object from taking room in the line; drawObject paints outside this
// rectangle.
QSizeF FramedTextAttribute::intrinsicSize(QTextDocument*, int, const QTextFormat&)
{
    return QSizeF(0, 0);
}

// Draws only a rounded frame, sized for the text held in the format's property 1; the text itself
// is not drawn here.
void FramedTextAttribute::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                                     const QTextFormat& format)
{
    const QTextCharFormat textFormat = format.toCharFormat();
    const QFontMetricsF metrics(textFormat.font());
    const QString text = format.property(1).toString();
    const QSizeF size = metrics.boundingRect(text).size();
    QRectF frame(rect.topLeft(), size);
    // The frame is lifted by its own height and then shifted down by 4. With the object's top at
    // 100 and a text height of 15, it spans 85 to 100 and then 89 to 104.
    frame.moveTop(rect.top() - size.height());
    frame.adjust(0, 4, 0, 4);
    // Saved and restored so that the pen and the antialiasing don't carry over into the rest of
    // the text's painting.
    painter->save();
    if (m_styleScheme)
        painter->setPen(m_styleScheme->formatFor(QStringLiteral("Occurrences")).background().color());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->drawRoundedRect(frame, 4, 4, Qt::AbsoluteSize);
    painter->restore();
}

// ---- CodeEditor ----

CodeEditor::CodeEditor(const Settings& settings, ExchangeFormat fileType, QWidget* parent)
    : QPlainTextEdit(parent)
{
    // Must run before setTheme, because useScheme uses the gutter and the frame painter without a
    // null check.
    construct();
    setTheme(settings.getTheme());
    if (fileType == ExchangeFormat::Json)
        m_highlighter = new JSONHighlighter(this);
    else if (fileType == ExchangeFormat::Xml)
        m_highlighter = new XMLHighlighter(this);
    // The highlighter is made after setTheme, so useScheme could not reach it and it gets the
    // scheme here. The scheme is set before the document so that the first highlighting already
    // has its formats.
    if (m_highlighter) {
        m_highlighter->setStyleScheme(m_styleScheme);
        m_highlighter->setDocument(document());
    }
}

CodeEditor::CodeEditor(QWidget* parent)
    : QPlainTextEdit(parent)
{
    construct();
    // This default is shared and not owned by the editor, which is why setTheme excludes it from
    // deletion.
    useScheme(SyntaxStyle::builtInDefault());
}

void CodeEditor::construct()
{
    m_lineNumberArea = new LineNumberArea(this);
    m_framedAttribute = new FramedTextAttribute(this);
    // The handler is registered with the layout of the current document, so a replaced document or
    // layout would need it registered again.
    document()->documentLayout()->registerHandler(FramedTextAttribute::type(), m_framedAttribute);

    connect(document(), &QTextDocument::blockCountChanged, this, &CodeEditor::updateLineNumberAreaWidth);
    // Occurrences are collected only for lines in view, so existing marks are gathered anew after
    // a scroll.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        m_lineNumberArea->update();
        if (!m_occurrenceSelections.isEmpty()) {
            updateOccurrences();
            updateExtraSelection();
        }
    });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &CodeEditor::updateExtraSelection);
    connect(this, &QPlainTextEdit::selectionChanged, this, &CodeEditor::onSelectionChanged);

    QFont font(QStringLiteral("Consolas"), 11);
    // Where Consolas is not installed, the hint makes Qt look for another fixed-pitch font.
    font.setStyleHint(QFont::Monospace);
    setFont(font);
    // Comes after setFont because the gutter's width is measured in the editor's font.
    updateLineNumberAreaWidth(0);
}

void CodeEditor::applySettings(const Settings& settings)
{
    setTheme(settings.getTheme());
}

// A name not in the table, "System" included, falls back to dark.xml. The table is built once, on
// the first call.
QString CodeEditor::schemeFileFor(const QString& themeName)
{
    static const QHash<QString, QString> files = {
        {QStringLiteral("Dark"), QStringLiteral("dark.xml")},
        {QStringLiteral("Vintage Dark"), QStringLiteral("vintage-dark.xml")},
        {QStringLiteral("Light"), QStringLiteral("light.xml")},
        {QStringLiteral("Dracula"), QStringLiteral("dracula.xml")},
        {QStringLiteral("Solarized Dark"), QStringLiteral("solarized-dark.xml")},
        {QStringLiteral("Solarized Light"), QStringLiteral("solarized-light.xml")},
        {QStringLiteral("Retro Green"), QStringLiteral("retro-green.xml")},
        {QStringLiteral("Grayscale Dark"), QStringLiteral("grayscale-dark.xml")},
        {QStringLiteral("Grayscale Light"), QStringLiteral("grayscale-light.xml")},
        {QStringLiteral("Obsidian Dark"), QStringLiteral("obsidian-dark.xml")},
        {QStringLiteral("Cyberpunk"), QStringLiteral("cyberpunk.xml")},
        {QStringLiteral("Sepia"), QStringLiteral("sepia.xml")},
        {QStringLiteral("Radiant Red"), QStringLiteral("radiant-red.xml")},
        {QStringLiteral("Nightfall Blue"), QStringLiteral("nightfall-blue.xml")},
        {QStringLiteral("Kind of Blue"), QStringLiteral("kind-of-blue.xml")},
        {QStringLiteral("Vintage Light"), QStringLiteral("vintage-light.xml")},
        {QStringLiteral("Velvet Purple"), QStringLiteral("velvet-purple.xml")},
    };
    return files.value(themeName, QStringLiteral("dark.xml"));
}

// Builds a new scheme from the theme's resource file and switches to it. If the file can't be
// opened, the scheme is used without having read anything.
void CodeEditor::setTheme(const Theme& theme)
{
    initIoResources();
    auto* scheme = new SyntaxStyle(this);
    // The system-following theme and custom themes use the dark scheme.
    QFile file(QStringLiteral(":/themes/") + schemeFileFor(theme.isSystem ? QStringLiteral("System") : theme.name));
    if (file.open(QIODevice::ReadOnly))
        scheme->readScheme(QString::fromUtf8(file.readAll()));
    // The old scheme is kept until useScheme has replaced the pointers to it, and only then
    // released. Deleting it earlier would leave the gutter, the frame painter and the highlighter
    // with a dangling pointer.
    SyntaxStyle* previous = m_styleScheme;
    useScheme(scheme);
    // The scheme made for an earlier theme is no longer used by anything.
    if (previous && previous != SyntaxStyle::builtInDefault() && previous->parent() == this)
        previous->deleteLater();
}

// The one place where the scheme changes, so that all its users switch together. The pointers are
// set first because updateStyle rehighlights and rebuilds the marks with the new formats.
void CodeEditor::useScheme(SyntaxStyle* scheme)
{
    m_styleScheme = scheme;
    m_framedAttribute->setStyleScheme(scheme);
    m_lineNumberArea->setStyleScheme(scheme);
    if (m_highlighter)
        m_highlighter->setStyleScheme(scheme);
    updateStyle();
}

void CodeEditor::updateStyle()
{
    // Highlighting stores its formats in the text layout, so text already coloured keeps the old
    // colours until this runs.
    if (m_highlighter)
        m_highlighter->rehighlight();
    if (m_styleScheme) {
        QPalette p = palette();
        p.setColor(QPalette::Text, m_styleScheme->formatFor(QStringLiteral("Text")).foreground().color());
        p.setColor(QPalette::Base, m_styleScheme->formatFor(QStringLiteral("Text")).background().color());
        p.setColor(QPalette::Highlight, m_styleScheme->formatFor(QStringLiteral("Selection")).background().color());
        setPalette(p);
    }
    // The extra selections hold copies of the old scheme's formats and have to be built again.
    updateExtraSelection();
}

// Gives the gutter access to the base class's protected firstVisibleBlock; blockViewportRect does
// the same for the block geometry.
QTextBlock CodeEditor::topVisibleBlock() const
{
    return firstVisibleBlock();
}

QRectF CodeEditor::blockViewportRect(const QTextBlock& block) const
{
    return blockBoundingGeometry(block).translated(contentOffset());
}

// Offset 0 is the character right of the cursor, -1 the one left of it. Beyond either end of the
// line the result is a null QChar, which equals no bracket, so callers need no range check.
QChar CodeEditor::characterAtCursor(int offset) const
{
    const QTextCursor cursor = textCursor();
    const QString text = cursor.block().text();
    const int index = cursor.positionInBlock() + offset;
    if (index < 0 || index >= text.size())
        return QChar();
    return text.at(index);
}

// Null turns completion off. Only the old completer's connections to this editor are cut, so other
// receivers keep theirs. The completer is not deleted here.
void CodeEditor::setCompleter(QCompleter* completer)
{
    if (m_completer)
        disconnect(m_completer, nullptr, this, nullptr);
    m_completer = completer;
    if (!m_completer)
        return;
    m_completer->setWidget(this);
    m_completer->setCompletionMode(QCompleter::PopupCompletion);
    connect(m_completer, qOverload<const QString&>(&QCompleter::activated), this, &CodeEditor::insertCompletion);
}

// Replaces the whole word under the cursor, not just the part before it. A completer may serve
// several editors, so one that is currently attached to another widget is ignored.
void CodeEditor::insertCompletion(QString text)
{
    if (!m_completer || m_completer->widget() != this)
        return;
    QTextCursor cursor = textCursor();
    cursor.select(QTextCursor::WordUnderCursor);
    cursor.insertText(text);
    setTextCursor(cursor);
}

// Reserves the left margin in which the gutter lies. The argument is the block count from the
// signal; it is unused because sizeHint reads the document itself.
void CodeEditor::updateLineNumberAreaWidth(int)
{
    setViewportMargins(m_lineNumberArea->sizeHint().width(), 0, 0, 0);
}

// Called from paintEvent, so the gutter repaints the same vertical strip as the text. A repaint of
// the whole viewport also measures the margin again, which picks up a changed font.
void CodeEditor::updateLineNumberArea(QRect rect)
{
    m_lineNumberArea->update(0, rect.y(), m_lineNumberArea->sizeHint().width(), rect.height());
    placeLineNumberArea();
    if (rect.contains(viewport()->rect()))
        updateLineNumberAreaWidth(0);
}

// Lays the gutter over the reserved margin, inside the editor's frame. It is not part of a layout,
// so it must be placed again after every resize.
void CodeEditor::placeLineNumberArea()
{
    const QRect area = contentsRect();
    m_lineNumberArea->setGeometry(QRect(area.left(), area.top(), m_lineNumberArea->sizeHint().width(), area.height()));
}

// setExtraSelections replaces the whole list, so all three kinds of marks have to be passed
// together. The line comes first so that brackets and occurrences are painted over it.
void CodeEditor::updateExtraSelection()
{
    QList<QTextEdit::ExtraSelection> selections;
    if (!isReadOnly() && m_styleScheme) {
        QTextEdit::ExtraSelection line;
        line.format = m_styleScheme->formatFor(QStringLiteral("CurrentLine"));
        // An empty brush sets no text colour, so the syntax colours stay visible on the current
        // line.
        line.format.setForeground(QBrush());
        line.format.setProperty(QTextFormat::FullWidthSelection, true);
        line.cursor = textCursor();
        // Without a selection, the full-width property marks the cursor's line instead of the
        // selected text.
        line.cursor.clearSelection();
        selections.append(line);
    }
    highlightMatchingBracket(selections);
    selections.append(m_occurrenceSelections);
    setExtraSelections(selections);
}

// Looks for an opening bracket right of the cursor or a closing one left of it, scans for its
// partner and appends both as marks. An unmatched bracket adds nothing.
void CodeEditor::highlightMatchingBracket(QList<QTextEdit::ExtraSelection>& selections)
{
    const QChar current = characterAtCursor(0);
    const QChar previous = characterAtCursor(-1);
    bool forward = false;
    QChar active;
    QChar partner;
    int position = -1;
    for (const BracketPair& pair : kBracketPairs) {
        if (current == pair.open) {
            forward = true;
            active = current;
            partner = pair.close;
            position = textCursor().position();
            break;
        }
        if (previous == pair.close) {
            forward = false;
            active = previous;
            partner = pair.open;
            position = textCursor().position() - 1;
            break;
        }
    }
    if (position < 0)
        return;
    QTextDocument* doc = document();
    // Counts nesting, starting at 1 for the bracket itself. In "f(a(b))" with the cursor before
    // the first bracket, the scan starts at 1, rises to 2 at position 3, and falls to 1 at 5 and 0
    // at 6, the partner.
    int count = 1;
    // characterCount includes the final paragraph separator, so this is that separator's position
    // and the scan ends there.
    const int limit = doc->characterCount() - 1;
    while (count != 0 && position > 0 && position < limit) {
        position += forward ? 1 : -1;
        const QChar c = doc->characterAt(position);
        if (c == active)
            ++count;
        else if (c == partner)
            --count;
    }
    if (count != 0)
        return;
    const QTextCharFormat format =
        m_styleScheme ? m_styleScheme->formatFor(QStringLiteral("Parentheses")) : QTextCharFormat();
    const int cursorPosition = textCursor().position();
    QTextEdit::ExtraSelection found;
    found.format = format;
    found.cursor = textCursor();
    found.cursor.clearSelection();
    // Moves from the cursor to the partner and then selects that one character. In the example
    // above, the cursor at 1 goes 5 to the right and marks position 6.
    const int distance = std::abs(position - cursorPosition);
    found.cursor.movePosition(forward ? QTextCursor::Right : QTextCursor::Left, QTextCursor::MoveAnchor, distance);
    found.cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 1);
    QTextEdit::ExtraSelection here;
    here.format = format;
    here.cursor = textCursor();
    here.cursor.clearSelection();
    // The starting bracket lies right of the cursor in a forward scan and left of it in a backward
    // one.
    here.cursor.movePosition(forward ? QTextCursor::Right : QTextCursor::Left, QTextCursor::KeepAnchor, 1);
    selections.append(found);
    selections.append(here);
}

// Fills m_occurrenceSelections but does not show it; callers follow with updateExtraSelection. The
// list is cleared first, so every early return leaves no stale marks.
void CodeEditor::updateOccurrences()
{
    m_occurrenceSelections.clear();
    const QTextCursor cursor = textCursor();
    if (cursor.isNull())
        return;
    const QString selected = cursor.selectedText();
    // Single characters would match nearly everywhere, and a selection across lines can't be found
    // by a search within one block.
    if (selected.size() < 2 || selected.contains(QChar::ParagraphSeparator))
        return;
    QTextCursor word = cursor;
    // With the cursor at the selection's end, one step left puts it inside the word, so that
    // WordUnderCursor picks this word. Marks appear only if the selection is exactly that word.
    word.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor);
    word.select(QTextCursor::WordUnderCursor);
    if (word.selectedText() != selected)
        return;
    QTextBlock block = topVisibleBlock();
    if (!block.isValid())
        return;
    const QTextCharFormat format =
        m_styleScheme ? m_styleScheme->formatFor(QStringLiteral("Occurrences")) : QTextCharFormat();
    const QRectF viewportRect = viewport()->rect();
    for (; block.isValid(); block = block.next()) {
        if (blockViewportRect(block).top() > viewportRect.bottom())
            return;
        const QString text = block.text();
        // Continues behind each hit, so matches don't overlap: "aa" in "aaaa" is found at 0 and 2.
        for (qsizetype at = text.indexOf(selected); at >= 0; at = text.indexOf(selected, at + selected.size())) {
            QTextEdit::ExtraSelection s;
            s.format = format;
            s.cursor = QTextCursor(document());
            s.cursor.setPosition(block.position() + int(at));
            s.cursor.setPosition(block.position() + int(at + selected.size()), QTextCursor::KeepAnchor);
            m_occurrenceSelections.append(s);
            if (m_occurrenceSelections.size() >= kMaxOccurrences)
                return;
        }
    }
}

void CodeEditor::onSelectionChanged()
{
    updateOccurrences();
    updateExtraSelection();
}

QString CodeEditor::wordUnderCursor() const
{
    QTextCursor cursor = textCursor();
    cursor.select(QTextCursor::WordUnderCursor);
    return cursor.selectedText();
}

// The order of the cases matters: popup keys and Ctrl+Space go first, then Tab, Return between
// braces and Backtab, each ending the handling. Everything else is edited by the base class and
// completed afterwards.
void CodeEditor::keyPressEvent(QKeyEvent* event)
{
    // The import preview is read-only: keys only move and select there.
    if (isReadOnly()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    const bool isReturn = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (m_completer && m_completer->popup()->isVisible() &&
        (key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab || isReturn)) {
        // The completer forwards its popup's keys to this editor; an ignored event lets it carry
        // out its own action, such as accepting or closing.
        event->ignore();
        updateCompleterPopup(event);
        return;
    }
    if (m_completer && key == Qt::Key_Space && (event->modifiers() & Qt::ControlModifier)) {
        updateCompleterPopup(event);
        return;
    }
    if (m_spacesForTab && key == Qt::Key_Tab && event->modifiers() == Qt::NoModifier) {
        insertPlainText(m_indentText);
        return;
    }

    // Converts the tab distance from pixels to characters. At 80 pixels and an average width of 8,
    // a tab counts as 10, so a line starting with one tab and two spaces has an indent of 12. It
    // is measured before the base class changes the line.
    const double tabWidth = tabStopDistance() / QFontMetricsF(font()).averageCharWidth();
    int indent = 0;
    for (const QChar c : textCursor().block().text()) {
        if (c == QLatin1Char(' '))
            ++indent;
        else if (c == QLatin1Char('\t'))
            indent = int(indent + tabWidth);
        else
            break;
    }
    const int defaultIndent = int(tabWidth);

    if (m_autoIndent && isReturn && characterAtCursor(0) == QLatin1Char('}') &&
        characterAtCursor(-1) == QLatin1Char('{')) {
        // With an indent of 4 and a tab width of 8, this inserts a line of 12 spaces and then 4
        // spaces before the closing brace. Going back 5 characters, the 4 spaces and the newline,
        // puts the cursor at the end of the middle line.
        insertPlainText(QLatin1Char('\n') + QString(defaultIndent + indent, QLatin1Char(' ')) + QLatin1Char('\n') +
                        QString(indent, QLatin1Char(' ')));
        QTextCursor cursor = textCursor();
        cursor.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, indent + 1);
        setTextCursor(cursor);
        return;
    }
    if (m_spacesForTab && key == Qt::Key_Backtab) {
        QTextCursor cursor = textCursor();
        cursor.movePosition(QTextCursor::StartOfBlock);
        // Removes no more than the line's indent: with an indent text of four spaces and two
        // leading spaces, only two go.
        cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, std::min(int(m_indentText.size()), indent));
        cursor.removeSelectedText();
        return;
    }

    QPlainTextEdit::keyPressEvent(event);
    // The base class has already broken the line, so the measured indent goes at the start of the
    // new one.
    if (m_autoIndent && isReturn)
        insertPlainText(QString(indent, QLatin1Char(' ')));

    if (m_autoClosePairs) {
        const QString typed = event->text();
        for (const BracketPair& pair : kBracketPairs) {
            // The typed character is already in the text. Its partner is added and the cursor
            // steps back between the two.
            if (typed == QString(pair.open)) {
                insertPlainText(QString(pair.close));
                moveCursor(QTextCursor::Left);
                break;
            }
            if (typed == QString(pair.close)) {
                // Typing ")" inside "()" first gives "())". The character just typed is deleted
                // and the cursor steps over the one already there, leaving "()" with the cursor
                // behind it.
                if (characterAtCursor(0) == pair.close) {
                    textCursor().deletePreviousChar();
                    moveCursor(QTextCursor::Right);
                }
                break;
            }
        }
    }
    // Runs last so that the prefix includes the character just typed.
    updateCompleterPopup(event);
}

// Shows, refreshes or hides the popup for the word under the cursor. It opens by itself from two
// characters on; Ctrl+Space skips that minimum.
void CodeEditor::updateCompleterPopup(QKeyEvent* event)
{
    if (!m_completer)
        return;
    const bool controlOrShift = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    // A modifier pressed alone and the Delete key leave the popup as it is.
    if ((controlOrShift && event->text().isEmpty()) || event->key() == Qt::Key_Delete)
        return;
    const bool requested = event->key() == Qt::Key_Space && (event->modifiers() & Qt::ControlModifier);
    const QString prefix = wordUnderCursor();
    if (!requested &&
        (event->text().isEmpty() || prefix.size() < 2 || wordEndCharacters().contains(event->text().right(1)))) {
        m_completer->popup()->hide();
        return;
    }
    // Only a changed prefix resets the choice to the first row, so an unchanged one keeps the
    // user's selection.
    if (prefix != m_completer->completionPrefix()) {
        m_completer->setCompletionPrefix(prefix);
        m_completer->popup()->setCurrentIndex(m_completer->completionModel()->index(0, 0));
    }
    QRect rect = cursorRect();
    // complete takes the popup's width from this rectangle, so it gets the column's width plus
    // room for the scroll bar.
    rect.setWidth(m_completer->popup()->sizeHintForColumn(0) +
                  m_completer->popup()->verticalScrollBar()->sizeHint().width());
    m_completer->complete(rect);
}

void CodeEditor::focusInEvent(QFocusEvent* event)
{
    // A completer has one widget at a time, so the editor that gains focus claims a shared one.
    if (m_completer)
        m_completer->setWidget(this);
    QPlainTextEdit::focusInEvent(event);
}

void CodeEditor::paintEvent(QPaintEvent* event)
{
    updateLineNumberArea(event->rect());
    QPlainTextEdit::paintEvent(event);
}

void CodeEditor::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    placeLineNumberArea();
    // A resize can bring other lines into view, whose occurrences have not been collected yet.
    if (!m_occurrenceSelections.isEmpty()) {
        updateOccurrences();
        updateExtraSelection();
    }
}

// Pasted and dropped content goes in as plain text, without any formatting it carried.
void CodeEditor::insertFromMimeData(const QMimeData* source)
{
    insertPlainText(source->text());
}
