// The tool windows on the screens users have. Each opens by its command from a main window
// that fills a 1366 x 768 or a 1280 x 720 screen (the second to the right of the first): its
// frame, title bar and every button lie inside that screen's available area, it keeps the size
// it asks for where that fits, Escape closes it as its Cancel or Close would, Return presses
// its default button, and no text in it is cut or drawn with a character the fonts lack: in
// English, and in German and Japanese chosen as the user chooses them.

#include "analysis/FileAnalysisWindow.h"
#include "app/ApplicationTheme.h"
#include "app/WindowPlacement.h"
#include "analysis/PivotTable.h"
#include "analysis/PivotTableControlsWidget.h"
#include "analysis/PivotTableWidget.h"
#include "charts/ChartExportWindow.h"
#include "charts/ChartWidget.h"
#include "charts/ColumnListWidgets.h"
#include "core/OptionLists.h"
#include "filetools/MergeFilesWindow.h"
#include "mainwindow/workspace/SideBar.h"
#include "mainwindow/window_helpers.h"
#include "prompt_slots.h"
#include "model/TableModel.h"
#include "panels/FilePropertiesWidget.h"
#include "panels/FindReplaceWidget.h"
#include "panels/UtilitiesPanelWidget.h"
#include "settings/SettingIds.h"
#include "support/ModalAnswerer.h"
#include "support/OffscreenScreens.h"
#include "support/WindowChecks.h"
#include "view/AnalysisPage.h"
#include "view/OptionListWidget.h"
#include "view/OptionWidget.h"
#include "view/PrevOptionWidget.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDropEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaMethod>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QStyleOptionFrame>
#include <QSet>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

#include <optional>
#include <utility>
#include <vector>

using namespace windowtest;

namespace {

enum class Tool { Merge, Split, Compare, Print, FileAnalysis, Preferences, Import };

struct ToolCase
{
    const char* name;
    Tool tool;
    QSize size; // the size the window asks for
    // Wider where its contents need it, in English too (the chart's controls, the file
    // extensions' table beside its scroll bar).
    bool wider = false;
    // Checked in German and Japanese under the desktop's larger font too.
    bool largerFontChecked = false;
};

const ToolCase kToolCases[] = {
    {"merge", Tool::Merge, {1250, 820}, false, true},
    {"split", Tool::Split, {900, 870}, false, true},
    {"compare", Tool::Compare, {1100, 850}, false, true},
    {"print", Tool::Print, {1000, 800}, false, true},
    {"file analysis", Tool::FileAnalysis, {1125, 650}, true},
    {"preferences", Tool::Preferences, {850, 600}, true, true},
    {"import", Tool::Import, {850, 600}},
};

// The languages besides English whose texts are checked, by their English names: the longest
// words (German) and a script of its own (Japanese).
const char* const kLanguages[] = {"German", "Japanese"};

// The screens of the rows: the two sizes users have, and each at 125 % scaling as the window
// system gives it in logical pixels (the desktop's larger font).
const char* const kScreenNames[] = {"1366x768", "1280x720", "1280x720 at 125%", "1366x768 at 125%"};

// One row per tool window, in column "tool", and one per tool window and language, in column
// "language" (empty for English). With `largerFont`, columns of that name and "screen", and
// the rows of the languages again under the desktop's larger font, then every row of the
// tools checked so on the scaled screens.
void addToolRows(bool largerFont = false)
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("language");
    if (largerFont) {
        QTest::addColumn<bool>("largerFont");
        QTest::addColumn<int>("screen");
    }
    const auto add = [largerFont](QTestData& row, bool larger, int screen = 0) {
        if (largerFont)
            row << larger << screen;
    };
    for (const ToolCase& tool : kToolCases)
        add(QTest::newRow(tool.name) << int(tool.tool) << QString(), false);
    for (const bool larger : {false, true}) {
        if (larger && !largerFont)
            break;
        for (const char* language : kLanguages)
            for (const ToolCase& tool : kToolCases)
                if (!larger || tool.largerFontChecked)
                    add(QTest::addRow("%s %s%s", tool.name, language, larger ? ", larger font" : "")
                            << int(tool.tool) << QString::fromLatin1(language),
                        larger);
    }
    if (!largerFont)
        return;
    for (const int screen : {3, 2})
        for (const char* language : {"", "German", "Japanese"})
            for (const ToolCase& tool : kToolCases)
                if (tool.largerFontChecked)
                    add(QTest::addRow("%s%s%s %s", tool.name, *language ? " " : "", language, kScreenNames[screen])
                            << int(tool.tool) << QString::fromLatin1(language),
                        false, screen);
}

QSet<QWidget*> shownWindows()
{
    QSet<QWidget*> shown;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && !(top->windowType() == Qt::Popup || top->windowType() == Qt::ToolTip))
            shown.insert(top);
    return shown;
}

// A shown main window that fills the screen's available area, as a maximised one does, with
// a small table of numbers and names open. The theme's style sheet is on every widget, as the
// program puts it on at start and again when the window changes the theme.
struct ScreenFixture : WindowFixture
{
    explicit ScreenFixture(int screen)
    {
        applyApplicationTheme(*qApp, settings.getTheme());
        window->setThemeStyleSheet(settings.getTheme());
        QObject::connect(window, &MainWindow::setThemeSignal, window, [](const Theme& theme) { applyApplicationTheme(*qApp, theme); });
        available = QGuiApplication::screens().at(screen)->availableGeometry();
        window->setGeometry(available.marginsRemoved(QMargins(2, 2, 2, 2)));
        window->show();
        path = write("orders.csv", "id,name,amount\n1,Ann,3.5\n2,Bo,4\n3,Cy,12\n");
        window->openFiles({path});
    }

