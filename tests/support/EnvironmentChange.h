/*
 * Records a variable's prior state before first changing it, and the destructor puts the recorded
 * states back.
 */
#pragma once

// Sets environment variables for a test (an empty value unsets one) and restores them when
// destroyed.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QtGlobal>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace support {

class EnvironmentChange
{
public:
    explicit EnvironmentChange(const QList<QPair<const char*, QByteArray>>& changes)
    {
        for (const auto& [name, value] : changes)
            set(name, value);
    }
    ~EnvironmentChange()
    {
        for (const auto& [name, value] : m_saved) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }
    // A copy would restore the same variables a second time.
    EnvironmentChange(const EnvironmentChange&) = delete;
    EnvironmentChange& operator=(const EnvironmentChange&) = delete;

    void set(const char* name, const QByteArray& value)
    {
        // Only the first change of a name is recorded: if it held 1, setting 2 and then 3 still
        // restores 1.
        const bool saved = std::any_of(m_saved.begin(), m_saved.end(),
                                       [name](const auto& entry) { return qstrcmp(entry.first, name) == 0; });
        if (!saved)
            m_saved.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                                                       : std::nullopt);
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

private:
    // An empty optional marks a variable that was unset, as distinct from one set to an empty
    // value. Names are kept as pointers, so their strings must outlive this object.
    std::vector<std::pair<const char*, std::optional<QByteArray>>> m_saved;
};

} // namespace support
