#include "commands/Commands.h"
#include "core/Languages.h"
#include "mainwindow/window_helpers.h"
#include "menu_letters.h"
#include "support/FakeTranslator.h"
#include "support/TsCatalogue.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <functional>
#include <optional>

// The form of the translations in the catalogues of the 13 translated languages: every message
// finished, and each translation keeping what the program relies on in its source text. Each
// fault is named with the language, the context, the source text and what is wrong, for the
// translator to mend. The checks are shown catching a fixture with one fault of each kind.

namespace {

using windowtest::WindowFixture;

using support::readTsCatalogue;
using Catalogue = support::TsCatalogue;
using CatalogueMessage = support::TsMessage;

QStringList sortedMatches(const QRegularExpression& pattern, const QString& text)
{
    QStringList found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found << match.captured(0);
    found.sort();
    return found;
}

const QRegularExpression kPlaceholder(QStringLiteral("%(?:L?[0-9]{1,2}|n)"));
const QRegularExpression kTag(QStringLiteral("<\\s*/?\\s*[A-Za-z][^<>]*>"));
const QRegularExpression kEntity(QStringLiteral("&(?:[A-Za-z][A-Za-z0-9]*|#[0-9]+|#x[0-9A-Fa-f]+);"));

// A list of found parts as the messages show it.
QString listed(const QStringList& parts)
{
    return parts.isEmpty() ? QStringLiteral("(none)") : parts.join(QLatin1Char(' '));
}

QStringList placeholdersOf(const QString& text)
{
    QStringList found = sortedMatches(kPlaceholder, text);
    found.removeDuplicates();
    return found;
}

// The mnemonic signs: a lone '&' before a character that is neither a blank nor the start of
// an entity ("&&" is a literal ampersand).
int mnemonicCount(const QString& text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        if (kEntity.match(text, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption)
                .hasMatch())
            continue;
        if (i + 1 < text.size() && !text[i + 1].isSpace())
            ++count;
    }
    return count;
}

bool isChineseOrJapanese(const QString& language)
{
    return language == QLatin1String("ja") || language.startsWith(QLatin1String("zh"));
}

// The text without blanks, HTML tags and, in a translation, a mnemonic group such as "(&F)" at
// its end: what the ending checks look at.
QString endingOf(QString text)
{
    static const QRegularExpression trailing(QStringLiteral("(?:\\s|<[^<>]*>|\\(&[^()]\\))+$"));
    return text.remove(trailing);
}

enum class Ending { Colon, Ellipsis, Question };

const char* endingName(Ending ending)
{
    switch (ending) {
    case Ending::Colon:
        return "colon";
    case Ending::Ellipsis:
        return "ellipsis";
    case Ending::Question:
        return "question mark";
    }
    return "";
}

std::optional<Ending> endingKind(const QString& source)
{
    const QString end = endingOf(source);
    if (end.endsWith(QLatin1Char(':')))
        return Ending::Colon;
    if (end.endsWith(QLatin1String("...")) || end.endsWith(QChar(0x2026)))
        return Ending::Ellipsis;
    if (end.endsWith(QLatin1Char('?')))
        return Ending::Question;
    return std::nullopt;
}

// The language's own forms count: the full-width ones in Japanese and Chinese. Only the closing
// character is compared, so the blank French puts before ':' and '?' (normal or non-breaking)
// changes nothing.
bool keepsEnding(Ending ending, const QString& translation, const QString& language)
{
    const QString end = endingOf(translation);
    const bool wide = isChineseOrJapanese(language);
    switch (ending) {
    case Ending::Colon:
        return end.endsWith(QLatin1Char(':')) || (wide && end.endsWith(QChar(0xFF1A)));
    case Ending::Ellipsis:
        return end.endsWith(QLatin1String("...")) || end.endsWith(QChar(0x2026));
    case Ending::Question:
        return end.endsWith(QLatin1Char('?')) || (wide && end.endsWith(QChar(0xFF1F)));
    }
    return false;
}

