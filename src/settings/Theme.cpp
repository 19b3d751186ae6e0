#include "settings/Theme.h"

#include "core/ColorUtils.h"
#include "core/PlatformTheme.h"

#include <QRegularExpression>

// The colour roles a palette sets, in field order, without MainCellEmanationColor
// (which follows MainCellColor). The first group precedes LauncherBackgroundAlpha.
#define THEME_PALETTE_ROLES_1(X)                                                                 \
    X(Background1Color) X(Background2Color) X(Background3Color) X(Background4Color)             \
    X(Background5Color) X(FuzzySearchHighlightedTextColor) X(HighlightedButtonColor)             \
    X(SelectedTextColor) X(SelectedItemColor) X(HoverItemColor) X(SelectedTabColor)              \
    X(InactiveTabColor) X(ActiveTabTextColor) X(InactiveTabTextColor) X(DisabledTextColor)       \
    X(ButtonTextColor) X(CheckBoxColor) X(AccentColor) X(ThumbTrueColor) X(TrackTrueColor)       \
    X(ThumbFalseColor) X(TrackFalseColor) X(ScrollBarHandleHoverColor) X(ScrollBarHandleColor)   \
    X(HighlightedLineColor) X(CellBorderColor) X(HistogramBarColor)
#define THEME_PALETTE_ROLES_2(X)                                                                 \
    X(TextColor) X(StaticTextColor) X(HighlightedCellTextColor) X(HeaderColor) X(MainCellColor)  \
    X(InputBackgroundColor) X(SelectedCellColor) X(CellColor) X(CellShade1Color)                 \
    X(CellShade2Color) X(HeaderCellColor) X(HeaderCellShade1Color) X(HeaderCellShade2Color)      \
    X(HighlightedCellColor) X(HighlightedCellShade1Color) X(HighlightedCellShade2Color)

// A built-in palette: its display name and the colour text of every role.
struct Theme::Palette
{
    QString name;
#define THEME_PALETTE_FIELD(role) QString role;
    THEME_PALETTE_ROLES_1(THEME_PALETTE_FIELD)
    int LauncherBackgroundAlpha;
    THEME_PALETTE_ROLES_2(THEME_PALETTE_FIELD)
#undef THEME_PALETTE_FIELD
    float MainCellEmanationAlpha;
};

namespace {

// The keys a custom theme applies, in the order they are applied.
const QStringList& customThemeColorKeys()
{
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

const QString kLauncherAlphaKey = QStringLiteral("LauncherBackgroundAlpha");

// A theme file's colour text with its lightness adjustment, as "#rrggbb".
// Qt's colour reading decides; a text that is no colour gives black.
QString adjustedCustomColorName(const QString& colorText, const QString& adjustmentText)
{
    QColor color = QColor::isValidColor(colorText) ? QColor(colorText) : QColor(Qt::black);
    bool ok = false;
    int adjustment = adjustmentText.toInt(&ok, 10);
    if (!ok)
        adjustment = 0;
    if (adjustment >= 1)
        color = color.lighter(adjustment);
    else if (adjustment < 0)
        color = color.darker(-adjustment);
    return color.name();
}

} // namespace

Theme::Theme(QString name)
{
    setTheme(std::move(name));
}

void Theme::setTheme(QString name)
{
    const QString key = name.toLower().trimmed();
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
        for (const CustomTheme& custom : customThemes) {
            if (custom.name.toLower().trimmed() == key) {
                setCustomTheme(custom);
                return;
            }
        }
        setDarkPalette(false);
    }
}

void Theme::setSystemTheme()
{
    name = QStringLiteral("System");
    isSystem = true;
    if (isSystemDarkTheme()) {
        setDarkPalette(true);
        systemIsDark = true;
    } else {
        setLightPalette(true);
        systemIsDark = false;
    }
}

void Theme::setCustomTheme(CustomTheme custom)
{
    name = custom.name;

    static const QRegularExpression sixHexDigits(QStringLiteral("[0-9a-fA-F]{6}"));
    std::map<QString, QString> texts;
    for (const auto& [key, values] : custom.entries) {
        QString colorText = values.size() > 0 ? values[0] : QString();
        const QString adjustmentText = values.size() > 1 ? values[1] : QString();
        if (colorText.contains(sixHexDigits))
            colorText.prepend(u'#');
        if (key == kLauncherAlphaKey)
            texts[key] = colorText;
        else
            texts[key] = adjustedCustomColorName(colorText, adjustmentText);
    }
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
    LauncherBackgroundAlpha = ok ? alpha : 0;
    MainCellEmanationAlpha = 0.15f;
}

void Theme::addCustomTheme(QString name, CustomThemeEntries entries)
{
    for (CustomTheme& custom : customThemes) {
        if (custom.name == name) {
            custom.entries = std::move(entries);
            return;
        }
    }
    customThemes.push_back(CustomTheme{std::move(name), std::move(entries)});
}

void Theme::clearCustomThemes()
{
    customThemes.clear();
}

void Theme::reload()
{
    setTheme(name);
}

std::vector<QString> Theme::themeNames() const
{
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
    MainCellEmanationColor = MainCellColor;
    MainCellEmanationColor.setAlpha(40);
}

void Theme::applyPalette(const Palette& palette)
{
#define THEME_APPLY_ROLE(role) role = colorFromName(palette.role);
    THEME_PALETTE_ROLES_1(THEME_APPLY_ROLE)
    THEME_PALETTE_ROLES_2(THEME_APPLY_ROLE)
#undef THEME_APPLY_ROLE
    setMainCellColor(palette.MainCellColor);
    LauncherBackgroundAlpha = palette.LauncherBackgroundAlpha;
    MainCellEmanationAlpha = palette.MainCellEmanationAlpha;
}

// Built-in palettes. Colours of the roles that pick theme images (AccentColor,
// DisabledTextColor, StaticTextColor) are written as literal "#rrggbb" texts:
// resources/generate_images.py reads them from here to draw those images.

