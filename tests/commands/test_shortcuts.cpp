/*
 * Checks how shortcut specifications are turned into key sequences and when commands count as
 * available. Parsing is tested three ways: against sequences written out by hand, over the default
 * shortcuts of the command table, and against the reading that readByQt gives, with and without
 * German key names. Availability is tested first on bare commands that carry nothing but two
 * masks, then on named commands of the real table. QtTest calls a test once per row of its _data
 * function, so fetched columns must match the added ones in name and type.
 */
#include "commands/Commands.h"

#include <QKeySequence>
#include <QtTest>

#include "support/FakeTranslator.h"
#include "qt_shortcuts.h"

#include <optional>

namespace {

// The parsed sequences in portable text, separated by "; ".
QString portable(const QList<QKeySequence>& sequences)
{
    // Portable text does not change with the installed translator, so failure messages read the
    // same in the German row. An empty list joins to an empty string, which is how the rows below
    // state that nothing was parsed.
    QStringList texts;
    for (const QKeySequence& sequence : sequences)
        texts.append(sequence.toString(QKeySequence::PortableText));
    return texts.join(QStringLiteral("; "));
}

// Qt's own key and modifier names as a German catalogue gives them.
QHash<QString, QString> germanKeyNames()
{
    // Each key is the translation context, a bar and the English source text. Names that stay the
    // same in German, such as Alt and Esc, map to themselves.
    return {{QStringLiteral("QShortcut|Ctrl"), QStringLiteral("Strg")},
            {QStringLiteral("QShortcut|Shift"), QStringLiteral("Umschalt")},
            {QStringLiteral("QShortcut|Alt"), QStringLiteral("Alt")},
            {QStringLiteral("QShortcut|Del"), QStringLiteral("Entf")},
            {QStringLiteral("QShortcut|Ins"), QStringLiteral("Einfg")},
            {QStringLiteral("QShortcut|Home"), QStringLiteral("Pos1")},
            {QStringLiteral("QShortcut|End"), QStringLiteral("Ende")},
            {QStringLiteral("QShortcut|PgUp"), QStringLiteral("Bild aufw\u00e4rts")},
            {QStringLiteral("QShortcut|PgDown"), QStringLiteral("Bild abw\u00e4rts")},
            {QStringLiteral("QShortcut|Up"), QStringLiteral("Hoch")},
            {QStringLiteral("QShortcut|Down"), QStringLiteral("Runter")},
            {QStringLiteral("QShortcut|Left"), QStringLiteral("Links")},
            {QStringLiteral("QShortcut|Right"), QStringLiteral("Rechts")},
            {QStringLiteral("QShortcut|Return"), QStringLiteral("Eingabe")},
            {QStringLiteral("QShortcut|Enter"), QStringLiteral("Enter")},
            {QStringLiteral("QShortcut|Backspace"), QStringLiteral("R\u00fccktaste")},
            {QStringLiteral("QShortcut|Space"), QStringLiteral("Leertaste")},
            {QStringLiteral("QShortcut|Esc"), QStringLiteral("Esc")},
            {QStringLiteral("QShortcut|Tab"), QStringLiteral("Tab")}};
}

// Leaves everything but the two masks at its default, so that isAvailable can be tested apart from
// the table. The casts let rows pass plain integers, including -1 and combined bits.
Command withMasks(int required, int excluded)
{
    Command command;
    command.requiredContext = Context(required);
    command.excludedContext = Context(excluded);
    return command;
}

} // namespace

class TestShortcuts : public QObject
{
    Q_OBJECT

private slots:
    void parseShortcuts_data();
    void parseShortcuts();
    void everyDefaultShortcutParses();
    void readsAsQtReads_data();
    void readsAsQtReads();
    void isAvailable_data();
    void isAvailable();
    void tableAvailability_data();
    void tableAvailability();
};