    // The language chosen as the user does, through the Set Language prompt; nothing for
    // English. False when the window did not take it.
    bool speak(const QString& language)
    {
        if (language.isEmpty())
            return true;
        return chooseLanguage(window, language) && QLocale().language() != QLocale::English &&
               settings.getLanguage() != LANGUAGE_ENGLISH;
    }

    // Opens the tool by its command and returns the window that appeared.
    QWidget* open(Tool tool)
    {
        const QSet<QWidget*> before = shownWindows();
        bool ran = false;
        switch (tool) {
        case Tool::Merge:
            ran = window->commandMergeFiles();
            break;
        case Tool::Split:
            ran = window->commandSplitFile();
            break;
        case Tool::Compare:
            ran = window->commandCompareAndReconcileColumns();
            break;
        case Tool::Print:
            ran = window->commandPrint();
            break;
        case Tool::FileAnalysis:
            ran = window->commandStatisticsAllColumns();
            break;
        case Tool::Preferences:
            ran = window->commandPreferences();
            break;
        case Tool::Import:
            ran = window->commandImport();
            break;
        }
        QCoreApplication::processEvents();
        const QList<QWidget*> opened = (shownWindows() - before).values();
        if (ran && opened.size() == 1)
            return opened.first();
        QStringList names;
        for (const QWidget* top : opened)
            names << support::widgetName(top);
        qWarning("the command %s and opened [%s]", ran ? "ran" : "failed", qPrintable(names.join(", ")));
        return nullptr;
    }

    QRect available;
    QString path;
};

// The faults of every page of the window's tab widgets, each page shown in turn.
// The faults `find` lists once the window has settled: widths fitted again after a change of
// font are laid out by queued events, later on a loaded machine. A fault that stays for two
// seconds is one the user sees.
QStringList settledFaults(const std::function<QStringList()>& find)
{
    QStringList faults = find();
    for (QDeadlineTimer deadline(2000); !faults.isEmpty() && !deadline.hasExpired(); faults = find())
        QTest::qWait(20);
    return faults;
}

QStringList faultsOnEveryTab(QWidget* window, const std::function<QStringList()>& faults)
{
    QStringList found = faults();
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        if (!tabs->isVisibleTo(window))
            continue;
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            for (const QString& fault : faults())
                if (!found.contains(fault))
                    found << QStringLiteral("%1 tab: %2").arg(tabs->tabText(i), fault);
        }
        tabs->setCurrentIndex(current);
    }
    return found;
}

// The desktop's font, a quarter larger than the test's, on every widget of the window that
// takes it (has no font of its own). Style sheets stop a font's spreading to children: each
// such widget gets it, a quarter larger than its font before any grew, as a child the font
// did spread to already has the larger one.
void growDesktopFont(QWidget* window)
{
    std::vector<std::pair<QWidget*, QFont>> larger;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // A size in pixels, as the theme's style sheet gives group boxes and their contents,
        // stays as it is under a larger desktop font.
        if (widget->testAttribute(Qt::WA_SetFont) || widget->font().pointSizeF() <= 0)
            continue;
        QFont font = widget->font();
        font.setPointSizeF(font.pointSizeF() * 1.25);
        larger.emplace_back(widget, font);
    }
    for (const auto& [widget, font] : larger)
        widget->setFont(font);
}

// Rows "NAME 1366x768" and "NAME 1280x720", each also with ", larger font", and the two at
// 125 %: `fill` gives the values of the columns before "screen" and "largerFont".
template <typename Fill>
void addScreenAndFontRows(const QByteArray& name, Fill fill)
{
    for (int screen = 0; screen < 4; ++screen)
        for (const bool larger : {false, true}) {
            if (larger && screen >= 2)
                continue;
            QTestData& row = QTest::addRow("%s %s%s", name.constData(), kScreenNames[screen], larger ? ", larger font" : "");
            fill(row);
            row << screen << larger;
        }
}

// The columns "language", "screen" and "largerFont", and their rows for the test of one
// window in English and in each checked language; with `languagesLarger` the languages under
// the larger font too, else German alone at the test's font, on each screen.
void addLanguageScreenAndFontRows(const QByteArray& name, bool languagesLarger)
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("largerFont");
    addScreenAndFontRows(name, [](QTestData& row) { row << QString(); });
    if (languagesLarger) {
        for (const char* language : kLanguages)
            addScreenAndFontRows(name + ' ' + language, [language](QTestData& row) { row << QString::fromLatin1(language); });
        return;
    }
    for (int screen = 0; screen < 4; ++screen)
        QTest::addRow("%s German %s", name.constData(), kScreenNames[screen]) << QStringLiteral("German") << screen << false;
}

