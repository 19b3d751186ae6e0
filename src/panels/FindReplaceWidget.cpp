/*
 * Builds the find and replace bar and turns clicks, typing and shortcut keys into FindReplaceQuery
 * signals. Typing and option toggles send a live query read from the line edits; the action
 * buttons and Enter first store the typed text in a history, then send a query read from the
 * histories. The three rows are kept in members while showFindLayout and showReplaceLayout swap
 * the main layout around them. The mode those two set also decides the button widths and whether a
 * query may ask for a preview.
 */
#include "panels/FindReplaceWidget.h"

#include "panels/PanelIcons.h"
#include "widgets/CloseButton.h"
#include "widgets/ColorUtils.h"
#include "widgets/WidthFitting.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The fixed look of one option button. Entries are matched to buttons by index alone, so a new
// option needs its place in the enum, in this table and in the handler list of makeOptionButtons.
struct OptionDescription
{
    // The %1 stays in the path here; setIconColor hands the pattern to themedIcon together with
    // the colour.
    const char* imagePattern;
    // Marked for translation but stored in English. retranslate passes it to tr(), which finds it
    // because the marked context is the class name.
    const char* tooltip;
    QSize iconSize;
};

// In the order of FindReplaceWidget::Option.
const OptionDescription kOptionDescriptions[] = {
    {":images/Case Sensitive - %1.png", QT_TRANSLATE_NOOP("FindReplaceWidget", "Case Sensitive (alt+a)"), {18, 13}},
    {":images/Regex - %1.png", QT_TRANSLATE_NOOP("FindReplaceWidget", "Regular Expressions (alt+/)"), {18, 13}},
    {":images/Whole Word - %1.png", QT_TRANSLATE_NOOP("FindReplaceWidget", "Match Whole Word (alt+shift+w)"), {23, 18}},
    {":images/Whole Cell - %1.png", QT_TRANSLATE_NOOP("FindReplaceWidget", "Match Whole Cell (alt+shift+l)"), {23, 18}},
    {":images/In Selected Cells - %1.png",
     QT_TRANSLATE_NOOP("FindReplaceWidget", "Match Only in Selected Cells (alt+shift+s)"), {23, 18}},
    {":images/Highlight Matches - %1.png", QT_TRANSLATE_NOOP("FindReplaceWidget", "Highlight Matches (alt+shift+h)"),
     {23, 18}},
    {":images/Preview Replace - %1.png", QT_TRANSLATE_NOOP("FindReplaceWidget", "Preview Replace (alt+shift+p)"),
     {23, 18}},
};

QFont helveticaFont(int pointSize)
{
    return QFont(QStringLiteral("Helvetica"), scaledPointSize(pointSize, screenScaleFactor()));
}

// The width is the starting point retranslate returns to before fitting; the height is set once,
// when a button is made.
constexpr QSize kActionButtonSize(85, 30);

} // namespace

FindReplaceWidget::FindReplaceWidget(QWidget* parent)
    : QWidget(parent)
{
    // Lets the bar itself take focus, which focusInEvent then hands on to the find edit.
    setFocusPolicy(Qt::StrongFocus);
    setupUi();
}

void FindReplaceWidget::setupUi()
{
    makeLineEdits();
    makeOptionButtons();
    makeActionButtons();

    m_messageLabel = new QLabel(this);
    m_messageLabel->setFont(helveticaFont(12));
    m_closeButton = new CloseButton(9, this);
    m_closeButton->setFixedSize(30, 25);
    m_closeButton->setIconSize(QSize(18, 13));
    m_closeButton->setCheckable(false);
    m_closeButton->setFocusPolicy(Qt::ClickFocus);
    m_closeButton->setFlat(true);
    // A click just sends the signal. The bar does not hide itself here; closedSignal follows from
    // hideEvent once something hides it.
    connect(m_closeButton, &QPushButton::clicked, this, &FindReplaceWidget::closeButtonClickedSignal);

    // The main layout starts empty and the rows have no parent. They join it in showFindLayout or
    // showReplaceLayout.
    m_mainLayout = new QVBoxLayout(this);
    m_optionsRow = new QHBoxLayout;
    m_optionsRow->setSpacing(3);
    for (QPushButton* option : m_options)
        m_optionsRow->addWidget(option);
    m_optionsRow->addSpacing(10);
    m_optionsRow->addWidget(m_messageLabel);
    // The expanding spacer takes the spare width and so keeps the close button at the right end,
    // whatever the length of the message.
    m_optionsRow->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    m_optionsRow->addWidget(m_closeButton);
    m_findRow = new QHBoxLayout;
    m_findRow->setSpacing(3);
    m_replaceRow = new QHBoxLayout;
    m_replaceRow->setSpacing(3);
    // Has to come after every widget is made, since it dereferences the edits, the label and all
    // the buttons.
    retranslate();
    setReplaceRowVisible(false);
}

