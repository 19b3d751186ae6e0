/*
 * Turns a theme name or a custom theme's rows of text into the colours a Theme holds, and produces
 * the small HTML style block built from two of them. Selection runs through setTheme, which
 * normalises the name and dispatches to a built-in palette, to the desktop's light or dark mode,
 * or to a match in customThemes, with Dark as the fallback. Custom rows are first reduced to plain
 * colour texts and then pass through colorFromName, mostly by way of the role setters. The name
 * member records the selection, so that reload can repeat it. Custom themes must be in the list
 * before they are selected, because adding one changes no colours.
 */
#include "settings/Theme.h"
#include "settings/ThemePalette.h"

#include "core/PlatformTheme.h"
#include "settings/ColorNames.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The keys a custom theme applies, in the order they are applied.
const QStringList& customThemeColorKeys()
{
    // The position of a key is part of the contract: setCustomTheme reads this list by index, from
    // 0 for Background1Color to 30 for HighlightedButtonColor. Inserting or moving a key shifts
    // the later ones onto the wrong roles unless the indices there change too. The same 31 names
    // carry customKey = true in colorRoles.
    static const QStringList keys{
        QStringLiteral("Background1Color"),
        QStringLiteral("Background2Color"),
        QStringLiteral("Background3Color"),
        QStringLiteral("Background4Color"),
        QStringLiteral("Background5Color"),
        QStringLiteral("HeaderColor"),
        QStringLiteral("TextColor"),
        QStringLiteral("StaticTextColor"),
        QStringLiteral("HighlightedCellTextColor"),
        QStringLiteral("SelectedTextColor"),
        QStringLiteral("InactiveTabTextColor"),
        QStringLiteral("DisabledTextColor"),
        QStringLiteral("CellColor"),
        QStringLiteral("CellShade1Color"),
        QStringLiteral("CellShade2Color"),
        QStringLiteral("MainCellColor"),
        QStringLiteral("SelectedCellColor"),
        QStringLiteral("HeaderCellColor"),
        QStringLiteral("HeaderCellShade1Color"),
        QStringLiteral("HeaderCellShade2Color"),
        QStringLiteral("HighlightedCellColor"),
        QStringLiteral("HighlightedCellShade1Color"),
        QStringLiteral("HighlightedCellShade2Color"),
        QStringLiteral("HighlightedLineColor"),
        QStringLiteral("CellBorderColor"),
        QStringLiteral("SelectedItemColor"),
        QStringLiteral("HoverItemColor"),
        QStringLiteral("HistogramBarColor"),
        QStringLiteral("FuzzySearchHighlightedTextColor"),
        QStringLiteral("ButtonTextColor"),
        QStringLiteral("HighlightedButtonColor"),
    };
    return keys;
}

// Kept out of the colour list because its value is a number, which must not go through the colour
// adjustment.
const QString kLauncherAlphaKey = QStringLiteral("LauncherBackgroundAlpha");

// Lightness adjustments are bounded: darkening by this factor gives black for every colour,
// and lightening by more would overflow Qt's arithmetic (factor times a 16-bit value).
constexpr int kMaxColorAdjustment = 65535;

// A theme file's colour text with its lightness adjustment, as "#rrggbb".
// Qt's colour reading decides; a text that is no colour gives black.
QString adjustedCustomColorName(const QString& colorText, const QString& adjustmentText)
{
    // Validity is tested first so that unreadable text becomes black here, and the adjustment then
    // works on a real colour.
    QColor color = QColor::isValidColor(colorText) ? QColor(colorText) : QColor(Qt::black);
    bool ok = false;
    int adjustment = adjustmentText.toInt(&ok, 10);
    // A missing or non-numeric adjustment counts as 0, which leaves the colour as it was read.
    if (!ok)
        adjustment = 0;
    // Clamping comes before the negation below, so even the smallest int can be negated without
    // overflow.
    adjustment = std::clamp(adjustment, -kMaxColorAdjustment, kMaxColorAdjustment);
    // The number is a Qt percentage factor and its sign picks the direction. With "150", #404040
    // becomes #606060; with "-200", #808080 is darkened by factor 200 to #404040. A positive value
    // below 100 still darkens, since lighter() treats such factors that way.
    if (adjustment >= 1)
        color = color.lighter(adjustment);
    else if (adjustment < 0)
        color = color.darker(-adjustment);
    // name() writes only red, green and blue, so an alpha in the theme's text is dropped here.
    return color.name();
}

} // namespace

