#pragma once

#include "io/ImportSource.h"
#include "settings/Settings.h"
#include "widgets/TranslatedTexts.h"

#include <QWidget>

class CodeEditor;
class QLabel;
class QLineEdit;

// One source of the import window: its type, where it came from, the file it will be saved
// to (a folder label and an editable file name) and a read-only preview of its text.
class FileImportWidget : public QWidget
{
    Q_OBJECT

public:
    // The preview is cut to this many characters.
    static constexpr qsizetype kPreviewLimit = 512000;

    FileImportWidget(const QString& savePath, const Settings& settings, const ImportSource& source, bool truncated,
                     QWidget* parent = nullptr);

    const ImportSource& source() const { return m_source; }
    bool isImportable() const;
    // The folder shown (followed by "/"), or the note that the source cannot be saved.
    QString saveFolderText() const;
    void setSaveFolder(const QString& folder);
    QString fileName() const;
    void setFileName(const QString& name);
    CodeEditor* editor() const { return m_editor; }
    QLineEdit* fileNameEdit() const { return m_fileName; }
    // Focuses the file name with its base name selected (importable sources only).
    void focusFileName();

protected:
    void changeEvent(QEvent* event) override;

private:
    ImportSource m_source;
    bool m_truncated;
    QString m_savePath;
    Settings m_settings;
    QLabel* m_saveFolder = nullptr;
    QLineEdit* m_fileName = nullptr;
    CodeEditor* m_editor = nullptr;
    TranslatedTexts m_texts;
};
