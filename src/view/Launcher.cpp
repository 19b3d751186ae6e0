/*
 * Shows a prompt with an answer field and, on request, a guide, a feedback line and a list of
 * options, stacked in one layout. The field is meant to hold the focus: its keys pass through
 * eventFilter to handleKey, which moves the selection, answers or closes, while changed text
 * filters the list. Selection changes are reported at once, after a delay or not at all, depending
 * on which reports were enabled. An answer or an unhandled Escape ends in dismiss(), which hides
 * the launcher and defers its deletion. The parts get fixed heights here, and the launcher's own
 * height is raised to hold them.
 */
#include "view/Launcher.h"

#include "view/OptionListWidget.h"
#include "widgets/ColorUtils.h"
#include "widgets/StyledBackground.h"
#include "widgets/TextLines.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kLauncherFontFamily = QStringLiteral("Lucida Sans Unicode");

// The height a layout would give the widget: its size hint within its fixed bounds.
int hintHeight(const QWidget* widget)
{
    // adjustHeight also passes parts that have not been made yet; they take no room.
    if (!widget)
        return 0;
    // For a part of fixed height both bounds are equal, so the result is that height whatever the
    // hint says.
    return std::clamp(widget->sizeHint().height(), widget->minimumHeight(), widget->maximumHeight());
}

// The launcher's height never below what its parts need, so that none is squeezed under
// another: a long guide pushes the answer field down instead of covering it.
void keepLayoutHeight(QWidget* launcher, QLayout* layout, int height)
{
    height = std::max(height, layout->totalMinimumSize().height());
    // Equal bounds mean a fixed height, as adjustHeight leaves it: only setFixedHeight can change
    // it, and it may shrink as well as grow. A launcher of free height only grows here, so 350
    // stays 350 when 300 would do.
    if (launcher->minimumHeight() == launcher->maximumHeight())
        launcher->setFixedHeight(height);
    else if (launcher->height() < height)
        launcher->resize(launcher->width(), height);
}

} // namespace

Launcher::Launcher(Settings settings, QWidget* parent)
    : QWidget(parent), m_promptFont(kLauncherFontFamily, 13), m_descriptionFont(kLauncherFontFamily, 10),
      m_editorFont(kLauncherFontFamily, 13), m_feedbackFont(kLauncherFontFamily, 12), m_settings(std::move(settings))
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1, 350);

    m_layout = new QVBoxLayout(this);
    m_promptLabel = new QLabel(this);
    m_promptLabel->setTextFormat(Qt::PlainText);
    m_promptLabel->setFixedHeight(kPromptLineHeight);
    m_promptLabel->setFont(m_promptFont);
    m_promptEditor = new QLineEdit(this);
    m_promptEditor->setFixedHeight(kPromptEditorHeight);
    m_promptEditor->setFont(m_editorFont);
    m_promptEditor->setAttribute(Qt::WA_MacShowFocusRect, false);
    // The filter sees the field's keys before the field does, so the list can be steered while the
    // cursor stays in the text.
    m_promptEditor->installEventFilter(this);
    m_layout->addWidget(m_promptLabel);
    m_layout->addWidget(m_promptEditor);
    // Takes up spare height at the bottom, so the parts stay together at the top; later parts are
    // inserted above it.
    m_layout->addStretch();
    // Its own resizes: the description wraps at the width the launcher is given.
    installEventFilter(this);
}

Launcher::~Launcher() = default;

void Launcher::setPromptText(QString text)
{
    m_promptLabel->setText(text);
    fitLineHeights();
}

void Launcher::setHeightLimit(int height)
{
    m_heightLimit = height;
    fitDescription();
}

void Launcher::fitDescription()
{
    if (!m_descriptionLabel)
        return;
    const QMargins margins = m_layout->contentsMargins();
    const int width = this->width() - margins.left() - margins.right();
    // The launcher starts 1 pixel wide, and the margins can then leave nothing to wrap in. The
    // guide keeps its present height until a resize brings a usable width.
    const int whole = width > 0 ? m_descriptionLabel->heightForWidth(width) : -1;
    if (whole <= 0)
        return;
    // The guide's lines, within the room the other parts leave under the height limit.
    const int old = m_descriptionArea->maximumHeight();
    // If the layout needs 200, of which the guide takes 80, and the limit is 300, the others need
    // 120 and the room is 180. A guide of 150 is shown whole; one of 250 gets 180 and scrolls.
    // kLeastGuideHeight wins over a smaller room, even if the limit is then exceeded.
    const int room = m_heightLimit - (m_layout->totalMinimumSize().height() - old);
    const int height = whole <= room ? whole : std::max(room, kLeastGuideHeight);
    // Also ends the recursion: keepLayoutHeight may resize the launcher, whose Resize event calls
    // this method again, and that call finds the height already set.
    if (height == old)
        return;
    m_descriptionArea->setFixedHeight(height);
    keepLayoutHeight(this, m_layout, this->height() + height - old);
}