// What a shown prompt hides of its answer field, and its prompt line or guide cut: the field
// inside the prompt, under none of its other parts, in view in the window and with room for a
// line of text in the script of the prompt's language.
QStringList promptFaults(const QWidget* window, const Launcher* launcher)
{
    QStringList faults;
    const QString prompt = launcher->promptLabel()->text();
    const auto fault = [&faults, &prompt](const QString& what) { faults << QStringLiteral("\"%1\": %2").arg(prompt, what); };
    const QLineEdit* field = launcher->promptEditor();
    const QRect place = field->geometry();
    if (!launcher->rect().contains(place))
        fault(QStringLiteral("answer field at %1 in a prompt of %2").arg(support::rectText(place), support::rectText(launcher->rect())));
    for (const QWidget* part : launcher->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (part != field && part->isVisibleTo(launcher) && part->geometry().intersects(place))
            fault(QStringLiteral("%1 at %2 over the answer field at %3")
                      .arg(support::widgetName(part), support::rectText(part->geometry()), support::rectText(place)));
    if (const std::optional<QString> by = support::hiddenBy(field, field->rect(), window))
        fault(QStringLiteral("answer field cut by %1").arg(*by));
    // Where the field draws its line, as it lays it out: inside its frame and text margins, a
    // pixel above and below.
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->contentsRect();
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect room = field->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                           .marginsRemoved(field->textMargins())
                           .adjusted(0, 1, 0, -1);
    const QFontMetrics metrics = field->fontMetrics();
    const int line = std::max(metrics.height(), metrics.boundingRect(prompt).height());
    if (room.height() < line)
        fault(QStringLiteral("answer field has %1 px for a line of %2 px").arg(room.height()).arg(line));
    const QLabel* promptLabel = launcher->promptLabel();
    const int promptLine = std::max(promptLabel->fontMetrics().height(), promptLabel->fontMetrics().boundingRect(prompt).height());
    if (promptLabel->contentsRect().height() < promptLine)
        fault(QStringLiteral("prompt line has %1 px for %2 px").arg(promptLabel->contentsRect().height()).arg(promptLine));
    const QLabel* guide = launcher->descriptionLabel();
    if (guide && guide->isVisibleTo(launcher) && guide->heightForWidth(guide->width()) > guide->height())
        fault(QStringLiteral("guide needs %1 px, has %2").arg(guide->heightForWidth(guide->width())).arg(guide->height()));
    return faults;
}

// The lines of the answered steps shown above a prompt cut: each label as tall as a line of its
// text needs (in the script of the prompt's language, drawn in a fallback font where the label's
// own lacks it), and inside its step.
QStringList breadcrumbFaults(const QWidget* window)
{
    QStringList faults;
    for (const PrevOptionWidget* step : window->findChildren<PrevOptionWidget*>()) {
        if (!step->isVisible())
            continue;
        for (const QLabel* label : {step->promptLabel(), step->responseLabel()}) {
            const QString text = label->text();
            const QFontMetrics metrics = label->fontMetrics();
            const int line = std::max(metrics.height(), metrics.boundingRect(text).height());
            if (label->contentsRect().height() < line)
                faults << QStringLiteral("step \"%1\": line has %2 px for %3 px")
                              .arg(text).arg(label->contentsRect().height()).arg(line);
            if (!step->rect().contains(label->geometry()))
                faults << QStringLiteral("step \"%1\": line at %2 in a step of %3")
                              .arg(text, support::rectText(label->geometry()), support::rectText(step->rect()));
        }
    }
    return faults;
}

// Columns of the current table selected, their names a header row.
void selectColumns(ScreenFixture& f, std::initializer_list<int> columns)
{
    TableModel* model = f.active()->tableModel();
    model->num_header_rows = 1;
    std::vector<Range> ranges;
    for (const int column : columns)
        ranges.push_back(Range(column, RangeKind::Column, IndexModel));
    model->setSelectionWithMainCell(Range(0, *columns.begin(), IndexModel), RangeVector(ranges));
}

} // namespace

