/*
 * Tests the language table, the choice of a language from a locale, the codes and names given for
 * each language, and the loading of translation catalogues. Qt Test runs the private slots in the
 * order they are declared, and a slot ending in _data supplies the rows for the slot it is named
 * after. Catalogues are made on the fly: a small TS source is written to a temporary folder,
 * compiled by lrelease and loaded through loadTranslation. The translated text differs from one
 * catalogue to the next, so the text a translator returns shows which file was loaded.
 */
#include "core/Languages.h"

#include <QDir>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Writes a catalogue "<folder>/<baseName>.qm" with one "Utilities" message,
// compiled by the Qt translation tools.
bool writeCatalogue(const QString& folder, const QString& baseName, const QString& source,
                    const QString& translation)
{
    // The tool comes from the Qt installation in use, not from the search path. Callers wrap this
    // function in QVERIFY, so a missing tool fails their test, and the warning gives the reason.
    const QString lrelease = QLibraryInfo::path(QLibraryInfo::BinariesPath) + "/lrelease";
    if (!QFileInfo(lrelease).isExecutable()) {
        qWarning("lrelease not found at %s", qPrintable(lrelease));
        return false;
    }
    // Succeeds as well when the folder already exists, so several catalogues can go into one
    // folder.
    QDir().mkpath(folder);
    const QString tsPath = QDir(folder).filePath(baseName + ".ts");
    QFile ts(tsPath);
    if (!ts.open(QIODevice::WriteOnly))
        return false;
    // Escaping keeps characters such as "&" and "<" from breaking the XML. Passing both texts to a
    // single arg() call fills the placeholders in one pass, so a "%2" inside the source text would
    // stay as it is.
    ts.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                            "<TS version=\"2.1\">\n<context>\n<name>Utilities</name>\n"
                            "<message><source>%1</source><translation>%2</translation></message>\n"
                            "</context>\n</TS>\n")
                 .arg(source.toHtmlEscaped(), translation.toHtmlEscaped())
                 .toUtf8());
    // lrelease reads the file from another process, so the buffered text has to reach the disk
    // before it starts.
    ts.close();
    QProcess process;
    process.start(lrelease, {QStringLiteral("-silent"), tsPath, QStringLiteral("-qm"),
                             QDir(folder).filePath(baseName + ".qm")});
    // waitForFinished is false after 30 seconds or when the tool could not start. The exit code
    // means something only after a normal exit, so the exit status is tested before it.
    const bool ok = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
    // Runs whether or not the compilation worked, so the TS source does not stay behind.
    QFile::remove(tsPath);
    return ok;
}

// Asks the given translator directly, without installing it in the application, so translators
// loaded from different folders can be compared within one test.
QString translated(const QTranslator& translator, const char* source)
{
    return translator.translate("Utilities", source);
}

} // namespace

// Several slots carry the name of the free function they test. Inside the class that name finds
// the slot, so calls to the function need the leading "::".
class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void table();
    void languageFromLocale_data();
    void languageFromLocale();
    void languageCode_data();
    void languageCode();
    void displayListOrder_data();
    void displayListOrder();
    void displayNames();
    void translatedNamesFollowCatalogue();
    void searchPaths();
    void loadTranslation();
    void noCatalogueStaysEnglish();

private:
    // Shared by all slots and deleted with its content when the test object is destroyed. Tests
    // use named sub-folders to keep their catalogues apart.
    QTemporaryDir m_dir;
};

void TestLanguages::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Qt builds the application data location from these two names, so searchPaths sees a folder
    // of the test's own. They must be set before that slot asks for the location.
    QCoreApplication::setOrganizationName(QStringLiteral("QuillgridTest"));
    QCoreApplication::setApplicationName(QStringLiteral("test_languages"));
}

