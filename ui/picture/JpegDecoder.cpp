#include "ui/picture/ExifOrientation.h"
#include "ui/picture/PictureDecoders.h"
#include "ui/picture/PictureErrors.h"

#include <csetjmp>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

namespace {

// libjpeg reports an error by calling error_exit, which must not return: ours
// jumps back to the step that called libjpeg, keeping the message number.
struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void jumpBack(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->jump, 1);
}

void printNothing(j_common_ptr) {}
void printNothingAtLevel(j_common_ptr, int) {}

// Runs one step of libjpeg's work and tells whether it ended without an error.
// A jump skips every destructor between here and libjpeg, so a step keeps
// nothing with a destructor on the stack; its results stay in libjpeg's struct
// or in objects owned by the caller.
template <typename Step> bool runTrapped(ErrorTrap& trap, Step step) {
    if (setjmp(trap.jump))
        return false;
    step();
    return true;
}

// The smallest of libjpeg's scales n/8 whose output covers displaySize in both
// directions; the whole picture when nothing smaller does or none is asked for.
void chooseScale(jpeg_decompress_struct& info, QSize displaySize) {
    info.scale_denom = 8;
    for (unsigned int n = 1; n < 8 && !displaySize.isEmpty(); ++n) {
        info.scale_num = n;
        jpeg_calc_output_dimensions(&info);
        if (info.output_width >= unsigned(displaySize.width()) &&
            info.output_height >= unsigned(displaySize.height()))
            return;
    }
    info.scale_num = 8;
}

// libjpeg will not turn four-channel pictures into RGB, so they come out as
// CMYK and are converted here. Photoshop writes them inverted, 255 meaning no
// ink, and marks them with its Adobe marker; files that lost the marker on the
// way are inverted all the same, and are read so, as gdk-pixbuf and
// ImageMagick read them.
void convertInvertedCmykToRgb(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        auto* pixel = reinterpret_cast<uchar*>(image.scanLine(y));
        auto* out = reinterpret_cast<QRgb*>(pixel);
        for (int x = 0; x < image.width(); ++x, pixel += 4) {
            const int unblack = pixel[3];
            out[x] =
                qRgb(pixel[0] * unblack / 255, pixel[1] * unblack / 255, pixel[2] * unblack / 255);
        }
    }
}

constexpr int exifMarker = JPEG_APP0 + 1;

// The orientation named by the file's first EXIF block.
int orientationOf(const jpeg_decompress_struct& info) {
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
        const QByteArray payload = QByteArray::fromRawData(
            reinterpret_cast<const char*>(marker->data), qsizetype(marker->data_length));
        if (marker->marker == exifMarker && isExifPayload(payload))
            return exifOrientation(payload);
    }
    return 1;
}

struct OutputShape {
    J_COLOR_SPACE colorSpace;
    QImage::Format format;
};

OutputShape outputShapeFor(J_COLOR_SPACE source) {
    switch (source) {
    case JCS_GRAYSCALE:
        return {JCS_GRAYSCALE, QImage::Format_Grayscale8};
    case JCS_CMYK:
    case JCS_YCCK:
        return {JCS_CMYK, QImage::Format_RGB32};
    default:
        return {JCS_RGB, QImage::Format_RGB888};
    }
}

class JpegDecompressor {
public:
    JpegDecompressor() {
        info_.err = jpeg_std_error(&trap_.manager);
        trap_.manager.error_exit = jumpBack;
        trap_.manager.output_message = printNothing;
        trap_.manager.emit_message = printNothingAtLevel;
        jpeg_create_decompress(&info_);
        // No picture within the limit needs more; a hostile progressive file
        // asking for more coefficient memory is refused.
        info_.mem->max_memory_to_use = pictureMemoryLimit;
    }
    ~JpegDecompressor() { jpeg_destroy_decompress(&info_); }
    JpegDecompressor(const JpegDecompressor&) = delete;
    JpegDecompressor& operator=(const JpegDecompressor&) = delete;

    PictureLoad decode(const QByteArray& bytes, QSize displaySize) {
        if (!runTrapped(trap_, [&] { readHeader(bytes); }))
            return failure();
        if (!fitsPictureMemoryLimit(info_.image_width, info_.image_height))
            return pictureError(jpegTooLargeError());
        const OutputShape shape = outputShapeFor(info_.jpeg_color_space);
        info_.out_color_space = shape.colorSpace;
        const int orientation = orientationOf(info_);
        // The display size is asked of the upright picture: after a quarter
        // turn the stored picture's width must cover the display's height.
        const QSize storedDisplaySize =
            exifOrientationSwapsSides(orientation) ? displaySize.transposed() : displaySize;
        if (!runTrapped(trap_, [&] { start(storedDisplaySize); }))
            return failure();
        QImage image(int(info_.output_width), int(info_.output_height), shape.format);
        if (image.isNull())
            return pictureError(jpegError(JERR_OUT_OF_MEMORY));
        if (!runTrapped(trap_, [&] { readRows(image); }))
            return failure();
        if (shape.colorSpace == JCS_CMYK)
            convertInvertedCmykToRgb(image);
        image = uprightImage(std::move(image), orientation);
        if (image.isNull())
            return pictureError(jpegError(JERR_OUT_OF_MEMORY));
        return {image, {}};
    }

private:
    void readHeader(const QByteArray& bytes) {
        jpeg_mem_src(&info_, reinterpret_cast<const unsigned char*>(bytes.constData()),
                     static_cast<unsigned long>(bytes.size()));
        jpeg_save_markers(&info_, exifMarker, 0xffff);
        jpeg_read_header(&info_, TRUE);
    }

    void start(QSize displaySize) {
        chooseScale(info_, displaySize);
        jpeg_start_decompress(&info_);
    }

    // Data cut short inside the scan is only a warning: libjpeg fills the rest
    // with grey and the part decoded is shown.
    void readRows(QImage& image) {
        for (JDIMENSION read = 1; read == 1 && info_.output_scanline < info_.output_height;) {
            JSAMPROW row = image.scanLine(int(info_.output_scanline));
            read = jpeg_read_scanlines(&info_, &row, 1);
        }
    }

    PictureLoad failure() const { return pictureError(jpegError(trap_.manager.msg_code)); }

    ErrorTrap trap_{};
    jpeg_decompress_struct info_{};
};

} // namespace

QString jpegTooLargeError() {
    return jpegError(JERR_IMAGE_TOO_BIG);
}

PictureLoad decodeJpeg(const QByteArray& bytes, QSize displaySize) {
    return JpegDecompressor().decode(bytes, displaySize);
}
