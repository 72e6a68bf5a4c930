// The window must cost the same per card shown whatever the size of the
// view: paging with the next button over 100,000 cards on view against 100,
// a pick-up with eight conditions over 100,000 cards, and start-up to a shown
// window with a 100,000-card default file against none. Run offscreen.
#include "bench/ui/BenchWindow.h"
#include "core/FieldSelector.h"
#include "ui/encoding/Cp932.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <cstdio>

namespace {

double startUpSeconds(int cards) {
    ProgramFolder folder(cards);
    std::unique_ptr<TForm1> form;
    const double seconds = secondsOf([&] { form = shownWindow(); });
    form->hide();
    return seconds;
}

// Shows 1,000 cards one after the other, going back to the first card when
// the view ends, with the events of each step (painting included) handled.
double pagingSeconds(int cards) {
    ProgramFolder folder(cards);
    auto form = shownWindow();
    QToolButton* head = control<QToolButton>(*form, "btnGoHead");
    QToolButton* next = control<QToolButton>(*form, "btnGoNext");
    const double seconds = secondsOf([&] {
        for (int shown = 0; shown < 1000; ++shown) {
            const Catalogue& state = form->catalogue();
            if (state.currentIndex == state.dispList.count() - 1)
                head->click();
            else
                next->click();
            QCoreApplication::processEvents();
        }
    });
    form->hide();
    return seconds;
}

double pickUpSeconds(int cards) {
    ProgramFolder folder(cards);
    auto form = shownWindow();
    control<QTabWidget>(*form, "pgMain")->setCurrentWidget(control<QWidget>(*form, "TabDisply"));
    // The conditions are the first card's own values, so it meets them all.
    const Catalogue& state = form->catalogue();
    const TCard& first = *state.cardList.item(0);
    for (int selector = 0; selector < 8; ++selector) {
        const QByteArray box = "cmbCond" + QByteArray::number(selector);
        control<QComboBox>(*form, box.constData())
            ->setEditText(fromCp932(getSortText(first, selector)));
    }
    QPushButton* pickUp = control<QPushButton>(*form, "btnPickUp");
    const double seconds = secondsOf([&] { pickUp->click(); });
    std::printf("  pick-up left %d of %d cards on view\n", state.dispList.count(), cards);
    form->hide();
    return seconds;
}

} // namespace

int main(int argc, char* argv[]) {
    const auto app = benchApplication(argc, argv);

    std::printf("Window benchmarks (offscreen, wall-clock)\n");
    // Start-up first, while no catalogue has been loaded into this process.
    const double startEmpty = startUpSeconds(0);
    const double start100k = startUpSeconds(100000);
    std::printf("start-up to a shown window: no default file %.1f ms, 100,000 cards %.1f ms\n",
                startEmpty * 1e3, start100k * 1e3);
    const double paging100 = pagingSeconds(100);
    const double paging100k = pagingSeconds(100000);
    std::printf("1,000 cards shown with the next button:  100 on view %.1f ms, 100,000 on view "
                "%.1f ms, ratio %.2fx (target <= 2x)\n",
                paging100 * 1e3, paging100k * 1e3, paging100k / paging100);
    const double pickUp = pickUpSeconds(100000);
    std::printf("pick-up with eight conditions over 100,000 cards: %.1f ms\n", pickUp * 1e3);
    return 0;
}
