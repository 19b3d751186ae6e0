#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// Column names in the order first met, looked up by text without building a string for each
// lookup (an open-addressing table over the names). The names come from the source, so they are
// hashed with the process's random seed: names chosen to share slots under a known hash would
// make every new name walk all of those before it.
class ColumnRegister
{
public:
    // The column of a name, or -1.
    int find(QStringView name) const;
    // The column of a name, registered at the end when new: then the string itself is kept
    // (moved from name), else name is left as it was.
    int add(QString&& name);
    int size() const { return int(m_names.size()); }
    const std::vector<QString>& names() const { return m_names; }

private:
    void grow();

    std::vector<QString> m_names;
    std::vector<int> m_slots; // column + 1, 0 for a free slot
};
