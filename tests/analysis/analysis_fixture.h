#pragma once

#include "model/TableModel.h"
#include "support/ModelHelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTemporaryDir>

#include <memory>

namespace analysistest {

// One small table loaded through a model: rows of the grid text split at '|', cells at ','.
struct Table
{
    explicit Table(const QString& grid, int headerRows = 1, bool readOnly = false)
    {
        const QString path = dir.filePath(QStringLiteral("table.csv"));
        modeltest::writeFile(path, modeltest::gridCsv(grid));
        loaded = modeltest::loadAndWait(*model, path, false, readOnly);
        model->num_header_rows = headerRows;
    }
    // From bytes as they are (for delimiters and quoting of their own).
    static std::unique_ptr<Table> fromBytes(const QByteArray& bytes, int headerRows = 1)
    {
        auto table = std::make_unique<Table>();
        const QString path = table->dir.filePath(QStringLiteral("bytes.csv"));
        modeltest::writeFile(path, bytes);
        table->loaded = modeltest::loadAndWait(*table->model, path);
        table->model->num_header_rows = headerRows;
        return table;
    }
    Table() = default;

    QTemporaryDir dir;
    std::unique_ptr<TableModel> model = std::make_unique<TableModel>();
    bool loaded = false;
};

inline QString clipboardCsv()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data ? QString::fromUtf8(data->data(QStringLiteral("text/csv"))) : QString();
}

inline QString clipboardText()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data ? data->text() : QString();
}

// The display texts of the model's rows, cells joined by ',' and rows by '|'.
inline QString gridTexts(const QAbstractItemModel& model)
{
    QStringList rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model.columnCount(); ++c)
            cells << model.data(model.index(r, c)).toString();
        rows << cells.join(QLatin1Char(','));
    }
    return rows.join(QLatin1Char('|'));
}

// One column of the model's display texts joined by '|'.
inline QString columnTexts(const QAbstractItemModel& model, int col)
{
    QStringList cells;
    for (int r = 0; r < model.rowCount(); ++r)
        cells << model.data(model.index(r, col)).toString();
    return cells.join(QLatin1Char('|'));
}

inline QStringList horizontalLabels(const QAbstractItemModel& model)
{
    QStringList labels;
    for (int c = 0; c < model.columnCount(); ++c)
        labels << model.headerData(c, Qt::Horizontal).toString();
    return labels;
}

} // namespace analysistest
