/*
 * Checks the QAction objects that a Commands table creates for its window: their fields, the slots
 * they trigger, their translated texts and their lifetime. StubWindow notes the name of each slot
 * that runs, and the reference namespace builds the same actions separately so that the two can be
 * compared field by field. A typical test makes a table and a window, calls createActions(), then
 * triggers, retranslates, copies or deletes. The window is the parent of the actions, while the
 * table points to each one twice, from a named member and from the sorted commands list.
 */
#include "commands/CommandTable.h"
#include "commands/Commands.h"

#include <QAction>
#include <QPointer>
#include <QWidget>
#include <QtTest>

#include "support/FakeTranslator.h"
#include "qt_shortcuts.h"

#include <optional>
#include <set>

// Stands in for the main window: declares every generated command slot and notes each call.
class StubWindow : public QWidget
{
    Q_OBJECT

public:
    // Names of the slots in the order they ran. Tests clear it before each trigger and compare the
    // whole list, so a second or unwanted call fails as well as a missing one.
    QStringList called;

public slots:
// Of the table's columns just the slot name is used. Stringizing it gives the bare name without
// parentheses, the same form that slotName() returns.
#define QUILLGRID_STUB_SLOT(position, member, slot, ...)                                                     \
    bool slot()                                                                                             \
    {                                                                                                       \
        called.append(QStringLiteral(#slot));                                                                \
        return true;                                                                                        \
    }
    // Expanded under the slots section, so every row becomes a slot that moc lists in the
    // meta-object; stubDeclaresEverySlot() depends on that.
    QUILLGRID_COMMAND_TABLE(QUILLGRID_STUB_SLOT)
#undef QUILLGRID_STUB_SLOT

    // Most slots also have an overload naming the target file; actions use the one without.
    bool commandCloseFile(QString path)
    {
        // The text differs from the one noted by the overload without arguments, so a test can
        // tell which of the two ran.
        called.append(QStringLiteral("commandCloseFile(path)"));
        return true;
    }
};

namespace {

// Cuts the closing "()" from the signature: "commandNewFile()" becomes "commandNewFile". This
// works because the slots in the table take no arguments.
QString slotName(int position)
{
    return QString::fromLatin1(Commands::slotSignature(position)).chopped(2);
}

// The reference for the actions: each made with its menu text and three dynamic properties, its
// shortcuts read by QKeySequence's own reader, then its text translated character by character.
namespace reference {

// Splits the menu text into plain words and the offset of its mnemonic, translates the plain
// words, then puts the sign back at that offset. "A&b&c" gives the plain text "Abc" with offset 1,
// and so "A&bc".
QString actionText(const QString& originalText)
{
    QString plain;
    // Offset in the plain text, not in the original, of the character to underline; -1 while no
    // sign has been accepted.
    qsizetype mnemonic = -1;
    const qsizetype size = originalText.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = originalText.at(i);
        if (c != QLatin1Char('&')) {
            plain.append(c);
        } else if (i + 1 < size && originalText.at(i + 1) == QLatin1Char('&')) {
            // A doubled sign stands for one literal ampersand. Skipping the second keeps it from
            // being read as a mnemonic on the next turn.
            plain.append(c);
            ++i;
        } else if (mnemonic < 0 && i + 1 < size) {
            // Only the first single sign with a character after it counts. Later ones, and one at
            // the very end, fall through all branches and are dropped.
            mnemonic = plain.size();
        }
    }
    const QByteArray source = plain.toUtf8();
    // The lookup uses the text without its mnemonic, so catalogue entries are keyed by "New File"
    // and not by "&New File".
    QString text = QCoreApplication::translate("Commands", source.constData());
    // translate() returns its source when it finds nothing, so an unchanged text means that the
    // "Commands" context has no entry, and the "QObject" context is tried next.
    if (text == plain)
        text = QObject::tr(source.constData());
    // An empty translation would leave a blank menu entry, so the plain text is used instead. The
    // language command also keeps its English name in brackets when translated, so it can be found
    // in any language.
    if (text.isEmpty())
        text = plain;
    else if (plain == QLatin1String("Set Language") && text != plain)
        text = QStringLiteral("%1 (%2)").arg(text, QStringLiteral("Set Language"));
    // Any ampersand already in the text, the translator's own or a literal one, stops the
    // insertion. The offset is capped at the text's length: offset 14 in the eight letters of
    // "Terminal" gives "Terminal&".
    if (mnemonic >= 0 && !text.contains(QLatin1Char('&')))
        text.insert(std::min(mnemonic, text.size()), QLatin1Char('&'));
    return text;
}

// Starts from the stored original each time, not from the text now shown, so the language can
// change repeatedly without translating a translation.
void retranslate(const std::vector<QAction*>& actions)
{
    for (QAction* action : actions)
        action->setText(actionText(action->property("originalText").toString()));
}

// One action per element of `table.commands`, in its order.
std::vector<QAction*> makeActions(const Commands& table, QObject* parent)
{
    std::vector<QAction*> actions;
    for (const Command& command : table.commands) {
        auto* action = new QAction(command.menuText, parent);
        action->setShortcuts(readByQt(command.shortcut));
        // The text is still the raw menu text here. It has to be stored before retranslate() runs,
        // because that reads this property and then overwrites the text.
        action->setProperty("originalText", action->text());
        action->setProperty("originalName", command.name);
        action->setProperty("originalCategory", command.category);
        actions.push_back(action);
    }
    retranslate(actions);
    return actions;
}

} // namespace reference

// Every field of an action that the window, its menus and its launcher read, as one text.
QString describe(const QAction* action, const QStringList& properties)
{
    // Validity of the data is listed beside its text because an unset value and an empty string
    // both read as "". Shortcuts use the portable form, which does not change with the language.
    QStringList fields{action->text(),
                       action->iconText(),
                       action->toolTip(),
                       action->statusTip(),
                       action->whatsThis(),
                       QKeySequence::listToString(action->shortcuts(), QKeySequence::PortableText),
                       QString::number(int(action->shortcutContext())),
                       QString::number(action->isCheckable()),
                       QString::number(action->isChecked()),
                       QString::number(action->isEnabled()),
                       QString::number(action->isVisible()),
                       QString::number(action->autoRepeat()),
                       QString::number(int(action->menuRole())),
                       QString::number(int(action->priority())),
                       QString::number(action->icon().isNull()),
                       action->data().toString(),
                       QString::number(action->data().isValid()),
                       action->objectName()};
    // property() reads declared and dynamic properties alike, so one list of names serves both
    // kinds of action. A name that the action lacks yields an empty value.
    for (const QString& name : properties)
        fields << name + QLatin1Char('=') + action->property(name.toLatin1().constData()).toString();
    return fields.join(QLatin1Char('\n'));
}

// Lists just the properties added at run time. For a reference action these are the three set in
// makeActions().
QStringList propertyNames(const QAction* action)
{
    QStringList names;
    for (const QByteArray& name : action->dynamicPropertyNames())
        names.append(QString::fromLatin1(name));
    return names;
}

// German texts of some commands, their contexts as the catalogues give them, and Qt's key names.
QHash<QString, QString> germanTexts()
{
    // Keys have the form "context|source". The entries cover a translation with its own sign, one
    // shorter than the mnemonic's offset, the language command and texts found just under
    // "QObject". "QShortcut" is the context in which Qt looks up key names for its native text.
    return {{QStringLiteral("Commands|New File"), QStringLiteral("Neue Datei")},
            {QStringLiteral("Commands|Save File As"), QStringLiteral("Speichern &unter")},
            {QStringLiteral("Commands|Open External Terminal to File's Directory"), QStringLiteral("Terminal")},
            {QStringLiteral("Commands|Set Language"), QStringLiteral("Sprache")},
            {QStringLiteral("Commands|Cut Cell(s)"), QStringLiteral("Zelle(n) ausschneiden")},
            {QStringLiteral("QObject|Exit"), QStringLiteral("Beenden")},
            {QStringLiteral("QObject|Undo"), QStringLiteral("R\u00fcckg\u00e4ngig")},
            {QStringLiteral("QShortcut|Ctrl"), QStringLiteral("Strg")},
            {QStringLiteral("QShortcut|Shift"), QStringLiteral("Umschalt")},
            {QStringLiteral("QShortcut|Del"), QStringLiteral("Entf")},
            {QStringLiteral("QShortcut|Home"), QStringLiteral("Pos1")},
            {QStringLiteral("QShortcut|PgUp"), QStringLiteral("Bild aufw\u00e4rts")},
            {QStringLiteral("QShortcut|Return"), QStringLiteral("Eingabe")}};
}

} // namespace

// Qt Test calls each private slot in turn and feeds a test from the slot of the same name ending
// in _data. Each test makes its own table and window, so no action outlives the test that made it.
class TestActions : public QObject
{
    Q_OBJECT

private slots:
    void stubDeclaresEverySlot();
    void createActions();
    void actionsReachTheirSlots();
    void actionTextsKeepTheMnemonicRules();
    void actionText_data();
    void actionText();
    void retranslateFollowsTheInstalledLanguage();
    void actionsMatchTheReference_data();
    void actionsMatchTheReference();
    void changedMenuTextIsFollowed();
    void newWindowTakesUserShortcuts_data();
    void newWindowTakesUserShortcuts();
    void copiesShareActions();
    void deleteActions();
    void defaultShortcutClashes();
};

void TestActions::stubDeclaresEverySlot()
{
    // The static meta-object is enough to look up slots, so no window is created.
    const QMetaObject* meta = &StubWindow::staticMetaObject;
    std::set<QString> seen;
    for (int position = 0; position < Commands::Count; ++position) {
        const char* signature = Commands::slotSignature(position);
        QVERIFY2(meta->indexOfSlot(signature) >= 0, signature);
        // indexOfSlot() compares with normalized signatures, so the table must hold them in that
        // form, without stray blanks.
        QCOMPARE(QMetaObject::normalizedSignature(signature), QByteArray(signature));
        QCOMPARE(meta->method(meta->indexOfSlot(signature)).returnMetaType(), QMetaType::fromType<bool>());
        // Insertion fails for a repeated signature, which would mean two commands sharing one
        // slot.
        QVERIFY(seen.insert(QString::fromLatin1(signature)).second);
    }
}

void TestActions::createActions()
{
    Commands table;
    StubWindow window;
    table.createActions(&window);

    const QList<QAction*> children = window.findChildren<QAction*>(Qt::FindDirectChildrenOnly);
    // A literal, not Commands::Count, so adding or removing a command means updating this number
    // too.
    QCOMPARE(children.size(), 335);
    std::set<QAction*> distinct;
    for (int position = 0; position < Commands::Count; ++position) {
        const Command& member = table.memberAt(position);
        // Positions follow the table's declaration order, while commands is sorted by name.
        // orderToIndex leads from one to the other; position 0, "New File", sits at index 122.
        const Command& element = table.commands[table.orderToIndex[position]];
        QAction* action = member.action;
        QVERIFY(action);
        // The member and the list element are separate Command objects, yet both have to point to
        // one and the same action.
        QCOMPARE(element.action, action);
        QVERIFY(distinct.insert(action).second);
        QCOMPARE(action->parent(), &window);
        // The property keeps the menu text with its mnemonic sign; the name and category are
        // stored beside it untranslated.
        QCOMPARE(action->property("originalText").toString(), member.menuText);
        QCOMPARE(action->property("originalName").toString(), member.name);
        QCOMPARE(action->property("originalCategory").toString(), member.category);
        QCOMPARE(action->shortcuts(), Commands::parseShortcuts(member.defaultShortcut));
        QVERIFY(!action->isCheckable());
        QVERIFY(action->isEnabled());
        QVERIFY(action->icon().isNull());
        QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
    }
    // "ctrl+e|f2" lists two alternatives, and shortcut() returns the first of them.
    QCOMPARE(table.at("Edit Selected Cell").action->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
    // "ctrl+enter" is a single alternative but yields two sequences, because Enter is paired with
    // Return.
    QCOMPARE(table.at("Insert Row(s) After").action->shortcuts().size(), 2);
}

void TestActions::actionsReachTheirSlots()
{
    Commands table;
    StubWindow window;
    table.createActions(&window);
    for (int position = 0; position < Commands::Count; ++position) {
        window.called.clear();
        table.memberAt(position).action->trigger();
        // Comparing with a list of one element proves that the right slot ran, ran once, and that
        // nothing else ran.
        QCOMPARE(window.called, QStringList{slotName(position)});
    }
    window.called.clear();
    // Close File has two overloads in the window. The bare name shows that the action called the
    // one without a path.
    table.at("Close File").action->trigger();
    QCOMPARE(window.called, QStringList{QStringLiteral("commandCloseFile")});
}

void TestActions::actionTextsKeepTheMnemonicRules()
{
    Commands table;
    StubWindow window;
    table.createActions(&window);
    int withMnemonic = 0;
    for (const Command& command : table.commands) {
        const QString text = command.action->text();
        QVERIFY(text.count('&') <= 1);
        QCOMPARE(QString(text).remove('&'), command.name);
        // "Terminal&" is the one menu text that the action does not show unchanged.
        if (command.name != QLatin1String("Terminal"))
            QCOMPARE(text, command.menuText);
        withMnemonic += text.contains('&') ? 1 : 0;
    }
    // The menu text "Terminal&" ends in its sign, which marks no character.
    QCOMPARE(table.at("Terminal").action->text(), QStringLiteral("Terminal"));
    // The menu texts contain 73 signs, as the registry test counts them. The one dropped from
    // "Terminal&" leaves 72.
    QCOMPARE(withMnemonic, 72);
    QCOMPARE(table.at("New File").action->text(), QStringLiteral("&New File"));
    QCOMPARE(table.at("Open External Terminal to File's Directory").action->text(),
             QStringLiteral("Open External &Terminal to File's Directory"));
    // Without a translation there is no bracketed English name, or the entry would repeat itself.
    QCOMPARE(table.at("Set Language").action->text(), QStringLiteral("Set Language"));
}

void TestActions::actionText_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("source"); // "context|text" looked up, empty for none
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("text");

    // The strings pass through UTF-8, so rows may hold letters outside ASCII.
    const auto row = [](const char* tag, const char* original, const char* source, const char* translation,
                        const char* text) {
        QTest::newRow(tag) << QString::fromUtf8(original) << QString::fromUtf8(source)
                           << QString::fromUtf8(translation) << QString::fromUtf8(text);
    };
    row("untranslated", "&New File", "", "", "&New File");
    row("sign inside", "Open External &Terminal to File's Directory", "", "",
        "Open External &Terminal to File's Directory");
    row("sign at the end", "Terminal&", "", "", "Terminal");
    row("no sign", "Save All Files", "", "", "Save All Files");
    row("translated", "&New File", "Commands|New File", "Nouveau fichier", "&Nouveau fichier");
    row("translation with its own sign", "&New File", "Commands|New File", "Nouveau &fichier",
        "Nouveau &fichier");
    // The sign stood at offset 14, past the end of the eight-letter translation, so it lands
    // behind the last letter.
    row("shorter translation", "Open External &Terminal to File's Directory",
        "Commands|Open External Terminal to File's Directory", "Terminal", "Terminal&");
    row("generic context", "&Exit", "QObject|Exit", "Quitter", "&Quitter");
    row("language in English", "Set Language", "", "", "Set Language");
    row("language translated", "Set Language", "Commands|Set Language", "Sprache", "Sprache (Set Language)");
    // The sign keeps offset 4 and falls inside "Sprache"; the bracketed part follows it and does
    // not move it.
    row("language with sign", "Set &Language", "Commands|Set Language", "Sprache", "Spra&che (Set Language)");
    // After "&&" has become "&" the text already contains an ampersand, so the mnemonic before
    // "Close" is not put back.
    row("literal ampersand", "Save && &Close", "", "", "Save & Close");
    row("literal ampersand translated", "Save && &Close", "Commands|Save & Close", "Sichern & Schliessen",
        "Sichern & Schliessen");
    row("later signs dropped", "A&b&c", "", "", "A&bc");
    row("only sign", "&", "", "", "");
}

void TestActions::actionText()
{
    QFETCH(QString, original);
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(QString, text);
    // Optional, so that rows without a source run with no translator installed. The object takes
    // effect when constructed and stops when the test ends.
    std::optional<FakeTranslator> translator;
    if (!source.isEmpty())
        translator.emplace(QHash<QString, QString>{{source, translation}});
    QCOMPARE(commandActionText(original), text);
}

void TestActions::retranslateFollowsTheInstalledLanguage()
{
    Commands table;
    StubWindow window;
    table.createActions(&window);
    {
        FakeTranslator french({{QStringLiteral("Commands|New File"), QStringLiteral("Nouveau fichier")},
                               {QStringLiteral("Commands|Set Language"), QStringLiteral("Langue")}});
        // The actions were made before the translator existed and still show English. This call
        // brings the new language in.
        table.retranslateActions();
        QCOMPARE(table.newFile.action->text(), QStringLiteral("&Nouveau fichier"));
        QCOMPARE(table.setLanguage.action->text(), QStringLiteral("Langue (Set Language)"));
        QCOMPARE(table.newFile.action->property("originalText").toString(), QStringLiteral("&New File"));
    }
    // The French translator is gone by now. English can come back because the texts are rebuilt
    // from the originals, not from "&Nouveau fichier".
    table.retranslateActions();
    QCOMPARE(table.newFile.action->text(), QStringLiteral("&New File"));
    QCOMPARE(table.setLanguage.action->text(), QStringLiteral("Set Language"));
}

void TestActions::actionsMatchTheReference_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<QStringList>("userShortcuts"); // name, then shortcut

