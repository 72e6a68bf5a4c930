// Paging through cards whose pictures are slow to decode: 12-megapixel JPEGs,
// HEICs and a WMF that changes its clipping thousands of times. The pictures
// decode away from the window's thread, so the window should never stop for
// longer than a frame or two; the figure is the longest time the event loop
// was away (a click's handling or one round of events), next to what each
// picture takes to decode. Paged twice: once as a user holding the next key
// (a click every 30 ms, most pictures dropped before they come), once as a
// user who waits for every picture. Run offscreen; the first argument sets
// the number of cards (60).
#include "bench/ui/BenchWindow.h"
#include "tests/support/CatalogueGenerator.h"
#include "tests/support/HeifSamples.h"
#include "tests/support/PictureSamples.h"
#include "tests/support/WmfWriter.h"
#include "ui/cardpage/PictureArea.h"
#include "ui/common/PictureRequests.h"
#include "ui/encoding/Cp932.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace {

constexpr int heldKeyIntervalMs = 30;
constexpr qint64 stallTargetMs = 50;

// A shape drawn into each of thousands of holes before it is excluded from
// the clipping, as drawings from CAD and charting programs do.
QByteArray clippedDrawing(int holes) {
    constexpr int perRow = 80;
    const auto hole = [](int number) {
        return QRect((number % perRow) * 4 + 1, (number / perRow) * 4 + 1, 2, 2);
    };
    const QRect frame(0, 0, perRow * 4, (holes / perRow + 1) * 4);
    WmfWriter wmf(frame);
    wmf.solidBrush(QColor(200, 30, 40)).select(0).nullPen().select(1).intersectClip(frame);
    for (int number = 0; number < holes; ++number)
        wmf.rectangle(hole(number)).excludeClip(hole(number));
    return wmf.solidBrush(QColor(40, 90, 200)).select(2).rectangle(frame).bytes();
}

struct Sample {
    QString path;
    QString what;
};

Sample write(const QString& folder, const QString& name, const QString& what,
             const QByteArray& bytes) {
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    return {path, what};
}

double medianDecodeMs(const QString& path, QSize size) {
    std::vector<double> times;
    for (int run = 0; run < 3; ++run) {
        PictureLoad load;
        times.push_back(secondsOf([&] { load = loadPicture(path, size); }) * 1e3);
        if (!load.ok())
            std::printf("  NOTE: %s refused: %s\n", qPrintable(path), qPrintable(load.error));
    }
    std::sort(times.begin(), times.end());
    return times[1];
}

// The longest time the window's thread was away from its event loop.
class StallWatch {
public:
    template <typename Step> void time(Step&& step) {
        QElapsedTimer timer;
        timer.start();
        step();
        longestMs_ = std::max(longestMs_, timer.elapsed());
        if (timer.elapsed() > stallTargetMs)
            ++overTarget_;
    }
    // Handles events as they come for that long, timing every round; the
    // idle moments between rounds are no stall.
    void runEventsFor(int ms) {
        QElapsedTimer dwell;
        dwell.start();
        while (dwell.elapsed() < ms)
            handleWaitingEvents();
    }
    void runEventsUntilPicturesCome() {
        while (PictureRequests::anyAwaiting())
            handleWaitingEvents();
        handleWaitingEvents();
    }
    void report(const char* what, double seconds) const {
        std::printf("  %-44s longest stall %4lld ms, %d over %lld ms, %.1f s in all\n", what,
                    static_cast<long long>(longestMs_), overTarget_,
                    static_cast<long long>(stallTargetMs), seconds);
    }

private:
    void handleWaitingEvents() {
        time([] { QCoreApplication::processEvents(); });
        QThread::msleep(1);
    }

    qint64 longestMs_ = 0;
    int overTarget_ = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    const auto app = benchApplication(argc, argv);
    const int cards = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;

    QTemporaryDir folder;
    const std::vector<Sample> samples = {
        write(folder.path(), QStringLiteral("photo1.jpg"), QStringLiteral("JPEG 4000x3000"),
              jpegBytes(cameraLikePhoto({4000, 3000}, 1), JpegKind::baseline, 90)),
        write(folder.path(), QStringLiteral("photo2.jpg"),
              QStringLiteral("progressive JPEG 4000x3000"),
              jpegBytes(cameraLikePhoto({4000, 3000}, 2), JpegKind::progressive, 90)),
        write(folder.path(), QStringLiteral("photo3.heic"), QStringLiteral("HEIC 2048x1536"),
              heifBytes(cameraLikePhoto({2048, 1536}, 3), HeifKind::heic)),
        write(folder.path(), QStringLiteral("photo4.avif"), QStringLiteral("AVIF 2048x1536"),
              heifBytes(cameraLikePhoto({2048, 1536}, 4), HeifKind::avif)),
        write(folder.path(), QStringLiteral("drawing.wmf"),
              QStringLiteral("WMF, 4000 clip changes"), clippedDrawing(4000)),
    };

    Catalogue catalogue;
    fillRealisticCatalogue(catalogue, cards);
    for (int at = 0; at < cards; ++at)
        catalogue.cardList.item(at)->ImageFile = toCp932(samples[at % samples.size()].path).value();
    ProgramFolder programFolder(catalogue);
    auto form = shownWindow();
    auto* next = control<QToolButton>(*form, "btnGoNext");
    auto* head = control<QToolButton>(*form, "btnGoHead");
    const QSize shownSize = pictureDisplaySize(*control<QLabel>(*form, "Image1"));

    std::printf("Stalls of the window while paging %d cards whose pictures are slow "
                "(offscreen, wall-clock; target: none over %lld ms)\n",
                cards, static_cast<long long>(stallTargetMs));
    std::printf("  decode at the shown size %dx%d, median of 3:\n", shownSize.width(),
                shownSize.height());
    for (const Sample& sample : samples)
        std::printf("    %-40s %8.1f ms\n", qPrintable(sample.what),
                    medianDecodeMs(sample.path, shownSize));

    StallWatch held;
    const double heldSeconds = secondsOf([&] {
        held.time([&] { head->click(); });
        for (int shown = 1; shown < cards; ++shown) {
            held.time([&] { next->click(); });
            held.runEventsFor(heldKeyIntervalMs);
        }
        held.runEventsUntilPicturesCome();
    });
    held.report("next key held (a click every 30 ms)", heldSeconds);

    StallWatch waited;
    const double waitedSeconds = secondsOf([&] {
        waited.time([&] { head->click(); });
        waited.runEventsUntilPicturesCome();
        for (int shown = 1; shown < cards; ++shown) {
            waited.time([&] { next->click(); });
            waited.runEventsUntilPicturesCome();
        }
    });
    waited.report("every picture waited for", waitedSeconds);
    form->hide();
    return 0;
}