void FindReplaceWidget::makeLineEdits()
{
    QFont editFont = font();
    editFont.setPointSize(12);
    m_findEdit = new QLineEdit(this);
    m_replaceEdit = new QLineEdit(this);
    for (QLineEdit* edit : {m_findEdit, m_replaceEdit}) {
        edit->setFixedHeight(30);
        edit->setFont(editFont);
        // The edits would otherwise get the option shortcuts first; eventFilter diverts them to
        // the bar.
        edit->installEventFilter(this);
    }
    // textEdited fires for changes by the user and not for setText, so filling an edit from code
    // sends no live query.
    connect(m_findEdit, &QLineEdit::textEdited, this, &FindReplaceWidget::onFindEdited);
    connect(m_replaceEdit, &QLineEdit::textEdited, this, &FindReplaceWidget::onReplaceEdited);
}

void FindReplaceWidget::makeOptionButtons()
{
    for (int i = 0; i < OptionCount; ++i) {
        const OptionDescription& description = kOptionDescriptions[i];
        auto* button = new QPushButton(this);
        button->setFixedSize(30, 25);
        button->setIconSize(description.iconSize);
        button->setCheckable(true);
        // Buttons take focus by click and not by Tab, which leaves the Tab key to the edits.
        button->setFocusPolicy(Qt::ClickFocus);
        button->setFlat(true);
        m_options[std::size_t(i)] = button;
    }
    // Gives the buttons their first icons. It loops over all of m_options, so the array must be
    // full by now.
    setIconColor(m_iconColor);
    using Slot = void (FindReplaceWidget::*)(bool);
    // In the order of Option, because the loop below pairs handler i with button i.
    const Slot handlers[] = {&FindReplaceWidget::onCaseSensitiveButtonToggled,
                          &FindReplaceWidget::onRegexButtonToggled,
                          &FindReplaceWidget::onWholeWordButtonToggled,
                          &FindReplaceWidget::onWholeCellButtonToggled,
                          &FindReplaceWidget::onInSelectedCellsButtonToggled,
                          &FindReplaceWidget::onHighlightMatchesButtonToggled,
                          &FindReplaceWidget::onPreviewReplaceButtonToggled};
    for (int i = 0; i < OptionCount; ++i)
        connect(m_options[std::size_t(i)], &QPushButton::toggled, this, handlers[i]);
}

