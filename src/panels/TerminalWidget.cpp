/*
 * Runs a command console inside a text edit: keys edit the text behind the last prompt, and Enter
 * hands that line to executeCommand, which handles a few commands itself and gives the rest to a
 * shell process. The process's output is decoded, queued and flushed into the document in batches,
 * and its end prints the next prompt. Positions such as m_inputStart and m_promptStart are offsets
 * into the document, so text is added through appendText, which corrects them when old lines are
 * dropped. m_sessionActive and m_commandRunning decide what a key, a paste or a menu entry does.
 */
#include "panels/TerminalWidget.h"

#include "cli/CliExpansion.h"
#include "core/TableFileWriter.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringEncoder>
#include <QTextBlock>
#include <QTimer>
#include <QUrl>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr int kScrollDelayMs = 50;
constexpr int kExitWaitMs = 3000;
constexpr int kDestructorWaitMs = 5000;
// Each inserted piece of text carries its type under this property, which lets recolorText find
// all text of one type later.
const int kTypeProperty = QTextFormat::UserProperty + 1;

// Compared with a name already lowered and stripped of its folder and ".exe", so entries must be
// in that form.
const QStringList& interactiveInterpreters()
{
    static const QStringList names = {QStringLiteral("python"), QStringLiteral("python2"),
                                      QStringLiteral("python3"), QStringLiteral("py"),
                                      QStringLiteral("node"), QStringLiteral("ruby"),
                                      QStringLiteral("irb"), QStringLiteral("lua"),
                                      QStringLiteral("perl"), QStringLiteral("pwsh"),
                                      QStringLiteral("powershell")};
    return names;
}

// Whether the text after "cd " names a folder and nothing more: no operator outside quotes
// (";", "&", "|", a redirection, a parenthesis, a backquote, a line break) hands more to the
// shell, which then runs the whole line.
bool namesOneFolder(QStringView text)
{
    // Walks the text once, keeping the open quote and whether the next character is escaped. A
    // backslash escapes outside quotes and inside double quotes, but is an ordinary character
    // inside single quotes. So "a b", 'x;y' and a\;b pass, while a; ls stops at the semicolon.
    QChar quote;
    bool escaped = false;
    for (const QChar c : text) {
        if (std::exchange(escaped, false))
            continue;
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else if (c == u'\\' && quote == u'"')
                escaped = true;
            continue;
        }
        if (c == u'\\')
            escaped = true;
        else if (c == u'\'' || c == u'"')
            quote = c;
        else if (QStringView(u";&|<>()`\n").contains(c))
            return false;
    }
    return true;
}

QString withoutEnclosingQuotes(const QString& text)
{
    // The size check keeps a single quote character, which both starts and ends the text, from
    // being treated as a pair.
    if (text.size() > 1 && text.startsWith(u'"') && text.endsWith(u'"'))
        return text.mid(1, text.size() - 2);
    return text;
}

QFont consoleFont()
{
    const QString family = QStringLiteral("Consolas");
    if (QFontDatabase::families().contains(family)) {
        QFont font(family, 10);
        font.setStyleHint(QFont::Monospace);
        return font;
    }
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    font.setStyleHint(QFont::Monospace);
    return font;
}

} // namespace

TerminalWidget::TerminalWidget(QWidget* parent)
    : QTextEdit(parent)
    , m_process(new QProcess(this))
    , m_workingDirectory(QDir::currentPath())
    , m_scrollTimer(new QTimer(this))
    , m_flushTimer(new QTimer(this))
{
    // Both timers are single-shot but used differently: queueText leaves a running flush timer
    // alone, so steady output keeps appearing, while appendText restarts the scroll timer, so a
    // burst of text scrolls once at its end.
    m_flushTimer->setSingleShot(true);
    connect(m_flushTimer, &QTimer::timeout, this, &TerminalWidget::flushOutput);
    setAcceptRichText(false);
    // What is printed is no edit of the user's, so there is nothing here that undo should step
    // back through.
    setUndoRedoEnabled(false);
    setFont(consoleFont());
    setLineWrapMode(QTextEdit::WidgetWidth);
    // The document drops its oldest blocks beyond this count by itself, and that is what
    // shiftPositions makes up for.
    document()->setMaximumBlockCount(kMaxBlocks);
    m_process->setWorkingDirectory(m_workingDirectory);
    // Each command leads a session and process group of its own: signals reach the whole
    // pipeline, and no command can reach the terminal the program was started from.
    m_process->setChildProcessModifier([] { ::setsid(); });
    m_scrollTimer->setSingleShot(true);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &TerminalWidget::readProcessOutput);
    connect(m_process, &QProcess::readyReadStandardError, this, &TerminalWidget::readProcessError);
    connect(m_process, &QProcess::finished, this, &TerminalWidget::processFinished);
    connect(m_process, &QProcess::errorOccurred, this, &TerminalWidget::processError);
    connect(m_scrollTimer, &QTimer::timeout, this, &TerminalWidget::scrollToBottom);
    printPrompt();
}

// Asks the running command's whole group to end and waits up to 5 seconds, then kills it and waits
// up to 5 more. The slots are disconnected first, because waitForFinished delivers the process's
// signals and they would print into a widget that is being destroyed.
TerminalWidget::~TerminalWidget()
{
    if (m_process->state() == QProcess::NotRunning)
        return;
    m_process->disconnect(this);
    signalProcessGroup(SIGTERM);
    if (!m_process->waitForFinished(kDestructorWaitMs)) {
        signalProcessGroup(SIGKILL);
        m_process->waitForFinished(kDestructorWaitMs);
    }
}

qint64 TerminalWidget::runningProcessId() const
{
    return m_process->state() == QProcess::NotRunning ? 0 : m_process->processId();
}

