// unity-build: skip (file-local reader names such as readString are common)
#include "app/InterfaceStateFile.h"

#include "core/FileParameters.h"
#include "core/ProgramVersion.h"
#include "core/TableFileWriter.h"
#include "settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Stores a present key into a field through a conversion; absent keys leave the field.
template <typename T, typename Convert>
bool readKey(QSettings& file, const QString& key, T& field, Convert convert)
{
    if (!file.contains(key))
        return false;
    const QVariant value = file.value(key);
    // An empty list comes back from an INI file as an invalid value. It counts as absent here, so
    // the field keeps what it held and the caller gets false.
    if (!value.isValid())
        return false;
    field = convert(value);
    return true;
}

// Empty text is false. Other text follows QVariant: "0" and "false" give false, anything else
// gives true.
bool readBool(QSettings& file, const QString& key, bool& field)
{
    return readKey(file, key, field, [](const QVariant& v) { return v.toString().isEmpty() ? false : v.toBool(); });
}

// Text that is not a number gives 0 and replaces the default; only an absent or invalid key leaves
// the field alone. readDouble behaves the same way.
bool readInt(QSettings& file, const QString& key, int& field)
{
    return readKey(file, key, field, [](const QVariant& v) { return v.toInt(); });
}

bool readDouble(QSettings& file, const QString& key, double& field)
{
    return readKey(file, key, field, [](const QVariant& v) { return v.toDouble(); });
}

bool readString(QSettings& file, const QString& key, QString& field)
{
    return readKey(file, key, field, [](const QVariant& v) { return v.toString(); });
}

// A list saved with one item comes back as plain text, which toStringList turns into a list of one
// again.
bool readStringList(QSettings& file, const QString& key, QStringList& field)
{
    return readKey(file, key, field, [](const QVariant& v) { return v.toStringList(); });
}

// The six panel flags: key, field and the id of the setting that mirrors it.
struct PanelKey
{
    const char* key;
    // A pointer to member lets one table serve both readMainGroup and writeMainGroup, on whichever
    // config they are given.
    bool MainWindowConfig::*field;
    SettingId settingId;
};

// QSettings drops the leading slash, so these keys land in the same main group as those written
// without one.
constexpr PanelKey kPanelKeys[] = {
    {"/main/show_side_bar", &MainWindowConfig::showSideBar, SettingId::ShowSideBar},
    {"/main/show_side_bar_open_files", &MainWindowConfig::showSideBarOpenFiles, SettingId::ShowSideBarOpenFiles},
    {"/main/show_side_bar_folders", &MainWindowConfig::showSideBarFolders, SettingId::ShowSideBarFolders},
    {"/main/show_utilities_panel", &MainWindowConfig::showUtilitiesPanel, SettingId::ShowUtilitiesPanel},
    {"/main/show_editor_pane", &MainWindowConfig::showEditorPane, SettingId::ShowEditorPane},
    {"/main/show_bottom_panel", &MainWindowConfig::showBottomPanel, SettingId::ShowBottomPanel},
};

// The print options by kind, each key with its field.
template <typename T>
struct PrintKey
{
    // The value type is part of the entry's type, so a field of another type in one of the tables
    // below does not compile. readPrint and writePrint walk the same tables, so an entry added to
    // a table is both read and saved.
    const char* key;
    T PrintSettings::*field;
};

constexpr PrintKey<QString> kPrintTextKeys[] = {
    {"print/page_setup/page_size", &PrintSettings::pageSize},
    {"print/printer_settings/printer_name", &PrintSettings::printerName},
    {"print/printer_settings/duplex_mode", &PrintSettings::duplexMode},
};

constexpr PrintKey<double> kPrintNumberKeys[] = {
    {"print/page_setup/custom_width", &PrintSettings::customWidth},
    {"print/page_setup/custom_height", &PrintSettings::customHeight},
    {"print/page_setup/margin_left", &PrintSettings::marginLeft},
    {"print/page_setup/margin_right", &PrintSettings::marginRight},
    {"print/page_setup/margin_top", &PrintSettings::marginTop},
    {"print/page_setup/margin_bottom", &PrintSettings::marginBottom},
};

