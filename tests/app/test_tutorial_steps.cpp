/*
 * Ties the tutorial text to the palette's commands and to the sample table. Two tests load the
 * text, pull out the names with italicNames and look them up, first in English and then for each
 * translated language. The last test reads no text: it drives a window through TutorialFixture,
 * triggering actions by name and reading cells back. Its steps share one table, and each starts
 * from the state the one before left, so they cannot be reordered freely.
 */
#include "../mainwindow/prompt_fixture.h"
#include "analysis/FileAnalysisWindow.h"
#include "app/BuiltInDocuments.h"
#include "app/TutorialFile.h"
#include "charts/ChartWidget.h"
#include "core/Languages.h"
#include "panels/FindReplaceWidget.h"

#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QUndoStack>
#include <QtTest>

#include <algorithm>

// The tutorial document walked as a reader follows it, on the sample table it names: every
// command it names in italics runs under that name from the palette, and each step does what
// the document says it does.

using namespace prompttest;

namespace {

// Values follow the column order of the sample CSV from 0, so Income is 4. They are passed
// directly as model columns, so a change in the file's order must be repeated here.
enum Column { Id, LastName, FirstName, Birthdate, Income };

QStringList italicNames(const QString& document)
{
    QStringList names;
    // The capture stops at the next tag, so italics with a tag nested inside do not match.
    // Entities are returned undecoded.
    static const QRegularExpression italic(QStringLiteral("<i>([^<]*)</i>"));
    for (auto it = italic.globalMatch(document); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

// Writes a fresh sample table and opens it in a visible window. If either step fails, view stays
// null, so a test must check it before calling selectCell or cellText.
struct TutorialFixture : PromptFixture
{
    TutorialFixture()
    {
        // Set before the file is opened. The steps count on row 0 being the header, which sorting
        // and filtering leave in place.
        settings.setInt(SettingId::NumberOfHeaderRows, 1);
        path = dir.filePath(QStringLiteral("Tutorial (Fake Data).csv"));
        window->show();
        if (makeTutorialFile(path) && window->openFiles({path}))
            view = table(path);
    }
    void selectCell(int row, int column)
    {
        view->tableModel()->setSelectionWithMainCell(Range(row, column, IndexModel),
                                                     RangeVector({Range(row, column, IndexModel)}));
    }
    QString cellText(int row, int column) const
    {
        // Rows are model rows with the header at 0, so the first record is row 1 and its content
        // changes with sorting and filtering.
        return view->tableModel()->data(view->tableModel()->index(row, column)).toString();
    }
    bool runEnabled(const QString& command)
    {
        QAction* a = action(command);
        // Triggering a disabled action does nothing and reports nothing, so that case is turned
        // into false here. True means the action was triggered, not that its work is done, which
        // is why some callers poll for the result.
        if (!a || !a->isEnabled())
            return false;
        a->trigger();
        return true;
    }

    QString path;
    TableView* view = nullptr;
};

} // namespace

class TestTutorialSteps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initAppResources(); }

    // Every name in italics is a command the palette offers.
    void namedCommandsExist()
    {
        const QString document = loadFirstDocument(tutorialCandidates(QString()));
        const QStringList names = italicNames(document);
        // Without a minimum, a document that failed to load would give no names and the loop would
        // pass without checking anything.
        QVERIFY(names.size() >= 10);
        const Commands commands;
        for (const QString& name : names) {
            // This check comes before at(), so an unknown name ends the test here with its text in
            // the message.
            QVERIFY2(commands.contains(name), qPrintable(name));
            QVERIFY2(commands.at(name).showInCommandLauncher, qPrintable(name));
        }
    }

    // Each language's tutorial names the commands as its palette lists them.
    void translatedTutorialsNameCommandsAsThePaletteDoes()
    {
        const Commands commands;
        const QString english = loadFirstDocument(tutorialCandidates(QString()));
        int translated = 0;
        for (const LanguageInfo& info : languages()) {
            const QString code = languageCode(info.language);
            if (code.isEmpty())
                continue;
            const QString document = loadFirstDocument(tutorialCandidates(code));
            // A text identical to the English one has no translated names to compare, so the
            // language is passed over.
            if (document == english)
                continue;
            ++translated;
            QTranslator translator;
            loadTranslation(info, translator, {});
            // The translator is installed just while the palette names are collected. Removing it
            // afterwards keeps one language's names out of the next one's set.
            QCoreApplication::installTranslator(&translator);
            QSet<QString> shown;
            for (const Command& command : commands.commands)
                if (command.showInCommandLauncher)
                    shown.insert(commandNameTr(command.name));
            QCoreApplication::removeTranslator(&translator);
            const QStringList names = italicNames(document);
            // The lookup below would miss a name dropped from a translation; comparing the number
            // of names catches it.
            QCOMPARE(names.size(), italicNames(english).size());
            for (const QString& name : names)
                QVERIFY2(shown.contains(name), qPrintable(code + QStringLiteral(": ") + name));
        }
        // Guards against a run in which every language was passed over and nothing was compared.
        QVERIFY(translated > 0);
    }