class TestWindowFit : public QObject
{
    Q_OBJECT

public:
    // The third and fourth screens are 1280 x 720 and 1366 x 768 at 125 % scaling, as the
    // window system gives them in logical pixels.
    static void initMain()
    {
        support::useOffscreenScreens({QSize(1366, 768), QSize(1280, 720), QSize(1024, 576), QSize(1093, 614)});
    }

private slots:
    void toolWindowsFitTheScreen_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("tool");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("wider");
        QTest::addColumn<QString>("language");
        const char* const screens[] = {"1366x768", "1280x720"};
        for (int screen = 0; screen < 2; ++screen)
            for (const ToolCase& tool : kToolCases) {
                QTest::addRow("%s %s", tool.name, screens[screen]) << screen << int(tool.tool) << tool.size << tool.wider << QString();
                for (const char* language : kLanguages)
                    QTest::addRow("%s %s %s", tool.name, screens[screen], language)
                        << screen << int(tool.tool) << tool.size << tool.wider << QString::fromLatin1(language);
            }
    }
    // Frame, title bar and every button on the screen the main window is on; the size asked
    // for where it fits, else the whole available height or width.
    void toolWindowsFitTheScreen()
    {
        QFETCH(int, screen);
        QFETCH(int, tool);
        QFETCH(QSize, size);
        QFETCH(bool, wider);
        QFETCH(QString, language);
        ScreenFixture f(screen);
        QVERIFY(f.speak(language));
        QPointer<QWidget> opened = f.open(Tool(tool));
        QVERIFY(opened);
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        const QStringList faults = faultsOnEveryTab(opened, [&] { return support::placementFaults(opened, f.available); });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        const QSize frame = opened->frameGeometry().size() - opened->geometry().size();
        const QSize expected = size.boundedTo(f.available.size() - frame);
        if (wider || !language.isEmpty()) {
            // Larger where the contents need it (longer texts), as far as the screen allows.
            QVERIFY2(opened->width() >= expected.width() && opened->height() >= expected.height(),
                     qPrintable(support::rectText(opened->geometry())));
        } else {
            QCOMPARE(opened->size(), expected);
        }
        delete opened.data();
    }

    void escapeClosesEachToolWindow_data()
    {
        addToolRows();
    }
    // Escape where the window has put the focus, as the user presses it on opening.
    void escapeClosesEachToolWindow()
    {
        QFETCH(int, tool);
        QFETCH(QString, language);
        ScreenFixture f(0);
        QVERIFY(f.speak(language));
        QPointer<QWidget> opened = f.open(Tool(tool));
        QVERIFY(opened);
        opened->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(opened));
        QWidget* focus = opened->focusWidget() ? opened->focusWidget() : opened.data();
        QTest::keyClick(focus, Qt::Key_Escape);
        QTRY_VERIFY(!opened || !opened->isVisible());
        QVERIFY(f.window->isVisible());
        delete opened.data();
    }

    // Return in a box of the split window presses Split (here over settings that divide
    // nothing, which it asks about first).
    void returnPressesSplit()
    {
        ScreenFixture f(0);
        QPointer<QWidget> opened = f.open(Tool::Split);
        QVERIFY(opened);
        auto* ranges = opened->findChild<QRadioButton*>(QStringLiteral("rows_mode_ranges_radio"));
        QVERIFY(ranges);
        ranges->click();
        ranges->setFocus();
        support::ModalAnswerer answers;
        answers.button(QStringLiteral("Cancel"));
        QTest::keyClick(ranges, Qt::Key_Return);
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QVERIFY(answers.seen().join(QString()).contains(QStringLiteral("Invalid")));
        QVERIFY(opened->isVisible());
        delete opened.data();
    }

    // Every label, button and title of every tool window and every page of its tabs, at the
    // size it opens with on a 1366 x 768 screen: whole, and not cut by a part of the window
    // unless a scroll area reaches it.
    // Again under the desktop's larger font, which reaches the window once it shows, after its
    // buttons and boxes took the widths of their texts, and on the screens at 125 %.
    void toolWindowTextsFit_data()
    {
        addToolRows(true);
    }
    void toolWindowTextsFit()
    {
        QFETCH(int, tool);
        QFETCH(QString, language);
        QFETCH(bool, largerFont);
        QFETCH(int, screen);
        ScreenFixture f(screen);
        QVERIFY(f.speak(language));
        QPointer<QWidget> opened = f.open(Tool(tool));
        QVERIFY(opened);
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        if (largerFont)
            growDesktopFont(opened);
        // Texts set once the window shows are laid out.
        const QStringList faults = settledFaults([&] {
            return faultsOnEveryTab(opened, [&] {
                return support::hiddenTextFaults(opened) + support::sidewaysScrollFaults(opened) +
                       support::overlapFaults(opened);
            });
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        delete opened.data();
    }

    // The merge window with two files listed, their names longer than the preview's title has
    // room for, on the screens at 125 %: the current file's preview and the option groups give
    // way, no text cut, nothing moved sideways, the frame and buttons on the screen.
    void mergeWindowWithFilesFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("screen");
        for (const int screen : {2, 3})
            for (const char* language : {"", "German", "Japanese"})
                QTest::addRow("%s%s%s", language, *language ? " " : "", kScreenNames[screen])
                    << QString::fromLatin1(language) << screen;
    }
    void mergeWindowWithFilesFits()
    {
        QFETCH(QString, language);
        QFETCH(int, screen);
        ScreenFixture f(screen);
        QVERIFY(f.speak(language));
        const QStringList paths = {f.write("customers of the northern region, spring quarter.csv", "id,name\n1,Ann\n"),
                                   f.write("orders of the northern region, spring quarter.csv", "id,total\n1,3\n")};
        QPointer<QWidget> opened = f.open(Tool::Merge);
        QVERIFY(opened);
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        auto* merge = qobject_cast<MergeFilesWindow*>(opened.data());
        QVERIFY(merge);
        merge->chooseFiles = [paths](QWidget*, const QString&, const QString&, const QString&) { return paths; };
        const QString browse = QCoreApplication::translate("MergeFilesWindow", "Browse…");
        QPushButton* browseButton = nullptr;
        for (QPushButton* button : merge->findChildren<QPushButton*>())
            if (button->text() == browse)
                browseButton = button;
        QVERIFY(browseButton);
        browseButton->click();
        QCOMPARE(merge->countSources(), 2);
        const QStringList faults = settledFaults([&] {
            return support::hiddenTextFaults(opened) + support::sidewaysScrollFaults(opened) +
                   support::placementFaults(opened, f.available) + support::overlapFaults(opened);
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        delete opened.data();
    }

    void mainWindowPartsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("screen");
        const char* const screens[] = {"1366x768", "1280x720"};
        for (int screen = 0; screen < 2; ++screen) {
            QTest::addRow("English %s", screens[screen]) << QString() << screen;
            for (const char* language : kLanguages)
                QTest::addRow("%s %s", language, screens[screen]) << QString::fromLatin1(language) << screen;
        }
    }
    // The main window in each language: the status bar, the side bar, the find bar with its
    // results, the palette and a prompt, their texts whole.
    void mainWindowPartsFit()
    {
        QFETCH(QString, language);
        QFETCH(int, screen);
        ScreenFixture f(screen);
        QVERIFY(f.speak(language));
        QStringList faults;
        const auto collect = [&faults](const QString& part, const QStringList& found) {
            for (const QString& fault : found)
                faults << QStringLiteral("%1: %2").arg(part, fault);
        };
        // The Set Language prompt, as it asks.
        QVERIFY(f.window->commandSetLanguage());
        QVERIFY(f.window->launcher());
        collect(QStringLiteral("prompt"), support::textFaults(f.window->launcher()));
        QTest::keyClick(f.window->launcher()->promptEditor(), Qt::Key_Escape);

        // The side bar shows from the start.
        QVERIFY(f.window->sideBar() && f.window->sideBar()->isVisible());
        QVERIFY(f.window->commandFindPrompt());
        FindReplaceWidget* find = f.window->findReplaceWidget();
        QVERIFY(find && find->isVisible());
        find->findEdit()->setText(QStringLiteral("Bo"));
        find->findAllButton()->click();
        QTest::qWait(200);
        collect(QStringLiteral("window"), support::hiddenTextFaults(f.window) +
                                              support::placementFaults(f.window, f.available));

        QVERIFY(f.window->commandCommandLauncher());
        QVERIFY(f.window->launcher());
        collect(QStringLiteral("palette"), support::textFaults(f.window->launcher()));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void menusOpenWholeUnderTheirTitles_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("firstStart");
        const char* const screens[] = {"1366x768", "1280x720"};
        for (int screen = 0; screen < 2; ++screen)
            for (const char* language : {"English", "German", "Japanese"})
                for (const bool firstStart : {false, true})
                    QTest::addRow("%s %s%s", language, screens[screen], firstStart ? ", first start" : "")
                        << (qstrcmp(language, "English") == 0 ? QString() : QString::fromLatin1(language)) << screen
                        << firstStart;
    }
    // Every menu of the menu bar as a click on its title opens it, under the program's style
    // sheet, in a window that fills the screen and in one placed as a first start places it:
    // below its title, every entry in view on the screen without scrolling (Exit at the end of
    // File among them), each as tall as its text and drawable.
    void menusOpenWholeUnderTheirTitles()
    {
        QFETCH(QString, language);
        QFETCH(int, screen);
        QFETCH(bool, firstStart);
        ScreenFixture f(screen);
        if (firstStart)
            f.window->setGeometry(firstWindowPlacement(f.available).translated(f.available.topLeft()));
        QVERIFY(f.speak(language));
        qApp->setStyleSheet(f.settings.getTheme().styleSheet());
        const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        QStringList faults;
        QMenuBar* bar = f.window->windowMenuBar();
        QVERIFY(bar && !bar->actions().isEmpty());
        for (QAction* top : bar->actions()) {
            QMenu* menu = top->menu();
            if (!menu || !top->isVisible())
                continue;
            // On the window's screen from the start: Qt lays out a menu's columns for the
            // screen it was made on, the first one, which is taller here.
            menu->winId();
            menu->windowHandle()->setScreen(QGuiApplication::screens().at(screen));
            bar->setActiveAction(top);
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            const QString name = stripMnemonics(top->text());
            const int titleBottom = bar->mapToGlobal(bar->actionGeometry(top).bottomLeft()).y();
            if (menu->geometry().top() < titleBottom)
                faults << QStringLiteral("menu %1 at %2 over its title, which ends at %3")
                              .arg(name, support::rectText(menu->geometry()))
                              .arg(titleBottom);
            for (QAction* entry : menu->actions()) {
                if (!entry->isVisible())
                    continue;
                const QRect place = menu->actionGeometry(entry);
                const QRect shown(menu->mapToGlobal(place.topLeft()), place.size());
                if (!menu->rect().contains(place) || !f.available.contains(shown))
                    faults << QStringLiteral("menu %1, \"%2\" at %3 in a menu at %4 on %5")
                                  .arg(name, entry->text(), support::rectText(shown),
                                       support::rectText(menu->geometry()), support::rectText(f.available));
                if (entry->isSeparator())
                    continue;
                const QString text = stripMnemonics(entry->text());
                const int tall = std::max(menu->fontMetrics().height(), menu->fontMetrics().boundingRect(text).height());
                if (place.height() < tall)
                    faults << QStringLiteral("menu %1, \"%2\": %3 px high for a text of %4 px")
                                  .arg(name, text)
                                  .arg(place.height())
                                  .arg(tall);
                const QString missing = support::missingGlyphs(entry->text(), menu->fontMetrics());
                if (!missing.isEmpty())
                    faults << QStringLiteral("menu %1, \"%2\": no glyph for%3").arg(name, entry->text(), missing);
            }
            menu->close();
            bar->setActiveAction(nullptr);
        }
        faults += support::textFaults(bar);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void largeFileQuestionFits_data()
    {
        mainWindowPartsFit_data();
    }
    // The question before a large file opens, with its buttons of fixed width, in each
    // language: on the screen, every caption whole.
    void largeFileQuestionFits()
    {
        QFETCH(QString, language);
        QFETCH(int, screen);
        ScreenFixture f(screen);
        QVERIFY(f.speak(language));
        f.settings.setInt(SettingId::MinimumFileSizeForReadOnlyModeQueryMb, 1);
        const QString big = f.write(QStringLiteral("big.csv"), QByteArray("a,b\n").repeated(300000));
        QStringList faults;
        bool asked = false;
        QTimer look;
        look.setInterval(20);
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || asked)
                return;
            asked = true;
            faults = support::textFaults(box) + support::placementFaults(box, f.available);
            box->reject();
        });
        look.start();
        f.window->openFiles({big});
        QVERIFY(asked);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The chart's export windows, opened by the chart tab's buttons, on every format page, on
    // both screens, at the test's font and under the desktop's larger one: every text whole
    // and in view or within the options' vertical reach, nothing moved sideways, the frame and
    // buttons on the screen.
    void chartExportDialogShowsEveryText_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("largerFont");
        for (const QString& button : {QStringLiteral("Save as File"), QStringLiteral("Copy to Clipboard")}) {
            addScreenAndFontRows(button.toLower().toLatin1(), [&](QTestData& row) { row << button; });
            for (const bool larger : {false, true})
                QTest::addRow("%s 1024x576%s", qPrintable(button.toLower()), larger ? ", larger font" : "")
                    << button << 2 << larger;
        }
    }
    void chartExportDialogShowsEveryText()
    {
        QFETCH(QString, button);
        QFETCH(int, screen);
        QFETCH(bool, largerFont);
        ScreenFixture f(screen);
        QVERIFY(f.window->commandChartSelectedColumns());
        auto* page = qobject_cast<FileAnalysisWindow*>(f.active()->fileAnalysisWindow());
        QVERIFY(page);
        ChartWidget* chart = page->chartWidget();
        QStringList faults;
        QRect placed;
        chart->setExportDialogRunner([&](ChartExportWindow& dialog) {
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            placed = dialog.frameGeometry();
            if (largerFont)
                growDesktopFont(&dialog);
            auto* format = dialog.formatCombo();
            for (int i = 0; i < format->count(); ++i) {
                format->setCurrentIndex(i);
                QTest::qWait(100);
                for (const QString& fault : support::hiddenTextFaults(&dialog) +
                                                support::sidewaysScrollFaults(&dialog) +
                                                support::placementFaults(&dialog, f.available))
                    faults << QStringLiteral("%1: %2").arg(format->itemText(i), fault);
            }
            dialog.reject();
        });
        auto* start = chart->findChild<QPushButton*>(button);
        QVERIFY(start);
        start->click();
        QVERIFY(!placed.isNull());
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The Pivot Table tab as its command opens it: its controls whole and in view in the
    // window's width, on both screens and under the desktop's larger font, and not moved
    // sideways; then a table narrower than its title ("unit price - Sum" over one shop's
    // column), the title whole too.
    void pivotTabShowsEveryText_data()
    {
        addLanguageScreenAndFontRows("pivot", false);
    }
    void pivotTabShowsEveryText()
    {
        QFETCH(QString, language);
        QFETCH(int, screen);
        QFETCH(bool, largerFont);
        ScreenFixture f(screen);
        QVERIFY(f.speak(language));
        f.window->openFiles({f.write("prices.csv", "name,shop,unit price\nAnn,Oslo,1\nBo,Oslo,2\n")});
        // The names and shops down the left, the sums of the prices beside them.
        selectColumns(f, {0, 1, 2});
        QVERIFY(f.window->commandPivotTableSelectedColumns());
        auto* page = qobject_cast<FileAnalysisWindow*>(f.active()->fileAnalysisWindow());
        QVERIFY(page);
        QWidget* shown = page->window();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QCOMPARE(page->currentTab(), int(AnalysisPage::PivotTable));
        PivotTableWidget* pivot = page->pivotTableWidget();
        QTRY_VERIFY(!pivot->findChildren<PivotTable*>().isEmpty());
        if (largerFont)
            growDesktopFont(shown);
        QTest::qWait(100);
        QStringList faults = support::hiddenTextFaults(shown, pivot) + support::sidewaysScrollFaults(pivot) +
                             support::scrolledButtonFaults(pivot);
        // The shop dragged from Left Headers onto Top Headers.
        PivotTableControlsWidget* controls = pivot->controls();
        QCOMPARE(controls->entryTitles(controls->leftList()), QStringList({"name", "shop"}));
        emit controls->leftList()->dragStartedSignal(QStringLiteral("shop"));
        QMimeData payload;
        payload.setData(QLatin1String(kColumnListMime), QByteArray("1"));
        QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &payload, Qt::LeftButton, Qt::NoModifier);
        emit controls->topList()->itemDroppedSignal(&drop);
        QTRY_VERIFY(!pivot->findChildren<PivotTable*>().isEmpty() &&
                    pivot->findChildren<PivotTable*>().constFirst()->title().startsWith(QStringLiteral("unit price - ")));
        QTest::qWait(100);
        faults += support::hiddenTextFaults(shown, pivot);
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The analysis window as a user opens it on a 1366 x 768 screen, at the size it opens
    // with: every text on the Chart tab (for each kind whose options it shows) and on the Pivot
    // Table tab lies inside the window, or inside a scroll area that reaches it.
    // Both tabs again under a larger font set once the window shows, as the desktop's font
    // (wider than the test's) reaches them when the theme applies.
    void analysisTabsShowEveryText_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("largerFont");
        QTest::newRow("chart, scatter plot") << QStringLiteral("Scatter Plot") << false;
        QTest::newRow("chart, histogram") << QStringLiteral("Histogram") << false;
        QTest::newRow("chart, scatter plot, larger font") << QStringLiteral("Scatter Plot") << true;
        QTest::newRow("chart, histogram, larger font") << QStringLiteral("Histogram") << true;
        QTest::newRow("pivot table") << QString() << false;
        QTest::newRow("pivot table, larger font") << QString() << true;
    }
    void analysisTabsShowEveryText()
    {
        QFETCH(QString, kind);
        QFETCH(bool, largerFont);
        ScreenFixture f(0);
        // The id and amount columns.
        selectColumns(f, {0, 2});
        QVERIFY(kind.isEmpty() ? f.window->commandPivotTableSelectedColumns() : f.window->commandChartSelectedColumns());
        auto* page = qobject_cast<FileAnalysisWindow*>(f.active()->fileAnalysisWindow());
        QVERIFY(page);
        QWidget* shown = page->window();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        // At least the size it asks for, wider where the tab's controls need it.
        QCOMPARE(shown->height(), 650);
        QVERIFY(shown->width() >= 1125);
        QCOMPARE(page->currentTab(), int(kind.isEmpty() ? AnalysisPage::PivotTable : AnalysisPage::Chart));
        if (!kind.isEmpty()) {
            QRadioButton* choice = nullptr;
            for (QRadioButton* radio : page->chartWidget()->findChildren<QRadioButton*>())
                if (radio->text() == kind)
                    choice = radio;
            QVERIFY(choice);
            choice->click();
            QGroupBox* options = nullptr;
            for (QGroupBox* box : page->chartWidget()->findChildren<QGroupBox*>())
                if (box->title() == kind)
                    options = box;
            QVERIFY(options);
            QTRY_VERIFY(options->isVisible());
        }
        if (largerFont)
            growDesktopFont(shown);
        QCoreApplication::processEvents();
        QStringList faults = support::hiddenTextFaults(shown);
        // The chart's controls whole in the width the window opened with.
        if (!kind.isEmpty() && !largerFont)
            faults += support::sidewaysScrollFaults(page->chartWidget());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The compare window on both screens, at the test's font and under the desktop's larger
    // one: no text cut or beyond a viewport the user cannot scroll to, nothing moved sideways
    // in a window that has the width, the frame and the buttons outside the sources on the
    // screen, and the reconciling buttons under the result lists in view without scrolling.
    void compareWindowShowsEveryText_data()
    {
        addLanguageScreenAndFontRows("compare", true);
    }
    void compareWindowShowsEveryText()
    {
        QFETCH(QString, language);
        QFETCH(int, screen);
        QFETCH(bool, largerFont);
        ScreenFixture f(screen);
        QVERIFY(f.speak(language));
        QPointer<QWidget> opened = f.open(Tool::Compare);
        QVERIFY(opened);
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        if (largerFont)
            growDesktopFont(opened);
        // The row of the three result groups, the reconciling buttons under their lists.
        auto* removeRows = opened->findChild<QPushButton*>(QStringLiteral("removeRowsAOnly"));
        QVERIFY(removeRows);
        const QWidget* results = removeRows->parentWidget()->parentWidget();
        // Widths fitted again to the font, and laid out.
        const QStringList faults = settledFaults([&] {
            return support::hiddenTextFaults(opened) + support::sidewaysScrollFaults(opened) +
                   support::placementFaults(opened, f.available) + support::scrolledButtonFaults(results);
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        delete opened.data();
    }

    void filePropertiesTextsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("road");
        const char* const screens[] = {"1366x768", "1280x720"};
        const char* const roads[] = {"", ", at once", ", by its button"};
        for (int road = 0; road < 3; ++road)
            for (int screen = 0; screen < 2; ++screen)
                for (int language = LANGUAGE_ENGLISH; language <= LANGUAGE_TRADITIONAL_CHINESE; ++language) {
                    const QString name = languageToText(language);
                    QTest::addRow("%s %s%s", qPrintable(name), screens[screen], roads[road])
                        << (language == LANGUAGE_ENGLISH ? QString() : name) << screen << road;
                }
    }
    // The File Properties page in every language, in a window that fills the screen, on each
    // road that opens it: the status bar's command with the panel's animation, at once (the
    // screenshot script's road), and by the panel's button with another page open: every
    // caption, value, toggle and button whole inside the panel, nothing moved sideways.
    void filePropertiesTextsFit()
    {
        QFETCH(QString, language);
        QFETCH(int, screen);
        QFETCH(int, road);
        ScreenFixture f(screen);
        QVERIFY(f.speak(language));
        switch (road) {
        case 0:
            QVERIFY(f.window->commandToggleShowUtilitiesPanel());
            break;
        case 1:
            f.window->showUtilitiesPanelPage(true, UtilitiesPanelWidget::FilePropertiesPage, false);
            break;
        default:
            f.window->showUtilitiesPanelPage(true, UtilitiesPanelWidget::FilterManagerPage, true);
            QTRY_VERIFY(f.window->utilitiesPanel()->minimumWidth() > 0);
            QTest::mouseClick(f.window->utilitiesPanel()->pageButton(UtilitiesPanelWidget::FilePropertiesPage),
                              Qt::LeftButton);
        }
        UtilitiesPanelWidget* panel = f.window->utilitiesPanel();
        QCOMPARE(panel->currentIndex(), int(UtilitiesPanelWidget::FilePropertiesPage));
        // Open once its animation has ended.
        QTRY_VERIFY(panel->minimumWidth() > 0 && panel->width() > 0);
        FilePropertiesWidget* page = f.window->filePropertiesWidget();
        QVERIFY(page && page->isVisible());
        const QStringList faults = settledFaults([&] {
            return support::hiddenTextFaults(f.window, page) + support::sidewaysScrollFaults(page) +
                   support::placementFaults(f.window, f.available);
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void promptsKeepTheirAnswerFieldWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("narrow");
        for (const char* language : {"English", "German", "Japanese"})
            for (const bool narrow : {false, true})
                QTest::addRow("%s%s", language, narrow ? ", narrow window" : "")
                    << (qstrcmp(language, "English") == 0 ? QString() : QString::fromLatin1(language)) << narrow;
    }
    // Every prompt as its command opens it, and the later steps of the chains with a guide of
    // their own, in a window that fills a 1280 x 720 screen and in one 720 px wide beside the
    // side bar (the narrowest prompt, whose guide wraps most): the answer field whole, the
    // prompt line and the guide too.
    void promptsKeepTheirAnswerFieldWhole()
    {
        QFETCH(QString, language);
        QFETCH(bool, narrow);
        ScreenFixture f(1);
        if (narrow)
            f.window->setGeometry(QRect(f.available.topLeft() + QPoint(2, 2), QSize(720, 700)));
        QVERIFY(f.speak(language));
        support::ModalAnswerer closesAnyQuestion;
        QStringList faults;
        const auto look = [&f, &faults](const QString& road) {
            QCoreApplication::processEvents();
            Launcher* launcher = f.window->launcher();
            if (!launcher || !launcher->isVisible())
                return false;
            for (const QString& fault : promptFaults(f.window, launcher) + breadcrumbFaults(f.window))
                faults << QStringLiteral("%1: %2").arg(road, fault);
            return true;
        };
        const auto selectBlock = [&f] {
            f.active()->tableModel()->setSelectionWithMainCell(Range(1, 1, IndexModel),
                                                               RangeVector({Range(1, 1, 2, 2, IndexModel)}));
        };
        for (const QByteArray& slot : promptSlots()) {
            selectBlock();
            QVERIFY2(openPrompt(f.window, slot), slot.constData());
            look(QString::fromLatin1(slot));
            escapePrompts(f.window);
        }
        for (const ChainRoad& road : kChainRoads) {
            selectBlock();
            f.window->windowCommands().at(QString::fromLatin1(road.command)).action->trigger();
            QString steps = QString::fromLatin1(road.command);
            QVERIFY2(look(steps), qPrintable(steps));
            for (const char* answer : road.answers) {
                Launcher* launcher = f.window->launcher();
                QVERIFY2(launcher, qPrintable(steps));
                const QString typed = QString::fromUtf8(answer);
                answerPrompt(launcher, typed);
                steps += QStringLiteral(" > ") + typed;
                QVERIFY2(look(steps), qPrintable(steps));
            }
            escapePrompts(f.window);
        }
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void languageRowsHoldTheirNames_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"English", "German", "Japanese"})
            QTest::newRow(language) << (qstrcmp(language, "English") == 0 ? QString() : QString::fromLatin1(language));
    }
    // The Set Language prompt as View > Set Language opens it: every row as tall as its name
    // needs, the names in their own scripts (Chinese, Japanese, Korean) whole, no row over the
    // next.
    void languageRowsHoldTheirNames()
    {
        QFETCH(QString, language);
        ScreenFixture f(0);
        QVERIFY(f.speak(language));
        f.window->windowCommands().at(QStringLiteral("Set Language")).action->trigger();
        Launcher* launcher = f.window->launcher();
        QVERIFY(launcher && launcher->optionList());
        OptionListWidget* list = launcher->optionList();
        QTRY_VERIFY(list->isFilled());
        QCoreApplication::processEvents();
        QStringList faults;
        int previousBottom = -1;
        for (int position = 0; position < list->optionCount(); ++position) {
            const OptionWidget* row = list->rowAt(position);
            const QLabel* name = row->mainLabel();
            const QString text = row->text();
            const int needs = name->sizeHint().height();
            if (needs > name->height())
                faults << QStringLiteral("\"%1\": %2 px high for a name of %3 px").arg(text).arg(name->height()).arg(needs);
            if (!row->rect().contains(name->geometry()))
                faults << QStringLiteral("\"%1\": name at %2 in a row of %3")
                              .arg(text, support::rectText(name->geometry()), support::rectText(row->rect()));
            if (row->geometry().top() < previousBottom)
                faults << QStringLiteral("\"%1\" at %2 over the row above").arg(text, support::rectText(row->geometry()));
            previousBottom = row->geometry().bottom() + 1;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The guide under the filter prompt's pattern step stays inside the prompt, on the
    // narrowest prompt a window gives.
    void filterGuideFitsThePrompt()
    {
        ScreenFixture f(0);
        f.window->setGeometry(QRect(f.available.topLeft() + QPoint(2, 2), QSize(520, 700)));
        QVERIFY(f.window->commandAddFilter());
        Launcher* launcher = f.window->launcher();
        QVERIFY(launcher);
        launcher->promptEditor()->setText(QStringLiteral("c1"));
        QTest::keyClick(launcher->promptEditor(), Qt::Key_Return);
        launcher = f.window->launcher();
        QVERIFY(launcher && launcher->descriptionLabel());
        QVERIFY(launcher->descriptionLabel()->text().contains(QStringLiteral("wildcard")));
        QStringList faults = support::textFaults(launcher);
        const QRect shown = launcher->descriptionLabel()->geometry();
        if (!launcher->rect().contains(shown))
            faults << QStringLiteral("guide at %1 in a prompt of %2").arg(support::rectText(shown),
                                                                          support::rectText(launcher->rect()));
        // A wrapped guide has the height its lines need.
        QLabel* guide = launcher->descriptionLabel();
        if (guide->wordWrap() && guide->heightForWidth(guide->width()) > guide->height())
            faults << QStringLiteral("guide needs %1 px, has %2").arg(guide->heightForWidth(guide->width())).arg(guide->height());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestWindowFit)
#include "test_window_fit.moc"
