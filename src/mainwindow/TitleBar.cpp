/*
 * Fills the main window's menu bar from a flat table of lines and seats it, with an icon, a title
 * and three caption buttons, in a fixed tool bar at the top of the window. The menus are built
 * before the bar, which needs the menu bar and its measured width. Changes of title, language or
 * item padding each end in fit, which shares the window's width between title and menu bar.
 * Untranslated texts stay recorded on the actions, so the menus can be translated again and again.
 * The active flag picks the text shade for both the style sheet and the colours set directly on
 * widgets.
 */
#include "mainwindow/TitleBar.h"

#include "commands/Commands.h"
#include "mainwindow/ProgramCatalogue.h"
#include "mainwindow/TitleBarWidgets.h"
#include "mainwindow/workspace/RecentFiles.h"
#include "settings/Theme.h"
#include "widgets/ColorUtils.h"
#include "widgets/TitleBarButton.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Key of the dynamic property that holds an action's untranslated text, accelerator included.
// Translation starts from this text, never from the one on display.
const char* const kOriginalText = "originalText";
// An action holding a valid value under this key is passed over by retranslateMenuAction and keeps
// its text.
const char* const kOriginalName = "originalName";

// One line of the menu tree: a top menu, a submenu of the current top menu, the end of that
// submenu, a separator, a command (by name) or the recent-files submenu.
enum class MenuRow { Menu, Submenu, EndSubmenu, Separator, Command, RecentFiles };

// The table is flat, so nesting comes from the order of the lines: a row belongs to the menu or
// submenu opened last before it.
struct MenuLine
{
    MenuRow row;
    // A title to translate for Menu, Submenu and RecentFiles, the registry's command name for
    // Command, and null for EndSubmenu and Separator, whose cases in buildMenus must not read it.
    const char* text;
};

// The titles passed here are marked for translation in the context "MainWindow", the same one
// buildMenus looks them up in; another context would miss the catalogue's entry.
constexpr MenuLine menu(const char* title) { return {MenuRow::Menu, title}; }
// Submenus go one level deep: each hangs from the current top menu, even if the submenu before it
// was not closed with end().
constexpr MenuLine sub(const char* title) { return {MenuRow::Submenu, title}; }
constexpr MenuLine end() { return {MenuRow::EndSubmenu, nullptr}; }
constexpr MenuLine sep() { return {MenuRow::Separator, nullptr}; }
// The name is a lookup key and goes to the registry untranslated, so it has to match the
// registered name to the letter.
constexpr MenuLine cmd(const char* name) { return {MenuRow::Command, name}; }