void Theme::setLightPalette(bool keepName)
{
    static const Palette palette{
        .name = QStringLiteral("Light"),
        .Background1Color = "#F2F2F2",
        .Background2Color = "#E8E9EB",
        .Background3Color = "#D1D7DC",
        .Background4Color = "#C5CCD2",
        .Background5Color = "#B5BCC2",
        .FuzzySearchHighlightedTextColor = "#40798C",
        .HighlightedButtonColor = "#F0B068",
        .SelectedTextColor = "#2F343A",
        .SelectedItemColor = "#FF922B",
        .HoverItemColor = "#FFC078",
        .SelectedTabColor = "#DDE2E7",
        .InactiveTabColor = "#C5CCD2",
        .ActiveTabTextColor = "#2F343A",
        .InactiveTabTextColor = "#6C757D",
        .DisabledTextColor = "#A1A8AF",
        .ButtonTextColor = "#2F343A",
        .CheckBoxColor = "#DDE2E7",
        .AccentColor = "#2F343A",
        .ThumbTrueColor = "#40798C",
        .TrackTrueColor = "#62A1B4",
        .ThumbFalseColor = "#A1A8AF",
        .TrackFalseColor = "#B5BEC6",
        .ScrollBarHandleHoverColor = "#A1A8AF",
        .ScrollBarHandleColor = "#B5BEC6",
        .HighlightedLineColor = "#FF922B",
        .CellBorderColor = "#C5CCD2",
        .HistogramBarColor = "#40798C",
        .LauncherBackgroundAlpha = 230,
        .TextColor = "#2F343A",
        .StaticTextColor = "#414850",
        .HighlightedCellTextColor = "#1A1D21",
        .HeaderColor = "#DDE2E7",
        .MainCellColor = "#FFAF5A",
        .InputBackgroundColor = "#FFFFFF",
        .SelectedCellColor = "#FFC078",
        .CellColor = "#F2F2F2",
        .CellShade1Color = "#E8E9EB",
        .CellShade2Color = "#DDE2E7",
        .HeaderCellColor = "#62A1B4",
        .HeaderCellShade1Color = "#366778",
        .HeaderCellShade2Color = "#2D5564",
        .HighlightedCellColor = "#FFC078",
        .HighlightedCellShade1Color = "#FFB064",
        .HighlightedCellShade2Color = "#FFA051",
        .MainCellEmanationAlpha = 0.2f,
    };
    applyPalette(palette);
    if (!keepName)
        name = palette.name;
}

void Theme::setDarkPalette(bool keepName)
{
    static const Palette palette{
        .name = QStringLiteral("Dark"),
        .Background1Color = "#1F2024",
        .Background2Color = "#14161A",
        .Background3Color = "#262930",
        .Background4Color = "#3B3F4A",
        .Background5Color = "#2F333D",
        .FuzzySearchHighlightedTextColor = "#F6C177",
        .HighlightedButtonColor = "#F6A63D",
        .SelectedTextColor = "#E6E8F0",
        .SelectedItemColor = "#7A6FF0",
        .HoverItemColor = "#4D4A9F",
        .SelectedTabColor = "#343845",
        .InactiveTabColor = "#23262F",
        .ActiveTabTextColor = "#E6E8F0",
        .InactiveTabTextColor = "#9AA0AB",
        .DisabledTextColor = "#6F7480",
        .ButtonTextColor = "#E6E8F0",
        .CheckBoxColor = "#2D3038",
        .AccentColor = "#F6C177",
        .ThumbTrueColor = "#F6A63D",
        .TrackTrueColor = "#F8C372",
        .ThumbFalseColor = "#5C6370",
        .TrackFalseColor = "#707887",
        .ScrollBarHandleHoverColor = "#3B3F4A",
        .ScrollBarHandleColor = "#2F333D",
        .HighlightedLineColor = "#F6A63D",
        .CellBorderColor = "#4EA4C4",
        .HistogramBarColor = "#7A6FF0",
        .LauncherBackgroundAlpha = 230,
        .TextColor = "#E6E8F0",
        .StaticTextColor = "#B7BBC6",
        .HighlightedCellTextColor = "#0E1117",
        .HeaderColor = "#292C34",
        .MainCellColor = "#7A6FF0",
        .InputBackgroundColor = "#232631",
        .SelectedCellColor = "#3E3B8A",
        .CellColor = "#1F2024",
        .CellShade1Color = "#262930",
        .CellShade2Color = "#2D313A",
        .HeaderCellColor = "#D58C45",
        .HeaderCellShade1Color = "#B97438",
        .HeaderCellShade2Color = "#9A5F2C",
        .HighlightedCellColor = "#F76D82",
        .HighlightedCellShade1Color = "#D9596F",
        .HighlightedCellShade2Color = "#B34459",
        .MainCellEmanationAlpha = 0.2f,
    };
    applyPalette(palette);
    if (!keepName)
        name = palette.name;
}

