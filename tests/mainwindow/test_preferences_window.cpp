/*
 * Drives the preferences window through the main window's commands and checks what comes back: the
 * page shown, the window's lifetime, the signals an edit sends, the layout when narrow and the
 * fallback the text editor row names. Each test builds its own WindowFixture. Closing destroys the
 * window only after the event loop has run, so tests wait until it is gone before they ask for a
 * new one. Pages, editors and buttons fetched from a window must be fetched again from the next
 * one.
 */
#include "window_helpers.h"
#include "support/OffscreenScreens.h"

#include "panels/FileExtensionsWidget.h"
#include "support/EnvironmentChange.h"
#include "panels/PreferencesWindow.h"
#include "panels/SettingsWidget.h"
#include "panels/ShortcutsWidget.h"
#include "widgets/SearchEdit.h"
#include "widgets/ToggleButton.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

using windowtest::WindowFixture;

// QTEST_MAIN calls the static initMain() before it constructs the QApplication, so the screen size
// is settled before a window can exist.
class TestPreferencesWindow : public QObject
{
    Q_OBJECT

public:
    // A screen on which the tool windows open at their own sizes.
    static void initMain() { support::useOffscreenScreens({QSize(1920, 1080)}); }

private slots:
    void commandsOpenTheirPage()
    {
        WindowFixture f;
        f.window->show();
        QVERIFY(f.action(QStringLiteral("Preferences"))->isEnabled());
        QVERIFY(f.window->commandEditSettings());
        PreferencesWindow* window = f.window->preferencesWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->tabWidget()->currentIndex(), PreferencesWindow::SettingsTab);
        // 850 x 600, wider where the file extensions' table needs it.
        QCOMPARE(window->height(), 600);
        QVERIFY(window->width() >= 850);
        // Both counts follow the lists of settings: a setting added to or taken from either list
        // has to change its number here.
        QCOMPARE(window->settingsPage()->globalSettings().size(), size_t(33));
        QCOMPARE(window->settingsPage()->defaultTableSettings().size(), size_t(15));

        // Asked again while open: the same window on the shortcuts page, its search field focused.
        QVERIFY(f.window->commandEditKeyboardShortcuts());
        QCOMPARE(f.window->preferencesWindow(), window);
        QCOMPARE(window->tabWidget()->currentIndex(), PreferencesWindow::ShortcutsTab);
        // Focus comes through the event loop, hence the polling. The cast is there because
        // QCOMPARE wants one type on both sides.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->shortcutsPage()->searchEdit()));
        QVERIFY(f.window->commandEditFileExtensionOptions());
        QCOMPARE(window->tabWidget()->currentIndex(), PreferencesWindow::FileExtensionsTab);