// Titles carry their accelerators; entries are command names of the registry.
constexpr MenuLine kMenuTree[] = {
    menu(QT_TRANSLATE_NOOP("MainWindow", "&File")),
    cmd("New File"), cmd("New Window"), cmd("Open File"), cmd("Open Folder"),
    {MenuRow::RecentFiles, QT_TRANSLATE_NOOP("MainWindow", "Open &Recent File")}, sep(),
    cmd("Save File"), cmd("Save File As"), cmd("Save Visible Data As"), cmd("Save All Files"), sep(),
    cmd("Close File"), cmd("Close All Files"), cmd("Close Folder"), sep(),
    cmd("Print"), sep(),
    cmd("Import from JSON or XML"), cmd("Export to JSON or XML"), cmd("Export to PDF"),
    sub(QT_TRANSLATE_NOOP("MainWindow", "Reload")),
        cmd("Reload File"), cmd("Reload File with Different Parameters"), cmd("Reload File with Delimiter"),
        cmd("Reload File with Encoding"), cmd("Reload File with Parsing Standard"), end(),
    sub(QT_TRANSLATE_NOOP("MainWindow", "Save Options")),
        cmd("Set Parameters for File Save"), cmd("Set Delimiter for File Save"), cmd("Set Line Ending for File Save"),
        cmd("Set Encoding for File Save"), cmd("Set Parsing Standard for File Save"), sep(),
        cmd("Toggle Save With Trailing Delimiters"), end(),
    sub(QT_TRANSLATE_NOOP("MainWindow", "File Location Information")),
        cmd("Copy File Path to Clipboard"), cmd("Copy Folder Path to Clipboard"), cmd("Copy File Name to Clipboard"),
        end(),
    sep(),
    cmd("Merge Files"), cmd("Split File"), sep(),
    cmd("Duplicate File"), cmd("Move File"), cmd("Rename File"), cmd("Delete File"), sep(),
    cmd("Show File in File System"), cmd("Open External Terminal to File's Directory"), sep(),
    cmd("Set Behavior When File Is Changed Externally"), cmd("Set Text Editor"), cmd("Open File in Text Editor"),
    cmd("Toggle Save After Each Edit"), cmd("Toggle Remove Extraneous Rows/Columns on File Save"), sep(),
    cmd("Exit"),

    menu(QT_TRANSLATE_NOOP("MainWindow", "&Edit")),
    cmd("Undo"), cmd("Redo"), sep(),
    cmd("Cut Cell(s)"), cmd("Copy Cell(s)"), cmd("Copy Cell(s) with Header"), cmd("Paste Cell(s)"), sep(),
    cmd("Edit Selected Cell"), cmd("Stop Editing"), sep(),
    cmd("Toggle Read-Only"), cmd("Set Minimum File Size for Read-Only Mode Query (MB)"),
    cmd("Toggle Retain Sort and Filters Upon File Refresh"),
    cmd("Toggle Let Editor Pane Consume Navigation Keystrokes"),

    menu(QT_TRANSLATE_NOOP("MainWindow", "&Data")),
    sub(QT_TRANSLATE_NOOP("MainWindow", "&Move")),
        cmd("Move Cell Contents Up"), cmd("Move Cell Contents Down"), cmd("Move Cell Contents Left"),
        cmd("Move Cell Contents Right"), sep(),
        cmd("Move Row(s) Up"), cmd("Move Row(s) Down"), cmd("Move Column(s) Left"), cmd("Move Column(s) Right"), sep(),
        cmd("Move Cell Contents To ..."), cmd("Move Row(s) Just Above Row ..."),
        cmd("Move Column(s) to the Left of Column ..."), end(),
    sub(QT_TRANSLATE_NOOP("MainWindow", "&Insert")),
        cmd("Insert Row(s) Before"), cmd("Insert Column(s) Before"), cmd("Insert Row(s) After"),
        cmd("Insert Column(s) After"), cmd("Insert Row(s) Before Multiple Times"),
        cmd("Insert Column(s) Before Multiple Times"), sep(),
        cmd("Insert Cells, Move Rest of Row Right"), cmd("Insert Cells, Move Rest of Column Down"), end(),
    sub(QT_TRANSLATE_NOOP("MainWindow", "&Transpose")),
        cmd("Transpose Table"), cmd("Transpose Selected Cells"), end(),
    sub(QT_TRANSLATE_NOOP("MainWindow", "&Case")),
        cmd("Upper Case"), cmd("Lower Case"), cmd("Title Case"), cmd("Upper Camel Case"), cmd("Lower Camel Case"),
        cmd("Upper Snake Case"), cmd("Lower Snake Case"), cmd("Convert to Acronym"), end(),
    sub(QT_TRANSLATE_NOOP("MainWindow", "&Numbers")),
        cmd("Zero-Fill Whole Numbers"), cmd("Convert Number Format"), cmd("Remove Leading Zeros"),
        cmd("Random Integers in Selected Cells"), cmd("Random Decimals (Floats) in Selected Cells"),
        cmd("Set Number of Decimals"), cmd("Set Number Format"), end(),
    sub(QT_TRANSLATE_NOOP("MainWindow", "&Date and Time")),
        cmd("Convert Date/Time Format"), cmd("Place Current Date/Time Stamp (Now) in Selected Cells"),
        cmd("Set Date Ordering"), end(),
    sub(QT_TRANSLATE_NOOP("MainWindow", "De&lete")),
        cmd("Clear Cell Contents"), cmd("Remove Row(s)"), cmd("Remove Column(s)"), sep(),
        cmd("Remove Duplicate Row(s)"), cmd("Remove Duplicate Column(s)"),
        cmd("Remove Duplicate Rows (Based on Selected Columns Only)"),
        cmd("Remove Duplicate Columns (Based on Selected Rows Only)"), sep(),
        cmd("Remove Empty Row(s)"), cmd("Remove Empty Column(s)"), cmd("Remove Empty Rows (Based on Selected Columns Only)"),
        cmd("Remove Empty Columns (Based on Selected Rows Only)"), cmd("Remove Selected Cells, Move Rest of Row Left"),
        sep(),
        cmd("Remove Selected Cells, Move Rest of Column Up"), cmd("Remove Selected Cells and the Rest of Their Rows"),
        cmd("Remove Selected Cells and the Rest of Their Columns"), sep(),
        cmd("Remove All Filtered Out and Hidden Data"), end(),
    sub(QT_TRANSLATE_NOOP("MainWindow", "&Sort")),
        cmd("Sort Selected Column - Ascending"), cmd("Sort Selected Column - Descending"), sep(),
        cmd("Sort Selected Row - Ascending"), cmd("Sort Selected Row - Descending"),
        cmd("Sort Selected Cells Horizontally - Ascending"), cmd("Sort Selected Cells Horizontally - Descending"), sep(),
        cmd("Sort Selected Cells Vertically - Ascending"), cmd("Sort Selected Cells Vertically - Descending"), sep(),
        cmd("Toggle Case Sensitive Sorting"), end(),
    sub(QT_TRANSLATE_NOOP("MainWindow", "Du&plicate")),
        cmd("Duplicate Cell Contents To ..."), cmd("Duplicate Selected Cell Contents Up"),
        cmd("Duplicate Selected Cell Contents Down"), cmd("Duplicate Selected Cell Contents Left"),
        cmd("Duplicate Selected Cell Contents Right"), cmd("Duplicate Row(s)"), cmd("Duplicate Column(s)"),
        cmd("Duplicate Row(s) Multiple Times"), cmd("Duplicate Column(s) Multiple Times"), end(),
    sub(QT_TRANSLATE_NOOP("MainWindow", "&Multi-cell")),
        cmd("Copy Main Cell Contents to All Selected Cells"), cmd("Fill Selected Cells with Series"), sep(),
        cmd("Reshape Selected Cells Row-Wise"), cmd("Reshape Selected Cells Column-Wise"), end(),
    sub(QT_TRANSLATE_NOOP("MainWindow", "St&ring Manipulation")),
        cmd("Join Selected Cells Horizontally"), cmd("Join Selected Cells Vertically"),
        cmd("Join Selected Cells Horizontally, Move Rest of Row Left"), sep(),
        cmd("Split Selected Cells Horizontally"), cmd("Split Selected Cells Vertically"),
        cmd("Split Selected Cells Horizontally, Move Rest of Row Right"), sep(),
        cmd("Keep Only Left Part of Selected Cells"), cmd("Keep Only Middle Part of Selected Cells"),
        cmd("Keep Only Right Part of Selected Cells"), end(),
    sub(QT_TRANSLATE_NOOP("MainWindow", "&Filter")),
        cmd("Add Filter"), cmd("Add Filter with Regular Expressions"), cmd("View/Edit Filter(s)"), sep(),
        cmd("Filter Selected Row"), cmd("Filter Selected Column"), cmd("Filter Selected Row with Regular Expressions"),
        cmd("Filter Selected Column with Regular Expressions"), sep(),
        cmd("Filter Selected Row(s) with Selected Cell Contents"),
        cmd("Filter Selected Column(s) with Selected Cell Contents"), cmd("Select Values in Selected Column to Filter"),
        sep(),
        cmd("Remove Individual Filter(s)"), cmd("Remove All Filters"), sep(),
        cmd("Refresh Filters"), end(),
    sub(QT_TRANSLATE_NOOP("MainWindow", "&Hide/Show")),
        cmd("Hide Selected Row(s)"), cmd("Hide Selected Column(s)"), cmd("Hide All But Selected Row(s)"),
        cmd("Hide All But Selected Column(s)"), cmd("Hide Empty Row(s)"), cmd("Hide Empty Column(s)"), sep(),
        cmd("Show All Hidden Row(s)"), cmd("Show All Hidden Column(s)"), cmd("Show Hidden Row(s) in Selection"),
        cmd("Show Hidden Column(s) in Selection"), cmd("Show Empty Row(s)"), cmd("Show Empty Column(s)"), end(),
    sep(),
    cmd("Prepend Cell Contents"), cmd("Append Cell Contents"), cmd("Trim Selected Cell(s)"),
    cmd("Remove Extraneous Rows and Columns"), cmd("Add or Update ID Column"),

    menu(QT_TRANSLATE_NOOP("MainWindow", "&Selection")),
    cmd("Select Up"), cmd("Select Down"), cmd("Select Left"), cmd("Select Right"), sep(),
    cmd("Select Up by a Block"), cmd("Select Down by a Block"), cmd("Select Left by a Block"),
    cmd("Select Right by a Block"), sep(),
    cmd("Select Up to Top of Column (Header Excluded)"), cmd("Select Down to Bottom of Column"),
    cmd("Select Left To Start of Row (Header Excluded)"), cmd("Select Right to End of Row"), sep(),
    cmd("Select Entire Column(s)"), cmd("Select Entire Column(s) (Header Excluded)"), cmd("Select Entire Row(s)"),
    cmd("Select Entire Row(s) (Header Excluded)"), cmd("Select Entire Table"), sep(),
    cmd("Move Selection Up"), cmd("Move Selection Down"), cmd("Move Selection Left"), cmd("Move Selection Right"), sep(),
    cmd("Move Selection Up by a Block"), cmd("Move Selection Down by a Block"), cmd("Move Selection Left by a Block"),
    cmd("Move Selection Right by a Block"), sep(),
    cmd("Invert Selection by Rows (Header Excluded)"), cmd("Invert Selection by Columns (Header Excluded)"), sep(),
    cmd("Select Duplicate Row(s)"), cmd("Select Duplicate Column(s)"), cmd("Select From Main Cell To ..."),
    cmd("Select Duplicate Rows (Based on Selected Columns Only)"),
    cmd("Select Duplicate Columns (Based on Selected Rows Only)"), sep(),
    cmd("Add Next Match to Selection"), cmd("Select All Matches"),

    menu(QT_TRANSLATE_NOOP("MainWindow", "Fi&nd")),
    cmd("Find"), cmd("Find Next Match"), cmd("Find Previous Match"), cmd("Find All Matches"), sep(),
    cmd("Replace"), cmd("Replace Next Match"), cmd("Replace Previous Match"), cmd("Replace All Matches"),

    menu(QT_TRANSLATE_NOOP("MainWindow", "&View")),
    cmd("Toggle Show Tab Bar"), cmd("Toggle Show Side Bar"), cmd("Toggle Show Utilities Panel"),
    cmd("Toggle Show Side Bar Open Files"), cmd("Toggle Show Side Bar Folders"), cmd("Toggle Show Row Labels"),
    cmd("Toggle Show Column Labels"), cmd("Toggle Show Editor Pane"), sep(),
    cmd("Set First Row Index"), cmd("Set First Column Index"), cmd("Toggle Represent Columns as Letters"),
    cmd("Set Font"), cmd("Set Text Size"), cmd("Set Theme"), cmd("Toggle Shade Every Other Row"),
    cmd("Toggle Shade Every Other Column"), cmd("Toggle Highlight Main Selected Cell's Row"),
    cmd("Toggle Highlight Main Selected Cell's Column"), cmd("Toggle Snap to Row After Scrolling"),
    cmd("Toggle Snap to Column After Scrolling"), cmd("Set Language"), sep(),
    sub(QT_TRANSLATE_NOOP("MainWindow", "&Table Size")),
        cmd("Set Minimum Number of Table Rows"), cmd("Set Minimum Number of Table Columns"),
        cmd("Set Number of Buffer Rows"), cmd("Set Number of Buffer Columns"), end(),
    sub(QT_TRANSLATE_NOOP("MainWindow", "&Grid Size")),
        cmd("Set Selected Row Height(s)"), cmd("Set Selected Column Width(s)"), cmd("Set Default Row Height"),
        cmd("Set Default Column Width"), cmd("Set Maximum Row Height for Auto-Fit"),
        cmd("Set Maximum Column Width for Auto-Fit"), cmd("Toggle Auto-Fit Row Height"),
        cmd("Toggle Auto-Fit Column Width"), end(),
    sub(QT_TRANSLATE_NOOP("MainWindow", "&Headers")),
        cmd("Set Header Rows to Selected Row"), cmd("Set Header Columns to Selected Column"),
        cmd("Set Headers to Selected Cell"), cmd("Set Number of Header Rows"), cmd("Set Number of Header Columns"),
        sep(),
        cmd("Remove Header Rows"), cmd("Remove Header Columns"), cmd("Remove All Headers"), sep(),
        cmd("Toggle Highlight Header Rows"), cmd("Toggle Highlight Header Columns"), sep(),
        cmd("Toggle Freeze Header Rows"), cmd("Toggle Freeze Header Columns"),
        cmd("Toggle Freeze Header Rows and Columns"), end(),

    menu(QT_TRANSLATE_NOOP("MainWindow", "&Tools")),
    cmd("Command Launcher"), sep(),
    cmd("Open File Analysis Window"), cmd("Statistics - Selected Columns"), cmd("Statistics - All Columns"),
    cmd("Statistics - Selected Cells"), cmd("Statistics - Selected Cells by Columns"),
    cmd("Column Analysis - Selected Columns"), cmd("Column Analysis - All Columns"),
    cmd("Unique Values - Selected Column"), cmd("Pivot Table - Selected Columns"), cmd("Chart - Selected Columns"),
    sep(),
    cmd("Toggle Show Bottom Panel"), cmd("Terminal"), sep(),
    cmd("Column Lookup"), cmd("Compare and Reconcile Columns"), cmd("Add CLI Command"), cmd("Edit CLI Command"),
    cmd("Run CLI Command"), cmd("Remove CLI Command"), sep(),
    cmd("Duplicate CLI Command"),

    menu(QT_TRANSLATE_NOOP("MainWindow", "&Go To")),
    cmd("Go to File"), cmd("Go to Cell"), cmd("Go to Column by Name"), sep(),
    cmd("Switch to Tab on the Right"), cmd("Switch to Tab on the Left"), sep(),
    cmd("Scroll Up One Screen"), cmd("Scroll Down One Screen"), cmd("Scroll Left One Screen"),
    cmd("Scroll Right One Screen"), cmd("Scroll to Top"), cmd("Scroll to Bottom"), cmd("Scroll to Far Left"),
    cmd("Scroll to Far Right"), sep(),
    cmd("Go Up One Screen"), cmd("Go Down One Screen"), cmd("Go Left One Screen"), cmd("Go Right One Screen"),
    cmd("Go to Top"), cmd("Go to Bottom"), cmd("Go to Far Left"), cmd("Go to Far Right"), sep(),
    cmd("Follow Selected Hyperlink(s)"), cmd("Email Selected Email Addresses"), cmd("Web Search for Selected Terms"),
    cmd("Web Search for Selected Places in Map"), cmd("Set Search Engine"), cmd("Set Online Map"),

    menu(QT_TRANSLATE_NOOP("MainWindow", "&Preferences")),
    cmd("Preferences"), sep(),
    cmd("Edit Settings"), cmd("Edit Keyboard Shortcuts"), cmd("Edit File Extension Options"), sep(),
    cmd("Open Preference File Folder"),

    menu(QT_TRANSLATE_NOOP("MainWindow", "Contact &Us")),
    cmd("Report a Bug"), cmd("Request a Feature"), cmd("Take a Survey"), cmd("General Feedback/Questions"),

    menu(QT_TRANSLATE_NOOP("MainWindow", "&Help")),
    cmd("Documentation"), cmd("Open Tutorial"), cmd("Restore Tutorial to Default"), sep(),
    cmd("About"), cmd("Check for Updates"), cmd("View Changelog"),
};