    const QStringList none;
    // The shortcuts cover removal by "(none)" and by empty text, a chord beside an alternative,
    // stray blanks and capitals, Enter with its twin, a German key name, a keypad key and an
    // unknown key.
    const QStringList users{"New File", "ctrl+alt+n", "Find All Matches", "(none)", "Open File", "",
                            "Cut Cell(s)", "ctrl+k,ctrl+x|shift+del", "Undo", " Ctrl + Z | alt+backspace",
                            "Save File", "ctrl+shift+enter|f12", "Print", "strg+p|num+5", "Copy Cell(s)", "xyz+c"};
    QTest::newRow("english") << false << none;
    QTest::newRow("german") << true << none;
    QTest::newRow("english, user shortcuts") << false << users;
    QTest::newRow("german, user shortcuts") << true << users;
}

void TestActions::actionsMatchTheReference()
{
    QFETCH(bool, german);
    QFETCH(QStringList, userShortcuts);

    Commands table;
    // at() gives the element in commands, which the reference reads too, so both sides start from
    // the same user shortcuts. Pairs are taken two at a time, and an unpaired last entry would be
    // skipped.
    for (qsizetype i = 0; i + 1 < userShortcuts.size(); i += 2)
        table.at(userShortcuts.at(i)).shortcut = userShortcuts.at(i + 1);
    // Relies on expected having the order of table.commands, as makeActions() builds it.
    const auto compareAll = [&](const std::vector<QAction*>& expected) {
        for (std::size_t i = 0; i < table.commands.size(); ++i) {
            const Command& command = table.commands[i];
            // The names come from the reference action, because the table's own actions have no
            // dynamic properties to list.
            const QStringList names = propertyNames(expected[i]);
            // The properties are declared by the action's class: read alike, none dynamic.
            QVERIFY(command.action->dynamicPropertyNames().isEmpty());
            QCOMPARE(describe(command.action, names), describe(expected[i], names));
        }
    };

    // Has to be in place before createActions(), so that the German rows check texts translated at
    // creation and not just by a later call.
    std::optional<FakeTranslator> translator;
    if (german)
        translator.emplace(germanTexts());
    StubWindow window;
    table.createActions(&window);
    QObject referenceParent;
    const std::vector<QAction*> expected = reference::makeActions(table, &referenceParent);
    compareAll(expected);
    // A failed check inside the lambda returns from the lambda alone, so the test has to ask and
    // stop here itself.
    if (QTest::currentTestFailed())
        return;
    if (german)
        QCOMPARE(table.at("Save File As").action->text(), QStringLiteral("Speichern &unter"));

    // Retranslated into the other language, and again in the same one.
    if (german)
        translator.reset();
    else
        translator.emplace(germanTexts());
    table.retranslateActions();
    reference::retranslate(expected);
    compareAll(expected);
    if (QTest::currentTestFailed())
        return;
    // A second pass in the same language must leave the texts as they are, with no second mnemonic
    // or bracketed name.
    table.retranslateActions();
    reference::retranslate(expected);
    compareAll(expected);
}

