/*
 * Builds two windows that show an HTML document in a read-only browser above a row of buttons.
 * Each constructor creates its widgets first and then loads the document, because the load method
 * writes into the browser. The load methods can be called again on an open window to change its
 * theme or language. Both windows share the helpers for fonts, buttons and display.
 */
#include "app/DocumentWindows.h"

#include "app/BuiltInDocuments.h"
#include "core/Languages.h"
#include "widgets/ColorUtils.h"
#include "widgets/WidthFitting.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

QTextBrowser* makeBrowser(QWidget* parent)
{
    auto* browser = new QTextBrowser(parent);
    browser->setFont(informationWindowFont(kDocumentPointSize));
    browser->setReadOnly(true);
    // Web links open in the desktop's browser instead of replacing the document shown here.
    browser->setOpenExternalLinks(true);
    return browser;
}

QPushButton* makeButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setFixedSize(100, 25);
    button->setFont(informationWindowFont(kButtonPointSize));
    button->setFlat(true);
    return button;
}

void showDocument(QTextBrowser* browser, const Theme& theme, const QString& text)
{
    // When no candidate could be opened the browser keeps what it already shows. The theme's style
    // goes in front of the text, so a new theme needs the document loaded again.
    if (!text.isEmpty())
        browser->setHtml(theme.htmlStyleSheet() + text);
}

} // namespace

QFont informationWindowFont(int pointSize)
{
    QFont font(QStringLiteral("Lucida Sans Unicode"));
    // Qt refuses point sizes of zero or less, so a scaled size that rounds down to 0 is raised to
    // 1.
    font.setPointSize(std::max(1, scaledPointSize(pointSize, screenScaleFactor())));
    return font;
}

ChangelogWindow::ChangelogWindow(Settings settings, QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(tr("Changelog - %1").arg(QStringLiteral("Quillgrid")));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    textBrowser = makeBrowser(this);
    QPushButton* ok = makeButton(tr("OK"), this);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textBrowser);
    layout->addLayout(buttons);

    loadChangelog(settings.getTheme(), settings.getLanguage());
}

ChangelogWindow::~ChangelogWindow() = default;

void ChangelogWindow::loadChangelog(const Theme& theme, LanguageType language)
{
    showDocument(textBrowser, theme, loadFirstDocument(changelogCandidates(languageCode(language))));
}

void ChangelogWindow::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool returnKey = event->key() == Qt::Key_Return && modifiers == Qt::NoModifier;
    // Qt reports the keypad's key as Key_Enter with KeypadModifier, so that modifier has to be
    // allowed here. Other combinations, such as Ctrl+Return, do not close the window.
    const bool enterKey =
        event->key() == Qt::Key_Enter && (modifiers == Qt::NoModifier || modifiers == Qt::KeypadModifier);
    if (returnKey || enterKey)
        close();
    // The base class closes on Escape only for popups, and this is a tool window, so Escape leaves
    // it open.
    QWidget::keyPressEvent(event);
}

TutorialWindow::TutorialWindow(Settings settings, QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(tr("Tutorial - %1").arg(QStringLiteral("Quillgrid")));
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint);
    // Closing frees the window and its child widgets, so a plain pointer kept by the creator must
    // not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    textBrowser = makeBrowser(this);
    restoreButton = makeButton(tr("Restore File"), this);
    closeButton = makeButton(tr("Close Tutorial"), this);
    // The click is only passed on as a signal; whoever connects to it has to write the file.
    connect(restoreButton, &QPushButton::clicked, this, &TutorialWindow::restoreFileSignal);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    equalizeButtonWidths({restoreButton, closeButton}, kProcessWidthFittingLanguage);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(restoreButton);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textBrowser);
    layout->addLayout(buttons);

    loadTutorial(settings.getTheme(), settings.getLanguage());
}

TutorialWindow::~TutorialWindow() = default;

void TutorialWindow::loadTutorial(const Theme& theme, LanguageType language)
{
    showDocument(textBrowser, theme, loadFirstDocument(tutorialCandidates(languageCode(language))));
}