// Starts from the published Dracula colours and derives the darker grounds and
// the shades from them.
void Theme::setDraculaPalette()
{
    const auto darker = [](const char* color, int factor) {
        return QColor(QLatin1StringView(color)).darker(factor).name();
    };
    const auto lighter = [](const char* color, int factor) {
        return QColor(QLatin1StringView(color)).lighter(factor).name();
    };
    static const Palette palette{
        .name = QStringLiteral("Dracula"),
        .Background1Color = darker("#282a36", 150),
        .Background2Color = darker("#21222c", 150),
        .Background3Color = "#282a36",
        .Background4Color = "#44475a",
        .Background5Color = darker("#44475a", 120),
        .FuzzySearchHighlightedTextColor = "#f1fa8c",
        .HighlightedButtonColor = "#ff79c6",
        .SelectedTextColor = "#f8f8f2",
        .SelectedItemColor = darker("#bd93f9", 170),
        .HoverItemColor = "#44475a",
        .SelectedTabColor = "#282a36",
        .InactiveTabColor = darker("#21222c", 120),
        .ActiveTabTextColor = "#f8f8f2",
        .InactiveTabTextColor = lighter("#6272a4", 130),
        .DisabledTextColor = "#6272a4",
        .ButtonTextColor = "#f8f8f2",
        .CheckBoxColor = "#44475a",
        .AccentColor = "#bd93f9",
        .ThumbTrueColor = "#bd93f9",
        .TrackTrueColor = darker("#bd93f9", 130),
        .ThumbFalseColor = "#6272a4",
        .TrackFalseColor = darker("#6272a4", 130),
        .ScrollBarHandleHoverColor = "#6272a4",
        .ScrollBarHandleColor = "#44475a",
        .HighlightedLineColor = "#ffb86c",
        .CellBorderColor = "#8be9fd",
        .HistogramBarColor = "#bd93f9",
        .LauncherBackgroundAlpha = 240,
        .TextColor = "#ffffff",
        .StaticTextColor = "#f8f8f2",
        .HighlightedCellTextColor = "#21222c",
        .HeaderColor = "#21222c",
        .MainCellColor = "#bd93f9",
        .InputBackgroundColor = "#21222c",
        .SelectedCellColor = darker("#bd93f9", 250),
        .CellColor = darker("#282a36", 150),
        .CellShade1Color = "#21222c",
        .CellShade2Color = "#282a36",
        .HeaderCellColor = "#ff79c6",
        .HeaderCellShade1Color = darker("#ff79c6", 130),
        .HeaderCellShade2Color = darker("#ff79c6", 160),
        .HighlightedCellColor = "#50fa7b",
        .HighlightedCellShade1Color = darker("#50fa7b", 120),
        .HighlightedCellShade2Color = darker("#50fa7b", 140),
        .MainCellEmanationAlpha = 0.15f,
    };
    applyPalette(palette);
    name = palette.name;
}

void Theme::setVintageDarkPalette()
{
    static const Palette palette{
        .name = QStringLiteral("Vintage Dark"),
        .Background1Color = "#222222",
        .Background2Color = "#1a1a1a",
        .Background3Color = "#2e2e2e",
        .Background4Color = "#444444",
        .Background5Color = "#383838",
        .FuzzySearchHighlightedTextColor = "#ff66ff",
        .HighlightedButtonColor = "#993399",
        .SelectedTextColor = "#f0f0f0",
        .SelectedItemColor = "#770077",
        .HoverItemColor = "#552255",
        .SelectedTabColor = "#333333",
        .InactiveTabColor = "#1a1a1a",
        .ActiveTabTextColor = "white",
        .InactiveTabTextColor = "#999999",
        .DisabledTextColor = "#777777",
        .ButtonTextColor = "#eeeeee",
        .CheckBoxColor = "#333333",
        .AccentColor = "#cc66cc",
        .ThumbTrueColor = "#aa33aa",
        .TrackTrueColor = "#cc77cc",
        .ThumbFalseColor = "#666666",
        .TrackFalseColor = "#808080",
        .ScrollBarHandleHoverColor = "#555555",
        .ScrollBarHandleColor = "#3a3a3a",
        .HighlightedLineColor = "#aa33aa",
        .CellBorderColor = "#888888",
        .HistogramBarColor = "#993399",
        .LauncherBackgroundAlpha = 230,
        .TextColor = "white",
        .StaticTextColor = "#cccccc",
        .HighlightedCellTextColor = "#111111",
        .HeaderColor = "#2a2a2a",
        .MainCellColor = "#770077",
        .InputBackgroundColor = "#2b2b2b",
        .SelectedCellColor = "#4a1a4a",
        .CellColor = "#222222",
        .CellShade1Color = "#2a2a2a",
        .CellShade2Color = "#303030",
        .HeaderCellColor = "#8a4a8a",
        .HeaderCellShade1Color = "#6e3a6e",
        .HeaderCellShade2Color = "#552d55",
        .HighlightedCellColor = "#cc88cc",
        .HighlightedCellShade1Color = "#b870b8",
        .HighlightedCellShade2Color = "#a05aa0",
        .MainCellEmanationAlpha = 0.2f,
    };
    applyPalette(palette);
    name = palette.name;
}

void Theme::setSolarizedDarkPalette()
{
    static const Palette palette{
        .name = QStringLiteral("Solarized Dark"),
        .Background1Color = "#073642",
        .Background2Color = "#002b36",
        .Background3Color = "#0a4050",
        .Background4Color = "#1d5563",
        .Background5Color = "#134b59",
        .FuzzySearchHighlightedTextColor = "#b58900",
        .HighlightedButtonColor = "#cb4b16",
        .SelectedTextColor = "#eee8d5",
        .SelectedItemColor = "#268bd2",
        .HoverItemColor = "#2a5d6b",
        .SelectedTabColor = "#0a4050",
        .InactiveTabColor = "#002b36",
        .ActiveTabTextColor = "#93a1a1",
        .InactiveTabTextColor = "#586e75",
        .DisabledTextColor = "#586e75",
        .ButtonTextColor = "#93a1a1",
        .CheckBoxColor = "#0a4050",
        .AccentColor = "#2aa198",
        .ThumbTrueColor = "#2aa198",
        .TrackTrueColor = "#268bd2",
        .ThumbFalseColor = "#586e75",
        .TrackFalseColor = "#657b83",
        .ScrollBarHandleHoverColor = "#1d5563",
        .ScrollBarHandleColor = "#134b59",
        .HighlightedLineColor = "#cb4b16",
        .CellBorderColor = "#268bd2",
        .HistogramBarColor = "#859900",
        .LauncherBackgroundAlpha = 220,
        .TextColor = "#839496",
        .StaticTextColor = "#93a1a1",
        .HighlightedCellTextColor = "#002b36",
        .HeaderColor = "#002b36",
        .MainCellColor = "#6c71c4",
        .InputBackgroundColor = "#002b36",
        .SelectedCellColor = "#2e4f7a",
        .CellColor = "#073642",
        .CellShade1Color = "#0a3c49",
        .CellShade2Color = "#0d4250",
        .HeaderCellColor = "#268bd2",
        .HeaderCellShade1Color = "#1f74b0",
        .HeaderCellShade2Color = "#185d8e",
        .HighlightedCellColor = "#b58900",
        .HighlightedCellShade1Color = "#9e7700",
        .HighlightedCellShade2Color = "#876600",
        .MainCellEmanationAlpha = 0.15f,
    };
    applyPalette(palette);
    name = palette.name;
}

