// Paging through 1,000 cards that each name a 12-megapixel JPEG: pictures
// decoded at the size they are shown at, as the card page does, against
// pictures decoded whole and then scaled. The ways take turns, run after run,
// so a machine busy with other work slows them alike. Run offscreen; the
// first argument sets the number of runs (3).
#include "bench/ui/BenchWindow.h"
#include "tests/support/CatalogueGenerator.h"
#include "ui/cardpage/PictureArea.h"
#include "ui/common/PictureRequests.h"
#include "ui/encoding/Cp932.h"
#include "ui/platform/MessageBoxSeam.h"
#include "ui/platform/MessageRequest.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int cardsPaged = 1000;
constexpr int photoCount = 3;
const QSize cameraSize(4000, 3000);

// Smooth gradients under fine detail, so a photo costs about what a
// camera's costs to decode.
QString writePhoto(const QString& folder, int number) {
    QImage image(cameraSize, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb((x * 255 / cameraSize.width() + number * 80) & 255,
                           y * 255 / cameraSize.height(), ((x ^ y) * 7) & 255);
    }
    const QString path = folder + QStringLiteral("/photo%1.jpg").arg(number);
    if (!image.save(path, "JPEG", 90))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    return path;
}

Catalogue cardsNaming(const QStringList& photos) {
    Catalogue catalogue;
    fillRealisticCatalogue(catalogue, cardsPaged);
    for (int at = 0; at < cardsPaged; ++at)
        catalogue.cardList.item(at)->ImageFile = toCp932(photos[at % photos.size()]).value();
    return catalogue;
}

// Milliseconds per card of each run.
struct Runs {
    const char* what;
    std::vector<double> msPerCard;
};

void report(const Runs& runs) {
    std::vector<double> sorted = runs.msPerCard;
    std::sort(sorted.begin(), sorted.end());
    std::printf("  %-58s min %8.2f  median %8.2f  max %8.2f ms per card\n", runs.what,
                sorted.front(), sorted[sorted.size() / 2], sorted.back());
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    const auto app = benchApplication(argc, argv);
    const int runCount = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;

    QTemporaryDir photoFolder;
    QStringList photos;
    for (int number = 1; number <= photoCount; ++number)
        photos << writePhoto(photoFolder.path(), number);

    // Error boxes are answered at once and counted, so a photo the loader
    // refuses shows up in the figures instead of stopping the run.
    int errorBoxes = 0;
    QString firstError;
    MessageBoxSeam::setHandler([&](const MessageRequest& request) {
        if (request.type == MsgType::error && errorBoxes++ == 0)
            firstError = request.text;
        return mrOk;
    });

    ProgramFolder folder(cardsNaming(photos));
    auto form = shownWindow();
    QToolButton* head = control<QToolButton>(*form, "btnGoHead");
    QToolButton* next = control<QToolButton>(*form, "btnGoNext");
    const QSize shownSize = pictureDisplaySize(*control<QLabel>(*form, "Image1"));
    QLabel area;
    area.resize(control<QLabel>(*form, "Image1")->size());
    area.setScaledContents(true);
    area.show();
    int areaErrors = 0;

    // Each card's picture is waited for, as a user who looks at every card.
    const auto waitForPicture = [] {
        while (PictureRequests::anyAwaiting())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    const auto pageTheWindow = [&] {
        head->click();
        waitForPicture();
        for (int shown = 1; shown < cardsPaged; ++shown) {
            next->click();
            waitForPicture();
        }
    };
    const auto fillTheArea = [&](QSize decodeSize) {
        for (int shown = 0; shown < cardsPaged; ++shown) {
            const PictureLoad load = loadPicture(photos[shown % photos.size()], decodeSize);
            if (load.ok())
                fillPictureArea(area, load.image, photos[shown % photos.size()]);
            else
                ++areaErrors;
            QCoreApplication::processEvents();
        }
    };

    Runs window{"card page paged with the next button, shown-size decoding", {}};
    Runs shownDecoding{"picture area alone, decoded at the shown size", {}};
    Runs wholeDecoding{"picture area alone, decoded whole and then scaled", {}};
    const std::function<void()> ways[] = {
        [&] { window.msPerCard.push_back(secondsOf(pageTheWindow) * 1e3 / cardsPaged); },
        [&] {
            shownDecoding.msPerCard.push_back(secondsOf([&] { fillTheArea(shownSize); }) * 1e3 /
                                              cardsPaged);
        },
        [&] {
            wholeDecoding.msPerCard.push_back(secondsOf([&] { fillTheArea({}); }) * 1e3 /
                                              cardsPaged);
        },
    };
    for (int run = 0; run < runCount; ++run)
        for (int way = 0; way < 3; ++way)
            ways[(way + run) % 3]();

    std::printf("Pictures on the card page: %d cards naming %d JPEGs of %dx%d, %d runs "
                "(offscreen, wall-clock)\n",
                cardsPaged, photoCount, cameraSize.width(), cameraSize.height(), runCount);
    report(window);
    report(shownDecoding);
    report(wholeDecoding);
    std::printf("  whole against shown-size decoding (medians): %.1fx\n",
                median(wholeDecoding.msPerCard) / median(shownDecoding.msPerCard));
    if (errorBoxes > 0 || areaErrors > 0)
        std::printf("  NOTE: the loader refused the photos (%d error boxes, %d refusals in the "
                    "area), first: %s\n",
                    errorBoxes, areaErrors, qPrintable(firstError));
    form->hide();
    return 0;
}
