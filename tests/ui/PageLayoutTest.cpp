#include "tests/ui/WindowFixture.h"

#include "tests/ui/PageReach.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

// What the user sees of the pages at the window's designed size, whatever the
// font and whatever the screen's scale: ctest runs these tests once more with
// the screen scaled by two.
namespace {
using PageLayout = WindowFixture;

bool showsWholeText(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->wordWrap())
            return label->height() >= label->heightForWidth(label->width());
        return label->size().expandedTo(label->sizeHint()) == label->size();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        const QRect caption = button->fontMetrics().boundingRect(button->text());
        return caption.width() < button->width() && caption.height() < button->height();
    }
    return true;
}

// The widgets the page shows itself, not those of a page inside it.
QList<QWidget*> shownOn(QWidget* page) {
    QList<QWidget*> shown;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (widget->isVisible() && !widget->isWindow())
            shown.push_back(widget);
    }
    return shown;
}
} // namespace

TEST_F(PageLayout, AtTheDesignedSizeEveryControlLiesInsideItsPageUnclipped) {
    TForm1& form = openThreeCards();
    const int scale = std::max(1, qEnvironmentVariableIntValue("QT_SCALE_FACTOR"));
    ASSERT_EQ(form.devicePixelRatio(), scale);
    ASSERT_EQ(form.frameGeometry().size(), QSize(680, 480));
    for (QWidget* page : everyPage(form)) {
        SCOPED_TRACE(page->objectName().toStdString());
        bringPageForward(page);
        QCoreApplication::processEvents();
        for (const QWidget* widget : shownOn(page)) {
            SCOPED_TRACE(widget->metaObject()->className());
            SCOPED_TRACE(widget->objectName().toStdString());
            EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry()));
            EXPECT_TRUE(showsWholeText(widget));
        }
    }
}

TEST_F(PageLayout, AtTheDesignedSizeThePagesNeedNoScrollBars) {
    TForm1& form = openThreeCards();
    const auto* area = control<QScrollArea>(form, "pageArea");
    for (QWidget* page : everyPage(form)) {
        SCOPED_TRACE(page->objectName().toStdString());
        bringPageForward(page);
        QCoreApplication::processEvents();
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    }
}

// A picture drawn from fewer pixels than the screen has for it turns out
// blurred.
TEST_F(PageLayout, ThePictureButtonsHaveAPictureMadeForTheScreensScale) {
    TForm1& form = open();
    const QSize scaled = QSize(32, 32) * form.devicePixelRatio();
    for (const char* name : {"btnGoHead", "btnGoPrev", "btnGoNext", "btnGoTail", "SpeedButton1"}) {
        SCOPED_TRACE(name);
        const auto* button = control<QToolButton>(form, name);
        ASSERT_EQ(button->iconSize(), QSize(32, 32));
        EXPECT_TRUE(button->icon().availableSizes().contains(scaled));
    }
}
