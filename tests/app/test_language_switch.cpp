// The interface language switched as the user switches it, through the Set Language prompt,
// from English to German to Japanese and back: the menu bar, the palette, the side bar, a
// tool window opened afterwards and Qt's own buttons all speak the language chosen. Each text
// expected comes from the catalogues themselves, so the test follows their wording.

#include "analysis/PivotTableControlsWidget.h"
#include "analysis/PivotTableWidget.h"
#include "charts/ColumnListWidgets.h"
#include "core/Languages.h"
#include "filetools/ColumnPickerWidget.h"
#include "filetools/CompareColumnsWindow.h"
#include "filetools/MergeFilesWindow.h"
#include "filetools/SplitFileWindow.h"
#include "mainwindow/toolwindows/CompareColumnsGlue.h"
#include "mainwindow/workspace/TabBar.h"
#include "io/ImportWindow.h"
#include "mainwindow/workspace/SideBar.h"
#include "mainwindow/window_helpers.h"
#include "prompt_slots.h"
#include "panels/FileExtensionsWidget.h"
#include "panels/FindReplaceWidget.h"
#include "panels/PreferencesWindow.h"
#include "panels/SettingsWidget.h"
#include "panels/ShortcutsWidget.h"
#include "panels/UtilitiesPanelWidget.h"
#include "settings/SettingIds.h"
#include "support/ModalAnswerer.h"
#include "widgets/SearchEdit.h"
#include "widgets/ToggleButton.h"
#include "widgets/ToggleButtonBase.h"
#include "widgets/WidthFitting.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>
#include <tuple>

using namespace windowtest;

namespace {

// The program's catalogue and Qt's for one language, read beside the program's own; English
// has none and keeps the source texts.
struct Catalogues
{
    explicit Catalogues(LanguageType language)
    {
        if (language == LANGUAGE_ENGLISH)
            return;
        const LanguageInfo* info = findLanguage(language);
        program = std::make_unique<QTranslator>();
        qt = std::make_unique<QTranslator>();
        loaded = info && loadTranslation(*info, *program, {}) &&
                 qt->load(QStringLiteral("qtbase_") + info->qtCode, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    QString text(const char* context, const char* source) const
    {
        const QString translated = program ? program->translate(context, source) : QString();
        return translated.isEmpty() ? QString::fromUtf8(source) : translated;
    }
    QString qtText(const char* context, const char* source) const
    {
        const QString translated = qt ? qt->translate(context, source) : QString();
        return translated.isEmpty() ? QString::fromUtf8(source) : translated;
    }

    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
    bool loaded = true;
};

// Types a text of any script, a key press and release for each character.
void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The titles of the menu bar as written, accelerators included.
QStringList menuTitles(MainWindow* window)
{
    QStringList titles;
    for (QAction* action : window->windowMenuBar()->actions())
        if (action->isVisible())
            titles << action->text();
    return titles;
}

// Every text a part of a window shows or tells: its title, labels, buttons, group titles,
// placeholders, tool tips, tab names, the items of fixed choice lists and column headings;
// those of a part inside it left out where one is given.
QStringList partTexts(const QWidget* root, const QWidget* leftOut = nullptr)
{
    QStringList texts;
    const auto add = [&texts](const QString& text) {
        if (!text.trimmed().isEmpty())
            texts << text;
    };
    if (root->isWindow())
        add(root->windowTitle());
    QList<const QWidget*> widgets = root->findChildren<const QWidget*>();
    widgets.prepend(root);
    for (const QWidget* widget : widgets) {
        if (leftOut && (widget == leftOut || leftOut->isAncestorOf(widget)))
            continue;
        add(widget->toolTip());
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            add(label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            add(button->text());
        } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            add(box->title());
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            add(edit->placeholderText());
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs->tabText(i));
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < combo->count() && !combo->isEditable(); ++i)
                add(combo->itemText(i));
        } else if (const auto* header = qobject_cast<const QHeaderView*>(widget); header && header->model()) {
            for (int i = 0; i < header->count(); ++i)
                add(header->model()->headerData(i, header->orientation()).toString());
        }
    }
    return texts;
}

// The texts the part left open shows and a part opened afresh does not, and those it lacks.
QStringList staleTexts(const QStringList& kept, QStringList fresh)
{
    QStringList stale;
    for (const QString& text : kept)
        if (!fresh.removeOne(text))
            stale << QStringLiteral("shows ") + text;
    for (const QString& text : fresh)
        stale << QStringLiteral("lacks ") + text;
    return stale;
}