QString quoted(const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

// The untranslated titles of the menus, read from a window's menu bar: a translation gives a
// title that has no letter in English ("Reload") one of its own, as it may a command's menu text.
const QSet<QString>& menuTitleSources()
{
    static const QSet<QString> titles = [] {
        WindowFixture f;
        QSet<QString> found;
        const std::function<void(QMenu*)> walk = [&](QMenu* menu) {
            found << menu->menuAction()->property("originalText").toString();
            for (QAction* action : menu->actions())
                if (action->menu())
                    walk(action->menu());
        };
        for (QAction* action : f.window->windowMenuBar()->actions())
            if (action->menu())
                walk(action->menu());
        return found;
    }();
    return titles;
}

// What is wrong with one translation of a message, each as a short phrase.
QStringList translationFaults(const CatalogueMessage& message, const QString& translation, const QString& language)
{
    QStringList faults;
    const QStringList source_placeholders = placeholdersOf(message.source);
    const QStringList placeholders = placeholdersOf(translation);
    if (placeholders != source_placeholders)
        faults
            << QStringLiteral("placeholders %1 in place of %2").arg(listed(placeholders), listed(source_placeholders));
    const QStringList source_tags = sortedMatches(kTag, message.source);
    const QStringList tags = sortedMatches(kTag, translation);
    if (tags != source_tags)
        faults << QStringLiteral("HTML tags %1 in place of %2").arg(listed(tags), listed(source_tags));
    const QStringList source_entities = sortedMatches(kEntity, message.source);
    const QStringList entities = sortedMatches(kEntity, translation);
    if (entities != source_entities)
        faults << QStringLiteral("HTML entities %1 in place of %2").arg(listed(entities), listed(source_entities));
    // The menus take a command's translation with its own '&' in place of the English position,
    // and a menu title's that has none in English.
    const int source_mnemonics = mnemonicCount(message.source);
    const int mnemonics = mnemonicCount(translation);
    const bool menu_text = message.context == QLatin1String("Commands") ||
                           (message.context == QLatin1String("MainWindow") && menuTitleSources().contains(message.source));
    const bool own_mnemonic = menu_text && source_mnemonics == 0 && mnemonics == 1;
    if (mnemonics != source_mnemonics && !own_mnemonic)
        faults << QStringLiteral("%1 mnemonic '&' where the source has %2").arg(mnemonics).arg(source_mnemonics);
    if (const std::optional<Ending> ending = endingKind(message.source);
        ending && !keepsEnding(*ending, translation, language))
        faults << QStringLiteral("the source's closing %1 is missing").arg(QLatin1String(endingName(*ending)));
    return faults;
}

QStringList formFaults(const Catalogue& catalogue)
{
    QStringList faults;
    for (const CatalogueMessage& message : catalogue.messages) {
        QStringList found;
        if (message.unfinished)
            found << QStringLiteral("unfinished");
        else if (message.translations.isEmpty())
            found << QStringLiteral("no translation");
        for (const QString& translation : message.translations) {
            if (translation.isEmpty()) {
                if (!message.unfinished && !found.contains(QStringLiteral("no translation")))
                    found << QStringLiteral("no translation");
                continue;
            }
            for (const QString& fault : translationFaults(message, translation, catalogue.language))
                if (!found.contains(fault))
                    found << fault;
        }
        for (const QString& fault : found)
            faults << QStringLiteral("%1 / %2 / %3%4: %5")
                          .arg(catalogue.language, message.context, quoted(message.source),
                               message.comment.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(message.comment),
                               fault);
    }
    return faults;
}

// One menu of the menu bar (the bar itself first): its title path and the texts of its items.
struct MenuLevel
{
    QString title;
    QStringList items;
};

void collectMenu(QMenu* menu, const QString& title, std::vector<MenuLevel>& levels)
{
    MenuLevel level{title, {}};
    const std::size_t at = levels.size();
    levels.push_back(level);
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        levels[at].items << action->text();
        if (action->menu())
            collectMenu(action->menu(), title + QLatin1String(" > ") + action->text(), levels);
    }
}

std::vector<MenuLevel> menuLevels(QMenuBar* bar)
{
    std::vector<MenuLevel> levels{{QStringLiteral("menu bar"), {}}};
    for (QAction* action : bar->actions()) {
        levels[0].items << action->text();
        if (action->menu())
            collectMenu(action->menu(), action->text(), levels);
    }
    return levels;
}

