#pragma once

// A shown window over small tables for the prompt chain tests: the table is written as
// "h,k|a,1" (rows by '|', cells by ','), opened with one header row, and read back the same way.

#include "prompt_driver.h"
#include "window_helpers.h"
#include "support/ModelHelpers.h"

#include <QStatusBar>

namespace prompttest {

inline QString shownText(TableView* view)
{
    return modeltest::tableText(*view->tableModel());
}

// The cells as the grid paints them (a preview drawn over them included), as shownText.
inline QString paintedText(TableView* view)
{
    const TableModel& model = *view->tableModel();
    QStringList lines;
    for (int r = 0; r < model.rowCountModel(); ++r) {
        QStringList cells;
        for (int c = 0; c < model.columnCountModel(); ++c)
            cells << model.data(model.index(r, c), TableModel::PaintedTextRole).toString();
        lines << cells.join(QLatin1Char(','));
    }
    return lines.join(QLatin1Char('|'));
}

// Model block r1,c1 to r2,c2 selected with its main cell at the top left.
inline void selectModelBlock(TableView* view, int r1, int c1, int r2, int c2)
{
    const Range block = r1 == r2 && c1 == c2 ? Range(r1, c1, IndexModel) : Range(r1, c1, r2, c2, IndexModel);
    view->tableModel()->setSelectionWithMainCell(Range(r1, c1, IndexModel), RangeVector({block}));
}

struct PromptFixture : windowtest::WindowFixture
{
    PromptFixture()
        : prompt(window)
    {
    }
    TableView* open(const QString& table, const QString& name = QString())
    {
        const QString file = name.isEmpty() ? QStringLiteral("t%1.csv").arg(++m_count) : name;
        const QString path =
            write(file, table.split(QLatin1Char('|')).join(QLatin1Char('\n')).toUtf8() + "\n");
        if (!window->openFiles({path}))
            return nullptr;
        window->show();
        return this->table(path);
    }
    // Runs a command through its window action.
    void run(const QString& command) { action(command)->trigger(); }
    void setLetters(bool on)
    {
        settings.setBool(SettingId::RepresentColumnsAsLetters, on);
        window->currentPane()->processSettings();
    }
    QString statusText() const
    {
        QStringList texts;
        for (QLabel* label : window->statusBar()->findChildren<QLabel*>())
            texts << label->text();
        return texts.join(QLatin1Char(';'));
    }

    PromptDriver prompt;
    int m_count = 0;
};

} // namespace prompttest
