#pragma once

#include "commands/Commands.h"
#include "core/Context.h"
#include "core/Range.h"
#include "view/Direction.h"

#include <QColor>
#include <QPointer>
#include <QTableView>

#include <memory>
#include <vector>

class HeaderView;
class QMenu;
class QMouseEvent;
class QuickEdit;
class TableModel;

// The grid widget every table surface is made of: the main TableView and its three frozen
// bands. It turns mouse and keyboard input into the model's selection operations (the grid
// keeps no selection of its own), runs the middle-button fill and the drag of selected
// cells, builds the cell menu from the command table and paints row lines, column lines and
// outlined cells over the cells.
class AbstractTableView : public QTableView
{
    Q_OBJECT
    Q_PROPERTY(QColor highlightedLineColor READ highlightedLineColor WRITE setHighlightedLineColor NOTIFY
                   highlightedLineColorChanged)
    Q_PROPERTY(QColor cellBorderColor READ cellBorderColor WRITE setCellBorderColor NOTIFY cellBorderColorChanged)

public:
    explicit AbstractTableView(QWidget* parent = nullptr);
    ~AbstractTableView() override;

    void setModel(QAbstractItemModel* model) override;
    TableModel* tableModel() const { return m_model; }
    // The index of a cell in this view's own model (a band may show a part of the table).
    QModelIndex viewIndex(int row, int col) const { return model() ? model()->index(row, col) : QModelIndex(); }

    virtual void moveSelectionRelative(int vertical, int horizontal) = 0;
    virtual void moveSelection(int row, int col) = 0;
    virtual void setContext(Context context);
    void setupContextMenu(Commands commands);
    // The same, with a table the view shares with its headers (and a table view with its bands).
    virtual void shareContextMenuCommands(std::shared_ptr<const Commands> commands);
    virtual void setRowLine(int row);
    virtual void setColLine(int col);
    virtual void setRowLines(std::vector<int> rows);
    virtual void setColLines(std::vector<int> cols);
    virtual void clearRowLines();
    virtual void clearColLines();
    virtual void setOutlinedRanges(RangeVector ranges);
    virtual void setOutlinedRange(Range range);
    virtual void clearOutlinedRanges();
    virtual void setLetEditorPaneConsumeNavigationKeystrokes(bool consume);
    virtual void refreshViewport() = 0;
    virtual void deleteCells() = 0;

    void deselectAllButMainCell();
    void editMainCell();
    void setPreviewMode(bool preview);
    bool isPreviewMode() const { return m_previewMode; }
    Range cellAt(int x, int y) const;
    void expandSelection(Range cell);
    // Closes the view's open editor without committing (QAbstractItemView::closeEditor).
    void closeOpenEditor(QWidget* editor);

    int frozenPos() const { return m_frozenPos; }
    Context context() const { return m_context; }
    bool isEditing() const { return m_editing; }
    bool isLoading() const { return m_loading; }
    int columnResetAnchor() const { return m_columnResetAnchor; }
    bool letEditorPaneConsumeNavigationKeystrokes() const { return m_letEditorPaneConsume; }
    HeaderView* horizontalHeaderView() const { return m_horizontalHeader; }
    HeaderView* verticalHeaderView() const { return m_verticalHeader; }
    const std::vector<int>& rowLines() const { return m_rowLines; }
    const std::vector<int>& colLines() const { return m_colLines; }
    const RangeVector& outlinedRanges() const { return m_outlinedRanges; }
    // Lets the next focus-in with Qt::OtherFocusReason through (the window's activation).
    void setAllowOtherReasonFocus(bool allow) { m_allowOtherReasonFocus = allow; }
    // A press whose release never came (the window lost activation during a drag selection):
    // the release handler gets it, which ends the selection.
    bool hasHeldPress() const { return bool(m_lastPress); }
    void releaseHeldPress();

    QColor highlightedLineColor() const { return m_highlightedLineColor; }
    void setHighlightedLineColor(const QColor& color);
    QColor cellBorderColor() const { return m_cellBorderColor; }
    void setCellBorderColor(const QColor& color);

    // Whether a key code starts an edit when typed into the grid (printable keys and Paste).
    static bool isCharacterKey(int key);
    // The step of the middle-button fill from the held step keys.
    static int fillStepFromKeys(const QString& keys, int current);

public slots:
    void nextColumnWithColumnReset();
    void previousColumnWithColumnReset();
    void nextRowWithColumnReset();
    void onEditorClosed();
    void onCustomContextMenu(const QPoint& pos);

signals:
    void addContextSignal(Context context);
    void removeContextSignal(Context context);
    void startEditingSignal(bool blank);
    void startEditingSignal(bool blank, QKeyEvent* ke);
    void dataChangedSignal(RangeVector middle_button_range);
    void moveCellContentsAbsoluteSignal(RangeVector drag_cells, Range drag_main_cell, int row, int col);
    void scrollSignal(Direction direction, bool full_screen);
    void scrollToMainCellSignal(bool only_if_outside_view, bool keep_cell_on_edge);
    void selectionExpandingSignal(AbstractTableView* table_view);
    void highlightedLineColorChanged();
    void cellBorderColorChanged();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // Whether Tab, Backtab, Enter and Return are left to the open editor pane.
    bool navigationKeysGoToEditorPane() const;
    void refreshModelLayout();
    bool fillRunning() const { return m_fillOrigin.kind != RangeKind::All; }
    void startFill(const QPoint& pos);
    void updateFill();
    void endFill();
    void startCellDrag(const Range& pressed);

    TableModel* m_model = nullptr;
    int m_frozenPos = FrozenNone;
    int m_columnResetAnchor = -1;
    bool m_loading = false;
    // The running edit (owned by the editing flow of the table view).
    RangeVector m_editingSelection;
    Range m_editingMainCell;
    QPointer<QWidget> m_editor;
    bool m_editing = false;
    int m_editorCursorPos = 0;
    bool m_rewritingEditor = false;
    // Set while the editor is re-opened to keep a growing cell visible; the close this
    // causes is not the end of the edit.
    bool m_reopeningEditor = false;
    bool m_letEditorPaneConsume = true;
    HeaderView* m_horizontalHeader = nullptr;
    HeaderView* m_verticalHeader = nullptr;
    Context m_context = Navigating;
    QMenu* m_contextMenu = nullptr;
    // Null until the menu is set up: one table, shared, rather than a full copy per view and header.
    std::shared_ptr<const Commands> m_commands;
    std::unique_ptr<QMouseEvent> m_lastPress;

    // Middle-button fill.
    Range m_fillOrigin;
    Range m_fillCurrent;
    RangeVector m_fillCells;
    int m_fillAxis = 3;
    int m_fillStep = 0;
    bool m_fillKeyDown = false;
    QString m_fillStepKeys;
    bool m_fillIsDate = false;
    int m_fillDateUnit = 2;

    // Drag of selected cells.
    bool m_draggingCells = false;
    Range m_dragGrabOffset;
    RangeVector m_dragCells;
    Range m_dragMainCell;
    Range m_dragLastCell;

    std::vector<int> m_rowLines;
    std::vector<int> m_colLines;
    RangeVector m_outlinedRanges;
    QColor m_highlightedLineColor = Qt::red;
    QColor m_cellBorderColor;
    bool m_ctrlPress = false;
    bool m_allowOtherReasonFocus = false;
    bool m_previewMode = false;
    int m_savedSelectionMode = 3;
    int m_savedSelectionBehavior = 0;
    int m_savedEditTriggers = 31;
    bool m_savedHorizontalClickable = true;
    bool m_savedVerticalClickable = true;

private:
    void resetFill();
};