void TerminalWidget::setCurrentFileDirectoryProvider(std::function<QString()> provider)
{
    m_currentFileDirectory = std::move(provider);
}

// Gives the folder that holds the provider's file: "/data/t.csv" gives "/data" when that file
// exists. Without a provider, with an empty path or with a missing file the result is empty.
QString TerminalWidget::currentFileDirectory() const
{
    const QString path = m_currentFileDirectory ? m_currentFileDirectory() : QString();
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    return info.exists() ? info.absolutePath() : QString();
}

// ---- text ----

QColor TerminalWidget::colorOf(int type) const
{
    switch (type) {
    case Prompt:
        return m_promptColor;
    case Error:
        return m_errorColor;
    case Command:
        return m_commandColor;
    default:
        return m_outputColor;
    }
}

QTextCharFormat TerminalWidget::textFormat(int type) const
{
    QTextCharFormat format;
    format.setForeground(colorOf(type));
    format.setProperty(kTypeProperty, type);
    return format;
}

// Moves the stored positions back after the document lost characters at its front. With 30
// removed, an m_inputStart of 100 becomes 70 and one of 20 becomes 0. For the last command's range
// -1 means "none", so it is shifted only while set.
void TerminalWidget::shiftPositions(int removed)
{
    if (removed <= 0)
        return;
    const auto shift = [removed](int& position) { position = std::max(0, position - removed); };
    shift(m_promptStart);
    shift(m_inputStart);
    if (m_lastCommandStart >= 0) {
        // The last command's start scrolled out: nothing complete is left to copy.
        if (m_lastCommandStart < removed)
            m_lastCommandStart = m_lastCommandEnd = -1;
        else
            shift(m_lastCommandStart);
    }
    if (m_lastCommandEnd >= 0)
        shift(m_lastCommandEnd);
}

void TerminalWidget::appendText(const QString& text, int type)
{
    if (text.isEmpty())
        return;
    QTextDocument* doc = document();
    // The characters dropped are what should be there minus what is there: 100 before, 20 inserted
    // and 110 afterwards means that 10 were dropped.
    const int before = doc->characterCount();
    QTextCursor cursor(doc);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text, textFormat(type));
    // The block limit drops whole lines from the front as text arrives.
    shiftPositions(before + int(text.size()) - doc->characterCount());
    // Leaves the visible cursor at the end of the text. Callers rely on it when they read
    // textCursor().position() right afterwards as the new m_inputStart.
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
    m_scrollTimer->start(kScrollDelayMs);
}

void TerminalWidget::scrollToBottom()
{
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

// Walks all fragments and colours those tagged with the type. Only the foreground is merged, so
// the type property stays and the text can be recoloured again.
void TerminalWidget::recolorText(int type)
{
    const QColor color = colorOf(type);
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || fragment.charFormat().intProperty(kTypeProperty) != type)
                continue;
            QTextCursor cursor(document());
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            QTextCharFormat format;
            format.setForeground(color);
            cursor.mergeCharFormat(format);
        }
    }
}

// The new colour is stored before recolorText runs, because that reads it back through colorOf. An
// unchanged colour returns early and spares the walk over the document; the other three setters
// work alike.
void TerminalWidget::setPromptColor(const QColor& color)
{
    if (color == m_promptColor)
        return;
    m_promptColor = color;
    recolorText(Prompt);
}

void TerminalWidget::setOutputColor(const QColor& color)
{
    if (color == m_outputColor)
        return;
    m_outputColor = color;
    recolorText(Output);
}

void TerminalWidget::setErrorColor(const QColor& color)
{
    if (color == m_errorColor)
        return;
    m_errorColor = color;
    recolorText(Error);
}

void TerminalWidget::setCommandColor(const QColor& color)
{
    if (color == m_commandColor)
        return;
    m_commandColor = color;
    recolorText(Command);
}

void TerminalWidget::changeEvent(QEvent* event)
{
    QTextEdit::changeEvent(event);
    const auto type = event->type();
    // The colours sit in the formats of the text itself, so they are laid over it again after a
    // change of palette or style.
    if (type == QEvent::PaletteChange || type == QEvent::ApplicationPaletteChange || type == QEvent::StyleChange) {
        for (int t : {Prompt, Output, Error, Command})
            recolorText(t);
    }
}

void TerminalWidget::printPrompt()
{
    if (!m_sessionActive)
        return;
    // characterCount includes the document's closing separator, so the last position a cursor can
    // take is one less. The last command's range ends here, before the prompt is added, which
    // keeps the new prompt out of what copyCommandAndOutput takes.
    const int end = document()->characterCount() - 1;
    if (m_lastCommandStart >= 0 && end > m_lastCommandStart)
        m_lastCommandEnd = end;
    // dirName is empty for the root folder, which is then shown by its path, as "[/]> ".
    QString name = QDir(m_workingDirectory).dirName();
    if (name.isEmpty())
        name = m_workingDirectory;
    const QString prompt = QStringLiteral("[%1]> ").arg(name);
    appendText(prompt, Prompt);
    // Both positions are read after the text went in, since adding the prompt may drop lines at
    // the front. For "[data]> ", which has 8 characters, an m_inputStart of 120 puts m_promptStart
    // at 112.
    m_inputStart = textCursor().position();
    m_promptStart = m_inputStart - int(prompt.size());
    m_pendingInput.clear();
}

// Moves a cursor that stands before the input to the end, so that what is typed next goes behind
// the prompt. A cursor within the input stays where it is.
void TerminalWidget::ensureCursorInInput()
{
    if (!m_sessionActive)
        return;
    QTextCursor cursor = textCursor();
    if (cursor.position() < m_inputStart) {
        cursor.movePosition(QTextCursor::End);
        setTextCursor(cursor);
    }
}

