#pragma once

#include <QIODevice>

// Reads an open file through its descriptor at the device's own position (pread), never moving
// the descriptor's offset: devices on one descriptor can read side by side on several threads.
// Read-only and random access; the descriptor stays its owner's and must outlive the device.
class SharedFileDevice : public QIODevice
{
public:
    // size: the file's size as the owner sees it.
    SharedFileDevice(int descriptor, qint64 size);

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_size; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    int m_descriptor;
    qint64 m_size;
};
