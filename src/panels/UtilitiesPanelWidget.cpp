#include "panels/UtilitiesPanelWidget.h"

#include "panels/CliCommandsWidget.h"
#include "panels/FilePropertiesWidget.h"
#include "panels/FilterManagerWidget.h"
#include "panels/PanelIcons.h"
#include "view/TableView.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Per page: the button's name, its tooltip and its image.
struct PageButton
{
    const char* name;
    const char* tooltip;
    const char* image;
};
// The row number is the button id and the page index, in the order of the Page enum. The tooltips
// are only marked for translation here; tr() looks them up when used, so a language change can
// apply them again.
const PageButton kPageButtons[] = {
    {"Properties", QT_TRANSLATE_NOOP("UtilitiesPanelWidget", "File Properties"), ":images/File Properties - %1.png"},
    {"CLI", QT_TRANSLATE_NOOP("UtilitiesPanelWidget", "CLI Commands"), ":images/CLI Commands - %1.png"},
    {"Filter", QT_TRANSLATE_NOOP("UtilitiesPanelWidget", "Filter Manager"), ":images/Filter Manager - %1.png"},
};

} // namespace

UtilitiesPanelWidget::UtilitiesPanelWidget(const QString& cli_commands_path, QWidget* parent)
    : QWidget(parent)
    , m_cliCommandsFile(cli_commands_path)
{
    // Read before any page exists, so that cliCommands() can answer right after construction.
    m_cliCommandsFile.loadOrCreate(&m_startingCliCommands);
    setupUi();
}

QToolButton* UtilitiesPanelWidget::makePageButton(const QString& name, const QString& tooltip, int id)
{
    auto* button = new QToolButton(this);
    button->setIconSize(QSize(m_iconSize, m_iconSize));
    button->setCheckable(true);
    button->setToolTip(tooltip);
    button->setObjectName(name.toLower() + QStringLiteral("_button"));
    // Matches the stack, which shows its first page at the start.
    button->setChecked(id == FilePropertiesPage);
    return button;
}

void UtilitiesPanelWidget::setupUi()
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_stack = new QStackedWidget(this);
    // Empty stand-ins hold the places of the pages made later.
    for (int page = 0; page < 3; ++page)
        m_stack->addWidget(new QWidget);
    layout->addWidget(m_stack, 1);

    m_buttonGroup = new QButtonGroup(this);
    m_buttonGroup->setExclusive(true);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(5);
    buttons->setAlignment(Qt::AlignTop);
    buttons->setContentsMargins(5, 10, 5, 0);
    for (int id = 0; id < 3; ++id) {
        QToolButton* button = makePageButton(QString::fromLatin1(kPageButtons[id].name), tr(kPageButtons[id].tooltip), id);
        m_buttons << button;
        // The id is given by hand so that idClicked carries the page index.
        m_buttonGroup->addButton(button, id);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);
    updateIcons();
    // idClicked answers clicks only, so the setChecked in setCurrentWidget does not come back
    // through here.
    connect(m_buttonGroup, &QButtonGroup::idClicked, this, &UtilitiesPanelWidget::switchToWidget);
}

// Connects signal to signal, and runs once, when makePage has just built the page; a second run
// would emit each relayed signal twice.
void UtilitiesPanelWidget::relayCliCommandsSignals()
{
    using U = UtilitiesPanelWidget;
    using C = CliCommandsWidget;
    connect(m_cliCommands, &C::addCliCommandPressed, this, &U::addCliCommandSignal);
    connect(m_cliCommands, &C::runCliCommandPressed, this, &U::runCliCommandSignal);
    connect(m_cliCommands, &C::editCliCommandPressed, this, &U::editCliCommandSignal);
    connect(m_cliCommands, &C::duplicateCliCommandPressed, this, &U::duplicateCliCommandSignal);
    connect(m_cliCommands, &C::removeCliCommandPressed, this, &U::removeCliCommandSignal);
    connect(m_cliCommands, &C::cliCommandDoubleClicked, this, &U::cliCommandDoubleClickedSignal);
}

// Called from makePage before the page gets its table, so signals it emits while taking the table
// are relayed too.
void UtilitiesPanelWidget::relayFilterManagerSignals()
{
    using U = UtilitiesPanelWidget;
    using F = FilterManagerWidget;
    connect(m_filterManager, &F::refreshFiltersSignal, this, &U::refreshFiltersSignal);
    connect(m_filterManager, &F::removeAllFiltersSignal, this, &U::removeAllFiltersSignal);
    connect(m_filterManager, &F::filterSelectedColumnsSignal, this, &U::filterSelectedColumnsSignal);
    connect(m_filterManager, &F::addFilterSignal, this, &U::addFilterSignal);
    connect(m_filterManager, &F::changeFilterLocationSignal, this, &U::changeFilterLocationSignal);
    connect(m_filterManager, &F::editFilterPatternSignal, this, &U::editFilterPatternSignal);
    connect(m_filterManager, &F::duplicateFilterSignal, this, &U::duplicateFilterSignal);
    connect(m_filterManager, &F::showAllHiddenSignal, this, &U::showAllHiddenSignal);
    connect(m_filterManager, &F::hideSelectedRowsSignal, this, &U::hideSelectedRowsSignal);
    connect(m_filterManager, &F::hideSelectedColsSignal, this, &U::hideSelectedColsSignal);
    connect(m_filterManager, &F::addHiddenRangeSignal, this, &U::addHiddenRangeSignal);
    connect(m_filterManager, &F::changeHiddenRangeSignal, this, &U::changeHiddenRangeSignal);
}

