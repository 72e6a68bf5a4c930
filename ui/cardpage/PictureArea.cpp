#include "ui/cardpage/PictureArea.h"

#include "ui/common/PictureRequests.h"

#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace {

bool within(QSize size, QSize bounds) {
    return size.width() <= bounds.width() && size.height() <= bounds.height();
}

const QString name = QStringLiteral("pictureFit");

// The label's picture as decoded, fitted to the label at every change of size.
class PictureFit : public QObject {
public:
    explicit PictureFit(QLabel& area) : QObject(&area), area_(area) {
        setObjectName(name);
        area.setAlignment(Qt::AlignCenter);
        area.installEventFilter(this);
    }

    void show(const QImage& picture, const QString& path) {
        sharper_.cancel();
        path_ = path;
        // The decode was asked for the area as it is.
        take(picture, pictureDisplaySize(area_));
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // A hidden picture belongs to no card; the next card brings its own.
        if (event->type() == QEvent::Resize && !picture_.isNull() && !area_.isHidden()) {
            fit();
            sharpenIfBlurred();
        }
        return false;
    }

private:
    // A decoder that scales while decoding delivers at least the pixels asked
    // for in both directions; fewer are the whole picture, which no new
    // decode makes sharper.
    void take(const QImage& picture, QSize askedFor) {
        picture_ = picture;
        decodedFor_ = askedFor;
        whole_ = !within(askedFor, picture.size());
        fit();
    }

    void fit() {
        QImage fitted = picture_.scaled(pictureDisplaySize(area_), Qt::KeepAspectRatio,
                                        Qt::SmoothTransformation);
        fitted.setDevicePixelRatio(area_.devicePixelRatioF());
        area_.setPixmap(QPixmap::fromImage(std::move(fitted)));
    }

    // A picture decoded for a smaller area would be shown enlarged, and so
    // blurred: the file is decoded once more for the area as it is now.
    void sharpenIfBlurred() {
        const QSize room = pictureDisplaySize(area_);
        const QSize shown = picture_.size().scaled(room, Qt::KeepAspectRatio);
        if (path_.isEmpty() || whole_ || within(shown, picture_.size()) ||
            within(room, decodedFor_))
            return;
        decodedFor_ = room;
        sharper_.request(
            path_, room,
            [this, room](const PictureLoad& load) {
                if (load.ok() && !load.image.isNull())
                    take(load.image, room);
            },
            [] {});
    }

    QLabel& area_;
    PictureRequests sharper_;
    QImage picture_;
    QString path_;
    QSize decodedFor_; // the largest area the file was decoded for
    bool whole_ = false;
};

PictureFit& pictureFitOf(QLabel& area) {
    if (auto* fit = area.findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return *static_cast<PictureFit*>(fit);
    return *new PictureFit(area);
}

} // namespace

QSize pictureDisplaySize(const QWidget& area) {
    return (QSizeF(area.size()) * area.devicePixelRatioF()).toSize();
}

void fillPictureArea(QLabel& area, const QImage& picture, const QString& path) {
    pictureFitOf(area).show(picture, path);
    area.show();
}