QString TerminalWidget::currentInput() const
{
    QTextCursor cursor(document());
    // The clamp matters because setPosition refuses a position past the end and leaves the cursor
    // at 0, and the selection would then cover the whole document.
    cursor.setPosition(std::min(m_inputStart, document()->characterCount() - 1));
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// Selects from the start of the input to the end, so the insertion replaces the line being typed.
// An empty text simply clears it.
void TerminalWidget::replaceInput(const QString& text)
{
    QTextCursor cursor(document());
    cursor.setPosition(std::min(m_inputStart, document()->characterCount() - 1));
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.insertText(text, textFormat(Command));
    setTextCursor(cursor);
}

// The stored positions are offsets into the text and go with it. The last command's range is
// dropped before printPrompt, which would otherwise try to close it.
void TerminalWidget::clearOutput()
{
    m_lastCommandStart = m_lastCommandEnd = -1;
    clear();
    m_promptStart = m_inputStart = 0;
    if (m_sessionActive)
        printPrompt();
}

// ---- commands ----

void TerminalWidget::addToHistory(const QString& command)
{
    // The list is newest first, and only a repeat of the newest entry is skipped: ls, ls, pwd, ls
    // is kept as ls, pwd, ls.
    if (command.isEmpty() || (!m_commandHistory.isEmpty() && m_commandHistory.front() == command))
        return;
    m_commandHistory.prepend(command);
    while (m_commandHistory.size() > kMaxHistory)
        m_commandHistory.removeLast();
}

// Does for a command from the program what handleIdleKey does for Enter: the line is put behind
// the prompt, ended, recorded and executed. It returns false and changes nothing while a command
// runs, without a session or for an empty command.
bool TerminalWidget::runCommand(const QString& command)
{
    if (!m_sessionActive || m_commandRunning || command.isEmpty())
        return false;
    ensureCursorInInput();
    replaceInput(command);
    appendText(QStringLiteral("\n"), Command);
    m_inputStart = document()->characterCount() - 1;
    // The range to copy starts at the prompt, not at the command's first letter. It has to be set
    // before executeCommand, since a built-in command may print a new prompt there and move
    // m_promptStart.
    m_lastCommandStart = m_promptStart;
    m_lastCommandEnd = -1;
    addToHistory(command);
    executeCommand(command);
    m_historyIndex = -1;
    m_savedInput.clear();
    return true;
}

// Stores the values first, because both startProcess and changeDirectory read them from m_values.
// Values that setValues does not accept are answered in the console with its error text, and the
// result is still true, as the command has been dealt with.
bool TerminalWidget::runCommand(const QString& command, const QHash<QString, QString>& variables)
{
    if (!m_sessionActive || m_commandRunning || command.isEmpty())
        return false;
    if (!m_values.setValues(variables)) {
        refuseCommand(command, m_values.errorString());
        return true;
    }
    m_valueNotice.clear();
    // The notice is only collected here; executeCommand prints it just before the process starts.
    // Sizes are rounded down: a value of 300000 bytes is given as 292 KiB.
    for (const QString& name : m_values.fileVariables()) {
        m_valueNotice += QStringLiteral("%1 (%2 KiB) is read from the file named in $%1_FILE: a program takes at "
                                        "most %3 KiB as one argument, so give it larger values on standard input.\n")
                             .arg(name)
                             .arg(m_values.values().value(name).toUtf8().size() / 1024)
                             .arg(kCliMaxEnvironmentEntryBytes / 1024);
    }
    return runCommand(command);
}

void TerminalWidget::showRefusal(const QString& command, const QString& reason)
{
    // While a command runs, the reason goes through the queue and so takes its place behind output
    // already received. With an idle prompt the command is shown as if typed, followed by the
    // reason.
    if (m_commandRunning || !m_sessionActive)
        queueText(reason + u'\n', Error);
    else
        refuseCommand(command, reason);
}

// Shows the command behind the prompt with the reason below it, then prints a new prompt. The
// command is neither run nor added to the history.
void TerminalWidget::refuseCommand(const QString& command, const QString& reason)
{
    ensureCursorInInput();
    replaceInput(command);
    appendText(QStringLiteral("\n"), Command);
    appendText(reason + u'\n', Error);
    printPrompt();
}

// Anything that is not an existing folder is ignored without a message. No prompt is printed, so
// the one on screen keeps the old name until a caller prints another.
void TerminalWidget::setWorkingDirectory(const QString& dir)
{
    const QFileInfo info(dir);
    if (dir.isEmpty() || !info.isDir())
        return;
    m_workingDirectory = info.absoluteFilePath();
    m_process->setWorkingDirectory(m_workingDirectory);
}

void TerminalWidget::executeCommand(const QString& command)
{
    emit commandExecutedSignal(command);
    // A slot connected to the signal may have closed the session, so the state is checked again
    // before anything runs.
    if (!m_sessionActive)
        return;
    if (runBuiltIn(command))
        return;
    // Exchanged for an empty string, so that the notice is printed once.
    if (!m_valueNotice.isEmpty())
        appendText(std::exchange(m_valueNotice, QString()), Output);
    startProcess(command);
}

// Returns true when the command has been dealt with here, including the prompt that follows where
// one is due; false sends it on to the shell.
bool TerminalWidget::runBuiltIn(const QString& command)
{
    if (command.trimmed().compare(QStringLiteral("exit"), Qt::CaseInsensitive) == 0) {
        closeSession();
        return true;
    }
    if (command == QStringLiteral("clear") || command == QStringLiteral("cls")) {
        clearOutput();
        return true;
    }
    // Changing folder has to happen here, since a shell's own change ends with that shell. A line
    // such as "cd /tmp && ls" is no plain folder name, so it runs in the shell and leaves
    // m_workingDirectory as it was.
    if (command.startsWith(QStringLiteral("cd ")) && namesOneFolder(QStringView(command).mid(3))) {
        changeDirectory(withoutEnclosingQuotes(command.mid(3).trimmed()));
        printPrompt();
        return true;
    }
    // Only a lone interpreter name is refused, as it would wait for a dialogue; "python3 run.py"
    // has two tokens and goes on to the shell.
    const QStringList tokens = QProcess::splitCommand(command);
    if (tokens.size() == 1) {
        const QString typed = withoutEnclosingQuotes(tokens.front().trimmed());
        QString name = typed.toLower();
        // Keeps what follows the last slash or backslash: "/usr/bin/Python3" has become lower case
        // above and gives "python3". Without a separator both searches return -1, and the cut at 0
        // keeps the whole name.
        name = name.mid(std::max(name.lastIndexOf(u'\\'), name.lastIndexOf(u'/')) + 1);
        if (name.endsWith(QStringLiteral(".exe")))
            name.chop(4);
        if (interactiveInterpreters().contains(name)) {
            appendText(QStringLiteral("Interactive %1 REPL is not supported in this terminal. Run the "
                                      "interpreter with arguments or modules instead.\n")
                           .arg(typed),
                       Error);
            printPrompt();
            return true;
        }
    }
    return false;
}

void TerminalWidget::changeDirectory(const QString& target)
{
    // A command's folder placeholder arrives as a variable reference; the console resolves it
    // from the stored values, as the shell would.
    QString path = target;
    // Matches a reference together with double quotes directly around it, so the quotes go away
    // with it. If the referenced value is /data, a reference followed by "/sub" resolves to
    // /data/sub; a name with no stored value resolves to nothing.
    static const QRegularExpression reference(QStringLiteral("\"?\\$\\{(QUILLGRID_[A-Z0-9_]+)\\}\"?"));
    QString resolved;
    qsizetype last = 0;
    for (auto it = reference.globalMatch(path); it.hasNext();) {
        const auto match = it.next();
        resolved += path.mid(last, match.capturedStart() - last);
        resolved += m_values.values().value(match.captured(1));
        last = match.capturedEnd();
    }
    resolved += path.mid(last);
    path = resolved;
    // Only the user's own home is expanded: "~/x" keeps its slash through mid(1) and becomes the
    // home path followed by "/x".
    if (path == QStringLiteral("~"))
        path = QDir::homePath();
    else if (path.startsWith(QStringLiteral("~/")))
        path = QDir::homePath() + path.mid(1);
    // Starting from the current folder lets cd take relative and absolute paths alike. It returns
    // false when the folder cannot be entered; then nothing is changed, and the message names the
    // target as it was given, not as it was resolved.
    QDir dir(m_workingDirectory);
    if (!path.isEmpty() && dir.cd(path)) {
        m_workingDirectory = dir.absolutePath();
        m_process->setWorkingDirectory(m_workingDirectory);
        return;
    }
    appendText(QStringLiteral("cd: %1: No such file or directory\n").arg(target), Error);
}

void TerminalWidget::startProcess(const QString& command)
{
    // The state of the previous command is cleared before the start. New decoders matter because
    // an old one may still hold the first bytes of a character whose rest was never received.
    m_commandRunning = true;
    m_pendingInput.clear();
    m_signalSent = false;
    m_outputDecoder = QStringDecoder(QStringDecoder::System);
    m_errorDecoder = QStringDecoder(QStringDecoder::System);
    m_outputHeldCr = m_errorHeldCr = false;

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Variables with this prefix that the program itself inherited are removed, so that a command
    // sees only those set from m_values below. keys() returns a list of its own, which makes
    // removing inside the loop possible.
    for (const QString& key : environment.keys()) {
        if (key.startsWith(QStringLiteral("QUILLGRID_")))
            environment.remove(key);
    }
    // Tells programs that this terminal has no cursor movement or colours, as escape sequences are
    // not interpreted here.
    environment.insert(QStringLiteral("TERM"), QStringLiteral("dumb"));
    const QHash<QString, QString>& values = m_values.environment();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        environment.insert(it.key(), it.value());
    m_process->setProcessEnvironment(environment);
    m_process->setWorkingDirectory(m_workingDirectory);
    // An argument vector: the line is parsed once, by the shell it is meant for; values too large
    // for the environment are read into its variables first.
    m_process->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), m_values.prelude() + command},
                     QIODevice::ReadWrite);
}

