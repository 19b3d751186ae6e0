#pragma once

#include "core/FileParameters.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// How the data rows are divided.
struct SplitRowsConfig
{
    bool enabled = true;
    int mode = 0;               // 0 Equal Split, 1 Groups, 2 Explicit Ranges, 3 Separators
    int equalSplitKind = 0;     // 0 Number of Files, 1 Rows per File, 2 File Size (Approx.)
    int fileCount = 2;          // 1 to 1,000,000
    int rowsPerFile = 1000;     // 1 to 1,000,000,000
    double fileSizeMB = 10.0;   // 0.01 to 1,000,000
    int groupColumn = -1;       // model column; -1 none
    int groupKind = 0;          // 0 by value, 1 by starting letter, 2 by numerical value
    int valueGrouping = 0;      // 0 every time it changes, 1 combine entries with the same value
    int letterGrouping = 0;     // 0 explicit, 1 letters per group, 2 number of divisions
    QString letterGroupsText;
    int lettersPerGroup = 1;
    int letterDivisions = 2;
    int numericGrouping = 0;    // 0 interval, 1 number of divisions
    double numericInterval = 1.0;
    int numericDivisions = 2;
    std::vector<int> startRows; // model rows, ascending, distinct
    int separatorColumn = -1;   // model column; -1 none
    int separatorCondition = 0; // 0 blank rows, 1 rule
    int ruleKind = 0;           // 0 equals, 1 contains, 2 regex
    QString ruleText;
    bool ruleCaseSensitive = false;
};

// How the data columns are divided.
struct SplitColumnsConfig
{
    bool enabled = false;
    int mode = 0;                  // 0 Equal Split, 1 Explicit Ranges
    int equalSplitKind = 0;        // 0 Number of Files, 1 Columns per File
    int fileCount = 2;
    int columnsPerFile = 10;
    std::vector<int> startColumns; // model columns, ascending, distinct
};

// The file parameters of the written files.
struct SplitFileParams
{
    bool inheritFromSource = true; // the source's own parameters; the four below unused
    QString delimiter = QStringLiteral(",");
    EncodingType encoding = EncodingType::UTF8;
    LineEndingType lineEnding = LineEndingType::CRLF;
    ParsingStandard parsingStandard = ParsingStandard::RFC_4180;
};

// How the output files are named.
struct SplitNamingConfig
{
    int scheme = 0;            // 0 Numbered, 1 By Group, 2 By Row/Column Indexes
    int numberingOrder = 0;    // 0 row-wise, 1 column-wise
    int addedTextPosition = 1; // 0 prefix, 1 suffix
    QString separator = QStringLiteral(" - ");
};

// One request to split a table into many files.
struct SplitFileConfig
{
    QString sourceFilePath;
    QString sourceSuffix;
    QString outputFolder; // empty: the default folder beside the source file
    bool columnsAsLetters = false;
    SplitRowsConfig rows;
    SplitColumnsConfig columns;
    SplitFileParams fileParams;
    SplitNamingConfig naming;
    bool openFilesAfterSplit = true;
    int existingFileAction = 0; // 0 write over an existing file, 1 number the new name
};

// The outcome of a split, or of its planning (outputFiles then holds the planned paths).
struct SplitFileResult
{
    QStringList outputFiles;
    QString errorMessage;
    bool rowsNotDivided = false;
    bool columnsNotDivided = false;
    bool canceled = false;
};

// One row group or column group: model indices, ascending.
struct SplitGroup
{
    std::vector<int> indices;
    int first = 0;
    QString label;
};

// The groups of one division; not valid when the settings give no usable division.
struct SplitPartition
{
    std::vector<SplitGroup> groups;
    bool valid = true;
};

// One output file of a plan.
struct SplitPlannedFile
{
    int rowGroup = 0;    // index into SplitPlan::rowGroups
    int columnGroup = 0; // index into SplitPlan::columnGroups
    QString filePath;
};

// What a split writes: the groups once, and one file per pair of a row group and a column group.
struct SplitPlan
{
    QString outputFolder;
    std::vector<SplitGroup> rowGroups;
    std::vector<SplitGroup> columnGroups;
    std::vector<SplitPlannedFile> files;
    QString errorMessage;
    bool rowsNotDivided = false;
    bool columnsNotDivided = false;
    bool canceled = false;
};

// A plan handed between threads without copying its groups; never changed once made.
using SplitPlanPointer = std::shared_ptr<const SplitPlan>;

Q_DECLARE_METATYPE(SplitFileConfig)
Q_DECLARE_METATYPE(SplitFileResult)
Q_DECLARE_METATYPE(SplitPlanPointer)

// Registers "SplitFileConfig", "SplitFileResult", "SplitPlanPointer" and "TableModel*".
void registerSplitFileMetaTypes();
