/*
 * Checks theme selection, colour parsing and custom themes by comparing the resulting Theme fields
 * with literal values. Most tests build a Theme from a name, or change one through setTheme, and
 * then read its colours directly or through the role table, which pairs a role name with a member
 * pointer. Custom themes take a longer path: CSV files in a temporary folder are parsed into
 * entries, added to the theme and applied by reload. The dark-desktop probe is state outside the
 * Theme objects, so it is reset after each test.
 */
#include "core/PlatformTheme.h"
#include "settings/ColorNames.h"
#include "settings/Theme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Scans the role table for an exact, case-sensitive name and reads the colour through the member
// pointer. An unknown name aborts the whole run through qFatal, so a misspelt role can't pass as
// an invalid colour. The colour is returned by value, which lets callers pass a temporary Theme.
QColor roleColor(const Theme& theme, const char* role)
{
    for (const Theme::ColorRole& r : Theme::colorRoles()) {
        if (qstrcmp(r.name, role) == 0)
            return theme.*r.member;
    }
    qFatal("unknown role %s", role);
}

// Reads every theme file of a folder the way the main window does: a
// comma-separated table with a header row, key in column 0 and the colour and
// adjustment texts in columns 1 and 2; the custom theme is named by the file's
// base name.
void loadThemeFolder(Theme& theme, const QString& folder)
{
    // Themes from an earlier load go first; otherwise a theme whose file was deleted would stay
    // selectable.
    theme.clearCustomThemes();
    // Sorting by name gives the custom themes a stable order, which themeNames and the first-match
    // rule of selection both depend on.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& info : files) {
        QFile file(info.filePath());
        // A failed QVERIFY returns from this helper only, so the helper must return void. The
        // calling test carries on with whatever the theme holds by then, and the reload below is
        // not reached.
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        // Skipping empty parts keeps the newline at the end of the file from producing a row with
        // an empty key.
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        CustomThemeEntries entries;
        // Starting at 1 passes over the header row; an empty file or one with just a header gives
        // a theme without entries.
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QStringList cells = lines[i].split(u',');
            // QStringList::value returns an empty string past the end, so a row with too few
            // commas still gives two texts instead of an out-of-range access.
            std::vector<QString> values{cells.value(1), cells.value(2)};
            // Assigning through the key means that the last row wins when a key occurs twice.
            entries[cells.value(0)] = values;
        }
        if (!info.baseName().isEmpty())
            theme.addCustomTheme(info.baseName(), entries);
    }
    // The reload has to come after the whole list is rebuilt, because it looks the current name up
    // again; before that, a selected custom theme would not be found.
    theme.reload();
}