constexpr PrintKey<bool> kPrintFlagKeys[] = {
    {"print/page_setup/is_portrait", &PrintSettings::isPortrait},
    {"print/printer_settings/collate", &PrintSettings::collate},
    {"print/printer_settings/reverse", &PrintSettings::reverse},
    {"print/csv_options/show_title", &PrintSettings::showTitle},
    {"print/csv_options/show_page_numbers", &PrintSettings::showPageNumbers},
    {"print/csv_options/show_row_headers", &PrintSettings::showRowHeaders},
    {"print/csv_options/show_column_headers", &PrintSettings::showColumnHeaders},
    {"print/csv_options/show_row_labels", &PrintSettings::showRowLabels},
    {"print/csv_options/show_column_labels", &PrintSettings::showColumnLabels},
    {"print/csv_options/row_wise", &PrintSettings::rowWise},
    {"print/csv_options/selected_rows_only", &PrintSettings::selectedRowsOnly},
    {"print/csv_options/selected_columns_only", &PrintSettings::selectedColumnsOnly},
    {"print/csv_options/show_row_gridlines", &PrintSettings::showRowGridlines},
    {"print/csv_options/show_column_gridlines", &PrintSettings::showColumnGridlines},
    {"print/csv_options/center_vertically", &PrintSettings::centerVertically},
    {"print/csv_options/center_horizontally", &PrintSettings::centerHorizontally},
};

constexpr char kPageUnitsKey[] = "print/page_setup/page_units";
// Read only when kPageUnitsKey gives nothing, and removed by writePrint.
constexpr char kOlderPageUnitsKey[] = "print/page_setup/margin_units";
constexpr char kCopiesKey[] = "print/printer_settings/copies";

// Relies on the defaults that readMainWindowConfig puts into config first, since absent keys
// change nothing. `settings` may be null; the panel flags then go into config alone.
StateFileReadResult readMainGroup(QSettings& file, MainWindowConfig& config, Settings* settings)
{
    StateFileReadResult result;
    readKey(file, "main/window_geometry", config.windowGeometry, [](const QVariant& v) { return v.toByteArray(); });
    // Read as an unsigned number from its text, so a stored -1 gives 0 however
    // QSettings holds the value.
    unsigned int state = 0;
    if (readKey(file, "main/window_state", state, [](const QVariant& v) { return v.toString().toUInt(); })) {
        config.windowState = static_cast<int>(state);
        // Handed back beside the config so that the caller can tell a saved state of 0 from a file
        // without the key.
        result.hasWindowState = true;
        result.savedWindowState = static_cast<int>(state);
    }
    // The field already holds the home folder at this point, so only this flag tells a stored path
    // from that default. The flags for the two lists likewise record whether the file gave a
    // value.
    config.hasDefaultOpenFolderpath = readString(file, "main/default_open_folderpath", config.defaultOpenFolderpath);
    config.hasSidebarFolderpathList =
        readStringList(file, "main/sidebar_folderpath_list", config.sidebarFolderpathList);
    config.hasRecentFilepathList = readStringList(file, "main/recent_filepath_list", config.recentFilepathList);
    for (const PanelKey& panel : kPanelKeys) {
        // readBool stands first so that the field is filled even when `settings` is null. A
        // setting is touched only when its key was present, so a file without the key does not
        // overwrite it.
        if (readBool(file, panel.key, config.*panel.field) && settings)
            settings->setBool(panel.settingId, config.*panel.field);
    }
    readInt(file, "main/side_bar_show_width", config.sideBarShowWidth);
    readInt(file, "main/editor_pane_show_height", config.editorPaneShowHeight);
    readInt(file, "main/bottom_panel_show_height", config.bottomPanelShowHeight);
    return result;
}

void readAnalysisAndImport(QSettings& file, MainWindowConfig& config)
{
    readBool(file, "analysis/use_thousands_separator", config.useThousandsSeparator);
    readBool(file, "analysis/hide_cols_with_no_data", config.hideColsWithNoData);
    readBool(file, "analysis/exclude_empty_cells", config.excludeEmptyCells);
    ExtensionData& import = config.importOptions;
    readString(file, "import/extension", import.extension);
    QString delimiter;
    // One key fills both fields. writeAnalysisAndImport stores saveDelimiter only, so a later
    // change to `delimiter` alone does not reach the file.
    if (readString(file, "import/delimiter", delimiter)) {
        import.delimiter = delimiterFromText(delimiter);
        import.saveDelimiter = delimiterFromText(delimiter);
    }
    // The options field holds the enum as an int while the file holds its text, so the value
    // passes through the parser and a cast. Encoding and parsing standard work the same way.
    readKey(file, "import/line_ending", import.lineEnding,
            [](const QVariant& v) { return int(lineEndingFromString(v.toString())); });
    readKey(file, "import/encoding", import.encoding,
            [](const QVariant& v) { return int(encodingFromString(v.toString())); });
    readKey(file, "import/parsing_standard", import.parsingStandard,
            [](const QVariant& v) { return int(parsingStandardFromString(v.toString())); });
    readBool(file, "import/save_local_in_originating_dir", config.saveLocalInOriginatingDir);
    readBool(file, "import/open_files_after_import", config.openFilesAfterImport);
    readBool(file, "import/preserve_structure", config.preserveStructure);
}

