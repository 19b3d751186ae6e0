#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

// The three answers of a version check: no update, a newer version with a
// download button and a tick that silences it at later starts, and a network
// error. Texts belong to the translation context "Application".
class UpdateDialogs : public QObject
{
    Q_OBJECT

public:
    explicit UpdateDialogs(QUrl downloadPage, QObject* parent = nullptr);

    // Offered versions this long or longer are not shown.
    static constexpr int kMaxVersionLength = 64;

    // The version a start-up check does not announce (the state file keeps it).
    QString ignoredUpdateVersion;
    // The version the new-version box offered last.
    QString offeredUpdateVersion;

signals:
    // The new-version box has closed and set the ignored version: write the state file.
    void ignoredUpdateVersionChangedSignal(QString version);

public slots:
    void sameVersionWindow();
    void newVersionWindow(QString new_version);
    void onNetworkError(QString error_msg);
    void onDownloadButtonClicked();

private:
    QUrl m_downloadPage;
};