// The items of each menu that share a letter in the translation. English keeps the letters its
// menus were given, some of them shared; a translation gives each item of a menu its own.
QStringList mnemonicClashes(const QString& language, const std::vector<MenuLevel>& english,
                            const std::vector<MenuLevel>& translated)
{
    if (english.size() != translated.size())
        return {QStringLiteral("%1: the menu bar has %2 menus, in English %3")
                    .arg(language)
                    .arg(translated.size())
                    .arg(english.size())};
    QStringList faults;
    for (std::size_t m = 0; m < english.size(); ++m) {
        const QStringList& items = translated[m].items;
        for (const auto& [key, positions] : menuletters::sharedKeys(language, items)) {
            QStringList sharing;
            for (qsizetype i : positions)
                sharing << QStringLiteral("\"%1\" (%2)").arg(items[i], english[m].items.value(i));
            faults << QStringLiteral("%1: menu \"%2\" (%3): %4 share the mnemonic %5")
                          .arg(language, translated[m].title, english[m].title, sharing.join(QLatin1String(", ")),
                               menuletters::sharedKeyName(key, items, positions));
        }
    }
    return faults;
}

// The menu bar's titles whose Alt letter, by the key it sits on, is the first key of a command's
// default shortcut: the two would make that key ambiguous, and Qt then runs neither. The
// shortcuts are the command table's own, so a new default Alt shortcut is checked as soon as it
// is added.
QStringList altShortcutClashes(const QString& language, const MenuLevel& english_bar, const MenuLevel& bar)
{
    QStringList faults;
    const Commands commands;
    for (qsizetype i = 0; i < bar.items.size(); ++i) {
        const QKeySequence letter = menuletters::altKeyOf(language, bar.items[i]);
        if (letter.isEmpty())
            continue;
        for (const Command& command : commands.commands)
            for (const QKeySequence& shortcut : Commands::parseShortcuts(command.defaultShortcut))
                if (!shortcut.isEmpty() && shortcut[0] == letter[0])
                    faults << QStringLiteral("%1: menu bar: \"%2\" (%3) takes %4, the default shortcut of \"%5\"")
                                  .arg(language, bar.items[i], english_bar.items.value(i),
                                       letter.toString(QKeySequence::PortableText), command.name);
    }
    return faults;
}

QString translationsFolder()
{
    return QStringLiteral(QUILLGRID_SOURCE_DIR "/resources/translations");
}

QString fixturePath()
{
    return QStringLiteral(QUILLGRID_SOURCE_DIR "/tests/translations/form_faults.ts");
}

// The language switch is the program's: English again when a test ends, however it ends.
struct EnglishAtEnd
{
    MainWindow* window;
    ~EnglishAtEnd() { window->setLanguage(LANGUAGE_ENGLISH); }
};

// Prints the faults of one language, one a line (Qt Test cuts a long failure message): every
// fault but the unfinished messages in full, those as a count and the first few.
void printFaults(const QStringList& faults)
{
    constexpr int kShownUnfinished = 20;
    int unfinished = 0;
    for (const QString& fault : faults) {
        const bool waiting =
            fault.endsWith(QLatin1String(": unfinished")) || fault.endsWith(QLatin1String(": no translation"));
        if (waiting && ++unfinished > kShownUnfinished)
            continue;
        qWarning("%s", qUtf8Printable(fault));
    }
    if (unfinished > kShownUnfinished)
        qWarning("... and %d more messages without a finished translation (Qt Linguist lists them)",
                 unfinished - kShownUnfinished);
}

} // namespace