void TerminalWidget::signalProcessGroup(int signal)
{
    // A negative id addresses the process group, and the group has the shell's id because the
    // child called setsid before it ran. The check for 0 is essential: kill with 0 would signal
    // the program's own group.
    const qint64 pid = m_process->processId();
    if (pid > 0)
        ::kill(-pid_t(pid), signal);
}

// Ends the running command without a trace in the console, for closing or restarting the session.
// m_suppressNextReport makes processFinished or processError return before they print, and it is
// set only when a process is there to report, or it would swallow the report of a later command.
void TerminalWidget::killProcessGroup()
{
    m_suppressNextReport = m_process->state() != QProcess::NotRunning;
    if (!m_suppressNextReport)
        return;
    m_signalSent = true;
    m_queued.clear();
    m_queuedChars = 0;
    signalProcessGroup(SIGKILL);
    // Waits at most 3 seconds; the finished signal is delivered during this wait, so the flag has
    // to be set beforehand.
    m_process->waitForFinished(kExitWaitMs);
    m_process->close();
}

void TerminalWidget::closeSession()
{
    killProcessGroup();
    m_commandRunning = false;
    m_pendingInput.clear();
    m_sessionActive = false;
    setReadOnly(true);
    appendText(QStringLiteral("Terminal session closed. Use Start New Terminal Session from the context menu "
                              "to restart.\n"),
               Output);
    // The last command's range is closed behind the message, so it can still be copied after the
    // session has ended.
    m_promptStart = m_inputStart = m_lastCommandEnd = document()->characterCount() - 1;
}

