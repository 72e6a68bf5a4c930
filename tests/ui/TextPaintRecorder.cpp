/*
 * A paint device of a fixed size at 96 dots per inch whose engine draws nothing and keeps the text
 * of each text item it is handed. Rendering a widget onto it therefore lists the strings the
 * widget painted, in order, whatever the font does to pixels.
 */
#include "tests/ui/TextPaintRecorder.h"

#include <climits>

class TextPaintRecorder::Engine : public QPaintEngine {
public:
    // Claims every feature so QPainter hands calls straight to it instead of emulating them.
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
    Type type() const override { return QPaintEngine::User; }

    QStringList texts;
};

TextPaintRecorder::TextPaintRecorder(QSize size) : size_(size), engine_(new Engine) {}

TextPaintRecorder::~TextPaintRecorder() = default;

QStringList TextPaintRecorder::texts() const {
    return engine_->texts;
}

QPaintEngine* TextPaintRecorder::paintEngine() const {
    return engine_.get();
}

int TextPaintRecorder::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return size_.width();
    case PdmHeight:
        return size_.height();
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmWidthMM:
        // Millimetres at 96 dpi are pixels × 25.4 / 96, kept in integers as × 254 / 960, so 960
        // pixels give 254 mm.
        return size_.width() * 254 / 960;
    case PdmHeightMM:
        return size_.height() * 254 / 960;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return INT_MAX;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}
