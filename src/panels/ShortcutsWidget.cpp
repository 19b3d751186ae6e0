/*
 * Builds a page with one table row per command and turns what is typed in a row into that
 * command's shortcuts. A change of text is stored in m_pendingTexts and restarts the row's timer;
 * when it fires, applyShortcutText normalises the text, writes it into m_commands, hands it to the
 * command's action and emits shortcutUpdatedSignal. Row i stands for command i throughout, so
 * timers, pending texts and cell widgets share one index. Code that shows text without meaning an
 * edit blocks the field's signals, otherwise it would start that timer. Searching hides rows and
 * then fits the table and its container to those left.
 */
#include "panels/ShortcutsWidget.h"

#include "core/FuzzyMatch.h"
#include "widgets/ColorUtils.h"
#include "widgets/SearchEdit.h"
#include "widgets/VerticalScrollArea.h"
#include "widgets/WidthFitting.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kShortcutNameColumn = 0;
constexpr int kShortcutTextColumn = 1;
constexpr int kShortcutDefaultColumn = 2;
constexpr QSize kShortcutsRestoreSize(200, 25);

QFont shortcutsPageFont(int pointSize, int weight)
{
    QFont font(QStringLiteral("Lucida Sans Unicode"), scaledPointSize(pointSize, screenScaleFactor()));
    font.setWeight(QFont::Weight(weight));
    font.setItalic(false);
    return font;
}

// A command's name in the user's language (plain text: "&" is no mnemonic).
const QSet<QString>& modifierNames()
{
    // Held in lower case, because normalizedChord lowers a key before it looks here; a new name
    // must be added in lower case too.
    static const QSet<QString> names{QStringLiteral("ctrl"),  QStringLiteral("alt"),  QStringLiteral("shift"),
                                     QStringLiteral("super"), QStringLiteral("meta"), QStringLiteral("cmd")};
    return names;
}

// Keys that make a valid chord on their own, in lower case. Other keys need a modifier, so "F5"
// passes alone while "s" does not.
const QSet<QString>& singleKeys()
{
    // Filled by the lambda on the first call and kept from then on; the loop adds f1 to f35.
    static const QSet<QString> keys = [] {
        QSet<QString> set{QStringLiteral("backspace"), QStringLiteral("delete"), QStringLiteral("home"),
                          QStringLiteral("end"),       QStringLiteral("pgup"),   QStringLiteral("pgdn"),
                          QStringLiteral("del"),       QStringLiteral("pgdown")};
        for (int f = 1; f <= 35; ++f)
            set.insert(QStringLiteral("f%1").arg(f));
        return set;
    }();
    return keys;
}

// The chord's keys joined by "+", or empty when the chord is not valid.
QString normalizedChord(const QString& chord)
{
    // Spaces around "+" are dropped and the case of the keys is kept: "Ctrl + s" gives "Ctrl+s".
    QStringList keys;
    for (const QString& part : chord.split(QLatin1Char('+'), Qt::SkipEmptyParts)) {
        const QString key = part.trimmed();
        if (!key.isEmpty())
            keys << key;
    }
    bool hasModifier = false;
    for (const QString& key : keys)
        hasModifier = hasModifier || modifierNames().contains(key.toLower());
    // Two or more keys need at least one modifier, and a key alone must be one of singleKeys. So
    // "Ctrl+Shift+P" and "F5" pass, while "a+b", "s" and "Ctrl" give the empty string.
    const bool valid = (keys.size() >= 2 && hasModifier) ||
                       (keys.size() == 1 && !hasModifier && singleKeys().contains(keys.first().toLower()));
    return valid ? keys.join(QLatin1Char('+')) : QString();
}

} // namespace

ShortcutsWidget::ShortcutsWidget(Settings settings, const Commands& commands, QWidget* parent)
    : SearchablePage(parent),
      m_commands(commands),
      m_settings(std::move(settings))
{
    setFocusPolicy(Qt::StrongFocus);
    setupUi();
}

