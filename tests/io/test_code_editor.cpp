/*
 * Checks the code editor widget, its syntax highlighters and the style schemes that colour them.
 * The highlighter tests run a highlighter over a temporary document and turn the resulting formats
 * into one letter per character, which works because the shared test scheme gives every style its
 * own colour. The editor tests build a widget, drive it with key clicks or cursor moves, and read
 * back its text, cursor and extra selections. Other tests load the theme and language files from
 * the program's resources, or compare a hand-written scan with the regular expression it must
 * agree with.
 */
#include "io/CodeEditor.h"
#include "io/PythonHighlighter.h"
#include "io/SyntaxHighlighters.h"
#include "io/SyntaxStyle.h"

#include "settings/Settings.h"
#include "settings/Theme.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

namespace {

// Foreground colours are unique so that a colour identifies its style. The doubled Keyword entry
// and the values "TRUE", "1" and "Wave" are there on purpose: readsSchemes checks which entry wins
// and which values are ignored. A new style needs a new colour here and a letter in styleLetters.
const char* kScheme = R"(<style-scheme version="1.0" name="Test">
  <style name="Keyword" foreground="#111111"/>
  <style name="Keyword" foreground="#222222" bold="true"/>
  <style name="Number" foreground="#333333" bold="TRUE"/>
  <style name="String" foreground="#444444" bold="1" underlineStyle="Wave"/>
  <style name="Comment" foreground="#555555" italic="true" underlineStyle="DotLine"/>
  <style name="Text" foreground="#666666" background="#000000"/>
  <style name="Type" foreground="#777777"/>
  <style name="Function" foreground="#888888"/>
  <style name="PrimitiveType" foreground="#999999"/>
</style-scheme>)";

// Built on the first call, not at load time, because the scheme takes qApp as its parent and the
// application must exist by then. The tests share this one object, so none of them should change
// it.
SyntaxStyle& testScheme()
{
    static SyntaxStyle* scheme = [] {
        auto* s = new SyntaxStyle(qApp);
        s->readScheme(QString::fromUtf8(kScheme));
        return s;
    }();
    return *scheme;
}

// The style names over a line, one letter per character: K keyword, N number, S string,
// C comment, T text, Y type, F function, P primitive type, . none.
QString styleLetters(const QTextBlock& block)
{
    // The keys must be lower-case "#rrggbb", the form QColor::name() returns.
    const QHash<QString, QChar> letters = {{"#222222", 'K'}, {"#333333", 'N'}, {"#444444", 'S'}, {"#555555", 'C'},
                                           {"#666666", 'T'}, {"#777777", 'Y'}, {"#888888", 'F'}, {"#999999", 'P'}};
    QString out(block.text().size(), QLatin1Char('.'));
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        // A colour outside the table shows as '?', so an unexpected format fails the comparison
        // visibly instead of passing for unstyled text.
        const QChar letter = letters.value(range.format.foreground().color().name(), QLatin1Char('?'));
        // Where ranges overlap, the later one overwrites the letter. The second bound keeps a
        // range that runs past the text from writing outside the string.
        for (int k = range.start; k < range.start + range.length && k < out.size(); ++k)
            out[k] = letter;
    }
    return out;
}

// Gives one string of style letters per line of the text. The highlighter belongs to the caller
// and can be used again for another text.
QStringList highlighted(StyleSyntaxHighlighter* highlighter, const QString& text)
{
    QTextDocument document;
    document.setPlainText(text);
    highlighter->setStyleScheme(&testScheme());
    highlighter->setDocument(&document);
    // Setting a document only queues the highlighting for the event loop, which does not run here,
    // so the formats must be made at once before they are read.
    highlighter->rehighlight();
    QStringList lines;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        lines << styleLetters(b);
    // Detached only after the letters are read, since detaching clears the formats, and before the
    // local document is destroyed.
    highlighter->setDocument(nullptr);
    return lines;
}