// Commands in no menu whose shortcuts still work in the window.
constexpr const char* kWindowOnlyCommands[] = {
    "Close All Files Except Current", "Switch to Tab 1", "Switch to Tab 2", "Switch to Tab 3", "Switch to Tab 4",
    "Switch to Tab 5", "Switch to Tab 6", "Switch to Tab 7", "Switch to Tab 8", "Switch to Tab 9",
    "Switch to Tab 10", "Toggle Enable Check for Updates", "Toggle Detect Imported File Type Upon Opening File",
};

// The menu bar's width depends on this font, so it is set before the bar is first measured.
QFont menuFont()
{
    QFont font(QStringLiteral("Lucida Sans Unicode"));
    font.setPointSize(9);
    return font;
}

// One lookup: the translation, or nothing for a text no catalogue translates. A translation equal
// to its source ("&File" in Italian) is one: only the program's catalogue tells it from a
// missing text, for which Qt's lookup gives the source back too.
std::optional<QString> lookUp(const char* context, const QString& source)
{
    // Held in a variable because both calls below take a bare pointer into these bytes. Qt expects
    // the source text in UTF-8.
    const QByteArray text = source.toUtf8();
    const QString result = QCoreApplication::translate(context, text.constData());
    // A result that differs from the source is proof enough of a translation; the catalogue is
    // asked only when the two are equal.
    if (result != source || programCatalogueHolds(context, text.constData()))
        return result;
    // No value, rather than the source text, tells translatedMenuText to go on to its next
    // candidate.
    return std::nullopt;
}