void ShortcutsWidget::applySettings(Settings settings)
{
    m_settings = std::move(settings);
}

// Splits on "|" into alternatives, then on "," into chords, and keeps an alternative only when
// normalizedChord accepts each of its chords. For "ctrl+k,ctrl+c | x | F5" the middle alternative
// fails, since x has no modifier, and the result is "ctrl+k, ctrl+c | F5".
QString ShortcutsWidget::normalizeShortcutText(const QString& text)
{
    QStringList kept;
    for (const QString& part : text.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const QString alternative = part.trimmed();
        if (alternative.isEmpty())
            continue;
        // Empty pieces between commas are skipped, so an alternative made of commas alone has no
        // chords and is passed over. A piece of spaces only is still a chord here and makes its
        // alternative invalid below.
        const QStringList chords = alternative.split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (chords.isEmpty())
            continue;
        QStringList normalized;
        bool valid = true;
        for (const QString& chord : chords) {
            const QString trimmed = chord.trimmed();
            const QString result = trimmed.isEmpty() ? QString() : normalizedChord(trimmed);
            if (result.isEmpty()) {
                valid = false;
                break;
            }
            normalized << result;
        }
        if (valid)
            kept << normalized.join(QStringLiteral(", "));
    }
    return kept.join(QStringLiteral(" | "));
}

// Builds the widgets first and gives them their texts last. The table must exist before it goes
// into the column, and layOutPage must have made the container before its height can be measured.
void ShortcutsWidget::setupUi()
{
    // Up and down only: the window takes the width of the names and their shortcuts.
    m_scrollArea = new VerticalScrollArea(this);

    m_searchEdit = new SearchEdit;
    connect(m_searchEdit, &QLineEdit::textChanged, this, &ShortcutsWidget::onSearchTextChanged);

    createShortcutsTable();

    m_heading = new QLabel;
    m_heading->setFont(shortcutsPageFont(12, 2));
    m_note = new QLabel;
    m_note->setFont(shortcutsPageFont(9, 2));

    m_restoreButton = new QPushButton;
    m_restoreButton->setFlat(true);
    m_restoreButton->setFixedHeight(kShortcutsRestoreSize.height());
    connect(m_restoreButton, &QPushButton::clicked, this, &ShortcutsWidget::onRestoreDefaultsButtonClicked);

    auto* column = new QVBoxLayout;
    column->setSpacing(10);
    column->addWidget(m_heading);
    column->addWidget(m_note);
    column->addSpacing(20);
    column->addWidget(m_table);
    column->addStretch();
    column->addSpacing(10);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(m_restoreButton);
    buttonRow->addStretch();
    column->addLayout(buttonRow);

    m_container = layOutPage(column, m_scrollArea);
    retranslateTexts();

    // The height of the page apart from the table, measured once the labels have their texts.
    // onSearchTextChanged adds it to the table's new height: with a container hint of 900 and a
    // table of 700 it is 200, and a table shrunk to 100 gives a container of 300.
    m_extraHeight = m_container->sizeHint().height() - m_table->height();
}

void ShortcutsWidget::retranslateTexts()
{
    m_searchEdit->setPlaceholderText(tr("Search"));
    m_heading->setText(tr("Shortcuts"));
    m_note->setText(tr("You may apply several shortcuts to a command by separating with the | character."));
    // At its English width, wider where the translation needs it.
    m_restoreButton->setText(tr("Restore Default Shortcuts"));
    m_restoreButton->setFixedWidth(kShortcutsRestoreSize.width());
    fitButtonWidth(m_restoreButton, kProcessWidthFittingLanguage);
}

