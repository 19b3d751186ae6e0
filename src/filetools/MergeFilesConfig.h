#pragma once

#include "core/FileParameters.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <vector>

class TableModel;

// Which records a merge with key columns keeps.
enum class MergeRecordSelection : qint32 { Union = 0, Intersection = 1 };
// The order of the merged rows.
enum class MergeRowOrder : qint32 { AsListed = 0, Ascending = 1, Descending = 2 };
// What becomes of a non-key column that several files have.
enum class MergeConflictMode : qint32 { IncludeAll = 0, Combine = 1, PickOne = 2 };
// How "Include All Columns" tells the copies of a column apart.
enum class MergeColumnNaming : qint32 { PrefixFileName = 0, PrefixNumber = 1, PostfixFileName = 2, PostfixNumber = 3 };
// Which value "Pick One" keeps.
enum class MergePickMode : qint32 { PreferredFile = 0, FirstNonEmpty = 1 };
// How "Combine" and "Pick One" summarise cells that are all numbers.
enum class MergeNumberMode : qint32 { Sum = 0, Mean = 1, Range = 2, Min = 3, Max = 4, Median = 5 };

// One file of a merge and how it is read.
struct MergeFilesSource
{
    QString filepath;  // empty for a placeholder, which the engine skips
    QString extension; // carried along; the engine does not read it
    QString delimiter; // empty or "(auto)": detected from the file
    EncodingType encoding = EncodingType::UTF8;
    ParsingStandard parsing_standard = ParsingStandard::RFC_4180;
    int header_rows = 1; // a negative count reads as 0
};

// The whole merge request: the files, the key columns and the options. Copied by value into
// the worker's thread, so a running merge never sees later edits of the window.
struct MergeFilesConfig
{
    MergeRecordSelection record_selection = MergeRecordSelection::Union;
    MergeRowOrder row_order = MergeRowOrder::AsListed;
    MergeConflictMode conflict_mode = MergeConflictMode::IncludeAll;
    MergeColumnNaming column_naming = MergeColumnNaming::PrefixFileName;
    QString naming_separator = QStringLiteral(".");
    QString combine_separator = QStringLiteral(",");
    MergePickMode pick_mode = MergePickMode::PreferredFile;
    QString preferred_file;
    bool special_numbers = true;
    MergeNumberMode number_mode = MergeNumberMode::Sum;
    QStringList key_columns;
    std::vector<MergeFilesSource> sources;
};

// What a merge produced. Exactly one of model, spill_filepath and error_message is set after
// a merge; whoever takes the result owns the model.
struct MergeFilesResult
{
    TableModel* model = nullptr;
    QString spill_filepath; // the result written to this temporary CSV file instead
    QString error_message;  // why there is no result ("Merge canceled." after a cancel)
    bool truncated = false; // preview only: a file was cut to the preview's row limit
    bool canceled = false;

    // Deletes the merged table of a result that is not shown.
    void dropModel();
};

Q_DECLARE_METATYPE(MergeFilesConfig)
Q_DECLARE_METATYPE(MergeFilesResult)

// Registers both under their names for queued signals; safe to call more than once.
void registerMergeFilesMetaTypes();
