#pragma once

#include "cli/CliValueFiles.h"

#include <QColor>
#include <QHash>
#include <QProcess>
#include <QStringDecoder>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include <functional>

class QTimer;

// The command console of the bottom panel. Each command line typed after the prompt (or handed
// over by runCommand) runs as `/bin/sh -c line` in a process group of its own, so that an
// interrupt or a new session ends the whole pipeline. Output and error text arrive coloured;
// while a command runs, typed lines go to its standard input. The console keeps at most
// kMaxBlocks lines, dropping the oldest, so a command that writes without end stays bounded.
class TerminalWidget : public QTextEdit
{
    Q_OBJECT
    Q_PROPERTY(QColor promptColor READ promptColor WRITE setPromptColor)
    Q_PROPERTY(QColor outputColor READ outputColor WRITE setOutputColor)
    Q_PROPERTY(QColor errorColor READ errorColor WRITE setErrorColor)
    Q_PROPERTY(QColor commandColor READ commandColor WRITE setCommandColor)

public:
    enum TerminalTextType : int { Prompt = 1, Output = 2, Error = 3, Command = 4 };
    static constexpr int kMaxBlocks = 5000;
    static constexpr int kMaxHistory = 100;
    static constexpr int kFlushDelayMs = 40;

    explicit TerminalWidget(QWidget* parent = nullptr);
    ~TerminalWidget() override;

    // Runs a command as if typed and confirmed; false when the session is closed, a command
    // runs or the command is empty.
    bool runCommand(const QString& command);
    // The same, first replacing the console's stored command variables (an empty set clears
    // them). They stay in the environment of later commands until the next such call; values
    // too large for it are read from files (CliValueFiles). When such a file cannot be written
    // the console shows the command and why it did not run, keeps the variables before, and
    // the result is still true: the command was handled.
    bool runCommand(const QString& command, const QHash<QString, QString>& variables);
    // Shows a command that is not run and why, in error colour; while another command runs, the
    // reason joins that command's output.
    void showRefusal(const QString& command, const QString& reason);
    void setWorkingDirectory(const QString& dir);
    QString workingDirectory() const { return m_workingDirectory; }
    void clearOutput();

    bool isCommandRunning() const { return m_commandRunning; }
    bool isSessionActive() const { return m_sessionActive; }
    // The process (and process group) id of the running command; 0 when none runs.
    qint64 runningProcessId() const;
    const QStringList& commandHistory() const { return m_commandHistory; }
    const QHash<QString, QString>& commandVariables() const { return m_values.values(); }

    // Gives the folder of the window's current file for "Navigate to Current File's Directory".
    void setCurrentFileDirectoryProvider(std::function<QString()> provider);
    QString currentFileDirectory() const;
    // Builds the context menu the console shows at a right click (the caller owns it).
    class QMenu* createContextMenu();

    QColor promptColor() const { return m_promptColor; }
    QColor outputColor() const { return m_outputColor; }
    QColor errorColor() const { return m_errorColor; }
    QColor commandColor() const { return m_commandColor; }
    void setPromptColor(const QColor& color);
    void setOutputColor(const QColor& color);
    void setErrorColor(const QColor& color);
    void setCommandColor(const QColor& color);

signals:
    void commandExecutedSignal(QString command);
    void outputReceivedSignal(QString output);
    void errorReceivedSignal(QString error);

public slots:
    void readProcessOutput();
    void readProcessError();
    void processFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void processError(QProcess::ProcessError error);
    void scrollToBottom();
    void copyAllOutput();
    void copyCommandAndOutput();
    void copyCommandHistory();
    void clearCommandHistory();
    void killRunningCommand();
    void startNewSession();
    void navigateToCurrentFileDirectory();
    void saveOutputToFile();
    void openWorkingDirectory();
    void copyWorkingDirectoryPath();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void appendText(const QString& text, int type);
    QTextCharFormat textFormat(int type) const;
    QColor colorOf(int type) const;
    void recolorText(int type);
    void printPrompt();
    void ensureCursorInInput();
    QString currentInput() const;
    void replaceInput(const QString& text);
    void addToHistory(const QString& command);
    void executeCommand(const QString& command);
    // Shows the command after the prompt and why it does not run, then a new prompt.
    void refuseCommand(const QString& command, const QString& reason);
    bool runBuiltIn(const QString& command);
    void changeDirectory(const QString& target);
    void startProcess(const QString& command);
    void sendInputLine();
    void interruptCommand();
    // Ends the running command's process group at once and waits for it (exit, new session).
    void killProcessGroup();
    void signalProcessGroup(int signal);
    void closeSession();
    void pasteClipboard();
    void handleRunningKey(QKeyEvent* event);
    void handleIdleKey(QKeyEvent* event);
    QString decodeChunk(QStringDecoder& decoder, const QByteArray& bytes, bool& heldCarriageReturn);
    // Output waits here briefly, so that a flood of it is shown at most every kFlushDelayMs
    // and only its last kMaxBlocks lines are inserted.
    void queueText(const QString& text, int type);
    void flushOutput();
    // Positions past removed leading text move back with it.
    void shiftPositions(int removed);

    QProcess* m_process = nullptr;
    QString m_workingDirectory;
    QStringList m_commandHistory;
    int m_historyIndex = -1;
    QString m_savedInput;
    QString m_pendingInput;
    bool m_commandRunning = false;
    int m_promptStart = 0;
    int m_inputStart = 0;
    int m_lastCommandStart = -1;
    int m_lastCommandEnd = -1;
    bool m_suppressNextReport = false;
    // The console itself signalled the running command, so its crash exit is no fault.
    bool m_signalSent = false;
    QTimer* m_scrollTimer = nullptr;
    QColor m_promptColor = QColor(0, 255, 0);
    QColor m_outputColor = QColor(255, 255, 255);
    QColor m_errorColor = QColor(255, 100, 100);
    QColor m_commandColor = QColor(100, 200, 255);
    bool m_dragSelecting = false;
    QTextCursor m_dragAnchor;
    bool m_sessionActive = true;
    CliValueFiles m_values;
    // Told once before the next command starts: the values read from files.
    QString m_valueNotice;
    QStringDecoder m_outputDecoder;
    QStringDecoder m_errorDecoder;
    bool m_outputHeldCr = false;
    bool m_errorHeldCr = false;
    std::function<QString()> m_currentFileDirectory;
    QTimer* m_flushTimer = nullptr;
    QList<QPair<int, QString>> m_queued;
    qsizetype m_queuedChars = 0;
};