void Theme::setSolarizedLightPalette()
{
    static const Palette palette{
        .name = QStringLiteral("Solarized Light"),
        .Background1Color = "#eee8d5",
        .Background2Color = "#fdf6e3",
        .Background3Color = "#e4ddc8",
        .Background4Color = "#d6cfb9",
        .Background5Color = "#c9c2ac",
        .FuzzySearchHighlightedTextColor = "#cb4b16",
        .HighlightedButtonColor = "#b58900",
        .SelectedTextColor = "#073642",
        .SelectedItemColor = "#a6c8e0",
        .HoverItemColor = "#d9d2bc",
        .SelectedTabColor = "#fdf6e3",
        .InactiveTabColor = "#e4ddc8",
        .ActiveTabTextColor = "#586e75",
        .InactiveTabTextColor = "#93a1a1",
        .DisabledTextColor = "#93a1a1",
        .ButtonTextColor = "#586e75",
        .CheckBoxColor = "#fdf6e3",
        .AccentColor = "#268bd2",
        .ThumbTrueColor = "#2aa198",
        .TrackTrueColor = "#7fcac3",
        .ThumbFalseColor = "#93a1a1",
        .TrackFalseColor = "#c0c6bf",
        .ScrollBarHandleHoverColor = "#b0b7b0",
        .ScrollBarHandleColor = "#ccd0c4",
        .HighlightedLineColor = "#cb4b16",
        .CellBorderColor = "#93a1a1",
        .HistogramBarColor = "#268bd2",
        .LauncherBackgroundAlpha = 200,
        .TextColor = "#657b83",
        .StaticTextColor = "#586e75",
        .HighlightedCellTextColor = "#002b36",
        .HeaderColor = "#e4ddc8",
        .MainCellColor = "#c8e600",
        .InputBackgroundColor = "#fdf6e3",
        .SelectedCellColor = "#dde9a0",
        .CellColor = "#eee8d5",
        .CellShade1Color = "#e8e2cf",
        .CellShade2Color = "#e2dcc9",
        .HeaderCellColor = "#2aa198",
        .HeaderCellShade1Color = "#23887f",
        .HeaderCellShade2Color = "#1c6f68",
        .HighlightedCellColor = "#f0c85a",
        .HighlightedCellShade1Color = "#e8b942",
        .HighlightedCellShade2Color = "#dfaa2a",
        .MainCellEmanationAlpha = 0.15f,
    };
    applyPalette(palette);
    name = palette.name;
}

void Theme::setRetroGreenPalette()
{
    static const Palette palette{
        .name = QStringLiteral("Retro Green"),
        .Background1Color = "#000000",
        .Background2Color = "#050a05",
        .Background3Color = "#0a140a",
        .Background4Color = "#1a3a1a",
        .Background5Color = "#102610",
        .FuzzySearchHighlightedTextColor = "#aaff00",
        .HighlightedButtonColor = "#00aa00",
        .SelectedTextColor = "#00ff00",
        .SelectedItemColor = "#005500",
        .HoverItemColor = "#003300",
        .SelectedTabColor = "#0a1f0a",
        .InactiveTabColor = "#000000",
        .ActiveTabTextColor = "#00ff00",
        .InactiveTabTextColor = "#008800",
        .DisabledTextColor = "#006600",
        .ButtonTextColor = "#00ee00",
        .CheckBoxColor = "#0a1f0a",
        .AccentColor = "#00ee00",
        .ThumbTrueColor = "#00ee00",
        .TrackTrueColor = "#00aa00",
        .ThumbFalseColor = "#006600",
        .TrackFalseColor = "#004400",
        .ScrollBarHandleHoverColor = "#1f4f1f",
        .ScrollBarHandleColor = "#143314",
        .HighlightedLineColor = "#aaff00",
        .CellBorderColor = "#00cc00",
        .HistogramBarColor = "#00aa00",
        .LauncherBackgroundAlpha = 230,
        .TextColor = "#00EE00",
        .StaticTextColor = "#00cc00",
        .HighlightedCellTextColor = "#000000",
        .HeaderColor = "#051405",
        .MainCellColor = "#007700",
        .InputBackgroundColor = "#020802",
        .SelectedCellColor = "#003a00",
        .CellColor = "#000000",
        .CellShade1Color = "#030d03",
        .CellShade2Color = "#061406",
        .HeaderCellColor = "#00aa00",
        .HeaderCellShade1Color = "#008800",
        .HeaderCellShade2Color = "#006600",
        .HighlightedCellColor = "#66ff66",
        .HighlightedCellShade1Color = "#44dd44",
        .HighlightedCellShade2Color = "#22bb22",
        .MainCellEmanationAlpha = 0.2f,
    };
    applyPalette(palette);
    name = palette.name;
}

