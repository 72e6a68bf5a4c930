#pragma once

#include "storage/FormPosition.h"

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

// Places a top-level window by its outer frame, the rectangle a saved
// placement names, and keeps the frame there while the window manager frames
// the window. A window manager frames a window only after it is shown, and
// without one there is no frame at all, so a placement is first applied with
// the frame known at the time and applied again once the frame turns out
// different. What is saved, the outer frame, is then what was applied,
// whatever the window manager does and whenever it frames the window.
class OuterFrame : public QObject {
public:
    OuterFrame(QWidget* window, QSize minimumOuterSize);

    // Applies a placement made fit for the screens there are now. On a screen
    // smaller than the window's minimum the window takes no more than the
    // screen.
    void place(const FormPlacement& placement);
    FormPlacement placement() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMargins frameMargins() const;
    void apply(const QRect& outer);

    QWidget* window_;
    QSize minimumOuterSize_;
    QSize minimumHere_; // the minimum cut to the screen the window was placed on
    bool placed_ = false;
    bool frameConfirmed_ = false;
    QRect outer_;          // where the outer frame is to stand
    QMargins appliedWith_; // the frame outer_ was last applied with
};