// Needs the row widgets and a valid m_noneShown, so createShortcutsTable calls it after filling
// the rows. It also sets the names back to plain text, which is why changeEvent runs the search
// again after it.
void ShortcutsWidget::retranslateRows()
{
    const QString none = tr("(none)");
    for (int row = 0; row < m_table->rowCount(); ++row) {
        nameLabel(row)->setText(markup().plain(commandNameTr(commandOfRow(row).name)));
        defaultButton(row)->setText(tr("Default"));
        QLineEdit* edit = shortcutEdit(row);
        edit->setPlaceholderText(none);
        // A removed shortcut's mark follows the language; a text typed is kept.
        if (!edit->text().isEmpty() && edit->text() == m_noneShown && none != m_noneShown) {
            // Without the blocker the new mark would count as typing and start the row's timer.
            const QSignalBlocker block(edit);
            edit->setText(none);
        }
    }
    m_noneShown = none;
    fitNameColumn();
}

// The stored mark "(none)" is an untranslated constant; only what the field shows is translated.
// With none_when_empty false an empty specification stays empty, and the field's placeholder shows
// the mark instead.
QString ShortcutsWidget::shownShortcut(const QString& shortcut, bool none_when_empty) const
{
    if (shortcut == QLatin1String("(none)") || (none_when_empty && shortcut.isEmpty()))
        return tr("(none)");
    return shortcut;
}

void ShortcutsWidget::fitNameColumn()
{
    // The names' column is 400 px, or as wide as the longest name in the language and the
    // font in effect.
    int nameWidth = 400;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QLabel* label = nameLabel(row);
        nameWidth = std::max(nameWidth, label->sizeHint().width() + 2 * label->margin() + 4);
    }
    m_table->setColumnWidth(kShortcutNameColumn, nameWidth + cellWidgetInset(m_table));
}

void ShortcutsWidget::changeEvent(QEvent* event)
{
    // m_table is null until setupUi has built it, and the base class may pass on events before
    // then.
    if (event->type() == QEvent::LanguageChange && m_table) {
        retranslateTexts();
        retranslateRows();
        // The names searched again in the new language.
        onSearchTextChanged(m_searchEdit->text());
    }
    SearchablePage::changeEvent(event);
}

void ShortcutsWidget::createShortcutsTable()
{
    // The timers are children of the page and would live as long as it does, each still bound to a
    // row of the old table, so a rebuild disposes of them before it makes new ones.
    for (QTimer* timer : m_timers)
        timer->deleteLater();
    m_timers.clear();
    m_pendingTexts.clear();
    // Set before the fields are filled, so that retranslateRows below finds the mark already in
    // the language in effect and leaves the fields alone.
    m_noneShown = tr("(none)");

    const int rows = int(m_commands.commands.size());
    if (!m_table)
        m_table = new QTableWidget;
    m_table->clear();
    m_table->setRowCount(rows);
    m_table->setColumnCount(3);
    m_timers.resize(size_t(rows), nullptr);
    m_pendingTexts.resize(rows);
    for (int i = 0; i < rows; ++i) {
        const Command& command = m_commands.commands[size_t(i)];
        auto* label = new QLabel;
        label->setTextFormat(Qt::RichText);
        auto* edit = new QLineEdit(shownShortcut(command.shortcut, false));
        edit->setPlaceholderText(tr("(none)"));
        auto* button = new QPushButton;
        button->setFlat(true);
        connect(button, &QPushButton::clicked, this, &ShortcutsWidget::onDefaultButtonClicked);
        m_table->setCellWidget(i, kShortcutNameColumn, label);
        m_table->setCellWidget(i, kShortcutTextColumn, edit);
        m_table->setCellWidget(i, kShortcutDefaultColumn, button);

        // One single-shot timer per row, so that edits in two rows are applied independently. The
        // lambda holds the row's index, not the command, and the command is looked up when the
        // timer fires.
        auto* timer = new QTimer(this);
        timer->setInterval(kApplyDelayMs);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, [this, i] { applyShortcutText(i); });
        m_timers[size_t(i)] = timer;
        m_pendingTexts[i] = edit->text();
        // Connected after the field got its first text, so building the table starts no timer.
        // Each change restarts the wait: changes at 0, 300 and 600 ms are applied once, at 1350
        // ms.
        connect(edit, &QLineEdit::textChanged, this, [this, i](const QString& text) {
            if (i >= m_pendingTexts.size())
                m_pendingTexts.resize(i + 1);
            m_pendingTexts[i] = text;
            m_timers[size_t(i)]->stop();
            m_timers[size_t(i)]->start();
        });
    }
    m_table->setShowGrid(false);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    retranslateRows();
    m_table->setColumnWidth(kShortcutTextColumn, 200);
    m_table->setFocusPolicy(Qt::NoFocus);
    // Comes after both column widths are set, because the table's width is computed from them.
    fitTable();
    // The desktop or the theme may change the font once the page shows.
    fitAgainOnFontChange(m_table, "shortcut names", [this] {
        fitNameColumn();
        fitTable();
    });
}