void FindReplaceWidget::makeActionButtons()
{
    auto make = [this](void (FindReplaceWidget::*slot)()) {
        auto* button = new QPushButton(this);
        button->setFixedHeight(kActionButtonSize.height());
        button->setFont(helveticaFont(10));
        button->setFocusPolicy(Qt::ClickFocus);
        button->setFlat(true);
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    m_findNextButton = make(&FindReplaceWidget::onFindNextMatchButtonClicked);
    m_findPrevButton = make(&FindReplaceWidget::onFindPrevMatchClicked);
    m_findAllButton = make(&FindReplaceWidget::onFindAllButtonClicked);
    m_replaceNextButton = make(&FindReplaceWidget::onReplaceNextMatchButtonClicked);
    m_replacePrevButton = make(&FindReplaceWidget::onReplacePrevButtonClicked);
    m_replaceAllButton = make(&FindReplaceWidget::onReplaceAllButtonClicked);
}

// Also runs again on a language change, so it rebuilds every text and width from the start instead
// of adjusting what is there.
void FindReplaceWidget::retranslate()
{
    m_closeButton->setToolTip(tr("Close (esc)"));
    m_findEdit->setPlaceholderText(tr("Find"));
    m_replaceEdit->setPlaceholderText(tr("Replace"));
    for (int i = 0; i < OptionCount; ++i)
        m_options[std::size_t(i)]->setToolTip(tr(kOptionDescriptions[i].tooltip));
    const std::pair<QPushButton*, const char*> actions[] = {
        {m_findNextButton, QT_TR_NOOP("Find Next")},       {m_findPrevButton, QT_TR_NOOP("Find Prev")},
        {m_findAllButton, QT_TR_NOOP("Find All")},         {m_replaceNextButton, QT_TR_NOOP("Replace Next")},
        {m_replacePrevButton, QT_TR_NOOP("Replace Prev")}, {m_replaceAllButton, QT_TR_NOOP("Replace All")}};
    // Each at its English width, wider where the translation needs it.
    for (const auto& [button, text] : actions) {
        button->setText(tr(text));
        // Back to 85 before fitting; otherwise a button widened for one language would keep that
        // width in the next.
        button->setFixedWidth(kActionButtonSize.width());
    }
    fitButtonWidths({m_findNextButton, m_findPrevButton, m_findAllButton, m_replaceNextButton, m_replacePrevButton,
                     m_replaceAllButton},
                    kProcessWidthFittingLanguage);
    equalizeActionButtons();
    // Rebuilds a message that is on show from the stored search text, so it changes language too.
    showMessage();
}

void FindReplaceWidget::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed or removed.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void FindReplaceWidget::fillFindRow()
{
    m_findRow->addWidget(m_findEdit);
    m_findRow->addWidget(m_findNextButton);
    m_findRow->addWidget(m_findPrevButton);
    m_findRow->addWidget(m_findAllButton);
    equalizeActionButtons();
}

void FindReplaceWidget::fillReplaceRow()
{
    m_replaceRow->addWidget(m_replaceEdit);
    m_replaceRow->addWidget(m_replaceNextButton);
    m_replaceRow->addWidget(m_replacePrevButton);
    m_replaceRow->addWidget(m_replaceAllButton);
    equalizeActionButtons();
}

// Gives all six buttons one width, so that those of the replace row line up under those of the
// find row. With the find row alone there is nothing to line up, and the fitted widths stay.
void FindReplaceWidget::equalizeActionButtons()
{
    if (m_mode != ReplaceMode || widthFittingDisabled())
        return;
    equalizeButtonWidths({m_findNextButton, m_findPrevButton, m_findAllButton, m_replaceNextButton,
                          m_replacePrevButton, m_replaceAllButton},
                         kProcessWidthFittingLanguage);
}

// A row inside the main layout has it as parent and dies with it. Without a parent are all three
// rows before the first layout is shown, and the replace row in find mode.
FindReplaceWidget::~FindReplaceWidget()
{
    // A row that the shown mode does not use belongs to no layout.
    for (QLayout* row : {static_cast<QLayout*>(m_optionsRow), static_cast<QLayout*>(m_findRow),
                         static_cast<QLayout*>(m_replaceRow)})
        if (row && !row->parent())
            delete row;
}

// A widget can hold one layout at a time, so the old one must be gone before setLayout takes the
// next. The rows are released first, because deleting the main layout would delete them with it
// and addLayout refuses a row that still has a parent. The new layout has no owner until the
// caller passes it to setLayout.
void FindReplaceWidget::resetMainLayout()
{
    while (QLayoutItem* item = m_mainLayout->takeAt(0)) {
        // The rows outlive the layout that held them.
        if (QLayout* row = item->layout())
            row->setParent(nullptr);
        else
            delete item;
    }
    delete m_mainLayout;
    m_mainLayout = new QVBoxLayout;
}

// The edit and buttons are children of the bar whether or not their row is in the layout, so
// taking the row out does not hide them.
void FindReplaceWidget::setReplaceRowVisible(bool visible)
{
    for (QWidget* widget : {static_cast<QWidget*>(m_replaceEdit), static_cast<QWidget*>(m_replaceNextButton),
                            static_cast<QWidget*>(m_replacePrevButton), static_cast<QWidget*>(m_replaceAllButton)})
        widget->setVisible(visible);
}

void FindReplaceWidget::showFindLayout()
{
    const int old_mode = m_mode;
    // Set before the rows are filled, because equalizeActionButtons reads it.
    m_mode = FindMode;
    if (old_mode == FindMode)
        return;
    resetMainLayout();
    // True just for the first layout the bar gets. Coming from replace mode, the find row still
    // holds its widgets.
    if (old_mode != ReplaceMode)
        fillFindRow();
    setFixedHeight(80);
    // Hiding leaves the button's checked state alone; getFindReplaceQuery masks it by mode
    // instead, so the choice is back when replace mode returns.
    m_options[PreviewReplace]->hide();
    setReplaceRowVisible(false);
    m_mainLayout->addLayout(m_optionsRow);
    m_mainLayout->addLayout(m_findRow);
    setLayout(m_mainLayout);
}

void FindReplaceWidget::showReplaceLayout()
{
    const int old_mode = m_mode;
    m_mode = ReplaceMode;
    if (old_mode == ReplaceMode)
        return;
    resetMainLayout();
    // From find mode the row is already filled and is reused as it is.
    if (old_mode == NoLayoutMode)
        fillFindRow();
    fillReplaceRow();
    setFixedHeight(120);
    m_mainLayout->addLayout(m_optionsRow);
    m_mainLayout->addLayout(m_findRow);
    m_mainLayout->addLayout(m_replaceRow);
    setLayout(m_mainLayout);
    setReplaceRowVisible(true);
    // Tab in the find edit goes straight to the replacement edit.
    setTabOrder(m_findEdit, m_replaceEdit);
    m_options[PreviewReplace]->show();
}

FindReplaceQuery FindReplaceWidget::getFindReplaceQuery(bool fromEdits) const
{
    FindReplaceQuery query;
    query.mode = m_mode;
    if (fromEdits) {
        query.findText = m_findEdit->text();
        query.replaceText = m_replaceEdit->text();
    } else {
        // Values can lag behind the edits: after typing a new replacement, Find Next still sends
        // the last stored one, because the find buttons add just the find text to its history.
        query.findText = m_findHistory.value(0);
        query.replaceText = m_replaceHistory.value(0);
        query.fileFilter = m_fileFilterHistory.value(0);
    }
    query.caseSensitive = m_options[CaseSensitive]->isChecked();
    query.wholeWord = m_options[WholeWord]->isChecked();
    query.wholeCell = m_options[WholeCell]->isChecked();
    query.regex = m_options[Regex]->isChecked();
    query.inSelection = m_options[InSelection]->isChecked();
    query.highlightMatches = m_options[HighlightMatches]->isChecked();
    // The preview option can be switched by key while its button is hidden, so find mode has to
    // rule it out here.
    query.previewReplace = m_mode == ReplaceMode && m_options[PreviewReplace]->isChecked();
    return query;
}

// The toggles change one after another. Going from none to case sensitive plus regex sends two
// live queries, the first still without regex, and both carry the texts of the edits and not those
// of the given query.
void FindReplaceWidget::setFindReplaceQuery(const FindReplaceQuery& query)
{
    m_findHistory.prepend(query.findText);
    m_replaceHistory.prepend(query.replaceText);
    m_fileFilterHistory.prepend(query.fileFilter);
    m_options[CaseSensitive]->setChecked(query.caseSensitive);
    m_options[Regex]->setChecked(query.regex);
    m_options[WholeWord]->setChecked(query.wholeWord);
    m_options[WholeCell]->setChecked(query.wholeCell);
    m_options[InSelection]->setChecked(query.inSelection);
    m_options[HighlightMatches]->setChecked(query.highlightMatches);
    m_options[PreviewReplace]->setChecked(query.previewReplace);
}

void FindReplaceWidget::showNoMatch(const QString& findText)
{
    // Kept apart from the label so that the message can be made again in another language.
    m_noMatchText = findText;
    showMessage();
}

void FindReplaceWidget::showMessage()
{
    // Tests whether a text is stored, not whether it is empty: a failed search for an empty text
    // still shows the message.
    if (m_noMatchText)
        m_messageLabel->setText(tr("No matches found for \"%1\".").arg(*m_noMatchText));
    else
        m_messageLabel->clear();
    m_messageLabel->adjustSize();
}

void FindReplaceWidget::setIconColor(const QColor& color)
{
    m_iconColor = color;
    for (int i = 0; i < OptionCount; ++i)
        m_options[std::size_t(i)]->setIcon(
            themedIcon(QString::fromLatin1(kOptionDescriptions[i].imagePattern), color));
}

// Compares with the newest entry alone, so repeated clicks add nothing, but searching a, b, a
// stores three entries. Afterwards the newest entry equals the edit's text, which is what lets the
// buttons send getFindReplaceQuery(false). An empty text on an empty history counts as equal and
// is not stored.
void FindReplaceWidget::addFindTextToHistory()
{
    const QString text = m_findEdit->text();
    if (text != m_findHistory.value(0))
        m_findHistory.prepend(text);
}

void FindReplaceWidget::addReplaceTextToHistory()
{
    const QString text = m_replaceEdit->text();
    if (text != m_replaceHistory.value(0))
        m_replaceHistory.prepend(text);
}

void FindReplaceWidget::onFindNextMatchButtonClicked()
{
    addFindTextToHistory();
    emit findNextMatchButtonClickedSignal(getFindReplaceQuery(false));
}

void FindReplaceWidget::onFindPrevMatchClicked()
{
    addFindTextToHistory();
    emit findPrevMatchClickedSignal(getFindReplaceQuery(false));
}

void FindReplaceWidget::onFindAllButtonClicked()
{
    addFindTextToHistory();
    emit findAllButtonClickedSignal(getFindReplaceQuery(false));
}

void FindReplaceWidget::onReplaceNextMatchButtonClicked()
{
    // Both texts are stored before the query is built, or it would carry the previous search or
    // replacement.
    addFindTextToHistory();
    addReplaceTextToHistory();
    emit replaceNextMatchButtonClickedSignal(getFindReplaceQuery(false));
}

void FindReplaceWidget::onReplacePrevButtonClicked()
{
    addFindTextToHistory();
    addReplaceTextToHistory();
    emit replacePrevButtonClickedSignal(getFindReplaceQuery(false));
}

void FindReplaceWidget::onReplaceAllButtonClicked()
{
    addFindTextToHistory();
    addReplaceTextToHistory();
    emit replaceAllButtonClickedSignal(getFindReplaceQuery(false));
}

void FindReplaceWidget::onFindEdited()
{
    // Cleared before the query goes out, so that a showNoMatch call made in direct response to it
    // is not wiped.
    m_noMatchText.reset();
    showMessage();
    emitFindReplaceQuery();
}

void FindReplaceWidget::onReplaceEdited()
{
    emitFindReplaceQuery();
}

void FindReplaceWidget::onOptionToggled(Option option, bool checked)
{
    QPushButton* button = m_options[std::size_t(option)];
    // Coming from the button's own toggled signal the states already agree. They differ when the
    // slot is called directly; setChecked then enters here once more through that signal, and the
    // nested call finds them equal and stops.
    if (button->isChecked() != checked)
        button->setChecked(checked);
    emitFindReplaceQuery();
}

void FindReplaceWidget::onCaseSensitiveButtonToggled(bool checked) { onOptionToggled(CaseSensitive, checked); }
void FindReplaceWidget::onRegexButtonToggled(bool checked) { onOptionToggled(Regex, checked); }
void FindReplaceWidget::onWholeWordButtonToggled(bool checked) { onOptionToggled(WholeWord, checked); }
void FindReplaceWidget::onWholeCellButtonToggled(bool checked) { onOptionToggled(WholeCell, checked); }
void FindReplaceWidget::onInSelectedCellsButtonToggled(bool checked) { onOptionToggled(InSelection, checked); }
void FindReplaceWidget::onHighlightMatchesButtonToggled(bool checked) { onOptionToggled(HighlightMatches, checked); }
void FindReplaceWidget::onPreviewReplaceButtonToggled(bool checked) { onOptionToggled(PreviewReplace, checked); }

void FindReplaceWidget::emitFindReplaceQuery()
{
    emit findReplaceQuerySignal(getFindReplaceQuery(true));
}

// Modifiers must match exactly, so Ctrl+Alt+A is no option key. The keypad flag is dropped first,
// which lets Alt with the keypad's slash count as Alt+/.
bool FindReplaceWidget::isOptionKey(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (modifiers == Qt::AltModifier)
        return key == Qt::Key_A || key == Qt::Key_Slash;
    if (modifiers == (Qt::AltModifier | Qt::ShiftModifier))
        return key == Qt::Key_A || key == Qt::Key_H || key == Qt::Key_L || key == Qt::Key_P || key == Qt::Key_R
               || key == Qt::Key_S || key == Qt::Key_W;
    return false;
}

// Keys must be listed both in isOptionKey and in the switch: one missing from the first is refused
// before the switch is reached, and one missing from the second ends in the default. The live
// query is not sent here but follows from the button's toggled signal.
bool FindReplaceWidget::toggleOptionForKey(const QKeyEvent* event)
{
    if (!isOptionKey(event))
        return false;
    Option option = CaseSensitive;
    switch (event->key()) {
    case Qt::Key_A: option = CaseSensitive; break;
    case Qt::Key_Slash:
    case Qt::Key_R: option = Regex; break;
    case Qt::Key_W: option = WholeWord; break;
    case Qt::Key_L: option = WholeCell; break;
    case Qt::Key_S: option = InSelection; break;
    case Qt::Key_H: option = HighlightMatches; break;
    case Qt::Key_P: option = PreviewReplace; break; // also while hidden in find mode
    default: return false;
    }
    QPushButton* button = m_options[std::size_t(option)];
    button->setChecked(!button->isChecked());
    return true;
}

bool FindReplaceWidget::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_findEdit || watched == m_replaceEdit) && event->type() == QEvent::KeyPress) {
        // The option keys type nothing into the edits: the bar's key handler takes them.
        auto* key_event = static_cast<QKeyEvent*>(event);
        if (isOptionKey(key_event)) {
            keyPressEvent(key_event);
            return true;
        }
    }
    // Other keys go on to the edit. It leaves Return and Enter unaccepted, so they still come up
    // to keyPressEvent.
    return QWidget::eventFilter(watched, event);
}