// The first lookup that finds a translation; the plain text itself when none does, so an
// untranslated title comes back without its accelerator.
QString translatedMenuText(const QString& original)
{
    // Every ampersand goes, so "De&lete" becomes "Delete", which can match a catalogue entry
    // stored without an accelerator.
    const QString plain = QString(original).remove(QLatin1Char('&'));
    // The marked text goes first, so that a translation with its own accelerator wins over one
    // without. For "&Move" the order is "&Move" in MainWindow, "&Move" in QObject, "Move" in
    // MainWindow, "Move" in QObject.
    for (const auto& [context, source] : {std::pair{"MainWindow", original}, std::pair{"QObject", original},
                                          std::pair{"MainWindow", plain}, std::pair{"QObject", plain}})
        if (std::optional<QString> found = lookUp(context, source))
            return *found;
    return plain;
}

// The untranslated text of an action, recorded the first time it is asked for.
QString originalTextOf(QAction* action, const QString& fallback)
{
    // The first call fixes the answer for good: later ones return the recorded text even after the
    // action shows a translation. An action that already shows a translated text therefore needs
    // the property set beforehand, as buildMenus does for its menus.
    QVariant original = action->property(kOriginalText);
    if (!original.isValid()) {
        // The fallback counts only for an action without text. If both are empty, the empty text
        // is recorded as well, and callers then leave the action as it is.
        original = action->text().isEmpty() ? fallback : action->text();
        action->setProperty(kOriginalText, original);
    }
    return original.toString();
}