void Theme::setGrayscaleDarkPalette()
{
    static const Palette palette{
        .name = QStringLiteral("Grayscale Dark"),
        .Background1Color = "#000000",
        .Background2Color = "#0a0a0a",
        .Background3Color = "#1a1a1a",
        .Background4Color = "#333333",
        .Background5Color = "#262626",
        .FuzzySearchHighlightedTextColor = "#ffffff",
        .HighlightedButtonColor = "#888888",
        .SelectedTextColor = "#ffffff",
        .SelectedItemColor = "#555555",
        .HoverItemColor = "#3a3a3a",
        .SelectedTabColor = "#222222",
        .InactiveTabColor = "#0d0d0d",
        .ActiveTabTextColor = "#ffffff",
        .InactiveTabTextColor = "#999999",
        .DisabledTextColor = "#666666",
        .ButtonTextColor = "#eeeeee",
        .CheckBoxColor = "#222222",
        .AccentColor = "#dddddd",
        .ThumbTrueColor = "#dddddd",
        .TrackTrueColor = "#999999",
        .ThumbFalseColor = "#666666",
        .TrackFalseColor = "#444444",
        .ScrollBarHandleHoverColor = "#4d4d4d",
        .ScrollBarHandleColor = "#333333",
        .HighlightedLineColor = "#bbbbbb",
        .CellBorderColor = "#aaaaaa",
        .HistogramBarColor = "#888888",
        .LauncherBackgroundAlpha = 230,
        .TextColor = "#EEEEEE",
        .StaticTextColor = "#cccccc",
        .HighlightedCellTextColor = "#000000",
        .HeaderColor = "#141414",
        .MainCellColor = "#777777",
        .InputBackgroundColor = "#141414",
        .SelectedCellColor = "#444444",
        .CellColor = "#000000",
        .CellShade1Color = "#0d0d0d",
        .CellShade2Color = "#1a1a1a",
        .HeaderCellColor = "#666666",
        .HeaderCellShade1Color = "#555555",
        .HeaderCellShade2Color = "#444444",
        .HighlightedCellColor = "#bbbbbb",
        .HighlightedCellShade1Color = "#a6a6a6",
        .HighlightedCellShade2Color = "#919191",
        .MainCellEmanationAlpha = 0.2f,
    };
    applyPalette(palette);
    name = palette.name;
}

void Theme::setGrayscaleLightPalette()
{
    static const Palette palette{
        .name = QStringLiteral("Grayscale Light"),
        .Background1Color = "#FFFFFF",
        .Background2Color = "#f5f5f5",
        .Background3Color = "#e6e6e6",
        .Background4Color = "#cccccc",
        .Background5Color = "#bdbdbd",
        .FuzzySearchHighlightedTextColor = "#000000",
        .HighlightedButtonColor = "#999999",
        .SelectedTextColor = "#000000",
        .SelectedItemColor = "#bbbbbb",
        .HoverItemColor = "#dddddd",
        .SelectedTabColor = "#eeeeee",
        .InactiveTabColor = "#d6d6d6",
        .ActiveTabTextColor = "#111111",
        .InactiveTabTextColor = "#666666",
        .DisabledTextColor = "#999999",
        .ButtonTextColor = "#111111",
        .CheckBoxColor = "#eeeeee",
        .AccentColor = "#222222",
        .ThumbTrueColor = "#333333",
        .TrackTrueColor = "#777777",
        .ThumbFalseColor = "#aaaaaa",
        .TrackFalseColor = "#cccccc",
        .ScrollBarHandleHoverColor = "#aaaaaa",
        .ScrollBarHandleColor = "#c4c4c4",
        .HighlightedLineColor = "#444444",
        .CellBorderColor = "#555555",
        .HistogramBarColor = "#777777",
        .LauncherBackgroundAlpha = 230,
        .TextColor = "#111111",
        .StaticTextColor = "#333333",
        .HighlightedCellTextColor = "#000000",
        .HeaderColor = "#eeeeee",
        .MainCellColor = "#888888",
        .InputBackgroundColor = "#ffffff",
        .SelectedCellColor = "#cfcfcf",
        .CellColor = "#ffffff",
        .CellShade1Color = "#f5f5f5",
        .CellShade2Color = "#ebebeb",
        .HeaderCellColor = "#777777",
        .HeaderCellShade1Color = "#5e5e5e",
        .HeaderCellShade2Color = "#4a4a4a",
        .HighlightedCellColor = "#bbbbbb",
        .HighlightedCellShade1Color = "#adadad",
        .HighlightedCellShade2Color = "#9e9e9e",
        .MainCellEmanationAlpha = 0.2f,
    };
    applyPalette(palette);
    name = palette.name;
}

void Theme::setObsidianDarkPalette()
{
    static const Palette palette{
        .name = QStringLiteral("Obsidian Dark"),
        .Background1Color = "#121212",
        .Background2Color = "#0b0b0b",
        .Background3Color = "#1e1e1e",
        .Background4Color = "#333333",
        .Background5Color = "#2a2a2a",
        .FuzzySearchHighlightedTextColor = "#33d6ee",
        .HighlightedButtonColor = "#00b3cc",
        .SelectedTextColor = "#f0f0f0",
        .SelectedItemColor = "#00788a",
        .HoverItemColor = "#1f3f45",
        .SelectedTabColor = "#242424",
        .InactiveTabColor = "#161616",
        .ActiveTabTextColor = "#f0f0f0",
        .InactiveTabTextColor = "#8c8c8c",
        .DisabledTextColor = "#5f5f5f",
        .ButtonTextColor = "#e6e6e6",
        .CheckBoxColor = "#262626",
        .AccentColor = "#00c2de",
        .ThumbTrueColor = "#00b3cc",
        .TrackTrueColor = "#4fc3d6",
        .ThumbFalseColor = "#5f5f5f",
        .TrackFalseColor = "#454545",
        .ScrollBarHandleHoverColor = "#3d3d3d",
        .ScrollBarHandleColor = "#2b2b2b",
        .HighlightedLineColor = "#ff9f43",
        .CellBorderColor = "#00c2de",
        .HistogramBarColor = "#009bb3",
        .LauncherBackgroundAlpha = 230,
        .TextColor = "#E6E6E6",
        .StaticTextColor = "#b3b3b3",
        .HighlightedCellTextColor = "#0b0b0b",
        .HeaderColor = "#1b1b1b",
        .MainCellColor = "#009BB3",
        .InputBackgroundColor = "#1c1c1c",
        .SelectedCellColor = "#0c4a55",
        .CellColor = "#121212",
        .CellShade1Color = "#181818",
        .CellShade2Color = "#1e1e1e",
        .HeaderCellColor = "#ff9f43",
        .HeaderCellShade1Color = "#d98534",
        .HeaderCellShade2Color = "#b36c29",
        .HighlightedCellColor = "#4fd1e6",
        .HighlightedCellShade1Color = "#38bcd2",
        .HighlightedCellShade2Color = "#22a6bd",
        .MainCellEmanationAlpha = 0.2f,
    };
    applyPalette(palette);
    name = palette.name;
}

