/*
 * Builds a form over one import source and keeps it right when the interface language changes. The
 * constructor lays out the labels, the target row and the preview, and hands the translated texts
 * to m_texts as callbacks, which changeEvent applies again. Whether the file name field is hidden
 * doubles as state: it is hidden for a source that cannot be imported until setSaveFolder shows
 * it, and the callback for the note obeys that.
 */
#include "io/FileImportWidget.h"

#include "io/CodeEditor.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

FileImportWidget::FileImportWidget(const QString& savePath, const Settings& settings, const ImportSource& source,
                                   bool truncated, QWidget* parent)
    : QWidget(parent),
      m_source(source),
      m_truncated(truncated),
      m_savePath(savePath),
      m_settings(settings)
{
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    QLabel* headings[4];
    for (int row = 0; row < 4; ++row) {
        headings[row] = new QLabel;
        grid->addWidget(headings[row], row, 0);
    }
    auto* typeLabel = new QLabel;
    grid->addWidget(typeLabel, 0, 1);
    auto* originLabel = new QLabel;
    // Plain text keeps a path or address with characters like "<" from being taken as rich text,
    // which QLabel would otherwise detect by itself.
    originLabel->setTextFormat(Qt::PlainText);
    originLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(originLabel, 1, 1);
    // The callback may run long after the constructor has returned, so it holds copies of the
    // label pointers and reads m_source, not the constructor's reference.
    m_texts.add([this, headings, typeLabel, originLabel] {
        const ImportSource& source = m_source;
        const QString texts[4] = {tr("Type:"), tr("Source:"), tr("Save To:"), tr("Contents:")};
        for (int row = 0; row < 4; ++row)
            headings[row]->setText(texts[row]);
        QString type = tr("Not JSON or XML. Cannot import.");
        if (source.fileType == ExchangeFormat::Json)
            type = QStringLiteral("JSON");
        else if (source.fileType == ExchangeFormat::Xml)
            type = QStringLiteral("XML");
        typeLabel->setText(type);
        QString origin = tr("Clipboard");
        if (source.sourceKind == ImportSourceKind::LocalFile)
            origin = tr("%1 (Local File)").arg(source.source);
        else if (source.sourceKind == ImportSourceKind::WebAddress)
            origin = tr("%1 (URL)").arg(source.source);
        originLabel->setText(origin);
    });

    const QFileInfo target(savePath);
    m_saveFolder = new QLabel(target.absolutePath() + QLatin1Char('/'));
    m_saveFolder->setTextFormat(Qt::PlainText);
    m_fileName = new QLineEdit(target.fileName());
    auto* saveRow = new QHBoxLayout;
    saveRow->setContentsMargins(0, 0, 0, 0);
    saveRow->setSpacing(0);
    saveRow->addWidget(m_saveFolder);
    saveRow->addWidget(m_fileName, 1);
    grid->addLayout(saveRow, 2, 1);
    if (!isImportable()) {
        // The note stays until a folder is set in its place.
        m_texts.add([this] {
            // Once setSaveFolder has shown the field, a language change must leave the folder
            // label alone.
            if (m_fileName->isHidden())
                m_saveFolder->setText(tr("(Cannot save. Invalid file type.)"));
        });
        m_fileName->hide();
    }

    m_editor = new CodeEditor(m_settings, source.fileType);
    m_editor->setReadOnly(true);
    QString preview = source.text;
    // A source that arrives cut is only marked as such, not measured; otherwise a text of 512,001
    // characters loses one and gets the note, while one of 512,000 is shown whole.
    if (truncated) {
        preview += QStringLiteral("\n") + tr("(truncated)");
    } else if (preview.size() > kPreviewLimit) {
        preview.truncate(kPreviewLimit);
        preview += QStringLiteral("\n") + tr("(truncated)");
    }
    m_editor->setPlainText(preview);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_editor, 1);
    m_editor->applySettings(m_settings);
}

void FileImportWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_texts.apply();
    QWidget::changeEvent(event);
}

bool FileImportWidget::isImportable() const
{
    return m_source.fileType == ExchangeFormat::Json || m_source.fileType == ExchangeFormat::Xml;
}

QString FileImportWidget::saveFolderText() const
{
    return m_saveFolder->text();
}

void FileImportWidget::setSaveFolder(const QString& folder)
{
    m_saveFolder->setText(folder + QLatin1Char('/'));
    m_fileName->setVisible(true);
}

QString FileImportWidget::fileName() const
{
    return m_fileName->text();
}

void FileImportWidget::setFileName(const QString& name)
{
    m_fileName->setText(name);
}

void FileImportWidget::focusFileName()
{
    if (!isImportable())
        return;
    m_fileName->setFocus();
    // baseName() ends at the first dot: for "data.tar.gz" the first 4 characters are selected, so
    // typing replaces "data" and leaves the endings.
    m_fileName->setSelection(0, int(QFileInfo(m_fileName->text()).baseName().size()));
}