// Asks the command's group to end but does not wait. m_commandRunning stays true until
// processFinished arrives, so further keys still go to the command until then.
void TerminalWidget::interruptCommand()
{
    if (!m_commandRunning)
        return;
    // Remembered so that processFinished does not report the ending it caused as a crash.
    m_signalSent = true;
    signalProcessGroup(SIGTERM);
    // Output received before the interrupt is shown first, above the "^C" line.
    flushOutput();
    appendText(QStringLiteral("\n^C\n"), Error);
    m_pendingInput.clear();
    m_inputStart = textCursor().position();
}

// Sends the line collected in m_pendingInput, with a newline, to the command's standard input.
// Nothing is sent before Enter, which is why Backspace can still change the line until then.
void TerminalWidget::sendInputLine()
{
    if (!m_sessionActive)
        return;
    appendText(QStringLiteral("\n"), Command);
    if (m_process->isWritable()) {
        QStringEncoder encoder(QStringEncoder::System);
        QByteArray bytes = encoder.encode(m_pendingInput);
        bytes.append('\n');
        m_process->write(bytes);
    }
    m_pendingInput.clear();
    m_inputStart = textCursor().position();
}

// Decodes one read and turns CR LF and single CRs into newlines. The decoder keeps an incomplete
// character for the next read, so each stream needs its own decoder and its own held flag.
QString TerminalWidget::decodeChunk(QStringDecoder& decoder, const QByteArray& bytes, bool& heldCarriageReturn)
{
    QString text = decoder.decode(bytes);
    if (heldCarriageReturn) {
        text.prepend(u'\r');
        heldCarriageReturn = false;
    }
    // A CR at the end of a read may be the first half of a CR LF.
    if (text.endsWith(u'\r')) {
        // The held CR is put in front of the next read: "a\r" and then "\nb" give "a" and "\nb",
        // one line break instead of two. If the next read is empty, the CR is simply held again.
        text.chop(1);
        heldCarriageReturn = true;
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

void TerminalWidget::readProcessOutput()
{
    queueText(decodeChunk(m_outputDecoder, m_process->readAllStandardOutput(), m_outputHeldCr), Output);
}

void TerminalWidget::readProcessError()
{
    queueText(decodeChunk(m_errorDecoder, m_process->readAllStandardError(), m_errorHeldCr), Error);
}

void TerminalWidget::queueText(const QString& text, int type)
{
    if (text.isEmpty())
        return;
    // Text of the same type joins the last piece, so a new piece starts only when output and error
    // alternate, and their order is kept.
    if (!m_queued.isEmpty() && m_queued.back().first == type)
        m_queued.back().second += text;
    else
        m_queued.append({type, text});
    m_queuedChars += text.size();
    // Keep only what the console could show: the last kMaxBlocks lines.
    if (m_queuedChars > 4 * 1024 * 1024 || m_queued.size() > 2 * kMaxBlocks) {
        // Counts newlines from the end of the queue until one more than kMaxBlocks is found, and
        // keeps what follows it. If the limit were 3, "a\nb\nc\nd\ne\n" would be cut behind b,
        // leaving "c\nd\ne\n".
        int lines = 0;
        for (qsizetype i = m_queued.size() - 1; i >= 0; --i) {
            QString& piece = m_queued[i].second;
            qsizetype cut = piece.size();
            while (lines <= kMaxBlocks && cut > 0) {
                cut = piece.lastIndexOf(u'\n', cut - 1);
                if (cut < 0)
                    break;
                ++lines;
            }
            if (lines > kMaxBlocks) {
                // The piece is shortened before the earlier ones are erased, because erasing
                // invalidates the reference to it.
                piece = piece.mid(cut + 1);
                m_queued.erase(m_queued.begin(), m_queued.begin() + i);
                break;
            }
        }
        m_queuedChars = 0;
        for (const auto& piece : std::as_const(m_queued))
            m_queuedChars += piece.second.size();
        // Endless lines: only their ends.
        while (m_queuedChars > 4 * 1024 * 1024 && !m_queued.isEmpty()) {
            QString& first = m_queued.front().second;
            const qsizetype drop = std::min(first.size(), m_queuedChars - 4 * 1024 * 1024);
            first.remove(0, drop);
            m_queuedChars -= drop;
            if (first.isEmpty())
                m_queued.removeFirst();
        }
    }
    // A timer already running is not restarted, otherwise a command that prints without pause
    // would push its own display back again and again.
    if (!m_flushTimer->isActive())
        m_flushTimer->start(kFlushDelayMs);
}

void TerminalWidget::flushOutput()
{
    // Callers also flush directly, when text has to be on screen before something else is added,
    // so a pending timer is stopped.
    m_flushTimer->stop();
    if (m_queued.isEmpty())
        return;
    // The queue is taken over before the loop, because slots of the signals below may queue new
    // text while it runs.
    const QList<QPair<int, QString>> queued = std::exchange(m_queued, {});
    m_queuedChars = 0;
    for (const auto& [type, text] : queued) {
        // Whole lines beyond what the console keeps would only be inserted to be dropped.
        QString shown = text;
        if (shown.count(u'\n') > kMaxBlocks) {
            // Steps back over one newline more than kMaxBlocks and shows what follows. The signals
            // below still carry the piece as it was queued.
            qsizetype cut = shown.size();
            for (int lines = 0; lines <= kMaxBlocks && cut > 0; ++lines)
                cut = shown.lastIndexOf(u'\n', cut - 1);
            if (cut > 0)
                shown = shown.mid(cut + 1);
        }
        appendText(shown, type);
        // The input starts behind the new output. Characters typed before it stay in
        // m_pendingInput, but their echo above no longer counts as editable.
        m_inputStart = textCursor().position();
        if (type == Error)
            emit errorReceivedSignal(text);
        else
            emit outputReceivedSignal(text);
    }
}

void TerminalWidget::processFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    Q_UNUSED(exitCode);
    m_commandRunning = false;
    // An ending caused by killProcessGroup; whoever called that prints what is needed.
    if (m_suppressNextReport) {
        m_suppressNextReport = false;
        return;
    }
    // Takes what the two pipes still hold and shows it, so that the last output stands above the
    // new prompt.
    readProcessOutput();
    readProcessError();
    flushOutput();
    // No further read can complete a CR LF now, so a CR still held counts as a line break of its
    // own.
    if (m_outputHeldCr || m_errorHeldCr) {
        appendText(QStringLiteral("\n"), m_outputHeldCr ? Output : Error);
        m_outputHeldCr = m_errorHeldCr = false;
    }
    if (exitStatus == QProcess::CrashExit && !m_signalSent && m_sessionActive)
        appendText(QStringLiteral("Process crashed\n"), Error);
    m_signalSent = false;
    printPrompt();
}

void TerminalWidget::processError(QProcess::ProcessError error)
{
    // A signalled end arrives as Crashed and then as finished, which reports it.
    if (error == QProcess::Crashed)
        return;
    // Read and write errors leave the process running; its finish prints the prompt.
    if (error == QProcess::ReadError || error == QProcess::WriteError) {
        if (m_sessionActive)
            appendText(error == QProcess::ReadError ? QStringLiteral("Read error\n") : QStringLiteral("Write error\n"),
                       Error);
        return;
    }
    // A process that failed to start sends no finished signal, so the command is ended here and
    // the prompt printed here.
    m_commandRunning = false;
    if (m_suppressNextReport) {
        m_suppressNextReport = false;
        return;
    }
    if (!m_sessionActive)
        return;
    QString message;
    switch (error) {
    case QProcess::FailedToStart:
        message = QStringLiteral("Failed to start process");
        break;
    case QProcess::Timedout:
        message = QStringLiteral("Process timed out");
        break;
    default:
        message = QStringLiteral("Unknown error");
        break;
    }
    appendText(message + u'\n', Error);
    printPrompt();
}

// ---- keys, paste and mouse ----

void TerminalWidget::keyPressEvent(QKeyEvent* event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // A selection takes precedence and is copied; without one, Ctrl+C interrupts the running
    // command. With neither, the key falls through to handleIdleKey, which ignores its control
    // character.
    if (event->matches(QKeySequence::Copy) || (ctrl && event->key() == Qt::Key_C)) {
        if (textCursor().hasSelection()) {
            copy();
            return;
        }
        if (m_commandRunning) {
            interruptCommand();
            return;
        }
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteClipboard();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    if (ctrl && event->key() == Qt::Key_L) {
        if (m_sessionActive)
            clearOutput();
        return;
    }
    // A closed session is read-only, and the base class still provides moving and selecting by
    // keyboard.
    if (!m_sessionActive) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    if (m_commandRunning)
        handleRunningKey(event);
    else
        handleIdleKey(event);
}

// Collects a line for the running command in m_pendingInput and echoes it. Queued output is
// flushed first, so that the echo follows it and m_inputStart is up to date.
void TerminalWidget::handleRunningKey(QKeyEvent* event)
{
    flushOutput();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        sendInputLine();
        return;
    case Qt::Key_Backspace:
        if (!m_pendingInput.isEmpty()) {
            m_pendingInput.chop(1);
            // The character leaves the pending line in either case, but the document only while
            // its echo stands behind m_inputStart. If "ab" was typed and output arrived since,
            // Backspace makes the pending line "a" and leaves the text on screen alone.
            if (document()->characterCount() - 1 > m_inputStart) {
                QTextCursor cursor(document());
                cursor.movePosition(QTextCursor::End);
                cursor.deletePreviousChar();
                m_scrollTimer->start(kScrollDelayMs);
            }
        }
        return;
    default:
        break;
    }
    // End of input: the command's reads see the end of the stream.
    if (ctrl && (event->key() == Qt::Key_Z || event->key() == Qt::Key_D)) {
        m_process->closeWriteChannel();
        return;
    }
    const QString text = event->text();
    // Drops keys without text and Ctrl combinations that yield a control character, so neither is
    // echoed or sent.
    if (text.isEmpty() || (ctrl && !text.at(0).isPrint()))
        return;
    appendText(text, Command);
    m_pendingInput += text;
}

void TerminalWidget::handleIdleKey(QKeyEvent* event)
{
    QTextCursor cursor = textCursor();
    const int end = document()->characterCount() - 1;
    switch (event->key()) {
    case Qt::Key_Tab:
        return;
    case Qt::Key_Backspace:
        if (cursor.hasSelection() && cursor.selectionStart() >= m_inputStart)
            cursor.removeSelectedText();
        else if (cursor.position() > m_inputStart)
            cursor.deletePreviousChar();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Read before the newline is added, which would otherwise be part of it. The whole input
        // counts, wherever the cursor stands in it.
        const QString input = currentInput();
        cursor.movePosition(QTextCursor::End);
        setTextCursor(cursor);
        appendText(QStringLiteral("\n"), Command);
        m_inputStart = document()->characterCount() - 1;
        if (!input.isEmpty()) {
            // Set before executeCommand, because a built-in command prints the next prompt within
            // that call; printPrompt then closes the range and moves m_promptStart.
            m_lastCommandStart = m_promptStart;
            m_lastCommandEnd = -1;
            addToHistory(input);
            executeCommand(input);
        } else {
            printPrompt();
        }
        m_historyIndex = -1;
        m_savedInput.clear();
        return;
    }
    case Qt::Key_Delete:
        if (cursor.position() >= m_inputStart && cursor.position() < end)
            cursor.deleteChar();
        return;
    case Qt::Key_Home:
        // Goes to the first character behind the prompt, not to the start of the line.
        cursor.setPosition(m_inputStart);
        setTextCursor(cursor);
        return;
    case Qt::Key_End:
        cursor.movePosition(QTextCursor::End);
        setTextCursor(cursor);
        return;
    case Qt::Key_Left:
        if (cursor.position() > m_inputStart) {
            cursor.movePosition(QTextCursor::Left);
            setTextCursor(cursor);
        }
        return;
    case Qt::Key_Right:
        if (cursor.position() < end) {
            cursor.movePosition(QTextCursor::Right);
            setTextCursor(cursor);
        }
        return;
    case Qt::Key_Up:
        if (m_commandHistory.isEmpty())
            return;
        // Index -1 stands for the line being typed, which is saved before the first step back.
        // With the history ls, pwd (newest first) Up shows ls, then pwd, and stays there; Down
        // shows ls again and then the saved line.
        if (m_historyIndex == -1)
            m_savedInput = currentInput();
        if (m_historyIndex < m_commandHistory.size() - 1) {
            ++m_historyIndex;
            replaceInput(m_commandHistory.at(m_historyIndex));
        }
        return;
    case Qt::Key_Down:
        if (m_historyIndex < 0)
            return;
        --m_historyIndex;
        replaceInput(m_historyIndex == -1 ? m_savedInput : m_commandHistory.at(m_historyIndex));
        return;
    default:
        break;
    }
    const QString text = event->text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return;
    ensureCursorInInput();
    textCursor().insertText(text, textFormat(Command));
}

