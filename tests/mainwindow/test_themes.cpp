// Runs from a copy of the program in a folder of its own: the "Themes" folder of the
// configuration beside the program is this test's alone.
#include "core/ConfigPaths.h"
#include "core/PlatformTheme.h"
#include "mainwindow/MainWindow.h"
#include "support/Files.h"
#include "support/ProgramCopy.h"
#include "view/TableView.h"
#include "widgets/ColorUtils.h"
#include "widgets/TitleBarButton.h"

#include <QApplication>
#include <QDir>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStyle>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Checks how a main window loads theme files from the configuration folder, watches them, and
// turns a theme into the title bar's style sheet. Each test makes its own Settings and window,
// changes the theme through the window or on disk, then reads the outcome from the settings, the
// sheet, the palettes or grabbed pixels. The tests share the configuration folder, which is
// emptied before the first and after the last, and the application's own style sheet. main() runs
// them only in a process that isProgramCopy() accepts.
const char* const kChildVariable = "QUILLGRID_THEMES_TEST_CHILD";

// Settings goes in by value, yet the tests read the window's changes through their own object, so
// copies must keep sharing one state.
std::unique_ptr<MainWindow> makeThemedWindow(Settings settings)
{
    auto window = std::make_unique<MainWindow>(settings, Commands(), ExtensionDataVec(), MainWindowConfig());
    // The unique_ptr owns the window; deletion on close as well would free it twice.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    return window;
}

QString themeFile(const QString& name) { return QDir(themesDirPath()).filePath(name); }

// A theme file: a header row, then one row per colour role (six hex digits).
QByteArray themeRows(const char* background, const char* text)
{
    // Colours are given without "#": themeRows("102030", "e0e0e0") writes the rows
    // "Background1Color,102030,0" and "StaticTextColor,e0e0e0,0", and the sheet is later searched
    // for "#e0e0e0".
    return QByteArray("Key,Value,Adjustment\r\nBackground1Color,") + background + ",0\r\nStaticTextColor," + text
        + ",0\r\n";
}

bool hasTheme(const Settings& settings, const QString& name)
{
    // Kept in a local so that begin() and end() belong to the same vector.
    const std::vector<QString> names = settings.getTheme().themeNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

int customThemeCount(const Settings& settings) { return int(settings.getTheme().customThemes.size()); }

QString colorBlock(const char* selector, const QString& color)
{
    // The pattern has no closing brace, so it also matches a block with more properties after the
    // colour. It must open the block exactly: "QMenuBar {color: #e0e0e0;" does not match a
    // "QMenuBar::item" block.
    return QStringLiteral("%1 {color: %2;").arg(QString::fromLatin1(selector), color);
}

bool drawnThroughStyleSheet(const QWidget* widget)
{
    // QStyleSheetStyle is private to Qt, so it is recognised by its meta-object name. An
    // application sheet puts every widget behind it, so this tells widgets apart only while qApp
    // has none.
    return widget->style()->inherits("QStyleSheetStyle");
}

// Returns null when the window is not exposed in time, so callers must check the result before
// using it.
std::unique_ptr<MainWindow> shownThemedWindow(Settings settings)
{
    auto window = makeThemedWindow(settings);
    window->resize(1000, 600);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

} // namespace

// Qt Test runs the slots in the order declared here. The test that needs the Themes folder to be
// absent therefore stands before those that create it and leave files in it.
class TestThemes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameThemeAgainRepolishesNothing();
    void withoutTheFolderNothingIsWatched();
    void themeFilesAreWatchedAndReloaded();
    void removedThemeInEffectFallsBack();
    void windowStyleSheetColours();
    void onlyTheTitleBarIsStyled();
    void windowLooksAsWithTheSheetOnTheWindow_data();
    void windowLooksAsWithTheSheetOnTheWindow();
    void systemThemeFollowsTheDesktopOnlyWhenChosen();
    void cleanupTestCase();
};

void TestThemes::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Removes what an interrupted run may have left, as a leftover Themes folder would give the
    // first windows a watcher.
    QDir(configDirPath()).removeRecursively();
}

void TestThemes::withoutTheFolderNothingIsWatched()
{
    Settings settings;
    auto window = makeThemedWindow(settings);
    QVERIFY(!window->themesWatcher());
    // A folder made after the window is not watched.
    QVERIFY(QDir().mkpath(themesDirPath()));
    QVERIFY(support::writeFile(themeFile(QStringLiteral("Late.csv")), themeRows("000000", "ffffff")));
    // That something does not happen cannot be polled for, so a fixed wait gives a change notice
    // time to arrive.
    QTest::qWait(200);
    QVERIFY(!hasTheme(settings, QStringLiteral("Late")));
    QVERIFY(QDir(themesDirPath()).removeRecursively());
}