void Launcher::fitLineHeights()
{
    // A line of the prompt's language, whose script may be drawn in a taller fallback font.
    QString sample = QStringLiteral("A");
    // Prompt and answer may be in different scripts, so both add to one sample and both heights
    // follow from it.
    addScriptSamples(m_promptLabel->text(), sample);
    addScriptSamples(m_promptEditor->text(), sample);
    m_promptLabel->setFixedHeight(std::max(kPromptLineHeight, textLineHeight(m_promptLabel->font(), sample)));
    // The field's frame and margins around that line.
    m_promptEditor->ensurePolished();
    // Read after polishing, since a style sheet may change the font and the padding.
    const QFontMetrics metrics = m_promptEditor->fontMetrics();
    // QLineEdit counts its text line as at least 14 pixels in the hint, so the same floor is taken
    // off: with a hint of 24 and metrics of 12, the chrome is 10, not 12.
    const int chrome = m_promptEditor->sizeHint().height() - std::max(metrics.height(), 14);
    m_promptEditor->setFixedHeight(
        std::max(kPromptEditorHeight, chrome + textLineHeight(m_promptEditor->font(), sample)));
}

void Launcher::setPromptDescription(QString text)
{
    // The tag is put into the text here, so a colour set later does not reach a guide already
    // shown.
    if (!m_boldTag.isEmpty())
        text.replace(QStringLiteral("<b>"), m_boldTag);
    if (!m_descriptionLabel) {
        // Made without a parent because setWidget() below gives the label to the scroll area.
        m_descriptionLabel = new QLabel;
        m_descriptionLabel->setTextFormat(Qt::RichText);
        m_descriptionLabel->setFont(m_descriptionFont);
        // A guide line longer than the launcher is wide goes on below instead of being cut.
        m_descriptionLabel->setWordWrap(true);
        // A guide taller than the room below the table's header scrolls, so that the answer
        // field under it stays in view.
        m_descriptionArea = new QScrollArea(this);
        m_descriptionArea->setFrameShape(QFrame::NoFrame);
        m_descriptionArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_descriptionArea->setWidgetResizable(true);
        m_descriptionArea->setFocusPolicy(Qt::NoFocus);
        m_descriptionArea->setWidget(m_descriptionLabel);
        // Place 1 is between the prompt and the field.
        m_layout->insertWidget(1, m_descriptionArea);
    }
    m_descriptionLabel->setText(text);
    // A first height from the hint, which stays if the width is not usable yet; otherwise
    // fitDescription takes it as the old height and corrects it.
    m_descriptionArea->setFixedHeight(m_descriptionLabel->sizeHint().height());
    fitDescription();
}

void Launcher::setOptions(std::vector<OptionData> options)
{
    if (options.empty())
        return;
    // Deleting the old list also takes it out of the layout and ends its connections. An empty set
    // of options returns before this and leaves the old list in place.
    delete m_optionList;
    m_optionList = new OptionListWidget(std::move(options), m_settings);
    m_optionList->setFrameShape(QFrame::NoFrame);
    // Prompt and field take 2 places, and the guide and the feedback line one each: with both, the
    // list goes to 4. A feedback line added later is inserted above the list, so the order of the
    // calls does not matter.
    const int position = 2 + (m_feedbackLabel ? 1 : 0) + (m_descriptionArea ? 1 : 0);
    m_layout->insertWidget(position, m_optionList);
    const int inner = m_optionList->listWidget() ? m_optionList->listWidget()->minimumHeight() : -1;
    m_optionList->resize(width(), std::min(300, inner));
    // A list that needs 420 pixels is given 300.
    m_optionList->setFixedHeight(std::min(300, inner));
    m_optionList->installEventFilter(this);
    // The field outlives each list, so a second call would connect it twice without
    // UniqueConnection; the list's own connections below start on a new object.
    connect(m_promptEditor, &QLineEdit::textChanged, this, &Launcher::onPromptTextChanged, Qt::UniqueConnection);
    connect(m_optionList, &OptionListWidget::itemClicked, this, &Launcher::returnOptionResponseString);
    // Keys are read from the field, so scrolling the list gives the focus back to it.
    connect(m_optionList->verticalScrollBar(), &QScrollBar::valueChanged, this, &Launcher::putFocusInPromptEditor);
    // Reports enabled before the options were set follow the new list too.
    if (m_immediateSelection)
        enableSelectionChangedSignal();
    if (m_selectionTimer)
        enableDelayedSelectionChangedSignal();
}

