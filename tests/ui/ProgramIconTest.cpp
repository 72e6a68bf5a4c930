#include "tests/ui/WindowFixture.h"

#include "ui/common/ProgramIcon.h"
#include "ui/windows/About.h"
#include "ui/windows/HelpWindow.h"

#include <QAction>
#include <QImage>
#include <QLabel>

#include <cstdlib>

namespace {

using ProgramIconTest = WindowFixture;

// The sizes a desktop asks of an application icon: menus and title bars,
// task switchers, launchers and software centres.
constexpr int drawnSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Each size is drawn for itself, not scaled down from a larger picture.
void expectEveryDrawnSize(const QIcon& icon) {
    const QList<QSize> available = icon.availableSizes();
    for (const int side : drawnSizes)
        EXPECT_TRUE(available.contains(QSize(side, side))) << side << " px";
}

QRect opaqueBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

double aspect(const QRect& rect) {
    return double(rect.width()) / rect.height();
}

TEST(ProgramIcon, IsDrawnInEverySizeADesktopUses) {
    const QIcon icon = programIcon();
    expectEveryDrawnSize(icon);
    for (const int side : drawnSizes) {
        const QImage picture = icon.pixmap(QSize(side, side), 1.0).toImage();
        EXPECT_EQ(picture.size(), QSize(side, side));
        EXPECT_FALSE(opaqueBounds(picture).isEmpty()) << side << " px";
    }
}

// The About box's picture area is wider than tall and stretches its picture:
// the icon stands in it as tall as the area, centred, its proportions kept.
TEST(ProgramIcon, StandsUndistortedInTheAboutBox) {
    const TAboutBox box;
    const QLabel* area = control<QLabel>(box, "ProgramIcon");
    const QImage shown = area->pixmap().toImage();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.size() / shown.devicePixelRatio(), area->size());

    const QRect art = opaqueBounds(shown);
    const QRect original = opaqueBounds(programIcon().pixmap(QSize(256, 256), 1.0).toImage());
    EXPECT_NEAR(aspect(art), aspect(original), 0.05);
    EXPECT_LE(std::abs(art.center().x() - shown.width() / 2), 2);
    EXPECT_GE(art.height(), shown.height() * 8 / 10);
}

TEST_F(ProgramIconTest, TheWindowAndTheManualShowTheProgramIcon) {
    TForm1& form = openThreeCards();
    expectEveryDrawnSize(form.windowIcon());
    control<QAction>(form, "Contents1")->trigger();
    const auto* manual = form.findChild<HelpWindow*>();
    ASSERT_NE(manual, nullptr);
    expectEveryDrawnSize(manual->windowIcon());
    const QImage expected = programIcon().pixmap(QSize(32, 32), 1.0).toImage();
    EXPECT_EQ(form.windowIcon().pixmap(QSize(32, 32), 1.0).toImage(), expected);
    EXPECT_EQ(manual->windowIcon().pixmap(QSize(32, 32), 1.0).toImage(), expected);
}

} // namespace
