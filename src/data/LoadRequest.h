#pragma once

#include "core/FileParameters.h"
#include "data/AbstractDataContainer.h"

#include <QString>

#include <climits>

// One load of a table file: the file, how to read it, into which store and how far.
// Of the format, the read parameters (delimiter, save delimiter, encoding, parsing standard)
// replace the table's; its line ending and trailing-delimiter choice stay as set, and the
// byte-order mark is the one the file turns out to have.
struct LoadRequest
{
    QString filePath;
    FileFormat format;
    ReadOnlyMode mode = ReadOnlyMode::Editable;
    // On a thread of its own (with progress reports), or within the call.
    bool threaded = false;
    // What a threaded load runs beside: the interface thread while it builds a window (a start's
    // early load) is left a processor of its own; an idle one needs none.
    SharedWith sharedWith = SharedWith::Nobody;
    int rowLimit = INT_MAX;
    // A preview reads only what it shows.
    bool limitedRead = false;

};