// Replaces any existing file, which lets a test rewrite a theme in place. The bytes are written
// without newline translation, so the count matches the input size, and the QFile destructor
// closes the file before a following load opens it.
void writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(contents), contents.size());
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot it is named after and cleanup runs after every test and row. One object serves the
// whole run, so tests must not leave state behind for each other.
class TestTheme : public QObject
{
    Q_OBJECT

private slots:
    // Rows cover three kinds of input: colour words found anywhere in the text, texts QColor can
    // read by itself, and texts that are no colour and must give an invalid QColor.
    void colorFromName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("word") << "red" << QColor(Qt::red);
        // Case and surrounding blanks don't matter, and the prefix becomes lighter(150) on the
        // base colour.
        QTest::newRow("light with blanks") << "  Light Red  " << QColor(Qt::red).lighter(150);
        QTest::newRow("dark green") << "dark green" << QColor(Qt::green).darker(150);
        QTest::newRow("word inside a word") << "reddish" << QColor(Qt::red);
        QTest::newRow("upper-case hex") << "#40798C" << QColor(0x40, 0x79, 0x8c);
        // Each "light" counts, so the factor is applied twice in turn rather than once.
        QTest::newRow("lightlight") << "lightlight blue" << QColor(Qt::blue).lighter(150).lighter(150);
        // Lightening comes first even though "dark" is written first. The order shows: cyan is at
        // full value 255, so lightening reduces its saturation and darkening then lowers the value
        // to 170. The other way round, 170 would be lightened back to 255, giving about plain cyan
        // again.
        QTest::newRow("light then dark") << "dark light cyan" << QColor(Qt::cyan).lighter(150).darker(150);
        // Both words occur in the text and blue stands first, yet black is expected: the order of
        // the word table decides, not the position in the text.
        QTest::newRow("first word in table order") << "blue-black" << QColor(Qt::black);
        // This is Qt::gray, not the SVG keyword gray, which is #808080. The orange, purple and
        // violet rows likewise expect values that differ from the SVG colours of those names, so
        // the word table has to be consulted before QColor's own names.
        QTest::newRow("gray") << "gray" << QColor(0xa0, 0xa0, 0xa4);
        QTest::newRow("orange") << "orange" << QColor("#ff8000");
        QTest::newRow("purple") << "purple" << QColor("#551a8b");
        QTest::newRow("violet") << "violet" << QColor("#7f00ff");
        QTest::newRow("magenta") << "magenta" << QColor(Qt::magenta);
        QTest::newRow("yellow") << "Yellow" << QColor(Qt::yellow);
        QTest::newRow("svg keyword") << "navy" << QColor("navy");
        QTest::newRow("short hex") << "#fff" << QColor(Qt::white);
        QTest::newRow("not a colour") << "nothing here" << QColor();
        QTest::newRow("empty") << "" << QColor();
    }

    void colorFromName()
    {
        QFETCH(QString, text);
        QFETCH(QColor, expected);
        // The leading :: is required, since this slot has the same name and would hide the free
        // function.
        QCOMPARE(::colorFromName(text), expected);
    }

    // Removes the probe after every test and data row, failed ones included. Without it the "no
    // probe" row could see an earlier probe, and the lambda in systemThemeAsksEachTime would
    // outlive the local variable it refers to.
    void cleanup() { setSystemDarkThemeProbe({}); }

    void defaultConstructed()
    {
        const Theme theme;
        QVERIFY(theme.name.isEmpty());
        QVERIFY(!theme.isSystem);
        QVERIFY(!theme.systemIsDark);
        QVERIFY(theme.customThemes.empty());
        // Many tests loop over this table, and a role dropped from it would silently go unchecked;
        // the fixed count makes such a change visible.
        QCOMPARE(Theme::colorRoles().size(), size_t(44));
        for (const Theme::ColorRole& role : Theme::colorRoles())
            QVERIFY2(!(theme.*role.member).isValid(), role.name);
    }

    void builtInPalettes_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QColor>("background1");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("mainCell");
        QTest::addColumn<int>("launcherAlpha");
        QTest::addColumn<float>("emanationAlpha");

        // The round trip through name() rounds the darkened colour to 8 bits per channel. QColor
        // keeps 16 bits per channel and compares them exactly, so the unrounded result could
        // differ from a palette colour stored as #rrggbb. The largest channel, 0x36 or 54, becomes
        // 36.
        const QColor draculaBackground(QColor("#282a36").darker(150).name());
        // The columns are typed, so the alpha must be written as a float literal; a plain 0.2 is a
        // double and would not match the float column.
        QTest::newRow("dark") << "dark" << "Dark" << QColor("#1F2024") << QColor("#E6E8F0") << QColor("#7A6FF0") << 230 << 0.2f;
        QTest::newRow("vintage dark") << "vintage dark" << "Vintage Dark" << QColor("#222222") << QColor(Qt::white) << QColor("#770077") << 230 << 0.2f;
        QTest::newRow("light") << "light" << "Light" << QColor("#F2F2F2") << QColor("#2F343A") << QColor("#FFAF5A") << 230 << 0.2f;
        QTest::newRow("dracula") << "dracula" << "Dracula" << draculaBackground << QColor("#ffffff") << QColor("#bd93f9") << 240 << 0.15f;
        QTest::newRow("solarized dark") << "solarized dark" << "Solarized Dark" << QColor("#073642") << QColor("#839496") << QColor("#6c71c4") << 220 << 0.15f;
        QTest::newRow("solarized light") << "solarized light" << "Solarized Light" << QColor("#eee8d5") << QColor("#657b83") << QColor("#c8e600") << 200 << 0.15f;
        QTest::newRow("retro green") << "retro green" << "Retro Green" << QColor("#000000") << QColor("#00EE00") << QColor("#007700") << 230 << 0.2f;
        QTest::newRow("grayscale dark") << "grayscale dark" << "Grayscale Dark" << QColor("#000000") << QColor("#EEEEEE") << QColor("#777777") << 230 << 0.2f;
        QTest::newRow("grayscale light") << "grayscale light" << "Grayscale Light" << QColor("#FFFFFF") << QColor("#111111") << QColor("#888888") << 230 << 0.2f;
        QTest::newRow("obsidian dark") << "obsidian dark" << "Obsidian Dark" << QColor("#121212") << QColor("#E6E6E6") << QColor("#009BB3") << 230 << 0.2f;
        QTest::newRow("cyberpunk") << "cyberpunk" << "Cyberpunk" << QColor("#0A0F14") << QColor("#FFD700") << QColor("#CC00CC") << 230 << 0.2f;
        QTest::newRow("sepia") << "sepia" << "Sepia" << QColor("#F4ECD8") << QColor("#4D3A2C") << QColor("#B59E82") << 230 << 0.2f;
        QTest::newRow("radiant red") << "radiant red" << "Radiant Red" << QColor("#1C0F12") << QColor("#F8E9ED") << QColor("#FF4F5E") << 230 << 0.18f;
        QTest::newRow("nightfall blue") << "nightfall blue" << "Nightfall Blue" << QColor("#0D141F") << QColor("#E4ECF5") << QColor("#2FA3FF") << 230 << 0.18f;
        QTest::newRow("kind of blue") << "kind of blue" << "Kind of Blue" << QColor("#132338") << QColor("#E8F1FA") << QColor("#4FB7FF") << 230 << 0.18f;
        QTest::newRow("vintage light") << "vintage light" << "Vintage Light" << QColor("#f0f0f0") << QColor("#393939") << QColor("#66BBDD") << 235 << 0.15f;
        QTest::newRow("velvet purple") << "velvet purple" << "Velvet Purple" << QColor("#2D2B55") << QColor("#E0DEFF") << QColor("#4D21FC") << 230 << 0.18f;
        // Same palette as the row for the lower-case key, reached through the display name, since
        // a stored theme name is fed back into the selection on reload.
        QTest::newRow("display name") << "Kind of Blue" << "Kind of Blue" << QColor("#132338") << QColor("#E8F1FA") << QColor("#4FB7FF") << 230 << 0.18f;
    }

    void builtInPalettes()
    {
        QFETCH(QString, selection);
        QFETCH(QString, displayName);
        QFETCH(QColor, background1);
        QFETCH(QColor, text);
        QFETCH(QColor, mainCell);
        QFETCH(int, launcherAlpha);
        QFETCH(float, emanationAlpha);

        const Theme theme(selection);
        QCOMPARE(theme.name, displayName);
        QVERIFY(!theme.isSystem);
        QCOMPARE(theme.Background1Color, background1);
        QCOMPARE(theme.TextColor, text);
        QCOMPARE(theme.MainCellColor, mainCell);
        QCOMPARE(theme.LauncherBackgroundAlpha, launcherAlpha);
        QCOMPARE(theme.MainCellEmanationAlpha, emanationAlpha);
        // Every palette sets every role; the glow is the current cell's colour at alpha 40.
        for (const Theme::ColorRole& role : Theme::colorRoles())
            QVERIFY2((theme.*role.member).isValid(), role.name);
        // The glow is built from the expected colour, not from theme.MainCellColor, so this check
        // doesn't lean on the value it is testing.
        QColor glow = mainCell;
        glow.setAlpha(40);
        QCOMPARE(theme.MainCellEmanationColor, glow);
    }

    void palettesDiffer()
    {
        // Each built-in palette is a palette of its own, not a copy of another.
        std::vector<QString> names = Theme().themeNames();
        // "System" shows either the Light or the Dark palette, so keeping it would always produce
        // one duplicate fingerprint.
        names.erase(names.begin()); // "System"
        // A short list would let a missing palette pass unseen.
        QCOMPARE(names.size(), std::size_t(17));
        QSet<QString> fingerprints;
        for (const QString& name : names) {
            const Theme theme(name);
            // Each name() is a 7-character #rrggbb text, so the joined string compares role by
            // role without separators. Alpha is not part of it: two palettes differing in alpha
            // alone would count as equal.
            QString fingerprint;
            for (const Theme::ColorRole& role : Theme::colorRoles())
                fingerprint += (theme.*role.member).name();
            fingerprints.insert(fingerprint);
        }
        // The set drops duplicates, so its size equals the number of names only if no two palettes
        // match in every role.
        QCOMPARE(fingerprints.size(), qsizetype(names.size()));
    }

    void lightAndDarkInFull_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("light");
        QTest::addColumn<QString>("dark");
        // Columns are role, light value and dark value. The 43 rows are all roles but
        // MainCellEmanationColor, which is derived from MainCellColor and checked elsewhere. A new
        // role needs a row here as well as a new count in defaultConstructed.
        const char* rows[][3] = {
            {"Background1Color", "#F2F2F2", "#1F2024"}, {"Background2Color", "#E8E9EB", "#14161A"},
            {"Background3Color", "#D1D7DC", "#262930"}, {"Background4Color", "#C5CCD2", "#3B3F4A"},
            {"Background5Color", "#B5BCC2", "#2F333D"}, {"FuzzySearchHighlightedTextColor", "#40798C", "#F6C177"},
            {"HighlightedButtonColor", "#F0B068", "#F6A63D"}, {"SelectedTextColor", "#2F343A", "#E6E8F0"},
            {"SelectedItemColor", "#FF922B", "#7A6FF0"}, {"HoverItemColor", "#FFC078", "#4D4A9F"},
            {"SelectedTabColor", "#DDE2E7", "#343845"}, {"InactiveTabColor", "#C5CCD2", "#23262F"},
            {"ActiveTabTextColor", "#2F343A", "#E6E8F0"}, {"InactiveTabTextColor", "#6C757D", "#9AA0AB"},
            {"DisabledTextColor", "#A1A8AF", "#6F7480"}, {"ButtonTextColor", "#2F343A", "#E6E8F0"},
            {"CheckBoxColor", "#DDE2E7", "#2D3038"}, {"AccentColor", "#2F343A", "#F6C177"},
            {"ThumbTrueColor", "#40798C", "#F6A63D"}, {"TrackTrueColor", "#62A1B4", "#F8C372"},
            {"ThumbFalseColor", "#A1A8AF", "#5C6370"}, {"TrackFalseColor", "#B5BEC6", "#707887"},
            {"ScrollBarHandleHoverColor", "#A1A8AF", "#3B3F4A"}, {"ScrollBarHandleColor", "#B5BEC6", "#2F333D"},
            {"HighlightedLineColor", "#FF922B", "#F6A63D"}, {"CellBorderColor", "#C5CCD2", "#4EA4C4"},
            {"HistogramBarColor", "#40798C", "#7A6FF0"}, {"TextColor", "#2F343A", "#E6E8F0"},
            {"StaticTextColor", "#414850", "#B7BBC6"}, {"HighlightedCellTextColor", "#1A1D21", "#0E1117"},
            {"HeaderColor", "#DDE2E7", "#292C34"}, {"MainCellColor", "#FFAF5A", "#7A6FF0"},
            {"InputBackgroundColor", "#FFFFFF", "#232631"}, {"SelectedCellColor", "#FFC078", "#3E3B8A"},
            {"CellColor", "#F2F2F2", "#1F2024"}, {"CellShade1Color", "#E8E9EB", "#262930"},
            {"CellShade2Color", "#DDE2E7", "#2D313A"}, {"HeaderCellColor", "#62A1B4", "#D58C45"},
            {"HeaderCellShade1Color", "#366778", "#B97438"}, {"HeaderCellShade2Color", "#2D5564", "#9A5F2C"},
            {"HighlightedCellColor", "#FFC078", "#F76D82"}, {"HighlightedCellShade1Color", "#FFB064", "#D9596F"},
            {"HighlightedCellShade2Color", "#FFA051", "#B34459"},
        };
        for (const auto& row : rows)
            QTest::newRow(row[0]) << row[0] << row[1] << row[2];
    }

    void lightAndDarkInFull()
    {
        QFETCH(QString, role);
        QFETCH(QString, light);
        QFETCH(QString, dark);
        // The byte array needs a name of its own because constData points into it and both lookups
        // below use that pointer.
        const QByteArray roleName = role.toLatin1();
        QCOMPARE(roleColor(Theme("Light"), roleName.constData()), QColor(light));
        QCOMPARE(roleColor(Theme("Dark"), roleName.constData()), QColor(dark));
    }

    void selectionIsLowerCasedAndTrimmed()
    {
        // A dark desktop makes systemIsDark true at the start, so the last check can tell a kept
        // value from one reset by choosing Solarized Light.
        setSystemDarkThemeProbe([] { return true; });
        Theme theme("System");
        QVERIFY(theme.isSystem);
        theme.setTheme(QStringLiteral("  sOLarized LiGHT \t"));
        QCOMPARE(theme.name, QStringLiteral("Solarized Light"));
        QCOMPARE(theme.Background1Color, QColor("#eee8d5"));
        QVERIFY(!theme.isSystem);
        // systemIsDark only changes when "System" is selected.
        QVERIFY(theme.systemIsDark);
    }

    void systemTheme_data()
    {
        QTest::addColumn<bool>("installProbe");
        QTest::addColumn<bool>("dark");
        // With no probe installed, the desktop counts as light and systemIsDark must be false.
        QTest::newRow("no probe: light") << false << false;
        QTest::newRow("desktop light") << true << false;
        QTest::newRow("desktop dark") << true << true;
    }

    void systemTheme()
    {
        QFETCH(bool, installProbe);
        QFETCH(bool, dark);
        if (installProbe)
            setSystemDarkThemeProbe([dark] { return dark; });

        const Theme theme(QStringLiteral(" System "));
        QCOMPARE(theme.name, QStringLiteral("System"));
        QVERIFY(theme.isSystem);
        QCOMPARE(theme.systemIsDark, dark);
        // The palette behind "System" is compared with a directly selected one by colours and
        // alphas; the names differ on purpose, as the system theme keeps the name "System".
        const Theme expected(dark ? QStringLiteral("Dark") : QStringLiteral("Light"));
        for (const Theme::ColorRole& role : Theme::colorRoles())
            QVERIFY2(theme.*role.member == expected.*role.member, role.name);
        QCOMPARE(theme.LauncherBackgroundAlpha, expected.LauncherBackgroundAlpha);
        QCOMPARE(theme.MainCellEmanationAlpha, expected.MainCellEmanationAlpha);
    }

    void systemThemeAsksEachTime()
    {
        bool dark = false;
        // Capturing by reference lets the test switch the desktop later without installing a new
        // probe.
        setSystemDarkThemeProbe([&dark] { return dark; });
        Theme theme("System");
        QVERIFY(!theme.systemIsDark);
        QCOMPARE(theme.Background1Color, QColor("#F2F2F2"));
        dark = true;
        // Nothing follows the desktop by itself ...
        QCOMPARE(theme.Background1Color, QColor("#F2F2F2"));
        // ... until the system theme is applied again.
        theme.setSystemTheme();
        QVERIFY(theme.systemIsDark);
        QCOMPARE(theme.Background1Color, QColor("#1F2024"));
        QCOMPARE(theme.name, QStringLiteral("System"));
    }

    void reloadKeepsSelection()
    {
        Theme theme;
        theme.setTheme(QStringLiteral("vintage dark"));
        QCOMPARE(theme.name, QStringLiteral("Vintage Dark"));
        // Reload selects again by the stored display name, so that name must itself be a valid
        // selection; if it weren't, the theme would fall back to Dark here.
        theme.reload();
        QCOMPARE(theme.name, QStringLiteral("Vintage Dark"));
        QCOMPARE(theme.Background1Color, QColor("#222222"));
    }

    void unknownNameGivesDark_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::newRow("unknown") << "no such theme";
        QTest::newRow("empty") << "";
        // The same name selects a palette in customThemesFromFolder, but only after its file has
        // been loaded.
        QTest::newRow("custom name without custom themes") << "Ocean";
    }

    void unknownNameGivesDark()
    {
        QFETCH(QString, selection);
        const Theme theme(selection);
        QCOMPARE(theme.name, QStringLiteral("Dark"));
        QCOMPARE(theme.Background1Color, QColor("#1F2024"));
    }

    void mainCellColorSetsEmanation()
    {
        Theme theme("Dark");
        theme.setMainCellColor(QStringLiteral("#FFAF5A"));
        QCOMPARE(theme.MainCellColor, QColor("#FFAF5A"));
        // rgb() reports full opacity whatever the alpha is, so this compares the colour channels
        // alone and the alpha of 40 is checked separately.
        QCOMPARE(theme.MainCellEmanationColor.rgb(), QColor("#FFAF5A").rgb());
        QCOMPARE(theme.MainCellEmanationColor.alpha(), 40);
    }

    // The single setters accept the same texts as colorFromName, colour words included, unlike the
    // colour cells of a custom theme file.
    void settersReadColourWords()
    {
        Theme theme("Light");
        theme.setTextColor(QStringLiteral("light red"));
        QCOMPARE(theme.TextColor, QColor(Qt::red).lighter(150));
        theme.setAccentColor(QStringLiteral("#123456"));
        QCOMPARE(theme.AccentColor, QColor("#123456"));
    }

    void customThemesFromFolder()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Each row tries one case: an adjustment of 150 lightens, -150 darkens and 0 leaves the
        // colour alone. LauncherBackgroundAlpha takes its number from the colour column, and its
        // last cell is empty.
        writeFile(dir.filePath("Ocean.csv"),
                  "Key,Color,Adjustment\n"
                  "Background1Color,40798C,150\n"
                  "Background2Color,#40798C,0\n"
                  "Background3Color,darkred,-150\n"
                  "TextColor,#00ff00 is green,0\n"
                  "StaticTextColor,not a colour,0\n"
                  "MainCellColor,ffaf5a,abc\n"
                  "LauncherBackgroundAlpha,200,\n"
                  "SelectedTabColor,ff0000,0\n"
                  "UnknownKey,123456,0\n");
        writeFile(dir.filePath("Forest.theme.csv"),
                  "Key,Color,Adjustment\n"
                  "Background1Color,228b22,0\n");

        Theme theme("Solarized Dark");
        // Copied before the load so that the roles a custom theme can't set may be compared with
        // the palette that was active earlier.
        const Theme before = theme;
        loadThemeFolder(theme, dir.path());
        QCOMPARE(theme.customThemes.size(), size_t(2));
        // Still Solarized Dark after the reload: a built-in name is kept.
        QCOMPARE(theme.name, QStringLiteral("Solarized Dark"));

        theme.setTheme(QStringLiteral(" OCEAN "));
        QCOMPARE(theme.name, QStringLiteral("Ocean"));
        // Compared as #rrggbb text, since adjusted colours may differ in the lower bits that
        // QColor keeps beyond 8 per channel.
        QCOMPARE(theme.Background1Color.name(), QColor("#40798C").lighter(150).name());
        // A colour written with its own "#" gets a second one and reads as black.
        QCOMPARE(theme.Background2Color, QColor(Qt::black));
        // "darkred" is read here as the SVG colour #8b0000. The word search of colorFromName would
        // give Qt::red darkened by 150, #aa0000, and so a different result after the adjustment.
        QCOMPARE(theme.Background3Color.name(), QColor("darkred").darker(150).name());
        QCOMPARE(theme.TextColor, QColor(Qt::black)); // "##00ff00 is green" is no colour
        // Text that can't be read as a colour turns black, whereas a key that is absent leaves an
        // invalid colour; the checks further down cover the second case.
        QCOMPARE(theme.StaticTextColor, QColor(Qt::black));
        QCOMPARE(theme.MainCellColor, QColor("#ffaf5a")); // an unreadable adjustment is 0
        QCOMPARE(theme.MainCellEmanationColor.alpha(), 40);
        QCOMPARE(theme.LauncherBackgroundAlpha, 200);
        QCOMPARE(theme.MainCellEmanationAlpha, 0.15f);
        // A key the file lacks reads as an empty text: an invalid colour.
        QVERIFY(!theme.HeaderColor.isValid());
        QVERIFY(!theme.HistogramBarColor.isValid());
        // Roles without a key keep the previous palette, even when the file names them.
        for (const Theme::ColorRole& role : Theme::colorRoles()) {
            // The glow has no key but must be left out, because it follows the MainCellColor from
            // the file and so no longer matches the earlier palette.
            if (!role.customKey && qstrcmp(role.name, "MainCellEmanationColor") != 0)
                QVERIFY2(theme.*role.member == before.*role.member, role.name);
        }

        // The base name stops at the first dot.
        theme.setTheme(QStringLiteral("forest"));
        QCOMPARE(theme.name, QStringLiteral("Forest"));
        QCOMPARE(theme.Background1Color, QColor("#228b22"));
        QCOMPARE(theme.LauncherBackgroundAlpha, 0); // missing alpha reads as 0
        QCOMPARE(theme.MainCellEmanationAlpha, 0.15f);

        // The list is refilled from the folder; reload applies the new colours.
        writeFile(dir.filePath("Forest.theme.csv"),
                  "Key,Color,Adjustment\n"
                  "Background1Color,006400,0\n");
        // The theme is still named "Forest" while the list is emptied and refilled, so the final
        // reload finds the new entries: 228b22 gives way to 006400.
        loadThemeFolder(theme, dir.path());
        QCOMPARE(theme.name, QStringLiteral("Forest"));
        QCOMPARE(theme.Background1Color, QColor("#006400"));

        // A removed file leaves a name nothing knows: Dark.
        QVERIFY(QFile::remove(dir.filePath("Forest.theme.csv")));
        // Ocean is still loaded, but the fallback doesn't pick another custom theme. The name
        // changes to Dark as well, so the lost selection is not remembered.
        loadThemeFolder(theme, dir.path());
        QCOMPARE(theme.name, QStringLiteral("Dark"));
    }

    void customThemeWithBuiltInNameIsNeverSelected()
    {
        Theme theme("Dark");
        // Adding is accepted, but built-in names are looked up first, so #123456 never shows and
        // Light keeps #F2F2F2.
        theme.addCustomTheme(QStringLiteral("Light"), {{QStringLiteral("Background1Color"), {QStringLiteral("123456"), QStringLiteral("0")}}});
        theme.setTheme(QStringLiteral("light"));
        QCOMPARE(theme.Background1Color, QColor("#F2F2F2"));
        QCOMPARE(theme.name, QStringLiteral("Light"));
    }

    void addCustomThemeReplacesByExactName()
    {
        Theme theme;
        const CustomThemeEntries first{{QStringLiteral("TextColor"), {QStringLiteral("111111"), QString()}}};
        const CustomThemeEntries second{{QStringLiteral("TextColor"), {QStringLiteral("222222"), QString()}}};
        theme.addCustomTheme(QStringLiteral("A"), first);
        theme.addCustomTheme(QStringLiteral("A"), second);
        QCOMPARE(theme.customThemes.size(), size_t(1));
        QCOMPARE(theme.customThemes[0].entries, second);
        // Adding compares names with case, so "a" becomes a second entry next to "A" instead of
        // replacing it.
        theme.addCustomTheme(QStringLiteral("a"), first);
        QCOMPARE(theme.customThemes.size(), size_t(2));
        // Selection ignores case: the first match wins.
        theme.setTheme(QStringLiteral("a"));
        QCOMPARE(theme.name, QStringLiteral("A"));
        QCOMPARE(theme.TextColor, QColor("#222222"));
        theme.clearCustomThemes();
        QVERIFY(theme.customThemes.empty());
    }

    void themeNames()
    {
        Theme theme("Dark");
        // The order matters: "System" comes first, which palettesDiffer relies on when it erases
        // the first name, and custom names follow the built-in ones in the order they were added.
        const std::vector<QString> builtIn{
            "System", "Dark", "Vintage Dark", "Light", "Dracula", "Solarized Dark",
            "Solarized Light", "Retro Green", "Grayscale Dark", "Grayscale Light", "Obsidian Dark",
            "Cyberpunk", "Sepia", "Radiant Red", "Nightfall Blue", "Kind of Blue", "Vintage Light",
            "Velvet Purple"};
        QCOMPARE(theme.themeNames(), builtIn);

        // A theme without any entries is still listed.
        theme.addCustomTheme(QStringLiteral("A"), {});
        theme.addCustomTheme(QStringLiteral("B"), {});
        std::vector<QString> expected = builtIn;
        expected.push_back(QStringLiteral("A"));
        expected.push_back(QStringLiteral("B"));
        QCOMPARE(theme.themeNames(), expected);

        // Every built-in name selects the palette of that name.
        for (size_t i = 1; i < builtIn.size(); ++i)
            QCOMPARE(Theme(builtIn[i]).name, builtIn[i]);
    }

    void htmlStyleSheet()
    {
        const Theme theme("Light");
        // The whole text is compared, so a single added space fails the test. Colours appear in
        // lower case because QColor::name() writes them so. Several Light roles share #40798c and
        // #c5ccd2, so the text alone doesn't show which roles are used.
        QCOMPARE(theme.htmlStyleSheet(),
                 QStringLiteral("<style>a {color: #40798c;}hr {background-color: #c5ccd2;height: 2px;"
                                "border: none;outline: none;}code {background-color: #c5ccd2;"
                                "padding: 3px;border-radius: 3px;}</style>"));
    }

    void passesAsValue()
    {
        Theme theme("Sepia");
        theme.addCustomTheme(QStringLiteral("A"), {});
        // Storing a Theme in a QVariant needs it to be copyable and default-constructible; the
        // copy must bring along the custom theme list as well as the palette.
        const QVariant value = QVariant::fromValue(theme);
        const Theme copy = value.value<Theme>();
        QCOMPARE(copy.name, QStringLiteral("Sepia"));
        QCOMPARE(copy.customThemes.size(), size_t(1));
        // Comparing the generated style sheets checks the colours they contain in one step.
        QCOMPARE(copy.styleSheet(), theme.styleSheet());
        QCOMPARE(QMetaType::fromType<Theme>().name(), "Theme");
    }
};

// Runs with a QCoreApplication only, so no display is needed; QColor works without a GUI
// application. The moc include below is required because the Q_OBJECT class is defined in a source
// file.
QTEST_GUILESS_MAIN(TestTheme)
#include "test_theme.moc"