// The member-name expression applied as written, for comparison with the linear scan.
QString memberNamesByExpression(const QString& text)
{
    // The name may contain quotes but no colon or line end, so a match can run on past a closing
    // quote. In "null", "b": it starts at the quote before null and ends at the colon after b.
    static const QRegularExpression pattern(QStringLiteral("(\"[^\\r\\n:]+?\")\\s*:"));
    QStringList out;
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // Written as start+length/name length: for "a" : at the start of the text this is 0+5/3,
        // the five counting the space and the colon.
        out << QStringLiteral("%1+%2/%3").arg(m.capturedStart()).arg(m.capturedLength()).arg(m.capturedLength(1));
    }
    return out.join(QLatin1Char(' '));
}

// Uses the same notation as memberNamesByExpression, so comparing two strings checks the number,
// order, position and both lengths of the matches.
QString memberNamesByScan(const QString& text)
{
    QStringList out;
    for (const JSONHighlighter::MemberName& m : JSONHighlighter::memberNames(text))
        out << QStringLiteral("%1+%2/%3").arg(m.start).arg(m.length).arg(m.nameLength);
    return out.join(QLatin1Char(' '));
}

Settings settingsWithTheme(const QString& name)
{
    Settings settings;
    settings.setTheme(Theme(name));
    return settings;
}

// Sends real key events, so the editor's own key handling runs, which setPlainText would bypass.
// The text must be Latin-1, as other characters turn into a zero byte.
void typeInto(CodeEditor& editor, const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(&editor, c.toLatin1());
}

} // namespace

class TestCodeEditor : public QObject
{
    Q_OBJECT

private slots:
    void readsSchemes();
    void builtInSchemes();
    void jsonHighlighting();
    void memberNameScanMatchesExpression();
    void xmlHighlighting();
    void pythonHighlighting();
    void gutterWidth();
    void bracketsAndQuotes();
    void indentation();
    void bracketMatching();
    void occurrences();
    void readOnlyEditor();
    void themesAndPaste();
};

void TestCodeEditor::readsSchemes()
{
    SyntaxStyle& scheme = testScheme();
    QVERIFY(scheme.isLoaded());
    QCOMPARE(scheme.schemeName(), QStringLiteral("Test"));
    QCOMPARE(scheme.formatFor("Keyword").foreground().color(), QColor("#222222")); // the later one
    QCOMPARE(scheme.formatFor("Keyword").fontWeight(), int(QFont::Bold));
    // The property must be absent, not merely set to normal weight: of the spellings in the
    // scheme, "true" makes a style bold while "TRUE" and "1" leave the weight untouched.
    QVERIFY(!scheme.formatFor("Number").hasProperty(QTextFormat::FontWeight));
    QVERIFY(!scheme.formatFor("String").hasProperty(QTextFormat::FontWeight));
    // An underline style of "Wave" gives no underline, while "DotLine" on Comment is honoured.
    QCOMPARE(scheme.formatFor("String").underlineStyle(), QTextCharFormat::NoUnderline);
    QCOMPARE(scheme.formatFor("Comment").underlineStyle(), QTextCharFormat::DotLine);
    QVERIFY(scheme.formatFor("Comment").fontItalic());
    QVERIFY(scheme.formatFor("Missing").properties().isEmpty());

    SyntaxStyle broken;
    // Reading fails on the malformed end, yet the styles met before the error stay usable, as the
    // colour of A shows. An empty text fails too.
    QVERIFY(!broken.readScheme(QStringLiteral("<style-scheme><style name=\"A\" foreground=\"#010203\"/><oops")));
    QCOMPARE(broken.formatFor("A").foreground().color(), QColor("#010203"));
    QVERIFY(!SyntaxStyle().readScheme(QString()));
}

