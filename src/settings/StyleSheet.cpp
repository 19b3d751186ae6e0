#include "settings/Theme.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// The application style sheet, one rule per line. Tokens stand for theme values:
//   @Role      the role's colour as "#rrggbb" (no alpha)
//   @hex:Role  the role's six hexadecimal digits alone (image names, translucent colours)
//   @alpha     LauncherBackgroundAlpha as two hexadecimal digits
//   @emanationAlpha  MainCellEmanationAlpha as a number
// Rule order matters: Qt applies rules of equal weight in text order.
constexpr char16_t kStyleSheetTemplate[] = uR"qss(
QWidget {background-color: @Background1Color; color: @TextColor;}
QCheckBox {color: @TextColor; background: transparent;}
QCheckBox:disabled {color: @DisabledTextColor;}
QCheckBox::indicator {background-color: @CheckBoxColor; width: 15; height: 15;}
QCheckBox::indicator:disabled {background-color: @Background3Color;}
QCheckBox::indicator:checked {image: url(:/images/Check Box - @hex:AccentColor.png);}
QCheckBox::indicator:checked:disabled {image: url(:/images/Check Box - @hex:DisabledTextColor.png);}
QComboBox {background: @InputBackgroundColor; color: @TextColor; selection-color: @SelectedTextColor; selection-background-color: @SelectedItemColor; border: none; border-radius: 3px; padding-left: 6px;}
QComboBox:disabled {color: @DisabledTextColor; border-radius: 3px;}
QComboBox QAbstractItemView {color: @TextColor; selection-background-color: @SelectedItemColor; border: 0px; outline: 0px;}
QComboBox:on {selection-color: @SelectedItemColor; border: none;}
QComboBox::drop-down {border: none; margin-right: 4px;}
QComboBox::down-arrow {image: url(:/images/ComboBox - @hex:DisabledTextColor.png);}
QComboBox::item:selected {background-color: @SelectedItemColor; color: @SelectedTextColor;}
QFrame {color: @StaticTextColor;}
QGroupBox {background-color: @Background2Color; font-size: 14px; border: none; padding: 0px 6px 5px 6px; margin-top: 20px; border-radius: 8px;}
QGroupBox::title {color: @StaticTextColor; padding: -26px 6px 10px 6px;}
QGroupBox QLabel, ImportWindow QCheckBox {background-color: @Background2Color;}
QHeaderView {color: @StaticTextColor; background-color: @Background1Color;}
QHeaderView::section {color: @StaticTextColor; background-color: @HeaderColor;}
QHeaderView::section:horizontal {border-top: 1px solid @Background4Color; border-bottom: 1px solid @Background4Color; border-right: 1px solid @Background4Color; padding-top: 2px; padding-bottom: 2px;}
QHeaderView::section:vertical {border-top: none; border-bottom: 1px solid @Background4Color; border-left: 1px solid @Background4Color; border-right: 1px solid @Background4Color; padding-left: 3px; padding-right: 3px;}
QLabel {color: @StaticTextColor;}
QLineEdit {background: @InputBackgroundColor; color: @TextColor; selection-color: @SelectedTextColor; selection-background-color: @SelectedItemColor; border: none; border-radius: 3px;}
QLineEdit:disabled {background: @InputBackgroundColor; color: @DisabledTextColor;}
QMenu {background-color: @Background2Color;}
QMenu::item {color: @TextColor;}
QMenu::separator {height: 2px; margin-left: 10px; margin-right: 5px; background-color: @Background4Color;}
QMenu::item:selected {background: @HoverItemColor;}
QMenu::item:pressed {background: @SelectedItemColor;}
QMenu::item:disabled {color: @DisabledTextColor;}
QMenuBar::item {background: transparent; color: @TextColor;}
QMenuBar::item:selected {background: @HoverItemColor;}
QMenuBar::item:pressed {background: @SelectedItemColor;}
QMenuBar::item:disabled {color: @DisabledTextColor;}
QPlainTextEdit {background: @InputBackgroundColor; color: @TextColor; selection-background-color: @SelectedTextColor; border: 0px black;}
QProgressBar {background: @InputBackgroundColor; border: 1px solid @Background4Color; border-radius: 3px;}
QProgressBar::chunk {background: solid @HistogramBarColor;}
QPushButton:flat {color: @ButtonTextColor; background-color: @Background3Color; border: none; border-radius: 3px;}
QPushButton:pressed {background-color: @HighlightedButtonColor; border: none;}
QPushButton:checked {background-color: @HighlightedButtonColor; border: none;}
QPushButton:disabled {color: @DisabledTextColor; border: none;}
QPushButton:hover {background: @HoverItemColor;}
QRadioButton {color: @StaticTextColor; background: transparent;}
QRadioButton::indicator {background-color: @CheckBoxColor; width: 15px; height: 15px; border-radius: 7px;}
QRadioButton::indicator:checked {background-color: @ThumbTrueColor;}
QRubberBand {selection-background-color: @MainCellColor;}
QScrollArea {border: none;}
QScrollBar:horizontal {background: solid @Background2Color; height: 12px;}
QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal {background: none;}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {width: 0px;}
QScrollBar::handle:horizontal {background: solid @ScrollBarHandleColor; min-width: 25px;}
QScrollBar::handle:hover:horizontal {background: solid @ScrollBarHandleHoverColor; min-width: 25px;}
QScrollBar:vertical {background: solid @Background2Color; width: 12px;}
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {background: none;}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {height: 0px;}
QScrollBar::handle:vertical {background: solid @ScrollBarHandleColor; min-height: 25px;}
QScrollBar::handle:hover:vertical {background: solid @ScrollBarHandleHoverColor; min-height: 25px;}
QSpinBox, QDoubleSpinBox {background: @InputBackgroundColor; selection-background-color: @SelectedTextColor; color: @TextColor; border: none; border-radius: 3px;}
QSpinBox:disabled, QDoubleSpinBox:disabled {color: @DisabledTextColor; background: @Background3Color;}
QSpinBox::up-button, QDoubleSpinBox::up-button {image: url(:/images/SpinBox Up - @hex:DisabledTextColor.png); margin-bottom: 1px;}
QSpinBox::down-button, QDoubleSpinBox::down-button {image: url(:/images/SpinBox Down - @hex:DisabledTextColor.png); margin-top: 1px;}
QDateTimeEdit {background: @InputBackgroundColor; selection-background-color: @SelectedTextColor; color: @TextColor; border: none; border-radius: 3px;}
QDateTimeEdit:disabled {color: @DisabledTextColor; background: @Background3Color;}
QDateTimeEdit::drop-down {border: none; margin-right: 4px;}
QDateTimeEdit::down-arrow {image: url(:/images/ComboBox - @hex:DisabledTextColor.png);}
QSplitter::handle {border: none;}
QStatusBar::item {border: none;}
QTabBar::tab {color: @StaticTextColor; border-color: @SelectedTabColor; min-width: 75px; max-width: 350px; min-height: 25px; padding: 2px 8px 3px 4px; border-top: 1px; border-left: 1px; border-right: 1px; border-top-left-radius: 4px; border-top-right-radius: 4px;}
QTabBar::tab:selected {color: @ActiveTabTextColor; background-color: @SelectedTabColor; margin: 0px -1px 0px 0px; border-left: 0px; border-right: 0px;}
QTabBar::tab:!selected {color: @InactiveTabTextColor; background-color: @InactiveTabColor; margin-left: 0px; margin-right: -1px; margin-top: 0px; margin-bottom: 0px; border-left: 1px solid @Background1Color; border-right: 1px solid @Background1Color;}
QTabBar::tab QPushButton {background-color: transparent;}
QTabBar::tab QPushButton:hover {background: @HoverItemColor;}
QTableWidget {gridline-color: @Background4Color; background-color: @Background1Color; color: @StaticTextColor; border: none; border-style: none;}
QTableWidget::item {background-color: @Background1Color; color: @TextColor; padding: 5px;}
QTableWidget::item:selected {background-color: @MainCellColor; color: @TextColor;}
QTableWidget QTableCornerButton::section {background: @HeaderColor; border: 1px solid @Background4Color;}
QTabWidget {background-color: @Background1Color;}
QTabWidget::pane {border-color: @SelectedTabColor;}
QTableView {gridline-color: @Background4Color; border-style: none;}
QTableView QTableCornerButton::section {background: @HeaderColor; border: 1px solid @Background4Color;}
QTextBrowser {background: @InputBackgroundColor; color: @TextColor; border: 0px black; selection-background-color: @SelectedTextColor;}
QToolButton {background-color: transparent; border: none; border-radius: 3px;}
QToolButton:hover {background-color: @HoverItemColor;}
QToolButton:pressed, QToolButton:checked {background-color: @HighlightedButtonColor;}
UtilitiesPanelWidget {qproperty-iconColor: @StaticTextColor;}
UtilitiesPanelWidget QToolButton {background-color: @Background3Color; border: none; border-radius: 3px;}
UtilitiesPanelWidget QToolButton:hover {background-color: @HoverItemColor;}
UtilitiesPanelWidget QToolButton:pressed, UtilitiesPanelWidget QToolButton:checked {background-color: @HighlightedButtonColor;}
QTreeView::item {border: none;}
QTreeView::item:hover {background: @HoverItemColor; border: none;}
QTreeView::item:selected {background: @SelectedItemColor; color: @SelectedTextColor; border: none;}
AbstractTableView {qproperty-highlightedLineColor: @HighlightedLineColor; qproperty-cellBorderColor: @CellBorderColor;}
AbstractTableView QPushButton:flat {border: 1px solid @Background4Color; border-radius: 0px;}
AnalysisTableView {gridline-color: @Background4Color; background-color: @Background1Color; color: @StaticTextColor; border: none; border-style: none; qproperty-percentBarColor: @HistogramBarColor; qproperty-percentBackgroundColor: @Background1Color;}
AnalysisTableView::item {background-color: @Background1Color; color: @TextColor; padding: 5px;}
AnalysisTableView::item:selected {background-color: @MainCellColor; color: @TextColor;}
AnalysisTableView QTableCornerButton::section {background: @HeaderColor; border: 1px solid @Background4Color;}
ChangelogWindow {background-color: @Background1Color;}
Chart {qproperty-initialPlotColor: @AccentColor; qproperty-textColor: @TextColor;}
CliCommandsWidget {qproperty-buttonColor: @AccentColor;}
CliCommandsWidget QHeaderView {color: @StaticTextColor; background-color: transparent;}
CliCommandsWidget QHeaderView::section:horizontal {color: @StaticTextColor; background-color: transparent; border-style: none; margin-bottom: 3px;}
CloseButton {qproperty-savedColor: @TextColor; qproperty-unsavedColor: @HighlightedButtonColor; background: transparent;}
ColumnListTableWidget {border-color: @Background4Color; border: none; background-color: @InputBackgroundColor; color: @StaticTextColor; border-style: none;}
ColumnListTableWidget::item {background-color: @InputBackgroundColor; color: @TextColor;}
ColumnListTableWidget::item:selected {background-color: @InputBackgroundColor; color: @TextColor;}
ColumnListTableWidget QScrollBar:vertical {background: solid @Background2Color; width: 10px;}
EnableCheckBox {background-color: @CellColor; color: @TextColor;}
EnableCheckBox::indicator {background-color: @CheckBoxColor; width: 15; height: 15;}
FindReplaceWidget {background-color: @Background3Color; qproperty-iconColor: @StaticTextColor;}
FindReplaceWidget QPushButton {background-color: @Background3Color;}
FileAnalysisWindow {background-color: @Background1Color;}
FileAnalysisWindow StaticTabWidget::tab-bar {alignment: center;}
FindResultsWidget QTableWidget::item {background: none;}
FileExtensionsWidget QHeaderView {color: @StaticTextColor; background-color: @Background1Color;}
FileExtensionsWidget QHeaderView::section:horizontal {color: @StaticTextColor; background-color: @Background1Color; border-style: none; margin-bottom: 3px;}
FilterManagerWidget {qproperty-buttonColor: @AccentColor;}
FilterManagerWidget QHeaderView {color: @StaticTextColor; background-color: transparent;}
FilterManagerWidget QHeaderView::section:horizontal {color: @StaticTextColor; background-color: transparent; border-style: none; margin-bottom: 3px;}
FramelessGroupBox {background-color: transparent; font-size: 14px; border: none; padding: 5 0px 5 0px; margin-top: 20px; border-radius: 8px;}
FramelessGroupBox::title {color: @StaticTextColor; padding: -26 6px 10 6px;}
FrozenTableView {qproperty-gridlineColor: @Background4Color; qproperty-editorBackgroundColor: @Background2Color; qproperty-textColor: @TextColor;}
FrozenTableView[orientation="horizontal"] {border-left: 1px solid @Background4Color; border-right: 1px solid @Background4Color;}
FrozenTableView[orientation="horizontal"] QHeaderView::section:vertical {border-left: none;}
FrozenTableView[orientation="vertical"] {border-top: 1px solid @Background4Color; border-bottom: 1px solid @Background4Color;}
FrozenTableView[orientation="vertical"] QHeaderView::section:horizontal {border-top: none;}
Launcher {background-color: #@alpha@hex:Background3Color; border-radius: 8px;}
Launcher QLabel {background-color: #@alpha@hex:Background3Color;}
Launcher QLineEdit {background: #96@hex:CellColor;}
ListWidget {background-color: transparent;}
OptionListWidget {background-color: transparent; qproperty-textColor: @TextColor; qproperty-highlightedTextColor: @FuzzySearchHighlightedTextColor;}
OptionListWidget QLabel {background-color: transparent;}
OptionWidget[isSelected=true] {background-color: #8c@hex:SelectedItemColor;}
OptionWidget[isSelected=false] {background-color: transparent;}
OptionWidget PillLabel {background-color: @HoverItemColor; border-radius: 3px; margin: 0px 3px 0px 3px;}
PrevOptionWidget {background-color: #@alpha@hex:Background3Color;}
PrevOptionWidget QLabel {background-color: transparent;}
PivotTable AnalysisHeaderWidget {gridline-color: @Background4Color; border: 1px solid @Background4Color; color: @StaticTextColor;}
PivotTable AnalysisHeaderWidget::item {background-color: @HeaderColor; color: @TextColor;}
PivotTable AnalysisHeaderWidget::item:selected {background-color: @HeaderColor; color: @TextColor;}
PivotTable AnalysisTableView {gridline-color: @Background4Color; border: 1px solid @Background4Color; color: @StaticTextColor;}
PivotTable AnalysisTableView::item {background-color: @CellColor; color: @TextColor;}
PivotTable AnalysisTableView::item:selected {background-color: @MainCellColor; color: @TextColor;}
PrintPreviewWidget {qproperty-buttonColor: @AccentColor;}
PrintPreviewWidget QPushButton:flat {background: transparent;}
PrintPreviewWidget QPushButton:hover {background: @TrackFalseColor;}
ProgressDialog {border: none; background-color: @InputBackgroundColor; border-radius: 3px;}
ProgressDialog QLabel {border: none; background-color: @InputBackgroundColor;}
ProgressDialog QPushButton:flat {border: none; width: 60; height: 20;}
ScrollAreaBottomRightCornerWidget {qproperty-cornerColor: @Background3Color;}
SearchEdit {background: @InputBackgroundColor; color: @TextColor; border: none; border-radius: 3px; background-image: url(:/images/Search - @hex:DisabledTextColor.png); background-repeat: no-repeat; background-position: left; padding: 2 2 2 30;}
SettingsWidget {qproperty-textColor: @TextColor; qproperty-highlightedTextColor: @FuzzySearchHighlightedTextColor;}
ShortcutsWidget {qproperty-textColor: @TextColor; qproperty-highlightedTextColor: @FuzzySearchHighlightedTextColor;}
SideBar {border: none; qproperty-iconColor: @StaticTextColor;}
SideBar QTreeView::branch:closed:has-children {image: url(:/images/Branch Closed - @hex:StaticTextColor.png);}
SideBar QTreeView::branch:open:has-children {image: url(:/images/Branch Open - @hex:StaticTextColor.png);}
SideButton {color: @ButtonTextColor; background-color: transparent; border: none; border-radius: 3px; qproperty-iconColor: @StaticTextColor;}
SideButton:checked {background: transparent; border: none; border-radius: 3px; qproperty-iconColor: @StaticTextColor;}
StaticTabWidget {background-color: @Background1Color; border: none;}
StaticTabWidget::pane {background-color: @Background1Color; border-top: 1px solid @Background3Color;}
StaticTabWidget::tab-bar {alignment: left;}
StaticTabWidget QTabBar {background-color: @Background1Color; border: none;}
StaticTabWidget QTabBar::tab {background-color: @Background1Color; border: none; padding: 4px 16px 4px 16px; min-width: 80px; min-height: 20px; font-size: 13px; font-family: "Segoe UI", sans-serif;}
StaticTabWidget QTabBar::tab:selected {background-color: @Background1Color; color: @TextColor; border-bottom: 2px solid @SelectedItemColor;}
StaticTabWidget QTabBar::tab:!selected {background-color: @Background1Color;}
StaticTabWidget QTabBar::tab:hover:!selected {background-color: @Background1Color; color: @TextColor;}
StaticTabWidget QTabBar::tab:first {border-left: none;}
StaticTabWidget QTabBar::tab:last {border-right: none;}
TerminalWidget {border: none; qproperty-promptColor: @HighlightedCellTextColor; qproperty-outputColor: @TextColor; qproperty-errorColor: @HighlightedLineColor; qproperty-commandColor: @TextColor;}
#ColumnConflictsContent, #ColumnConflictsContent QWidget {background-color: @Background2Color;}
#ColumnConflictsContent QComboBox {background-color: @InputBackgroundColor;}
TitlelessGroupBox {background-color: @Background2Color; font-size: 14px; border: none; padding: 5 6px 5 6px; margin-top: 0px; border-radius: 8px;}
TLCornerButton:flat {background-color: @HeaderColor;}
ToggleButton {qproperty-trackTrueColor: @TrackTrueColor; qproperty-trackFalseColor: @TrackFalseColor; qproperty-thumbTrueColor: @ThumbTrueColor; qproperty-thumbFalseColor: @ThumbFalseColor;}
TableView {qproperty-mainCellColor: @MainCellColor; qproperty-selectedCellColor: @SelectedCellColor; qproperty-highlightedCellColor: @HighlightedCellColor; qproperty-highlightedCellShade1Color: @HighlightedCellShade1Color; qproperty-highlightedCellShade2Color: @HighlightedCellShade2Color; qproperty-headerCellColor: @HeaderCellColor; qproperty-headerCellShade1Color: @HeaderCellShade1Color; qproperty-headerCellShade2Color: @HeaderCellShade2Color; qproperty-cellColor: @CellColor; qproperty-cellShade1Color: @CellShade1Color; qproperty-cellShade2Color: @CellShade2Color; qproperty-mainCellEmanationColor: @MainCellEmanationColor; qproperty-mainCellEmanationAlpha: @emanationAlpha; qproperty-highlightedCellTextColor: @HighlightedCellTextColor; qproperty-textColor: @TextColor; qproperty-editorBackgroundColor: @MainCellColor;}
UniqueValuesWidget {qproperty-percentChunkColor: @HistogramBarColor; qproperty-percentBackgroundColor: @Background1Color;}
UniqueValuesWidget AnalysisTableView::item {background-color: @Background1Color; color: @TextColor; padding: 0px;}
MergeFilesWindow {qproperty-relatedHighlightColor: @HoverItemColor;}
TableView[preview_mode="true"] {qproperty-highlightedCellColor: @SelectedCellColor; qproperty-highlightedCellShade1Color: @SelectedCellColor; qproperty-highlightedCellShade2Color: @SelectedCellColor;}
CompareColumnsWindow QTableWidget {background-color: @InputBackgroundColor; border: none; border-radius: 3px;}
CompareColumnsWindow QTableWidget::item {background-color: @InputBackgroundColor;}
CompareColumnsWindow QTableWidget::item:selected {background-color: @SelectedItemColor; color: @SelectedTextColor;}
CompareColumnsWindow QGroupBox[flat="true"] {background-color: transparent;}
CompareColumnsWindow QGroupBox[flat="true"] QLabel {background-color: transparent;}
CompareColumnsWindow QPushButton {padding: 2px 8px;}
)qss";

QString twoHexDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0'));
}

} // namespace

QString Theme::styleSheet() const
{
    static const QHash<QString, QColor Theme::*> roleMembers = [] {
        QHash<QString, QColor Theme::*> members;
        for (const ColorRole& role : colorRoles())
            members.insert(QString::fromLatin1(role.name), role.member);
        return members;
    }();
    static const QRegularExpression token(QStringLiteral("@(hex:)?([A-Za-z0-9]+)"));

    const QString source = QString::fromUtf16(kStyleSheetTemplate).trimmed();
    QString out;
    out.reserve(source.size() + source.size() / 4);
    qsizetype last = 0;
    for (auto it = token.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out.append(QStringView(source).mid(last, match.capturedStart() - last));
        last = match.capturedEnd();

        const QString key = match.captured(2);
        if (key == QLatin1StringView("alpha")) {
            out.append(twoHexDigits(LauncherBackgroundAlpha));
        } else if (key == QLatin1StringView("emanationAlpha")) {
            out.append(QString::number(double(MainCellEmanationAlpha), 'g', 6));
        } else {
            const auto member = roleMembers.find(key);
            if (member == roleMembers.end()) {
                // The template names only existing roles; a typo must not ship.
                qFatal("Unknown role in the style sheet template: %s", qPrintable(key));
            }
            const QString colorName = (this->*member.value()).name();
            out.append(!match.captured(1).isEmpty() ? colorName.mid(1) : colorName);
        }
    }
    out.append(QStringView(source).mid(last));
    return out;
}