void TestThemes::themeFilesAreWatchedAndReloaded()
{
    // The folder has to exist before the window is made, or there is no watcher to test.
    QVERIFY(QDir().mkpath(themesDirPath()));
    QVERIFY(support::writeFile(themeFile(QStringLiteral("Forest.csv")), themeRows("103010", "d0f0d0")));
    Settings settings;
    auto window = makeThemedWindow(settings);
    QVERIFY(window->themesWatcher());
    QVERIFY(hasTheme(settings, QStringLiteral("Forest")));
    QSignalSpy themes(window.get(), &MainWindow::setThemeSignal);

    // A file added to the folder is picked up, and watched.
    const QString ocean = themeFile(QStringLiteral("Ocean.csv"));
    QVERIFY(support::writeFile(ocean, themeRows("102030", "e0e0e0")));
    QTRY_VERIFY(hasTheme(settings, QStringLiteral("Ocean")));
    // A folder watch reports added and removed entries, while rewriting a file needs a watch on
    // the file itself. The second save of Ocean.csv below relies on this path being listed.
    QTRY_VERIFY(window->themesWatcher()->files().contains(ocean));
    QVERIFY(themes.count() >= 1);

    // Chosen, it colours the window; saving the file again re-colours window and application.
    Theme chosen = settings.getTheme();
    // Starts from a copy of the settings' theme because that carries customThemes, where the names
    // loaded from the folder are found.
    chosen.setTheme(QStringLiteral("Ocean"));
    window->setTheme(chosen, true);
    QVERIFY(window->titleBar()->styleSheet().contains(colorBlock("QMenuBar", QStringLiteral("#e0e0e0"))));
    // Drops the signals from choosing the theme, so that those checked next come from the saved
    // file.
    themes.clear();
    QVERIFY(support::writeFile(ocean, themeRows("102030", "c0ffee")));
    QTRY_VERIFY(window->titleBar()->styleSheet().contains(colorBlock("QMenuBar", QStringLiteral("#c0ffee"))));
    QTRY_VERIFY(!themes.isEmpty());
    // One save may be reported more than once; the last signal holds the final colours.
    QCOMPARE(themes.last().first().value<Theme>().StaticTextColor, QColor(QStringLiteral("#c0ffee")));
    QCOMPARE(settings.getTheme().name, QStringLiteral("Ocean"));

    // Names up to the first dot: a second "Ocean" file replaces, a dot file adds nothing.
    const int before = customThemeCount(settings);
    QVERIFY(support::writeFile(themeFile(QStringLiteral("Ocean.old.csv")), themeRows("000000", "111111")));
    const QString hidden = themeFile(QStringLiteral(".hidden.csv"));
    QVERIFY(support::writeFile(hidden, themeRows("000000", "222222")));
    // The hidden file is written last, so once it is watched the folder has been read again with
    // both new files in it. Only then does an unchanged count mean anything.
    QTRY_VERIFY(window->themesWatcher()->files().contains(hidden));
    QCOMPARE(customThemeCount(settings), before);
    // ".hidden.csv" cut at its first dot leaves an empty name, which must not become a theme.
    QVERIFY(!hasTheme(settings, QString()));
}

void TestThemes::removedThemeInEffectFallsBack()
{
    QVERIFY(QDir().mkpath(themesDirPath()));
    const QString dusk = themeFile(QStringLiteral("Dusk.csv"));
    QVERIFY(support::writeFile(dusk, themeRows("302010", "f0e0d0")));
    Settings settings;
    auto window = makeThemedWindow(settings);
    Theme chosen = settings.getTheme();
    chosen.setTheme(QStringLiteral("Dusk"));
    window->setTheme(chosen, true);
    // Shows that Dusk really was in effect, so "Dark" below is the result of the removal and not
    // the starting theme.
    QCOMPARE(settings.getTheme().name, QStringLiteral("Dusk"));

    QVERIFY(QFile::remove(dusk));
    QTRY_VERIFY(!hasTheme(settings, QStringLiteral("Dusk")));
    // An unknown name falls back to the dark palette.
    QTRY_COMPARE(settings.getTheme().name, QStringLiteral("Dark"));
    QVERIFY(!window->themesWatcher()->files().contains(dusk));
}

