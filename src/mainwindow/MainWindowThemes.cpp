#include "mainwindow/MainWindow.h"

#include "core/ConfigPaths.h"
#include "model/TableModel.h"
#include "widgets/ColorUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QStyle>

#include <climits>

// The title bar's style sheet (its background, menu bar, title and buttons), the system theme,
// and the user theme files of the "Themes" folder, which the window watches when the folder
// existed at construction. A theme file's rows name a colour role and give its two values; the
// custom theme takes the file's name up to the first dot.

namespace {

const QString kSystemThemeName = QStringLiteral("System");

// Set on the title bar, whose widgets are all it names: on the window it would put every widget
// of the window, the grid too, behind the slower style-sheet style, and polish them all anew.
QString titleBarStyleSheet(const QString& text, const QString& background, const QString& hover)
{
    return QStringLiteral("QToolBar {"
                          "border: none;"
                          "background-color: %1;"
                          "}"
                          "QMenuBar {"
                          "color: %2;"
                          "margin: 0px 3px 0px 3px;"
                          "}"
                          "QMenuBar::item {"
                          "color: %2;"
                          "}"
                          "TitleLabel {"
                          "color: %2;"
                          "margin-bottom: 4px;"
                          "}"
                          "TitleBarButton {"
                          "background: transparent;"
                          "border: none;"
                          "qproperty-lineColor: %2;"
                          "qproperty-hoverLineColor: %2;"
                          "qproperty-hoverBackgroundColor: %3;"
                          "border-radius: 0px;"
                          "}"
                          "TitleBarButton:checked {"
                          "background: transparent;"
                          "border: none;"
                          "}"
                          "SpacerWidget {"
                          "background-color: none;"
                          "border: none;"
                          "}")
        .arg(background, text, hover);
}

} // namespace

void MainWindow::setupThemesWatcher()
{
    const QDir themes(themesDirPath());
    if (!themes.exists())
        return;
    m_themesWatcher = new QFileSystemWatcher(this);
    m_themesWatcher->addPath(themes.absolutePath());
    connect(m_themesWatcher, &QFileSystemWatcher::directoryChanged, this, &MainWindow::onThemesDirectoryChanged,
            Qt::UniqueConnection);
    connect(m_themesWatcher, &QFileSystemWatcher::fileChanged, this, &MainWindow::onThemesFileChanged,
            Qt::UniqueConnection);
}

void MainWindow::setTheme(Theme theme, bool store)
{
    if (store)
        m_settings.setTheme(theme);
    emit setThemeSignal(theme);
    setThemeStyleSheet(theme);
}

void MainWindow::setThemeStyleSheet(Theme theme)
{
    const QColor text = theme.StaticTextColor;
    const QColor inactive_text = adjustColorLightness(text, 180, 150);
    const QColor title_text = m_isActive ? text : inactive_text;
    // The colour text drops any transparency of the background.
    const QColor hover = adjustColorLightness(QColor(theme.Background1Color.name()), 150, 120);
    // Before the colour properties below, whose setters restyle the menu bar.
    m_titleRuleTextColor = title_text;

    // The title bar's colour properties are stored without their notify signals.
    if (metaObject()->indexOfProperty("activeTextColor") >= 0) {
        const QSignalBlocker quiet(this);
        setProperty("activeTextColor", text);
        setProperty("inactiveTextColor", inactive_text);
    }

    // Set again, even unchanged, a style sheet polishes every widget of the title bar anew.
    const QString sheet = titleBarStyleSheet(title_text.name(), theme.Background1Color.name(), hover.name());
    if (m_titleBar && sheet != m_titleBar->styleSheet()) {
        m_titleBar->setStyleSheet(sheet);
        // Under the application's sheet the bar keeps the item margins it measured before its
        // own rules: polish it anew and let it measure them again.
        m_titleBar->style()->unpolish(m_titleBar);
        m_titleBar->style()->polish(m_titleBar);
        QEvent restyled(QEvent::StyleChange);
        QCoreApplication::sendEvent(m_titleBar, &restyled);
    }
    updateMenuBarColors();
    if (m_menuBar) {
        // The style sheet changes the items' padding: measure the menu bar again.
        m_menuBar->style()->unpolish(m_menuBar);
        m_menuBar->style()->polish(m_menuBar);
        measureMenuBar();
    }
    fitTitleBar(-1);
    // The tool windows' captions and the tutorial page follow once those windows exist.
}

void MainWindow::onSystemThemeChanged()
{
    Theme theme = m_settings.getTheme();
    if (theme.name != kSystemThemeName)
        return;
    theme.setSystemTheme();
    m_settings.setTheme(theme);
    setThemeStyleSheet(theme);
    emit setThemeSignal(theme);
    updateStatusBar();
}

void MainWindow::onThemesDirectoryChanged(QString)
{
    reloadThemes(true);
}

void MainWindow::onThemesFileChanged(QString filepath)
{
    if (!QDir(themesDirPath()).exists())
        return;
    // A removed file's notice would otherwise add a theme without colours under its name.
    if (!QFileInfo::exists(filepath)) {
        reloadThemes(true);
        return;
    }
    Theme theme = m_settings.getTheme();
    loadThemeFile(filepath, theme);
    applyReloadedTheme(theme, true);
}

void MainWindow::reloadThemes(bool propagate)
{
    Theme theme = m_settings.getTheme();
    if (m_themesWatcher && !m_themesWatcher->files().isEmpty())
        m_themesWatcher->removePaths(m_themesWatcher->files());
    theme.clearCustomThemes();
    const QDir themes(themesDirPath());
    if (!themes.exists())
        return;

    // Every file, hidden ones too: a name starting with a dot is watched but adds no theme.
    QStringList paths;
    const QFileInfoList entries =
        themes.entryInfoList({QStringLiteral("*")}, QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        paths << entry.absoluteFilePath();
        loadThemeFile(entry.absoluteFilePath(), theme);
    }
    if (m_themesWatcher && !paths.isEmpty())
        m_themesWatcher->addPaths(paths);
    applyReloadedTheme(theme, propagate);
}

void MainWindow::applyReloadedTheme(Theme theme, bool propagate)
{
    // A custom theme in effect takes its new colours.
    theme.reload();
    m_settings.setTheme(theme);
    if (propagate)
        propagateSettings(true);
}

void MainWindow::loadThemeFile(QString filepath, Theme& theme)
{
    TableModel model;
    LoadRequest request;
    request.filePath = filepath;
    model.loadFile(request);
    CustomThemeEntries entries = model.getKeyToValuesMap(0, {1, 2}, 0);
    const QString name = QFileInfo(filepath).baseName();
    if (!name.isEmpty())
        theme.addCustomTheme(name, std::move(entries));
}
