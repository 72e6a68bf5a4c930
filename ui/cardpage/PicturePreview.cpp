#include "ui/cardpage/PicturePreview.h"

#include "ui/cardpage/PictureArea.h"
#include "ui/common/PictureRequests.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
constexpr QSize previewSize(160, 200);
}

PicturePreview::PicturePreview(QWidget* parent)
    : QFrame(parent), requests_(new PictureRequests(this)) {
    setObjectName(QStringLiteral("picturePreviewPane"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("プレビュー"), this));
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("picturePreview"));
    picture_->setFixedSize(previewSize);
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setWordWrap(true);
    picture_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    layout->addWidget(picture_);
    layout->addStretch(1);
}

void PicturePreview::showPictureOf(const QString& path) {
    if (path == shownPath_)
        return;
    shownPath_ = path;
    picture_->clear();
    if (!QFileInfo(path).isFile()) {
        requests_->cancel();
        return;
    }
    const QSize room = pictureDisplaySize(*picture_);
    requests_->request(
        path, room,
        [this, room](const PictureLoad& load) {
            if (!load.ok()) {
                picture_->setText(tr("この画像は表示できません"));
                return;
            }
            QImage fitted = load.image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            fitted.setDevicePixelRatio(picture_->devicePixelRatioF());
            picture_->setPixmap(QPixmap::fromImage(std::move(fitted)));
        },
        [this] {
            picture_->setText(tr("この画像は読み込みに時間がかかりすぎるため、表示しません"));
        });
}

void addPicturePreview(QFileDialog& dialog) {
    auto* preview = new PicturePreview(&dialog);
    // Qt's own dialog lays out its parts on a grid; the file list spans row 1.
    // The pane widens the dialog rather than narrowing the file list.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        grid->addWidget(preview, 1, grid->columnCount());
        dialog.resize(dialog.width() + preview->sizeHint().width(), dialog.height());
    }
    // A click on a file moves the current entry; typing a name, or a name
    // given by the program, only selects the entries it matches. Both end
    // in the file name box. Qt offers no signal for that box, only its
    // object name; the test of the real dialog's preview fails if a Qt
    // release renames it.
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview,
                     &PicturePreview::showPictureOf);
    if (auto* nameBox = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        QObject::connect(nameBox, &QLineEdit::textChanged, preview,
                         [&dialog, preview](const QString& name) {
                             preview->showPictureOf(dialog.directory().absoluteFilePath(name));
                         });
    }
}
