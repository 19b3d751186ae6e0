/*
 * Declares the dialog that turns a chart into a file, a printed page or a clipboard copy. Its two
 * constructors give the two forms, and only the save form takes a suggested name. The format list,
 * the option pages and the preview are separate widgets held as pointers, with slots for format,
 * size, save, cancel and preview events. Private helpers build the pages, settle the colours and
 * write through an image, SVG or PDF path. The questions to the user go through two replaceable
 * function members.
 */
#pragma once

#include "settings/Settings.h"

#include <QColor>
#include <QDialog>
#include <QSize>

#include <functional>
#include <memory>
#include <utility>

// Named only, since the header uses these types through pointers; an includer that calls into one
// of them must include its header itself.
class Chart;
class PrintOptionsWidget;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPainter;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QStackedWidget;

// The dialog that saves the chart to a file (PNG, JPEG, BMP, TIFF, WEBP, ICO, SVG, PDF or paper)
// or copies it to the clipboard, with a live preview and the options of each format.
class ChartExportWindow : public QDialog
{
    Q_OBJECT

public:
    // The save form; fileName is the suggested name without extension.
    ChartExportWindow(Chart* chart, int chartType, QString fileName, Settings settings, QWidget* parent = nullptr);
    // The clipboard form.
    ChartExportWindow(Chart* chart, int chartType, Settings settings, QWidget* parent = nullptr);
    // Has to be defined where QPrinter is a complete type: the unique_ptr member cannot delete a
    // class that is only forward-declared, so an inline default here would not compile for
    // includers that lack the QPrinter header.
    ~ChartExportWindow() override;

    QColor resolveTextColor(const QColor& background) const;
    void copyToClipboard();
    // Writes (or prints, for an empty path) in the chosen format; false when nothing was written.
    bool exportToFile(const QString& path);
    void paintPrintPage(QPainter* painter, const QRectF& page);

    // Choosers that tests replace: the save-file question and the colour question.
    using SaveFileChooser = std::function<QString(QWidget*, const QString& title, const QString& suggestion,
                                                  const QString& filter)>;
    using ColorChooser = std::function<QColor(const QColor& initial, QWidget* parent, const QString& title)>;
    // Replaces the chooser held so far, so it must be called before the action that asks the
    // question.
    void setSaveFileChooser(SaveFileChooser chooser) { m_chooseFile = std::move(chooser); }
    void setColorChooser(ColorChooser chooser) { m_chooseColor = std::move(chooser); }

    // Controls, for tests.
    QComboBox* formatCombo() const { return m_format; }
    QSpinBox* widthSpin() const { return m_width; }
    QSpinBox* heightSpin() const { return m_height; }
    QButtonGroup* backgroundGroup() const { return m_background; }
    QButtonGroup* textGroup() const { return m_text; }
    QButtonGroup* plotsGroup() const { return m_plots; }
    QCheckBox* svgScalable() const { return m_svgScalable; }
    QSpinBox* svgWidthSpin() const { return m_svgWidth; }
    QSpinBox* svgHeightSpin() const { return m_svgHeight; }
    QCheckBox* webpLossless() const { return m_webpLossless; }
    QComboBox* icoSizeCombo() const { return m_icoSize; }
    QPushButton* aspectButton() const { return m_aspect; }
    PrintOptionsWidget* printOptions() const { return m_printOptions; }
    QLabel* previewLabel() const { return m_previewLabel; }
    QWidget* optionsPage(int index) const;
    QString fileName() const { return m_fileName; }

public slots:
    void onFormatChanged(int index);
    void onAspectRatioToggled(bool maintain);
    void onWidthChanged(int value);
    void onHeightChanged(int value);
    void onSaveClicked();
    void onCancelClicked();
    void updatePreview();
    // Has the signature of QPrintPreviewWidget's paintRequested signal, which Qt emits when the
    // preview needs its pages drawn onto the given printer.
    void onPaintRequested(QPrinter* printer);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initialize();
    // The width and height fields of a page, starting at the chart's size.
    std::pair<QSpinBox*, QSpinBox*> sizeFields(QWidget* parent, const QString& suffix) const;
    void setupUi();
    QWidget* buildPngPage();
    QWidget* buildJpegPage();
    QWidget* buildTiffPage();
    QWidget* buildWebpPage();
    QWidget* buildIcoPage();
    QWidget* buildSvgPage();
    QWidget* buildPdfOptions();
    // Gives two results: the group box as return value and the combo inside it through the out
    // pointer, so a page can keep the combo in a member of its own such as m_pngDpi.
    QGroupBox* buildDpiGroup(const QString& initial, QComboBox** combo);
    QGroupBox* buildQualityGroup(const QString& title, QSlider** slider);
    void buildColorOptions();
    void placeColorOptions();
    QString formatText() const;
    bool transparencyAllowed(const QString& format) const;
    // The chosen background; transparent only where allowTransparent and it is chosen.
    QColor backgroundColor(bool allowTransparent) const;
    void styleSwatch(QPushButton* swatch, const QColor& colour);
    bool renderImage(const QString& path, const QString& format, bool transparent, int quality, qreal pixelRatio);
    bool writeSvg(const QString& path);
    bool printPdf(const QString& path);
    void warnWriteFailure(const QString& path);

