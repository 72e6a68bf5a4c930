/*
 * Tests the about box's content, its fixed size and centring, its layout under the current font,
 * the three ways of closing it, and the Help menu action that shows and frees it. The closing
 * tests queue their answer on a zero-delay timer before calling exec or triggering the action, so
 * the answer runs inside the modal loop. Checks made after the loop returns then see its result.
 * The closings table drives both closing tests with the same three ways and the dialog result each
 * one should give.
 */
#include "tests/ui/WindowFixture.h"

#include "ui/windows/About.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using AboutBoxTest = WindowFixture;

// Runs `answer` on the modal box once the modal loop that shows it has
// started, the way a user meets it; the checks come after the loop ended.
void whenModalBoxOpens(std::function<void(QWidget*)> answer) {
    // A zero timer fires only once an event loop runs, which here is inside exec.
    // activeModalWidget can be null if no modal box opened, so each answer has to handle null.
    QTimer::singleShot(0,
                       [answer = std::move(answer)] { answer(QApplication::activeModalWidget()); });
}

// Each way of closing: a name for the traces, how it closes the box, and the result exec should
// then return.
const struct {
    const char* way;
    void (*close)(QWidget* box);
    int result;
} closings[] = {
    {"OK button", [](QWidget* box) { box->findChild<QPushButton*>("OKButton")->click(); },
     QDialog::Accepted},
    {"Enter",
     [](QWidget* box) {
         // Return goes to the focused widget when there is one; either way it should reach the
         // default OK button and accept.
         QWidget* focused = QApplication::focusWidget();
         QTest::keyClick(focused ? focused : box, Qt::Key_Return);
     },
     QDialog::Accepted},
    {"close box", [](QWidget* box) { box->close(); }, QDialog::Rejected},
};

QLabel* label(const TAboutBox& box, const char* name) {
    return control<QLabel>(box, name);
}

TEST(AboutBox, ShowsTheProgramItsVersionItsMakersAndWhereToReadMore) {
    const TAboutBox box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("バージョン情報"));
    EXPECT_EQ(label(box, "ProductName")->text(), QStringLiteral("ヴァルデル"));
    EXPECT_TRUE(label(box, "ProductName")->font().bold());
    EXPECT_GT(label(box, "ProductName")->fontInfo().pixelSize(),
              label(box, "Version")->fontInfo().pixelSize());
    EXPECT_EQ(label(box, "Version")->text(), QStringLiteral("Version　0.10"));
    EXPECT_TRUE(label(box, "credit")->text().contains(QStringLiteral("ヴァルデル")));
    EXPECT_FALSE(label(box, "credit")->text().contains(QLatin1Char('@')));
    EXPECT_TRUE(label(box, "contact")->wordWrap());
    EXPECT_TRUE(label(box, "contact")->text().contains(QStringLiteral("F1")));
    const QLabel* icon = label(box, "ProgramIcon");
    EXPECT_FALSE(icon->pixmap().isNull());
    EXPECT_TRUE(icon->hasScaledContents());
    EXPECT_EQ(icon->size(), QSize(65, 57));
    const auto* ok = control<QPushButton>(box, "OKButton");
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok->isDefault());
}

TEST(AboutBox, HasAFixedSizeAndStandsAtTheCentreOfTheScreen) {
    TAboutBox box;
    EXPECT_EQ(box.size(), QSize(298, 213));
    // A minimum equal to the maximum means the user cannot resize the box.
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    const QPoint offCentre =
        box.geometry().center() - QGuiApplication::primaryScreen()->geometry().center();
    // Two pixels of slack allow for rounding when the box is centred on the screen.
    EXPECT_LE(offCentre.manhattanLength(), 2);
}

// Whatever the font, every control lies inside its parent, shows its whole
// text and covers no other control.
TEST(AboutBox, EveryControlFitsInsideWithNothingClippedOrCovered) {
    TAboutBox box;
    box.show();
    // The test waits for exposure so the layout is done and the geometries are final before
    // anything is measured.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QList<QWidget*> controls = box.findChildren<QWidget*>();
    // The count pins the set of controls, so a control added or removed fails here before any
    // layout check runs.
    ASSERT_EQ(controls.size(), 7);
    for (const QWidget* control : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()));
        const auto* text = qobject_cast<const QLabel*>(control);
        if (text && text->wordWrap()) {
            EXPECT_GE(text->height(), text->heightForWidth(text->width()));
        } else if (text) {
            // expandedTo gives back the same size only if the label is at least its size hint both
            // ways.
            EXPECT_EQ(text->size().expandedTo(text->sizeHint()), text->size());
        } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            const QRect caption = button->fontMetrics().boundingRect(button->text());
            EXPECT_LT(caption.width(), button->width());
            EXPECT_LT(caption.height(), button->height());
        }
        for (const QWidget* other : controls) {
            // Only siblings are compared, because a child always overlaps its parent.
            if (other != control && other->parentWidget() == control->parentWidget()) {
                EXPECT_FALSE(other->geometry().intersects(control->geometry()))
                    << other->objectName().toStdString();
            }
        }
    }
    // The panel's children must also keep clear of its frame, inside its contents rectangle.
    const auto* panel = box.findChild<QFrame*>("panel");
    for (const QWidget* inside : panel->findChildren<QWidget*>())
        EXPECT_TRUE(panel->contentsRect().contains(inside->geometry()))
            << inside->objectName().toStdString();
}

TEST(AboutBox, ClosesWithOkEnterAndItsCloseBox) {
    for (const auto& closing : closings) {
        SCOPED_TRACE(closing.way);
        TAboutBox box;
        bool wasModal = false;
        whenModalBoxOpens([&](QWidget* open) {
            // Comparing identity fails the test if some other modal widget is what opened.
            wasModal = open == &box;
            if (open)
                closing.close(open);
        });
        EXPECT_EQ(box.exec(), closing.result);
        EXPECT_TRUE(wasModal);
        EXPECT_FALSE(box.isVisible());
    }
}

// Help > About makes a box for each showing, waits while it is open and frees
// it once closed.
TEST_F(AboutBoxTest, AboutShowsANewModalBoxEachTimeAndFreesItWhenClosed) {
    TForm1& form = openThreeCards();
    QAction* about = control<QAction>(form, "About1");
    EXPECT_TRUE(about->isEnabled());
    for (const auto& closing : closings) {
        SCOPED_TRACE(closing.way);
        QString caption;
        bool boxWasOpen = false;
        whenModalBoxOpens([&](QWidget* open) {
            // qobject_cast yields null both for no widget and for a widget that is not an about
            // box.
            boxWasOpen = qobject_cast<TAboutBox*>(open) != nullptr;
            if (!open)
                return;
            caption = open->windowTitle();
            closing.close(open);
        });
        about->trigger();
        EXPECT_TRUE(boxWasOpen);
        EXPECT_EQ(caption, QStringLiteral("バージョン情報"));
        // No modal widget is left once trigger returns, so the action waited for the box to close.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // A box parented to the form and only hidden would still be found here.
        EXPECT_TRUE(form.findChildren<TAboutBox*>().isEmpty()) << "the box is freed";
    }
}

} // namespace
