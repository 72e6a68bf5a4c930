#include "tests/ui/WindowFixture.h"

#include "storage/FormPosition.h"
#include "storage/ProgramPaths.h"
#include "tests/ui/PageReach.h"
#include "tests/ui/X11Tools.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <filesystem>
#include <optional>
#include <string>

// The window on a virtual screen of 1280 x 720 pixels scaled by two (see
// CMakeLists.txt): 640 x 360 to the program, less than the 680 x 480 its
// pages are laid out for.
namespace {
QRect serverScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return {QPoint(0, 0), screen->geometry().size() * screen->devicePixelRatio()};
}

std::string describe(const QRect& r) {
    return std::to_string(r.x()) + ", " + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           " x " + std::to_string(r.height());
}

// The named controls on the pages; the pages' own containers are left out.
QList<QWidget*> pageControls(const TForm1& form) {
    QList<QWidget*> controls;
    const auto* pages = control<QTabWidget>(form, "pgMain");
    for (QWidget* widget : pages->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        const bool container = name.startsWith("Tab") || name == "pgSet";
        if (!name.isEmpty() && !name.startsWith("qt_") && !container && !widget->isHidden())
            controls.push_back(widget);
    }
    return controls;
}
} // namespace

class OnASmallScreen : public WindowFixture {
protected:
    // Opens the window and waits until it is shown, framed if a window
    // manager runs, and the X server has its frame where Qt has it.
    TForm1& openSettled() {
        TForm1& form = open();
        QWindow* handle = form.windowHandle();
        const bool framed = windowManagerRunning();
        const qreal scale = handle->devicePixelRatio();
        const bool settled = QTest::qWaitFor(
            [&] {
                const QRect qt = handle->frameGeometry();
                const QRect onServer = outerFrameOnServer(form.winId());
                // Qt's frame is the server's divided by the scale, to a whole pixel.
                const QPoint topLeftApart = onServer.topLeft() - qt.topLeft() * scale;
                const QPoint bottomRightApart = onServer.bottomRight() - qt.bottomRight() * scale;
                return handle->isExposed() && (!framed || handle->frameMargins().top() > 0) &&
                       topLeftApart.manhattanLength() <= 2 * scale &&
                       bottomRightApart.manhattanLength() <= 4 * scale;
            },
            5000);
        EXPECT_TRUE(settled) << "the window did not settle";
        return form;
    }
};

struct SmallScreenCase {
    const char* name;
    std::optional<FormPlacement> saved;
};

TEST_F(OnASmallScreen, TheWindowsFrameLiesWhollyOnTheScreen) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
    ASSERT_LT(QGuiApplication::primaryScreen()->availableGeometry().height(), 480);
    const SmallScreenCase cases[] = {
        {"no settings file", std::nullopt},
        {"the designed size saved", FormPlacement{10, 10, 480, 680}},
        {"saved on a bigger screen", FormPlacement{300, 200, 900, 1200}},
        {"saved smaller than the designed size", FormPlacement{20, 30, 200, 300}},
    };
    for (const SmallScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(iniFilePath());
        if (c.saved)
            saveFormPosition(iniFilePath(), *c.saved);
        TForm1& form = openSettled();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect outer = form.windowHandle()->frameGeometry();
        EXPECT_TRUE(screen.contains(outer)) << describe(outer);
        EXPECT_TRUE(serverScreen().contains(outerFrameOnServer(form.winId())))
            << describe(outerFrameOnServer(form.winId()));
        closeWindow();
        window_.reset();
    }
}

// The scroll bars bring each control into view, wholly when it fits the view.
TEST_F(OnASmallScreen, TheScrollBarsBringEveryControlIntoView) {
    TForm1& form = openSettled();
    auto* area = control<QScrollArea>(form, "pageArea");
    QWidget* view = area->viewport();
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    const QList<QWidget*> controls = pageControls(form);
    ASSERT_GE(controls.size(), 40);
    for (QWidget* widget : controls) {
        SCOPED_TRACE(widget->objectName().toStdString());
        bringPageForward(widget);
        QCoreApplication::processEvents();
        const QPoint onPages = widget->mapTo(area->widget(), QPoint(0, 0));
        area->horizontalScrollBar()->setValue(onPages.x());
        area->verticalScrollBar()->setValue(onPages.y());
        const QRect inView(widget->mapTo(view, QPoint(0, 0)), widget->size());
        EXPECT_EQ((inView & view->rect()).size(), widget->size().boundedTo(view->size()))
            << "at " << onPages.x() << ", " << onPages.y();
    }
}