void ShortcutsWidget::fitTable()
{
    // Looks upwards from the last row for one that is not hidden. Hidden sections take no space in
    // the header, so the position of that row plus its height is the height of all shown rows;
    // when the search hides them all, the height is 0.
    int lastVisible = -1;
    for (int row = m_table->rowCount() - 1; row >= 0 && lastVisible < 0; --row)
        if (!m_table->isRowHidden(row))
            lastVisible = row;
    int height = 0;
    if (lastVisible >= 0)
        height = m_table->verticalHeader()->sectionPosition(lastVisible) + m_table->rowHeight(lastVisible) + 1;
    const int lastColumn = m_table->columnCount() - 1;
    const int width = lastColumn >= 0 ? m_table->horizontalHeader()->sectionPosition(lastColumn) +
                                            m_table->columnWidth(lastColumn) + 1
                                      : 0;
    m_table->setFixedSize(width, height);
}

QLineEdit* ShortcutsWidget::shortcutEdit(int row) const
{
    return qobject_cast<QLineEdit*>(m_table->cellWidget(row, kShortcutTextColumn));
}

QPushButton* ShortcutsWidget::defaultButton(int row) const
{
    return qobject_cast<QPushButton*>(m_table->cellWidget(row, kShortcutDefaultColumn));
}

QLabel* ShortcutsWidget::nameLabel(int row) const
{
    return qobject_cast<QLabel*>(m_table->cellWidget(row, kShortcutNameColumn));
}

// The index of a command in m_commands is also its table row, since createShortcutsTable puts
// command i into row i.
int ShortcutsWidget::rowOfCommand(const QString& name) const
{
    const auto it = m_commands.nameToIndex.find(name);
    return it == m_commands.nameToIndex.end() ? -1 : it->second;
}

// Does no range check, so the caller must pass a row that has a command. The reference points into
// m_commands and does not outlive setPreferenceData, which assigns a new list.
Command& ShortcutsWidget::commandOfRow(int row)
{
    return m_commands.commands[size_t(row)];
}

