#pragma once

#include <QString>
#include <QStringView>

class DelimitedTableWriter;

// JSON and XML sources as tables, written record by record to an open table writer. The
// first row holds the column names: each is the path from a record to a value (member keys,
// array indices, element names with their occurrence numbers). Records are the nodes of the
// first depth that holds more than one node (else the deepest). With preserveStructure a
// leading record column holds each record's key (its header: the records' parent path and
// "/"), and for XML a top row holds the values above the records.
//
// Neither holds the document in memory: JSON is read three times (node depths, columns,
// cells), XML three times by streaming. A source the reader gives up on is converted as far as
// it was read (JSON) or becomes the empty table (XML); problem then says what and where. False
// when the writer fails.
bool writeJsonAsTable(QStringView text, bool preserveStructure, DelimitedTableWriter& writer, QString* problem);
bool writeXmlAsTable(QStringView text, bool preserveStructure, DelimitedTableWriter& writer, QString* problem);