void TestActions::changedMenuTextIsFollowed()
{
    // A table with one menu text changed, made after one at the defaults, and the reverse.
    const auto textOf = [](const QString& menuText) {
        Commands table;
        // Changes the named member, not the element in commands. The expected results show that
        // the action's text follows the member.
        table.newFile.menuText = menuText;
        StubWindow window;
        table.createActions(&window);
        // Installed after the actions are made, so the first half of the result is untranslated
        // and the second half German.
        FakeTranslator german(germanTexts());
        const QString made = table.newFile.action->text();
        table.retranslateActions();
        return made + QLatin1Char('|') + table.newFile.action->text();
    };
    QCOMPARE(textOf(QStringLiteral("&New File")), QStringLiteral("&New File|&Neue Datei"));
    // The doubled sign leaves a literal ampersand, which suppresses the mnemonic, and the German
    // texts have no entry for this name, so both halves are equal.
    QCOMPARE(textOf(QStringLiteral("New &File && More")), QStringLiteral("New File & More|New File & More"));
    // Offset 4 of "Neue Datei" is the blank, so the sign ends up in front of it.
    QCOMPARE(textOf(QStringLiteral("New &File")), QStringLiteral("New &File|Neue& Datei"));
    QCOMPARE(textOf(QStringLiteral("&New File")), QStringLiteral("&New File|&Neue Datei"));
}