void Launcher::showFeedbackLabel()
{
    if (m_feedbackLabel)
        return;
    m_feedbackLabel = new QLabel(this);
    m_feedbackLabel->setTextFormat(Qt::PlainText);
    m_feedbackLabel->setFont(m_feedbackFont);
    m_layout->insertWidget(m_descriptionArea ? 3 : 2, m_feedbackLabel);
    // promptEditedSignal is sent only once a feedback line exists, and for the user's edits only,
    // not for text set by code.
    connect(m_promptEditor, &QLineEdit::textEdited, this, &Launcher::promptEditedSignal);
}

void Launcher::setPromptEditorText(QString text)
{
    // setText() emits textChanged but not textEdited: the options are filtered, yet it does not
    // count as an edit by the user.
    m_promptEditor->setText(text);
    fitLineHeights();
}

void Launcher::setShowAgain(std::function<void()> show_again)
{
    m_showAgain = std::move(show_again);
}

void Launcher::setPromptEditorSelection(int start, int length)
{
    m_promptEditor->setSelection(start, length);
}

void Launcher::adjustHeight(int extra)
{
    const int sum = hintHeight(m_promptLabel) + hintHeight(m_descriptionArea) + hintHeight(m_promptEditor) +
                    hintHeight(m_feedbackLabel) + hintHeight(m_optionList);
    // A sum of 200 gives 170 + 70 = 240. From a larger one the factor takes off more than the 70
    // adds: 600 gives 580, which the next call raises if the layout needs more.
    setFixedHeight(int(sum * 0.85 + 70) + extra);
    keepLayoutHeight(this, m_layout, height());
}

void Launcher::enableSelectionChangedSignal()
{
    m_immediateSelection = true;
    if (m_optionList)
        connect(m_optionList, &OptionListWidget::selectionChangedSignal, this, &Launcher::selectionChangedSignal,
                Qt::UniqueConnection);
}

void Launcher::enableDelayedSelectionChangedSignal()
{
    // The timer's existence is also the mark that delayed reports are on: setOptions and
    // scheduleSelectionChanged test it.
    if (!m_selectionTimer) {
        m_selectionTimer = new QTimer(this);
        m_selectionTimer->setSingleShot(true);
        m_selectionTimer->setTimerType(Qt::PreciseTimer);
        m_selectionTimer->setInterval(kSelectionDelayMs);
        connect(m_selectionTimer, &QTimer::timeout, this, &Launcher::onSelectionTimeout);
    }
    if (m_optionList)
        connect(m_optionList, &OptionListWidget::selectionChangedSignal, this, &Launcher::scheduleSelectionChanged,
                Qt::UniqueConnection);
    connect(m_promptEditor, &QLineEdit::textEdited, this, &Launcher::onPromptEditedForDelayedReport,
            Qt::UniqueConnection);
}

void Launcher::scheduleSelectionChanged(QString text)
{
    if (!m_selectionTimer)
        return;
    m_pendingSelection = text.isEmpty() ? getSelectedOption() : text;
    // Starting a running timer begins the delay anew, so a burst of changes is reported once, with
    // the last text.
    m_selectionTimer->start(kSelectionDelayMs);
}

void Launcher::onPromptEditedForDelayedReport()
{
    scheduleSelectionChanged(getSelectedOption());
}

void Launcher::onSelectionTimeout()
{
    const QString text = m_pendingSelection.isEmpty() ? getSelectedOption() : m_pendingSelection;
    // Cleared before the signal, so that a slot which schedules another report does not have its
    // text wiped.
    m_pendingSelection.clear();
    emit selectionChangedSignal(text);
}

void Launcher::setFeedbackText(QString text)
{
    if (m_feedbackLabel)
        m_feedbackLabel->setText(text);
}

QString Launcher::getSelectedOption() const
{
    return m_optionList ? m_optionList->getSelectedResponse() : QString();
}

void Launcher::setSettings(Settings settings)
{
    m_settings = std::move(settings);
    if (m_optionList)
        m_optionList->setSettings(m_settings);
}

void Launcher::dismiss()
{
    // Hidden at once but deleted only from the event loop, so the key handling and slots still on
    // the stack can finish with a live object.
    hide();
    deleteLater();
}

void Launcher::closeLauncher()
{
    dismiss();
}

void Launcher::closeLauncherAggresively()
{
    close();
    // The launcher is gone when this returns, so the caller must not use its pointer again. The
    // destructor also withdraws the deferred deletion that close() posts under WA_DeleteOnClose.
    delete this;
}

void Launcher::updateCurrentFileOption(QString filepath)
{
    if (m_optionList)
        m_optionList->updateCurrentFileOption(std::move(filepath));
}

void Launcher::setHighlightedTextColor(QColor color)
{
    m_highlightedTextColor = color;
    m_boldTag = boldColorTag(color.name());
}

void Launcher::returnOptionResponseString(QString option_response_string)
{
    m_givenAnswer = option_response_string;
    // Hidden before the answer goes out, so receivers run with the launcher out of the way; the
    // deferred deletion keeps the emit below valid.
    dismiss();
    emit launcherResponseSignal(option_response_string);
}