// The custom theme list is still empty at this point, so only "System" and the built-in names can
// be found. A custom theme's name given here ends in Dark; to use one, add it first and then call
// setTheme.
Theme::Theme(QString name)
{
    setTheme(std::move(name));
}

void Theme::setTheme(QString name)
{
    // The parameter hides the member of the same name, which is written later by the chosen
    // palette or custom theme. Matching uses this normalised key, so " Solarized DARK " selects
    // "solarized dark".
    const QString key = name.toLower().trimmed();
    // Cleared before the dispatch so that it also holds for the early return taken by custom
    // themes. setCustomTheme itself does not touch the flag.
    if (key != QLatin1StringView("system"))
        isSystem = false;

    if (key == QLatin1StringView("system"))
        setSystemTheme();
    else if (key == QLatin1StringView("light"))
        setLightPalette(false);
    else if (key == QLatin1StringView("dark"))
        setDarkPalette(false);
    else if (key == QLatin1StringView("vintage dark"))
        setVintageDarkPalette();
    else if (key == QLatin1StringView("dracula"))
        setDraculaPalette();
    else if (key == QLatin1StringView("solarized dark"))
        setSolarizedDarkPalette();
    else if (key == QLatin1StringView("solarized light"))
        setSolarizedLightPalette();
    else if (key == QLatin1StringView("retro green"))
        setRetroGreenPalette();
    else if (key == QLatin1StringView("grayscale dark"))
        setGrayscaleDarkPalette();
    else if (key == QLatin1StringView("grayscale light"))
        setGrayscaleLightPalette();
    else if (key == QLatin1StringView("obsidian dark"))
        setObsidianDarkPalette();
    else if (key == QLatin1StringView("cyberpunk"))
        setCyberpunkPalette();
    else if (key == QLatin1StringView("sepia"))
        setSepiaPalette();
    else if (key == QLatin1StringView("radiant red"))
        setRadiantRedPalette();
    else if (key == QLatin1StringView("nightfall blue"))
        setNightfallBluePalette();
    else if (key == QLatin1StringView("kind of blue"))
        setKindOfBluePalette();
    else if (key == QLatin1StringView("vintage light"))
        setVintageLightPalette();
    else if (key == QLatin1StringView("velvet purple"))
        setVelvetPurplePalette();
    else {
        // Custom themes are searched only after the built-in names, so a built-in wins over a
        // custom theme with the same normalised name. Among custom themes that differ only in case
        // or outer spaces, the first in the list is taken.
        for (const CustomTheme& custom : customThemes) {
            if (custom.name.toLower().trimmed() == key) {
                setCustomTheme(custom);
                return;
            }
        }
        // The name becomes "Dark" as well, so the unknown name is not remembered and a later
        // reload selects Dark.
        setDarkPalette(false);
    }
}

void Theme::setSystemTheme()
{
    // The name is set here and the palettes are called with keepName true, so it stays "System"
    // and reload checks the desktop's mode again instead of fixing on Dark or Light.
    name = QStringLiteral("System");
    isSystem = true;
    if (isSystemDarkTheme()) {
        setDarkPalette(true);
        // Records which palette was chosen. Selecting another theme does not reset it, so it
        // describes the current colours only while isSystem is true.
        systemIsDark = true;
    } else {
        setLightPalette(true);
        systemIsDark = false;
    }
}