void readPrint(QSettings& file, PrintSettings& print)
{
    for (const auto& entry : kPrintTextKeys)
        readString(file, entry.key, print.*entry.field);
    for (const auto& entry : kPrintNumberKeys)
        readDouble(file, entry.key, print.*entry.field);
    for (const auto& entry : kPrintFlagKeys)
        readBool(file, entry.key, print.*entry.field);
    readInt(file, kCopiesKey, print.copies);
    // With both keys in the file the newer one wins and the older is not looked at. With neither,
    // pageUnits keeps its default.
    if (!readString(file, kPageUnitsKey, print.pageUnits))
        readString(file, kOlderPageUnitsKey, print.pageUnits);
}

void writeMainGroup(QSettings& file, const MainWindowConfig& config, const QString& ignoredUpdateVersion)
{
    // These first two keys are not read by readMainGroup; readApplicationKeys fetches them
    // separately.
    file.setValue("main/preference_file_version", QString::fromLatin1(kProgramVersion));
    file.setValue("main/update_ignore_version", ignoredUpdateVersion);
    file.setValue("main/window_geometry", config.windowGeometry);
    file.setValue("main/window_state", config.windowState);
    file.setValue("main/default_open_folderpath", config.defaultOpenFolderpath);
    file.setValue("main/sidebar_folderpath_list", config.sidebarFolderpathList);
    file.setValue("main/recent_filepath_list", config.recentFilepathList);
    // The flags are taken from config, not from Settings, so config must hold the current ones
    // before a save.
    for (const PanelKey& panel : kPanelKeys)
        file.setValue(panel.key, config.*panel.field);
    file.setValue("main/side_bar_show_width", config.sideBarShowWidth);
    file.setValue("main/editor_pane_show_height", config.editorPaneShowHeight);
    file.setValue("main/bottom_panel_show_height", config.bottomPanelShowHeight);
}

void writeAnalysisAndImport(QSettings& file, const MainWindowConfig& config)
{
    file.setValue("analysis/use_thousands_separator", config.useThousandsSeparator);
    file.setValue("analysis/hide_cols_with_no_data", config.hideColsWithNoData);
    file.setValue("analysis/exclude_empty_cells", config.excludeEmptyCells);
    const ExtensionData& import = config.importOptions;
    file.setValue("import/extension", import.extension);
    file.setValue("import/delimiter", import.saveDelimiter);
    // The cast turns the stored int back into its enum for the text conversion. Saving text keeps
    // the file independent of the enum's numbering.
    file.setValue("import/line_ending", lineEndingToShortText(LineEndingType(import.lineEnding)));
    file.setValue("import/encoding", encodingToText(EncodingType(import.encoding)));
    file.setValue("import/parsing_standard", parsingStandardToText(ParsingStandard(import.parsingStandard)));
    file.setValue("import/save_local_in_originating_dir", config.saveLocalInOriginatingDir);
    file.setValue("import/open_files_after_import", config.openFilesAfterImport);
    file.setValue("import/preserve_structure", config.preserveStructure);
}

void writePrint(QSettings& file, const PrintSettings& print)
{
    for (const auto& entry : kPrintTextKeys)
        file.setValue(entry.key, print.*entry.field);
    for (const auto& entry : kPrintNumberKeys)
        file.setValue(entry.key, print.*entry.field);
    for (const auto& entry : kPrintFlagKeys)
        file.setValue(entry.key, print.*entry.field);
    file.setValue(kCopiesKey, print.copies);
    file.setValue(kPageUnitsKey, print.pageUnits);
    // saveMainWindowConfig first copies the keys already in the file, so without this the older
    // key would be carried along with every save.
    file.remove(kOlderPageUnitsKey);
}

// Whether a value read back from an INI file is the one written: numbers and flags come back
// as text, a list of one item as that item, an empty list as nothing.
bool sameIniValue(const QVariant& written, const QVariant& read)
{
    // The written value's type picks the comparison, because the value read is mostly text. A
    // written list holding just "a" is read as the text "a", and both become the same list; a
    // written empty list matches an invalid value, which also converts to an empty list.
    switch (written.typeId()) {
    case QMetaType::QStringList:
        return read.toStringList() == written.toStringList();
    case QMetaType::QByteArray:
        return read.toByteArray() == written.toByteArray();
    case QMetaType::Double:
    case QMetaType::Float:
        // Compared as numbers, so a difference in spelling such as 10 and 10.0 does not count.
        return read.toDouble() == written.toDouble();
    default:
        return read.toString() == written.toString();
    }
}

