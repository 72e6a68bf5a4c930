#include "ui/common/WorkProgress.h"

#include <QKeyEvent>
#include <QProgressDialog>

#include <algorithm>

namespace {

// The bar moves in thousandths, whatever the count of steps.
constexpr int barSteps = 1000;

std::chrono::milliseconds& shownAfter() {
    static std::chrono::milliseconds wait = progressUsualWait;
    return wait;
}

ProgressWatcher& watcher() {
    static ProgressWatcher watching;
    return watching;
}

// Keeps a box without キャンセル up until its work is done: a close or an Esc
// would otherwise hide it and give the window back to the user mid-work.
class StaysOpen : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            return true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

WorkProgress::WorkProgress(QWidget* over, const QString& title, const QString& doing, Cancel cancel)
    : box_(std::make_unique<QProgressDialog>(doing, QObject::tr("キャンセル"), 0, barSteps, over)) {
    box_->setObjectName(QStringLiteral("workProgress"));
    box_->setWindowTitle(title);
    // Wide enough for the title to stand whole in a title bar of a larger,
    // bold font, beside its icon and buttons.
    const QFontMetrics metrics = box_->fontMetrics();
    const int em = metrics.height();
    box_->setMinimumWidth(std::max(
        24 * em,
        std::max(metrics.horizontalAdvance(title), metrics.horizontalAdvance(doing)) + 12 * em));
    box_->setWindowModality(Qt::WindowModal);
    box_->setMinimumDuration(static_cast<int>(shownAfter().count()));
    box_->setAutoClose(false);
    box_->setAutoReset(false);
    if (cancel == Cancel::notOffered) {
        box_->setCancelButton(nullptr);
        box_->installEventFilter(new StaysOpen(box_.get()));
    }
    box_->setValue(0);
}

WorkProgress::~WorkProgress() = default;

bool WorkProgress::reached(std::size_t done, std::size_t all) {
    // A bar at its start is taken for work not yet begun, which never shows
    // its box; any step done moves it on.
    const std::size_t step = std::min(done, all) * barSteps / std::max<std::size_t>(all, 1);
    box_->setValue(static_cast<int>(std::max<std::size_t>(step, done > 0 ? 1 : 0)));
    if (watcher())
        watcher()(*box_, done);
    return !cancelled();
}

// Closing the box, as the end of the program does, cancels it too.
bool WorkProgress::cancelled() const {
    return box_->wasCanceled();
}

std::function<bool(std::size_t, std::size_t)> WorkProgress::steps() {
    return [this](std::size_t done, std::size_t all) { return reached(done, all); };
}

void setProgressShownAfter(std::chrono::milliseconds wait) {
    shownAfter() = wait;
}

void setProgressWatcher(ProgressWatcher watching) {
    watcher() = std::move(watching);
}
