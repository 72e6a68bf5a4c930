/*
 * Checks that the EMF and WMF decoders refuse hand-damaged copies of fixture metafiles with the
 * metafile error message and a null image. Each DamageCase row pairs a fixture builder and its
 * decoder with a Damage, a function that receives the intact bytes by value and returns a damaged
 * copy. The factories below build these Damage functions as lambdas that capture an offset and a
 * value. The single parameterised test decodes the intact file first and then its damaged copy, so
 * every refusal can be laid to the damage alone.
 */
#include "tests/support/EmfWriter.h"
#include "tests/support/FileFields.h"
#include "tests/support/MetafileBytes.h"
#include "tests/support/MetafileFixtures.h"
#include "tests/support/WmfWriter.h"
#include "ui/picture/PictureDecoders.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Damage = std::function<QByteArray(QByteArray)>;

// One row of the table: name becomes the test's suffix, so it must be unique and hold only
// letters, digits or underscores; file rebuilds the intact bytes on each call.
struct DamageCase {
    const char* name;
    QByteArray (*file)();
    PictureLoad (*decode)(const QByteArray&, QSize);
    Damage damage;
};

Damage emptied() {
    return [](QByteArray) { return QByteArray(); };
}

// QByteArray::left returns the whole array when keep is at least its size, so a cut only damages
// files longer than keep; cutAt(60) keeps bytes 0 to 59.
Damage cutAt(qsizetype keep) {
    return [keep](QByteArray bytes) { return bytes.left(keep); };
}

// Rounds down: a 101-byte file keeps its first 50 bytes.
Damage cutInHalf() {
    return [](QByteArray bytes) { return bytes.left(bytes.size() / 2); };
}

// Overwrites the four bytes at offset at through putU32, on the copy the lambda received, leaving
// the caller's array untouched.
Damage u32At(qsizetype at, std::uint32_t value) {
    return [at, value](QByteArray bytes) {
        putU32(bytes, at, value);
        return bytes;
    };
}

Damage u16At(qsizetype at, std::uint16_t value) {
    return [at, value](QByteArray bytes) {
        putU16(bytes, at, value);
        return bytes;
    };
}

// The first record after the standard header: SetWindowOrg.
constexpr qsizetype wmfFirstRecord = WmfWriter::placeableSize + 18;
// The third 32-bit value of the EMF header's frame rectangle, its right edge, since EMF orders the
// frame left, top, right, bottom.
constexpr qsizetype emfFrameRight = EmfWriter::frameAt + 8;

// Drops the placeable header so the file begins at the standard header; every later field then
// sits placeableSize bytes earlier, which the WmfPlainRecordBeyondTheFile row allows for.
QByteArray wmfWithoutPlaceableHeader() {
    return wmfWithRectangle().mid(WmfWriter::placeableSize);
}

// Offsets follow the EMF and WMF layouts: 0 and 4 are the EMF header record's type and size, and
// 64 is its description offset; for WMF, 10, 12 and 14 are the placeable header's right, bottom
// and units per inch, and placeableSize + 12 is the standard header's largest-record size.
const DamageCase damageCases[] = {
    {"EmfEmpty", emfWithRectangle, decodeEmf, emptied()},
    {"EmfCutInsideTheHeader", emfWithRectangle, decodeEmf, cutAt(60)},
    {"EmfCutShort", emfWithRectangle, decodeEmf, cutInHalf()},
    {"EmfWrongSignature", emfWithRectangle, decodeEmf, u32At(40, 0x464D4521)},
    {"EmfNotAHeaderRecord", emfWithRectangle, decodeEmf, u32At(0, 2)},
    {"EmfHeaderRecordBeyondTheFile", emfWithRectangle, decodeEmf, u32At(4, 0x10000)},
    {"EmfFileSizeBeyondTheFile", emfWithRectangle, decodeEmf,
     u32At(EmfWriter::fileSizeAt, 0x10000)},
    // libemf2svg reads a description up to its null character, here past the
    // end of the file.
    {"EmfDescriptionOutsideTheHeader", emfWithRectangle, decodeEmf,
     [](QByteArray bytes) {
         // Subtracting 4 keeps the offset itself inside the file; only the search for the text's
         // end then runs past it.
         putU32(bytes, 64, static_cast<std::uint32_t>(bytes.size() - 4));
         return bytes;
     }},
    {"EmfFrameOfZeroWidth", emfWithRectangle, decodeEmf, u32At(emfFrameRight, 0)},
    {"EmfFrameOfAbsurdSize", emfWithRectangle, decodeEmf, u32At(emfFrameRight, 0x7FFFFFFF)},
    {"WmfEmpty", wmfWithRectangle, decodeWmf, emptied()},
    {"WmfCutInsideThePlaceableHeader", wmfWithRectangle, decodeWmf, cutAt(12)},
    {"WmfCutShort", wmfWithRectangle, decodeWmf, cutInHalf()},
    {"WmfWrongKey", wmfWithRectangle, decodeWmf, u32At(0, 0x9AC6CDD8)},
    {"WmfWrongHeaderSize", wmfWithRectangle, decodeWmf, u16At(WmfWriter::placeableSize + 2, 10)},
    {"WmfRecordBeyondTheFile", wmfWithRectangle, decodeWmf, u32At(wmfFirstRecord, 0x7FFF)},
    {"WmfPlainRecordBeyondTheFile", wmfWithoutPlaceableHeader, decodeWmf,
     u32At(wmfFirstRecord - WmfWriter::placeableSize, 0x7FFF)},
    {"WmfLargestRecordBeyondTheFile", wmfWithRectangle, decodeWmf,
     u32At(WmfWriter::placeableSize + 12, 0x6F637411)},
    {"WmfFrameOfZeroWidth", wmfWithRectangle, decodeWmf, u16At(10, 0)},
    {"WmfNoUnitsPerInch", wmfWithRectangle, decodeWmf, u16At(14, 0)},
    // One unit an inch: 32767 inches wide, far beyond the memory limit.
    {"WmfFrameOfAbsurdSize", wmfWithRectangle, decodeWmf,
     [](QByteArray bytes) {
         putU16(bytes, 10, 0x7FFF);
         putU16(bytes, 12, 0x7FFF);
         putU16(bytes, 14, 1);
         return bytes;
     }},
};

class DamagedMetafile : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedMetafile, IsRefusedWhereTheIntactFileLoads) {
    const DamageCase& c = GetParam();
    const QByteArray intact = c.file();
    // Proves the fixture and every offset in the row are sound, so the refusal below can only come
    // from the damage.
    ASSERT_TRUE(c.decode(intact, {}).ok());
    // c.damage takes intact by value, so each case works on its own copy.
    const PictureLoad load = c.decode(c.damage(intact), {});
    EXPECT_FALSE(load.ok());
    EXPECT_EQ(load.error, QStringLiteral("メタファイルが不正です"));
    // A refused file must not leave a partly drawn image behind.
    EXPECT_TRUE(load.image.isNull());
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedMetafile, testing::ValuesIn(damageCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
