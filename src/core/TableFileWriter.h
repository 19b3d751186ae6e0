#pragma once

#include <QString>

#include <memory>

class QFileDevice;

// Writes a file either in place or through a staging file beside it that is renamed over
// the target in one step once everything was written. Every write, the flush and the close
// are checked; after a failure nothing more is written and commit() returns false, leaving
// the target as it was (staged route) or reporting the error (direct route).
class TableFileWriter
{
public:
    TableFileWriter();
    ~TableFileWriter(); // cancels an uncommitted staged write

    // staged: replace through a unique staging file in the target's folder. An existing
    // target that is not writable is refused.
    bool open(const QString& targetPath, bool staged);
    bool write(const char* bytes, qint64 length);
    bool commit();
    void cancel();

    bool failed() const { return m_failed; }
    QString errorString() const { return m_error; }

private:
    std::unique_ptr<QFileDevice> m_file;
    QString m_target;
    QString m_error;
    bool m_staged = false;
    bool m_failed = false;
};