// Works in two passes: first each row becomes a finished text in a local map, then the roles are
// assigned from that map in a fixed order. Rows with keys that are not looked up have no effect.
// Roles outside the key list, such as AccentColor or InputBackgroundColor, keep what the previous
// palette gave them.
void Theme::setCustomTheme(CustomTheme custom)
{
    name = custom.name;

    static const QRegularExpression sixHexDigits(QStringLiteral("[0-9a-fA-F]{6}"));
    std::map<QString, QString> texts;
    for (const auto& [key, values] : custom.entries) {
        // A row may hold fewer than two values; a missing one is read as a null text instead of
        // indexing past the end.
        QString colorText = values.size() > 0 ? values[0] : QString();
        const QString adjustmentText = values.size() > 1 ? values[1] : QString();
        // Lets theme files write bare digits: "1E1E2E" becomes "#1E1E2E", while a colour name such
        // as "red" has no run of six hexadecimal digits and passes unchanged.
        if (colorText.contains(sixHexDigits))
            colorText.prepend(u'#');
        // The alpha stays as raw text for toInt below; treated as a colour, "200" would come back
        // as "#000000" and no longer parse.
        if (key == kLauncherAlphaKey)
            texts[key] = colorText;
        else
            texts[key] = adjustedCustomColorName(colorText, adjustmentText);
    }
    // An absent key yields a null text, which is still handed to colorFromName below, so the role
    // is assigned either way. Using find rather than operator[] avoids adding empty entries to the
    // map.
    auto text = [&texts](const QString& key) {
        auto it = texts.find(key);
        return it != texts.end() ? it->second : QString();
    };

    const QStringList& keys = customThemeColorKeys();
    Background1Color = colorFromName(text(keys[0]));
    Background2Color = colorFromName(text(keys[1]));
    setBackground3Color(text(keys[2]));
    setBackground4Color(text(keys[3]));
    setBackground5Color(text(keys[4]));
    setHeaderColor(text(keys[5]));
    setTextColor(text(keys[6]));
    setStaticTextColor(text(keys[7]));
    setHighlightedCellTextColor(text(keys[8]));
    setSelectedTextColor(text(keys[9]));
    setInactiveTabTextColor(text(keys[10]));
    setDisabledTextColor(text(keys[11]));
    setCellColor(text(keys[12]));
    setCellShade1Color(text(keys[13]));
    setCellShade2Color(text(keys[14]));
    // This setter also derives MainCellEmanationColor, which has no key of its own in theme files.
    setMainCellColor(text(keys[15]));
    setSelectedCellColor(text(keys[16]));
    setHeaderCellColor(text(keys[17]));
    setHeaderCellShade1Color(text(keys[18]));
    setHeaderCellShade2Color(text(keys[19]));
    setHighlightedCellColor(text(keys[20]));
    setHighlightedCellShade1Color(text(keys[21]));
    setHighlightedCellShade2Color(text(keys[22]));
    setHighlightedLineColor(text(keys[23]));
    setCellBorderColor(text(keys[24]));
    setSelectedItemColor(text(keys[25]));
    setHoverItemColor(text(keys[26]));
    setHistogramBarColor(text(keys[27]));
    setFuzzySearchHighlightedTextColor(text(keys[28]));
    setButtonTextColor(text(keys[29]));
    setHighlightedButtonColor(text(keys[30]));

    bool ok = false;
    const int alpha = text(kLauncherAlphaKey).toInt(&ok, 10);
    // "300" gives 255 and "-5" gives 0; a missing or non-numeric value also gives 0. The result is
    // therefore always within a byte's range.
    LauncherBackgroundAlpha = ok ? std::clamp(alpha, 0, 255) : 0;
    // The glow strength is the same for every custom theme, and it replaces whatever the previous
    // palette had set.
    MainCellEmanationAlpha = 0.15f;
}

void Theme::addCustomTheme(QString name, CustomThemeEntries entries)
{
    for (CustomTheme& custom : customThemes) {
        // The comparison is exact, unlike the one in setTheme, so "Ocean" and "ocean" are stored
        // as two themes. A replaced theme keeps its place in the list, and with it its place in
        // themeNames.
        if (custom.name == name) {
            custom.entries = std::move(entries);
            return;
        }
    }
    customThemes.push_back(CustomTheme{std::move(name), std::move(entries)});
}

// Colours and name stay as they are. Refill the list before calling reload; with the list empty, a
// custom theme's name is no longer found and the selection falls to Dark for good.
void Theme::clearCustomThemes()
{
    customThemes.clear();
}

void Theme::reload()
{
    // The member is copied into setTheme's by-value parameter, so overwriting name during the
    // selection cannot disturb the lookup. An unset name normally ends in Dark.
    setTheme(name);
}