// Whether the file at path reads back as exactly the keys and values of `written`.
bool readsBackAs(const QString& path, const QSettings& written)
{
    const QSettings read(path, QSettings::IniFormat);
    QStringList keys = written.allKeys();
    QStringList readKeys = read.allKeys();
    // Sorted on both sides so that only the set of keys matters; a lost key or an extra one makes
    // the lists differ.
    keys.sort();
    readKeys.sort();
    // QSettings reports no error for a file that does not exist, so the key comparison is what
    // catches a copy that was never written.
    if (read.status() != QSettings::NoError || keys != readKeys)
        return false;
    for (const QString& key : keys)
        if (!sameIniValue(written.value(key), read.value(key)))
            return false;
    return true;
}

} // namespace

// Works in two stages: build and check a copy in the temporary folder, then put it in place of the
// file behind `file`. The first failing step ends the save with false and its reason in `error`,
// which may be null. Until the writer opens the path, the state file is not written to by this
// function.
bool saveMainWindowConfig(QSettings& file, const MainWindowConfig& config, const QString& ignoredUpdateVersion,
                          QString* error)
{
    const QString path = file.fileName();
    const auto failed = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    // QSettings writes its files itself and does not notice a failed flush, so it writes a copy
    // in a private folder; the copy must read back whole before it replaces the state file.
    QTemporaryDir folder(QDir(QDir::tempPath()).filePath(QStringLiteral("quillgrid_state_XXXXXX")));
    // The folder object removes the directory with the copy and the link in it when the function
    // returns, on failure as well as on success.
    if (!folder.isValid())
        return failed(QStringLiteral("Failed to create a temporary folder."));
    const QString copy = folder.filePath(QString::fromLatin1(kStateFileName));
    {
        // The block ends the life of this object before the writer takes the copy, so no QSettings
        // can still write to it while it is being read.
        QSettings staged(copy, QSettings::IniFormat);
        // Existing keys go in first, so keys this code does not know survive the save, and
        // writeMainWindowConfig then overwrites its own. In the reverse order the old values would
        // replace the new ones.
        for (const QString& key : file.allKeys())
            staged.setValue(key, file.value(key));
        writeMainWindowConfig(staged, config, ignoredUpdateVersion);
        // Puts the values on disk now; the read-back below would otherwise find no finished file
        // to compare.
        staged.sync();
        // QSettings shares one cache per path name: the copy is read back under another name.
        const QString other = folder.filePath(QStringLiteral("read-back.ini"));
        // The order of the tests matters: the link has to exist before readsBackAs opens it. A
        // link that cannot be made fails the save too.
        if (staged.status() != QSettings::NoError || !QFile::link(copy, other) || !readsBackAs(other, staged))
            return failed(QStringLiteral("Failed to write '%1'.").arg(copy));
    }
    TableFileWriter writer;
    // Each step runs only if the one before it succeeded, so the error text is asked for right
    // after the step that failed.
    if (!writer.open(path, true) || !writer.copyFrom(copy) || !writer.commit())
        return failed(writer.errorString());
    // Changed on disk: the next sync reads it again.
    file.sync();
    return true;
}

QString stateFilePath(const QString& configDirPath)
{
    return QDir(configDirPath).filePath(QString::fromLatin1(kStateFileName));
}

StateFileReadResult readMainWindowConfig(QSettings& file, MainWindowConfig& config, Settings* settings)
{
    // Starts from a fresh config, so nothing from an earlier read remains where the file has no
    // key.
    config = MainWindowConfig();
    // Must come before readMainGroup, which replaces it only if the file holds a folder.
    config.defaultOpenFolderpath = QDir::homePath();
    const StateFileReadResult result = readMainGroup(file, config, settings);
    readAnalysisAndImport(file, config);
    readPrint(file, config.printSettings);
    return result;
}

// Only sets values. saveMainWindowConfig calls it on the staged copy and does the syncing and
// checking afterwards.
void writeMainWindowConfig(QSettings& file, const MainWindowConfig& config, const QString& ignoredUpdateVersion)
{
    writeMainGroup(file, config, ignoredUpdateVersion);
    writeAnalysisAndImport(file, config);
    writePrint(file, config.printSettings);
}

// Kept apart from readMainWindowConfig, so these keys can be read without a config being reset or
// a setting changed.
StateFileApplicationKeys readApplicationKeys(QSettings& file)
{
    StateFileApplicationKeys keys;
    keys.hasPreferenceFileVersion = readString(file, "main/preference_file_version", keys.preferenceFileVersion);
    QString ignored;
    // Text as long as the limit or longer is treated as if no version were stored, and the field
    // keeps its initial value.
    if (readString(file, "main/update_ignore_version", ignored) && ignored.size() < kMaxIgnoredVersionLength)
        keys.ignoredUpdateVersion = ignored;
    return keys;
}
