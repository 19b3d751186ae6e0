// The names of the split's output files.
#include "filetools/SplitFileExecutor.h"

#include "core/FilePaths.h"
#include "core/References.h"
#include "core/TableLimits.h"
#include "model/TableModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Counts the bytes of the name as QFile encodes it for the disk, because a character can take more
// than one: where that encoding is UTF-8, "é" counts 2.
int utf8Length(const QString& text) { return int(QFile::encodeName(text).size()); }

// The name cut so that it takes at most budget bytes on disk.
QString fitName(const QString& name, int budget)
{
    const QString cut = cutFileName(name, budget);
    // A cut that leaves nothing but white space would give a file with no visible name, so a fixed
    // stem takes its place.
    return cut.trimmed().isEmpty() ? QStringLiteral("split") : cut;
}

// The separator list's two named items, in the window's language and as written.
bool isSeparatorItem(const QString& separator, const char* item)
{
    // The request carries the text shown in the separator list, which may be in the window's
    // language or in English, so both spellings are matched, without regard to case or outer
    // spaces.
    const QString trimmed = separator.trimmed();
    return trimmed.compare(QCoreApplication::translate("SplitFileWindow", item), Qt::CaseInsensitive) == 0 ||
           trimmed.compare(QLatin1String(item), Qt::CaseInsensitive) == 0;
}

// The header number of a displayed row (column): raw index plus the first row (column) number.
int rowHeaderNumber(const TableModel* source, int modelRow)
{
    return headerFromRawIndex(source->tableData().rawRowFromModelRow(modelRow), source->first_row_index);
}

int colHeaderNumber(const TableModel* source, int modelCol)
{
    return headerFromRawIndex(source->tableData().rawColFromModelCol(modelCol), source->first_col_index);
}

} // namespace

QString SplitFileExecutor::sanitizeFileName(const QString& name)
{
    QString clean = name.trimmed();
    clean.replace(QLatin1Char('\n'), QLatin1Char(' '));
    clean.replace(QLatin1Char('\r'), QLatin1Char(' '));
    // Characters are replaced one for one, so "a/b:c" becomes "a_b_c". The two slashes matter
    // most, since the result is joined to a folder path and would otherwise reach into another
    // folder.
    for (QChar& c : clean) {
        switch (c.unicode()) {
        case u'\\':
        case u'/':
        case u':':
        case u'*':
        case u'?':
        case u'"':
        case u'<':
        case u'>':
        case u'|':
            c = QLatin1Char('_');
            break;
        default:
            // Control characters other than white space (which collapses below) cannot be
            // part of a name the user can read or type.
            if ((c.unicode() < 0x20 || c.unicode() == 0x7F) && !c.isSpace())
                c = QLatin1Char('_');
        }
    }
    // Runs of white space, tabs included, become one space. This has to come before the tests
    // below, so that a name of white space alone ends up empty and gets the fallback; "." and ".."
    // are refused because they name folders.
    clean = clean.simplified();
    if (clean.isEmpty() || clean == QLatin1String(".") || clean == QLatin1String(".."))
        return QStringLiteral("split");
    return clean;
}

QString SplitFileExecutor::outputExtension(const SplitFileConfig& config)
{
    QString extension = config.sourceSuffix.trimmed();
    if (extension.isEmpty()) {
        const QString fileName = QFileInfo(config.sourceFilePath).fileName();
        // Just the text after the last dot counts: "data.tar.gz" gives "gz", while "data." and
        // "data" give nothing and so end as "csv".
        const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
        if (dot >= 0)
            extension = fileName.mid(dot + 1);
    }
    return extension.isEmpty() ? QStringLiteral("csv") : extension;
}

// Builds the part of the name that tells the files of one split apart. r and c are the zero-based
// positions of the two groups in the plan, row_count and column_count the numbers of groups in
// each direction.
QString SplitFileExecutor::addedText(const SplitFileConfig& config, TableModel* source, const SplitGroup& row_group,
                                     const SplitGroup& column_group, int r, int c, int row_count, int column_count)
{
    const bool rows = config.rows.enabled;
    const bool cols = config.columns.enabled;
    const auto rowLabel = [&] {
        const QString label = row_group.label.trimmed();
        return label.isEmpty() ? QString::number(row_group.first) : label;
    };
    const auto rowRange = [&] {
        // Indices are ascending, so front and back are the ends of the group. A group with gaps
        // shows just those ends, and an empty group uses first for both.
        const int lo = row_group.indices.empty() ? row_group.first : row_group.indices.front();
        const int hi = row_group.indices.empty() ? row_group.first : row_group.indices.back();
        return QStringLiteral("R%1-%2").arg(rowHeaderNumber(source, lo)).arg(rowHeaderNumber(source, hi));
    };
    const auto colRange = [&] {
        const int lo = column_group.indices.empty() ? column_group.first : column_group.indices.front();
        const int hi = column_group.indices.empty() ? column_group.first : column_group.indices.back();
        const int a = colHeaderNumber(source, lo);
        const int b = colHeaderNumber(source, hi);
        if (config.columnsAsLetters)
            return QStringLiteral("%1-%2").arg(columnNumberToLetters(a), columnNumberToLetters(b));
        return QStringLiteral("C%1-%2").arg(a).arg(b);
    };
    switch (config.naming.scheme) {
    case 0:
        // Gives each pair its own number from 1 up. With 2 row groups and 3 column groups, the
        // pair r = 1, c = 0 is number 1 * 3 + 0 + 1 = 4 row-wise and 0 * 2 + 1 + 1 = 2
        // column-wise.
        if (rows && cols)
            return QString::number(config.naming.numberingOrder == 0 ? r * column_count + c + 1
                                                                     : c * row_count + r + 1);
        if (rows)
            return QString::number(r + 1);
        if (cols)
            return QString::number(c + 1);
        return QStringLiteral("1");
    case 1:
        // The column group enters by its position, not by its label: the row label "North" with c
        // = 1 gives "North 2".
        if (rows && cols)
            return QStringLiteral("%1 %2").arg(rowLabel()).arg(c + 1);
        return rowLabel();
    case 2:
        if (rows && cols)
            return QStringLiteral("%1, %2").arg(rowRange(), colRange());
        if (rows)
            return rowRange();
        if (cols)
            return colRange();
        return QStringLiteral("1");
    default:
        return QStringLiteral("1");
    }
}

