#include "ui/mainwindow/VardelMain.h"

#include "ui/cardpage/PictureArea.h"
#include "ui/cardpage/PicturePreview.h"
#include "ui/encoding/Cp932.h"
#include "ui/platform/ErrorBox.h"
#include "ui/platform/FileDialogs.h"

#include <QLabel>

namespace {
const QString imageFilter = QStringLiteral(
    "すべてのファイル (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf|"
    "JPEG イメージファイル (*.jpg)|*.jpg|JPEG イメージファイル (*.jpeg)|*.jpeg|"
    "ビットマップ (*.bmp)|*.bmp|アイコン (*.ico)|*.ico|"
    "エンハンス メタファイル (*.emf)|*.emf|メタファイル (*.wmf)|*.wmf");
}

bool TForm1::dispImage(const std::string& fileName) {
    const QString error = showCardPicture(fileName);
    if (!error.isEmpty())
        showErrorBox(error);
    return error.isEmpty();
}

QString TForm1::showCardPicture(const std::string& fileName) {
    return showPictureFile(*Image1, fromCp932(fileName), pictureDisplaySize(*Image1));
}

// The dialog remembers its last file and filter even when the picture chosen
// then could not be shown; the card keeps its picture in that case.
void TForm1::btnReadImageClick() {
    if (!shownCard_ || state_.cardList.indexOf(shownCard_) < 0)
        return;
    const auto chosen = chooseFileToOpen(this, tr("画像を読み込む"), imageFilter, imageFilterIndex_,
                                         imageFileName_, addPicturePreview);
    if (!chosen)
        return;
    imageFileName_ = chosen->fileName;
    imageFilterIndex_ = chosen->filterIndex;
    const auto bytes = toCp932(chosen->fileName);
    if (!bytes) {
        showErrorBox(tr("ファイル名 %1 にはシフトJISで表せない文字があるため、画像に指定できません")
                         .arg(chosen->fileName));
        return;
    }
    if (dispImage(*bytes))
        shownCard_->ImageFile = *bytes;
}