FilePropertiesWidget* UtilitiesPanelWidget::filePropertiesWidget()
{
    makePage(FilePropertiesPage);
    return m_fileProperties;
}

FilterManagerWidget* UtilitiesPanelWidget::filterManagerWidget()
{
    makePage(FilterManagerPage);
    return m_filterManager;
}

CliCommandsWidget* UtilitiesPanelWidget::cliCommandsWidget()
{
    makePage(CliCommandsPage);
    return m_cliCommands;
}

CliCommandVector UtilitiesPanelWidget::cliCommands() const
{
    // Once the page is made, m_startingCliCommands has been moved away and cleared, so the page
    // has to answer.
    return m_cliCommands ? m_cliCommands->getCliCommands() : m_startingCliCommands;
}

// Builds the page for an index unless it exists; another index does nothing. The member is set
// before the made signal goes out, so a slot that asks for the page gets this one and no second is
// built. The table comes last, when listeners are connected; m_view is null if none was set or the
// view was destroyed.
void UtilitiesPanelWidget::makePage(int index)
{
    if (index == FilePropertiesPage && !m_fileProperties) {
        m_fileProperties = new FilePropertiesWidget;
        m_fileProperties->setObjectName(QStringLiteral("file_properties_page"));
        placePage(index, m_fileProperties);
        emit filePropertiesPageMadeSignal(m_fileProperties);
        if (m_view)
            m_fileProperties->setTableView(m_view);
    } else if (index == FilterManagerPage && !m_filterManager) {
        m_filterManager = new FilterManagerWidget;
        m_filterManager->setObjectName(QStringLiteral("filter_manager_page"));
        placePage(index, m_filterManager);
        relayFilterManagerSignals();
        emit filterManagerPageMadeSignal(m_filterManager);
        if (m_view)
            m_filterManager->setTableView(m_view);
    } else if (index == CliCommandsPage && !m_cliCommands) {
        m_cliCommands = new CliCommandsWidget(m_cliCommandsFile, std::move(m_startingCliCommands));
        // A moved-from list is valid but its content is unspecified; clearing makes it surely
        // empty.
        m_startingCliCommands.clear();
        m_cliCommands->setObjectName(QStringLiteral("cli_commands_page"));
        placePage(index, m_cliCommands);
        relayCliCommandsSignals();
        emit cliCommandsPageMadeSignal(m_cliCommands);
        if (m_view)
            m_cliCommands->setTableView(m_view);
    }
}

// The page takes its stand-in's place; the page shown stays the one shown.
void UtilitiesPanelWidget::placePage(int index, QWidget* page)
{
    QWidget* stand_in = m_stack->widget(index);
    const bool current = m_stack->currentIndex() == index;
    m_stack->insertWidget(index, page);
    if (current)
        m_stack->setCurrentIndex(index);
    // removeWidget only takes the widget out of the stack; it does not delete it.
    m_stack->removeWidget(stand_in);
    delete stand_in;
}

QToolButton* UtilitiesPanelWidget::pageButton(int index) const
{
    // Null for an index outside the list.
    return m_buttons.value(index);
}

void UtilitiesPanelWidget::setTableView(TableView* view)
{
    if (!view)
        return;
    m_view = view;
    if (m_fileProperties)
        m_fileProperties->setTableView(view);
    if (m_filterManager)
        m_filterManager->setTableView(view);
    if (m_cliCommands)
        m_cliCommands->setTableView(view);
}

TableView* UtilitiesPanelWidget::tableView() const
{
    return m_view;
}

void UtilitiesPanelWidget::setCurrentWidget(int index)
{
    // KeepPage is 3, equal to the count, so it ends here and leaves the page as it is.
    if (index < 0 || index >= m_stack->count())
        return;
    makePage(index);
    m_stack->setCurrentIndex(index);
    // The checked button names the page shown, however it was opened.
    if (QToolButton* button = pageButton(index))
        button->setChecked(true);
}

int UtilitiesPanelWidget::currentIndex() const
{
    return m_stack->currentIndex();
}

void UtilitiesPanelWidget::switchToWidget(int index)
{
    if (index < 0 || index >= m_stack->count())
        return;
    // The click has already checked the button, so only the page has to change.
    makePage(index);
    m_stack->setCurrentIndex(index);
}

void UtilitiesPanelWidget::retranslate()
{
    for (int id = 0; id < m_buttons.size(); ++id)
        m_buttons[id]->setToolTip(tr(kPageButtons[id].tooltip));
    if (m_fileProperties)
        m_fileProperties->retranslate();
    if (m_filterManager)
        m_filterManager->retranslate();
}

void UtilitiesPanelWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void UtilitiesPanelWidget::resizeEvent(QResizeEvent* event)
{
    // Collapsed, the panel is zero wide: a width means its page is seen.
    if (event->size().width() > 0)
        makePage(m_stack->currentIndex());
    QWidget::resizeEvent(event);
}

void UtilitiesPanelWidget::setIconColor(QColor color)
{
    m_iconColor = color;
    updateIcons();
    emit iconColorChanged(color);
}

void UtilitiesPanelWidget::updateIcons()
{
    for (int id = 0; id < m_buttons.size(); ++id)
        m_buttons[id]->setIcon(themedIcon(QString::fromLatin1(kPageButtons[id].image), m_iconColor));
}