void TestShortcuts::parseShortcuts_data()
{
    QTest::addColumn<QString>("specification");
    QTest::addColumn<QString>("sequences");

    QTest::newRow("empty") << "" << "";
    QTest::newRow("bar alone") << "|" << "";
    QTest::newRow("blank bar") << " | " << "";
    QTest::newRow("none") << "(none)" << "";
    QTest::newRow("blanks and capitals") << " Ctrl+N | ctrl+m " << "Ctrl+N; Ctrl+M";
    // Equal alternatives are not merged: f3 written twice gives two sequences.
    QTest::newRow("repeat kept") << "f3|f3" << "F3; F3";
    // An alternative with Enter also yields the same sequence with Return, and the reverse,
    // because Qt treats the two as different keys. The written form comes first.
    QTest::newRow("enter twin") << "ctrl+enter" << "Ctrl+Enter; Ctrl+Return";
    QTest::newRow("return twin") << "alt+return" << "Alt+Return; Alt+Enter";
    // Both forms are already written, so no twin is added; adding them blindly would give four
    // sequences instead of two.
    QTest::newRow("twins listed") << "ctrl+enter|ctrl+return" << "Ctrl+Enter; Ctrl+Return";
    QTest::newRow("chord twin") << "ctrl+k,enter" << "Ctrl+K, Enter; Ctrl+K, Return";
    // The unreadable alternative vanishes without leaving a twin, even though it contains the word
    // enter, and the one after it is still read.
    QTest::newRow("unreadable first") << "xyz+enter|f2" << "F2";
    // The twin exchanges a single key, and Enter is preferred over Return: the first key becomes
    // Return and the second stays, giving Return, Return rather than Enter, Enter.
    QTest::newRow("enter before return") << "enter,return" << "Enter, Return; Return, Return";
    QTest::newRow("chord") << "ctrl+k,ctrl+u" << "Ctrl+K, Ctrl+U";
    QTest::newRow("alternatives in order") << "ctrl+shift+t|ctrl+a" << "Ctrl+Shift+T; Ctrl+A";
    QTest::newRow("key names") << "del|backspace|alt+pgdown|end" << "Del; Backspace; Alt+PgDown; End";
    QTest::newRow("capital twin word") << "Ctrl+ENTER" << "Ctrl+Enter; Ctrl+Return";
    QTest::newRow("empty alternative skipped") << "f2||f3" << "F2; F3";
}

void TestShortcuts::parseShortcuts()
{
    QFETCH(QString, specification);
    QFETCH(QString, sequences);
    QCOMPARE(portable(Commands::parseShortcuts(specification)), sequences);
}

void TestShortcuts::everyDefaultShortcutParses()
{
    // No alternative of the table is dropped, and the first one stays the primary shortcut.
    const Commands table;
    // Counts the commands that reach the checks, so the loop cannot pass by skipping them all.
    int withShortcut = 0;
    for (const Command& command : table.commands) {
        if (command.defaultShortcut.isEmpty())
            continue;
        ++withShortcut;
        // split keeps empty pieces, so a stray bar in the table is caught: "f2||f3" would give
        // three pieces but two sequences, and the size check fails. More sequences than pieces are
        // allowed because of the Enter and Return twins.
        const QStringList alternatives = command.defaultShortcut.split('|');
        const QList<QKeySequence> sequences = Commands::parseShortcuts(command.defaultShortcut);
        // Must come before first(): split returns at least one piece, so passing this check means
        // the list is not empty, and QVERIFY2 leaves the function when it fails.
        QVERIFY2(sequences.size() >= alternatives.size(), qPrintable(command.name));
        QCOMPARE(sequences.first(), QKeySequence(alternatives.first(), QKeySequence::NativeText));
        for (const QKeySequence& sequence : sequences)
            QVERIFY2(!sequence.isEmpty(), qPrintable(command.name));
    }
    // Pins the number of commands with a default shortcut; giving one to another command in the
    // table means raising this number too.
    QCOMPARE(withShortcut, 109);
    // Both commands get the same two sequences in opposite order, so the form written in the table
    // stays first and its twin goes behind it.
    QCOMPARE(portable(Commands::parseShortcuts(table.at("Insert Cells, Move Rest of Row Right").shortcut)),
             QStringLiteral("Alt+Enter; Alt+Return"));
    QCOMPARE(portable(Commands::parseShortcuts(table.at("Find All Matches").shortcut)),
             QStringLiteral("Alt+Return; Alt+Enter"));
}