void TestActions::newWindowTakesUserShortcuts_data()
{
    QTest::addColumn<QString>("userShortcut");
    QTest::addColumn<QString>("sequences");

    QTest::newRow("user choice") << "ctrl+alt+n" << "Ctrl+Alt+N";
    // "(none)" and an empty text both leave the action without any sequence; neither falls back to
    // the default.
    QTest::newRow("none") << "(none)" << "";
    QTest::newRow("emptied") << "" << "";
    QTest::newRow("with twin") << "ctrl+shift+enter" << "Ctrl+Shift+Enter; Ctrl+Shift+Return";
}

void TestActions::newWindowTakesUserShortcuts()
{
    QFETCH(QString, userShortcut);
    QFETCH(QString, sequences);

    // The application's table after reading the user's shortcut file...
    Commands application;
    application.at("New File").shortcut = userShortcut;
    // ...is copied by each new window, which creates its actions in the copy.
    Commands table = application;
    StubWindow window;
    table.createActions(&window);

    QStringList texts;
    for (const QKeySequence& sequence : table.at("New File").action->shortcuts())
        texts.append(sequence.toString(QKeySequence::PortableText));
    QCOMPARE(texts.join(QStringLiteral("; ")), sequences);
    // The user's shortcut was set on the list element, and the named member must still refer to
    // the same action.
    QCOMPARE(table.newFile.action, table.at("New File").action);
    // Creating actions leaves the user's spelling, the default and the member's own shortcut
    // untouched; just the action holds the parsed sequences.
    QCOMPARE(table.at("New File").shortcut, userShortcut);
    QCOMPARE(table.at("New File").defaultShortcut, QStringLiteral("ctrl+n"));
    QCOMPARE(table.newFile.shortcut, QStringLiteral("ctrl+n"));
    // The other commands keep their defaults.
    QCOMPARE(table.at("Open File").action->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+O"))});
}

void TestActions::copiesShareActions()
{
    Commands table;
    StubWindow window;
    table.createActions(&window);
    // A QPointer turns null when its object is deleted, which lets the test see whether destroying
    // or replacing a copy of the table took the action with it.
    QPointer<QAction> cut = table.at("Cut Cell(s)").action;
    {
        Commands copy = table;
        QCOMPARE(copy.at("Cut Cell(s)").action, cut.data());
        QCOMPARE(copy.cutCells.action, cut.data());
        // A change made through the copy shows in the original, because both point to one action.
        copy.at("Cut Cell(s)").action->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+X")));
    }
    QVERIFY(!cut.isNull());
    QCOMPARE(cut->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+X")));

    Commands holder = table;
    // Assigning a fresh table clears the holder's pointers without deleting the actions, which the
    // first table still uses.
    holder = Commands();
    for (int position = 0; position < Commands::Count; ++position) {
        QVERIFY(holder.memberAt(position).action == nullptr);
        QVERIFY(holder.commands[holder.orderToIndex[position]].action == nullptr);
    }
    QVERIFY(!cut.isNull());

    // Self-assignment must neither empty the list nor lose the pointers. Going through a reference
    // avoids the compiler's warning about a plain one.
    Commands& alias = table;
    table = alias;
    QCOMPARE(table.at("Cut Cell(s)").action, cut.data());
    QCOMPARE(table.commands.size(), std::size_t(Commands::Count));
}

void TestActions::deleteActions()
{
    Commands table;
    StubWindow window;
    table.createActions(&window);
    // Both pointers have to be taken before the deletion, which empties commands. One comes from
    // the sorted list and one from a member, so both routes are covered.
    QPointer<QAction> first = table.commands.front().action;
    QPointer<QAction> last = table.zeroFillWholeNumbers.action;
    table.deleteActions();
    QVERIFY(table.commands.empty());
    // Null straight after the call: the actions are deleted at once, not left for the event loop.
    QVERIFY(first.isNull());
    QVERIFY(last.isNull());
    QVERIFY(window.findChildren<QAction*>().isEmpty());
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, table.at("About"));
}

void TestActions::defaultShortcutClashes()
{
    Commands table;
    StubWindow window;
    table.createActions(&window);
    // Being the window's child is not enough for a shortcut to work; Qt delivers it to actions
    // that have been added to a widget.
    for (const Command& command : table.commands)
        window.addAction(command.action);
    window.show();
    // Window shortcuts fire only in the active window, so key clicks sent earlier could be lost.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // What the main window does at each change of its context.
    const auto setContext = [&](int context) {
        for (const Command& command : table.commands)
            command.action->setEnabled(command.isAvailable(Context(context)));
        window.called.clear();
    };
    const int navigating = FileOpen | Navigating;

    // Edit Selected Cell and Stop Editing share Ctrl+E but are never enabled together.
    setContext(navigating);
    QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(window.called, QStringList{QStringLiteral("commandEditSelectedCell")});
    setContext(FileOpen | Editing);
    QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(window.called, QStringList{QStringLiteral("commandStopEditing")});

    // Ctrl+G fires Go to Cell at once; the chord Ctrl+G, Ctrl+C never completes.
    setContext(navigating);
    QTest::keyClick(&window, Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(!window.called.contains(QStringLiteral("commandGoToColumnByName")));
    // Only the first call is checked, since the Ctrl+C that follows may trigger a command of its
    // own. value(0) gives an empty text if nothing ran, where direct indexing would be out of
    // bounds.
    QCOMPARE(window.called.value(0), QStringLiteral("commandGoToCell"));

    // Through the enter/return twins Alt+Return belongs to two commands: only one may be enabled.
    setContext(navigating);
    QTest::keyClick(&window, Qt::Key_Return, Qt::AltModifier);
    QCOMPARE(window.called, QStringList{QStringLiteral("commandInsertCellsMoveRestOfRowRight")});
    setContext(navigating | FindReplaceOpen);
    // With two enabled owners Qt warns and triggers neither. The warning is required here: the
    // test fails if it does not appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Ambiguous shortcut")));
    QTest::keyClick(&window, Qt::Key_Return, Qt::AltModifier);
    QVERIFY(window.called.isEmpty());
}

// The generated .moc file is included below because classes with Q_OBJECT are defined in this
// source file and not in a header.
QTEST_MAIN(TestActions)
#include "test_actions.moc"
