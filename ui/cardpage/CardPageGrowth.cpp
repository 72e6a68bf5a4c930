/*
 * Re-lays the card page on each page resize from every control's first-recorded geometry: the
 * picture scales by the smaller growth ratio, the left strip takes that growth, and the field
 * columns share the width left over.
 */
#include "ui/cardpage/CardPageGrowth.h"

#include "ui/common/LayoutHelpers.h"

#include <QEvent>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cmath>

CardPageGrowth::CardPageGrowth(QWidget* page, const Panels& panels)
    : QObject(page), page_(page), panels_(panels),
      designedStripWidth_(panels.leftStrip->maximumWidth()) {
    page->installEventFilter(this);
}

bool CardPageGrowth::eventFilter(QObject* watched, QEvent* event) {
    if (watched == page_ && event->type() == QEvent::Resize)
        layOut();
    return false;
}

// Controls are taken as placed the first time the page is laid out, so that
// any added to the panels later have their place too.
QRect CardPageGrowth::designed(QWidget* widget) {
    // try_emplace records the geometry only on first sight; later calls return that first
    // rectangle, never the current one.
    return designed_.try_emplace(widget, widget->geometry()).first->second;
}

void CardPageGrowth::layOut() {
    const QSize room = roomBeyondDesign(page_);
    const QSize base = page_->window()->size() - room;
    // With a base of 600 by 400 and room of 200 by 100, scale is min(1.333, 1.25) = 1.25; max(1,
    // ...) keeps a zero base from dividing by zero.
    const double scale = std::min(1.0 + double(room.width()) / std::max(1, base.width()),
                                  1.0 + double(room.height()) / std::max(1, base.height()));
    const QSize picture = designed(panels_.picturePanel).size();
    // A 120 by 160 picture at scale 1.25 grows by 30 by 40.
    const QSize pictureGrowth(int(std::lround(picture.width() * (scale - 1))),
                              int(std::lround(picture.height() * (scale - 1))));
    layOutLeftStrip(pictureGrowth);
    layOutFields(room.width() - pictureGrowth.width());
}

void CardPageGrowth::layOutLeftStrip(QSize pictureGrowth) {
    panels_.leftStrip->setFixedWidth(designedStripWidth_ + pictureGrowth.width());
    const QRect picture = designed(panels_.picturePanel);
    for (QWidget* control : panels_.leftStrip->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect at = designed(control);
        // The picture panel grows by the full growth; controls whose designed top is below the
        // picture's bottom move down by its height growth; the rest widen by its width growth.
        if (control == panels_.picturePanel)
            control->setGeometry(QRect(at.topLeft(), at.size() + pictureGrowth));
        else if (at.top() > picture.bottom())
            control->move(at.left(), at.top() + pictureGrowth.height());
        else
            control->setGeometry(at.adjusted(0, 0, pictureGrowth.width(), 0));
    }
    panels_.picture->setGeometry(panels_.picturePanel->contentsRect());
}

void CardPageGrowth::layOutFields(int widthGain) {
    const int columnGain = std::max(0, widthGain) / 2;
    for (QWidget* control :
         panels_.fieldPanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect at = designed(control);
        // Half the non-negative width gain goes to each column: with a gain of 50, controls ending
        // past columnSplit move right 25 and every non-label widens 25.
        const int shift = at.right() > panels_.columnSplit ? columnGain : 0;
        const int widen = qobject_cast<QLabel*>(control) ? 0 : columnGain;
        control->setGeometry(at.translated(shift, 0).adjusted(0, 0, widen, 0));
    }
}