// Width kept free at the right of the title bar for the caption buttons and their spacers, at
// the least (see TitleBar::captionReserve).
constexpr int kCaptionReserve = 139;

// Takes x and y relative to the window, not to the screen or the button. A missing button is never
// hit.
bool pointInButton(const TitleBarButton* button, const QWidget* window, int x, int y)
{
    if (!button)
        return false;
    // No upper bound on y: the buttons touch the top edge of the window.
    const QPoint top_left = button->mapTo(window, QPoint(0, 0));
    // The left edge counts and the right one does not, so neighbouring buttons never share a
    // pixel. A button at x 700 that is 46 px wide takes 700 to 745. With its top at 0 and a height
    // of 30, y 29 hits, y 30 misses and y -1 still hits.
    return x >= top_left.x() && x < top_left.x() + button->width() && y < top_left.y() + button->height();
}

// Set on the title bar, whose widgets are all it names: on the window it would put every widget
// of the window, the grid too, behind the slower style-sheet style, and polish them all anew.
QString titleBarStyleSheet(const QString& text, const QString& background, const QString& hover)
{
    // %1 is the background, %2 the text and line colour, %3 the hover background. The qproperty-
    // lines write the buttons' Qt properties when the sheet is polished; they are not looked up at
    // each paint.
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

// Keeps a reference to the window, which therefore has to outlive this object. The order of the
// two calls matters: buildBar places m_menuBar and uses m_menuWidth, and both are set by
// buildMenus.
TitleBar::TitleBar(QMainWindow& window, Commands& commands, QMenu& recent_files)
    : m_window(window)
{
    buildMenus(commands, recent_files);
    buildBar();
}

// Walks the table once with two pointers: top is the open top menu, current the menu that receives
// commands and separators. The table has to start with a Menu row, since both are null until then.
void TitleBar::buildMenus(Commands& commands, QMenu& recent_files)
{
    m_menuBar = m_window.menuBar();
    // The bar lives in the title bar, never in a desktop-wide menu.
    m_menuBar->setNativeMenuBar(false);
    const QFont font = menuFont();
    m_menuBar->setFont(font);

    QMenu* top = nullptr;
    QMenu* current = nullptr;
    for (const MenuLine& line : kMenuTree) {
        // Called only in the cases whose line has a title, so the null text of a separator or an
        // end row never reaches translate.
        const auto title = [&line] { return QCoreApplication::translate("MainWindow", line.text); };
        switch (line.row) {
        case MenuRow::Menu:
            top = m_menuBar->addMenu(title());
            top->setFont(font);
            // The title just set may already be translated. Recording the source text here keeps
            // originalTextOf from taking that translation for the original at the next change of
            // language.
            top->menuAction()->setProperty(kOriginalText, QString::fromLatin1(line.text));
            m_menus.append(top);
            // Rows that follow go straight into the top menu until a Submenu row redirects them.
            current = top;
            break;
        case MenuRow::Submenu:
            // Added to top rather than to current, which may still be an earlier submenu.
            current = top->addMenu(title());
            current->menuAction()->setProperty(kOriginalText, QString::fromLatin1(line.text));
            m_menus.append(current);
            break;
        case MenuRow::RecentFiles:
            // The menu comes from the caller and is only titled and hooked in here; QMenu::addMenu
            // does not take ownership of a menu passed to it. The object must stay alive as long
            // as the menus do.
            recent_files.setTitle(title());
            recent_files.menuAction()->setProperty(kOriginalText, QString::fromLatin1(line.text));
            // Leaves current alone, so the rows after this one carry on in the enclosing menu and
            // nothing from the table lands among the recent files.
            top->addMenu(&recent_files);
            m_menus.append(&recent_files);
            break;
        case MenuRow::EndSubmenu:
            // Going back to top is enough, as there is just one level of submenus to leave.
            current = top;
            break;
        case MenuRow::Separator:
            current->addSeparator();
            break;
        case MenuRow::Command:
            // The menu shows the registry's own action, not a copy, so a change to that action's
            // text or state shows up here too.
            current->addAction(commands.at(QString::fromLatin1(line.text)).action);
            break;
        }
    }
    // Qt runs an action's shortcut only while the action is attached to a widget. The commands
    // above get that from their menus; these have none and are attached to the window itself.
    for (const char* name : kWindowOnlyCommands)
        m_window.addAction(commands.at(QString::fromLatin1(name)).action);

    // Comes last because the width depends on the font and on all the top titles.
    measureMenuBar();
}

// Adds the items from left to right. The order is part of the arithmetic in captionReserve and
// fit: an item added, dropped or moved here changes the number of spacings and what has to be
// reserved.
void TitleBar::buildBar()
{
    // The widgets made below have Qt parents, which delete them, so the pointers kept in members
    // are not owned.
    m_bar = new QToolBar(&m_window);
    m_bar->setObjectName(QStringLiteral("title_bar"));
    m_bar->setFixedHeight(33);
    m_bar->setMovable(false);
    m_bar->setFloatable(false);
    // Stops a right click from being passed on to the main window, whose standard menu for tool
    // bars would offer to hide this bar. A policy of no context menu would still pass it on.
    m_bar->setContextMenuPolicy(Qt::PreventContextMenu);
    m_bar->layout()->setContentsMargins(0, 0, 0, 0);
    m_bar->layout()->setSpacing(0);

    // A positive width gives a fixed gap; 0 gives a spacer that grows and takes the space left
    // over. The spacer is returned because fit needs the width of one of them.
    auto add_spacer = [this](int width) {
        auto* spacer = new SpacerWidget(m_bar);
        if (width > 0)
            spacer->setFixedWidth(width);
        else
            spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_bar->addWidget(spacer);
        return spacer;
    };

    add_spacer(10);
    m_icon = new QLabel(m_bar);
    m_icon->setObjectName(QStringLiteral("title_icon"));
    // The program's icon, when the program's resources are linked in.
    const QPixmap icon(QStringLiteral(":/icon/Icon.png"));
    // Without the resource the pixmap is null and the label stays empty, but it is still added to
    // the bar.
    if (!icon.isNull())
        m_icon->setPixmap(icon.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_bar->addWidget(m_icon);
    add_spacer(15);

    // The container gives the menu bar a width that fit can set. Once it is narrower than the
    // titles need, the menu bar moves those that do not fit behind its overflow button.
    m_menuContainer = new QWidget(m_bar);
    m_menuContainer->setObjectName(QStringLiteral("menu_container"));
    auto* menu_layout = new QHBoxLayout(m_menuContainer);
    menu_layout->setContentsMargins(0, 0, 0, 0);
    menu_layout->setSpacing(0);
    menu_layout->addWidget(m_menuBar);
    // One pixel lower than the bar's fixed height of 33. The width is only a start, until the
    // first call of fit.
    m_menuContainer->setFixedSize(m_menuWidth, 32);
    m_bar->addWidget(m_menuContainer);
    // Kept in a member because its width is part of what fit reserves.
    m_titleSpacer = add_spacer(20);

    m_titleLabel = new TitleLabel(QStringLiteral("Quillgrid"), m_bar);
    m_titleLabel->setObjectName(QStringLiteral("title_label"));
    m_titleLabel->adjustSize();
    m_bar->addWidget(m_titleLabel);
    // The growing spacer: it pushes the buttons to the right edge however wide the title is.
    add_spacer(0);

    // Read from the window because it may already be maximized when the bar is built; later
    // changes arrive through setMaximized.
    const bool maximized = m_window.windowState() & Qt::WindowMaximized;
    // The loop index is both the button's type and its place in m_buttons, so button(type) and
    // isInButton can take the type as an index.
    for (int type = 0; type < 3; ++type) {
        auto* button = new TitleBarButton(TitleBarButtonType(type), m_bar);
        m_buttons[type] = button;
        m_bar->addWidget(button);
        // Keeps the buttons at the top of the bar instead of centred in its height, which the hit
        // test in pointInButton relies on.
        m_bar->layout()->setAlignment(button, Qt::AlignTop);
    }
    // Has to come before setChecked, which does nothing on a button that is not checkable.
    m_buttons[1]->setCheckable(true);
    m_buttons[1]->setChecked(maximized);

    m_window.addToolBar(Qt::TopToolBarArea, m_bar);
}

int TitleBar::captionReserve() const
{
    // The tool bar's style puts a spacing between its items and a margin at its ends: what
    // follows the menu container is six spacings, the buttons and the right margin. Past the
    // width, the bar would move the close button into its overflow menu.
    const QLayout* layout = m_bar->layout();
    int buttons = 0;
    // Uses the buttons' present widths, so a change in their size is picked up at the next fit.
    for (const TitleBarButton* button : m_buttons)
        buttons += button->width();
    // A layout may report a negative spacing; counted as it is, that would shrink the reserve.
    const int spacing = std::max(0, layout->spacing());
    // The constant is a floor. Three buttons of 46 px with a spacing of 2 and a right margin of 1
    // need 138 + 12 + 1 = 151, so 151 is used; with neither spacing nor margin the need is 138 and
    // the floor of 139 holds.
    return std::max(kCaptionReserve, buttons + 6 * spacing + layout->contentsMargins().right());
}

// Needs the finished bar and current values of m_menuWidth and m_preferredTitleWidth, so callers
// that change either one update it first.
void TitleBar::fit(int width)
{
    // The title gives way first (down to 50 px), then the menu bar (down to 20 px, where it
    // shows its overflow button).
    const int w = width < 0 ? m_window.width() : width;
    // Everything except title and menu bar: the container's x covers the icon and the gaps left of
    // it, the reserve covers what lies at the right.
    const int reserved = m_titleSpacer->width() + m_menuContainer->x() + captionReserve();
    // With 500 px of menus, a title that prefers 150 and 200 reserved, a width of 800 leaves the
    // title 800 - 500 - 200 = 100. At 600 the rest is -100, so the title stops at its minimum of
    // 50.
    const int title_width = std::max(50, std::min(m_preferredTitleWidth, w - m_menuWidth - reserved));
    m_titleLabel->setFixedWidth(title_width);
    // Works from the title width just settled, not the preferred one. In the same example the menu
    // bar keeps its 500 at a width of 800, and at 600 gets 600 - 50 - 200 = 350.
    const int menu_width = std::max(20, std::min(m_menuWidth, w - title_width - reserved));
    m_menuContainer->setFixedWidth(menu_width);
}

TitleBarButton* TitleBar::button(int type) const
{
    // A type outside 0 to 2 gives null instead of reading past the array, and isInButton then
    // answers false.
    return type >= 0 && type < 3 ? m_buttons[type] : nullptr;
}

bool TitleBar::isInButton(int type, int x, int y) const
{
    return pointInButton(button(type), &m_window, x, y);
}

// The flag is written directly, which repaints nothing by itself, so each button is also asked to
// update.
void TitleBar::clearButtonsHover()
{
    for (TitleBarButton* button : m_buttons) {
        button->hovered = false;
        button->update();
    }
}

// Brings the middle button's checked state in line with the window; it does not change the
// window's state. Hover marks are dropped because the buttons sit elsewhere once the window has
// another size.
void TitleBar::setMaximized(bool maximized)
{
    m_buttons[1]->setChecked(maximized);
    clearButtonsHover();
}

// Returns true only when the state changed, so a caller can skip the recolouring otherwise.
// Nothing is recoloured here: the new state takes effect when setRuleTextColor, updateColors or
// applyStyleSheet next runs.
bool TitleBar::setActive(bool active)
{
    if (active == m_isActive)
        return false;
    m_isActive = active;
    return true;
}

void TitleBar::setTitle(const QString& title)
{
    m_title = title;
    // Measured on a label of its own, since fit gives the visible one a fixed width that would
    // hide how much room the text wants.
    QLabel measure(title);
    measure.adjustSize();
    // A few pixels more than the text needs. This is the upper limit for the title in fit, not the
    // width it is sure to get.
    m_preferredTitleWidth = measure.width() + 5;
    m_titleLabel->setText(title);
    fit(-1);
}

// Stores the width at which all titles fit, plus a margin of 10. It does not touch the container,
// so once the bar is built a call of fit has to follow.
void TitleBar::measureMenuBar()
{
    m_menuBar->adjustSize();
    m_menuWidth = m_menuBar->width() + 10;
}

// Starts from the menu bar's top actions; retranslateMenu goes down into the submenus by itself.
// Translated titles differ in width, so the bar is measured and fitted again afterwards.
void TitleBar::retranslateMenus()
{
    for (QAction* action : m_menuBar->actions()) {
        if (QMenu* menu = action->menu())
            retranslateMenu(menu);
    }
    measureMenuBar();
    fit(-1);
}

void TitleBar::retranslateMenuAction(QAction* action)
{
    // Separators have nothing to translate, and the entries RecentFiles recognises as its own must
    // keep their text rather than be looked up as if they were command names.
    if (!action || action->isSeparator() || action->property(kOriginalName).isValid()
        || RecentFiles::isRecentFileAction(action))
        return;
    // On the first pass this records the action's present text, which later passes translate from.
    const QString original = originalTextOf(action, QString());
    if (!original.isEmpty())
        action->setText(translatedMenuText(original));
}

void TitleBar::retranslateMenu(QMenu* menu)
{
    if (!menu)
        return;
    QAction* menu_action = menu->menuAction();
    // Menus from the table already carry their original. For another menu the action's text is
    // recorded, or the menu's title if the action has none.
    const QString original = originalTextOf(menu_action, menu->title());
    if (!original.isEmpty()) {
        const QString title = translatedMenuText(original);
        menu->setTitle(title);
        menu_action->setText(title);
    }
    // An action that opens a menu is handled by the recursion, which sets its title and text along
    // with its entries; the others are plain entries.
    for (QAction* action : menu->actions()) {
        if (action->menu())
            retranslateMenu(action->menu());
        else
            retranslateMenuAction(action);
    }
}

// The one place that derives the inactive shade, so every text colour that falls back on the theme
// dims in the same way.
QColor TitleBar::inactiveText(const QColor& text)
{
    return adjustColorLightness(text, 180, 150);
}

QColor TitleBar::shownText(const QColor& text) const
{
    return m_isActive ? text : inactiveText(text);
}

// Notes which colour the bar's style sheet gives the menu items, so that updateColors can tell
// whether the menu bar needs a sheet of its own. It has to see the same theme and active state as
// applyStyleSheet, or that comparison is made against a colour the sheet does not have.
void TitleBar::setRuleTextColor(const Theme& theme)
{
    m_ruleTextColor = shownText(theme.StaticTextColor);
}

// A valid colour for the current state is used exactly as given, without dimming. Only when it is
// invalid does the theme's text colour step in, and that one is dimmed while the window is
// inactive.
void TitleBar::updateColors(const QColor& active_text, const QColor& inactive_text, const QColor& theme_text)
{
    QColor color = m_isActive ? active_text : inactive_text;
    if (!color.isValid())
        color = shownText(theme_text);
    // The name has the form #rrggbb, without transparency, so colours that differ only in alpha
    // count as equal below.
    const QString name = color.name();
    // An unchanged style sheet is not set again: that would polish the widget and its children anew.
    const auto restyle = [](QWidget* widget, const QString& sheet) {
        if (widget->styleSheet() != sheet)
            widget->setStyleSheet(sheet);
    };
    // The bar's rules colour the menu bar's items; it takes a sheet of its own only for another
    // colour (one set from outside). Before the bar has its rules (while the window is built)
    // nothing is shown yet. The title always has its own: the bar's rule for it names a class
    // that Qt's style sheets do not know.
    const bool own = m_ruleTextColor.isValid() && name != m_ruleTextColor.name();
    restyle(m_menuBar, own ? QStringLiteral("QMenuBar::item {color: %1;}\n").arg(name) : QString());
    restyle(m_titleLabel, QStringLiteral("color: %1;").arg(name));
    for (TitleBarButton* button : m_buttons) {
        // Line and hover line get the same colour, as in the bar's sheet, so hovering changes only
        // the background behind the lines.
        button->setLineColor(color);
        button->setHoverLineColor(color);
    }
}

// Leaves the menu bar's measured width as it was. Since the rules can change the items' padding,
// remeasure has to run after a new sheet.
void TitleBar::applyStyleSheet(const Theme& theme)
{
    // The same derivation as in setRuleTextColor, which keeps the sheet and the recorded colour
    // equal for one theme and state.
    const QColor title_text = shownText(theme.StaticTextColor);
    // The colour text drops any transparency of the background.
    const QColor hover = adjustColorLightness(QColor(theme.Background1Color.name()), 150, 120);
    // Set again, even unchanged, a style sheet polishes every widget of the title bar anew.
    const QString sheet = titleBarStyleSheet(title_text.name(), theme.Background1Color.name(), hover.name());
    if (sheet == m_bar->styleSheet())
        return;
    m_bar->setStyleSheet(sheet);
    // Under the application's sheet the bar keeps the item margins it measured before its own
    // rules: polish it anew and let it measure them again.
    m_bar->style()->unpolish(m_bar);
    m_bar->style()->polish(m_bar);
    // Can live on the stack because sendEvent delivers at once; a posted event would have to be on
    // the heap.
    QEvent restyled(QEvent::StyleChange);
    QCoreApplication::sendEvent(m_bar, &restyled);
}

void TitleBar::remeasure()
{
    // The style sheet changes the items' padding: measure the menu bar again.
    m_menuBar->style()->unpolish(m_menuBar);
    m_menuBar->style()->polish(m_menuBar);
    // Measured before fitting, since fit never makes the container wider than m_menuWidth and a
    // stale value would cut titles off or waste room.
    measureMenuBar();
    fit(-1);
}
