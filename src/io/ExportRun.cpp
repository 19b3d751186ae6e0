#include "io/ExportRun.h"

#include "io/Conversion.h"
#include "io/OverwriteQuestion.h"
#include "widgets/MsgBox.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

ExportRun::ExportRun(ExchangeFormat format, bool toOriginatingFolders, QString defaultFolder, QObject* parent)
    : QObject(parent),
      m_format(format),
      m_toOriginatingFolders(toOriginatingFolders),
      m_defaultFolder(std::move(defaultFolder))
{
}

QString ExportRun::extension() const
{
    return m_format == ExchangeFormat::Json ? QStringLiteral(".json") : QStringLiteral(".xml");
}

QString ExportRun::targetName(const QString& filePath) const
{
    return QFileInfo(filePath).baseName() + extension();
}

void ExportRun::run(const std::vector<ExportTable>& tables, const std::function<void(int)>& activate)
{
    m_tables = tables;
    m_outcomes.clear();
    int withFile = 0;
    QString start;
    for (const ExportTable& t : tables) {
        if (!t.filePath.isEmpty()) {
            if (withFile == 0)
                start = QFileInfo(t.filePath).absolutePath();
            ++withFile;
        }
    }
    if (start.isEmpty())
        start = m_defaultFolder;

    QString chosen;
    if (!m_toOriginatingFolders && withFile > 0) {
        chosen = QFileDialog::getExistingDirectory(nullptr, QStringLiteral("Save to Folder"), start,
                                                   QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
        if (chosen.isEmpty())
            return; // cancelling the folder ends the whole export
    }
    const QString filter = m_format == ExchangeFormat::Json ? QStringLiteral("JSON File (*.json);;All Files (*.*)")
                                                            : QStringLiteral("XML File (*.xml);;All Files (*.*)");
    const QString suggested =
        QDir(chosen.isEmpty() ? start : chosen).filePath(QStringLiteral("untitled") + extension());

    // Targets in the order of the tables.
    std::vector<QString> targets(tables.size());
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (!tables[i].filePath.isEmpty())
            continue;
        if (activate)
            activate(int(i));
        targets[i] = QFileDialog::getSaveFileName(nullptr, QStringLiteral("Export Unsaved File"), suggested, filter);
    }
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (tables[i].filePath.isEmpty())
            continue;
        const QString folder = m_toOriginatingFolders ? QFileInfo(tables[i].filePath).absolutePath() : chosen;
        targets[i] = QDir(folder).filePath(targetName(tables[i].filePath));
    }

    QStringList existing;
    for (const QString& target : targets)
        if (!target.isEmpty() && QFile::exists(target) && !existing.contains(target))
            existing << target;
    if (!existing.isEmpty() && !askToOverwrite(existing))
        for (QString& target : targets)
            if (existing.contains(target))
                target.clear();

    QStringList used;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (targets[i].isEmpty())
            continue;
        Outcome outcome{int(i), targets[i], false, QString()};
        if (used.contains(targets[i])) {
            // A second table aimed at one file would replace the first one's export.
            outcome.error = tr("Another table of this export is written to this file.");
        } else {
            Conversion conversion;
            outcome.written = conversion.exportTable(m_format, *tables[i].model, tables[i].lineEnding, targets[i]);
            outcome.error = conversion.errorString();
            used << targets[i];
        }
        m_outcomes.push_back(outcome);
    }
}

void ExportRun::showCompletionMessage(const std::function<bool(const QUrl&)>& open)
{
    if (m_outcomes.empty())
        return;
    QStringList written;
    QStringList failed;
    QStringList folders;
    for (const Outcome& o : m_outcomes) {
        const QString line =
            QStringLiteral("%1 -> %2")
                .arg(QFileInfo(m_tables[std::size_t(o.table)].filePath).fileName(), QFileInfo(o.target).fileName());
        if (o.written) {
            written << line.toHtmlEscaped();
            const QString folder = QFileInfo(o.target).absolutePath();
            if (!folders.contains(folder))
                folders << folder;
        } else {
            failed << line.toHtmlEscaped();
        }
    }
    MsgBox box;
    box.setWindowTitle(tr("Export Completed"));
    QString informative = written.join(QLatin1String("<br>"));
    if (written.isEmpty()) {
        box.setText(tr("The following exports failed:"));
        informative = failed.join(QLatin1String("<br>"));
    } else {
        box.setText(tr("The following exports were successfully performed:"));
        if (!failed.isEmpty())
            informative += QStringLiteral("<br><br>") + tr("The following exports failed:") + QStringLiteral("<br>") +
                           failed.join(QLatin1String("<br>"));
    }
    box.setInformativeText(informative);
    auto* show = new QCheckBox(tr("Show exported files in file system."));
    show->setChecked(true);
    box.setCheckBox(show);
    box.addButton(QMessageBox::Ok);
    box.styleButtons();
    box.exec();
    if (show->isChecked() && open)
        for (const QString& folder : folders)
            open(QUrl::fromLocalFile(folder));
}