void TestLanguages::table()
{
    const std::vector<LanguageInfo>& rows = languages();
    QCOMPARE(rows.size(), std::size_t(16));
    QCOMPARE(&languages(), &rows); // one table for the program's life
    // The enum value doubles as the row index: row i must hold language i, and findLanguage must
    // return the address of that very row, not of a copy. Reordering the table without renumbering
    // the enum fails here.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QCOMPARE(int(rows[i].language), int(i));
        QCOMPARE(findLanguage(LanguageType(i)), &rows[i]);
        QCOMPARE(rows[i].qtCode, rows[i].code);
    }
    // 16 is the first value past the table and -1 lies just before it. Both must give a null
    // pointer.
    QCOMPARE(findLanguage(LanguageType(16)), nullptr);
    QCOMPARE(findLanguage(LanguageType(-1)), nullptr);
    // Rows 8 and 15 each share their language with another row, Portuguese in 7 and Chinese in 9,
    // so the territory is what tells them apart.
    QCOMPARE(rows[8].locale.territory(), QLocale::Brazil);
    QCOMPARE(rows[15].locale.territory(), QLocale::Taiwan);
}

void TestLanguages::languageFromLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("language");

    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << 0;
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << 0;
    // Territory plays no part for Spanish, French and German: Mexico, Canada and Austria get the
    // one row of their language.
    QTest::newRow("es_MX") << QLocale(QLocale::Spanish, QLocale::Mexico) << 2;
    QTest::newRow("fr_CA") << QLocale(QLocale::French, QLocale::Canada) << 3;
    QTest::newRow("de_AT") << QLocale(QLocale::German, QLocale::Austria) << 1;
    QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan) << 5;
    // Portuguese is split by territory: Brazil gives 8, while Portugal and Angola both give 7.
    QTest::newRow("pt_PT") << QLocale(QLocale::Portuguese, QLocale::Portugal) << 7;
    QTest::newRow("pt_AO") << QLocale(QLocale::Portuguese, QLocale::Angola) << 7;
    QTest::newRow("pt_BR") << QLocale(QLocale::Portuguese, QLocale::Brazil) << 8;
    QTest::newRow("zh_TW") << QLocale(QLocale::Chinese, QLocale::Taiwan) << 15;
    // For Hong Kong the script decides: Traditional gives 15 and Simplified gives 9, with the same
    // territory in both rows.
    QTest::newRow("zh_Hant_HK")
        << QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::HongKong) << 15;
    QTest::newRow("zh_Hans_HK")
        << QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::HongKong) << 9;
    QTest::newRow("zh_SG") << QLocale(QLocale::Chinese, QLocale::Singapore) << 9;
    QTest::newRow("zh_CN") << QLocale(QLocale::Chinese, QLocale::China) << 9;
    QTest::newRow("uk_UA") << QLocale(QLocale::Ukrainian, QLocale::Ukraine) << 13;
    QTest::newRow("ro_MD") << QLocale(QLocale::Romanian, QLocale::Moldova) << 14;
    // Swedish and the C locale have no row of their own and fall back to 0, English.
    QTest::newRow("sv_SE") << QLocale(QLocale::Swedish, QLocale::Sweden) << 0;
    QTest::newRow("C") << QLocale::c() << 0;
}

void TestLanguages::languageFromLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(int, language);
    QCOMPARE(int(::languageFromLocale(locale)), language);
}

void TestLanguages::languageCode_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("code");

    // An empty code is returned for English as well as for numbers outside the table, so the code
    // alone cannot tell these cases apart.
    QTest::newRow("English has none") << 0 << "";
    QTest::newRow("German") << 1 << "de";
    QTest::newRow("Brazilian Portuguese") << 8 << "pt_BR";
    QTest::newRow("Traditional Chinese") << 15 << "zh_TW";
    QTest::newRow("past the table") << 16 << "";
    QTest::newRow("negative") << -1 << "";
}

void TestLanguages::languageCode()
{
    QFETCH(int, language);
    QFETCH(QString, code);
    QCOMPARE(::languageCode(LanguageType(language)), code);
}

void TestLanguages::displayListOrder_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("English") << 0;
    QTest::newRow("translated") << 1;
    QTest::newRow("native") << 2;
    // 7 is none of the named styles. The list must still be complete and in the same order.
    QTest::newRow("other value") << 7;
}

