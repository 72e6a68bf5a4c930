/*
 * Builds a Windows metafile in memory. Each call appends one record to records_, counts the
 * objects created and tracks the largest record size. bytes and bytesWithoutPlaceableHeader wrap
 * the records in headers computed from those counters at call time, so they can be called more
 * than once, with more records added in between. The constructor writes the window origin and
 * extent from the frame and a transparent background mode, so every file starts with them.
 */
#include "tests/support/WmfWriter.h"

#include <algorithm>

namespace {

enum Function : std::uint16_t {
    setBkMode = 0x0102,
    setWindowOrg = 0x020B,
    setWindowExt = 0x020C,
    selectObject = 0x012D,
    excludeClipRect = 0x0415,
    intersectClipRect = 0x0416,
    createPenIndirect = 0x02FA,
    createFontIndirect = 0x02FB,
    createBrushIndirect = 0x02FC,
    polygonRecord = 0x0324,
    ellipseRecord = 0x0418,
    rectangleRecord = 0x041B,
    textOutRecord = 0x0521,
    extTextOutRecord = 0x0A32,
    pieRecord = 0x081A,
};

constexpr std::uint16_t transparentBackground = 1;
constexpr std::uint16_t nullPenStyle = 5;

// QRect's right and bottom are inclusive, so 1 is added to make them exclusive, and the values are
// written in the reversed order the records take. QRect(10,20,30,40) writes 60, 40, 20, 10.
MetafileBytes box(QRect rect) {
    MetafileBytes bytes;
    bytes.i16(rect.bottom() + 1).i16(rect.right() + 1).i16(rect.top()).i16(rect.left());
    return bytes;
}

// Record sizes are counted in 16-bit words, so text and face names are padded with one zero byte
// to an even length.
QByteArray evenLength(QByteArray bytes) {
    if (bytes.size() % 2)
        bytes.append('\0');
    return bytes;
}

} // namespace

WmfWriter::WmfWriter(QRect frame, int unitsPerInch) : frame_(frame), unitsPerInch_(unitsPerInch) {
    window(frame);
    record(setBkMode, {transparentBackground});
}

WmfWriter& WmfWriter::record(std::uint16_t function,
                             std::initializer_list<std::uint16_t> parameters) {
    MetafileBytes bytes;
    for (std::uint16_t parameter : parameters)
        bytes.u16(parameter);
    return record(function, bytes);
}

WmfWriter& WmfWriter::record(std::uint16_t function, const MetafileBytes& parameters) {
    // The size in words includes the 3-word record header: a 4-byte size and a 2-byte function.
    // setBkMode with one parameter gives 3+1=4 words.
    const auto words = static_cast<std::uint32_t>(3 + parameters.bytes().size() / 2);
    // The starting value of 3 is the size of the end record, which every file has.
    largestRecordWords_ = std::max(largestRecordWords_, words);
    records_.u32(words).u16(function).raw(parameters.bytes());
    return *this;
}

WmfWriter& WmfWriter::solidBrush(QColor colour) {
    // Objects are counted and never deleted, so the header's object count is the number of create
    // calls made.
    ++objectCount_;
    // Brush fields: style 0, the colour, hatch 0.
    return record(createBrushIndirect, MetafileBytes().u16(0).colour(colour).u16(0));
}

WmfWriter& WmfWriter::pen(QColor colour, int width) {
    ++objectCount_;
    // Pen fields: style, width as an x value with 0 for y, then the colour.
    return record(createPenIndirect, MetafileBytes().u16(0).i16(width).i16(0).colour(colour));
}

WmfWriter& WmfWriter::nullPen() {
    ++objectCount_;
    return record(createPenIndirect,
                  MetafileBytes().u16(nullPenStyle).i16(0).i16(0).colour(Qt::black));
}

WmfWriter& WmfWriter::font(int height, std::uint8_t charset, const QByteArray& face) {
    ++objectCount_;
    MetafileBytes bytes;
    // Font fields in order: height, width, escapement, orientation and weight 400. Then come
    // italic, underline, strike-out, charset, output precision, clip precision, quality, and pitch
    // and family.
    bytes.i16(height).i16(0).i16(0).i16(0).i16(400);
    bytes.u8(0).u8(0).u8(0).u8(charset).u8(0).u8(0).u8(0).u8(0);
    return record(createFontIndirect, bytes.raw(evenLength(face + '\0')));
}