class TestTranslationForms : public QObject
{
    Q_OBJECT

private slots:
    // Each check names its fault in the fixture, and passes the fixture's sound messages (the
    // Japanese full-width colon and question mark, a mnemonic group after the text, a command
    // and a menu title with a mnemonic of their own).
    void fixtureFaultsAreNamed()
    {
        QString error;
        const Catalogue fixture = readTsCatalogue(fixturePath(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QStringList expected = {
            "ja / Window / \"Open\": unfinished",
            "ja / Window / \"Close\": no translation",
            "ja / Window / \"Row %1 of %2\": placeholders %1 in place of %1 %2",
            "ja / Window / \"Rows: %L1\": placeholders %1 in place of %L1",
            "ja / Window / \"<b>Bold</b> text\": HTML tags <b> in place of </b> <b>",
            "ja / Window / \"Fish &amp; Chips\": HTML entities (none) in place of &amp;",
            "ja / Window / \"&Save\": 0 mnemonic '&' where the source has 1",
            "ja / Window / \"Save\": 1 mnemonic '&' where the source has 0",
            "ja / Window / \"Name:\": the source's closing colon is missing",
            "ja / Window / \"Export...\": the source's closing ellipsis is missing",
            "ja / Window / \"Overwrite it?\": the source's closing question mark is missing",
            "ja / Window / \"%n file(s)\": no translation",
            "ja / MainWindow / \"Untitled\": 1 mnemonic '&' where the source has 0",
        };
        const QStringList faults = formFaults(fixture);
        QCOMPARE(faults, expected);
    }

    // The fixture gives two commands of one menu one letter, two submenus the letter their
    // English titles share, and the Contact Us menu the letter of a command's Alt shortcut.
    void fixtureMnemonicClashIsNamed()
    {
        QString error;
        const Catalogue fixture = readTsCatalogue(fixturePath(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QHash<QString, QString> texts;
        for (const CatalogueMessage& message : fixture.messages)
            if (!message.unfinished && !message.translations.value(0).isEmpty())
                texts.insert(message.context + QLatin1Char('|') + message.source, message.translations.value(0));

        WindowFixture f;
        const std::vector<MenuLevel> english = menuLevels(f.window->windowMenuBar());
        FakeTranslator translator(texts);
        const EnglishAtEnd english_at_end{f.window};
        // The Portuguese catalogue is empty: the fixture answers alone (a menu title it does not
        // translate comes back without its mnemonic).
        f.window->setLanguage(LANGUAGE_PORTUGUESE);
        const std::vector<MenuLevel> translated = menuLevels(f.window->windowMenuBar());
        QCOMPARE(mnemonicClashes(fixture.language, english, translated),
                 QStringList({QString::fromUtf8("ja: menu \"File\" (&File): \"新規ファイル(&N)\" (&New File), "
                                                "\"新規ウィンドウ(&N)\" (New &Window) share the mnemonic n"),
                              QString::fromUtf8("ja: menu \"Data\" (&Data): \"移動(&M)\" (&Move), "
                                                "\"複数セル(&M)\" (&Multi-cell) share the mnemonic m")}));
        QCOMPARE(altShortcutClashes(fixture.language, english.front(), translated.front()),
                 QStringList({QString::fromUtf8("ja: menu bar: \"お問い合わせ(&K)\" (Contact &Us) takes Alt+K, "
                                                "the default shortcut of \"Move Selection Down\"")}));
    }

    // A Cyrillic letter counts as the key it sits on: the Russian Data menu takes Alt+L from
    // Move Selection Right, the Contact Us menu Alt+J from Move Selection Left, and a Latin
    // letter beside a Cyrillic one on the same key (ф and a, с and c) is a clash though the
    // letters differ.
    void cyrillicLettersClashByTheirKeys()
    {
        WindowFixture f;
        const std::vector<MenuLevel> english = menuLevels(f.window->windowMenuBar());
        FakeTranslator translator({{"MainWindow|&Data", QString::fromUtf8("&Данные")},
                                   {"MainWindow|Contact &Us", QString::fromUtf8("&Обратная связь")},
                                   {"MainWindow|&Case", QString::fromUtf8("Регистр (&C)")},
                                   {"MainWindow|&Sort", QString::fromUtf8("&Сортировка")},
                                   {"MainWindow|&Filter", QString::fromUtf8("&Фильтр")}});
        const EnglishAtEnd english_at_end{f.window};
        f.window->setLanguage(LANGUAGE_PORTUGUESE);
        const std::vector<MenuLevel> translated = menuLevels(f.window->windowMenuBar());
        // The English File menu, untranslated here, shares a letter of its own.
        QCOMPARE(mnemonicClashes(QStringLiteral("ru"), english, translated).filter(QString::fromUtf8("\"&Данные\"")),
                 QStringList({QString::fromUtf8("ru: menu \"&Данные\" (&Data): \"&Фильтр\" (&Filter), \"&Append Cell "
                                                "Contents\" (&Append Cell Contents) share the mnemonic ф, a on the key A"),
                              QString::fromUtf8("ru: menu \"&Данные\" (&Data): \"Регистр (&C)\" (&Case), "
                                                "\"&Сортировка\" (&Sort) share the mnemonic c, с on the key C")}));
        QCOMPARE(altShortcutClashes(QStringLiteral("ru"), english.front(), translated.front()),
                 QStringList({QString::fromUtf8("ru: menu bar: \"&Данные\" (&Data) takes Alt+L, the default "
                                                "shortcut of \"Move Selection Right\""),
                              QString::fromUtf8("ru: menu bar: \"&Обратная связь\" (Contact &Us) takes Alt+J, "
                                                "the default shortcut of \"Move Selection Left\"")}));
        // The same titles in a language whose letters are their own keys clash with nothing.
        QCOMPARE(altShortcutClashes(QStringLiteral("de"), english.front(), translated.front()), QStringList());
    }

    // The English titles leave every default Alt shortcut to its command.
    void englishMenuBarLeavesAltShortcuts()
    {
        WindowFixture f;
        const std::vector<MenuLevel> english = menuLevels(f.window->windowMenuBar());
        const QStringList clashes = altShortcutClashes(QStringLiteral("en"), english.front(), english.front());
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    }

    void catalogueForms_data() { menuletters::addTranslatedLanguageRows(); }

    void catalogueForms()
    {
        QFETCH(int, language);
        const LanguageInfo* info = findLanguage(LanguageType(language));
        QString error;
        const Catalogue catalogue =
            readTsCatalogue(QStringLiteral("%1/Quillgrid_%2.ts").arg(translationsFolder(), info->code), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!catalogue.messages.empty());
        const QStringList faults = formFaults(catalogue);
        printFaults(faults);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 fault(s), listed above").arg(faults.size())));
    }

    void menuMnemonics_data() { menuletters::addTranslatedLanguageRows(); }

    // The window switched to the language through its own switch, with its built-in catalogue:
    // no two items of a menu share a letter, and no top menu takes a default Alt shortcut.
    void menuMnemonics()
    {
        QFETCH(int, language);
        WindowFixture f;
        const std::vector<MenuLevel> english = menuLevels(f.window->windowMenuBar());
        const EnglishAtEnd english_at_end{f.window};
        f.window->setLanguage(LanguageType(language));
        const QString code = findLanguage(LanguageType(language))->code;
        const std::vector<MenuLevel> translated = menuLevels(f.window->windowMenuBar());
        QStringList clashes = mnemonicClashes(code, english, translated);
        clashes += altShortcutClashes(code, english.front(), translated.front());
        printFaults(clashes);
        QVERIFY2(clashes.isEmpty(), qPrintable(QStringLiteral("%1 clash(es), listed above").arg(clashes.size())));
    }

    void everyMenuTitleKeepsALetter_data() { menuletters::addTranslatedLanguageRows(); }

    // After the switch every title of the bar and every submenu's title shows a letter: those
    // whose right word is the English one ("&File" in Italian, "&Filter" in German), and the
    // three submenus of the File menu that have none in English.
    void everyMenuTitleKeepsALetter()
    {
        QFETCH(int, language);
        WindowFixture f;
        const EnglishAtEnd english_at_end{f.window};
        f.window->setLanguage(LanguageType(language));
        QStringList faults;
        const std::function<void(QMenu*, const QString&)> walk = [&](QMenu* menu, const QString& path) {
            if (menuletters::letterOf(menu->title()).isEmpty())
                faults << QStringLiteral("\"%1\" (%2) has no letter")
                              .arg(path, menu->menuAction()->property("originalText").toString());
            for (QAction* action : menu->actions())
                if (action->menu())
                    walk(action->menu(), path + QLatin1String(" > ") + action->menu()->title());
        };
        for (QAction* action : f.window->windowMenuBar()->actions()) {
            QVERIFY(action->menu());
            QCOMPARE(action->text(), action->menu()->title());
            walk(action->menu(), action->menu()->title());
        }
        printFaults(faults);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 title(s) without a letter").arg(faults.size())));
    }
};

QTEST_MAIN(TestTranslationForms)
#include "test_translation_forms.moc"