std::vector<QString> Theme::themeNames() const
{
    // Each built-in entry must equal a key in setTheme once lower-cased; otherwise choosing it
    // would fall through to the custom themes and then to Dark.
    std::vector<QString> names{
        QStringLiteral("System"),          QStringLiteral("Dark"),
        QStringLiteral("Vintage Dark"),    QStringLiteral("Light"),
        QStringLiteral("Dracula"),         QStringLiteral("Solarized Dark"),
        QStringLiteral("Solarized Light"), QStringLiteral("Retro Green"),
        QStringLiteral("Grayscale Dark"),  QStringLiteral("Grayscale Light"),
        QStringLiteral("Obsidian Dark"),   QStringLiteral("Cyberpunk"),
        QStringLiteral("Sepia"),           QStringLiteral("Radiant Red"),
        QStringLiteral("Nightfall Blue"),  QStringLiteral("Kind of Blue"),
        QStringLiteral("Vintage Light"),   QStringLiteral("Velvet Purple"),
    };
    for (const CustomTheme& custom : customThemes)
        names.push_back(custom.name);
    return names;
}

QString Theme::htmlStyleSheet() const
{
    // The two-argument arg() fills both places in one pass, so %2 serves the rule line and the
    // code background alike. The colours are written without alpha.
    return QStringLiteral("<style>"
                          "a {"
                          "color: %1;"
                          "}"
                          "hr {"
                          "background-color: %2;"
                          "height: 2px;"
                          "border: none;"
                          "outline: none;"
                          "}"
                          "code {"
                          "background-color: %2;"
                          "padding: 3px;"
                          "border-radius: 3px;"
                          "}"
                          "</style>")
        .arg(FuzzySearchHighlightedTextColor.name(), Background4Color.name());
}

const std::vector<Theme::ColorRole>& Theme::colorRoles()
{
    // The names also serve as the tokens of the style sheet template: styleSheet builds its lookup
    // from this table once, and an unmatched token there is fatal. A new role therefore needs a
    // row here, and if theme files may set it, also a place in customThemeColorKeys and an
    // assignment in setCustomTheme.
    static const std::vector<ColorRole> roles{
        {"Background1Color", &Theme::Background1Color, true},
        {"Background2Color", &Theme::Background2Color, true},
        {"Background3Color", &Theme::Background3Color, true},
        {"Background4Color", &Theme::Background4Color, true},
        {"Background5Color", &Theme::Background5Color, true},
        {"FuzzySearchHighlightedTextColor", &Theme::FuzzySearchHighlightedTextColor, true},
        {"HighlightedButtonColor", &Theme::HighlightedButtonColor, true},
        {"SelectedTextColor", &Theme::SelectedTextColor, true},
        {"SelectedItemColor", &Theme::SelectedItemColor, true},
        {"HoverItemColor", &Theme::HoverItemColor, true},
        {"SelectedTabColor", &Theme::SelectedTabColor, false},
        {"InactiveTabColor", &Theme::InactiveTabColor, false},
        {"ActiveTabTextColor", &Theme::ActiveTabTextColor, false},
        {"InactiveTabTextColor", &Theme::InactiveTabTextColor, true},
        {"DisabledTextColor", &Theme::DisabledTextColor, true},
        {"ButtonTextColor", &Theme::ButtonTextColor, true},
        {"CheckBoxColor", &Theme::CheckBoxColor, false},
        {"AccentColor", &Theme::AccentColor, false},
        {"ThumbTrueColor", &Theme::ThumbTrueColor, false},
        {"TrackTrueColor", &Theme::TrackTrueColor, false},
        {"ThumbFalseColor", &Theme::ThumbFalseColor, false},
        {"TrackFalseColor", &Theme::TrackFalseColor, false},
        {"ScrollBarHandleHoverColor", &Theme::ScrollBarHandleHoverColor, false},
        {"ScrollBarHandleColor", &Theme::ScrollBarHandleColor, false},
        {"HighlightedLineColor", &Theme::HighlightedLineColor, true},
        {"CellBorderColor", &Theme::CellBorderColor, true},
        {"HistogramBarColor", &Theme::HistogramBarColor, true},
        {"TextColor", &Theme::TextColor, true},
        {"StaticTextColor", &Theme::StaticTextColor, true},
        {"HighlightedCellTextColor", &Theme::HighlightedCellTextColor, true},
        {"HeaderColor", &Theme::HeaderColor, true},
        {"MainCellColor", &Theme::MainCellColor, true},
        {"InputBackgroundColor", &Theme::InputBackgroundColor, false},
        {"SelectedCellColor", &Theme::SelectedCellColor, true},
        {"MainCellEmanationColor", &Theme::MainCellEmanationColor, false},
        {"CellColor", &Theme::CellColor, true},
        {"CellShade1Color", &Theme::CellShade1Color, true},
        {"CellShade2Color", &Theme::CellShade2Color, true},
        {"HeaderCellColor", &Theme::HeaderCellColor, true},
        {"HeaderCellShade1Color", &Theme::HeaderCellShade1Color, true},
        {"HeaderCellShade2Color", &Theme::HeaderCellShade2Color, true},
        {"HighlightedCellColor", &Theme::HighlightedCellColor, true},
        {"HighlightedCellShade1Color", &Theme::HighlightedCellShade1Color, true},
        {"HighlightedCellShade2Color", &Theme::HighlightedCellShade2Color, true},
    };
    return roles;
}

