// The cards on view as a gallery of tiles in the result list's place, the
// switch between the two, the tile size, and the tile's own menu.
#include "ui/mainwindow/VardelMain.h"

#include "storage/ResultsDisplay.h"
#include "ui/common/LayoutHelpers.h"
#include "ui/common/PictureFileReach.h"
#include "ui/common/ThumbnailLoader.h"
#include "ui/searchpage/GalleryModel.h"
#include "ui/searchpage/GalleryView.h"

#include <QAction>
#include <QButtonGroup>
#include <QItemSelectionModel>
#include <QMenu>
#include <QSlider>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>

namespace {
QToolButton* switchButton(QWidget* panel, const QString& text, const char* name, int x, int width) {
    auto* button = placed(new QToolButton(panel), x, 16, width, 25);
    button->setText(text);
    button->setObjectName(QLatin1String(name));
    button->setCheckable(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}
} // namespace

void TForm1::buildResultsSwitch(QWidget* bottomPanel) {
    showAsList_ = switchButton(bottomPanel, tr("一覧(&L)"), "showAsList", 430, 64);
    showAsGallery_ = switchButton(bottomPanel, tr("ギャラリー(&G)"), "showAsGallery", 494, 96);
    auto* choice = new QButtonGroup(bottomPanel);
    choice->addButton(showAsList_);
    choice->addButton(showAsGallery_);
    showAsList_->setChecked(true);
    tileSizeSlider_ = placed(new QSlider(Qt::Horizontal, bottomPanel), 596, 16, 64, 25);
    tileSizeSlider_->setObjectName(QStringLiteral("tileSizeSlider"));
    tileSizeSlider_->setAccessibleName(tr("タイルの大きさ"));
    tileSizeSlider_->setRange(0, GalleryView::tileSizes - 1);
    tileSizeSlider_->setPageStep(1);
    tileSizeSlider_->setTickPosition(QSlider::TicksBelow);
    tileSizeSlider_->setValue(ResultsDisplay::defaultTileSize);
    tileSizeSlider_->setEnabled(false);
}

void TForm1::connectGallery() {
    gallery_->setTileSize(tileSizeSlider_->value());
    connect(showAsList_, &QToolButton::clicked, this, [this] { showResultsAs(false); });
    connect(showAsGallery_, &QToolButton::clicked, this, [this] { showResultsAs(true); });
    connect(tileSizeSlider_, &QSlider::valueChanged, gallery_, &GalleryView::setTileSize);
    connect(gallery_, &GalleryView::tileSizeChanged, tileSizeSlider_, &QSlider::setValue);
    connect(gallery_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && !galleryFollowing_)
                    gridListSelectCell(1, current.row() + 1);
            });
    connect(gallery_, &GalleryView::rowChosen, this,
            [this](int row) { gridListChooseRow(row + 1); });
    connect(gallery_, &GalleryView::menuRequested, this, &TForm1::showGalleryMenu);
    buildGalleryMenu();
    supplyThumbnails();
}

// Thumbnails come from the desktop's shared cache or are made on the
// pictures' threads; the tiles ask only memory while they paint.
void TForm1::supplyThumbnails() {
    thumbnails_ = new ThumbnailLoader(ThumbnailCache(), this);
    gallery_->setThumbnailSupply(
        [this](const QString& path, int edge) {
            return TileThumbnail{thumbnails_->cached(path, edge), thumbnails_->unreadable(path)};
        },
        [this](const QStringList& paths, int edge) { thumbnails_->want(paths, edge); });
    connect(thumbnails_, &ThumbnailLoader::ready, gallery_, &GalleryView::thumbnailArrived);
}

// The focus goes along when it was on the one the switch hides.
void TForm1::showResultsAs(bool gallery) {
    QWidget* shown = gallery ? static_cast<QWidget*>(gallery_) : gridList;
    const bool focusAlong = resultsStack_->currentWidget()->hasFocus();
    resultsStack_->setCurrentWidget(shown);
    showAsList_->setChecked(!gallery);
    showAsGallery_->setChecked(gallery);
    tileSizeSlider_->setEnabled(gallery);
    if (gallery)
        galleryFollowsView();
    if (focusAlong)
        shown->setFocus();
}

// The current tile is the chosen card's. As the list does with its selected
// row, a view that has become shorter than that makes its last card the
// chosen one, so that the tile highlighted is always the card chosen.
void TForm1::galleryFollowsView() {
    const int n = state_.dispList.count();
    if (n == 0 || resultsStack_->currentWidget() != gallery_)
        return;
    const int row = std::clamp(state_.currentIndex, 0, n - 1);
    galleryFollowing_ = true;
    gallery_->setCurrentIndex(galleryModel_->index(row, 0));
    galleryFollowing_ = false;
    if (row != state_.currentIndex)
        gridListSelectCell(1, row + 1);
}

ResultsDisplay TForm1::resultsDisplay() const {
    return {.gallery = resultsStack_->currentWidget() == gallery_,
            .tileSize = gallery_->tileSize()};
}

void TForm1::restoreResultsDisplay(const ResultsDisplay& display) {
    tileSizeSlider_->setValue(display.tileSize);
    showResultsAs(display.gallery);
}

void TForm1::buildGalleryMenu() {
    galleryMenu_ = new QMenu(this);
    galleryMenu_->setObjectName(QStringLiteral("galleryMenu"));
    const auto item = [this](const char* name, const QString& text, auto command) {
        QAction* action = galleryMenu_->addAction(text, this, command);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    galleryShowCard_ = item("galleryShowCard", tr("カードを表示(&S)"),
                            [this] { gridListChooseRow(galleryMenuRow_ + 1); });
    galleryOpenPicture_ = item("galleryOpenPicture", tr("画像を開く(&O)"),
                               [this] { openPictureFile(galleryMenuPicture()); });
    galleryOpenPictureFolder_ = item("galleryOpenPictureFolder", tr("画像のフォルダーを開く(&F)"),
                                     [this] { openPictureFolderOf(galleryMenuPicture()); });
}

// Like the card picture's menu: a file gone can still have its folder opened.
void TForm1::showGalleryMenu(int row, const QPoint& at) {
    galleryMenuRow_ = row;
    const PictureFileReach reach = pictureFileReach(galleryMenuPicture());
    galleryOpenPicture_->setEnabled(reach.file);
    galleryOpenPictureFolder_->setEnabled(reach.folder);
    galleryMenu_->popup(at);
}

QString TForm1::galleryMenuPicture() const {
    return galleryModel_->index(galleryMenuRow_, 0).data(GalleryModel::PictureRole).toString();
}
