#include "mainwindow/MainWindow.h"

#include "core/ConfigPaths.h"
#include "model/TableModel.h"
#include "widgets/WindowCaption.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSignalBlocker>

#include <climits>

// The title bar's theme and colours (the bar itself is TitleBar.h), the system theme, and the
// user theme files of the "Themes" folder, which the window watches when the folder
// existed at construction. A theme file's rows name a colour role and give its two values; the
// custom theme takes the file's name up to the first dot.

namespace {

const QString kSystemThemeName = QStringLiteral("System");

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
    // Before the colour properties below, whose setters restyle the menu bar.
    m_titleBar->setRuleTextColor(theme);

    // The title bar's colour properties are stored without their notify signals.
    if (metaObject()->indexOfProperty("activeTextColor") >= 0) {
        const QSignalBlocker quiet(this);
        setProperty("activeTextColor", theme.StaticTextColor);
        setProperty("inactiveTextColor", TitleBar::inactiveText(theme.StaticTextColor));
    }
    m_titleBar->applyStyleSheet(theme);
    updateMenuBarColors();
    m_titleBar->remeasure();
    // The tool windows' captions and the tutorial page follow once those windows exist.
}

void MainWindow::setIsActive(bool active)
{
    if (!m_titleBar->setActive(active))
        return;
    setThemeStyleSheet(m_settings.getTheme());
    updateMenuBarColors();
}

void MainWindow::updateMenuBarColors()
{
    // The colour properties may be set by the application's style sheet before the bar is built.
    if (!m_titleBar)
        return;
    m_titleBar->updateColors(m_activeTextColor, m_inactiveTextColor, m_settings.getTheme().StaticTextColor);
    update();
}

void MainWindow::fitTitleBar(int width)
{
    if (m_titleBar)
        m_titleBar->fit(width);
}

void MainWindow::setActiveTextColor(QColor color)
{
    m_activeTextColor = color;
    emit activeTextColorChanged();
    updateMenuBarColors();
}

void MainWindow::setInactiveTextColor(QColor color)
{
    m_inactiveTextColor = color;
    emit inactiveTextColorChanged();
    updateMenuBarColors();
}

void MainWindow::setTitleBarColor(QColor color)
{
    m_titleBarColor = color;
    emit titleBarColorChanged();
    // The tool windows of this window take it as their caption colour.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            setWindowCaptionColor(child, color);
    }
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