void TestLanguages::displayListOrder()
{
    QFETCH(int, style);
    const auto list = languageDisplayList(LanguageNameStyle(style));
    // The expected numbers follow the English names: 8, Brazilian Portuguese, comes first, and the
    // list ends with 2, 15, 13 for Spanish, Traditional Chinese, Ukrainian. A new language has to
    // be inserted at its alphabetical place.
    QList<int> order;
    for (const auto& entry : list)
        order.append(int(entry.first));
    // Sorted by English name in every style.
    QCOMPARE(order, (QList<int>{8, 11, 0, 3, 1, 4, 5, 6, 10, 7, 14, 12, 9, 2, 15, 13}));

    // The lookup has to agree with the list entry by entry. A language missing from it would yield
    // an empty string and so differ from the list's text.
    const QHash<LanguageType, QString> lookup = languageNameLookup(LanguageNameStyle(style));
    QCOMPARE(lookup.size(), 16);
    for (const auto& [language, text] : list)
        QCOMPARE(lookup.value(language), text);
}

void TestLanguages::displayNames()
{
    // The pointer from findLanguage is dereferenced unchecked, so pass only languages that have a
    // row.
    const auto name = [](LanguageType language, LanguageNameStyle style) {
        return languageDisplayName(*findLanguage(language), style);
    };
    QCOMPARE(name(LANGUAGE_ENGLISH, LanguageNameStyle::NativeName), QStringLiteral("English"));
    QCOMPARE(name(LANGUAGE_SPANISH, LanguageNameStyle::NativeName), QString::fromUtf8("español"));
    QCOMPARE(name(LANGUAGE_GERMAN, LanguageNameStyle::NativeName), QStringLiteral("Deutsch"));
    QCOMPARE(name(LANGUAGE_JAPANESE, LanguageNameStyle::NativeName), QString::fromUtf8("日本語"));
    QCOMPARE(name(LANGUAGE_BRAZILIAN_PORTUGUESE, LanguageNameStyle::EnglishName),
             QStringLiteral("Brazilian Portuguese"));
    // 9 is no named style, and the English name is the fallback.
    QCOMPARE(name(LANGUAGE_GERMAN, LanguageNameStyle(9)), QStringLiteral("German"));
    // Without a catalogue the translated name is the English one.
    QCOMPARE(name(LANGUAGE_GERMAN, LanguageNameStyle::TranslatedName), QStringLiteral("German"));
}

void TestLanguages::translatedNamesFollowCatalogue()
{
    const QString folder = m_dir.filePath(QStringLiteral("names"));
    QVERIFY(writeCatalogue(folder, QStringLiteral("Quillgrid_fr"), QStringLiteral("German"),
                           QStringLiteral("Allemand")));
    QTranslator translator;
    QVERIFY(::loadTranslation(*findLanguage(LANGUAGE_FRENCH), translator, {folder}));
    // The display functions take no translator, so the catalogue has to be installed in the
    // application for them to see it. Names are collected while it is installed and compared after
    // its removal, because a failed QCOMPARE returns at once and would skip the removal.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const LanguageInfo& german = *findLanguage(LANGUAGE_GERMAN);
    const QString translatedName = languageDisplayName(german, LanguageNameStyle::TranslatedName);
    const QString englishName = languageDisplayName(german, LanguageNameStyle::EnglishName);
    // German stands at index 4 of the English order 8, 11, 0, 3, 1. Sorted by the translated text,
    // "Allemand" would come before "Brazilian Portuguese" instead.
    const auto list = languageDisplayList(LanguageNameStyle::TranslatedName);
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(translatedName, QStringLiteral("Allemand"));
    QCOMPARE(englishName, QStringLiteral("German"));
    // The order still follows the English names.
    QCOMPARE(int(list[4].first), int(LANGUAGE_GERMAN));
    QCOMPARE(list[4].second, QStringLiteral("Allemand"));
}

