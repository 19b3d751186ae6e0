#include "io/FileImportWidget.h"

#include "io/CodeEditor.h"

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
    grid->addWidget(new QLabel(tr("Type:")), 0, 0);
    grid->addWidget(new QLabel(tr("Source:")), 1, 0);
    grid->addWidget(new QLabel(tr("Save To:")), 2, 0);
    grid->addWidget(new QLabel(tr("Contents:")), 3, 0);

    QString type = tr("Not JSON or XML. Cannot import.");
    if (source.fileType == ExchangeFormat::Json)
        type = QStringLiteral("JSON");
    else if (source.fileType == ExchangeFormat::Xml)
        type = QStringLiteral("XML");
    grid->addWidget(new QLabel(type), 0, 1);

    QString origin = tr("Clipboard");
    if (source.sourceKind == ImportSourceKind::LocalFile)
        origin = tr("%1 (Local File)").arg(source.source);
    else if (source.sourceKind == ImportSourceKind::WebAddress)
        origin = tr("%1 (URL)").arg(source.source);
    auto* originLabel = new QLabel(origin);
    originLabel->setTextFormat(Qt::PlainText);
    originLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(originLabel, 1, 1);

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
        m_saveFolder->setText(tr("(Cannot save. Invalid file type.)"));
        m_fileName->hide();
    }

    m_editor = new CodeEditor(m_settings, source.fileType);
    m_editor->setReadOnly(true);
    QString preview = source.text;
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
    m_fileName->setSelection(0, int(QFileInfo(m_fileName->text()).baseName().size()));
}
