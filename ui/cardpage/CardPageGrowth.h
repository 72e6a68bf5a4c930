#pragma once

#include <QObject>
#include <QRect>

#include <map>

class QWidget;

// The card page's panels at the window's designed size stand as they were
// placed; a larger window gives the room where the user needs it. The picture
// grows by the smaller of the window's two growths, keeping its proportions
// and its place in the left strip, which widens with it; what stands below
// the picture moves down with it. The field panel's two columns of boxes
// share the width left over, the right column moving right by the left
// column's gain. The memo below takes the height, as the page's layout gives it.
class CardPageGrowth : public QObject {
public:
    struct Panels {
        QWidget* leftStrip;
        QWidget* picturePanel;
        QWidget* picture; // fills the picture panel inside its bevel
        QWidget* fieldPanel;
        int columnSplit; // the right column's controls end right of it
    };

    CardPageGrowth(QWidget* page, const Panels& panels);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    void layOutLeftStrip(QSize pictureGrowth);
    void layOutFields(int widthGain);
    QRect designed(QWidget* widget);

    QWidget* page_;
    Panels panels_;
    int designedStripWidth_;
    std::map<QWidget*, QRect> designed_; // each control as first placed
};
