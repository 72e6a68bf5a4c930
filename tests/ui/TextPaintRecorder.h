#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QStringList>

#include <memory>

// A paint device that keeps the texts painted on it and draws nothing, for
// telling what a widget shows whatever the font.
class TextPaintRecorder : public QPaintDevice {
public:
    explicit TextPaintRecorder(QSize size);
    ~TextPaintRecorder() override;

    QStringList texts() const;
    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    QSize size_;
    std::unique_ptr<Engine> engine_;
};
