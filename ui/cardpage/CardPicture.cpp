#include "ui/mainwindow/VardelMain.h"

#include "ui/cardpage/PictureArea.h"
#include "ui/cardpage/PicturePreview.h"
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

bool TForm1::dispImage(const std::string& fileName) {
    const QString error = showCardPicture(fileName);
    if (!error.isEmpty())
        showErrorBox(error);
    return error.isEmpty();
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

QString TForm1::showCardPicture(const std::string& fileName) {
    return showPictureFile(*Image1, fromCp932(fileName), pictureDisplaySize(*Image1));
}

// The dialog remembers its last file and filter even when the picture chosen
// then could not be shown; the card keeps its picture in that case.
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
