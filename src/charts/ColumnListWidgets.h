#pragma once

#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QRubberBand>
#include <QTableWidget>

#include <optional>

class QDropEvent;

// The drag payload of a list row: its row number as decimal ASCII.
inline constexpr const char* kColumnListMime = "application/column-list-data";

// A short list of table columns (check box, name, delete button) whose rows are dragged between
// lists. It carries the drag; the owner decides what a drop does.
class ColumnListTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    explicit ColumnListTableWidget(QWidget* parent = nullptr);
    ColumnListTableWidget(int width, QWidget* parent);

    void setSingleRow(bool single);
    bool isSingleRow() const { return m_singleRow; }
    QRubberBand* dropHighlight() const { return m_dropHighlight; }

signals:
    void dragStartedSignal(QString text);
    void dragMoveSignal(QPoint mouse_pos, QPoint line_start_pos, int line_width, bool draw_line);
    void itemDroppedSignal(QDropEvent* event);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRubberBand* m_dropHighlight = nullptr;
    int m_width = 170;
    bool m_singleRow = false;
};

// A row dragged from one column list onto another: where it comes from and where it goes
// (targetRow -1: after the last row).
struct ColumnListDrop
{
    ColumnListTableWidget* source = nullptr;
    int sourceRow = -1;
    ColumnListTableWidget* target = nullptr;
    int targetRow = -1;
};

// Laid over the panel while a row is dragged: the dragged name at the mouse and the line where
// the row would go. It also follows the drag of its panel's lists from start to drop.
class OverlayWidget : public QRubberBand
{
    Q_OBJECT

public:
    explicit OverlayWidget(QWidget* parent = nullptr);

    // Shows the drag of the text that the list started, over the whole panel.
    void startDrag(const QString& text, ColumnListTableWidget* source);
    // Ends the drag and reads its drop on the target list: none (and the event ignored) unless
    // it carries a row of a list. The list that started the drag stands in when the event
    // names no source.
    std::optional<ColumnListDrop> takeDrop(QDropEvent* event, QObject* target);

    bool dragging = false;
    bool drawLine = true;
    QString dragText;
    QPoint mousePos;
    QPoint lineStart;
    QPoint lineEnd;
    QColor textColor;
    QColor lineColor;

private:
    QPointer<ColumnListTableWidget> m_dragSource;

public slots:
    void onDragMoved(QPoint mouse_pos, QPoint line_start_pos, int line_width, bool draw_line);
    void onDragMoved(QPoint mouse_pos, QPoint line_start_pos, int line_width);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Named for the style sheet; no look of their own.
class EnableCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;
};

class DeleteButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;
};

class TitlelessGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;
};

class FramelessGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;
};
