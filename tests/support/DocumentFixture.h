#pragma once

// A document over a CSV file, without a view: the fixture of the edit operations, the undo
// stack and the file matters of TableDocument.

#include "document/TableDocument.h"
#include "model/TableModel.h"
#include "settings/Settings.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QUndoStack>

#include <functional>
#include <memory>

namespace support {

// A table written as "a,b|c,d": rows split at '|'.
inline QByteArray csv(const QString& table)
{
    return table.split(QLatin1Char('|')).join(QLatin1Char('\n')).toUtf8() + "\n";
}

// One document showing a CSV file from a temporary folder, set up as the window sets up a
// table: its settings first (header rows and columns off unless a test asks), the first cell
// selected, then the file loaded within the call.
struct DocumentFixture
{
    explicit DocumentFixture(const QByteArray& bytes, const std::function<void(Settings&)>& adjust = {},
                             const QString& fileName = QStringLiteral("table.csv"))
    {
        path = dir.path() + QLatin1Char('/') + fileName;
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        file.close();
        document = std::make_unique<TableDocument>();
        model = document->model();
        Settings settings;
        settings.setInt(33, 0); // Number of Header Rows
        settings.setInt(32, 0); // Number of Header Columns
        if (adjust)
            adjust(settings);
        document->applySettings(settings);
        // The header lines the view's bands show are the model's as well.
        model->num_header_rows = settings.getInt(33);
        model->num_header_cols = settings.getInt(32);
        Range first(0, 0, IndexModel);
        first.setRelativeOffset(first);
        model->setSelection(RangeVector({first}), true);
        document->load(document->loadRequest(path, false));
    }

    QString cell(int row, int col) const { return model->data(model->index(row, col)).toString(); }
    int undoCount() const { return document->undoStack()->count(); }
    int undoIndex() const { return document->undoStack()->index(); }
    void select(int row, int col) { model->setSelectionToCell(Range(row, col, IndexModel)); }
    // Selects the block and makes (main_row, main_col) its main cell.
    void selectBlock(int r1, int c1, int r2, int c2, int main_row, int main_col)
    {
        model->setSelectionWithMainCell(Range(main_row, main_col, IndexModel),
                                        RangeVector({Range(r1, c1, r2, c2, IndexModel)}));
    }
    Range mainCell() const { return model->getMainCell(); }
    // The whole column as the column header selects it, with the main cell on main_row.
    void selectWholeColumn(int col, int main_row = 0)
    {
        RangeVector bounded({Range(col, RangeKind::Column, IndexModel)});
        bounded.maxRow = std::max(model->rowCount() - 1, 0);
        bounded.maxCol = std::max(model->columnCount() - 1, 0);
        model->setSelectionWithMainCell(Range(main_row, col, IndexModel), bounded);
    }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<TableDocument> document;
    TableModel* model = nullptr; // owned by the document
};

// Selects the ranges with main as the main cell.
inline void selectRanges(DocumentFixture& f, std::vector<Range> ranges, Range main)
{
    f.model->setSelectionWithMainCell(main, RangeVector(std::move(ranges)));
}

} // namespace support
