#include "analysis/AnalysisTableModel.h"
#include "analysis/ColumnAnalysisWidget.h"
#include "analysis/StatisticsWidget.h"
#include "core/FilterPattern.h"
#include "filetools/MergeFilesExecutor.h"
#include "io/OverwriteQuestion.h"
#include "mainwindow/prompt_driver.h"
#include "mainwindow/window_helpers.h"
#include "panels/FilterManagerWidget.h"
#include "panels/SettingsWidget.h"
#include "support/ModalAnswerer.h"
#include "support/TsCatalogue.h"
#include "widgets/QuestionBox.h"
#include "widgets/Resources.h"

#include <QSet>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

// The texts the program shows on its roads are messages of the catalogues: a translator who
// translates the catalogue sees them translated. A translator that marks exactly the catalogue's
// messages ("«source»") stands in for a finished translation; a shown text that stays unmarked
// is asked for in a context, or with a text, that the catalogue does not hold.

namespace {

using prompttest::PromptDriver;
using windowtest::GridFixture;

class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(const support::TsCatalogue& catalogue)
    {
        for (const support::TsMessage& message : catalogue.messages)
            m_keys.insert(key(message.context, message.source, message.comment));
        QCoreApplication::installTranslator(this);
    }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char* context, const char* source, const char* comment, int) const override
    {
        const QString text = QString::fromUtf8(source);
        if (!m_keys.contains(key(QString::fromUtf8(context), text, QString::fromUtf8(comment))))
            return QString();
        return marked(text);
    }
    bool isEmpty() const override { return false; }

    static QString marked(const QString& text) { return QStringLiteral("«%1»").arg(text); }

private:
    static QString key(const QString& context, const QString& source, const QString& comment)
    {
        return context + QChar(0x1F) + source + QChar(0x1F) + comment;
    }

    QSet<QString> m_keys;
};

QString marked(const char* text)
{
    return MarkingTranslator::marked(QString::fromUtf8(text));
}

// Any of the 13 catalogues: the test "translations" keeps them holding the same messages.
support::TsCatalogue germanCatalogue()
{
    QString error;
    support::TsCatalogue catalogue = support::readTsCatalogue(
        QStringLiteral(QUILLGRID_SOURCE_DIR "/resources/translations/Quillgrid_de.ts"), &error);
    if (!error.isEmpty())
        qWarning("%s", qPrintable(error));
    return catalogue;
}

QStringList verticalLabels(const AnalysisTableModel* model)
{
    QStringList labels;
    for (int row = 0; row < model->rowCount(); ++row)
        labels << model->headerData(row, Qt::Vertical).toString();
    return labels;
}

} // namespace

class TestCatalogueTexts : public QObject
{
    Q_OBJECT

    std::unique_ptr<MarkingTranslator> m_translator;

private slots:
    void initTestCase()
    {
        initCoreResources();
        const support::TsCatalogue catalogue = germanCatalogue();
        QVERIFY(!catalogue.messages.empty());
        m_translator = std::make_unique<MarkingTranslator>(catalogue);
    }
    void cleanupTestCase() { m_translator.reset(); }

    // Command names in the menus and the palette with their categories, from the command table.
    void commandNamesAndCategories()
    {
        GridFixture f(QStringLiteral("a.csv"), QStringLiteral("1,2|3,4"));
        QCOMPARE(f.action(QStringLiteral("New File"))->text(), QStringLiteral("&«New File»"));
        QVERIFY(f.run(QStringLiteral("Command Launcher")));
        PromptDriver prompt(f.window);
        QVERIFY2(prompt.options().contains(QStringLiteral("«File»: «New File»")),
                 qPrintable(prompt.options().mid(0, 5).join(QLatin1Char('\n'))));
        prompt.escape();
    }

    // Setting names on the preferences page, from the settings table.
    void settingNames()
    {
        SettingsWidget page{Settings()};
        QStringList labels;
        for (QLabel* label : page.findChildren<QLabel*>())
            labels << label->text();
        QVERIFY2(labels.join(QLatin1Char('\n')).contains(marked("Text Size")),
                 qPrintable(labels.join(QLatin1Char('\n'))));
    }

