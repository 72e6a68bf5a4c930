// The card picture's own menu (right click, the menu key, Shift+F10), and
// the panel made a control of its own: it takes the focus, drops and pastes.
#include "ui/mainwindow/VardelMain.h"

#include "core/CatalogueCommand.h"

#include "ui/cardpage/PictureFocusFrame.h"
#include "ui/cardpage/PicturePanelInput.h"
#include "ui/common/PictureFileReach.h"
#include "ui/encoding/Cp932.h"
#include "ui/platform/DesktopOpener.h"
#include "ui/platform/ErrorBox.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QUrl>

void TForm1::connectCardPicture() {
    Panel3->setFocusPolicy(Qt::StrongFocus);
    Panel3->setAccessibleDescription(
        tr("カードの画像。画像ファイルをドロップするか貼り付けると、カードの画像になります"));
    new PictureFocusFrame(Panel3);
    buildPictureMenu();
    new PicturePanelInput(Panel3, {[this] { return pictureCardShown(); },
                                   [this](const QString& path) { setCardPictureFile(path); },
                                   [this](const QPoint& at) { pictureMenu_->popup(at); }});
}

void TForm1::buildPictureMenu() {
    pictureMenu_ = new QMenu(this);
    pictureMenu_->setObjectName(QStringLiteral("pictureMenu"));
    const auto item = [this](const char* name, const QString& text, void (TForm1::*command)()) {
        QAction* action = pictureMenu_->addAction(text, this, command);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    removePicture_ = item("removePicture", tr("画像を外す(&R)"), &TForm1::removeCardPicture);
    openPicture_ = item("openPicture", tr("画像を開く(&O)"), &TForm1::openCardPicture);
    openPictureFolder_ =
        item("openPictureFolder", tr("画像のフォルダーを開く(&F)"), &TForm1::openCardPictureFolder);
    pictureMenu_->addSeparator();
    // The shortcut is the Edit menu's, so the item only names it.
    pastePicture_ = item("pastePicture", tr("貼り付け(&P)\tCtrl+V"), &TForm1::pasteCardPicture);
    connect(pictureMenu_, &QMenu::aboutToShow, this, &TForm1::updatePictureMenu);
}

// A file that is gone can still be taken off the card, and its folder opened
// to look for it there.
void TForm1::updatePictureMenu() {
    const QString file = shownPictureFile();
    const PictureFileReach reach = pictureFileReach(file);
    removePicture_->setEnabled(!file.isEmpty());
    openPicture_->setEnabled(reach.file);
    openPictureFolder_->setEnabled(reach.folder);
    pastePicture_->setEnabled(canPasteCardPicture());
}

QString TForm1::shownPictureFile() const {
    return pictureCardShown() ? fromCp932(shownCard_->ImageFile) : QString();
}

// The card forgets the file; the file itself stays where it is.
void TForm1::removeCardPicture() {
    if (shownPictureFile().isEmpty())
        return;
    storePictureFile(shownCard_, {});
    dispImage({});
    describeAbsentPicture({});
}

void TForm1::openCardPicture() {
    openPictureFile(shownPictureFile());
}

void TForm1::openCardPictureFolder() {
    openPictureFolderOf(shownPictureFile());
}

void TForm1::openPictureFile(const QString& file) {
    const QFileInfo picture(file);
    if (!file.isEmpty() && picture.isFile())
        openWithDesktop(picture.absoluteFilePath());
}

void TForm1::openPictureFolderOf(const QString& file) {
    if (!file.isEmpty())
        openWithDesktop(QFileInfo(file).absolutePath());
}

// Handed over as a file URL, never through a command line, so no file name
// can be taken for anything but a name.
void TForm1::openWithDesktop(const QString& path) {
    if (!openOnDesktop(QUrl::fromLocalFile(path)))
        showErrorBox(tr("%1 を開けませんでした。\r\n"
                        "デスクトップの設定で、これを開くアプリケーションを選んでください")
                         .arg(path));
}
