#include "mainwindow/MainWindow.h"

#include "core/PromptAnswers.h"
#include "view/Launcher.h"
#include "view/OptionData.h"
#include "view/PaneView.h"
#include "view/TableView.h"
#include "widgets/QuestionBox.h"

#include <QPointer>

#include <memory>

// The split chain: how to split (by a delimiter or by character indexes), then the delimiter
// or the indexes. The chain keeps its table and direction; its steps share it through the
// launchers' connections and the breadcrumb, so it lives as long as one of them does.

namespace splitprompts {

constexpr const char* kByDelimiter = QT_TRANSLATE_NOOP("MainWindow", "Split by Delimiter");
constexpr const char* kByIndex = QT_TRANSLATE_NOOP("MainWindow", "Split by Index");

class SplitCellsChain : public std::enable_shared_from_this<SplitCellsChain>
{
public:
    SplitCellsChain(MainWindow* host, TableView* table, bool horizontal, bool move_rest_of_row)
        : m_host(host), m_table(table), m_horizontal(horizontal), m_moveRestOfRow(move_rest_of_row)
    {
    }

    bool openFirstStep()
    {
        Launcher* launcher = m_host->makePrompt(MainWindow::tr("Select a Split Option:"));
        std::vector<OptionData> options;
        options.emplace_back(MainWindow::tr(kByDelimiter), QString(), QString::fromLatin1(kByDelimiter));
        options.emplace_back(MainWindow::tr(kByIndex), QString(), QString::fromLatin1(kByIndex));
        launcher->setOptions(std::move(options));
        launcher->adjustHeight(0);
        QObject::connect(launcher, &Launcher::launcherResponseSignal, m_host,
                         [self = shared_from_this(), launcher](QString answer) { self->onFirstStepAnswer(launcher, answer); });
        m_host->showPrompt(launcher);
        return true;
    }

private:
    void onFirstStepAnswer(Launcher* launcher, const QString& answer)
    {
        m_host->addBreadcrumb(launcher, MainWindow::tr(qPrintable(answer)),
                              [self = shared_from_this()] { self->openFirstStep(); });
        if (answer == QLatin1String(kByDelimiter))
            openDelimiterStep();
        else if (answer == QLatin1String(kByIndex))
            openIndexStep();
        else
            m_host->currentPane()->clearPrevOptionList();
    }

    void openDelimiterStep()
    {
        Launcher* launcher = m_host->makePrompt(MainWindow::tr("Type in a Delimiter:"));
        launcher->setPromptDescription(MainWindow::tr("For example, a comma or a space. Hit enter for none.") +
                                       MainWindow::tr("<br>If none, it will separate each character.") +
                                       MainWindow::tr("<br>For newline, type <b>\\n</b>.") +
                                       MainWindow::tr("<br>For tab, type <b>\\t</b>."));
        launcher->adjustHeight(0);
        QObject::connect(launcher, &Launcher::launcherResponseSignal, m_host,
                         [self = shared_from_this()](QString answer) { self->onDelimiterAnswer(answer); });
        m_host->showPrompt(launcher);
    }

    void onDelimiterAnswer(const QString& answer)
    {
        m_host->currentPane()->clearPrevOptionList();
        if (!m_table)
            return;
        QString delimiter;
        parseSeparatorText(answer, &delimiter);
        if (!m_horizontal)
            m_table->splitSelectedCellsVerticallyByDelimiter(delimiter);
        else if (m_moveRestOfRow)
            m_table->splitSelectedCellsHorizontallyByDelimiterMoveRestOfRow(delimiter);
        else
            m_table->splitSelectedCellsHorizontallyByDelimiter(delimiter);
    }

    void openIndexStep()
    {
        Launcher* launcher = m_host->makePrompt(MainWindow::tr("Type in Indexes:"));
        launcher->setPromptDescription(
            MainWindow::tr("Separate numbers with spaces.") +
            MainWindow::tr("<br>Positive numbers are indexes from the left (first character's index is 0).") +
            MainWindow::tr("<br>Negative numbers are indexes from the right (last character's index is -1).") +
            MainWindow::tr("<br>Example: Input is <b>2 4 -3</b>:") +
            MainWindow::tr("<br><b>Lorem Ipsum</b> -> <b>Lo</b> | <b>re</b> | <b>m Ip</b> | <b>sum</b>"));
        launcher->adjustHeight(0);
        QObject::connect(launcher, &Launcher::launcherResponseSignal, m_host,
                         [self = shared_from_this()](QString answer) { self->onIndexAnswer(answer); });
        m_host->showPrompt(launcher);
    }

    void onIndexAnswer(const QString& answer)
    {
        m_host->currentPane()->clearPrevOptionList();
        if (!m_table)
            return;
        std::vector<int> positions;
        parseIntegerList(answer, positions);
        if (positions.empty()) {
            showMessage(m_host, MainWindow::tr("Must input a valid index (or indexes)."));
            if (m_table)
                openIndexStep();
            return;
        }
        if (!m_horizontal)
            m_table->splitSelectedCellsVerticallyByIndex(std::move(positions));
        else if (m_moveRestOfRow)
            m_table->splitSelectedCellsHorizontallyByIndexMoveRestOfRow(std::move(positions));
        else
            m_table->splitSelectedCellsHorizontallyByIndex(std::move(positions));
    }

    MainWindow* m_host;
    QPointer<TableView> m_table;
    bool m_horizontal;
    bool m_moveRestOfRow;
};

} // namespace splitprompts

bool MainWindow::onSplitSelectedCellsHorizontallyPrompt(TableView* table)
{
    table = promptTable(table);
    if (!table)
        return false;
    return std::make_shared<splitprompts::SplitCellsChain>(this, table, true, m_moveRestOfRow)->openFirstStep();
}

bool MainWindow::onSplitSelectedCellsVerticallyPrompt(TableView* table)
{
    table = promptTable(table);
    if (!table)
        return false;
    return std::make_shared<splitprompts::SplitCellsChain>(this, table, false, false)->openFirstStep();
}