// Runs when a row's timer fires and works on the pending text, not the field. A valid text
// replaces the shortcut. One with nothing valid in it removes the shortcut.
void ShortcutsWidget::applyShortcutText(int row)
{
    if (row < 0 || row >= m_table->rowCount() || row >= int(m_commands.commands.size()))
        return;
    const QString text = row < m_pendingTexts.size() ? m_pendingTexts[row] : QString();
    const QString norm = normalizeShortcutText(text);
    Command& command = commandOfRow(row);
    // A removed shortcut is stored as "(none)" only when the command has a default, which keeps
    // "removed by the user" apart from "had none". A command without a default just gets the empty
    // string.
    if (!norm.isEmpty())
        command.shortcut = norm;
    else
        command.shortcut = command.defaultShortcut.isEmpty() ? QString() : QStringLiteral("(none)");
    if (command.action)
        command.action->setShortcuts(Commands::parseShortcuts(command.shortcut));

    // The field is rewritten when the text was valid or blank: "Ctrl + S" becomes "Ctrl+S".
    // Invalid text such as "x" stays as typed, so that the user can go on correcting it, although
    // the command has lost its shortcut meanwhile.
    const bool blank = text.trimmed().isEmpty();
    if (!norm.isEmpty() || blank) {
        QLineEdit* edit = shortcutEdit(row);
        if (edit && edit->text() != norm) {
            const QSignalBlocker block(edit);
            edit->setText(norm);
        }
        m_pendingTexts[row] = norm;
    }
    // Receivers get a copy with the normalised text, so a removed shortcut reaches them as an
    // empty string and not as the "(none)" kept in the record.
    Command announced = command;
    announced.shortcut = norm;
    emit shortcutUpdatedSignal(announced);
}

// Sets the record at once and leaves the action and the signal to the field: setText emits
// textChanged, which starts the row's timer, and applyShortcutText does the rest after the delay.
// A field that already shows the default emits nothing and starts no timer.
void ShortcutsWidget::setRowDefault(int row)
{
    Command& command = commandOfRow(row);
    command.shortcut = command.defaultShortcut;
    if (QLineEdit* edit = shortcutEdit(row))
        edit->setText(command.defaultShortcut);
}

void ShortcutsWidget::onDefaultButtonClicked()
{
    // The row is found by comparing the clicked button with each row's button, so this slot only
    // has an effect when a button's signal calls it; from a direct call sender() matches no row.
    for (int row = 0; row < m_table->rowCount(); ++row)
        if (m_table->cellWidget(row, kShortcutDefaultColumn) == sender()) {
            setRowDefault(row);
            return;
        }
}

void ShortcutsWidget::onRestoreDefaultsButtonClicked()
{
    for (int row = 0; row < m_table->rowCount(); ++row)
        setRowDefault(row);
}

// Shows the rows whose translated name matches and marks the matched characters. An empty text
// shows all rows with plain names. A hidden row keeps its old label text, which is replaced as
// soon as a later search shows the row.
void ShortcutsWidget::onSearchTextChanged(QString str)
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QString name = commandNameTr(commandOfRow(row).name);
        QLabel* label = nameLabel(row);
        if (str.isEmpty()) {
            label->setText(markup().plain(name));
            m_table->setRowHidden(row, false);
            continue;
        }
        int score = -1;
        std::vector<int> positions;
        fuzzyMatch(score, positions, str, name);
        // A negative score means that the name does not match; positions is used only for a match.
        if (score < 0) {
            m_table->setRowHidden(row, true);
            continue;
        }
        label->setText(markup().matched(name, positions));
        m_table->setRowHidden(row, false);
    }
    // The table is fitted first, because the container's height is derived from it.
    fitTable();
    m_container->setFixedHeight(m_table->height() + m_extraHeight);
}

// Takes over new data without announcing anything: the fields are filled with their signals
// blocked, so no timer starts and no command is applied. The loop ends at the shorter of the table
// and the command list.
void ShortcutsWidget::setPreferenceData(const Settings& settings, const Commands& commands)
{
    m_settings = settings;
    m_commands = commands;
    if (!m_table) {
        createShortcutsTable();
        return;
    }
    for (int row = 0; row < m_table->rowCount() && row < int(m_commands.commands.size()); ++row) {
        const QString shown = shownShortcut(m_commands.commands[size_t(row)].shortcut, true);
        QLineEdit* edit = shortcutEdit(row);
        if (edit && edit->text() != shown) {
            const QSignalBlocker block(edit);
            edit->setText(shown);
        }
    }
}

// Running the current search again writes the names of the shown rows anew, with their match
// marks.
void ShortcutsWidget::refreshNames()
{
    if (m_table)
        onSearchTextChanged(m_searchEdit->text());
}