void TestShortcuts::readsAsQtReads_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<QStringList>("specifications");

    // One list feeds both rows, so German names such as strg+n are also read without the German
    // catalogue, and English names with it.
    QStringList specifications;
    const Commands table;
    for (const Command& command : table.commands)
        specifications.append(command.defaultShortcut);
    // Forms near the plain ones, which must be read as Qt reads them.
    specifications << "Ctrl+Shift+N" << " alt + n " << "shift+ctrl+n" << "ctrl+ctrl+n" << "meta+x" << "num+1"
                   << "ctrl+" << "+" << "ctrl++" << "ctrl+," << ",ctrl+k" << "ctrl+k," << "ctrl+k, ctrl+u"
                   << "ctrl+k,,ctrl+u" << "a,b,c,d" << "a,b,c,d,e" << "ctrl+home,end" << "f" << "f0" << "f1"
                   << "f01" << "f10" << "f35" << "f36" << "f1a" << "ff" << "fx" << "ctrl+f12" << "0" << "9"
                   << "ctrl+1" << "ctrl+-" << "ctrl+=" << "ctrl+." << "ctrl+/" << "\u00e9" << "ctrl+\u00e9"
                   << "up|down|left|right" << "home|end|pgup|pgdown" << "del|delete|ins|insert"
                   << "esc|escape|tab|space|backspace" << "page up|pgdn|page down" << "enter|return"
                   << "strg+n" << "umschalt+entf" << "pos1|ende|entf|einfg|leertaste" << "super+x"
                   << "ctrl+shift+alt+meta+z" << "cmd+x" << "(none)" << "" << "|" << "xyz+enter|f2";
    QTest::newRow("english") << false << specifications;
    QTest::newRow("german key names") << true << specifications;
}

void TestShortcuts::readsAsQtReads()
{
    QFETCH(bool, german);
    QFETCH(QStringList, specifications);
    // Filled in the German row alone. It is declared outside the loop so that both readings of a
    // specification happen while the same translator exists.
    std::optional<FakeTranslator> translator;
    if (german)
        translator.emplace(germanKeyNames());
    for (const QString& specification : specifications) {
        // One row covers many specifications, so its name would not tell which one failed; the
        // message therefore prints the specification and the expected list.
        const QList<QKeySequence> expected = readByQt(specification);
        QVERIFY2(Commands::parseShortcuts(specification) == expected,
                 qPrintable(specification + QStringLiteral(" -> ") + portable(expected)));
    }
}

void TestShortcuts::isAvailable_data()
{
    QTest::addColumn<int>("required");
    QTest::addColumn<int>("excluded");
    QTest::addColumn<int>("context");
    QTest::addColumn<bool>("available");

    // A required mask of -1 means no requirement. Taken as a plain mask it would ask for every
    // bit, and the empty context would fail. Exclusion still applies: 0x20001 contains 0x20000, so
    // the third row is unavailable.
    QTest::newRow("any, empty context") << -1 << 0 << 0 << true;
    QTest::newRow("any, every flag") << -1 << 0 << 0x3fffff << true;
    QTest::newRow("any, excluded set") << -1 << 0x20000 << 0x20001 << false;
    QTest::newRow("zero asks nothing") << 0 << 0 << 0 << true;
    QTest::newRow("4 in 5") << 0x4 << 0x20000 << 0x5 << true;
    QTest::newRow("4 missing") << 0x4 << 0x20000 << 0x1 << false;
    // 0x20005 holds the required 0x4 and the excluded 0x20000 at once, and the exclusion decides.
    QTest::newRow("excluded wins") << 0x4 << 0x20000 << 0x20005 << false;
    // All required bits must be set, not just one: 0x201 & 0x204 is 0x200 and 0x005 & 0x204 is
    // 0x004, and neither equals 0x204.
    QTest::newRow("both of 0x204") << 0x204 << 0 << 0x204 << true;
    QTest::newRow("0x204 in 0x205") << 0x204 << 0 << 0x205 << true;
    QTest::newRow("0x204 in 0x201") << 0x204 << 0 << 0x201 << false;
    QTest::newRow("0x204 in 0x005") << 0x204 << 0 << 0x005 << false;
    // For the excluded mask one common bit is enough: 0x25 shares 0x20 with it, though 0x20000 is
    // absent.
    QTest::newRow("one of two excluded") << 0x4 << (0x20 | 0x20000) << 0x25 << false;
}

