#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QStyledItemDelegate>

// The item delegate of every grid: paints cells without a focus frame and makes the in-cell
// editor. It writes nothing into the model; the table view records the whole edit as one
// undo step. The keys that end an edit become signals the grid answers with a move.
class TableDelegate : public QStyledItemDelegate
{
    Q_OBJECT
    Q_PROPERTY(bool blank READ isBlank WRITE setBlank)

public:
    explicit TableDelegate(QObject* parent = nullptr);
    ~TableDelegate() override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    void setEditorBackgroundColor(const QColor& color) { m_editorBackgroundColor = color; }
    void setTextColor(const QColor& color) { m_editorTextColor = color; }
    QColor editorBackgroundColor() const { return m_editorBackgroundColor; }
    QColor textColor() const { return m_editorTextColor; }
    void setFont(const QFont& font) { m_font = font; }
    void setTextSize(int size) { m_font.setPixelSize(size); }
    QFont font() const { return m_font; }
    void setBlank(bool blank) { m_blank = blank; }
    bool isBlank() const { return m_blank; }

    // Mirrored from the table view's header settings.
    int numHeaderRows = 0;
    int numHeaderCols = 0;
    bool highlightHeaderRows = false;
    bool highlightHeaderCols = false;
    // Set while the table view rewrites the editor's text itself.
    bool suppressTextEditedReport = false;

public slots:
    void commitAndCloseEditor();
    void onTextEdited(const QString& text);

signals:
    void editorCreatedSignal(QWidget* editor) const;
    void textEditedSignal(const QString text) const;
    void nextColumnWithColumnResetSignal();
    void previousColumnWithColumnResetSignal();
    void nextRowWithColumnResetSignal();
    void stopEditingSignal();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    void initGridStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const;

private:
    void setTextBrush(QPalette& palette, const QBrush& brush) const;

    bool m_blank = true;
    QColor m_editorBackgroundColor = Qt::white;
    QFont m_font;
    QColor m_editorTextColor = Qt::black;
    // The last palette given a text brush, the brush and the palette that resulted.
    mutable bool m_textPaletteMade = false;
    mutable QPalette m_textPaletteBase;
    mutable QBrush m_textBrush;
    mutable QPalette m_textPalette;
};
