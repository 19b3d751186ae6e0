/*
 * Gathers three pages as tabs in one window and passes data between them and the rest of the
 * program. Changes made in a page leave through signals that this window forwards; new settings,
 * commands and extensions come in through applySettings and setPreferenceData, which hand them to
 * the pages. The window's own texts are set by retranslate, at construction and again on a
 * language change.
 */
#include "panels/PreferencesWindow.h"

#include "panels/FileExtensionsWidget.h"
#include "panels/SettingsWidget.h"
#include "panels/ShortcutsWidget.h"
#include "widgets/ScreenFit.h"
#include "widgets/ToolWindowKeys.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr QSize kPreferencesCloseSize(80, 25);

} // namespace

PreferencesWindow::PreferencesWindow(Settings settings, const Commands& commands, const ExtensionDataVec& extensions,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowCloseButtonHint)
{
    m_settingsPage = new SettingsWidget(settings);
    m_shortcutsPage = new ShortcutsWidget(settings, commands);
    m_extensionsPage = new FileExtensionsWidget(settings, extensions);
    m_tabs = new QTabWidget;
    // Tabs are addressed by number later, so the order of these calls must agree with SettingsTab,
    // ShortcutsTab and FileExtensionsTab. The tab widget takes ownership of the pages, and the
    // labels stay empty until retranslate, which needs both the tabs and the button to exist.
    m_tabs->addTab(m_settingsPage, QString());
    m_tabs->addTab(m_shortcutsPage, QString());
    m_tabs->addTab(m_extensionsPage, QString());

    m_closeButton = new QPushButton;
    m_closeButton->setFlat(true);
    m_closeButton->setFixedHeight(kPreferencesCloseSize.height());
    retranslate();

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(6, 6, 6, 6);
    buttonRow->addStretch();
    buttonRow->addWidget(m_closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_tabs);
    layout->addLayout(buttonRow);

    connect(m_settingsPage, &SettingsWidget::openFilePropertiesSignal, this, &PreferencesWindow::openFilePropertiesSignal);
    connect(m_settingsPage, &SettingsWidget::settingUpdatedSignal, this, &PreferencesWindow::settingUpdatedSignal);
    connect(m_shortcutsPage, &ShortcutsWidget::shortcutUpdatedSignal, this, &PreferencesWindow::shortcutUpdatedSignal);
    connect(m_extensionsPage, &FileExtensionsWidget::extensionDataListUpdatedSignal, this,
            &PreferencesWindow::fileExtensionOptionsUpdatedSignal);
    connect(m_closeButton, &QPushButton::clicked, this, &PreferencesWindow::onCloseClicked);
    installToolWindowKeys(this);
}

void PreferencesWindow::retranslate()
{
    setWindowTitle(tr("Preferences - %1").arg(QStringLiteral("Quillgrid")));
    m_tabs->setTabText(SettingsTab, tr("Settings"));
    m_tabs->setTabText(ShortcutsTab, tr("Keyboard Shortcuts"));
    m_tabs->setTabText(FileExtensionsTab, tr("File Extension Options"));
    m_closeButton->setText(tr("Close"));
    // A translation longer than the button widens it; a shorter one gives the width back.
    const int needed = m_closeButton->fontMetrics().horizontalAdvance(m_closeButton->text()) + 20;
    // A text of 50 pixels needs 70 and keeps the minimum of 80; one of 90 pixels makes the button
    // 110 wide.
    m_closeButton->setFixedWidth(std::max(kPreferencesCloseSize.width(), needed));
}

void PreferencesWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

bool PreferencesWindow::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // The extension table's whole width is known once the page's fonts are in place, after the
    // window took its size: it widens to show every column, as far as its screen allows; on a
    // narrower screen the table scrolls its columns.
    if ((event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) && isVisible()) {
        const QWidget* page = m_tabs->currentWidget();
        // Keeps what surrounds the page, such as margins and frame: a window of 600 with a page of
        // 580 and a hint of 700 wants 720.
        const int wanted = width() + m_extensionsPage->sizeHint().width() - (page ? page->width() : 0);
        // Each wanted width is asked for once. Without m_widenedTo, a window held back by its
        // screen would try again on every layout request, and one narrowed by the user would
        // spring back; a larger hint still widens it later.
        if (wanted > width() && wanted > m_widenedTo) {
            m_widenedTo = wanted;
            fitWindowToScreen(this, QSize(wanted, height()), this);
        }
    }
    return handled;
}

void PreferencesWindow::onCloseClicked() { close(); }

void PreferencesWindow::activateAndReset()
{
    activateWindow();
    // These two pages start from the top again, while the chosen tab stays as it was.
    m_settingsPage->scrollArea()->verticalScrollBar()->setValue(0);
    m_shortcutsPage->scrollArea()->verticalScrollBar()->setValue(0);
    if (QWidget* page = m_tabs->currentWidget())
        page->setFocus(Qt::OtherFocusReason);
}

void PreferencesWindow::setCurrentTab(int tab)
{
    m_tabs->setCurrentIndex(tab);
    // QTabWidget::widget gives null for an index without a tab, so the range is tested before the
    // page is used.
    if (tab >= SettingsTab && tab <= FileExtensionsTab)
        m_tabs->widget(tab)->setFocus(Qt::OtherFocusReason);
}

void PreferencesWindow::applySettings(Settings settings)
{
    m_settingsPage->applySettings(settings);
    m_shortcutsPage->applySettings(settings);
    m_extensionsPage->applySettings(settings);
}

void PreferencesWindow::setPreferenceData(const Settings& settings, const Commands& commands,
                                          const ExtensionDataVec& extensions)
{
    // Unlike applySettings, this also replaces the commands and the extension list, each in the
    // one page that works with it.
    m_settingsPage->setPreferenceData(settings);
    m_shortcutsPage->setPreferenceData(settings, commands);
    m_extensionsPage->setPreferenceData(settings, extensions);
}
