/*
 * Tests the picture's context menu on the card page: which entries it enables for each state of
 * the card's picture and the clipboard, how the keyboard opens it on the focused panel, and what
 * removing and opening the picture do. The menu opens from a context menu event sent straight to
 * the picture label, or to the panel under it when no picture shows. Entries are chosen by
 * triggering their actions.
 */
#include "tests/ui/PictureFixture.h"

#include "ui/cardpage/PictureFocusFrame.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

class PictureMenu : public PictureFixture {
protected:
    void SetUp() override {
        PictureFixture::SetUp();
        // Paste depends on the clipboard, so each test starts with it empty.
        QGuiApplication::clipboard()->clear();
    }

    // The picture's menu, opened by a right click on the picture (or on the
    // panel when no picture shows): the menu event the window makes of it.
    QMenu* openMenu(TForm1& form) {
        QWidget* clicked = control<QLabel>(form, "Image1");
        if (!clicked->isVisible())
            clicked = control<QLabel>(form, "Panel3");
        const QPoint at = clicked->rect().center();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, clicked->mapToGlobal(at));
        QCoreApplication::sendEvent(clicked, &rightClick);
        // The menu is a named child of the form; its being visible is the sign that the event
        // opened it.
        auto* menu = control<QMenu>(form, "pictureMenu");
        EXPECT_TRUE(menu->isVisible());
        return menu;
    }

    // Whether each entry could be chosen, in the menu's order.
    static std::vector<bool> enabledEntries(QMenu* menu) {
        std::vector<bool> enabled;
        for (const char* name :
             {"removePicture", "openPicture", "openPictureFolder", "pastePicture"})
            enabled.push_back(control<QAction>(*menu, name)->isEnabled());
        return enabled;
    }

    void choose(QMenu* menu, const char* entry) {
        // Triggering runs the entry as a click would, and hiding closes the menu as choosing an
        // entry does.
        control<QAction>(*menu, entry)->trigger();
        menu->hide();
    }
};

TEST_F(PictureMenu, OffersWhatTheCardsPictureAllows) {
    writeQuarteredBitmap(picture(QStringLiteral("shown.bmp")), {20, 30});
    // One card for each table row, in order: a shown picture, none, a file never written in the
    // existing folder, and a file in a folder beside it that does not exist.
    TForm1& form = openCardsNaming({QStringLiteral("shown.bmp"),
                                    {},
                                    QStringLiteral("moved.bmp"),
                                    QStringLiteral("../gone/x.bmp")});
    QImage copied(4, 4, QImage::Format_RGB32);
    copied.fill(Qt::blue);
    // Remove needs only a named file, open needs the file itself, open folder needs its folder,
    // and paste needs a picture on the clipboard.
    const struct {
        const char* what;
        bool pictureOnClipboard;
        std::vector<bool> enabled; // remove, open, open folder, paste
    } pages[] = {
        {"a picture shown", false, {true, true, true, false}},
        {"no picture named", true, {false, false, false, true}},
        {"a missing file in its folder", false, {true, false, true, false}},
        {"a missing file and folder", true, {true, false, false, true}},
    };
    for (const auto& page : pages) {
        // The first row uses the card shown at opening; each later row moves on one card.
        if (&page != pages)
            QTest::mouseClick(control<QToolButton>(form, "btnGoNext"), Qt::LeftButton);
        if (page.pictureOnClipboard)
            QGuiApplication::clipboard()->setImage(copied);
        else
            QGuiApplication::clipboard()->setText(QStringLiteral("text, no picture"));
        QMenu* menu = openMenu(form);
        EXPECT_EQ(enabledEntries(menu), page.enabled) << page.what;
        menu->hide();
    }
}

TEST_F(PictureMenu, TheKeyboardOpensItOnTheFocusedPicture) {
    TForm1& form = openCardsNaming({{}});
    form.activateWindow();
    // The window must be active for focus and key events to reach it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto* Panel3 = control<QLabel>(form, "Panel3");
    auto* menu = control<QMenu>(form, "pictureMenu");
    control<QPushButton>(form, "btnReadImage")->setFocus();
    // Tab from the read button is expected to land on the panel.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(Panel3->hasFocus());
    // The picture would hide the panel's own frame: the focus has one over it.
    auto* focusFrame = Panel3->findChild<PictureFocusFrame*>();
    ASSERT_NE(focusFrame, nullptr);
    EXPECT_TRUE(focusFrame->isVisible());

    QTest::keyClick(Panel3, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(menu->isVisible()) << "Shift+F10";
    menu->hide();
    // What the desktop sends for the menu key.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
    QCoreApplication::sendEvent(Panel3, &menuKey);
    EXPECT_TRUE(menu->isVisible()) << "the menu key";
    EXPECT_TRUE(Panel3->rect().contains(Panel3->mapFromGlobal(menu->pos()))) << "the menu key";
    menu->hide();

    control<QPushButton>(form, "btnReadImage")->setFocus();
    // The frame shows only while the panel has the focus.
    EXPECT_FALSE(focusFrame->isVisible());
}

TEST_F(PictureMenu, RemovingThePictureLeavesTheCardWithoutOneAndTheFileInPlace) {
    writeQuarteredBitmap(picture(QStringLiteral("shown.bmp")), {20, 30});
    TForm1& form = openCardsNaming({QStringLiteral("shown.bmp")});
    choose(openMenu(form), "removePicture");
    EXPECT_TRUE(card(0).ImageFile.view().empty());
    EXPECT_FALSE(control<QLabel>(form, "Image1")->isVisible());
    EXPECT_EQ(control<QLabel>(form, "Panel3")->text(), QStringLiteral("画像の指定なし"));
    EXPECT_TRUE(QFileInfo::exists(picture(QStringLiteral("shown.bmp"))));
    EXPECT_TRUE(takeMessages().empty());
    // Nothing is left to take off.
    EXPECT_FALSE(control<QAction>(*openMenu(form), "removePicture")->isEnabled());
}

TEST_F(PictureMenu, ThePictureAndItsFolderAreHandedToTheDesktopAsFileUrls) {
    // The name holds a space and a '#', which would start a fragment in a URL written by hand;
    // QUrl::fromLocalFile escapes both, and toLocalFile must give back the exact path.
    const QString name = QStringLiteral("白いシャツ #1.bmp");
    writeQuarteredBitmap(picture(name), {20, 30});
    TForm1& form = openCardsNaming({name});
    choose(openMenu(form), "openPicture");
    choose(openMenu(form), "openPictureFolder");
    // openedOnDesktop_ holds what was handed to the desktop, in order: the file, then its folder.
    EXPECT_EQ(openedOnDesktop_,
              (std::vector<QUrl>{QUrl::fromLocalFile(picture(name)),
                                 QUrl::fromLocalFile(QFileInfo(picture(name)).absolutePath())}));
    EXPECT_TRUE(openedOnDesktop_.front().isLocalFile());
    EXPECT_EQ(openedOnDesktop_.front().toLocalFile(), picture(name));
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(PictureMenu, ADesktopWithNothingToOpenThePictureIsReported) {
    writeQuarteredBitmap(picture(QStringLiteral("shown.bmp")), {20, 30});
    TForm1& form = openCardsNaming({QStringLiteral("shown.bmp")});
    // The desktop now fails to open anything, and the failure must reach the user as one error box
    // naming the file.
    desktopOpens_ = false;
    choose(openMenu(form), "openPicture");
    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, MsgType::error);
    EXPECT_TRUE(messages[0].text.startsWith(picture(QStringLiteral("shown.bmp")) +
                                            QStringLiteral(" を開けませんでした")));
}

} // namespace
