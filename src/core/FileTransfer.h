#pragma once

#include <QString>

// File operations of the File commands that must never lose a file: a copy or move over an
// existing file replaces it in one step only once the new contents are complete, and a
// move removes its source only after that.

// Whether both paths name one file: canonical paths for existing files; for a missing path
// its canonical folder and its name. "./a.csv", "a.csv" and a linked folder all match.
bool isSameFile(const QString& a, const QString& b);

// Whether an existing regular file may be written: it has a write permission bit and opens
// for appending. Never creates the file (a missing path is not writable).
bool isFileWritable(const QString& path);

enum class TransferResult {
    Done,
    SameFile,      // source and target are one file; nothing was touched
    SourceMissing, // nothing was touched
    Failed,        // source and target are as they were
};

// Copies source to target through a staging file beside the target, renamed over it when
// the copy is complete.
TransferResult copyFileSafely(const QString& source, const QString& target, QString* error = nullptr);

// Moves source to target: a rename within one file system (which replaces the target in one
// step), else a safe copy followed by the removal of the source. A source that cannot be
// removed afterwards takes the copy back out when the target was new, and reports Failed.
TransferResult moveFileSafely(const QString& source, const QString& target, QString* error = nullptr);
