#pragma once

// Drives the window's open prompt as a user does: types into the launcher's line, presses
// Enter, Escape or Ctrl+Left, and reads the prompt line, description, feedback line and the
// breadcrumbs above it.

#include "mainwindow/MainWindow.h"
#include "view/Launcher.h"
#include "view/OptionListWidget.h"
#include "view/PaneView.h"
#include "view/PrevOptionWidget.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace prompttest {

struct PromptDriver
{
    explicit PromptDriver(MainWindow* window)
        : window(window)
    {
    }

    // The shown launcher, or null.
    Launcher* launcher() const
    {
        Launcher* shown = window->launcher();
        return shown && !shown->isHidden() ? shown : nullptr;
    }
    bool isOpen() const { return launcher() != nullptr; }
    QString prompt() const { return launcher() ? launcher()->promptLabel()->text() : QString(); }
    QString description() const
    {
        return launcher() && launcher()->descriptionLabel() ? launcher()->descriptionLabel()->text() : QString();
    }
    QString feedback() const
    {
        return launcher() && launcher()->feedbackLabel() ? launcher()->feedbackLabel()->text() : QString();
    }
    QString text() const { return launcher() ? launcher()->promptEditor()->text() : QString(); }
    // The texts of the listed options, in list order.
    QStringList options() const
    {
        QStringList texts;
        OptionListWidget* list = launcher() ? launcher()->optionList() : nullptr;
        for (int i = 0; list && i < list->optionCount(); ++i)
            texts << list->rowOfOption(i)->text();
        return texts;
    }

    // Replaces the line's text key by key (each key is one edit of the prompt).
    void type(const QString& text)
    {
        QLineEdit* editor = launcher()->promptEditor();
        editor->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(editor, Qt::Key_Backspace);
            return;
        }
        QTest::keyClicks(editor, text);
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(launcher()->promptEditor(), key, modifiers);
        QApplication::processEvents();
    }
    void enter() { key(Qt::Key_Return); }
    // Types the text and presses Enter; false when no prompt is open.
    bool answer(const QString& text)
    {
        if (!isOpen())
            return false;
        type(text);
        enter();
        return true;
    }
    void escape() { key(Qt::Key_Escape); }
    void back() { key(Qt::Key_Left, Qt::ControlModifier); }

    // The breadcrumbs above the launcher, each "prompt line|answer", in step order.
    QStringList breadcrumbs() const
    {
        QApplication::processEvents();
        QStringList crumbs;
        for (PrevOptionWidget* crumb : window->findChildren<PrevOptionWidget*>()) {
            if (crumb->isVisible())
                crumbs << crumb->promptText() + QLatin1Char('|') + crumb->responseText();
        }
        return crumbs;
    }
    // Clicks the breadcrumb at index (as goHereSignal does).
    bool clickBreadcrumb(int index)
    {
        int i = 0;
        for (PrevOptionWidget* crumb : window->findChildren<PrevOptionWidget*>()) {
            if (!crumb->isVisible())
                continue;
            if (i++ == index) {
                emit crumb->goHereSignal();
                QApplication::processEvents();
                return true;
            }
        }
        return false;
    }

    QPointer<MainWindow> window;
};

} // namespace prompttest
