// The search page's gallery over a large catalogue whose every card has a
// phone's photo: switching to it, filling its first screen from a cold and a
// warm thumbnail cache, scrolling through the whole view, and the memory it
// takes. A few hundred file names are shared among the cards (hard links to
// a few photos), as many distinct thumbnails as a wardrobe could want. Run
// offscreen; the first argument sets the number of cards (100000).
#include "bench/scale/ProcessMemory.h"
#include "bench/ui/BenchWindow.h"
#include "tests/support/CatalogueGenerator.h"
#include "tests/support/PictureSamples.h"
#include "ui/common/PictureRequests.h"
#include "ui/common/ThumbnailLoader.h"
#include "ui/encoding/Cp932.h"
#include "ui/picture/PictureLoader.h"
#include "ui/searchpage/GalleryModel.h"
#include "ui/searchpage/GalleryView.h"

#include <QEventLoop>
#include <QFile>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

constexpr int photoCount = 8;
constexpr int namesPerPhoto = 40;
constexpr QSize windowSize(1280, 900);
constexpr double switchTargetMs = 50;
constexpr double frameTargetMs = 16;
constexpr double warmFillTargetMs = 100;

QStringList writePhotos(const QString& folder) {
    QStringList names;
    for (int photo = 0; photo < photoCount; ++photo) {
        const QString first = QStringLiteral("%1/photo%2.jpg").arg(folder).arg(photo);
        QFile file(first);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(jpegBytes(cameraLikePhoto({4032, 3024}, photo), JpegKind::baseline, 90)) < 0)
            std::fprintf(stderr, "could not write %s\n", qPrintable(first));
        file.close();
        names << first;
        for (int link = 1; link < namesPerPhoto; ++link) {
            const QString name =
                QStringLiteral("%1/photo%2-%3.jpg").arg(folder).arg(photo).arg(link);
            if (!QFile::link(first, name) && !QFile::copy(first, name))
                std::fprintf(stderr, "could not make %s\n", qPrintable(name));
            names << name;
        }
    }
    return names;
}

double msSince(const QElapsedTimer& timer) {
    return timer.nsecsElapsed() / 1e6;
}

class GalleryRun {
public:
    explicit GalleryRun(TForm1& form)
        : form_(form), gallery_(control<GalleryView>(form, "gallery")),
          loader_(form.findChild<ThumbnailLoader*>()) {
        form.resize(windowSize);
        auto* pages = control<QTabWidget>(form, "pgMain");
        pages->setCurrentWidget(control<QWidget>(form, "TabDisply"));
        QCoreApplication::processEvents();
    }

    double switchToGalleryMs() {
        return secondsOf([&] { control<QToolButton>(form_, "showAsGallery")->click(); }) * 1e3;
    }
    void switchToList() { control<QToolButton>(form_, "showAsList")->click(); }

    // The distinct pictures of the tiles now on screen.
    QSet<QString> visiblePictures() const {
        QSet<QString> paths;
        const QRect area = gallery_->viewport()->rect();
        for (int y = 0; y < area.height(); y += 8)
            for (int x = 0; x < area.width(); x += 8) {
                const QModelIndex index = gallery_->indexAt({x, y});
                if (index.isValid())
                    paths << index.data(GalleryModel::PictureRole).toString();
            }
        return paths;
    }

    // Until every tile on screen shows its thumbnail.
    double fillScreenMs() {
        const QSet<QString> wanted = visiblePictures();
        const int edge = gallery_->pictureEdgePixels();
        QElapsedTimer timer;
        timer.start();
        const auto filled = [&] {
            return std::all_of(wanted.begin(), wanted.end(), [&](const QString& path) {
                return !loader_->cached(path, edge).isNull();
            });
        };
        // The window's thread sleeps between thumbnails, as it does in use,
        // leaving both cores to the decoding.
        QEventLoop loop;
        QObject::connect(loader_, &ThumbnailLoader::ready, &loop, [&] {
            if (filled())
                loop.quit();
        });
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        if (!filled())
            loop.exec();
        return msSince(timer);
    }