enum class OpenPart {
    Preferences,
    FindBar,
    SideBar,
    UtilitiesPanel,
    StatusBar,
    SplitFile,
    FileAnalysis,
    Import,
    Compare,
    PivotTable,
    Merge,
};

// Opens the part of the window by its command; null when it did not open.
QWidget* openPart(MainWindow* window, OpenPart part)
{
    switch (part) {
    case OpenPart::Preferences:
        return window->commandPreferences() ? window->preferencesWindow() : nullptr;
    case OpenPart::FindBar:
        return window->commandReplacePrompt() ? window->findReplaceWidget() : nullptr;
    case OpenPart::SideBar:
        if (!window->sideBar() || !window->sideBar()->isVisible())
            window->commandToggleShowSideBar();
        return window->sideBar();
    case OpenPart::UtilitiesPanel:
        if (!window->utilitiesPanel() || !window->utilitiesPanel()->isVisible())
            window->commandToggleShowUtilitiesPanel();
        return window->utilitiesPanel();
    case OpenPart::StatusBar:
        return window->findChild<QStatusBar*>();
    case OpenPart::SplitFile:
        return window->commandSplitFile() ? window->findChild<SplitFileWindow*>() : nullptr;
    case OpenPart::FileAnalysis:
        return window->commandStatisticsAllColumns() ? window->fileAnalysisContainer() : nullptr;
    case OpenPart::Import:
        return window->commandImport() ? window->importWindow() : nullptr;
    case OpenPart::Compare:
        return window->commandCompareAndReconcileColumns() && window->compareColumnsGlue()
                   ? window->compareColumnsGlue()->window()
                   : nullptr;
    case OpenPart::PivotTable:
        // Both columns, selected from the first cell, placed by the command.
        return window->commandSelectRight() && window->commandPivotTableSelectedColumns()
                   ? window->fileAnalysisContainer()->findChild<PivotTableWidget*>()
                   : nullptr;
    case OpenPart::Merge:
        return window->commandMergeFiles() ? window->mergeFilesWindow() : nullptr;
    }
    return nullptr;
}

// Lists the files in the merge window as a user does, by its "Browse…" button (its text read in
// the language shown) and the files chosen in the file dialog, and ticks their shared column "a"
// as the key; true once they are listed and the key ticked.
bool listMergeFiles(QWidget* part, const Catalogues& catalogues, const QStringList& paths)
{
    auto* window = qobject_cast<MergeFilesWindow*>(part);
    if (!window)
        return false;
    window->chooseFiles = [paths](QWidget*, const QString&, const QString&, const QString&) { return paths; };
    const QString browse = catalogues.text("MergeFilesWindow", "Browse…");
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->text() == browse)
            button->click();
    auto* columns = window->findChild<QTableWidget*>(QStringLiteral("mergeColumns"));
    for (int row = 0; columns && row < columns->rowCount(); ++row)
        if (columns->item(row, 1) && columns->item(row, 1)->text() == QStringLiteral("a"))
            if (auto* key = qobject_cast<QAbstractButton*>(columns->cellWidget(row, 0)))
                key->click();
    // The widgets of the rows the list replaced go, as at the event loop's next turn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window->countSources() == paths.size() && window->config().key_columns == QStringList{QStringLiteral("a")};
}

// Compares, in the compare window, the table's first column as side A with its second as side B,
// as a user does: the "Current" button of each side (its text read in the language shown), then
// a click on the column; true once the result is shown.
bool showComparison(QWidget* part, const Catalogues& catalogues)
{
    auto* window = qobject_cast<CompareColumnsWindow*>(part);
    if (!window)
        return false;
    const QString current = catalogues.text("ColumnPickerWidget", "Current");
    const std::pair<ColumnPickerWidget*, int> sides[] = {{window->pickerA(), 0}, {window->pickerB(), 1}};
    for (const auto& [side, column] : sides) {
        for (QPushButton* button : side->findChildren<QPushButton*>())
            if (button->text() == current)
                button->click();
        QTableWidget* columns = side->columnList();
        if (!QTest::qWaitFor([columns, column] { return columns->rowCount() > column; }))
            return false;
        columns->scrollToItem(columns->item(column, 0));
        QTest::mouseClick(columns->viewport(), Qt::LeftButton, {},
                          columns->visualItemRect(columns->item(column, 0)).center());
    }
    return QTest::qWaitFor([window] {
        return !window->isComparing() && window->resultValues(0) == QStringList{QStringLiteral("c")} &&
               window->resultValues(2) == QStringList{QStringLiteral("d")};
    });
}