void TestLanguages::searchPaths()
{
    const QStringList paths = translationSearchPaths();
    const QString program = QCoreApplication::applicationDirPath();
    // Paths are compared as plain strings, so the ".." parts must be left unresolved. The order
    // matters too: folders near the program come before the user's data folder.
    QCOMPARE(paths.mid(0, 4), (QStringList{program, program + "/translations",
                                          program + "/../Resources",
                                          program + "/../Resources/translations"}));
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // With an empty location the last expected path would become "/translations" at the root of
    // the file system.
    QVERIFY(!appData.isEmpty());
    QCOMPARE(paths.mid(4), (QStringList{appData, appData + "/translations"}));
    // A set drops duplicates, so equal sizes mean that no folder is listed twice.
    QCOMPARE(QSet<QString>(paths.begin(), paths.end()).size(), paths.size());
}

void TestLanguages::loadTranslation()
{
    // Both folders get a catalogue with the same file name but a different text for "German",
    // which reveals the folder that was used.
    const QString first = m_dir.filePath(QStringLiteral("first"));
    const QString second = m_dir.filePath(QStringLiteral("second"));
    QVERIFY(writeCatalogue(first, QStringLiteral("Quillgrid_de"), QStringLiteral("German"),
                           QStringLiteral("Deutsch (eins)")));
    QVERIFY(writeCatalogue(second, QStringLiteral("Quillgrid_de"), QStringLiteral("German"),
                           QStringLiteral("Deutsch (zwei)")));
    QVERIFY(writeCatalogue(second, QStringLiteral("Quillgrid_pt"), QStringLiteral("German"),
                           QStringLiteral("Alemão")));
    const LanguageInfo& german = *findLanguage(LANGUAGE_GERMAN);

    // The first folder that holds the catalogue wins; empty and missing folders are passed over.
    QTranslator fromFirst;
    QVERIFY(::loadTranslation(german, fromFirst,
                              {QString(), m_dir.filePath(QStringLiteral("none")), first, second}));
    QCOMPARE(translated(fromFirst, "German"), QStringLiteral("Deutsch (eins)"));
    QTranslator fromSecond;
    // The same folders in reverse order give the other text, so the position in the list decides.
    QVERIFY(::loadTranslation(german, fromSecond, {second, first}));
    QCOMPARE(translated(fromSecond, "German"), QStringLiteral("Deutsch (zwei)"));

    // Qt's standard look-up drops the country: "pt_BR" finds the "pt" catalogue.
    QTranslator brazilian;
    QVERIFY(::loadTranslation(*findLanguage(LANGUAGE_BRAZILIAN_PORTUGUESE), brazilian, {second}));
    QCOMPARE(translated(brazilian, "German"), QString::fromUtf8("Alemão"));

    // A damaged catalogue does not load.
    const QString broken = m_dir.filePath(QStringLiteral("broken"));
    QVERIFY(QDir().mkpath(broken));
    // The file has exactly the name looked for, but its content is no compiled catalogue. Loading
    // must move on to the next folder instead of giving up, hence the text from "second".
    QFile junk(QDir(broken).filePath(QStringLiteral("Quillgrid_de.qm")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a catalogue");
    junk.close();
    QTranslator fromBroken;
    QVERIFY(::loadTranslation(german, fromBroken, {broken, second}));
    QCOMPARE(translated(fromBroken, "German"), QStringLiteral("Deutsch (zwei)"));
}

void TestLanguages::noCatalogueStaysEnglish()
{
    // A folder without the catalogue leaves the built-in one.
    QTranslator translator;
    // "first" receives only a German catalogue, so this Italian text can come from no file there.
    QVERIFY(::loadTranslation(*findLanguage(LANGUAGE_ITALIAN), translator,
                              {m_dir.filePath(QStringLiteral("first"))}));
    QCOMPARE(translator.translate("TutorialWindow", "Restore File"), QStringLiteral("Ripristina file"));
    // Nothing near the test program and no built-in catalogue for English.
    QTranslator english;
    QVERIFY(!::loadTranslation(*findLanguage(LANGUAGE_ENGLISH), english));
    // No installed translator knows the text, so translate returns the source string itself.
    QCOMPARE(QCoreApplication::translate("Utilities", "German"), QStringLiteral("German"));
}

// Generates main with the application object that the translator and path calls need. The moc file
// is included below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
