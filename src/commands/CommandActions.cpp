#include "commands/CommandAction.h"
#include "commands/CommandTable.h"
#include "commands/Commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QObject>
#include <QVariant>

#include <vector>

namespace {

#define QUILLGRID_SLOT_SIGNATURE(position, member, slot, ...) #slot "()",
constexpr const char* kSlotSignatures[] = {QUILLGRID_COMMAND_TABLE(QUILLGRID_SLOT_SIGNATURE)};
#undef QUILLGRID_SLOT_SIGNATURE

static_assert(std::size(kSlotSignatures) == std::size_t(Commands::Count));

// A menu text without its signs, and where the mnemonic sign stood in it (-1 for none).
struct PlainText
{
    QString text;
    qsizetype mnemonic = -1;
};

// "&&" is a literal ampersand; of the other signs only the first one before a character counts.
PlainText withoutSigns(const QString& original)
{
    const qsizetype size = original.size();
    if (!original.contains(QLatin1Char('&')))
        return {original, -1};
    PlainText plain{QString(size, Qt::Uninitialized), -1};
    const QChar* in = original.constData();
    QChar* out = plain.text.data();
    qsizetype length = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = in[i];
        if (c != QLatin1Char('&')) {
            out[length++] = c;
        } else if (i + 1 < size && in[i + 1] == QLatin1Char('&')) {
            out[length++] = c;
            ++i;
        } else if (plain.mnemonic < 0 && i + 1 < size) {
            plain.mnemonic = length;
        }
    }
    plain.text.truncate(length);
    return plain;
}

// The plain text in the installed language, the mnemonic sign put back (see commandActionText).
QString translatedText(const PlainText& plain, const QByteArray& source)
{
    QString text = QCoreApplication::translate("Commands", source.constData());
    if (text == plain.text)
        text = QCoreApplication::translate("QObject", source.constData());

    static const QString setLanguage = QStringLiteral("Set Language");
    if (text.isEmpty())
        text = plain.text;
    else if (text != plain.text && plain.text == setLanguage)
        text = QStringLiteral("%1 (%2)").arg(text, setLanguage);

    if (plain.mnemonic >= 0 && !text.contains(QLatin1Char('&')))
        text.insert(std::min(plain.mnemonic, text.size()), QLatin1Char('&'));
    return text;
}

// A command's menu text with its plain text and lookup key.
struct MenuTextKey
{
    QString original;
    PlainText plain;
    QByteArray source;
};

// Every window makes and retranslates the same menu texts, so their keys are made once per
// process, again only for a member whose menu text differs.
QString actionTextAt(int position, const QString& menuText)
{
    static std::vector<MenuTextKey> keys(Commands::Count);
    MenuTextKey& key = keys[position];
    if (key.original.isNull() || key.original != menuText) {
        key.plain = withoutSigns(menuText);
        key.source = key.plain.text.toUtf8();
        key.original = menuText;
    }
    return translatedText(key.plain, key.source);
}

// The text without its mnemonic: a single "&" goes, "&&" becomes "&", and the East Asian form
// " (&X)" goes whole.
QString withoutMnemonic(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('(') && i + 3 < text.size() && text.at(i + 1) == QLatin1Char('&') &&
            text.at(i + 2) != QLatin1Char('&') && text.at(i + 3) == QLatin1Char(')')) {
            while (!plain.isEmpty() && plain.back().isSpace())
                plain.chop(1);
            i += 3;
        } else if (c == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
                plain += text.at(++i);
        } else {
            plain += c;
        }
    }
    return plain;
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
        // The text is made in the installed language at once.
        auto* action = new CommandAction(actionTextAt(position, member.menuText), member.menuText, member.name,
                                         member.category, mainWindow);
        // The element carries the user's shortcut; the member only the default.
        const QList<QKeySequence> shortcuts = parseShortcuts(element.shortcut);
        if (!shortcuts.isEmpty())
            action->setShortcuts(shortcuts);
        member.action = action;
        element.action = action;
    }
}

void Commands::retranslateActions()
{
    // The actions this table made are its members'; their menu texts are their "originalText".
    for (int position = 0; position < Count; ++position) {
        const Command& member = memberAt(position);
        if (member.action && !member.menuText.isEmpty())
            member.action->setText(actionTextAt(position, member.menuText));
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
    const PlainText plain = withoutSigns(originalText);
    return translatedText(plain, plain.text.toUtf8());
}

QString commandNameTr(const QString& name)
{
    // A name is plain text: escape "&" so that the action-text translation sees no mnemonic.
    // A translation may bring a mnemonic of its own for the menus ("&Datei", "開く(&O)"); the
    // name is shown without it.
    QString escaped = name;
    escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
    return withoutMnemonic(commandActionText(escaped));
}
