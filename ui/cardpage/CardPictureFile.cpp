// The card's picture set from a file, however the file was given: chosen in
// the picture dialog, dropped on the picture, pasted.
#include "ui/mainwindow/VardelMain.h"

#include "core/CatalogueCommand.h"
#include "ui/encoding/Cp932.h"
#include "ui/platform/ErrorBox.h"

bool TForm1::pictureCardShown() const {
    return shownCard_ && state_.cardList.indexOf(shownCard_) >= 0;
}

// The card records the file's place in Shift-JIS: a name it cannot hold is
// refused with a box that says so.
std::optional<std::string> TForm1::pictureNameBytes(const QString& path) {
    auto bytes = toCp932(path);
    if (!bytes)
        showErrorBox(tr("ファイル名 %1 にはシフトJISで表せない文字があるため、画像に指定できません")
                         .arg(path));
    return bytes;
}

// A picture that cannot be shown leaves the card as it was.
void TForm1::setCardPictureFile(const QString& path, std::function<void()> whenNotTaken) {
    const auto bytes = pictureCardShown() ? pictureNameBytes(path) : std::nullopt;
    if (!bytes) {
        if (whenNotTaken)
            whenNotTaken();
        return;
    }
    dispImage(*bytes, std::move(whenNotTaken));
}

// The card names its picture file through a change of its own, which undo
// takes back on its own.
void TForm1::storePictureFile(const CardRef& card, const std::string& fileName) {
    if (card->ImageFile == fileName)
        return;
    const int at = state_.cardList.indexOf(card);
    if (at < 0)
        return;
    TCard named = *card;
    named.ImageFile = fileName;
    perform(storeCardCommand(at, std::move(named), CommandLabel::pictureChange));
}