    // A plain pointer that does not turn null when the chart is destroyed, so the chart must
    // outlive every use this window makes of it.
    Chart* m_chart = nullptr;
    int m_chartType = 0;
    QString m_fileName;
    QSize m_chartSize;
    double m_aspectRatio = 1.0;
    Settings m_settings;
    bool m_clipboard = false;
    bool m_maintainAspect = true;
    // Starts as the light grey with 192 in each channel.
    QColor m_customBackground{0xc0, 0xc0, 0xc0};
    QColor m_customText{Qt::black};
    // Owned by the window. Members are destroyed before the QDialog base deletes its child
    // widgets, so the printer goes first.
    std::unique_ptr<QPrinter> m_printer;
    PrintOptionsWidget* m_printOptions = nullptr;

    // The control pointers from here on start null and the accessors above hand them out
    // unchecked, so they are of use only once the controls are built.
    QComboBox* m_format = nullptr;
    QStackedWidget* m_pages = nullptr;
    QStackedWidget* m_previewStack = nullptr;
    QLabel* m_previewLabel = nullptr;
    QPrintPreviewWidget* m_printPreview = nullptr;
    QSpinBox* m_width = nullptr;
    QSpinBox* m_height = nullptr;
    QPushButton* m_aspect = nullptr;
    QComboBox* m_pngDpi = nullptr;
    QSlider* m_jpegQuality = nullptr;
    QComboBox* m_jpegDpi = nullptr;
    QComboBox* m_tiffCompression = nullptr;
    QComboBox* m_tiffDpi = nullptr;
    QCheckBox* m_webpLossless = nullptr;
    QGroupBox* m_webpQualityGroup = nullptr;
    QSlider* m_webpQuality = nullptr;
    QComboBox* m_webpDpi = nullptr;
    QComboBox* m_icoSize = nullptr;
    QCheckBox* m_icoMultiple = nullptr;
    QCheckBox* m_svgScalable = nullptr;
    QGroupBox* m_svgFixed = nullptr;
    QSpinBox* m_svgWidth = nullptr;
    QSpinBox* m_svgHeight = nullptr;
    QComboBox* m_svgUnits = nullptr;
    QSpinBox* m_svgPrecision = nullptr;
    QGroupBox* m_backgroundBox = nullptr;
    QGroupBox* m_textBox = nullptr;
    QGroupBox* m_plotsBox = nullptr;
    QButtonGroup* m_background = nullptr;
    QButtonGroup* m_text = nullptr;
    QButtonGroup* m_plots = nullptr;
    QPushButton* m_backgroundSwatch = nullptr;
    QPushButton* m_textSwatch = nullptr;
    QPushButton* m_saveButton = nullptr;
    // An empty std::function throws when called, so both choosers need a target before a question
    // is asked.
    SaveFileChooser m_chooseFile;
    ColorChooser m_chooseColor;
};