// What the user has in hand in a part: the texts typed, the choices made, the pages shown.
QStringList userState(const QWidget* root)
{
    QStringList state;
    for (const QWidget* widget : root->findChildren<const QWidget*>()) {
        const QString name = QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ');
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            // A choice box's or a spin box's own line is read through the box.
            if (!qobject_cast<const QComboBox*>(edit->parentWidget()) &&
                !qobject_cast<const QAbstractSpinBox*>(edit->parentWidget()))
                state << name + edit->text();
        } else if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget)) {
            state << name + text->toPlainText();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget); button && button->isCheckable()) {
            state << name + QString::number(button->isChecked());
        } else if (const auto* box = qobject_cast<const QGroupBox*>(widget); box && box->isCheckable()) {
            state << name + QString::number(box->isChecked());
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            state << name + QString::number(combo->currentIndex());
        } else if (const auto* spin = qobject_cast<const QSpinBox*>(widget)) {
            state << name + QString::number(spin->value());
        } else if (const auto* spin = qobject_cast<const QDoubleSpinBox*>(widget)) {
            // The value, which the new language may write with another decimal sign.
            state << name + QString::number(spin->value());
        } else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget)) {
            state << name + spin->text();
        } else if (const auto* stack = qobject_cast<const QStackedWidget*>(widget)) {
            state << name + QString::number(stack->currentIndex());
        }
    }
    return state;
}

// The columns placed in each list of a pivot tab, for the pivot part; empty for another.
QStringList pivotEntries(const QWidget* part)
{
    const auto* pivot = qobject_cast<const PivotTableWidget*>(part);
    if (!pivot)
        return {};
    PivotTableControlsWidget* controls = pivot->controls();
    QStringList entries;
    for (ColumnListTableWidget* list : {controls->leftList(), controls->topList(), controls->dataList()})
        entries << controls->entryTitles(list).join(QLatin1Char(',')) + QLatin1Char(';');
    return entries;
}

// Does in the part what a user does before the switch: types into a field, makes a choice;
// false for a part where the user keeps nothing of that kind.
bool useThePart(QWidget* part, OpenPart which)
{
    const auto radio = [part](const QString& text) {
        for (QAbstractButton* button : part->findChildren<QAbstractButton*>())
            if (button->text() == text && button->isCheckable())
                return button;
        return static_cast<QAbstractButton*>(nullptr);
    };
    switch (which) {
    case OpenPart::SplitFile:
        radio(QStringLiteral("Explicit Ranges"))->click();
        QTest::keyClicks(part->findChildren<QPlainTextEdit*>().constFirst(), QStringLiteral("20, 31"));
        radio(QStringLiteral("Column-Wise"))->click();
        return true;
    case OpenPart::FileAnalysis:
        for (ToggleButton* toggle : part->findChildren<ToggleButton*>())
            if (toggle->text() == QStringLiteral("Hide Columns with No Data"))
                toggle->switchButton()->click();
        return true;
    case OpenPart::Import: {
        auto* folder = part->findChild<QLineEdit*>(QStringLiteral("saveDirEdit"));
        folder->clear();
        QTest::keyClicks(folder, QStringLiteral("kept"));
        part->findChildren<QComboBox*>().constLast()->setCurrentIndex(1);
        return true;
    }
    case OpenPart::Compare: {
        auto* window = qobject_cast<CompareColumnsWindow*>(part);
        window->caseSensitiveSwitch()->switchButton()->click();
        return true;
    }
    case OpenPart::PivotTable: {
        // The second column switched off in its list, a second measure and no separators.
        PivotTableControlsWidget* controls = qobject_cast<PivotTableWidget*>(part)->controls();
        qobject_cast<QAbstractButton*>(controls->leftList()->cellWidget(1, 0))->click();
        controls->measureBox(Mean)->click();
        controls->thousandsToggle()->switchButton()->click();
        return true;
    }
    case OpenPart::Merge: {
        radio(QStringLiteral("Intersection"))->click();
        radio(QStringLiteral("Descending Order"))->click();
        QLineEdit* separator = part->findChild<QComboBox*>(QStringLiteral("namingSeparator"))->lineEdit();
        separator->selectAll();
        QTest::keyClicks(separator, QStringLiteral("~"));
        return true;
    }
    default:
        return false;
    }
}

} // namespace

