#pragma once

#include "view/AbstractTableView.h"

// A grid over one edge of the table view that keeps the header rows (horizontal band), the
// header columns (vertical band) or their corner in place while the table scrolls. It shares
// the table's model; the relative move and deleting cells are handed to the table by signal.
class FrozenTableView : public AbstractTableView
{
    Q_OBJECT
    Q_PROPERTY(QColor gridlineColor READ gridlineColor WRITE setGridlineColor)
    Q_PROPERTY(QColor editorBackgroundColor READ editorBackgroundColor WRITE setEditorBackgroundColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QString orientation READ orientation WRITE setOrientation NOTIFY orientationChanged)

public:
    explicit FrozenTableView(QWidget* parent = nullptr);
    FrozenTableView(int orientation, QWidget* parent);
    ~FrozenTableView() override;

    void moveSelectionRelative(int vertical, int horizontal) override;
    void moveSelection(int row, int col) override;
    void refreshViewport() override;
    void deleteCells() override;

    void setNumFrozenRows(int count);
    void setNumFrozenCols(int count);
    int numFrozenRows() const { return m_numFrozenRows; }
    int numFrozenCols() const { return m_numFrozenCols; }
    // Gives the row-number column this width, so that the band's cells start where the grid's
    // do below it (the band's own row numbers are fewer and narrower than the grid's).
    void setRowLabelWidth(int width);

    QColor gridlineColor() const { return m_gridlineColor; }
    void setGridlineColor(const QColor& color) { m_gridlineColor = color; }
    QColor editorBackgroundColor() const { return m_editorBackgroundColor; }
    void setEditorBackgroundColor(const QColor& color);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color);
    QString orientation() const { return m_orientation; }
    void setOrientation(const QString& orientation);

signals:
    void deleteCellsSignal();
    void moveSelectionRelativeSignal(int vertical, int horizontal);
    void orientationChanged();

private:
    int m_numFrozenRows = -1;
    int m_numFrozenCols = -1;
    QColor m_gridlineColor;
    QColor m_editorBackgroundColor;
    QColor m_textColor;
    QString m_orientation = QStringLiteral("none");
};
