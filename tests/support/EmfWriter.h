#pragma once

#include "tests/support/MetafileBytes.h"

#include <QRect>

// Writes small enhanced metafiles for the tests: a header, objects, a few
// shapes and the end record. Coordinates are pixels at 96 dpi.
class EmfWriter {
public:
    explicit EmfWriter(QSize pixels);

    EmfWriter& solidBrush(QColor colour);
    EmfWriter& nullPen();
    EmfWriter& select(int object);
    EmfWriter& rectangle(QRect box);
    EmfWriter& ellipse(QRect box);

    QByteArray bytes() const;

    // Where the header keeps the file's size and its frame.
    static constexpr qsizetype fileSizeAt = 48;
    static constexpr qsizetype frameAt = 24;

private:
    EmfWriter& record(std::uint32_t type, const MetafileBytes& parameters);

    QSize pixels_;
    MetafileBytes records_;
    int recordCount_ = 0;
    int objectCount_ = 0;
};
