#pragma once

#include <QItemSelection>
#include <QString>

class QAbstractItemModel;
class QMimeData;

// The two texts a copy from a result grid puts on the clipboard: comma-separated for
// "text/csv" and tab-separated for plain text, lines ended by CR LF.
struct CopyTexts
{
    QString csv;
    QString plain;
};

// A CSV field: double quotes doubled, and the field quoted when it holds a comma, a double
// quote, a line feed or a carriage return, so that a multi-line text stays one field.
QString analysisCsvField(const QString& text);

// The selected cells as a rectangle from the first selected row to the last, each row from
// the leftmost selected column to the rightmost: unselected cells and rows between are empty
// fields, the last line is neither padded nor ended. Walks the selection's ranges row by row,
// without listing its indexes.
CopyTexts selectionCopyTexts(const QAbstractItemModel& model, const QItemSelection& selection);

// Every cell of the model, optionally each row led by its vertical header label; no line of
// horizontal labels. An empty cell contributes nothing between its separators.
CopyTexts allCellsCopyTexts(const QAbstractItemModel& model, bool includeRowLabels);

// "text/csv" (UTF-8) and plain text in one set of data.
QMimeData* copyMimeData(const CopyTexts& texts);
void putOnClipboard(const CopyTexts& texts);
