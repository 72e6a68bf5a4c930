// A picture pasted on the card: a picture file copied in a file manager is
// set as a dropped one is; a picture itself is saved in the pictures folder
// beside the data file first, under the card's name.
#include "ui/mainwindow/VardelMain.h"

#include "storage/ProgramPaths.h"
#include "ui/cardpage/FieldBoxes.h"
#include "ui/cardpage/PastedPicture.h"
#include "ui/cardpage/PictureDrop.h"
#include "ui/cardpage/PictureFileName.h"
#include "ui/encoding/Cp932.h"
#include "ui/platform/ErrorBox.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>

bool TForm1::canPasteCardPicture() const {
    if (!pictureCardShown())
        return false;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && (pictureFileOf(*data) || data->hasImage());
}

// The picture is named after the name in the card's box, as the user sees
// it, edited or not.
void TForm1::pasteCardPicture() {
    if (!canPasteCardPicture())
        return;
    const QMimeData& data = *QGuiApplication::clipboard()->mimeData();
    if (const auto file = pictureFileOf(data)) {
        setCardPictureFile(*file);
        return;
    }
    const QImage picture = qvariant_cast<QImage>(data.imageData());
    if (picture.isNull())
        return;
    const QString folder = picturesFolder();
    const QString baseName = pictureBaseName(fromCp932(fieldBoxBytes(editName)));
    if (!pictureNameBytes(folder + QLatin1Char('/') + baseName + QStringLiteral(".png")))
        return;
    const SavedPicture saved = savePastedPicture(picture, folder, baseName);
    if (!saved.ok()) {
        showErrorBox(saved.error);
        return;
    }
    // A picture the card cannot show is not left behind in the folder.
    setCardPictureFile(saved.path, [path = saved.path] { QFile::remove(path); });
}

// Beside the file the catalogue on view was read from; a new catalogue,
// which has no file yet, beside the default data file.
QString TForm1::picturesFolder() const {
    const std::string dataFile =
        origin_.source == CatalogueSource::otherFile ? origin_.path : dataFilePath();
    return QFileInfo(QFile::decodeName(QByteArray::fromStdString(dataFile))).absolutePath() +
           QStringLiteral("/pictures");
}