bool TerminalWidget::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasText();
}

// QTextEdit calls this for its own paste and for dropped text. The text goes into the input line
// only, so it is ignored while a command runs; pasteClipboard handles that case itself.
void TerminalWidget::insertFromMimeData(const QMimeData* source)
{
    if (!m_sessionActive || m_commandRunning || !source->hasText())
        return;
    // One line: a paste never confirms a command by itself.
    QString text = source->text();
    // Removing the CR first makes a CR LF one space and not two: "ls\r\npwd" becomes "ls pwd".
    text.remove(u'\r');
    text.replace(u'\n', u' ');
    ensureCursorInInput();
    textCursor().insertText(text, textFormat(Command));
}

void TerminalWidget::pasteClipboard()
{
    if (!m_sessionActive)
        return;
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return;
    if (!m_commandRunning) {
        insertFromMimeData(data);
        return;
    }
    QString text = data->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    // For a running command the text is treated as typed: each newline sends a line, and what
    // follows the last one waits for Enter. Pasting "1\n2" sends 1 and leaves 2 pending.
    for (const QChar c : std::as_const(text)) {
        if (c == u'\n') {
            sendInputLine();
        } else {
            appendText(QString(c), Command);
            m_pendingInput += c;
        }
    }
}

void TerminalWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QTextEdit::mousePressEvent(event);
        return;
    }
    QTextCursor cursor = cursorForPosition(event->position().toPoint());
    setTextCursor(cursor);
    // Kept as a cursor and not as a number, because the document adjusts its cursors when text is
    // added or dropped, so output arriving during a drag does not displace the anchor.
    m_dragAnchor = cursor;
    m_dragSelecting = true;
}

void TerminalWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragSelecting || !(event->buttons() & Qt::LeftButton)) {
        QTextEdit::mouseMoveEvent(event);
        return;
    }
    // Works on a copy, so the anchor stays for the next move. Selecting anew from it also restores
    // a selection that appendText cleared by moving the cursor to the end.
    QTextCursor cursor = m_dragAnchor;
    cursor.setPosition(cursorForPosition(event->position().toPoint()).position(), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void TerminalWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QTextEdit::mouseReleaseEvent(event);
        return;
    }
    m_dragSelecting = false;
    // A plain click returns the cursor to the input if it landed above it; a selection is left
    // standing so that it can be copied.
    if (!textCursor().hasSelection())
        ensureCursorInInput();
}

void TerminalWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // With the flag off, moves after a double click go to the base class, which extends its word
    // selection.
    m_dragSelecting = false;
    QTextEdit::mouseDoubleClickEvent(event);
}

// ---- context menu and tools ----

QMenu* TerminalWidget::createContextMenu()
{
    // The entries are enabled for the state at this moment, so the menu has to be built anew for
    // each use. The caller deletes it.
    auto* menu = new QMenu(this);
    const bool empty = document()->isEmpty();
    const bool hasHistory = !m_commandHistory.isEmpty();
    const QString workDir = m_workingDirectory;

    QAction* copyAction = menu->addAction(tr("Copy"), this, &QTextEdit::copy);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(textCursor().hasSelection());
    menu->addAction(tr("Copy All Output"), this, &TerminalWidget::copyAllOutput)->setEnabled(!empty);
    menu->addAction(tr("Copy Last Command + Output"), this, &TerminalWidget::copyCommandAndOutput)
        ->setEnabled(m_lastCommandStart >= 0 && (m_commandRunning || m_lastCommandEnd > m_lastCommandStart));
    menu->addAction(tr("Copy Command History"), this, &TerminalWidget::copyCommandHistory)->setEnabled(hasHistory);
    menu->addSeparator();
    QAction* pasteAction = menu->addAction(tr("Paste"), this, &QTextEdit::paste);
    pasteAction->setShortcut(QKeySequence::Paste);
    const QMimeData* clip = QApplication::clipboard()->mimeData();
    pasteAction->setEnabled(clip && clip->hasText());
    QAction* selectAllAction = menu->addAction(tr("Select All"), this, &QTextEdit::selectAll);
    selectAllAction->setShortcut(QKeySequence::SelectAll);
    menu->addSeparator();
    QAction* clearAction = menu->addAction(tr("Clear"), this, &TerminalWidget::clearOutput);
    clearAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
    menu->addAction(tr("Clear Command History"), this, &TerminalWidget::clearCommandHistory)->setEnabled(hasHistory);
    menu->addSeparator();
    menu->addAction(tr("Kill Running Command"), this, &TerminalWidget::killRunningCommand)->setEnabled(m_commandRunning);
    menu->addAction(tr("Start New Terminal Session"), this, &TerminalWidget::startNewSession);
    const QString fileDir = currentFileDirectory();
    menu->addAction(tr("Navigate to Current File's Directory"), this, &TerminalWidget::navigateToCurrentFileDirectory)
        ->setEnabled(!m_commandRunning && !fileDir.isEmpty() && QFileInfo(fileDir).isDir());
    menu->addAction(tr("Save Output..."), this, &TerminalWidget::saveOutputToFile)->setEnabled(!empty);
    menu->addAction(tr("Open Working Directory"), this, &TerminalWidget::openWorkingDirectory)
        ->setEnabled(!workDir.isEmpty() && QFileInfo(workDir).isDir());
    menu->addAction(tr("Copy Working Directory Path"), this, &TerminalWidget::copyWorkingDirectoryPath)
        ->setEnabled(!workDir.isEmpty());
    return menu;
}

