// The utilities panel in the main window: the commands that open it on a page, its pages built
// only once the panel first shows them, the filter manager's buttons acting on the active table
// (one undo step each), and the file properties page reloading and setting save parameters of
// the table.

#include "prompt_fixture.h"

#include "panels/FilePropertiesWidget.h"
#include "panels/FilterManagerWidget.h"
#include "panels/UtilitiesPanelWidget.h"
#include "support/FilterTables.h"

#include <QComboBox>
#include <QLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>

using prompttest::PromptFixture;
using prompttest::selectModelBlock;

namespace {

// The filter manager's push buttons by their tooltip.
QPushButton* managerButton(FilterManagerWidget* manager, const QString& tooltip)
{
    for (QPushButton* button : manager->pushButtons())
        if (button->toolTip() == tooltip)
            return button;
    return nullptr;
}

} // namespace

class TestUtilitiesPanelGlue : public QObject
{
    Q_OBJECT

private slots:
    // A window starts without the file properties and filter manager pages; each is made, over
    // the active table, when the panel first shows it: by its command, by the page's button, or
    // by the panel dragged open.
    void pagesAreBuiltWhenFirstShown()
    {
        PromptFixture f;
        TableView* view = f.open(QStringLiteral("h,k|a,1|b,2"));
        QVERIFY(view);
        view->includeFilterInList(support::rawColumnFilter(0, QStringLiteral("a")));
        UtilitiesPanelWidget* panel = f.window->utilitiesPanel();
        QVERIFY(!panel->findChild<FilePropertiesWidget*>());
        QVERIFY(!panel->findChild<FilterManagerWidget*>());

        f.run(QStringLiteral("Toggle Show Utilities Panel"));
        QTRY_VERIFY(f.window->horizontalSplitter()->sizes().value(2) > 0);
        auto* properties = panel->findChild<FilePropertiesWidget*>();
        QVERIFY(properties);
        QTRY_VERIFY(properties->isVisible());
        QCOMPARE(properties->controls().fileName->text(), QStringLiteral("t1.csv"));
        QVERIFY(!panel->findChild<FilterManagerWidget*>());

        panel->pageButton(UtilitiesPanelWidget::FilterManagerPage)->click();
        auto* manager = panel->findChild<FilterManagerWidget*>();
        QVERIFY(manager);
        QVERIFY(manager->isVisible());
        QCOMPARE(manager->filtersTable()->rowCount(), 1);
        // The window's own settings and context reached the page made late: its buttons act.
        managerButton(manager, QStringLiteral("Remove All Filters"))->click();
        QVERIFY(view->tableModel()->getFilters().empty());
        QCOMPARE(manager->filtersTable()->rowCount(), 0);
        QCOMPARE(properties, f.window->filePropertiesWidget());
        QCOMPARE(manager, f.window->filterManagerWidget());

        // Dragged open in another window, the panel shows its first page.
        PromptFixture g;
        QVERIFY(g.open(QStringLiteral("x,y|1,2")));
        QVERIFY(!g.window->utilitiesPanel()->findChild<FilePropertiesWidget*>());
        QSplitter* splitter = g.window->horizontalSplitter();
        const QList<int> sizes = splitter->sizes();
        splitter->setSizes({sizes[0], sizes[1] - 400, 400});
        QTRY_VERIFY(g.window->utilitiesPanel()->findChild<FilePropertiesWidget*>());
        auto* dragged = g.window->utilitiesPanel()->findChild<FilePropertiesWidget*>();
        QTRY_VERIFY(dragged->isVisible());
        QCOMPARE(dragged->controls().fileName->text(), QStringLiteral("t1.csv"));
    }