void Theme::setCyberpunkPalette()
{
    static const Palette palette{
        .name = QStringLiteral("Cyberpunk"),
        .Background1Color = "#0A0F14",
        .Background2Color = "#05080b",
        .Background3Color = "#121a22",
        .Background4Color = "#1f2d3a",
        .Background5Color = "#18232e",
        .FuzzySearchHighlightedTextColor = "#00ffff",
        .HighlightedButtonColor = "#ff00ff",
        .SelectedTextColor = "#ffef80",
        .SelectedItemColor = "#8a008a",
        .HoverItemColor = "#3d0f4d",
        .SelectedTabColor = "#151f29",
        .InactiveTabColor = "#070b0f",
        .ActiveTabTextColor = "#ffd700",
        .InactiveTabTextColor = "#998200",
        .DisabledTextColor = "#5c6670",
        .ButtonTextColor = "#ffd700",
        .CheckBoxColor = "#151f29",
        .AccentColor = "#00ffff",
        .ThumbTrueColor = "#00ffff",
        .TrackTrueColor = "#00a3a3",
        .ThumbFalseColor = "#5c6670",
        .TrackFalseColor = "#2e3b47",
        .ScrollBarHandleHoverColor = "#2a3d4f",
        .ScrollBarHandleColor = "#1a2733",
        .HighlightedLineColor = "#ff2a6d",
        .CellBorderColor = "#00ffff",
        .HistogramBarColor = "#cc00cc",
        .LauncherBackgroundAlpha = 230,
        .TextColor = "#FFD700",
        .StaticTextColor = "#e6c200",
        .HighlightedCellTextColor = "#05080b",
        .HeaderColor = "#0f161d",
        .MainCellColor = "#CC00CC",
        .InputBackgroundColor = "#0f161d",
        .SelectedCellColor = "#4d0f4d",
        .CellColor = "#0A0F14",
        .CellShade1Color = "#0e141b",
        .CellShade2Color = "#121a22",
        .HeaderCellColor = "#00b3b3",
        .HeaderCellShade1Color = "#009494",
        .HeaderCellShade2Color = "#007575",
        .HighlightedCellColor = "#ff2a6d",
        .HighlightedCellShade1Color = "#e0205d",
        .HighlightedCellShade2Color = "#c2164e",
        .MainCellEmanationAlpha = 0.2f,
    };
    applyPalette(palette);
    name = palette.name;
}

void Theme::setSepiaPalette()
{
    static const Palette palette{
        .name = QStringLiteral("Sepia"),
        .Background1Color = "#F4ECD8",
        .Background2Color = "#fbf6ea",
        .Background3Color = "#e9dfc6",
        .Background4Color = "#d9ccb0",
        .Background5Color = "#cbbd9f",
        .FuzzySearchHighlightedTextColor = "#8b4513",
        .HighlightedButtonColor = "#c9a46e",
        .SelectedTextColor = "#3b2b1f",
        .SelectedItemColor = "#d2b48c",
        .HoverItemColor = "#e6d5b3",
        .SelectedTabColor = "#fbf6ea",
        .InactiveTabColor = "#e3d7bb",
        .ActiveTabTextColor = "#4d3a2c",
        .InactiveTabTextColor = "#8a7560",
        .DisabledTextColor = "#a89a85",
        .ButtonTextColor = "#4d3a2c",
        .CheckBoxColor = "#fbf6ea",
        .AccentColor = "#704214",
        .ThumbTrueColor = "#8b5a2b",
        .TrackTrueColor = "#c4a07a",
        .ThumbFalseColor = "#a89a85",
        .TrackFalseColor = "#cfc2a8",
        .ScrollBarHandleHoverColor = "#b8a888",
        .ScrollBarHandleColor = "#d4c6a8",
        .HighlightedLineColor = "#a0522d",
        .CellBorderColor = "#8b5a2b",
        .HistogramBarColor = "#8b5a2b",
        .LauncherBackgroundAlpha = 230,
        .TextColor = "#4D3A2C",
        .StaticTextColor = "#5e4a3a",
        .HighlightedCellTextColor = "#2b1f15",
        .HeaderColor = "#ebe0c6",
        .MainCellColor = "#B59E82",
        .InputBackgroundColor = "#fffaf0",
        .SelectedCellColor = "#dccbb0",
        .CellColor = "#F4ECD8",
        .CellShade1Color = "#efe6cf",
        .CellShade2Color = "#e9dfc6",
        .HeaderCellColor = "#a67b5b",
        .HeaderCellShade1Color = "#8c6549",
        .HeaderCellShade2Color = "#735239",
        .HighlightedCellColor = "#e8c48c",
        .HighlightedCellShade1Color = "#deb574",
        .HighlightedCellShade2Color = "#d4a65c",
        .MainCellEmanationAlpha = 0.2f,
    };
    applyPalette(palette);
    name = palette.name;
}