    void stepsWorkOnTheSampleTable()
    {
        TutorialFixture f;
        QVERIFY(f.view);
        // Loading can go on after openFiles returns, so the row count is read once it has ended:
        // one header and 100 records.
        QTRY_VERIFY(!f.view->isLoading());
        TableModel* model = f.view->tableModel();
        QCOMPARE(model->rowCountModel(), 101);
        // Taken before the first step, so the undo loop can tell whether the steps added commands.
        const int steps = f.view->undoStack()->count();

        // Sorting: the highest income first, the header row in place.
        f.selectCell(5, Income);
        QVERIFY(f.runEnabled(QStringLiteral("Sort Selected Column - Descending")));
        // The sort may finish after the trigger returns, so its first result is polled; the other
        // two cells are read once it has shown up.
        QTRY_COMPARE(f.cellText(1, Income), QStringLiteral("197000"));
        QCOMPARE(f.cellText(0, Income), QStringLiteral("Income"));
        QCOMPARE(f.cellText(100, Income), QStringLiteral("53000"));

        // Filtering the last names by one seen in the table, then showing every row again.
        const QString name = f.cellText(1, LastName);
        f.selectCell(3, LastName);
        QVERIFY(f.runEnabled(QStringLiteral("Filter Selected Column")));
        QVERIFY(f.prompt.answer(name));
        QTRY_VERIFY(model->rowCountModel() < 101);
        // The filter value was taken from the table, so the header and at least one matching
        // record must remain.
        QVERIFY(model->rowCountModel() >= 2);
        for (int r = 1; r < model->rowCountModel(); ++r)
            QCOMPARE(f.cellText(r, LastName), name);
        QVERIFY(f.runEnabled(QStringLiteral("Remove All Filters")));
        QTRY_COMPARE(model->rowCountModel(), 101);

        // Find and Replace open the find bar.
        QVERIFY(f.runEnabled(QStringLiteral("Find")));
        QTRY_VERIFY(f.window->findChild<FindReplaceWidget*>() &&
                    f.window->findChild<FindReplaceWidget*>()->isVisible());
        QVERIFY(f.runEnabled(QStringLiteral("Replace")));

        // The analyses of the Income and Last Name columns, and a histogram of the incomes.
        f.selectCell(4, Income);
        QVERIFY(f.runEnabled(QStringLiteral("Statistics - Selected Columns")));
        // The pointer is kept for the next analyses, so their tabs are checked on this same page.
        auto* page = qobject_cast<FileAnalysisWindow*>(f.view->fileAnalysisWindow());
        QVERIFY(page);
        QCOMPARE(page->currentTab(), int(AnalysisPage::Statistics));
        f.selectCell(4, LastName);
        QVERIFY(f.runEnabled(QStringLiteral("Unique Values - Selected Column")));
        QCOMPARE(page->currentTab(), int(AnalysisPage::UniqueValues));
        // Two whole columns are selected with the main cell in Id. The checks below expect Id on
        // the x axis and Income as the single y column.
        model->setSelectionWithMainCell(Range(0, Id, IndexModel),
                                        f.view->boundedToGrid({Range(Id, RangeKind::Column, IndexModel),
                                                               Range(Income, RangeKind::Column, IndexModel)}));
        QVERIFY(f.runEnabled(QStringLiteral("Chart - Selected Columns")));
        QCOMPARE(page->currentTab(), int(AnalysisPage::Chart));
        ChartWidget* chart = page->chartWidget();
        QCOMPARE(chart->configuration().chart_type, int(ScatterChart));
        QCOMPARE(chart->configuration().x_column, int(Id));
        QCOMPARE(chart->configuration().y_columns, std::vector<int>{Income});
        QCOMPARE(chart->message(), QString());
        QVERIFY(f.runEnabled(QStringLiteral("Open File Analysis Window")));

        // Editing a cell, undoing the edit, and the sort and filters before it.
        f.selectCell(2, FirstName);
        QVERIFY(f.runEnabled(QStringLiteral("Edit Selected Cell")));
        QVERIFY(f.window->context() & Editing);
        QVERIFY(f.runEnabled(QStringLiteral("Stop Editing")));
        QVERIFY(!(f.window->context() & Editing));
        // QUndoStack::count() includes undone commands, so undoing does not lower it; canUndo() is
        // what ends the loop.
        while (f.view->undoStack()->count() > steps && f.view->undoStack()->canUndo())
            QVERIFY(f.runEnabled(QStringLiteral("Undo")));
        // IDs follow the file's order from 0, so "0" in the first record row shows that the sort
        // has been undone.
        QCOMPARE(f.cellText(1, Id), QStringLiteral("0"));

        // Saving writes the table as it was written: nothing changed, the same bytes.
        const QByteArray before = support::readFile(f.path);
        QVERIFY(f.runEnabled(QStringLiteral("Save File")));
        QCOMPARE(support::readFile(f.path), before);
        QVERIFY(f.runEnabled(QStringLiteral("Open Tutorial")));
    }
};

QTEST_MAIN(TestTutorialSteps)
#include "test_tutorial_steps.moc"