    // A panel open at the last exit opens again at start on its page, there at the first frame.
    void restoredPanelShowsItsPageAtStart()
    {
        windowtest::WindowFixture f;
        f.settings.setBool(SettingId::ShowUtilitiesPanel, true);
        MainWindowConfig config;
        config.utilitiesPanelShowWidth = 400;
        f.window->setConfig(config);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window));
        auto* page = f.window->utilitiesPanel()->findChild<FilePropertiesWidget*>();
        QVERIFY(page);
        QVERIFY(page->isVisible());
        QVERIFY(page->width() > 0);
        QCOMPARE(page->controls().fileName->text(), QStringLiteral("(unsaved)"));
    }

    void commandsOpenTheirPage()
    {
        PromptFixture f;
        TableView* view = f.open(QStringLiteral("h,k|a,1|b,2"));
        QVERIFY(view);
        UtilitiesPanelWidget* panel = f.window->utilitiesPanel();
        QCOMPARE(panel->tableView(), view);
        panel->setCurrentWidget(UtilitiesPanelWidget::FilterManagerPage);
        QVERIFY(f.window->commandReloadFileWithDifferentParameters());
        QCOMPARE(panel->currentIndex(), int(UtilitiesPanelWidget::FilePropertiesPage));
        QTRY_VERIFY(f.window->horizontalSplitter()->sizes().value(2) > 0);
        QCOMPARE(f.window->filePropertiesWidget()->controls().fileName->text(), QStringLiteral("t1.csv"));

        // Another table becomes active: the pages show it.
        TableView* second = f.open(QStringLiteral("x,y|1,2"));
        QVERIFY(second);
        QCOMPARE(panel->tableView(), second);
        QCOMPARE(f.window->filePropertiesWidget()->controls().fileName->text(), QStringLiteral("t2.csv"));
    }

    // When the panel has opened, its layout knows the file properties page's minimum width as
    // it is now (wider contents included), so the panel is not squeezed below what the page
    // needs to show its texts.
    void openedPanelFitsTheFilePropertiesPage()
    {
        PromptFixture f;
        QVERIFY(f.open(QStringLiteral("h,k|a,1")));
        FilePropertiesWidget* page = f.window->filePropertiesWidget();
        QLayout* stack = page->parentWidget()->layout();
        QVERIFY(stack);
        QLayoutItem* item = nullptr;
        for (int i = 0; i < stack->count(); ++i)
            if (stack->itemAt(i)->widget() == page)
                item = stack->itemAt(i);
        QVERIFY(item);
        const int before = item->minimumSize().width();
        // Its contents grow, as after a change of language.
        auto* wider = new QWidget;
        wider->setFixedWidth(before + 300);
        page->widget()->layout()->addWidget(wider);
        wider->show();
        QVERIFY(page->minimumSizeHint().width() >= before + 300);

        QVERIFY(f.window->commandReloadFileWithDifferentParameters());
        QTRY_VERIFY(f.window->utilitiesPanel()->minimumWidth() > 0);
        QVERIFY2(item->minimumSize().width() >= before + 300,
                 qPrintable(QStringLiteral("%1 < %2").arg(item->minimumSize().width()).arg(before + 300)));
    }

    void filterManagerButtonsActInOneStep()
    {
        PromptFixture f;
        TableView* view = f.open(QStringLiteral("h,k,m|a,1,p|b,2,q|a,3,r"));
        QVERIFY(view);
        f.window->showUtilitiesPanelPage(true, UtilitiesPanelWidget::FilterManagerPage, false);
        FilterManagerWidget* manager = f.window->filterManagerWidget();
        TableModel* model = view->tableModel();
        QUndoStack* stack = view->undoStack();

        view->includeFilterInList(support::rawColumnFilter(0, QStringLiteral("a")));
        QCOMPARE(manager->filtersTable()->rowCount(), 1);
        int steps = stack->count();
        managerButton(manager, QStringLiteral("Remove All Filters"))->click();
        QVERIFY(model->getFilters().empty());
        QCOMPARE(manager->filtersTable()->rowCount(), 0);
        QCOMPARE(stack->count(), steps + 1);
        stack->undo();
        QCOMPARE(manager->filtersTable()->rowCount(), 1);
        managerButton(manager, QStringLiteral("Remove All Filters"))->click();

        // Hide a row and a column through the buttons: each one step, each listed.
        steps = stack->count();
        selectModelBlock(view, 2, 0, 2, 0);
        managerButton(manager, QStringLiteral("Hide Selected Rows"))->click();
        selectModelBlock(view, 1, 2, 1, 2);
        managerButton(manager, QStringLiteral("Hide Selected Columns"))->click();
        QCOMPARE(stack->count(), steps + 2);
        QCOMPARE(int(model->getHiddenRows().size()), 1);
        QCOMPARE(int(model->getHiddenCols().size()), 1);
        QCOMPARE(manager->hiddenTable()->rowCount(), 2);

        // "Show All Ranges" brings both back in a single step.
        managerButton(manager, QStringLiteral("Show All Ranges (Clear Hidden Range List)"))->click();
        QVERIFY(model->getHiddenRows().empty());
        QVERIFY(model->getHiddenCols().empty());
        QCOMPARE(manager->hiddenTable()->rowCount(), 0);
        QCOMPARE(stack->count(), steps + 3);
        stack->undo();
        QCOMPARE(int(model->getHiddenRows().size()), 1);
        QCOMPARE(int(model->getHiddenCols().size()), 1);
        QCOMPARE(manager->hiddenTable()->rowCount(), 2);

        // "Add Hidden Range" asks in the launcher.
        managerButton(manager, QStringLiteral("Add Hidden Range"))->click();
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Rows/Columns to Hide:"));
    }

    void filePropertiesChangeTheTable()
    {
        PromptFixture f;
        TableView* view = f.open(QStringLiteral("a,b;c|1,2;3|4,5;6"));
        QVERIFY(view);
        f.window->showUtilitiesPanelPage(true, UtilitiesPanelWidget::FilePropertiesPage, false);
        const FilePropertiesWidget::Controls& c = f.window->filePropertiesWidget()->controls();
        TableModel* model = view->tableModel();

        // Reload with one delimiter, then with the other.
        c.loadDelimiter->setCurrentIndex(c.loadDelimiter->findData(QStringLiteral(",")));
        c.reload->click();
        QTRY_COMPARE(windowtest::cell(view, 0, 1), QStringLiteral("b;c"));
        c.loadDelimiter->setCurrentIndex(c.loadDelimiter->findData(QStringLiteral(";")));
        c.reload->click();
        QTRY_COMPARE(windowtest::cell(view, 0, 0), QStringLiteral("a,b"));
        QCOMPARE(windowtest::cell(view, 0, 1), QStringLiteral("c"));
        QCOMPARE(FilePropertiesWidget::delimiterComboValue(c.loadDelimiter), QStringLiteral(";"));

        // Save parameters reach the table; the ASCII-separated choice takes its companions.
        c.saveDelimiter->setCurrentIndex(c.saveDelimiter->findData(QStringLiteral("|")));
        QCOMPARE(model->getSaveDelimiter(), QStringLiteral("|"));
        c.saveDelimiter->setCurrentIndex(c.saveDelimiter->findData(QStringLiteral("Unit Separator")));
        QCOMPARE(model->getSaveDelimiter(), QString(QChar(0x1F)));
        QCOMPARE(model->getLineEnding(), LineEndingType::RECORD_SEPARATOR);
        QCOMPARE(model->getParsingStandard(), ParsingStandard::ASCII_SEPARATED_VALUES);

        // A view setting, and the page reads it back after a change made elsewhere.
        c.headerRows->setValue(2);
        QCOMPARE(model->num_header_rows, 2);
        view->setFirstRowIndex(5, true);
        QCOMPARE(c.firstRow->value(), 5);
    }
};

QTEST_MAIN(TestUtilitiesPanelGlue)
#include "test_utilities_panel_glue.moc"