void TestThemes::windowStyleSheetColours()
{
    Settings settings;
    auto window = makeThemedWindow(settings);
    Theme theme(QStringLiteral("Light"));
    theme.StaticTextColor = QColor(QStringLiteral("#202020"));
    // A half-transparent light background: the hover colour comes out opaque.
    theme.Background1Color = QColor(200, 200, 200, 128);

    window->setThemeStyleSheet(theme);
    const QString sheet = window->titleBar()->styleSheet();
    // The alpha of 128 is dropped and 200 is c8 in hex, hence #c8c8c8.
    QVERIFY(sheet.startsWith(QStringLiteral("QToolBar {border: none;background-color: #c8c8c8;}")));
    QVERIFY(sheet.contains(colorBlock("QMenuBar", QStringLiteral("#202020"))));
    // darker(120) divides the brightness by 1.2, so 200 becomes about 167.
    const QColor hover = QColor(200, 200, 200).darker(120);
    QVERIFY(sheet.contains(QStringLiteral("qproperty-hoverBackgroundColor: %1;").arg(hover.name())));
    QVERIFY(sheet.endsWith(QStringLiteral("SpacerWidget {background-color: none;border: none;}")));

    // Inactive, the title texts are drawn lighter (dark text) by 180.
    window->setIsActive(false);
    // The same theme is passed in again after the state change, so the checks read a sheet built
    // from these colours for an inactive window.
    window->setThemeStyleSheet(theme);
    const QString inactive = QColor(QStringLiteral("#202020")).lighter(180).name();
    // The second argument is the factor for dark colours: 32 per channel times 1.8 is about 58.
    // The 150 does not come into play here.
    QCOMPARE(adjustColorLightness(theme.StaticTextColor, 180, 150).name(), inactive);
    QVERIFY(window->titleBar()->styleSheet().contains(colorBlock("QMenuBar::item", inactive)));
    QVERIFY(window->titleBar()->styleSheet().contains(colorBlock("TitleLabel", inactive)));
    QVERIFY(window->titleBar()->styleSheet().contains(QStringLiteral("qproperty-lineColor: %1;").arg(inactive)));
}

// The theme's rules name the title bar's widgets only: the rest of the window, the grid above
// all, keeps the plain style, which a sheet on the window would put behind a style-sheet style.
void TestThemes::onlyTheTitleBarIsStyled()
{
    Settings settings;
    // The window must be shown, since Qt polishes widgets, and so fills their palettes from the
    // sheet, by the time they first appear.
    auto window = shownThemedWindow(settings);
    QVERIFY(window);
    TableView* grid = window->activeTable();
    QVERIFY(grid);
    // The viewport is listed beside the grid because it is the widget the cells are painted on.
    const QList<QWidget*> plain{window.get(), grid, grid->viewport(), window->statusBar()};
    for (QWidget* widget : plain)
        QVERIFY2(!drawnThroughStyleSheet(widget), widget->metaObject()->className());
    QVERIFY(drawnThroughStyleSheet(window->titleBar()));
    QVERIFY(drawnThroughStyleSheet(window->windowMenuBar()));
    QVERIFY(drawnThroughStyleSheet(window->titleBarPart().button(2)));

    // What the rules set: the bar's background, the menu texts' and the buttons' colours.
    const Theme theme = settings.getTheme();
    // name() leaves out the alpha, giving the opaque colour that the sheet sets.
    QCOMPARE(window->titleBar()->palette().color(QPalette::Window), QColor(theme.Background1Color.name()));
    QCOMPARE(window->windowMenuBar()->palette().color(QPalette::WindowText), theme.StaticTextColor);
    QCOMPARE(window->titleBarPart().titleLabel()->palette().color(QPalette::WindowText), theme.StaticTextColor);
    const QColor hover = adjustColorLightness(QColor(theme.Background1Color.name()), 150, 120);
    for (int type = 0; type < 3; ++type) {
        QCOMPARE(window->titleBarPart().button(type)->lineColor(), theme.StaticTextColor);
        // Compared by name, since a computed QColor can hold finer components than one read from
        // the sheet's text.
        QCOMPARE(window->titleBarPart().button(type)->hoverBackgroundColor().name(), hover.name());
    }
}

void TestThemes::windowLooksAsWithTheSheetOnTheWindow_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<bool>("applicationSheet");
    QTest::addColumn<bool>("active");
    // Five themes, each with and without the application sheet, give ten rows; the two inactive
    // rows below make twelve.
    for (const char* name : {"Light", "Dark", "Solarized Light", "Cyberpunk", "Sepia"}) {
        QTest::addRow("%s", name) << QString::fromLatin1(name) << false << true;
        QTest::addRow("%s, application sheet", name) << QString::fromLatin1(name) << true << true;
    }
    QTest::addRow("Light, inactive") << QStringLiteral("Light") << true << false;
    QTest::addRow("Dark, inactive") << QStringLiteral("Dark") << true << false;
}