QString SplitFileExecutor::buildFileName(const SplitFileConfig& config, TableModel* source,
                                         const SplitGroup& row_group, const SplitGroup& column_group, int r, int c,
                                         int row_count, int column_count)
{
    // Everything before the last dot is kept, so "sales.2020.csv" gives "sales.2020". A source
    // without a path has no base name and gets "split".
    QString base = QFileInfo(config.sourceFilePath).completeBaseName();
    if (base.trimmed().isEmpty())
        base = QStringLiteral("split");
    QString added = addedText(config, source, row_group, column_group, r, c, row_count, column_count);
    if (added.trimmed().isEmpty())
        return base;
    QString separator = config.naming.separator;
    if (isSeparatorItem(separator, QT_TRANSLATE_NOOP("SplitFileWindow", "(Space)"))) {
        separator = QStringLiteral(" ");
    } else if (isSeparatorItem(separator, QT_TRANSLATE_NOOP("SplitFileWindow", "(Enclosed In Parentheses)"))) {
        // The parentheses take the place of a separator: base "sales" and added text "3" give
        // "sales(3)" as a suffix and "(3)sales" as a prefix, where " - " would give "sales - 3"
        // and "3 - sales".
        separator.clear();
        added = QStringLiteral("(%1)").arg(added);
    }
    return config.naming.addedTextPosition == 0 ? added + separator + base : base + separator + added;
}

// All names of one plan have to go through the same used and next_number, because nothing is
// created on disk here and these two are the sole record of what is already taken.
QString SplitFileExecutor::uniqueOutputPath(const QString& folder, const QString& name, const QString& extension,
                                            QSet<QString>& used, QHash<QString, int>& next_number,
                                            int existing_file_action)
{
    const QString clean = sanitizeFileName(name);
    const QString extensionPart = extension.isEmpty() ? QString() : QStringLiteral(".%1").arg(extension);
    const QDir dir(folder);
    const QString cleanFolder = QDir::cleanPath(dir.absolutePath());
    // The key ignores case, so "North" and "north" share one counter; on a file system that
    // ignores case they would be the same file.
    const QString key = clean.toLower();
    const int nameLimit = fileNameByteLimit(cleanFolder);
    // Resumes after the number last given to this name, so a plan with thousands of equal names
    // does not try the taken ones again for each file.
    int number = next_number.value(key, 0);
    for (;; ++number) {
        // Number 0 stands for the plain name: repeats of "a" become "a.csv", "a (1).csv", "a
        // (2).csv".
        const QString numberPart = number == 0 ? QString() : QStringLiteral(" (%1)").arg(number);
        // Long names are cut so that name, number and extension fit in one file name of the
        // folder's file system.
        const QString stem = fitName(clean, nameLimit - utf8Length(numberPart) - utf8Length(extensionPart));
        // With a limit of 255 bytes, " (1)" and ".csv" take 4 bytes each and leave 247 for the
        // stem.
        const QString fileName = stem + numberPart + extensionPart;
        const QString path = QDir::cleanPath(cleanFolder + QLatin1Char('/') + fileName);
        // One file-name component in the folder, whatever the name held.
        if (QFileInfo(path).absolutePath() != cleanFolder)
            continue;
        // Two long names that differ near their ends have different keys but can be cut to the
        // same stem. The test on the whole path keeps them apart.
        const QString lowered = path.toLower();
        if (used.contains(lowered))
            continue;
        // The disk is looked at just when free names are asked for; otherwise a file already there
        // is an accepted target and is written over.
        if (existing_file_action == 1 && QFileInfo::exists(path))
            continue;
        used.insert(lowered);
        next_number.insert(key, number + 1);
        return path;
    }
}
