#pragma once

// Drops the superuser's reading rights for a test that needs a file to stay unreadable.

#include <QString>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace support {

// Takes away this thread's power to read files it has no permission for (root's
// CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH) until destroyed; nothing to do for other users.
class UnprivilegedReads
{
public:
    UnprivilegedReads()
    {
        if (::geteuid() != 0)
            return;
        if (::syscall(SYS_capget, &m_header, m_saved) != 0) {
            m_reason = QStringLiteral("capget failed");
            return;
        }
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        if (::syscall(SYS_capset, &m_header, lowered) != 0) {
            m_reason = QStringLiteral("capset failed");
            return;
        }
        m_lowered = true;
    }
    ~UnprivilegedReads()
    {
        if (m_lowered)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    UnprivilegedReads(const UnprivilegedReads&) = delete;
    UnprivilegedReads& operator=(const UnprivilegedReads&) = delete;

    QString reason() const { return m_reason; }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_lowered = false;
    QString m_reason;
};

} // namespace support