void TestShortcuts::isAvailable()
{
    QFETCH(int, required);
    QFETCH(int, excluded);
    QFETCH(int, context);
    QFETCH(bool, available);
    QCOMPARE(withMasks(required, excluded).isAvailable(Context(context)), available);
}

void TestShortcuts::tableAvailability_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("context");
    QTest::addColumn<bool>("available");

    // The other three contexts are this one with a single flag exchanged or added, so rows that
    // try one command in two of them show which flag decides.
    const int navigating = FileOpen | Navigating | FileOnDisk;
    const int editing = FileOpen | Editing | FileOnDisk;
    const int readOnly = navigating | ReadOnly;
    const int many = navigating | EntireLinesSelected;
    // The int parameter makes QtTest receive an int even where a row passes a lone flag such as
    // FoldersOpen; the streamed type must match the column's type.
    const auto row = [](const char* tag, const char* name, int context, bool available) {
        QTest::newRow(tag) << QString::fromLatin1(name) << context << available;
    };
    row("edit cell, navigating", "Edit Selected Cell", navigating, true);
    row("stop editing, navigating", "Stop Editing", navigating, false);
    row("edit cell, editing", "Edit Selected Cell", editing, false);
    row("stop editing, editing", "Stop Editing", editing, true);
    row("edit cell, many cells", "Edit Selected Cell", many, false);
    row("edit cell, read-only", "Edit Selected Cell", readOnly, false);
    row("transpose cells, many", "Transpose Selected Cells", many, true);
    row("transpose cells, one", "Transpose Selected Cells", navigating, false);
    row("transpose cells, read-only", "Transpose Selected Cells", readOnly | EntireLinesSelected, false);
    row("find all, panel open", "Find All Matches", navigating | FindReplaceOpen, true);
    // Replacing needs ReplaceOpen on top of FindReplaceOpen, so a panel open for finding is not
    // enough.
    row("replace all, find only", "Replace All Matches", navigating | FindReplaceOpen, false);
    row("replace all, replacing", "Replace All Matches", navigating | FindReplaceOpen | ReplaceOpen, true);
    row("replace all, read-only", "Replace All Matches", readOnly | FindReplaceOpen | ReplaceOpen, false);
    row("remove filters, none", "Remove All Filters", navigating, false);
    row("remove filters, applied", "Remove All Filters", navigating | FiltersApplied | FilterImplied, true);
    row("visible data, implied", "Save Visible Data As", FilterImplied, true);
    row("visible data, plain", "Save Visible Data As", navigating, false);
    row("close folder, folder", "Close Folder", FoldersOpen, true);
    row("close folder, file", "Close Folder", navigating, false);
    row("read-only toggle, nothing", "Toggle Read-Only", 0, true);
    row("trailing delimiters, no file", "Toggle Save With Trailing Delimiters", 0, false);
    // Read-only blocks delimiter and encoding for saving but leaves line ending and parsing
    // standard available. Likewise it blocks the plain reload but not its three variants.
    row("save delimiter, read-only", "Set Delimiter for File Save", readOnly, false);
    row("save encoding, read-only", "Set Encoding for File Save", readOnly, false);
    row("save line ending, read-only", "Set Line Ending for File Save", readOnly, true);
    row("save standard, read-only", "Set Parsing Standard for File Save", readOnly, true);
    row("reload, read-only", "Reload File", readOnly, false);
    row("reload delimiter, read-only", "Reload File with Delimiter", readOnly, true);
    row("reload encoding, read-only", "Reload File with Encoding", readOnly, true);
    row("reload standard, read-only", "Reload File with Parsing Standard", readOnly, true);
}

void TestShortcuts::tableAvailability()
{
    QFETCH(QString, name);
    QFETCH(int, context);
    QFETCH(bool, available);
    // Commands are looked up by name, so renaming one in the table means changing its rows too.
    const Commands table;
    QCOMPARE(table.at(name).isAvailable(Context(context)), available);
}

// The generated main function creates the application object before the tests run. The moc include
// after it is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestShortcuts)
#include "test_shortcuts.moc"