void TestCodeEditor::builtInSchemes()
{
    SyntaxStyle* fallback = SyntaxStyle::builtInDefault();
    QVERIFY(fallback->isLoaded());
    QCOMPARE(fallback->schemeName(), QStringLiteral("Default"));
    QCOMPARE(fallback->formatFor("Text").foreground().color(), QColor("#000000"));
    QCOMPARE(fallback->formatFor("Keyword").foreground().color(), QColor("#808000"));
    // Every theme below must give each of these styles at least one property, so a name added here
    // has to be added to all the theme files.
    const QStringList read = {"Text",        "Selection",   "CurrentLine", "LineNumber",   "CurrentLineNumber",
                              "Parentheses", "Occurrences", "Keyword",     "Number",       "String",
                              "Comment",     "Type",        "Function",    "PrimitiveType"};
    for (const QString& theme :
         QStringList{"Dark", "Vintage Dark", "Light", "Dracula", "Solarized Dark", "Solarized Light", "Retro Green",
                     "Grayscale Dark", "Grayscale Light", "Obsidian Dark", "Cyberpunk", "Sepia", "Radiant Red",
                     "Nightfall Blue", "Kind of Blue", "Vintage Light", "Velvet Purple"}) {
        // The theme name picks a resource file, and the scheme inside must carry that same name,
        // which catches a wrong mapping as well as a missing file.
        QFile file(":/themes/" + CodeEditor::schemeFileFor(theme));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(theme));
        SyntaxStyle scheme;
        QVERIFY(scheme.readScheme(QString::fromUtf8(file.readAll())));
        QCOMPARE(scheme.schemeName(), theme);
        for (const QString& style : read)
            QVERIFY2(!scheme.formatFor(style).properties().isEmpty(), qPrintable(theme + " " + style));
    }
    // "System" and names without a scheme of their own both fall back to the dark file.
    QCOMPARE(CodeEditor::schemeFileFor("System"), QStringLiteral("dark.xml"));
    QCOMPARE(CodeEditor::schemeFileFor("my theme"), QStringLiteral("dark.xml"));
}

void TestCodeEditor::jsonHighlighting()
{
    JSONHighlighter json;
    // A null inside quotes stays a string, while a bare true takes the keyword style that member
    // names also have. With one member per line, the quote before null finds no later colon to run
    // on to.
    QCOMPARE(highlighted(&json, "  \"a\": \"null\",\n  \"b\": 12,\n  \"c\": true"),
             (QStringList{"..KKK..SSSSSS.", "..KKK..NN.", "..KKK..KKKK"}));
    // One line: the second member-name match runs from the quote before null to the quote
    // after b.
    QCOMPARE(highlighted(&json, "{\"a\": \"null\", \"b\": 12}"), QStringList{".KKK..KKKKKKKKKKK..NN."});
}

void TestCodeEditor::memberNameScanMatchesExpression()
{
    // The fixed seed repeats the same 5000 texts on every run, so a failure can be reproduced.
    QRandomGenerator random(11);
    // Quotes and colons are repeated to make matches frequent: of the 12 characters, 3 are quotes
    // and 2 are colons.
    const QString alphabet = QStringLiteral("\"\"\"::ab \t\r\n,");
    for (int k = 0; k < 5000; ++k) {
        QString text;
        // Lengths run from 0 to 15, so empty texts are compared as well.
        const int length = int(random.bounded(16));
        for (int i = 0; i < length; ++i)
            text += alphabet.at(int(random.bounded(alphabet.size())));
        QCOMPARE(memberNamesByScan(text), memberNamesByExpression(text));
    }
}