void TerminalWidget::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createContextMenu();
    // Returns once the menu is closed, so it can be deleted right after.
    menu->exec(event->globalPos());
    delete menu;
}

void TerminalWidget::copyAllOutput()
{
    const QString text = toPlainText();
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

void TerminalWidget::copyCommandAndOutput()
{
    if (m_lastCommandStart < 0)
        return;
    const int docEnd = document()->characterCount() - 1;
    // Without a valid end, as while the command still runs, the range goes up to the end of the
    // document.
    int end = m_lastCommandEnd;
    if (m_commandRunning || end <= m_lastCommandStart)
        end = docEnd;
    if (end <= m_lastCommandStart)
        return;
    QTextCursor cursor(document());
    cursor.setPosition(m_lastCommandStart);
    cursor.setPosition(std::min(end, docEnd), QTextCursor::KeepAnchor);
    QString text = cursor.selectedText();
    // selectedText gives line breaks as Unicode paragraph and line separators, which other
    // programs may not show as line breaks.
    text.replace(QChar(0x2029), u'\n');
    text.replace(QChar(0x2028), u'\n');
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

void TerminalWidget::copyCommandHistory()
{
    if (m_commandHistory.isEmpty())
        return;
    // The history is kept newest first and copied in the order in which the commands were entered.
    QStringList oldestFirst(m_commandHistory.crbegin(), m_commandHistory.crend());
    QApplication::clipboard()->setText(oldestFirst.join(u'\n'));
}

void TerminalWidget::clearCommandHistory()
{
    m_commandHistory.clear();
    // An index left over from browsing would point into the emptied list.
    m_historyIndex = -1;
    m_savedInput.clear();
}

void TerminalWidget::killRunningCommand()
{
    if (m_commandRunning)
        interruptCommand();
}

// The old command is ended first, while its report can still be suppressed. The session must be
// active again before printPrompt, which does nothing otherwise. The working directory is kept;
// history, text and stored positions start anew.
void TerminalWidget::startNewSession()
{
    killProcessGroup();
    m_commandRunning = false;
    m_sessionActive = true;
    setReadOnly(false);
    m_pendingInput.clear();
    clearCommandHistory();
    m_lastCommandStart = m_lastCommandEnd = -1;
    clear();
    m_promptStart = m_inputStart = 0;
    printPrompt();
}

void TerminalWidget::navigateToCurrentFileDirectory()
{
    if (m_commandRunning)
        return;
    const QString folder = currentFileDirectory();
    if (folder.isEmpty()) {
        // The messages begin with a newline because the cursor still stands on the line of the
        // open prompt.
        appendText(QStringLiteral("\nNo current file directory is available.\n"), Error);
    } else if (!QFileInfo(folder).isDir()) {
        appendText(QStringLiteral("\nDirectory does not exist: %1\n").arg(folder), Error);
    } else {
        const QString absolute = QFileInfo(folder).absoluteFilePath();
        if (absolute == m_workingDirectory) {
            appendText(QStringLiteral("\nWorking directory is already set to %1\n").arg(absolute), Output);
        } else {
            setWorkingDirectory(absolute);
            appendText(QStringLiteral("\nWorking directory changed to %1\n").arg(absolute), Output);
        }
    }
    // This text belongs to no command. The range is dropped before printPrompt, which would
    // otherwise extend the last command's range over it.
    m_lastCommandStart = m_lastCommandEnd = -1;
    printPrompt();
}

void TerminalWidget::saveOutputToFile()
{
    if (document()->isEmpty())
        return;
    const QString path = QFileDialog::getSaveFileName(this, tr("Save Terminal Output"), m_workingDirectory,
                                                      tr("Text Files (*.txt);;All Files (*)"));
    // An empty path means that the dialog was cancelled.
    if (path.isEmpty())
        return;
    if (!TableFileWriter::writeFile(path, toPlainText().toUtf8()))
        QMessageBox::warning(this, tr("Save Failed"), tr("Unable to save terminal output to %1.").arg(path));
}

void TerminalWidget::openWorkingDirectory()
{
    if (m_workingDirectory.isEmpty())
        return;
    // Checked at the time of use, because the folder may have been removed or renamed since it was
    // set.
    if (QFileInfo(m_workingDirectory).isDir()) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(m_workingDirectory));
        return;
    }
    QMessageBox::warning(this, tr("Directory Not Found"),
                         tr("The working directory %1 does not exist.").arg(m_workingDirectory));
}

void TerminalWidget::copyWorkingDirectoryPath()
{
    if (!m_workingDirectory.isEmpty())
        QApplication::clipboard()->setText(m_workingDirectory);
}
