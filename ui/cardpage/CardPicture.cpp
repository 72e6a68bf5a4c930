#include "ui/mainwindow/VardelMain.h"

#include "core/CatalogueCommand.h"

#include "ui/cardpage/PictureArea.h"
#include "ui/cardpage/PicturePreview.h"
#include "ui/common/PictureRequests.h"
#include "ui/encoding/Cp932.h"
#include "ui/platform/ErrorBox.h"
#include "ui/platform/FileDialogs.h"

#include <QFileInfo>
#include <QLabel>

namespace {
// Every picture the program reads first; then the original filters, which
// list only the formats of their day; then one for each newer format.
const QString imageFilter = QStringLiteral(
    "すべての画像 (*.jpg;*.jpeg;*.png;*.webp;*.heic;*.heif;*.avif;*.bmp;*.ico;*.emf;*.wmf)|"
    "*.jpg;*.jpeg;*.png;*.webp;*.heic;*.heif;*.avif;*.bmp;*.ico;*.emf;*.wmf|"
    "すべてのファイル (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf|"
    "JPEG イメージファイル (*.jpg)|*.jpg|JPEG イメージファイル (*.jpeg)|*.jpeg|"
    "ビットマップ (*.bmp)|*.bmp|アイコン (*.ico)|*.ico|"
    "エンハンス メタファイル (*.emf)|*.emf|メタファイル (*.wmf)|*.wmf|"
    "PNG イメージファイル (*.png)|*.png|WebP イメージファイル (*.webp)|*.webp|"
    "HEIF イメージファイル (*.heic;*.heif)|*.heic;*.heif|AVIF イメージファイル (*.avif)|*.avif");
} // namespace

void TForm1::dispImage(const std::string& fileName, std::function<void()> whenNotTaken) {
    const CardRef card = shownCard_;
    showCardPicture(
        fileName,
        [this, card, fileName] {
            storePictureFile(card, fileName);
            describeAbsentPicture(fromCp932(fileName));
        },
        std::move(whenNotTaken));
}

// The frame behind the picture says why there is none: the card names no
// picture, or the file it names is not there (moved or deleted), named so
// that the user can look for it.
void TForm1::describeAbsentPicture(const QString& path) {
    const bool missing = !path.isEmpty() && !QFileInfo(path).isFile();
    if (!missing) {
        Panel3->setText(tr("画像の指定なし"));
        Panel3->setToolTip({});
        return;
    }
    const QString name = Panel3->fontMetrics().elidedText(
        QFileInfo(path).fileName(), Qt::ElideMiddle, Panel3->contentsRect().width() - 8);
    Panel3->setText(tr("画像ファイルが\n見つかりません\n\n%1").arg(name));
    Panel3->setToolTip(path);
}

PictureRequests& TForm1::cardPictureRequests() {
    if (!cardPictures_)
        cardPictures_ = new PictureRequests(this);
    return *cardPictures_;
}

// The picture is decoded away from the window's thread, so paging never waits
// for it. What comes back belongs to the card that asked for it; once the page
// shows another card it is dropped, error and all.
void TForm1::showCardPicture(const std::string& fileName, std::function<void()> whenShown,
                             std::function<void()> whenNotTaken) {
    const QString path = fromCp932(fileName);
    if (!QFileInfo(path).isFile()) {
        cardPictureRequests().cancel();
        Image1->hide();
        if (whenShown)
            whenShown();
        return;
    }
    const CardRef card = shownCard_;
    cardPictureRequests().request(
        path, pictureDisplaySize(*Image1),
        [this, card, path, whenShown = std::move(whenShown),
         whenNotTaken](const PictureLoad& load) {
            if (shownCard_ != card) {
                if (whenNotTaken)
                    whenNotTaken();
                return;
            }
            if (!load.ok()) {
                // A picture only offered to the card leaves the one it has.
                if (!whenShown)
                    Image1->hide();
                showErrorBox(load.error);
                if (whenNotTaken)
                    whenNotTaken();
                return;
            }
            fillPictureArea(*Image1, load.image, path);
            if (whenShown)
                whenShown();
        },
        [this, card, path, whenNotTaken] {
            if (whenNotTaken)
                whenNotTaken();
            if (shownCard_ == card)
                showErrorBox(pictureGivenUpMessage(path));
        });
}

// The dialog remembers its last file and filter even when the picture chosen
// then could not be shown; the card keeps its picture in that case, and it
// keeps it too when the page moved to another card before the picture loaded.
void TForm1::btnReadImageClick() {
    if (!pictureCardShown())
        return;
    const auto chosen = chooseFileToOpen(this, tr("画像を読み込む"), imageFilter, imageFilterIndex_,
                                         imageFileName_, addPicturePreview);
    if (!chosen)
        return;
    imageFileName_ = chosen->fileName;
    imageFilterIndex_ = chosen->filterIndex;
    setCardPictureFile(chosen->fileName);
}
