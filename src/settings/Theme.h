#pragma once

#include <QColor>
#include <QMetaType>
#include <QString>

#include <map>
#include <vector>

// Key to [colour text, lightness adjustment text], one row per key of a theme file.
using CustomThemeEntries = std::map<QString, std::vector<QString>>;

// A user theme: the theme file's base name and its rows.
struct CustomTheme
{
    QString name;
    CustomThemeEntries entries;
};

// The program's palette: named colour roles, the launcher's alpha and the
// current cell's glow strength, the palette's name, whether it follows the
// desktop's light or dark mode, and the custom themes the user's theme files
// define. A plain value, copied field by field and passed in signals.
//
// A theme is selected by name: "System", one of the 17 built-in palettes, or a
// custom theme. Colour texts (palettes, custom themes, setters) are read with
// colorFromName.
class Theme
{
public:
    // Every colour invalid, no name, both flags false, no custom themes.
    Theme() = default;
    // The default members, then setTheme(name).
    explicit Theme(QString name);

    // Selects a palette by name, lower-cased and trimmed; an unknown name gives Dark.
    void setTheme(QString name);
    // "System": the Dark or Light palette by the desktop's mode at the time of the call.
    void setSystemTheme();
    // Applies a custom theme's keys; roles without a key keep their colours.
    void setCustomTheme(CustomTheme custom);
    // Replaces the entries of the custom theme of that exact name, or appends one.
    void addCustomTheme(QString name, CustomThemeEntries entries);
    void clearCustomThemes();
    // Selects the current name again (after the custom theme list was refilled).
    void reload();

    // "System", the 17 built-in names, then the custom themes' names in list order.
    std::vector<QString> themeNames() const;
    // A "<style>" block for the rich-text windows.
    QString htmlStyleSheet() const;
    // The application style sheet for this theme.
    QString styleSheet() const;

    // Built-in palettes. Light and Dark set their name only when keepName is false.
    void setLightPalette(bool keepName = false);
    void setDarkPalette(bool keepName = false);
    void setVintageDarkPalette();
    void setDraculaPalette();
    void setSolarizedDarkPalette();
    void setSolarizedLightPalette();
    void setRetroGreenPalette();
    void setGrayscaleDarkPalette();
    void setGrayscaleLightPalette();
    void setObsidianDarkPalette();
    void setCyberpunkPalette();
    void setSepiaPalette();
    void setRadiantRedPalette();
    void setNightfallBluePalette();
    void setKindOfBluePalette();
    void setVintageLightPalette();
    void setVelvetPurplePalette();

    // One setter per role but Background1Color, Background2Color and
    // MainCellEmanationColor; each takes a colour text.
    void setBackground3Color(QString text);
    void setBackground4Color(QString text);
    void setBackground5Color(QString text);
    void setFuzzySearchHighlightedTextColor(QString text);
    void setHighlightedButtonColor(QString text);
    void setSelectedTextColor(QString text);
    void setSelectedItemColor(QString text);
    void setHoverItemColor(QString text);
    void setSelectedTabColor(QString text);
    void setInactiveTabColor(QString text);
    void setActiveTabTextColor(QString text);
    void setInactiveTabTextColor(QString text);
    void setDisabledTextColor(QString text);
    void setButtonTextColor(QString text);
    void setCheckBoxColor(QString text);
    void setAccentColor(QString text);
    void setThumbTrueColor(QString text);
    void setTrackTrueColor(QString text);
    void setThumbFalseColor(QString text);
    void setTrackFalseColor(QString text);
    void setScrollBarHandleHoverColor(QString text);
    void setScrollBarHandleColor(QString text);
    void setHighlightedLineColor(QString text);
    void setCellBorderColor(QString text);
    void setHistogramBarColor(QString text);
    void setTextColor(QString text);
    void setStaticTextColor(QString text);
    void setHighlightedCellTextColor(QString text);
    void setHeaderColor(QString text);
    // Also sets MainCellEmanationColor: the same colour with alpha 40.
    void setMainCellColor(QString text);
    void setInputBackgroundColor(QString text);
    void setSelectedCellColor(QString text);
    void setCellColor(QString text);
    void setCellShade1Color(QString text);
    void setCellShade2Color(QString text);
    void setHeaderCellColor(QString text);
    void setHeaderCellShade1Color(QString text);
    void setHeaderCellShade2Color(QString text);
    void setHighlightedCellColor(QString text);
    void setHighlightedCellShade1Color(QString text);
    void setHighlightedCellShade2Color(QString text);

    // One colour role: its name (the key of theme files) and its member.
    struct ColorRole
    {
        const char* name;
        QColor Theme::*member;
        bool customKey; // whether a theme file can set it
    };
    // All 44 roles in field order.
    static const std::vector<ColorRole>& colorRoles();

    std::vector<CustomTheme> customThemes;

    QColor Background1Color;
    QColor Background2Color;
    QColor Background3Color;
    QColor Background4Color;
    QColor Background5Color;
    QColor FuzzySearchHighlightedTextColor;
    QColor HighlightedButtonColor;
    QColor SelectedTextColor;
    QColor SelectedItemColor;
    QColor HoverItemColor;
    QColor SelectedTabColor;
    QColor InactiveTabColor;
    QColor ActiveTabTextColor;
    QColor InactiveTabTextColor;
    QColor DisabledTextColor;
    QColor ButtonTextColor;
    QColor CheckBoxColor;
    QColor AccentColor;
    QColor ThumbTrueColor;
    QColor TrackTrueColor;
    QColor ThumbFalseColor;
    QColor TrackFalseColor;
    QColor ScrollBarHandleHoverColor;
    QColor ScrollBarHandleColor;
    QColor HighlightedLineColor;
    QColor CellBorderColor;
    QColor HistogramBarColor;
    int LauncherBackgroundAlpha = 0;

    QString name;
    bool isSystem = false;
    bool systemIsDark = false;

    QColor TextColor;
    QColor StaticTextColor;
    QColor HighlightedCellTextColor;
    QColor HeaderColor;
    QColor MainCellColor;
    QColor InputBackgroundColor;
    QColor SelectedCellColor;
    QColor MainCellEmanationColor;
    QColor CellColor;
    QColor CellShade1Color;
    QColor CellShade2Color;
    QColor HeaderCellColor;
    QColor HeaderCellShade1Color;
    QColor HeaderCellShade2Color;
    QColor HighlightedCellColor;
    QColor HighlightedCellShade1Color;
    QColor HighlightedCellShade2Color;
    float MainCellEmanationAlpha = 0.0f;

private:
    struct Palette;
    void applyPalette(const Palette& palette);
};

Q_DECLARE_METATYPE(CustomTheme)
Q_DECLARE_METATYPE(Theme)