void Launcher::putFocusInPromptEditor()
{
    m_promptEditor->setFocus(Qt::OtherFocusReason);
}

void Launcher::onPromptTextChanged(QString text)
{
    if (m_optionList) {
        // Filtering may change the list's selection; blocked, that does not add to the report made
        // below. The former state is put back rather than false, in case signals were already
        // blocked.
        const bool blocked = m_optionList->blockSignals(true);
        m_optionList->updateOptionList(text);
        m_optionList->blockSignals(blocked);
    }
    // scheduleSelectionChanged returns at once without a timer, so nothing is reported here when
    // neither kind of report was enabled.
    if (m_immediateSelection)
        emit selectionChangedSignal(getSelectedOption());
    else
        scheduleSelectionChanged(getSelectedOption());
}

bool Launcher::eventFilter(QObject* object, QEvent* event)
{
    if (object == this && event->type() == QEvent::Resize) {
        fitDescription();
        // Returning false lets the resize go on to the launcher itself.
        return false;
    }
    if (object == m_promptEditor && event->type() == QEvent::KeyPress)
        return handleKey(static_cast<QKeyEvent*>(event));
    if (object == m_promptEditor && event->type() == QEvent::ShortcutOverride) {
        // The keys that move through the options belong to the prompt, not to the window's
        // shortcuts ("Go Up One Screen" is PgUp): accepted here, they arrive as key presses.
        auto* key = static_cast<QKeyEvent*>(event);
        if (isListMoveKey(key)) {
            key->accept();
            return true;
        }
    }
    return QWidget::eventFilter(object, event);
}

bool Launcher::isListMoveKey(const QKeyEvent* event)
{
    // Keys of the number pad, and the arrow keys on macOS, carry KeypadModifier; masked out, they
    // count as plain keys.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // With a modifier the keys stay open to the window's shortcuts; if none takes them,
        // handleKey still moves the selection.
        return mods == Qt::NoModifier;
    default:
        return false;
    }
}

bool Launcher::handleKey(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Escape: {
        if (mods != Qt::NoModifier)
            return false;
        emit launcherClosedSignal();
        // The main window takes an Escape while a launcher is open: it closes the launcher
        // through the pane and takes back the prompt's previews. A frame may hold the main
        // window, so it is the main window within the launcher's own window, if any.
        QWidget* top = window();
        for (QWidget* above = parentWidget(); above; above = above->parentWidget()) {
            if (qobject_cast<QMainWindow*>(above)) {
                top = above;
                break;
            }
            if (above->isWindow())
                break;
        }
        if (top && top != this) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // A new event starts out accepted. Cleared first, the flag tells afterwards whether a
            // receiver took the key; if so, this returns without touching the launcher, which the
            // receiver may have closed.
            escape.setAccepted(false);
            QCoreApplication::sendEvent(top, &escape);
            if (escape.isAccepted())
                return true;
        }
        dismiss();
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Without a list, or with one that counts no options, the typed text is the answer.
        const bool has_options = m_optionList && m_optionList->optionCount() > 0;
        returnOptionResponseString(has_options ? m_optionList->getSelectedResponse() : m_promptEditor->text());
        return true;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        // The key is used up even without a list, so the field never sees it.
        if (!m_optionList)
            return true;
        const bool down = event->key() == Qt::Key_Down || event->key() == Qt::Key_PageDown;
        // A page key makes five single steps, so the list's own handling of its ends applies to
        // each.
        const int steps = (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) ? 5 : 1;
        for (int i = 0; i < steps; ++i)
            down ? m_optionList->selectNext() : m_optionList->selectPrevious();
        return true;
    }
    case Qt::Key_Left:
        if (mods == Qt::ControlModifier) {
            emit goBackSignal();
            return true;
        }
        // Left without Ctrl shares the handling of Right.
        [[fallthrough]];
    case Qt::Key_Right: {
        // With no text selected the field moves its cursor itself. With the first 6 characters
        // selected, Left puts the cursor at 0 and Right at 6.
        if (mods != Qt::NoModifier || !m_promptEditor->hasSelectedText())
            return false;
        // Both ends are read before deselect(), after which they are -1.
        const int start = m_promptEditor->selectionStart();
        const int end = m_promptEditor->selectionEnd();
        m_promptEditor->deselect();
        m_promptEditor->setCursorPosition(event->key() == Qt::Key_Left ? start : end);
        return true;
    }
    default:
        return false;
    }
}

void Launcher::paintEvent(QPaintEvent*)
{
    // A subclass of QWidget does not paint a style sheet's background by itself, and under
    // WA_TranslucentBackground what is left unpainted stays see-through.
    paintStyledBackground(this);
}
