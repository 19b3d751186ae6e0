#pragma once

#include "core/ExtensionData.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringList>

// The last options of the print dialog, kept with a window's interface state.
struct PrintSettings
{
    QString pageSize = QStringLiteral("Letter");
    double customWidth = 8.5;
    double customHeight = 11.0;
    bool isPortrait = true;
    double marginLeft = 0.5;
    double marginRight = 0.5;
    double marginTop = 0.5;
    double marginBottom = 0.5;
    QString pageUnits = QStringLiteral("Inches");
    QString printerName;
    int copies = 1;
    bool collate = false;
    bool reverse = false;
    QString duplexMode = QStringLiteral("Off");
    QString outputFile; // never stored
    bool showTitle = true;
    bool showPageNumbers = true;
    bool showRowHeaders = true;
    bool showColumnHeaders = true;
    bool showRowLabels = false;
    bool showColumnLabels = false;
    bool rowWise = true;
    bool selectedRowsOnly = false;
    bool selectedColumnsOnly = false;
    bool showRowGridlines = true;
    bool showColumnGridlines = true;
    bool centerVertically = false;
    bool centerHorizontally = false;

    bool operator==(const PrintSettings&) const = default;
};

// The interface state of one editor window: geometry, panels, folders, recent
// files and the last options of the analysis, import and print tools. A plain
// value that travels in queued signals and persists in the interface state file.
struct MainWindowConfig
{
    QByteArray windowGeometry;
    int windowState = -1;
    bool showSideBar = true;
    bool showSideBarOpenFiles = true;
    bool showSideBarFolders = true;
    bool showUtilitiesPanel = false;
    bool showEditorPane = false;
    bool showBottomPanel = false;
    int sideBarShowWidth = 250;
    int utilitiesPanelShowWidth = 250; // never stored
    int editorPaneShowHeight = 80;
    int bottomPanelShowHeight = 250;
    QString defaultOpenFolderpath;
    QStringList sidebarFolderpathList;
    QStringList recentFilepathList;
    // Set when the matching value came from the state file.
    bool hasDefaultOpenFolderpath = false;
    bool hasSidebarFolderpathList = false;
    bool hasRecentFilepathList = false;
    bool useThousandsSeparator = true;
    bool hideColsWithNoData = false;
    bool excludeEmptyCells = false;
    ExtensionData importOptions{QString(), QStringLiteral(","), QStringLiteral(","), 0, 0, 0};
    bool saveLocalInOriginatingDir = true;
    bool openFilesAfterImport = true;
    bool preserveStructure = true;
    PrintSettings printSettings;

    bool operator==(const MainWindowConfig&) const = default;
};

Q_DECLARE_METATYPE(PrintSettings)
Q_DECLARE_METATYPE(MainWindowConfig)

// Registers PrintSettings and MainWindowConfig under these names for queued signals.
void registerMainWindowConfigMetaTypes();