void FindReplaceWidget::keyPressEvent(QKeyEvent* event)
{
    if (toggleOptionForKey(event)) {
        event->accept();
        return;
    }
    const bool plain_return = event->key() == Qt::Key_Return && event->modifiers() == Qt::NoModifier;
    // The keypad's Enter arrives with the keypad modifier set and would fail the NoModifier test,
    // so it is accepted with any modifiers.
    const bool keypad_enter = event->key() == Qt::Key_Enter;
    if (plain_return || keypad_enter) {
        addFindTextToHistory();
        emit findNextMatchButtonClickedSignal(getFindReplaceQuery(false));
        // Enter may have been pressed in the replacement edit, where it also searches and does not
        // replace.
        m_findEdit->setFocus(Qt::OtherFocusReason);
        event->accept();
        return;
    }
    // Keys not handled here, Escape among them, are left for the parent widget.
    QWidget::keyPressEvent(event);
}

void FindReplaceWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    m_findEdit->setFocus(event->reason());
    // With the old text selected, typing replaces it at once.
    if (!m_findEdit->text().isEmpty())
        m_findEdit->selectAll();
}

void FindReplaceWidget::showEvent(QShowEvent* event)
{
    // Brings back the live query that hideEvent withdrew. A spontaneous show, as when a minimised
    // window is restored, needs none, because the matching hide sent nothing.
    if (!event->spontaneous())
        emitFindReplaceQuery();
    QWidget::showEvent(event);
}

void FindReplaceWidget::hideEvent(QHideEvent* event)
{
    // Matches stop being highlighted before the window hears that the bar closed. A window
    // minimised by the window system keeps its bar.
    if (!event->spontaneous()) {
        emit findReplaceQuerySignal(FindReplaceQuery());
        // Sent for any hide from within the program, including that of a parent widget while the
        // bar is visible, and not just for the close button.
        emit closedSignal();
    }
    QWidget::hideEvent(event);
}