    void prompts_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("option");
        const QString none;
        QTest::newRow("number prompt") << none << QStringLiteral("Set Default Column Width")
                                       << marked("Set Default Column Width:") << none << none;
        QTest::newRow("cell reference guide")
            << none << QStringLiteral("Go to Cell") << none
            << marked("<br>• <b>c8</b> or <b>col8</b> -> Column 8, Current Row") << none;
        QTest::newRow("column lookup") << none << QStringLiteral("Column Lookup")
                                       << marked("Select the File to Look Up Data From:")
                                       << marked("Press enter for current file.") << marked("(Current file)");
        QTest::newRow("cell text options")
            << QStringLiteral("Select Entire Table") << QStringLiteral("Append Cell Contents")
            << marked("Select an Append Option:") << none << marked("Same text for all cells.");
    }

    // Each prompt (on a selection made by a command first, where one is named) shows its line,
    // guide and options marked.
    void prompts()
    {
        QFETCH(QString, selection);
        QFETCH(QString, command);
        QFETCH(QString, prompt);
        QFETCH(QString, description);
        QFETCH(QString, option);
        GridFixture f(QStringLiteral("a.csv"), QStringLiteral("1,2|3,4"));
        if (!selection.isEmpty())
            QVERIFY(f.run(selection));
        QVERIFY(f.run(command));
        PromptDriver driver(f.window);
        QVERIFY(driver.isOpen());
        if (!prompt.isEmpty())
            QCOMPARE(driver.prompt(), prompt);
        if (!description.isEmpty())
            QVERIFY2(driver.description().contains(description), qPrintable(driver.description()));
        if (!option.isEmpty())
            QVERIFY2(driver.options().contains(option), qPrintable(driver.options().join(QLatin1Char('\n'))));
        driver.escape();
    }

    // The status bar's counts, encoding and line ending.
    void statusBar()
    {
        GridFixture f(QStringLiteral("a.csv"), QStringLiteral("1,2|3,4"));
        const MainWindow::StatusLabels& labels = f.window->statusLabels();
        // The counts in the catalogue's plural forms ("%Ln row(s)", the number put in by Qt).
        QVERIFY2(labels.tableSize->text().contains(marked("2 row(s)")), qPrintable(labels.tableSize->text()));
        QVERIFY2(labels.tableSize->text().contains(marked("2 column(s)")), qPrintable(labels.tableSize->text()));
        QCOMPARE(labels.encoding->text(), marked("UTF-8"));
        QVERIFY2(labels.lineEnding->text().startsWith(QStringLiteral("«")), qPrintable(labels.lineEnding->text()));
    }

    // A sort's progress text, as the table's progress dialog gets it.
    void sortProgress()
    {
        GridFixture f(QStringLiteral("a.csv"), QStringLiteral("b|a|c"));
        QSignalSpy shown(f.view->tableModel(), &TableModel::progressShownSignal);
        QVERIFY(f.run(QStringLiteral("Sort Selected Column - Ascending")));
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown.first().first().toString(), marked("Sorting..."));
    }

    // The row labels of the statistics and column analysis tabs.
    void analysisLabels()
    {
        GridFixture f(QStringLiteral("a.csv"), QStringLiteral("1,2|3,4"));
        StatisticsWidget statistics(f.view->tableModel(), f.settings);
        QVERIFY2(verticalLabels(statistics.resultModel()).contains(marked("Median")),
                 qPrintable(verticalLabels(statistics.resultModel()).join(QLatin1Char('\n'))));
        ColumnAnalysisWidget analysis(f.view->tableModel(), f.settings);
        QVERIFY2(verticalLabels(analysis.resultModel()).contains(marked("Data Type")),
                 qPrintable(verticalLabels(analysis.resultModel()).join(QLatin1Char('\n'))));
    }

    // The analysis window's tab names, as the menu's Statistics command shows the window: plain
    // texts, which no catalogue translates.
    void analysisTabs()
    {
        GridFixture f(QStringLiteral("a.csv"), QStringLiteral("1,2|3,4"));
        QVERIFY(f.run(QStringLiteral("Statistics - All Columns")));
        QWidget* container = f.window->fileAnalysisContainer();
        QVERIFY(container);
        const auto* tabs = container->findChild<const QTabWidget*>();
        QVERIFY(tabs);
        QStringList shown;
        for (int i = 0; i < tabs->count(); ++i)
            shown << tabs->tabText(i);
        QCOMPARE(shown, QStringList({QStringLiteral("Statistics"), QStringLiteral("Column Analysis"),
                                     QStringLiteral("Unique Values"), QStringLiteral("Pivot Table"),
                                     QStringLiteral("Chart")}));
    }

    // The two overwrite questions show their texts marked: their buttons are found by them.
    void overwriteQuestions()
    {
        support::ModalAnswerer answers;
        answers.button(marked("Do&n't Overwrite"));
        answers.button(marked("&Overwrite"));
        QCOMPARE(askOverwrite(nullptr), 1);
        QVERIFY(askToOverwrite({QStringLiteral("a.csv")}));
        QVERIFY2(answers.done(), qPrintable(answers.report()));
    }

    // A filter's place and its row buttons in the filter manager.
    void filterManagerRows()
    {
        GridFixture f(QStringLiteral("a.csv"), QStringLiteral("x|y|x"));
        FilterData filter;
        filter.location = Range(0, RangeKind::Column, IndexRaw);
        filter.pattern = QStringLiteral("x");
        compileFilterPattern(filter);
        f.view->includeFilterInList(filter);
        FilterManagerWidget manager;
        manager.resize(400, 300);
        manager.show();
        QVERIFY(QTest::qWaitForWindowExposed(&manager));
        manager.setTableView(f.view);
        QCOMPARE(manager.filtersTable()->rowCount(), 1);
        const QString place = manager.filtersTable()->item(0, 1)->text();
        QVERIFY2(place.startsWith(QStringLiteral("«Column ")) && place.endsWith(QStringLiteral("»")),
                 qPrintable(place));
        // A row shows its buttons while the mouse is over it.
        QTableWidget* table = manager.filtersTable();
        const QPointF over(10, table->rowViewportPosition(0) + 2);
        QMouseEvent move(QEvent::MouseMove, over, table->viewport()->mapToGlobal(over), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(table->viewport(), &move);
        QStringList tips;
        for (QToolButton* button : manager.rowButtons(table, 0))
            tips << button->toolTip();
        QVERIFY2(tips.contains(marked("Edit")), qPrintable(tips.join(QLatin1Char('\n'))));
    }

    // The merge engine's messages, which the merge window shows.
    void mergeMessages()
    {
        const MergeFilesResult result = MergeFilesExecutor::execute(MergeFilesConfig(), false, {});
        QCOMPARE(result.error_message, marked("Select at least two files to merge."));
    }
};

QTEST_MAIN(TestCatalogueTexts)
#include "test_catalogue_texts.moc"
