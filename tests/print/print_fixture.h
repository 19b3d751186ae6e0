#pragma once

// A table view for the print tests: rows x columns cells ("r<row>c<col>") from a CSV file,
// every row 25 pixels high and every column 100 wide, no header rows or columns.

#include "model/TableModel.h"
#include "settings/Settings.h"
#include "support/Files.h"
#include "view/TableDelegate.h"
#include "view/TableView.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTemporaryDir>

#include <memory>

namespace printtest {

struct TableFixture
{
    TableFixture(int rows, int columns, int headerRows = 0)
    {
        QByteArray csv;
        for (int r = 0; r < rows; ++r) {
            QByteArrayList cells;
            for (int c = 0; c < columns; ++c)
                cells << "r" + QByteArray::number(r) + "c" + QByteArray::number(c);
            csv += cells.join(',') + "\n";
        }
        path = dir.filePath(QStringLiteral("table.csv"));
        support::writeFile(path, csv);
        view = std::make_unique<TableView>();
        model = new TableModel;
        view->setModel(model);
        view->setItemDelegate(new TableDelegate);
        Settings settings;
        settings.setInt(33, headerRows); // Number of Header Rows
        settings.setInt(32, 0);          // Number of Header Columns
        settings.setBool(0, false);      // Auto-Fit Column Width
        view->processSettings(settings);
        view->load(path, false);
        view->resize(800, 600);
        for (int r = 0; r < rows; ++r)
            view->verticalHeader()->resizeSection(r, 25);
        for (int c = 0; c < columns; ++c)
            view->horizontalHeader()->resizeSection(c, 100);
    }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<TableView> view;
    TableModel* model = nullptr;
};

// The combo box among the parent's children that offers the item.
inline QComboBox* comboWith(QWidget* parent, const QString& item)
{
    for (QComboBox* combo : parent->findChildren<QComboBox*>())
        if (combo->findText(item) >= 0)
            return combo;
    return nullptr;
}

// The number of pages of a PDF file.
inline int pdfPageCount(const QByteArray& pdf)
{
    int count = 0;
    for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0; at = pdf.indexOf("/Type /Page", at + 1))
        if (pdf.mid(at + 11, 1) != "s")
            ++count;
    return count;
}

} // namespace printtest