void TestCodeEditor::xmlHighlighting()
{
    XMLHighlighter xml;
    // The first comment spans three lines, so the highlighter has to carry its state from one
    // block to the next and drop it again before the b element.
    const QStringList lines =
        highlighted(&xml, "<a x=\"1\">t</a>\n<!-- one\ntwo x=\"v\" \nthree -->\n<b/>\n<!-->\n<c/>");
    QCOMPARE(lines.at(0), QStringLiteral("KK.T.SSSK.KKKK"));
    QCOMPARE(lines.at(1), QStringLiteral("CCCCCCCC"));
    QCOMPARE(lines.at(2), QStringLiteral("CCCCCCSSSC")); // a quoted value stays "String" in a comment
    QCOMPARE(lines.at(3), QStringLiteral("CCCCCCCCC"));
    QCOMPARE(lines.at(4), QStringLiteral("KKKK"));
    QCOMPARE(lines.at(5), QStringLiteral("CCCCC")); // the end is sought from the comment's start
    // Shows that the comment above closed on its own line: its end mark starts at index 2, inside
    // the opening mark. Were the search to start after the opener, this line would still be a
    // comment.
    QCOMPARE(lines.at(6), QStringLiteral("KKKK"));
}

void TestCodeEditor::pythonHighlighting()
{
    PythonHighlighter python;
    const QStringList lines = highlighted(&python, "os.path.join(a)\nx = len(b) # note\ns = '''open\nstill\n'''");
    // The number rule takes the dots of a dotted name too.
    QCOMPARE(lines.at(0), QStringLiteral("YYNYYYYNFFFF..."));
    QCOMPARE(lines.at(1), QStringLiteral("....FFF....CCCCCC"));
    // The string opens here and is left open, so the next two lines depend on the state passed on
    // from this block.
    QCOMPARE(lines.at(2), QStringLiteral("....SSSSSSS"));
    QCOMPARE(lines.at(3), QStringLiteral("SSSSS"));
    QCOMPARE(lines.at(4), QStringLiteral("SSS")); // a closing quote at index 0 is not an end

    QFile file(":/languages/python.xml");
    QVERIFY(file.open(QIODevice::ReadOnly));
    Language language(&file);
    QVERIFY(language.hasLoaded());
    // Comparing lists fixes the order as well as the content, here and for the words below.
    QCOMPARE(language.sectionNames(), (QStringList{"Function", "Keyword", "PrimitiveType"}));
    QCOMPARE(language.wordsOf("Function"), (QStringList{"min", "max", "len"}));
    QVERIFY(language.wordsOf("Missing").isEmpty());
    PythonCompleter completer;
    // Counts the completer's entries, so adding or removing a word means changing this number.
    QCOMPARE(completer.model()->rowCount(), 30);
}

void TestCodeEditor::gutterWidth()
{
    CodeEditor editor(Settings(), ExchangeFormat::Json);
    const int digit = QFontMetrics(editor.font()).horizontalAdvance(QLatin1Char('9'));
    // An empty document still has one block, so the gutter has room for one digit beside its fixed
    // 13 pixels.
    QCOMPARE(editor.lineNumberArea()->sizeHint().width(), 13 + digit);
    editor.setPlainText(QString(8, QLatin1Char('\n'))); // 9 blocks
    QCOMPARE(editor.lineNumberArea()->sizeHint().width(), 13 + digit);
    // Appending an empty paragraph makes the tenth block, the first count that needs two digits.
    editor.appendPlainText(QString());
    QCOMPARE(editor.document()->blockCount(), 10);
    QCOMPARE(editor.lineNumberArea()->sizeHint().width(), 13 + 2 * digit);
    // The text area must start where the gutter ends, so the margin has to grow together with the
    // width.
    QCOMPARE(editor.viewport()->geometry().left() - editor.contentsRect().left(), 13 + 2 * digit);
}

void TestCodeEditor::bracketsAndQuotes()
{
    CodeEditor editor(Settings(), ExchangeFormat::Json);
    typeInto(editor, "(");
    QCOMPARE(editor.toPlainText(), QStringLiteral("()"));
    QCOMPARE(editor.textCursor().position(), 1);
    typeInto(editor, ")"); // steps over the closing bracket
    QCOMPARE(editor.toPlainText(), QStringLiteral("()"));
    QCOMPARE(editor.textCursor().position(), 2);
    editor.setPlainText(QStringLiteral("\""));
    editor.moveCursor(QTextCursor::Start);
    // Unlike the bracket above, a quote does not step over the one that follows: two are inserted
    // before the existing one, which makes three.
    typeInto(editor, "\""); // quotes always come in pairs
    QCOMPARE(editor.toPlainText(), QStringLiteral("\"\"\""));
    editor.clear();
    // The Tab key puts in four spaces, not a tab character.
    QTest::keyClick(&editor, Qt::Key_Tab);
    QCOMPARE(editor.toPlainText(), QStringLiteral("    "));
}