void Theme::setRadiantRedPalette()
{
    static const Palette palette{
        .name = QStringLiteral("Radiant Red"),
        .Background1Color = "#1C0F12",
        .Background2Color = "#140a0c",
        .Background3Color = "#2a161b",
        .Background4Color = "#432530",
        .Background5Color = "#361d25",
        .FuzzySearchHighlightedTextColor = "#ffb3bd",
        .HighlightedButtonColor = "#ff4f5e",
        .SelectedTextColor = "#fff5f7",
        .SelectedItemColor = "#a3303d",
        .HoverItemColor = "#5c2430",
        .SelectedTabColor = "#33191f",
        .InactiveTabColor = "#180c0f",
        .ActiveTabTextColor = "#fff5f7",
        .InactiveTabTextColor = "#b3949b",
        .DisabledTextColor = "#7a5a62",
        .ButtonTextColor = "#f8e9ed",
        .CheckBoxColor = "#33191f",
        .AccentColor = "#ff6b78",
        .ThumbTrueColor = "#ff4f5e",
        .TrackTrueColor = "#ff8a94",
        .ThumbFalseColor = "#7a5a62",
        .TrackFalseColor = "#5a3f46",
        .ScrollBarHandleHoverColor = "#4f2a34",
        .ScrollBarHandleColor = "#3a1f26",
        .HighlightedLineColor = "#ffb347",
        .CellBorderColor = "#ff6b78",
        .HistogramBarColor = "#ff4f5e",
        .LauncherBackgroundAlpha = 230,
        .TextColor = "#F8E9ED",
        .StaticTextColor = "#d9bfc6",
        .HighlightedCellTextColor = "#140a0c",
        .HeaderColor = "#26141a",
        .MainCellColor = "#FF4F5E",
        .InputBackgroundColor = "#241317",
        .SelectedCellColor = "#5c1f29",
        .CellColor = "#1C0F12",
        .CellShade1Color = "#221317",
        .CellShade2Color = "#28171c",
        .HeaderCellColor = "#c23a48",
        .HeaderCellShade1Color = "#a0303b",
        .HeaderCellShade2Color = "#7f262f",
        .HighlightedCellColor = "#ffb347",
        .HighlightedCellShade1Color = "#f29f2e",
        .HighlightedCellShade2Color = "#e08a17",
        .MainCellEmanationAlpha = 0.18f,
    };
    applyPalette(palette);
    name = palette.name;
}

void Theme::setNightfallBluePalette()
{
    static const Palette palette{
        .name = QStringLiteral("Nightfall Blue"),
        .Background1Color = "#0D141F",
        .Background2Color = "#080d15",
        .Background3Color = "#152030",
        .Background4Color = "#243449",
        .Background5Color = "#1c2a3d",
        .FuzzySearchHighlightedTextColor = "#7cc4ff",
        .HighlightedButtonColor = "#2fa3ff",
        .SelectedTextColor = "#f2f7fc",
        .SelectedItemColor = "#1f6fb3",
        .HoverItemColor = "#1d3a5c",
        .SelectedTabColor = "#1a2739",
        .InactiveTabColor = "#0a1019",
        .ActiveTabTextColor = "#f2f7fc",
        .InactiveTabTextColor = "#8fa3ba",
        .DisabledTextColor = "#56687d",
        .ButtonTextColor = "#e4ecf5",
        .CheckBoxColor = "#1a2739",
        .AccentColor = "#5cb8ff",
        .ThumbTrueColor = "#2fa3ff",
        .TrackTrueColor = "#7cc4ff",
        .ThumbFalseColor = "#56687d",
        .TrackFalseColor = "#3a4a5e",
        .ScrollBarHandleHoverColor = "#2e425a",
        .ScrollBarHandleColor = "#1f2e42",
        .HighlightedLineColor = "#ffb454",
        .CellBorderColor = "#5cb8ff",
        .HistogramBarColor = "#2fa3ff",
        .LauncherBackgroundAlpha = 230,
        .TextColor = "#E4ECF5",
        .StaticTextColor = "#b8c7d9",
        .HighlightedCellTextColor = "#080d15",
        .HeaderColor = "#131c2a",
        .MainCellColor = "#2FA3FF",
        .InputBackgroundColor = "#111a28",
        .SelectedCellColor = "#163d63",
        .CellColor = "#0D141F",
        .CellShade1Color = "#111a27",
        .CellShade2Color = "#15202f",
        .HeaderCellColor = "#e08a3c",
        .HeaderCellShade1Color = "#c27430",
        .HeaderCellShade2Color = "#a05f26",
        .HighlightedCellColor = "#ffd166",
        .HighlightedCellShade1Color = "#f5c14a",
        .HighlightedCellShade2Color = "#ebb12e",
        .MainCellEmanationAlpha = 0.18f,
    };
    applyPalette(palette);
    name = palette.name;
}

void Theme::setKindOfBluePalette()
{
    static const Palette palette{
        .name = QStringLiteral("Kind of Blue"),
        .Background1Color = "#132338",
        .Background2Color = "#0e1a2b",
        .Background3Color = "#1b2f4a",
        .Background4Color = "#2b4466",
        .Background5Color = "#233a58",
        .FuzzySearchHighlightedTextColor = "#9fd8ff",
        .HighlightedButtonColor = "#4fb7ff",
        .SelectedTextColor = "#f4f9fd",
        .SelectedItemColor = "#2d79b8",
        .HoverItemColor = "#244a73",
        .SelectedTabColor = "#213858",
        .InactiveTabColor = "#0f1d30",
        .ActiveTabTextColor = "#f4f9fd",
        .InactiveTabTextColor = "#9db3cc",
        .DisabledTextColor = "#627a96",
        .ButtonTextColor = "#e8f1fa",
        .CheckBoxColor = "#213858",
        .AccentColor = "#7fcaff",
        .ThumbTrueColor = "#4fb7ff",
        .TrackTrueColor = "#8fd0ff",
        .ThumbFalseColor = "#627a96",
        .TrackFalseColor = "#41597a",
        .ScrollBarHandleHoverColor = "#35527a",
        .ScrollBarHandleColor = "#27405f",
        .HighlightedLineColor = "#f2c14e",
        .CellBorderColor = "#7fcaff",
        .HistogramBarColor = "#4fb7ff",
        .LauncherBackgroundAlpha = 230,
        .TextColor = "#E8F1FA",
        .StaticTextColor = "#c2d4e8",
        .HighlightedCellTextColor = "#0e1a2b",
        .HeaderColor = "#182c45",
        .MainCellColor = "#4FB7FF",
        .InputBackgroundColor = "#172a42",
        .SelectedCellColor = "#1f4c78",
        .CellColor = "#132338",
        .CellShade1Color = "#172840",
        .CellShade2Color = "#1b2e48",
        .HeaderCellColor = "#3a7fc1",
        .HeaderCellShade1Color = "#316ba3",
        .HeaderCellShade2Color = "#285785",
        .HighlightedCellColor = "#f2c14e",
        .HighlightedCellShade1Color = "#e6b03a",
        .HighlightedCellShade2Color = "#d99f26",
        .MainCellEmanationAlpha = 0.18f,
    };
    applyPalette(palette);
    name = palette.name;
}

