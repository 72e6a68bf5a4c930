/*
 * Builds EMF files in memory. Each drawing call appends one record to records_, made of type,
 * total size and parameters; it counts the record and numbers each created object from 1. bytes()
 * then prepends an 88-byte header sized from those counts and appends a 20-byte end record. Calls
 * can be chained, and bytes() can be called at any point without changing the writer.
 */
#include "tests/support/EmfWriter.h"

namespace {

enum RecordType : std::uint32_t {
    header = 1,
    endOfFile = 14,
    selectObject = 37,
    createPen = 38,
    createBrushIndirect = 39,
    ellipseRecord = 42,
    rectangleRecord = 43,
};

constexpr std::uint32_t headerBytes = 88;
constexpr int hundredthsOfMillimetrePerInch = 2540;
constexpr int dpi = 96;
constexpr std::uint32_t nullPenStyle = 5;

// QRect's right() is left plus width minus 1, so one is added back; QRect(48, 24, 96, 48) gives
// 48, 24, 144, 72.
MetafileBytes box(QRect rect) {
    MetafileBytes bytes;
    bytes.i32(rect.left()).i32(rect.top()).i32(rect.right() + 1).i32(rect.bottom() + 1);
    return bytes;
}

} // namespace

EmfWriter::EmfWriter(QSize pixels) : pixels_(pixels) {}

EmfWriter& EmfWriter::record(std::uint32_t type, const MetafileBytes& parameters) {
    // The record size includes the 8 bytes of its own type and size fields.
    records_.u32(type).u32(8 + parameters.bytes().size()).raw(parameters.bytes());
    ++recordCount_;
    return *this;
}

// The object index is pre-incremented, so the first object is 1, and select must use these
// numbers.
EmfWriter& EmfWriter::solidBrush(QColor colour) {
    return record(createBrushIndirect,
                  MetafileBytes().i32(++objectCount_).u32(0).colour(colour).u32(0));
}

EmfWriter& EmfWriter::nullPen() {
    return record(
        createPen,
        MetafileBytes().i32(++objectCount_).u32(nullPenStyle).i32(0).i32(0).colour(Qt::black));
}

EmfWriter& EmfWriter::select(int object) {
    return record(selectObject, MetafileBytes().u32(object));
}

EmfWriter& EmfWriter::rectangle(QRect rect) {
    return record(rectangleRecord, box(rect));
}

EmfWriter& EmfWriter::ellipse(QRect rect) {
    return record(ellipseRecord, box(rect));
}

QByteArray EmfWriter::bytes() const {
    const MetafileBytes end = MetafileBytes().u32(endOfFile).u32(20).u32(0).u32(16).u32(20);
    // The frame is in hundredths of a millimetre; 192 pixels give 192 * 2540 / 96 = 5080.
    const int frameWidth = pixels_.width() * hundredthsOfMillimetrePerInch / dpi;
    const int frameHeight = pixels_.height() * hundredthsOfMillimetrePerInch / dpi;
    MetafileBytes file;
    file.u32(header).u32(headerBytes);
    file.i32(0).i32(0).i32(pixels_.width() - 1).i32(pixels_.height() - 1);
    file.i32(0).i32(0).i32(frameWidth).i32(frameHeight);
    file.u32(0x464D4520).u32(0x10000);
    file.u32(headerBytes + records_.bytes().size() + end.bytes().size());
    // The header and end records are counted along with the drawing records, and the handle count
    // is one more than the objects created.
    file.u32(recordCount_ + 2).u16(objectCount_ + 1).u16(0);
    file.u32(0).u32(0).u32(0);
    // A screen of 1024 by 768 pixels at 96 dpi.
    file.i32(1024).i32(768).i32(1024 * 254 / 960).i32(768 * 254 / 960);
    return file.raw(records_.bytes()).raw(end.bytes()).bytes();
}