        // Closed, it is destroyed; the next request builds a new one.
        QPointer<PreferencesWindow> old = window;
        // QPointer turns null on deletion, so !old proves the window destroyed and not just
        // hidden; the plain pointer dangles afterwards.
        window->closeButton()->click();
        QTRY_VERIFY(!old);
        QVERIFY(!f.window->preferencesWindow());
        QVERIFY(f.window->commandPreferences());
        QVERIFY(f.window->preferencesWindow());
    }

    // Escape in the search field empties it first; on the empty field it closes the window as
    // its Close button does.
    void escapeEmptiesTheSearchThenCloses()
    {
        WindowFixture f;
        f.window->show();
        QVERIFY(f.window->commandEditKeyboardShortcuts());
        QPointer<PreferencesWindow> window = f.window->preferencesWindow();
        QVERIFY(window);
        SearchEdit* search = window->shortcutsPage()->searchEdit();
        QTest::keyClicks(search, QStringLiteral("save"));
        QTest::keyClick(search, Qt::Key_Escape);
        QVERIFY(search->text().isEmpty());
        // The first Escape must be used up by the field; passed on to the window, it would close
        // it along with the search.
        QVERIFY(window->isVisible());
        QTest::keyClick(search, Qt::Key_Escape);
        QTRY_VERIFY(!window);
        QVERIFY(!f.window->preferencesWindow());
    }

    void aSettingChangeLeavesOnce()
    {
        WindowFixture f;
        QVERIFY(f.window->commandEditSettings());
        SettingsWidget* page = f.window->preferencesWindow()->settingsPage();
        // The spy starts after the page is built, so whatever filling the editors emits stays out
        // of the counts. They run on: 1 after the toggle, 2 after the first Default, still 2 after
        // the second.
        QSignalSpy spy(f.window, &MainWindow::settingUpdatedSignal);
        auto* toggle = qobject_cast<ToggleButton*>(page->editorOf(SettingId::ShadeEveryOtherRow));
        QVERIFY(toggle);
        const bool before = f.window->windowSettings().getBool(SettingId::ShadeEveryOtherRow);
        toggle->setChecked(!before);
        QCOMPARE(spy.count(), 1);
        const Setting setting = spy.at(0).at(0).value<Setting>();
        QCOMPARE(setting.id, int(SettingId::ShadeEveryOtherRow));
        QCOMPARE(setting.value.toBool(), !before);
        // Default flips it back and is announced once; a second Default changes nothing.
        page->defaultButtonOf(SettingId::ShadeEveryOtherRow)->click();
        QCOMPARE(spy.count(), 2);
        page->defaultButtonOf(SettingId::ShadeEveryOtherRow)->click();
        QCOMPARE(spy.count(), 2);
        // A spin box value is announced as decimal text.
        auto* size = qobject_cast<QSpinBox*>(page->editorOf(SettingId::TextSize));
        QVERIFY(size);
        size->stepUp();
        QCOMPARE(spy.last().at(0).value<Setting>().value, QVariant(QString::number(size->value())));
    }

    void anExtensionRowReachesTheNextOpenedFile()
    {
        WindowFixture f;
        // Feeds the announced options back into the same window, whose openFiles() is to use them.
        // Connected before the edit, since a signal sent earlier would not reach this receiver.
        connect(f.window, &MainWindow::fileExtensionOptionsUpdatedSignal, f.window,
                &MainWindow::setFileExtensionOptions);
        QVERIFY(f.window->commandEditFileExtensionOptions());
        FileExtensionsWidget* page = f.window->preferencesWindow()->fileExtensionsPage();
        int dsvRow = -1;
        for (int row = 0; row < page->table()->rowCount(); ++row)
            if (page->comboAt(row, FileExtensionsWidget::ExtensionColumn)->currentText() == QLatin1String("dsv"))
                dsvRow = row;
        // Stops a missing row here: -1 turned into size_t below would be a huge index.
        QVERIFY(dsvRow >= 0);
        QComboBox* delimiter = page->comboAt(dsvRow, FileExtensionsWidget::DelimiterColumn);
        // findData() searches the items' data, not their labels.
        delimiter->setCurrentIndex(delimiter->findData(QStringLiteral("|")));
        QCOMPARE(f.window->fileExtensionOptions().at(size_t(dsvRow)).delimiter, QStringLiteral("|"));

        // Split at "|" the first line gives a and b;c, at ";" it would give a|b and c. Both make
        // two columns, so the count alone cannot tell them apart and the delimiter is compared as
        // well.
        const QString path = f.write(QStringLiteral("t.dsv"), "a|b;c\n1|2;3\n");
        QVERIFY(f.window->openFiles({path}));
        QTRY_VERIFY(f.table(path));
        QCOMPARE(f.table(path)->tableModel()->getDelimiter(), QStringLiteral("|"));
        QCOMPARE(f.table(path)->tableModel()->columnCountRaw(), 2);
    }

    // A window narrower than the extension table, as a small screen gives or the user drags
    // it: the page still never scrolls sideways; the table scrolls its columns under a bar
    // that reaches the last one, every row above it. Wide again, the whole table shows.
    void aNarrowWindowScrollsTheExtensionColumns()
    {
        WindowFixture f;
        f.window->show();
        QVERIFY(f.window->commandEditFileExtensionOptions());
        PreferencesWindow* window = f.window->preferencesWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        FileExtensionsWidget* page = window->fileExtensionsPage();
        QTableWidget* table = page->table();
        QScrollBar* across = table->horizontalScrollBar();
        const int last = table->rowCount() - 1;
        const auto rowsInView = [&] {
            return table->rowViewportPosition(last) + table->rowHeight(last) <= table->viewport()->height();
        };
        // contains() asks for the whole button, so a column cut by the edge counts as out of view.
        const auto lastColumnInView = [&] {
            return table->viewport()->rect().contains(page->buttonAt(0, FileExtensionsWidget::ClearColumn)->geometry());
        };
        QTRY_VERIFY(lastColumnInView());
        QVERIFY(!across->isVisible());
        const int wide = window->width();

        window->resize(600, window->height());
        QTRY_VERIFY(across->isVisible());
        QVERIFY2(window->width() < wide, qPrintable(QString::number(window->width())));
        QVERIFY(!lastColumnInView());
        QVERIFY(rowsInView());
        // The page is a scroll area itself: content no wider than its viewport leaves it nothing
        // to scroll sideways.
        QVERIFY2(page->widget()->width() <= page->viewport()->width(),
                 qPrintable(QStringLiteral("%1 in %2").arg(page->widget()->width()).arg(page->viewport()->width())));
        across->setValue(across->maximum());
        QTRY_VERIFY(lastColumnInView());

        window->resize(wide, window->height());
        QTRY_VERIFY(!across->isVisible());
        QVERIFY(rowsInView());
        QTRY_VERIFY(lastColumnInView());
    }

    // With no program chosen, the "Text Editor" row says what opens files instead: the
    // desktop's handler, or $VISUAL/$EDITOR in a terminal emulator, or that neither is found.
    void textEditorRowNamesTheSystemDefault()
    {
        QTemporaryDir bin;
        const QString terminal = bin.filePath(QStringLiteral("x-terminal-emulator"));
        QVERIFY(QFile(terminal).open(QIODevice::WriteOnly));
        // The file has to pass as a program, hence the execute permission; owner read is needed as
        // well because the file is copied below.
        QVERIFY(QFile::setPermissions(terminal, QFile::ReadOwner | QFile::ExeOwner));
        // PATH holds the temporary directory alone, so programs installed on the machine cannot
        // change the result. vim is never put there: its name in EDITOR is enough for the first
        // text expected below. Declared before the fixture, this object also outlives the window.
        support::EnvironmentChange environment({{"PATH", bin.path().toUtf8()},
                                                {"TERMINAL", QByteArray()},
                                                {"VISUAL", QByteArray()},
                                                {"EDITOR", "vim"}});
        WindowFixture f;
        QVERIFY(f.window->commandEditSettings());
        SettingsWidget* page = f.window->preferencesWindow()->settingsPage();
        QLineEdit* edit = page->editorOf(SettingId::TextEditor)->findChild<QLineEdit*>();
        QVERIFY(edit);
        QCOMPARE(edit->text(), QString());
        QCOMPARE(edit->placeholderText(), QStringLiteral("vim in a terminal"));
        QVERIFY2(edit->toolTip().contains(QStringLiteral("x-terminal-emulator")), qPrintable(edit->toolTip()));

        const QString xdgOpen = bin.filePath(QStringLiteral("xdg-open"));
        // QFile::copy() takes the permissions along, so the copy is executable too. The terminal
        // and EDITOR stay as they were, which shows that xdg-open is preferred over them.
        QVERIFY(QFile::copy(terminal, xdgOpen));
        f.window->preferencesWindow()->closeButton()->click();
        // Without this wait the next command could meet the old window, whose row was filled
        // before xdg-open existed.
        QTRY_VERIFY(!f.window->preferencesWindow());
        QVERIFY(f.window->commandEditSettings());
        edit = f.window->preferencesWindow()->settingsPage()->editorOf(SettingId::TextEditor)->findChild<QLineEdit*>();
        QCOMPARE(edit->placeholderText(), QStringLiteral("Desktop default"));

        // EDITOR still says vim, but with no terminal emulator to run it in it does not count.
        QVERIFY(QFile::remove(xdgOpen) && QFile::remove(terminal));
        f.window->preferencesWindow()->closeButton()->click();
        QTRY_VERIFY(!f.window->preferencesWindow());
        QVERIFY(f.window->commandEditSettings());
        edit = f.window->preferencesWindow()->settingsPage()->editorOf(SettingId::TextEditor)->findChild<QLineEdit*>();
        QCOMPARE(edit->placeholderText(), QStringLiteral("None found"));
        QVERIFY2(edit->toolTip().contains(QStringLiteral("$EDITOR")), qPrintable(edit->toolTip()));
    }
};

QTEST_MAIN(TestPreferencesWindow)
#include "test_preferences_window.moc"