void Theme::setVintageLightPalette()
{
    static const Palette palette{
        .name = QStringLiteral("Vintage Light"),
        .Background1Color = "#f0f0f0",
        .Background2Color = "#f8f8f8",
        .Background3Color = "#e2e2e2",
        .Background4Color = "#cfcfcf",
        .Background5Color = "#c2c2c2",
        .FuzzySearchHighlightedTextColor = "#2277aa",
        .HighlightedButtonColor = "#88cce6",
        .SelectedTextColor = "#202020",
        .SelectedItemColor = "#a8d8ec",
        .HoverItemColor = "#cce8f4",
        .SelectedTabColor = "#fafafa",
        .InactiveTabColor = "#dcdcdc",
        .ActiveTabTextColor = "#393939",
        .InactiveTabTextColor = "#7a7a7a",
        .DisabledTextColor = "#a0a0a0",
        .ButtonTextColor = "#393939",
        .CheckBoxColor = "#fafafa",
        .AccentColor = "#2a6f8f",
        .ThumbTrueColor = "#3399cc",
        .TrackTrueColor = "#88cce6",
        .ThumbFalseColor = "#a0a0a0",
        .TrackFalseColor = "#c8c8c8",
        .ScrollBarHandleHoverColor = "#a8a8a8",
        .ScrollBarHandleColor = "#c8c8c8",
        .HighlightedLineColor = "#dd7733",
        .CellBorderColor = "#3399cc",
        .HistogramBarColor = "#3399cc",
        .LauncherBackgroundAlpha = 235,
        .TextColor = "#393939",
        .StaticTextColor = "#4a4a4a",
        .HighlightedCellTextColor = "#1a1a1a",
        .HeaderColor = "#e4e4e4",
        .MainCellColor = "#66BBDD",
        .InputBackgroundColor = "#ffffff",
        .SelectedCellColor = "#c4e4f1",
        .CellColor = "#f0f0f0",
        .CellShade1Color = "#e9e9e9",
        .CellShade2Color = "#e2e2e2",
        .HeaderCellColor = "#66a3bb",
        .HeaderCellShade1Color = "#4f8aa1",
        .HeaderCellShade2Color = "#3d7086",
        .HighlightedCellColor = "#f5c983",
        .HighlightedCellShade1Color = "#f0bb6a",
        .HighlightedCellShade2Color = "#eaad52",
        .MainCellEmanationAlpha = 0.15f,
    };
    applyPalette(palette);
    name = palette.name;
}

void Theme::setVelvetPurplePalette()
{
    static const Palette palette{
        .name = QStringLiteral("Velvet Purple"),
        .Background1Color = "#2D2B55",
        .Background2Color = "#25234a",
        .Background3Color = "#363466",
        .Background4Color = "#4a4780",
        .Background5Color = "#413e74",
        .FuzzySearchHighlightedTextColor = "#fad000",
        .HighlightedButtonColor = "#7b5cff",
        .SelectedTextColor = "#f3f2ff",
        .SelectedItemColor = "#5a3fd6",
        .HoverItemColor = "#47407f",
        .SelectedTabColor = "#3c3970",
        .InactiveTabColor = "#262449",
        .ActiveTabTextColor = "#f3f2ff",
        .InactiveTabTextColor = "#a8a5d6",
        .DisabledTextColor = "#6f6ca3",
        .ButtonTextColor = "#e0deff",
        .CheckBoxColor = "#3c3970",
        .AccentColor = "#fad000",
        .ThumbTrueColor = "#9d85ff",
        .TrackTrueColor = "#7b5cff",
        .ThumbFalseColor = "#6f6ca3",
        .TrackFalseColor = "#514e85",
        .ScrollBarHandleHoverColor = "#5a578f",
        .ScrollBarHandleColor = "#434072",
        .HighlightedLineColor = "#ff9d00",
        .CellBorderColor = "#a599e9",
        .HistogramBarColor = "#7b5cff",
        .LauncherBackgroundAlpha = 230,
        .TextColor = "#E0DEFF",
        .StaticTextColor = "#c3c0f0",
        .HighlightedCellTextColor = "#1e1c3a",
        .HeaderColor = "#322f5e",
        .MainCellColor = "#4D21FC",
        .InputBackgroundColor = "#353263",
        .SelectedCellColor = "#3d2a9e",
        .CellColor = "#2D2B55",
        .CellShade1Color = "#312e5c",
        .CellShade2Color = "#353263",
        .HeaderCellColor = "#b362ff",
        .HeaderCellShade1Color = "#9a4fe0",
        .HeaderCellShade2Color = "#803dbf",
        .HighlightedCellColor = "#fad000",
        .HighlightedCellShade1Color = "#e6bf00",
        .HighlightedCellShade2Color = "#d1ad00",
        .MainCellEmanationAlpha = 0.18f,
    };
    applyPalette(palette);
    name = palette.name;
}
