#pragma once

#include <QMetaType>
#include <QString>

// The formats the import and export exchange. The numbers are those the windows and the
// export prompt pass around.
enum class ExchangeFormat : int { None = 0, Json = 4, Xml = 8 };

enum class ImportSourceKind : int { LocalFile = 0, Clipboard = 1, WebAddress = 2 };

// One source of the import window: its format, where it came from (a path, a web address
// without user info, or nothing for the clipboard) and its text (the preview until the import
// run puts the full text in).
struct ImportSource
{
    ExchangeFormat fileType = ExchangeFormat::None;
    ImportSourceKind sourceKind = ImportSourceKind::LocalFile;
    QString source;
    QString text;
};

Q_DECLARE_METATYPE(ImportSource)
