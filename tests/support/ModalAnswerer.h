#pragma once

// Answers the modal widgets a test provokes: message boxes by button text, file dialogs by
// path, input dialogs by text and popup menus by entry text. A message box that blocks nothing
// (a notice, shown while its caller goes on) is answered like a modal one once it shows; wait
// for it with waitDone(). Answers are queued and each one
// answers the next modal widget that appears. A widget that appears with no answer queued, or
// of another kind than the answer expects, is recorded as a failure and closed, so a test
// never hangs on a question it did not expect.
//
//     support::ModalAnswerer answers;
//     answers.button("&Cancel");
//     window.close();
//     QVERIFY2(answers.done(), qPrintable(answers.report()));

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QScreen>
#include <QPushButton>
#include <QStringList>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>

namespace support {

class ModalAnswerer
{
public:
    enum class Kind { Button, Path, Text, MenuEntry, Reject };

    ModalAnswerer()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

    // A message box: clicks the button with exactly this text ("&Save", "Do&n't Reload").
    ModalAnswerer& button(const QString& text) { return queue(Kind::Button, {text}); }
    // A file dialog: chooses these files (or this folder) and accepts; no path cancels.
    ModalAnswerer& path(const QString& path) { return queue(Kind::Path, path.isEmpty() ? QStringList() : QStringList{path}); }
    ModalAnswerer& paths(const QStringList& paths) { return queue(Kind::Path, paths); }
    // An input dialog: types the text and accepts.
    ModalAnswerer& text(const QString& text) { return queue(Kind::Text, {text}); }
    // A popup menu: triggers the entry with this text (also inside its submenus).
    ModalAnswerer& menuEntry(const QString& text) { return queue(Kind::MenuEntry, {text}); }
    // Any modal widget: closes it as Escape or the title bar's close button would.
    ModalAnswerer& reject() { return queue(Kind::Reject, {}); }
    // Lets progress dialogs come and go unanswered: they ask nothing, the program closes them.
    ModalAnswerer& passProgressDialogs()
    {
        m_passProgress = true;
        return *this;
    }

    // Every queued answer was used and nothing unexpected appeared.
    bool done() const { return m_answers.empty() && m_failures.isEmpty(); }
    int pending() const { return int(m_answers.size()); }
    QStringList failures() const { return m_failures; }
    // What each answered widget showed: a message box's text and informative text joined by
    // " | ", a dialog's window title, a menu's entries joined by ", ".
    QStringList seen() const { return m_seen; }
    // The texts of each message box answered as its labels show them (markup rendered), the
    // main text and the informative text on lines of their own.
    QStringList shownTexts() const { return m_shown; }
    // The texts of the message boxes answered that their labels did not show whole: wider or
    // taller than the label, or the box not within its screen.
    QStringList cutTexts() const { return m_cut; }
    QString report() const
    {
        return QStringLiteral("pending answers: %1; failures: [%2]; seen: [%3]")
            .arg(pending())
            .arg(m_failures.join(QStringLiteral("; ")), m_seen.join(QStringLiteral("; ")));
    }
    // Waits until every queued answer was used (or the time is up).
    bool waitDone(int timeout_ms = 5000)
    {
        return QTest::qWaitFor([this] { return m_answers.empty(); }, timeout_ms) && done();
    }

private:
    struct Answer
    {
        Kind kind;
        QStringList values;
    };

    ModalAnswerer& queue(Kind kind, QStringList values)
    {
        m_answers.push_back(Answer{kind, std::move(values)});
        return *this;
    }

    void poll()
    {
        if (m_busy)
            return;
        if (m_lastAnswered && !m_lastAnswered->isVisible())
            m_lastAnswered = nullptr;
        QWidget* widget = QApplication::activePopupWidget();
        if (!qobject_cast<QMenu*>(widget))
            widget = QApplication::activeModalWidget();
        if (!widget)
            widget = shownNotice();
        if (!widget || !widget->isVisible() || widget == m_lastAnswered)
            return;
        if (m_passProgress && qobject_cast<QProgressDialog*>(widget))
            return;
        m_busy = true;
        m_lastAnswered = widget;
        answer(widget);
        // Answered widgets hide at once; one shown again (a reused menu) is a new question.
        if (m_lastAnswered && !m_lastAnswered->isVisible())
            m_lastAnswered = nullptr;
        m_busy = false;
    }

    void answer(QWidget* widget)
    {
        const QString shown = describe(widget);
        m_seen << shown;
        if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            const auto* informative = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
            m_shown << labelShows(label) + QLatin1Char('\n') + labelShows(informative);
            for (const QLabel* l : {label, informative}) {
                if (l && l->isVisible() && !showsWhole(l))
                    m_cut << labelShows(l);
            }
            if (box->screen() && !box->screen()->availableGeometry().contains(box->frameGeometry()))
                m_cut << QStringLiteral("box at %1,%2 %3x%4 outside its screen")
                             .arg(box->frameGeometry().x()).arg(box->frameGeometry().y())
                             .arg(box->frameGeometry().width()).arg(box->frameGeometry().height());
        }
        if (m_answers.empty()) {
            m_failures << QStringLiteral("unexpected: ") + shown;
            close(widget);
            return;
        }
        const Answer next = m_answers.front();
        m_answers.pop_front();
        bool ok = false;
        switch (next.kind) {
        case Kind::Button:
            ok = clickButton(qobject_cast<QMessageBox*>(widget), next.values.value(0));
            break;
        case Kind::Path:
            ok = choosePaths(qobject_cast<QFileDialog*>(widget), next.values);
            break;
        case Kind::Text:
            ok = typeText(qobject_cast<QInputDialog*>(widget), next.values.value(0));
            break;
        case Kind::MenuEntry:
            ok = chooseEntry(qobject_cast<QMenu*>(widget), next.values.value(0));
            break;
        case Kind::Reject:
            close(widget);
            ok = true;
            break;
        }
        if (!ok) {
            m_failures << QStringLiteral("could not answer '%1' to: %2").arg(next.values.join(','), shown);
            close(widget);
        }
    }