// Role setters: each reads its colour text with colorFromName.
#define THEME_DEFINE_SETTER(role)                                                                \
    void Theme::set##role(QString text) { role = colorFromName(std::move(text)); }
// MainCellColor is left out of this list because its setter, written out below, has a second role
// to update.
THEME_DEFINE_SETTER(Background3Color)
THEME_DEFINE_SETTER(Background4Color)
THEME_DEFINE_SETTER(Background5Color)
THEME_DEFINE_SETTER(FuzzySearchHighlightedTextColor)
THEME_DEFINE_SETTER(HighlightedButtonColor)
THEME_DEFINE_SETTER(SelectedTextColor)
THEME_DEFINE_SETTER(SelectedItemColor)
THEME_DEFINE_SETTER(HoverItemColor)
THEME_DEFINE_SETTER(SelectedTabColor)
THEME_DEFINE_SETTER(InactiveTabColor)
THEME_DEFINE_SETTER(ActiveTabTextColor)
THEME_DEFINE_SETTER(InactiveTabTextColor)
THEME_DEFINE_SETTER(DisabledTextColor)
THEME_DEFINE_SETTER(ButtonTextColor)
THEME_DEFINE_SETTER(CheckBoxColor)
THEME_DEFINE_SETTER(AccentColor)
THEME_DEFINE_SETTER(ThumbTrueColor)
THEME_DEFINE_SETTER(TrackTrueColor)
THEME_DEFINE_SETTER(ThumbFalseColor)
THEME_DEFINE_SETTER(TrackFalseColor)
THEME_DEFINE_SETTER(ScrollBarHandleHoverColor)
THEME_DEFINE_SETTER(ScrollBarHandleColor)
THEME_DEFINE_SETTER(HighlightedLineColor)
THEME_DEFINE_SETTER(CellBorderColor)
THEME_DEFINE_SETTER(HistogramBarColor)
THEME_DEFINE_SETTER(TextColor)
THEME_DEFINE_SETTER(StaticTextColor)
THEME_DEFINE_SETTER(HighlightedCellTextColor)
THEME_DEFINE_SETTER(HeaderColor)
THEME_DEFINE_SETTER(InputBackgroundColor)
THEME_DEFINE_SETTER(SelectedCellColor)
THEME_DEFINE_SETTER(CellColor)
THEME_DEFINE_SETTER(CellShade1Color)
THEME_DEFINE_SETTER(CellShade2Color)
THEME_DEFINE_SETTER(HeaderCellColor)
THEME_DEFINE_SETTER(HeaderCellShade1Color)
THEME_DEFINE_SETTER(HeaderCellShade2Color)
THEME_DEFINE_SETTER(HighlightedCellColor)
THEME_DEFINE_SETTER(HighlightedCellShade1Color)
THEME_DEFINE_SETTER(HighlightedCellShade2Color)
#undef THEME_DEFINE_SETTER

void Theme::setMainCellColor(QString text)
{
    MainCellColor = colorFromName(std::move(text));
    // Copied after the assignment so that both roles share the new colour; the alpha then changes
    // only the copy, and MainCellColor keeps its own.
    MainCellEmanationColor = MainCellColor;
    // 40 out of 255 is about 16 percent opacity.
    MainCellEmanationColor.setAlpha(40);
}