void TestCodeEditor::indentation()
{
    CodeEditor editor(Settings(), ExchangeFormat::Json);
    const double average = QFontMetricsF(editor.font()).averageCharWidth();
    // Sets the tab stop as a multiple of the average character width, so the expected indents do
    // not depend on the font.
    editor.setTabStopDistance(10 * average); // T exactly 10
    editor.setPlainText(QStringLiteral("    {}"));
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(5);
    editor.setTextCursor(cursor);
    QTest::keyClick(&editor, Qt::Key_Return);
    // Return between braces opens an indented line and moves the closing brace to a line of its
    // own. The new line has 14 spaces, the 4 already there plus one step of 10, and the brace
    // keeps the 4.
    QCOMPARE(editor.toPlainText(), QStringLiteral("    {\n") + QString(14, ' ') + "\n    }");
    QCOMPARE(editor.textCursor().block().blockNumber(), 1);
    QCOMPARE(editor.textCursor().positionInBlock(), 14);

    editor.setPlainText(QStringLiteral("\t\tx"));
    editor.moveCursor(QTextCursor::End);
    QTest::keyClick(&editor, Qt::Key_Return);
    // Leading tabs become spaces at 10 columns each, so two give 20. With no brace before the
    // cursor, no further step is added.
    QCOMPARE(editor.textCursor().block().text(), QString(20, ' '));

    // Pairs of spaces before and after. Shift+Tab takes away up to four: 6 leaves 2, and 2 leaves
    // 0, not a negative count or a bite out of the text.
    for (const auto& [leading, left] : {std::pair{2, 0}, std::pair{6, 2}}) {
        editor.setPlainText(QString(leading, ' ') + "x");
        editor.moveCursor(QTextCursor::End);
        QTest::keyClick(&editor, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(editor.toPlainText(), QString(left, ' ') + "x");
    }
}

void TestCodeEditor::bracketMatching()
{
    CodeEditor editor(Settings(), ExchangeFormat::Json);
    editor.setPlainText(QStringLiteral("x(a(b)c)"));
    editor.moveCursor(QTextCursor::End);
    editor.updateExtraSelection();
    const QList<QTextEdit::ExtraSelection> found = editor.extraSelections();
    QStringList covered;
    // A highlight of the current line selects no text, so this test leaves the bracket selections
    // alone.
    for (const QTextEdit::ExtraSelection& s : found)
        if (s.cursor.hasSelection())
            covered << QStringLiteral("%1:%2").arg(s.cursor.selectionStart()).arg(s.cursor.selectedText());
    // The cursor stands after the bracket at 7. Its partner is the one at 1, because the inner
    // pair at 3 and 5 has to be counted and skipped.
    QCOMPARE(covered, (QStringList{"1:(", "7:)"}));

    // The bracket after the cursor is never closed, so nothing may be marked, not even the bracket
    // itself.
    editor.setPlainText(QStringLiteral("x(ab"));
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(1);
    editor.setTextCursor(cursor);
    for (const QTextEdit::ExtraSelection& s : editor.extraSelections())
        QVERIFY(!s.cursor.hasSelection());
}

void TestCodeEditor::occurrences()
{
    CodeEditor editor(Settings(), ExchangeFormat::Json);
    editor.resize(400, 300);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.setPlainText(QStringLiteral("key keyring key\nmonkey key"));
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(0);
    cursor.setPosition(1, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
    QCOMPARE(editor.occurrenceSelections().size(), 0); // one character
    cursor.setPosition(0);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
    // The five matches are at 0, 4, 12, 19 and 23, so the selected word itself is counted.
    QCOMPARE(editor.occurrenceSelections().size(), 5); // inside longer words too
    cursor.setPosition(2);
    cursor.setPosition(18, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
    QCOMPARE(editor.occurrenceSelections().size(), 0); // across a line end

    // Each of the 600 spaces becomes "ab ", giving 600 matches, more than the 512 selections the
    // editor makes at most.
    editor.setPlainText(QString(600, QLatin1Char(' ')).replace(QLatin1String(" "), QLatin1String("ab ")));
    cursor = editor.textCursor();
    cursor.setPosition(0);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
    QCOMPARE(editor.occurrenceSelections().size(), 512);
}

void TestCodeEditor::readOnlyEditor()
{
    CodeEditor editor(Settings(), ExchangeFormat::Xml);
    editor.setReadOnly(true);
    editor.setPlainText(QStringLiteral("(a)"));
    editor.moveCursor(QTextCursor::End);
    editor.updateExtraSelection();
    // A read-only editor does not mark the current line, which is recognised by its full-width
    // property.
    for (const QTextEdit::ExtraSelection& s : editor.extraSelections())
        QVERIFY(!s.format.property(QTextFormat::FullWidthSelection).toBool());
    QCOMPARE(editor.extraSelections().size(), 2); // the bracket pair still shows
    // Bracket pairing has its own key handling, so it too must leave read-only text unchanged.
    typeInto(editor, "(");
    QCOMPARE(editor.toPlainText(), QStringLiteral("(a)"));

    CodeEditor writable(Settings(), ExchangeFormat::Xml);
    writable.setPlainText(QStringLiteral("x"));
    writable.updateExtraSelection();
    // In an editable document the current-line mark comes first in the list.
    QVERIFY(writable.extraSelections().first().format.property(QTextFormat::FullWidthSelection).toBool());
}

void TestCodeEditor::themesAndPaste()
{
    CodeEditor light(settingsWithTheme("Light"), ExchangeFormat::Json);
    QCOMPARE(light.styleScheme()->schemeName(), QStringLiteral("Light"));
    QCOMPARE(light.palette().color(QPalette::Base), QColor("#F2F2F2"));
    // The highlighter must use the very same scheme object as the editor, and must follow when new
    // settings replace it, or text and background would come from different themes.
    QCOMPARE(light.highlighter()->styleScheme(), light.styleScheme());
    light.applySettings(settingsWithTheme("System"));
    QCOMPARE(light.styleScheme()->schemeName(), QStringLiteral("Dark"));
    QCOMPARE(light.highlighter()->styleScheme(), light.styleScheme());
    CodeEditor none(Settings(), ExchangeFormat::None);
    QCOMPARE(none.highlighter(), nullptr);
    CodeEditor plain;
    QCOMPARE(plain.styleScheme(), SyntaxStyle::builtInDefault());

    CodeEditor editor(Settings(), ExchangeFormat::Json);
    // The clipboard takes ownership of the data, so it is not deleted here.
    auto* clip = new QMimeData;
    clip->setHtml(QStringLiteral("<b>bold</b>"));
    clip->setText(QStringLiteral("bold"));
    QApplication::clipboard()->setMimeData(clip);
    editor.paste();
    QCOMPARE(editor.toPlainText(), QStringLiteral("bold"));
    // Bold text would show up in the HTML as a weight of 700, so its absence shows that the plain
    // form was pasted although HTML was offered.
    QVERIFY(!editor.document()->toHtml().contains(QLatin1String("font-weight:700")));
}

// Makes the application object before the tests run, which the widgets and testScheme need. The
// moc file is included after it because the Q_OBJECT class is declared in this source file, not in
// a header.
QTEST_MAIN(TestCodeEditor)
#include "test_code_editor.moc"