    QWidget* shownNotice() const
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMessageBox*>(top) && top->isVisible() && !top->isModal() && top != m_lastAnswered)
                return top;
        }
        return nullptr;
    }

    static QString describe(QWidget* widget)
    {
        if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            QStringList buttons;
            for (QAbstractButton* b : box->buttons())
                buttons << b->text();
            return QStringLiteral("%1 | %2 [%3]").arg(reads(box->text()), reads(box->informativeText()), buttons.join(','));
        }
        if (auto* menu = qobject_cast<QMenu*>(widget)) {
            QStringList entries;
            for (QAction* a : menu->actions())
                entries << a->text();
            return QStringLiteral("menu: ") + entries.join(QStringLiteral(", "));
        }
        return QStringLiteral("%1: %2").arg(QString::fromLatin1(widget->metaObject()->className()),
                                             widget->windowTitle());
    }

    static QString labelShows(const QLabel* label)
    {
        if (!label)
            return QString();
        return reads(isRich(label) ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text());
    }

    // Whether the label shows its text as rich text.
    static bool isRich(const QLabel* label)
    {
        return label->textFormat() == Qt::RichText
               || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    }

    // A text as it reads: the zero-width spaces a box puts in words too long for it read as
    // nothing.
    static QString reads(QString text) { return text.remove(QChar(0x200B)); }

    // Whether the label's text, wrapped as the label wraps it, fits its contents.
    static bool showsWhole(const QLabel* label)
    {
        const QRect room = label->contentsRect();
        QSizeF needs;
        if (isRich(label)) {
            QTextDocument document;
            document.setDocumentMargin(0);
            document.setDefaultFont(label->font());
            document.setHtml(label->text());
            document.setTextWidth(room.width());
            needs = QSizeF(document.idealWidth(), document.size().height());
        } else {
            const int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
            needs = label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 1 << 20), flags, label->text()).size();
        }
        return needs.width() <= room.width() + 1 && needs.height() <= room.height() + 1;
    }

    static void close(QWidget* widget)
    {
        if (auto* menu = qobject_cast<QMenu*>(widget))
            menu->close();
        else if (auto* dialog = qobject_cast<QDialog*>(widget))
            dialog->done(QDialog::Rejected);
        else
            widget->close();
    }

    static bool clickButton(QMessageBox* box, const QString& text)
    {
        if (!box)
            return false;
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == text) {
                b->click();
                return true;
            }
        }
        return false;
    }

    // Fills the name field as a user would type it and accepts without the dialog's own
    // checks (its overwrite question belongs to the dialog, not to the program).
    static bool choosePaths(QFileDialog* dialog, const QStringList& paths)
    {
        if (!dialog)
            return false;
        if (paths.isEmpty()) {
            static_cast<QDialog*>(dialog)->done(QDialog::Rejected);
            return true;
        }
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!edit)
            return false;
        const QString folder = QFileInfo(paths.first()).absolutePath();
        if (dialog->fileMode() == QFileDialog::Directory) {
            dialog->setDirectory(paths.first());
            edit->setText(QString());
        } else if (paths.size() == 1) {
            dialog->setDirectory(folder);
            edit->setText(paths.first());
        } else {
            dialog->setDirectory(folder);
            QStringList names;
            for (const QString& p : paths)
                names << QLatin1Char('"') + QFileInfo(p).fileName() + QLatin1Char('"');
            edit->setText(names.join(QLatin1Char(' ')));
        }
        static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
        return true;
    }

    static bool typeText(QInputDialog* dialog, const QString& text)
    {
        if (!dialog)
            return false;
        dialog->setTextValue(text);
        dialog->done(QDialog::Accepted);
        return true;
    }

    static QAction* findEntry(QMenu* menu, const QString& text)
    {
        for (QAction* action : menu->actions()) {
            if (action->text() == text)
                return action;
            if (action->menu()) {
                if (QAction* inner = findEntry(action->menu(), text))
                    return inner;
            }
        }
        return nullptr;
    }

    static bool chooseEntry(QMenu* menu, const QString& text)
    {
        if (!menu)
            return false;
        QAction* action = findEntry(menu, text);
        if (!action)
            return false;
        if (action->menu() == nullptr && menu->actions().contains(action)) {
            // Enter on the active entry ends exec() with that action, as a user's choice does.
            menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
            action->trigger();
        }
        return true;
    }

    QTimer m_timer;
    std::deque<Answer> m_answers;
    QStringList m_failures;
    QStringList m_seen;
    QStringList m_shown;
    QStringList m_cut;
    QPointer<QWidget> m_lastAnswered;
    bool m_busy = false;
    bool m_passProgress = false;
};

} // namespace support
