/*
 * Catches the strings that painting code draws, so a test can compare them without looking at
 * pixels. QPainter takes its engine from the device and sends the drawing to it; the text override
 * alone keeps anything, adding to a list that texts() returns. The list is never cleared, so a
 * second painting on the same device adds to the first.
 */
#pragma once

// The texts a painter is asked to draw, in the order drawn, on a device that paints nothing:
//
//     support::TextRecordingDevice device(QSize(800, 600));
//     QPainter painter(&device);
//     widget.paintInto(&painter);
//     painter.end();
//     device.texts();

#include <QPaintDevice>
#include <QPaintEngine>
#include <QSize>
#include <QStringList>

#include <climits>

namespace support {

class TextRecordingEngine : public QPaintEngine
{
public:
    // Claiming all features keeps QPainter from emulating missing ones, which could turn text into
    // paths that drawPath() drops.
    TextRecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawLines(const QLineF*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    // One entry per text item: a string that Qt breaks into two lines arrives as two entries.
    void drawTextItem(const QPointF&, const QTextItem& item) override { m_texts << item.text(); }
    Type type() const override { return QPaintEngine::User; }

    QStringList m_texts;
};

// A device of the given size in pixels at 96 dots per inch.
class TextRecordingDevice : public QPaintDevice
{
public:
    explicit TextRecordingDevice(QSize size = QSize(800, 1100))
        : m_size(size)
    {
    }
    QPaintEngine* paintEngine() const override { return &m_engine; }
    QStringList texts() const { return m_engine.m_texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        // 25.4 mm per inch at 96 dots, in whole numbers and rounded down: 800 * 254 / 960 = 211
        // mm.
        case PdmWidthMM:
            return m_size.width() * 254 / 960;
        case PdmHeightMM:
            return m_size.height() * 254 / 960;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    QSize m_size;
    // mutable because paintEngine() is const but has to return a non-const pointer.
    mutable TextRecordingEngine m_engine;
};

} // namespace support