    // Page by page from the top to the bottom, a frame's rest after each; the
    // time of every round of events is a frame the user would have waited for.
    std::vector<double> scrollThroughFramesMs() {
        std::vector<double> frames;
        QScrollBar* bar = gallery_->verticalScrollBar();
        bar->setValue(0);
        QCoreApplication::processEvents();
        while (bar->value() < bar->maximum()) {
            QElapsedTimer frame;
            frame.start();
            bar->setValue(bar->value() + bar->pageStep());
            QCoreApplication::processEvents();
            frames.push_back(msSince(frame));
            QElapsedTimer rest;
            rest.start();
            while (rest.elapsed() < 4) {
                QElapsedTimer round;
                round.start();
                QCoreApplication::processEvents();
                frames.push_back(msSince(round));
                QThread::usleep(500);
            }
        }
        return frames;
    }

    int edge() const { return gallery_->pictureEdgePixels(); }

private:
    TForm1& form_;
    GalleryView* gallery_;
    ThumbnailLoader* loader_;
};

double percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

// The same pictures decoded at the tile's size by the picture loader alone on
// two threads, as fast as it goes: the rate the gallery's cold cache should
// keep up with.
double loaderAlonePerSecond(const QStringList& pictures, int edge) {
    std::atomic<int> next{0};
    QElapsedTimer timer;
    timer.start();
    const auto work = [&] {
        for (int at = next++; at < pictures.size(); at = next++)
            loadPicture(pictures[at], QSize(edge, edge));
    };
    std::thread first(work);
    std::thread second(work);
    first.join();
    second.join();
    return pictures.size() / (timer.nsecsElapsed() / 1e9);
}

double mib(std::int64_t bytes) {
    return double(bytes) / (1024.0 * 1024.0);
}

} // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    const auto app = benchApplication(argc, argv);
    const int cards = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;

    QTemporaryDir folder;
    const QStringList pictures = writePhotos(folder.path());
    Catalogue catalogue;
    fillRealisticCatalogue(catalogue, cards);
    for (int at = 0; at < cards; ++at)
        catalogue.cardList.item(at)->ImageFile = toCp932(pictures[at % pictures.size()]).value();
    ProgramFolder programFolder(catalogue);

    std::printf("The gallery at %d cards, each with a 4032x3024 JPEG (%lld names of %d photos), "
                "in a %dx%d window (offscreen, wall-clock)\n",
                cards, static_cast<long long>(pictures.size()), photoCount, windowSize.width(),
                windowSize.height());
    auto form = shownWindow();
    GalleryRun cold(*form);
    const double residentBefore = mib(residentBytes());
    const double switchMs = cold.switchToGalleryMs();
    const int coldTiles = int(cold.visiblePictures().size());
    const double coldFillMs = cold.fillScreenMs();
    const QStringList firstScreen = cold.visiblePictures().values();
    // The cache catches up first, so the loader alone has both cores.
    picturePool().waitForDone();
    const double alone =
        loaderAlonePerSecond(firstScreen, thumbnailEdge(thumbnailSizeFor(cold.edge())));
    const std::vector<double> frames = cold.scrollThroughFramesMs();
    const double residentAfter = mib(residentBytes());
    cold.switchToList();
    form->close();
    form.reset();

    auto warmForm = shownWindow();
    GalleryRun warm(*warmForm);
    warm.switchToGalleryMs();
    const double warmFillMs = warm.fillScreenMs();

    std::printf("  switch to the gallery, first screen painted   %8.1f ms  (target %.0f)\n",
                switchMs, switchTargetMs);
    std::printf("  cold cache: %3d distinct tiles filled in       %8.1f ms  = %.1f/s; "
                "the picture loader alone on two threads %.1f/s\n",
                coldTiles, coldFillMs, coldTiles / (coldFillMs / 1e3), alone);
    std::printf("  warm cache: a screen of tiles filled in         %8.1f ms  (target %.0f)\n",
                warmFillMs, warmFillTargetMs);
    std::printf("  scrolling through the whole view: %zu frames, longest %.1f ms, "
                "99th percentile %.1f ms (target %.0f)\n",
                frames.size(), frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end()),
                percentile(frames, 0.99), frameTargetMs);
    std::printf("  resident memory: %.0f MiB before the gallery, %.0f MiB after scrolling "
                "through it\n",
                residentBefore, residentAfter);
    return 0;
}
