#include "tests/ui/WindowFixture.h"

#include "storage/FormPosition.h"
#include "storage/ProgramPaths.h"
#include "tests/ui/X11Tools.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <filesystem>
#include <fstream>

// The window on a real X server, under whatever window manager the display
// has (on-virtual-display.sh starts openbox or none).
namespace {
constexpr QRect screen(0, 0, 1280, 1024); // on-virtual-display.sh's screen

FormPlacement placementOf(const QRect& outer) {
    return {outer.left(), outer.top(), outer.height(), outer.width()};
}

std::string fileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}
} // namespace

void PrintTo(const FormPlacement& p, std::ostream* out) {
    *out << p.left << ", " << p.top << ", " << p.height << ", " << p.width;
}

void PrintTo(const QRect& r, std::ostream* out) {
    *out << r.x() << ", " << r.y() << " " << r.width() << " x " << r.height();
}

class OnX11 : public WindowFixture {
protected:
    TForm1& openFramedAt(const QRect& outer) {
        TForm1& form = open();
        expectFramedAt(form, outer, windowManagerRunning());
        return form;
    }

    // Waits until the window is shown, framed if a window manager runs, and
    // its outer frame stands at the given place for Qt and for the X server
    // both: Qt takes a requested geometry as the window's own before the
    // window manager has carried it out.
    static void expectFramedAt(TForm1& form, const QRect& outer, bool framed) {
        QWindow* handle = form.windowHandle();
        const bool settled = QTest::qWaitFor(
            [&] {
                return handle->isExposed() && (!framed || handle->frameMargins().top() > 0) &&
                       handle->frameGeometry() == outer &&
                       outerFrameOnServer(form.winId()) == outer;
            },
            5000);
        EXPECT_TRUE(settled) << "the outer frame did not come to its place";
        EXPECT_EQ(handle->frameGeometry(), outer);
        EXPECT_EQ(outerFrameOnServer(form.winId()), outer);
        // The frame the window manager built stands there too, not only the
        // frame it announces.
        EXPECT_EQ(topLevelOnServer(form.winId()), outer);
    }

    void closeAndForget() {
        closeWindow();
        window_.reset();
    }
};

struct CycleCase {
    const char* name;
    const char* settings; // the settings file's text; none: no settings file
    QRect outer;
};

TEST_F(OnX11, TenStartsAndClosesLeaveTheSettingsFileAsItWas) {
    const CycleCase cases[] = {
        {"saved placement", "[Form]\r\nLeft=120\r\nTop=90\r\nHeight=520\r\nWidth=720\r\n",
         QRect(120, 90, 720, 520)},
        {"only the left edge saved", "[Form]\r\nLeft=300\r\n", QRect(300, 10, 680, 480)},
        {"no settings file", nullptr, QRect(10, 10, 680, 480)},
    };
    for (const CycleCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(iniFilePath());
        if (c.settings)
            std::ofstream(iniFilePath(), std::ios::binary) << c.settings;
        openFramedAt(c.outer);
        closeAndForget();
        const std::string first = fileText(iniFilePath());
        EXPECT_EQ(placementOf(c.outer), loadFormPosition(iniFilePath()));
        for (int cycle = 2; cycle <= 10 && !HasFailure(); ++cycle) {
            SCOPED_TRACE("start " + std::to_string(cycle));
            openFramedAt(c.outer);
            closeAndForget();
            EXPECT_EQ(first, fileText(iniFilePath()));
        }
    }
}

// A window manager that comes after the window frames it where it stands.
TEST_F(OnX11, AWindowManagerStartedLaterFramesTheWindowWhereItStood) {
    if (windowManagerRunning())
        GTEST_SKIP() << "this display has its window manager already";
    const QRect outer(120, 90, 720, 520);
    saveFormPosition(iniFilePath(), placementOf(outer));
    TForm1& form = openFramedAt(outer);
    QProcess openbox;
    openbox.start("openbox", {"--sm-disable"});
    ASSERT_TRUE(openbox.waitForStarted());
    expectFramedAt(form, outer, true);
    closeAndForget();
    EXPECT_EQ(placementOf(outer), loadFormPosition(iniFilePath()));
    openbox.terminate();
    openbox.waitForFinished();
}

// Once framed, the window is the window manager's to fill the screen with.
TEST_F(OnX11, FullScreenAndBackIsLeftToTheWindowManager) {
    if (!windowManagerRunning())
        GTEST_SKIP() << "no window manager on this display";
    const QRect outer(120, 90, 720, 520);
    saveFormPosition(iniFilePath(), placementOf(outer));
    TForm1& form = openFramedAt(outer);
    form.showFullScreen();
    EXPECT_TRUE(QTest::qWaitFor([&] { return outerFrameOnServer(form.winId()) == screen; }, 5000));
    form.showNormal();
    expectFramedAt(form, outer, true);
}

struct OffScreenCase {
    const char* name;
    FormPlacement saved;
    QRect outer;
};

TEST_F(OnX11, ASavedPlacementOffTheScreenComesBackOnIt) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), screen);
    const OffScreenCase cases[] = {
        {"on a monitor since unplugged", {2000, 10, 480, 680}, QRect(600, 10, 680, 480)},
        {"title bar above the screen", {300, -200, 500, 700}, QRect(300, 0, 700, 500)},
        {"bigger than the screen", {50, 50, 1500, 1700}, screen},
    };
    for (const OffScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        saveFormPosition(iniFilePath(), c.saved);
        openFramedAt(c.outer);
        closeAndForget();
        EXPECT_EQ(placementOf(c.outer), loadFormPosition(iniFilePath()));
    }
}

// The Motif hints are how a program tells window managers which buttons and
// functions its frame should offer.
TEST_F(OnX11, TheWindowAsksForNoMaximiseButton) {
    enum : unsigned { hasFunctions = 1, hasDecorations = 2 };
    enum : unsigned { resize = 2, move = 4, minimise = 8, close = 32 }; // maximise is 16
    enum : unsigned { title = 8, menu = 16, minimiseButton = 32, maximiseButton = 64 };
    TForm1& form = openFramedAt(QRect(10, 10, 680, 480));
    const std::vector<unsigned> hints = numbersOf(propertyOf(form.winId(), "_MOTIF_WM_HINTS"));
    ASSERT_EQ(hints.size(), 5u);
    const unsigned flags = hints[0], functions = hints[1], decorations = hints[2];
    EXPECT_EQ(flags & (hasFunctions | hasDecorations), hasFunctions | hasDecorations);
    EXPECT_EQ(functions, resize | move | minimise | close);
    EXPECT_EQ(decorations & (title | menu | minimiseButton | maximiseButton),
              title | menu | minimiseButton);
}

// openbox reads only the move and resize functions from the Motif hints and
// offers maximising to every window the user may resize, so its list of
// actions is checked only for what the window must allow.
TEST_F(OnX11, TheWindowManagerLetsTheUserResizeMinimiseAndClose) {
    if (!windowManagerRunning())
        GTEST_SKIP() << "no window manager on this display";
    TForm1& form = openFramedAt(QRect(10, 10, 680, 480));
    const QString actions = propertyOf(form.winId(), "_NET_WM_ALLOWED_ACTIONS");
    for (const char* action : {"_NET_WM_ACTION_MOVE", "_NET_WM_ACTION_RESIZE",
                               "_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_CLOSE"})
        EXPECT_TRUE(actions.contains(action))
            << action << " missing from " << actions.toStdString();
}
