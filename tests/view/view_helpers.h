#pragma once

#include "model/TableModel.h"
#include "settings/Settings.h"
#include "view/TableDelegate.h"
#include "view/TableView.h"

#include <QApplication>
#include <QByteArrayList>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>

namespace viewtest {

// A table written as "a,b|c,d": rows split at '|'.
inline QByteArray csv(const QString& table)
{
    return table.split(QLatin1Char('|')).join(QLatin1Char('\n')).toUtf8() + "\n";
}

// One view over its own model and delegate, showing a CSV file from a temporary folder, set
// up in the main window's order. Header rows and columns are off unless a test asks.
struct ViewFixture
{
    explicit ViewFixture(const QByteArray& bytes, int width = 640, int height = 400,
                         const std::function<void(Settings&)>& adjust = {})
    {
        path = dir.path() + QStringLiteral("/table.csv");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        file.close();
        view = std::make_unique<TableView>();
        model = new TableModel;
        view->setModel(model);
        view->setItemDelegate(new TableDelegate);
        Settings settings;
        settings.setInt(33, 0);  // Number of Header Rows
        settings.setInt(32, 0);  // Number of Header Columns
        settings.setBool(0, false); // Auto-Fit Column Width
        if (adjust)
            adjust(settings);
        view->processSettings(settings);
        view->load(path, false);
        view->resize(width, height);
    }

    // Shows the view as the active window, which focus and editors need.
    bool showActive()
    {
        view->show();
        QApplication::setActiveWindow(view.get());
        return QTest::qWaitForWindowActive(view.get());
    }

    QString cell(int row, int col) const { return model->data(model->index(row, col)).toString(); }
    // The text the grid paints in the cell (a preview drawn over it included).
    QString paintedCell(int row, int col) const
    {
        return model->data(model->index(row, col), TableModel::PaintedTextRole).toString();
    }
    int undoCount() const { return view->undoStack()->count(); }
    int undoIndex() const { return view->undoStack()->index(); }
    void select(int row, int col)
    {
        Range cell(row, col, IndexModel);
        model->setSelectionToCell(cell);
    }
    // Selects the block and makes (main_row, main_col) its main cell.
    void selectBlock(int r1, int c1, int r2, int c2, int main_row, int main_col)
    {
        Range block(r1, c1, r2, c2, IndexModel);
        model->setSelectionWithMainCell(Range(main_row, main_col, IndexModel), RangeVector({block}));
    }
    Range mainCell() const { return model->getMainCell(); }
    // The whole column as selectCol selects it, with the main cell on main_row.
    void selectWholeColumn(int col, int main_row = 0)
    {
        model->setSelectionWithMainCell(Range(main_row, col, IndexModel),
                                        view->boundedToGrid({Range(col, RangeKind::Column, IndexModel)}));
    }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<TableView> view;
    TableModel* model = nullptr; // owned by the view
};

// Selects the ranges with main as the main cell.
inline void selectRanges(ViewFixture& f, std::vector<Range> ranges, Range main)
{
    f.model->setSelectionWithMainCell(main, RangeVector(std::move(ranges)));
}

} // namespace viewtest
