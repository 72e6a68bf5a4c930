#pragma once

#include "tests/support/MetafileBytes.h"

#include <QPolygon>
#include <QRect>

#include <initializer_list>

// Writes small Windows metafiles for the tests: the placeable header, the
// standard header, objects, shapes, text and the end record. Objects take the
// lowest free index, as in Windows: the first created is 0.
class WmfWriter {
public:
    // frame is in logical units, unitsPerInch of which make an inch.
    explicit WmfWriter(QRect frame, int unitsPerInch = 96);

    // Any record, from its function number and 16-bit parameters.
    WmfWriter& record(std::uint16_t function, std::initializer_list<std::uint16_t> parameters);
    WmfWriter& record(std::uint16_t function, const MetafileBytes& parameters);

    WmfWriter& solidBrush(QColor colour);
    WmfWriter& pen(QColor colour, int width = 1);
    WmfWriter& nullPen();
    // lfHeight as it stands: negative for the characters' own height.
    WmfWriter& font(int height, std::uint8_t charset, const QByteArray& face);
    WmfWriter& select(int object);
    // A window of the file's own, set after the one the constructor sets to
    // the frame.
    WmfWriter& window(QRect window);
    WmfWriter& excludeClip(QRect rect);
    WmfWriter& intersectClip(QRect rect);
    WmfWriter& rectangle(QRect box);
    WmfWriter& ellipse(QRect box);
    WmfWriter& polygon(const QPolygon& points);
    WmfWriter& pie(QRect box, QPoint start, QPoint end);
    WmfWriter& textOut(QPoint at, const QByteArray& text);
    // The same text with explicit advances, which libwmf plays byte by byte.
    WmfWriter& extTextOut(QPoint at, const QByteArray& text, int advance);

    QByteArray bytes() const;
    QByteArray bytesWithoutPlaceableHeader() const;

    static constexpr qsizetype placeableSize = 22;

private:
    QRect frame_;
    int unitsPerInch_;
    MetafileBytes records_;
    std::uint32_t largestRecordWords_ = 3;
    int objectCount_ = 0;
};