// Each part of the window, pixel for pixel, as when the theme's rules were set on the whole
// window, with and without the application's own sheet (the program sets it; a bare window has
// none).
void TestThemes::windowLooksAsWithTheSheetOnTheWindow()
{
    QFETCH(QString, theme);
    QFETCH(bool, applicationSheet);
    QFETCH(bool, active);
    Settings settings;
    // Set before the window is made, so that it starts in this theme.
    settings.setTheme(Theme(theme));
    if (applicationSheet)
        qApp->setStyleSheet(settings.getTheme().styleSheet());
    // Also runs when a failed check leaves the function early; a sheet left on qApp would restyle
    // the windows of later tests. Declared before the window, it clears the sheet after the window
    // is gone.
    const auto clear_sheet = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    auto window = shownThemedWindow(settings);
    QVERIFY(window);
    window->setIsActive(active);
    QTest::qWait(50);
    const QList<QWidget*> parts{window->titleBar(), window->centralWidget(), window->statusBar()};
    QList<QImage> scoped;
    // These pictures must be taken before the sheet is moved, as they are the scoped half of the
    // comparison.
    for (QWidget* part : parts)
        scoped << part->grab().toImage();

    QWidget* bar = window->titleBar();
    // The text is copied first because the bar's sheet is cleared before the window receives it.
    const QString sheet = bar->styleSheet();
    QVERIFY(!sheet.isEmpty());
    bar->setStyleSheet(QString());
    window->setStyleSheet(QStringLiteral("MainWindow {border: transparent;padding: none;}") + sheet);
    QTest::qWait(50);
    for (int i = 0; i < parts.size(); ++i)
        QCOMPARE(scoped[i], parts[i]->grab().toImage());
}

// Counts the style changes a widget receives.
class StyleChanges : public QObject
{
public:
    // Only this widget's own events are counted, not those of its children.
    explicit StyleChanges(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++count;
        // False passes the event on, so counting does not alter how the widget handles it.
        return false;
    }
    int count = 0;
};

// The application and the window both apply the theme at a start: the second time, with the
// sheets unchanged, no widget is polished anew; another theme still restyles them.
void TestThemes::sameThemeAgainRepolishesNothing()
{
    Settings settings;
    auto window = makeThemedWindow(settings);
    const Theme theme = settings.getTheme();
    window->setThemeStyleSheet(theme);
    // Attached after the first application, so the count covers only what follows.
    StyleChanges changes(window->titleBar());
    window->setThemeStyleSheet(theme);
    // Can be checked at once, without a wait, because Qt sends style changes directly while the
    // sheet is being set.
    QCOMPARE(changes.count, 0);
    Theme other = theme;
    other.StaticTextColor = QColor(QStringLiteral("#123456"));
    window->setThemeStyleSheet(other);
    QVERIFY(changes.count > 0);
    QVERIFY(window->titleBar()->styleSheet().contains(colorBlock("TitleLabel", QStringLiteral("#123456"))));
}

void TestThemes::systemThemeFollowsTheDesktopOnlyWhenChosen()
{
    Settings settings;
    auto window = makeThemedWindow(settings);
    QSignalSpy themes(window.get(), &MainWindow::setThemeSignal);
    bool dark = true;
    // The probe reads the local by reference, so assigning to dark changes what the desktop is
    // next reported to be.
    setSystemDarkThemeProbe([&dark] { return dark; });

    window->setTheme(Theme(QStringLiteral("Sepia")), true);
    themes.clear();
    // The desktop reports dark here, but a theme chosen by name must neither change nor send a
    // signal.
    window->onSystemThemeChanged();
    QCOMPARE(themes.count(), 0);
    QCOMPARE(settings.getTheme().name, QStringLiteral("Sepia"));

    window->setTheme(Theme(QStringLiteral("System")), true);
    themes.clear();
    // "System" was chosen while the probe said dark, so this is a real change and gives exactly
    // one signal.
    dark = false;
    window->onSystemThemeChanged();
    QCOMPARE(themes.count(), 1);
    QCOMPARE(settings.getTheme().systemIsDark, false);
    dark = true;
    window->onSystemThemeChanged();
    QCOMPARE(settings.getTheme().systemIsDark, true);
    // In a dark desktop the system theme takes its text colour from the Dark palette.
    QCOMPARE(settings.getTheme().StaticTextColor, Theme(QStringLiteral("Dark")).StaticTextColor);
    setSystemDarkThemeProbe({});
}

void TestThemes::cleanupTestCase()
{
    QDir(configDirPath()).removeRecursively();
}

int main(int argc, char** argv)
{
    // Both calls get the same name. The first process passes its arguments on and returns the
    // copy's result, without creating a QApplication or touching the configuration folder here.
    if (!support::isProgramCopy(kChildVariable))
        return support::runProgramCopy(kChildVariable, argc, argv);
    QApplication app(argc, argv);
    TestThemes test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_themes.moc"