WmfWriter& WmfWriter::select(int object) {
    // The index is whatever the caller gives; the writer keeps no table to check it against.
    return record(selectObject, {static_cast<std::uint16_t>(object)});
}

WmfWriter& WmfWriter::window(QRect window) {
    // These records take y before x, so top comes before left and height before width.
    record(setWindowOrg,
           {static_cast<std::uint16_t>(window.top()), static_cast<std::uint16_t>(window.left())});
    return record(setWindowExt, {static_cast<std::uint16_t>(window.height()),
                                 static_cast<std::uint16_t>(window.width())});
}

WmfWriter& WmfWriter::excludeClip(QRect rect) {
    return record(excludeClipRect, box(rect));
}

WmfWriter& WmfWriter::intersectClip(QRect rect) {
    return record(intersectClipRect, box(rect));
}

WmfWriter& WmfWriter::rectangle(QRect rect) {
    return record(rectangleRecord, box(rect));
}

WmfWriter& WmfWriter::ellipse(QRect rect) {
    return record(ellipseRecord, box(rect));
}

WmfWriter& WmfWriter::polygon(const QPolygon& points) {
    MetafileBytes bytes;
    // A point count followed by x,y pairs; unlike the other records, this one keeps x before y.
    bytes.i16(points.size());
    for (const QPoint& point : points)
        bytes.i16(point.x()).i16(point.y());
    return record(polygonRecord, bytes);
}

WmfWriter& WmfWriter::pie(QRect rect, QPoint start, QPoint end) {
    MetafileBytes bytes;
    // The end point precedes the start, each written y first, and the bounding box follows.
    bytes.i16(end.y()).i16(end.x()).i16(start.y()).i16(start.x());
    return record(pieRecord, bytes.raw(box(rect).bytes()));
}

WmfWriter& WmfWriter::textOut(QPoint at, const QByteArray& text) {
    MetafileBytes bytes;
    // Character count, the padded text, then y and x.
    bytes.i16(text.size()).raw(evenLength(text)).i16(at.y()).i16(at.x());
    return record(textOutRecord, bytes);
}

WmfWriter& WmfWriter::extTextOut(QPoint at, const QByteArray& text, int advance) {
    MetafileBytes bytes;
    // Position, character count, options 0 (so no clip rectangle follows), the padded text, then
    // one advance per byte of the text.
    bytes.i16(at.y()).i16(at.x()).i16(text.size()).u16(0).raw(evenLength(text));
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes.i16(advance);
    return record(extTextOutRecord, bytes);
}

QByteArray WmfWriter::bytesWithoutPlaceableHeader() const {
    // The end record: a size of 3 words and function 0.
    const MetafileBytes end = MetafileBytes().u32(3).u16(0);
    // File size in words: the 9-word header plus all the records plus the end record.
    const auto words =
        static_cast<std::uint32_t>(9 + (records_.bytes().size() + end.bytes().size()) / 2);
    MetafileBytes file;
    // Type, header size in words (the 9 above), version, file size, object count, largest record,
    // and a zero parameter count.
    file.u16(1).u16(9).u16(0x0300).u32(words).u16(objectCount_).u32(largestRecordWords_).u16(0);
    return file.raw(records_.bytes()).raw(end.bytes()).bytes();
}

QByteArray WmfWriter::bytes() const {
    MetafileBytes header;
    header.u32(0x9AC6CDD7).u16(0);
    header.i16(frame_.left()).i16(frame_.top()).i16(frame_.right() + 1).i16(frame_.bottom() + 1);
    header.u16(unitsPerInch_).u32(0);
    // The checksum XORs the ten little-endian 16-bit words before it, 20 bytes in all. With the
    // checksum itself that makes placeableSize's 22.
    std::uint16_t checksum = 0;
    for (qsizetype at = 0; at < header.bytes().size(); at += 2)
        checksum ^= static_cast<std::uint8_t>(header.bytes()[at]) |
                    static_cast<std::uint8_t>(header.bytes()[at + 1]) << 8;
    return header.u16(checksum).raw(bytesWithoutPlaceableHeader()).bytes();
}
