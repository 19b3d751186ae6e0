/*
 * Serves a QIODevice's reads with pread at the device's own position, repeating a call until it
 * succeeds or really fails.
 */
#include "core/SharedFileDevice.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

SharedFileDevice::SharedFileDevice(int descriptor, qint64 size)
    : m_descriptor(descriptor)
    , m_size(size)
{
}

qint64 SharedFileDevice::readData(char* data, qint64 maxSize)
{
    for (;;) {
        const ssize_t n = ::pread(m_descriptor, data, std::size_t(maxSize), off_t(pos()));
        if (n >= 0)
            return qint64(n);
        // EINTR: a signal came before any data was read.
        if (errno != EINTR) {
            setErrorString(QString::fromLocal8Bit(std::strerror(errno)));
            return -1;
        }
    }
}