class TestLanguageSwitch : public QObject
{
    Q_OBJECT

private slots:
    void switchesByThePrompt()
    {
        GridFixture f(QStringLiteral("t.csv"), QStringLiteral("a,b|c,d"), 1);
        const QStringList english = menuTitles(f.window);
        QVERIFY(english.contains(QStringLiteral("&File")));
        const std::pair<const char*, LanguageType> steps[] = {
            {"German", LANGUAGE_GERMAN}, {"Japanese", LANGUAGE_JAPANESE}, {"English", LANGUAGE_ENGLISH}};
        for (const auto& [name, language] : steps) {
            const QByteArray step = QByteArray("switched to ") + name;
            const Catalogues catalogues(language);
            QVERIFY2(catalogues.loaded, step.constData());
            QVERIFY2(chooseLanguage(f.window, QString::fromLatin1(name)), step.constData());
            QCOMPARE(f.settings.getLanguage(), language);

            // The menu bar's titles, each the catalogue's word for its English title.
            const QStringList titles = menuTitles(f.window);
            QCOMPARE(titles.size(), english.size());
            for (int i = 0; i < titles.size(); ++i)
                QCOMPARE(stripMnemonics(titles[i]),
                         stripMnemonics(catalogues.text("MainWindow", english[i].toUtf8().constData())));
            if (language != LANGUAGE_ENGLISH)
                QVERIFY2(titles != english, step.constData());

            // The palette finds Set Language by its name in the language, and the command
            // asks in that language.
            QVERIFY(f.window->commandCommandLauncher());
            QVERIFY(f.window->launcher() && f.window->launcher()->promptEditor());
            typeText(f.window->launcher()->promptEditor(), catalogues.text("Commands", "Set Language"));
            QTest::keyClick(f.window->launcher()->promptEditor(), Qt::Key_Return);
            QCOMPARE(promptText(f.window), catalogues.text("MainWindow", "Select a Language:"));
            QTest::keyClick(f.window->launcher()->promptEditor(), Qt::Key_Escape);
            QVERIFY(promptText(f.window).isEmpty());

            // The side bar's caption.
            QStringList captions;
            for (const QLabel* label : f.window->sideBar()->findChildren<QLabel*>())
                captions << label->text();
            QVERIFY2(captions.contains(catalogues.text("SideBar", "Open Files")), qPrintable(captions.join(", ")));

            // The status bar names the table's delimiter as the file properties' list does.
            const QString comma = language == LANGUAGE_ENGLISH ? QStringLiteral("comma (,)")
                                                               : catalogues.text("DelimiterOptions", "Comma (,)");
            QCOMPARE(f.window->statusLabels().delimiter->text(), catalogues.text("MainWindow", "Delimiter: %1").arg(comma));

            // A tool window opened afterwards (the one closed before is gone, as after the
            // user's close).
            QVERIFY(f.window->commandPreferences());
            QWidget* preferences = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && top->windowTitle().endsWith(QStringLiteral(" - Quillgrid")) && top != f.window)
                    preferences = top;
            QVERIFY(preferences);
            QCOMPARE(preferences->windowTitle(), catalogues.text("PreferencesWindow", "Preferences - %1").arg("Quillgrid"));
            preferences->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

            // Qt's own button of a standard box.
            QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Cancel);
            QCOMPARE(box.button(QMessageBox::Cancel)->text(), catalogues.qtText("QPlatformTheme", "Cancel"));
        }
    }

    // The preferences window left open speaks each language the user switches to, by the Set
    // Language prompt and by its own Language setting, and keeps its page, its scroll position,
    // a search and a shortcut typed but not yet applied.
    void openPreferencesFollowTheSwitch()
    {
        GridFixture f(QStringLiteral("t.csv"), QStringLiteral("a,b|c,d"), 1);
        // The application's relay of a changed setting back to the window.
        connect(f.window, &MainWindow::settingUpdatedSignal, f.window, &MainWindow::setSetting);
        QVERIFY(f.window->commandEditKeyboardShortcuts());
        QPointer<PreferencesWindow> window = f.window->preferencesWindow();
        QVERIFY(window);
        SettingsWidget* settings = window->settingsPage();
        ShortcutsWidget* shortcuts = window->shortcutsPage();
        FileExtensionsWidget* extensions = window->fileExtensionsPage();
        QSignalSpy applied(f.window, &MainWindow::shortcutUpdatedSignal);

        QTest::keyClicks(settings->searchEdit(), QStringLiteral("row"));
        QScrollBar* scroll = shortcuts->scrollArea()->verticalScrollBar();
        QVERIFY(scroll->maximum() > 100);
        scroll->setValue(scroll->maximum() / 2);
        const int scrolled = scroll->value();
        const int saveRow = shortcuts->rowOfCommand(QStringLiteral("Save File"));
        QVERIFY(saveRow >= 0);
        QLineEdit* typed = shortcuts->shortcutEdit(saveRow);
        typed->clear();
        QTest::keyClicks(typed, QStringLiteral("ctrl+alt+y"));
        const auto languageCombo = [settings] { return qobject_cast<QComboBox*>(settings->editorOf(SettingId::Language)); };
        QVERIFY(languageCombo());

        enum class Road { Prompt, Setting };
        const std::tuple<const char*, LanguageType, Road> steps[] = {
            {"German", LANGUAGE_GERMAN, Road::Prompt},     {"Japanese", LANGUAGE_JAPANESE, Road::Prompt},
            {"English", LANGUAGE_ENGLISH, Road::Prompt},   {"German", LANGUAGE_GERMAN, Road::Setting},
            {"English", LANGUAGE_ENGLISH, Road::Setting}};
        for (const auto& [name, language, road] : steps) {
            const QByteArray step = QByteArray(road == Road::Prompt ? "prompt: " : "setting: ") + name;
            const Catalogues c(language);
            QVERIFY2(c.loaded, step.constData());
            if (road == Road::Prompt) {
                QVERIFY2(chooseLanguage(f.window, QString::fromLatin1(name)), step.constData());
            } else {
                QComboBox* combo = languageCombo();
                combo->setCurrentIndex(combo->findData(QString::fromLatin1(name)));
            }
            // The event loop hands the windows the change of language.
            QCoreApplication::processEvents();
            QCOMPARE(f.settings.getLanguage(), language);
            QVERIFY2(window, step.constData());

            // The window's own texts.
            QCOMPARE(window->windowTitle(), c.text("PreferencesWindow", "Preferences - %1").arg("Quillgrid"));
            const char* const pages[] = {"Settings", "Keyboard Shortcuts", "File Extension Options"};
            for (int i = 0; i < 3; ++i)
                QCOMPARE(window->tabWidget()->tabText(i), c.text("PreferencesWindow", pages[i]));
            QCOMPARE(window->closeButton()->text(), c.text("PreferencesWindow", "Close"));

            // Each page's headings, buttons, names and choices.
            QStringList labels;
            for (const QLabel* label : window->findChildren<QLabel*>())
                labels << label->text();
            const std::pair<const char*, const char*> headings[] = {{"SettingsWidget", "Global Settings"},
                                                                    {"SettingsWidget", "Default Table Settings"},
                                                                    {"ShortcutsWidget", "Shortcuts"},
                                                                    {"FileExtensionsWidget", "File Extension Parameters"}};
            for (const auto& [context, source] : headings)
                QVERIFY2(labels.contains(c.text(context, source)), qPrintable(step + ": " + source));
            QCOMPARE(settings->searchEdit()->placeholderText(), c.text("SettingsWidget", "Search"));
            QCOMPARE(settings->restoreDefaultsButton()->text(), c.text("SettingsWidget", "Restore Default Settings"));
            QCOMPARE(settings->filePropertiesButton()->text(), c.text("SettingsWidget", "File Properties"));
            QCOMPARE(settings->defaultButtonOf(SettingId::ShadeEveryOtherRow)->text(), c.text("SettingsWidget", "Default"));
            auto* numbers = qobject_cast<QComboBox*>(settings->editorOf(SettingId::NumberFormat));
            QCOMPARE(numbers->itemText(0), c.text("SettingsWidget", "Dot Decimal (1,234.56)"));
            // The language in effect is named alone, every other with its own name beside.
            QComboBox* languages = languageCombo();
            QCOMPARE(languages->currentData().toString(), QString::fromLatin1(name));
            const QString german = c.text("Utilities", "German");
            const QString ownName = languageDisplayName(*findLanguage(LANGUAGE_GERMAN), LanguageNameStyle::NativeName);
            QCOMPARE(languages->itemText(languages->findData(QStringLiteral("German"))),
                     language == LANGUAGE_GERMAN ? german : QStringLiteral("%1 (%2)").arg(german, ownName));
            QCOMPARE(shortcuts->restoreDefaultsButton()->text(), c.text("ShortcutsWidget", "Restore Default Shortcuts"));
            QCOMPARE(shortcuts->defaultButton(saveRow)->text(), c.text("ShortcutsWidget", "Default"));
            // A command's name as the menus and the palette read it.
            QVERIFY2(shortcuts->nameLabel(saveRow)->text().contains(commandNameTr(QStringLiteral("Save File"))),
                     qPrintable(shortcuts->nameLabel(saveRow)->text()));
            QCOMPARE(extensions->restoreDefaultsButton()->text(),
                     c.text("FileExtensionsWidget", "Restore Default Parameters"));
            QCOMPARE(extensions->table()->horizontalHeaderItem(0)->text(), c.text("FileExtensionsWidget", "Extension"));

            // What the user had in hand.
            QCOMPARE(window->tabWidget()->currentIndex(), PreferencesWindow::ShortcutsTab);
            QCOMPARE(scroll->value(), scrolled);
            QCOMPARE(settings->searchEdit()->text(), QStringLiteral("row"));
            QCOMPARE(typed->text(), QStringLiteral("ctrl+alt+y"));
        }
        QTRY_COMPARE(applied.count(), 1);
        QCOMPARE(applied.at(0).at(0).value<Command>().shortcut, QStringLiteral("ctrl+alt+y"));
    }

    // A window that starts in German, as a first start under a German desktop does: the menu a
    // right click on a tab opens, and the one beside the tabs, list the commands in German (the
    // three entries of the strip's own stay English).
    void tabMenuSpeaksTheStartLanguage_data()
    {
        QTest::addColumn<bool>("onTab");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("on a tab") << true
                                  << QStringList{"Close File",
                                                 "Close All Files",
                                                 "=Close All Files to the Left",
                                                 "=Close All Files to the Right",
                                                 "",
                                                 "Copy File Path to Clipboard",
                                                 "Copy Folder Path to Clipboard",
                                                 "Copy File Name to Clipboard",
                                                 "",
                                                 "Rename File",
                                                 "Duplicate File",
                                                 "Move File",
                                                 "Delete File",
                                                 "",
                                                 "Show File in File System",
                                                 "Open External Terminal to File's Directory",
                                                 "Open File in Text Editor",
                                                 "",
                                                 "=Hide Tab Bar"};
        QTest::newRow("beside the tabs") << false << QStringList{"New File", "", "=Hide Tab Bar"};
    }
    void tabMenuSpeaksTheStartLanguage()
    {
        QFETCH(bool, onTab);
        QFETCH(QStringList, entries);
        const Catalogues german(LANGUAGE_GERMAN);
        QVERIFY(german.loaded);
        WindowFixture english;
        QVERIFY(chooseLanguage(english.window, QStringLiteral("English")));
        Settings settings;
        settings.setInt(SettingId::Language, LANGUAGE_GERMAN);
        auto window = std::make_unique<MainWindow>(settings, Commands(), defaultExtensions(), MainWindowConfig(),
                                                   WindowStart::UntitledTable);
        const auto backToEnglish = qScopeGuard([&window] { chooseLanguage(window.get(), QStringLiteral("English")); });
        window->resize(900, 600);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(window->openFiles({english.write(QStringLiteral("orders.csv"), "id,name\n1,Ann\n")}));

        TabBar* bar = window->tabBar();
        QTabBar* strip = bar->tabStrip();
        const QRect tab = strip->tabRect(strip->currentIndex());
        const QPoint click = strip->mapTo(bar, onTab ? tab.center() : QPoint(strip->width() - 5, tab.center().y()));
        QVERIFY(onTab ? strip->tabAt(strip->mapFrom(bar, click)) >= 0 : strip->tabAt(strip->mapFrom(bar, click)) < 0);
        QStringList shown;
        QTimer::singleShot(0, [&shown] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (const QAction* entry : menu->actions())
                shown << entry->text();
            menu->close();
        });
        emit bar->customContextMenuRequested(click);

        // A command's name as its menu entry reads, without the letter the menus underline.
        QStringList expected;
        for (const QString& entry : entries)
            expected << (entry.startsWith(QLatin1Char('=')) ? entry.mid(1)
                                                            : stripMnemonics(german.text("Commands", entry.toUtf8().constData())));
        QVERIFY(expected.first() != entries.first());
        QCOMPARE(shown, expected);
    }

    // Every part of a window that stays open across a switch to German shows what the same
    // part opened afterwards shows, in a window over the same file.
    void openPartsFollowTheSwitch_data()
    {
        QTest::addColumn<int>("part");
        QTest::newRow("preferences") << int(OpenPart::Preferences);
        QTest::newRow("find bar") << int(OpenPart::FindBar);
        QTest::newRow("side bar") << int(OpenPart::SideBar);
        QTest::newRow("utilities panel") << int(OpenPart::UtilitiesPanel);
        QTest::newRow("status bar") << int(OpenPart::StatusBar);
        QTest::newRow("split file") << int(OpenPart::SplitFile);
        QTest::newRow("file analysis") << int(OpenPart::FileAnalysis);
        QTest::newRow("import") << int(OpenPart::Import);
        QTest::newRow("compare") << int(OpenPart::Compare);
        QTest::newRow("pivot table") << int(OpenPart::PivotTable);
        QTest::newRow("merge") << int(OpenPart::Merge);
    }
    void openPartsFollowTheSwitch()
    {
        QFETCH(int, part);
        GridFixture f(QStringLiteral("t.csv"), QStringLiteral("a,b|c,d"), 1);
        QPointer<QWidget> kept = openPart(f.window, OpenPart(part));
        QVERIFY(kept);
        const QStringList mergePaths = OpenPart(part) == OpenPart::Merge
                                           ? QStringList{f.path, f.write(QStringLiteral("u.csv"), "a,e\nc,f\n")}
                                           : QStringList();
        if (OpenPart(part) == OpenPart::Merge)
            QVERIFY(listMergeFiles(kept, Catalogues(LANGUAGE_ENGLISH), mergePaths));
        const bool used = useThePart(kept, OpenPart(part));
        if (OpenPart(part) == OpenPart::Compare)
            QVERIFY(showComparison(kept, Catalogues(LANGUAGE_ENGLISH)));
        const QStringList english = partTexts(kept);
        const QStringList inHand = userState(kept);
        const QStringList placed = pivotEntries(kept);
        QVERIFY(chooseLanguage(f.window, QStringLiteral("German")));
        QCoreApplication::processEvents();
        const auto backToEnglish = qScopeGuard([&f] { chooseLanguage(f.window, QStringLiteral("English")); });
        QVERIFY(kept);

        auto fresh = std::make_unique<MainWindow>(f.settings, Commands(), defaultExtensions(), MainWindowConfig(),
                                                  WindowStart::UntitledTable);
        fresh->resize(f.window->size());
        fresh->show();
        QVERIFY(fresh->openFiles({f.path}));
        QWidget* reference = openPart(fresh.get(), OpenPart(part));
        QVERIFY(reference);
        // A comparison shown before the switch is shown after it; the fresh window shows the same.
        if (OpenPart(part) == OpenPart::Compare) {
            const Catalogues german(LANGUAGE_GERMAN);
            QVERIFY(german.loaded);
            QVERIFY(showComparison(reference, german));
            const auto* compare = qobject_cast<const CompareColumnsWindow*>(kept.data());
            QCOMPARE(compare->resultValues(0), QStringList{"c"});
            QCOMPARE(compare->resultValues(2), QStringList{"d"});
        }
        // The files listed before the switch stay listed, the separator typed stays typed; the
        // fresh window lists the same files.
        if (OpenPart(part) == OpenPart::Merge) {
            const Catalogues german(LANGUAGE_GERMAN);
            QVERIFY(german.loaded);
            QVERIFY(listMergeFiles(reference, german, mergePaths));
            const auto* merge = qobject_cast<const MergeFilesWindow*>(kept.data());
            QStringList listed;
            for (const MergeSourceEntry& entry : merge->sources())
                listed << entry.filepath;
            QCOMPARE(listed, mergePaths);
            QCOMPARE(merge->config().naming_separator, QStringLiteral("~"));
            QCOMPARE(merge->config().record_selection, MergeRecordSelection::Intersection);
            QCOMPARE(merge->config().row_order, MergeRowOrder::Descending);
        }
        // The analysis window's pivot tab is left out; the pivot row compares it with columns placed.
        const auto pivotOf = [](const QWidget* root) { return root->findChild<const PivotTableWidget*>(); };
        // An analysis under way in either window shows its progress until it ends.
        QTRY_VERIFY(partTexts(reference, pivotOf(reference)) != english);
        QTRY_COMPARE(staleTexts(partTexts(kept, pivotOf(kept)), partTexts(reference, pivotOf(reference))),
                     QStringList());
        if (used)
            QCOMPARE(userState(kept), inHand);
        QCOMPARE(pivotEntries(kept), placed);
        // A switch shows its text beside it.
        for (const ToggleButton* toggle : kept->findChildren<const ToggleButton*>())
            QVERIFY2(toggle->text().isEmpty() || (toggle->label() && toggle->label()->text() == toggle->text()),
                     qPrintable(toggle->text()));
    }

    // Every prompt left open across a switch to German shows the texts the same prompt opened
    // afterwards shows: it is shown again at its step.
    void openPromptsFollowTheSwitch()
    {
        GridFixture f(QStringLiteral("t.csv"), QStringLiteral("a,b|c,d"), 1);
        const auto texts = [&f] {
            Launcher* launcher = f.window->launcher();
            if (!launcher || !launcher->isVisible())
                return QStringList();
            const QLabel* guide = launcher->descriptionLabel();
            return QStringList{launcher->promptLabel()->text(), guide ? guide->text() : QString()};
        };
        const auto backToEnglish = qScopeGuard([&f] { f.window->setLanguage(LANGUAGE_ENGLISH); });
        support::ModalAnswerer closesAnyQuestion;
        int followed = 0;
        for (const QByteArray& slot : promptSlots()) {
            f.window->setLanguage(LANGUAGE_ENGLISH);
            QVERIFY2(openPrompt(f.window, slot), slot.constData());
            const QStringList english = texts();
            if (english.isEmpty())
                continue;
            f.window->setLanguage(LANGUAGE_GERMAN);
            const QStringList shown = texts();
            escapePrompts(f.window);
            QVERIFY2(openPrompt(f.window, slot), slot.constData());
            const QStringList reference = texts();
            escapePrompts(f.window);
            QCOMPARE(shown, reference);
            followed += int(reference != english);
        }
        // The prompts do speak German: the comparison saw the switch.
        QVERIFY(followed > 0);
    }

    // A chain left open at a later step across a switch to German shows that step and its
    // breadcrumbs as the same chain walked afterwards in German does.
    void openChainStepsFollowTheSwitch()
    {
        GridFixture f(QStringLiteral("t.csv"), QStringLiteral("a,b,c|d,e,f"), 1);
        const auto walk = [&f](const ChainRoad& road) {
            f.view->tableModel()->setSelectionWithMainCell(Range(1, 1, IndexModel),
                                                           RangeVector({Range(1, 1, 1, 2, IndexModel)}));
            f.window->windowCommands().at(QString::fromLatin1(road.command)).action->trigger();
            for (const char* answer : road.answers) {
                Launcher* launcher = f.window->launcher();
                if (!launcher)
                    return;
                const QString typed = QString::fromUtf8(answer);
                answerPrompt(launcher, typed);
            }
        };
        // The step shown and its breadcrumbs, each as its prompt line and answer.
        const auto texts = [&f] {
            QStringList shown;
            for (const PrevOptionWidget* crumb : f.window->currentPane()->prevOptions())
                shown << crumb->promptLabel()->text() + QStringLiteral(" | ") + crumb->responseLabel()->text();
            if (Launcher* launcher = f.window->launcher(); launcher && launcher->isVisible())
                shown << launcher->promptLabel()->text();
            return shown;
        };
        const auto backToEnglish = qScopeGuard([&f] { f.window->setLanguage(LANGUAGE_ENGLISH); });
        bool crumbsFollowed = false;
        for (const ChainRoad& road : kChainRoads) {
            // Each answer leaves a breadcrumb; the chain waits at the step after the last one.
            f.window->setLanguage(LANGUAGE_ENGLISH);
            walk(road);
            const QStringList english = texts();
            QVERIFY2(english.size() == int(road.answers.size()) + 1, road.command);
            f.window->setLanguage(LANGUAGE_GERMAN);
            const QStringList shown = texts();
            escapePrompts(f.window);
            walk(road);
            const QStringList reference = texts();
            escapePrompts(f.window);
            QCOMPARE(shown, reference);
            crumbsFollowed = crumbsFollowed || (!english.isEmpty() && english.first() != reference.first());
        }
        QVERIFY(crumbsFollowed);
    }
};

QTEST_MAIN(TestLanguageSwitch)
#include "test_language_switch.moc"
