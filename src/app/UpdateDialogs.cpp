/*
 * Shows a modal box for each outcome of a version check and keeps the version the user chose to
 * silence. Each box lives on the stack and blocks in exec() until it is closed. The two boxes with
 * a download button send its click to the same slot, which opens the download page. Only the
 * new-version box changes the stored versions, and it signals the choice after it has closed.
 */
#include "app/UpdateDialogs.h"

#include "core/ProgramVersion.h"
#include "widgets/MsgBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QPushButton>

// The texts belong to the translation context "Application", written out so that
// the translation tools find them.

UpdateDialogs::UpdateDialogs(QUrl downloadPage, QObject* parent)
    : QObject(parent),
      m_downloadPage(std::move(downloadPage))
{
}

void UpdateDialogs::sameVersionWindow()
{
    MsgBox box;
    box.setText(QCoreApplication::translate("Application", "There are no updates available right now."));
    box.addButton(QMessageBox::Ok);
    box.styleButtons();
    box.exec();
}

void UpdateDialogs::newVersionWindow(QString new_version)
{
    // A text of 63 characters still passes and one of 64 is dropped, with nothing stored or
    // signalled.
    if (new_version.size() >= kMaxVersionLength)
        return;
    offeredUpdateVersion = new_version;

    MsgBox box;
    box.setWindowTitle(QCoreApplication::translate("Application", "Check for Updates"));
    // The version comes from the network: shown as text, never as markup.
    box.setText(QCoreApplication::translate("Application", "Version %1 is available for download.\n")
                    .arg(new_version.toHtmlEscaped()));
    QPushButton* download =
        box.addButton(QCoreApplication::translate("Application", "Download"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Ok);
    auto* silence = new QCheckBox(
        QCoreApplication::translate("Application", "Don't alert me again at startup about this version."));
    silence->setChecked(true);
    box.setCheckBox(silence);
    box.styleButtons();
    connect(download, &QPushButton::clicked, this, &UpdateDialogs::onDownloadButtonClicked);
    box.exec();

    // Read while the box, which owns the tick, still exists. However the box was closed, the
    // choice counts: ticked stores the offered version, unticked the program's own, which replaces
    // one silenced earlier.
    ignoredUpdateVersion = silence->isChecked() ? offeredUpdateVersion : QString::fromLatin1(kProgramVersion);
    emit ignoredUpdateVersionChangedSignal(ignoredUpdateVersion);
}

void UpdateDialogs::onNetworkError(QString error_msg)
{
    MsgBox box;
    box.setWindowTitle(QCoreApplication::translate("Application", "Check for Updates- Network error"));
    box.setText(error_msg);
    QPushButton* download =
        box.addButton(QCoreApplication::translate("Application", "Download"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Ok);
    box.styleButtons();
    connect(download, &QPushButton::clicked, this, &UpdateDialogs::onDownloadButtonClicked);
    box.exec();
}

void UpdateDialogs::onDownloadButtonClicked()
{
    // Without a usable address the click opens nothing.
    if (m_downloadPage.isValid() && !m_downloadPage.isEmpty())
        QDesktopServices::openUrl(m_downloadPage);
}
