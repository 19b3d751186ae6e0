/*
 * Builds the command table from compiled-in rows and finds its entries by name or fixed position.
 * The constructor fills one member per row, copies it into a list, sorts the list by name and
 * records where each command went. Members and list elements are separate values, so a later
 * change to one does not reach the other.
 */
#include "commands/Commands.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace {

// One row of the fixed list, as compiled in.
struct CommandRow
{
    int position;
    Command Commands::*member;
    const char* name;
    const char* category;
    int scope;
    bool showInCommandLauncher;
    Context requiredContext;
    Context excludedContext;
    const char* shortcut;
    const char* menuText;
    SettingId settingId;
};

// Drops the slot and form columns; the rest must keep the order of CommandRow's fields.
#define QUILLGRID_COMMAND_ROW(position, member, slot, form, ...) {position, &Commands::member, __VA_ARGS__},
constexpr CommandRow kRows[] = {QUILLGRID_COMMAND_TABLE(QUILLGRID_COMMAND_ROW)};
#undef QUILLGRID_COMMAND_ROW

static_assert(std::size(kRows) == std::size_t(Commands::Count));

[[noreturn]] void throwUnknownName()
{
    throw std::out_of_range("invalid map<K, T> key");
}

void registerCommandMetaType()
{
    qRegisterMetaType<Command>("Command");
}
Q_CONSTRUCTOR_FUNCTION(registerCommandMetaType)

} // namespace

Commands::Commands()
{
    commands.reserve(Count);
    for (const CommandRow& row : kRows) {
        // memberAt uses the position as an index into kRows, so the rows must stand in position
        // order.
        Q_ASSERT(row.position == int(commands.size()));
        Command& command = this->*row.member;
        command.name = QString::fromLatin1(row.name);
        command.category = QString::fromLatin1(row.category);
        command.scope = row.scope;
        command.showInCommandLauncher = row.showInCommandLauncher;
        command.requiredContext = row.requiredContext;
        command.excludedContext = row.excludedContext;
        command.defaultShortcut = QString::fromLatin1(row.shortcut);
        command.shortcut = command.defaultShortcut;
        command.menuText = QString::fromLatin1(row.menuText);
        command.settingId = row.settingId;
        command.action = nullptr;
        commands.push_back(command);
    }

    // Rank of each fixed position's name among all names (QString order: UTF-16 code units).
    std::vector<int> byName(commands.size());
    // Must run before the list is sorted, while an index is still a position. For the names c, a,
    // b, byName becomes 1, 2, 0, and its inverse orderToIndex 2, 0, 1.
    std::iota(byName.begin(), byName.end(), 0);
    std::sort(byName.begin(), byName.end(),
              [this](int a, int b) { return commands[a].name < commands[b].name; });
    orderToIndex.assign(commands.size(), 0);
    for (int i = 0; i < int(byName.size()); ++i)
        orderToIndex[byName[i]] = i;

    std::sort(commands.begin(), commands.end(),
              [](const Command& a, const Command& b) { return a.name < b.name; });
    for (int i = 0; i < int(commands.size()); ++i)
        nameToIndex.emplace(commands[i].name, i);
}

Command& Commands::at(const QString& name)
{
    // Casting const away is allowed because this overload runs on a non-const object.
    return const_cast<Command&>(std::as_const(*this).at(name));
}

const Command& Commands::at(const QString& name) const
{
    const auto it = nameToIndex.find(name);
    // After deleteActions the index outlives the emptied list.
    if (it == nameToIndex.end() || it->second >= int(commands.size()))
        throwUnknownName();
    return commands[it->second];
}

bool Commands::contains(const QString& name) const
{
    return nameToIndex.count(name) != 0;
}

Command& Commands::memberAt(int position)
{
    // Goes through the member pointer, so sorting or emptying the list does not matter here.
    return this->*kRows[position].member;
}

const Command& Commands::memberAt(int position) const
{
    return this->*kRows[position].member;
}
