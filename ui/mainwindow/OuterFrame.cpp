#include "ui/mainwindow/OuterFrame.h"

#include "storage/ScreenFit.h"
#include "ui/common/LayoutHelpers.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {
std::vector<ScreenArea> screenAreas() {
    std::vector<ScreenArea> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        areas.push_back({area.left(), area.top(), area.width(), area.height()});
    }
    return areas;
}

QSize sizeOf(const QMargins& frame) {
    return {frame.left() + frame.right(), frame.top() + frame.bottom()};
}

// While a window manager builds its frame, the frame measured from the
// window tree can come out negative.
bool plausible(const QMargins& frame) {
    return frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
}
} // namespace

OuterFrame::OuterFrame(QWidget* window, QSize minimumOuterSize)
    : QObject(window), window_(window), minimumOuterSize_(minimumOuterSize),
      minimumHere_(minimumOuterSize) {}

void OuterFrame::place(const FormPlacement& placement) {
    const std::vector<ScreenArea> screens = screenAreas();
    const int width = minimumOuterSize_.width();
    const int height = minimumOuterSize_.height();
    const FormPlacement fitted = fitOnScreens(placement, screens, width, height);
    const OuterSize minimum = minimumOnScreens(fitted, screens, width, height);
    minimumHere_ = QSize(minimum.width, minimum.height);
    if (QWindow* handle = window_->windowHandle())
        handle->installEventFilter(this);
    placed_ = true;
    apply(QRect(fitted.left, fitted.top, fitted.width, fitted.height));
}

FormPlacement OuterFrame::placement() const {
    const QWindow* handle = window_->windowHandle();
    const QRect outer = handle ? handle->frameGeometry() : window_->frameGeometry();
    return {outer.left(), outer.top(), outer.height(), outer.width()};
}

QMargins OuterFrame::frameMargins() const {
    const QWindow* handle = window_->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

// The window's own geometry is the inside of the frame.
void OuterFrame::apply(const QRect& outer) {
    appliedWith_ = frameMargins();
    const QSize size = outer.size().expandedTo(minimumHere_);
    const QSize frame = sizeOf(appliedWith_);
    window_->setMinimumSize(minimumHere_ - frame);
    // The pages are laid out for the designed size, whatever the screen allows.
    window_->setProperty(designedSizeProperty, minimumOuterSize_ - frame);
    window_->setGeometry(
        QRect(outer.topLeft() + QPoint(appliedWith_.left(), appliedWith_.top()), size - frame));
    outer_ = QRect(outer.topLeft(), size);
}

// The window manager frames the window before it maps it, so the frame is
// known once the window is exposed; without a window manager it stays none
// until one comes and frames the window. The placement is applied again while
// the frame keeps turning out different from the one it was applied with.
// Once a frame is confirmed the window is the user's and the window manager's:
// maximising, full screen or a new frame are theirs to place.
bool OuterFrame::eventFilter(QObject* watched, QEvent* event) {
    const QWindow* handle = window_->windowHandle();
    const QEvent::Type type = event->type();
    const bool framingNews =
        type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize;
    const bool normalState = !(window_->windowState() &
                               (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    if (placed_ && !frameConfirmed_ && watched == handle && framingNews && handle->isExposed() &&
        normalState) {
        const QMargins frame = frameMargins();
        if (frame != appliedWith_ && plausible(frame))
            apply(outer_);
        else if (frame == appliedWith_)
            frameConfirmed_ = !frame.isNull();
    }
    return QObject::eventFilter(watched, event);
}
