#include "commands/CommandSlots.h"
#include "commands/Commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QObject>
#include <QVariant>

namespace {

#define QUILLGRID_SLOT_SIGNATURE(slot) #slot "()",
constexpr const char* kSlotSignatures[] = {QUILLGRID_COMMAND_SLOTS(QUILLGRID_SLOT_SIGNATURE)};
#undef QUILLGRID_SLOT_SIGNATURE

static_assert(std::size(kSlotSignatures) == std::size_t(Commands::Count));

const char* const kOriginalText = "originalText";
const char* const kOriginalName = "originalName";
const char* const kOriginalCategory = "originalCategory";

void setPropertyOnce(QAction* action, const char* property, const QString& value)
{
    if (!action->property(property).isValid())
        action->setProperty(property, value);
}

} // namespace

const char* Commands::slotSignature(int position)
{
    return kSlotSignatures[position];
}

void Commands::makeActions(QObject* mainWindow)
{
    for (int position = 0; position < Count; ++position) {
        Command& member = memberAt(position);
        Command& element = commands[orderToIndex[position]];
        auto* action = new QAction(member.menuText, mainWindow);
        member.action = action;
        // The element carries the user's shortcut; the member only the default.
        action->setShortcuts(parseShortcuts(element.shortcut));
        element.action = action;
    }
    for (const Command& command : commands) {
        if (!command.action)
            continue;
        setPropertyOnce(command.action, kOriginalText, command.action->text());
        setPropertyOnce(command.action, kOriginalName, command.name);
        setPropertyOnce(command.action, kOriginalCategory, command.category);
    }
    retranslateActions();
}

void Commands::retranslateActions()
{
    for (const Command& command : commands) {
        if (!command.action)
            continue;
        const QString original = command.action->property(kOriginalText).toString();
        if (!original.isEmpty())
            command.action->setText(commandActionText(original));
    }
}

void Commands::deleteActions()
{
    for (Command& command : commands)
        delete command.action;
    commands.clear();
    for (int position = 0; position < Count; ++position)
        memberAt(position).action = nullptr;
}

QString commandActionText(const QString& originalText)
{
    // Take out the mnemonic signs; "&&" is a literal ampersand.
    QString plain;
    plain.reserve(originalText.size());
    qsizetype mnemonic = -1;
    const qsizetype size = originalText.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = originalText.at(i);
        if (c != QLatin1Char('&')) {
            plain.append(c);
        } else if (i + 1 < size && originalText.at(i + 1) == QLatin1Char('&')) {
            plain.append(c);
            ++i;
        } else if (mnemonic < 0 && i + 1 < size) {
            mnemonic = plain.size();
        }
    }

    const QByteArray source = plain.toUtf8();
    QString text = QCoreApplication::translate("Commands", source.constData());
    if (text == plain)
        text = QObject::tr(source.constData());

    static const QString setLanguage = QStringLiteral("Set Language");
    if (text.isEmpty())
        text = plain;
    else if (plain == setLanguage && text != plain)
        text = QStringLiteral("%1 (%2)").arg(text, setLanguage);

    if (mnemonic >= 0 && !text.contains(QLatin1Char('&')))
        text.insert(std::min(mnemonic, text.size()), QLatin1Char('&'));
    return text;
}
