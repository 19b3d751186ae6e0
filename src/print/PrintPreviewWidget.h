#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QRectF>
#include <QWidget>

class QLabel;
class QPushButton;
class QSpinBox;

// What a preview shows: pages laid out on demand and painted one at a time.
class PreviewSource
{
public:
    virtual ~PreviewSource() = default;
    // Lays the pages out again; returns their number.
    virtual int layoutPages() = 0;
    // The paper and the printable page on it, in device pixels.
    virtual QRectF previewPaperRect() const = 0;
    virtual QRectF previewPageRect() const = 0;
    // Paints page (from 1) with the origin at the page rectangle's top left.
    virtual void paintPreviewPage(QPainter* painter, int page) = 0;
};

// The pages of a source one below the other, each scaled to fit the view. Only the pages in
// view are painted, so a table of many thousand pages previews as fast as one of two; refresh
// requests made in one turn of the event loop lay the pages out once.
class PageView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit PageView(PreviewSource* source, QWidget* parent = nullptr);

    int pageCount() const { return m_pageCount; }
    int currentPage() const { return m_currentPage; }
    void setCurrentPage(int page);
    // Lays out again once control returns to the event loop; refresh() does so at once.
    void updatePreview();
    void refresh();
    // The pages painted by the last paint of the view.
    QList<int> paintedPages() const { return m_painted; }

signals:
    void previewChanged();
    void currentPageChanged(int page);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double scale() const;
    int pageStride() const;
    QSize scaledPaper() const;
    void updateScrollBars();
    void followScroll();

    PreviewSource* m_source;
    int m_pageCount = 0;
    int m_currentPage = 1;
    bool m_pending = false;
    QList<int> m_painted;
};

// A page view with a navigation bar: first, previous, next and last page, the page number
// and the page count. The button icons follow buttonColor (set by the style sheet).
class PrintPreviewWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor buttonColor READ buttonColor WRITE setButtonColor NOTIFY buttonColorChanged)

public:
    explicit PrintPreviewWidget(PreviewSource* source, QWidget* parent = nullptr);

    PageView* preview() const { return m_preview; }
    QSpinBox* pageBox() const { return m_pageBox; }
    QLabel* pageCountLabel() const { return m_countLabel; }
    QColor buttonColor() const { return m_buttonColor; }
    void setButtonColor(const QColor& color);
    void updatePreview();

public slots:
    void onFirstPage();
    void onPreviousPage();
    void onNextPage();
    void onLastPage();
    void onPageChanged(int page_num);
    void updatePageCount();
    void onPreviewChanged();

signals:
    void buttonColorChanged();

private:
    void showPage(int page);

    PageView* m_preview;
    QPushButton* m_first;
    QPushButton* m_previous;
    QPushButton* m_next;
    QPushButton* m_last;
    QSpinBox* m_pageBox;
    QLabel* m_countLabel;
    int m_currentPage = 1;
    QColor m_buttonColor;
};
