#include "window_helpers.h"
#include "support/OffscreenScreens.h"

#include "panels/FileExtensionsWidget.h"
#include "panels/PreferencesWindow.h"
#include "panels/SettingsWidget.h"
#include "panels/ShortcutsWidget.h"
#include "widgets/SearchEdit.h"
#include "widgets/ToggleButton.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

using windowtest::WindowFixture;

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
        QCOMPARE(window->size(), QSize(850, 600));
        QCOMPARE(window->settingsPage()->globalSettings().size(), size_t(33));
        QCOMPARE(window->settingsPage()->defaultTableSettings().size(), size_t(15));

        // Asked again while open: the same window on the shortcuts page, its search field focused.
        QVERIFY(f.window->commandEditKeyboardShortcuts());
        QCOMPARE(f.window->preferencesWindow(), window);
        QCOMPARE(window->tabWidget()->currentIndex(), PreferencesWindow::ShortcutsTab);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->shortcutsPage()->searchEdit()));
        QVERIFY(f.window->commandEditFileExtensionOptions());
        QCOMPARE(window->tabWidget()->currentIndex(), PreferencesWindow::FileExtensionsTab);

        // Closed, it is destroyed; the next request builds a new one.
        QPointer<PreferencesWindow> old = window;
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
        connect(f.window, &MainWindow::fileExtensionOptionsUpdatedSignal, f.window,
                &MainWindow::setFileExtensionOptions);
        QVERIFY(f.window->commandEditFileExtensionOptions());
        FileExtensionsWidget* page = f.window->preferencesWindow()->fileExtensionsPage();
        int dsvRow = -1;
        for (int row = 0; row < page->table()->rowCount(); ++row)
            if (page->comboAt(row, FileExtensionsWidget::ExtensionColumn)->currentText() == QLatin1String("dsv"))
                dsvRow = row;
        QVERIFY(dsvRow >= 0);
        QComboBox* delimiter = page->comboAt(dsvRow, FileExtensionsWidget::DelimiterColumn);
        delimiter->setCurrentIndex(delimiter->findData(QStringLiteral("|")));
        QCOMPARE(f.window->fileExtensionOptions().at(size_t(dsvRow)).delimiter, QStringLiteral("|"));

        const QString path = f.write(QStringLiteral("t.dsv"), "a|b;c\n1|2;3\n");
        QVERIFY(f.window->openFiles({path}));
        QTRY_VERIFY(f.table(path));
        QCOMPARE(f.table(path)->tableModel()->getDelimiter(), QStringLiteral("|"));
        QCOMPARE(f.table(path)->tableModel()->columnCountRaw(), 2);
    }
};

QTEST_MAIN(TestPreferencesWindow)
#include "test_preferences_window.moc"
