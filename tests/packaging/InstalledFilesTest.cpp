// Reads what `cmake --install` staged (the folder named by
// VARDEL_STAGED_PREFIX) the way a desktop reads it once installed, with the
// system's MIME database holding our definition too.
#include "storage/CatalogueSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace {

const QString catalogueType = QStringLiteral("application/x-vardel-catalogue");
const QString fixtures = QStringLiteral(VARDEL_FIXTURES_DIR);

// Resolves a relative path inside the folder named by the environment variable
// VARDEL_STAGED_PREFIX.
QString staged(const QString& path) {
    return QDir(qEnvironmentVariable("VARDEL_STAGED_PREFIX")).filePath(path);
}

// Returns an empty QString when the pattern matches no file or more than one, so a test that needs
// exactly one file fails instead of picking one at random.
QString onlyFile(const QString& folder, const QString& pattern) {
    const QStringList found = QDir(staged(folder)).entryList({pattern}, QDir::Files);
    return found.size() == 1 ? staged(folder + QLatin1Char('/') + found.front()) : QString();
}

// A file that cannot be opened reads as empty text, and the checks made on that text then fail.
QString fileText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The keys of the desktop entry's main group; translations keep their [ja].
QMap<QString, QString> desktopEntry(const QString& path) {
    // Each header line turns inMainGroup on or off, so keys from other groups are skipped. The key
    // is the text before the first '=' and the value is all the text after it, so a value that
    // holds '=' stays whole. With a repeated key, the last one wins.
    QMap<QString, QString> keys;
    bool inMainGroup = false;
    for (const QString& line : fileText(path).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')))
            inMainGroup = line == QStringLiteral("[Desktop Entry]");
        else if (inMainGroup && line.contains(QLatin1Char('=')))
            keys.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    }
    return keys;
}

// Returns the target path whether or not the copy succeeded; a failed copy shows up later as an
// unexpected MIME type.
QString copied(const QTemporaryDir& folder, const QString& source, const QString& name) {
    const QString target = folder.filePath(name);
    QFile::copy(source, target);
    return target;
}

QString written(const QTemporaryDir& folder, const std::string& bytes, const QString& name) {
    const QString target = folder.filePath(name);
    // Binary mode keeps the bytes exactly as given, with no newline translation.
    std::ofstream(target.toStdString(), std::ios::binary) << bytes;
    return target;
}

// A catalogue whose header holds values unlike the fixtures': another date,
// every flag bit, many table rows and cards.
Catalogue fullCatalogue() {
    Catalogue catalogue;
    catalogue.fileDate = -700000.25;
    catalogue.fileFlag = 0xff;
    catalogue.mainTable.setRowCount(400);
    // Cells go to columns 0 to 5 in turn (row % 6), each holding 200 'x' characters, so the saved
    // header is far larger than a fixture's.
    for (int row = 1; row < 400; ++row)
        catalogue.mainTable.setCell(row % 6, row, std::string(200, 'x'));
    catalogue.userName = "\x83\x86\x81\x5b\x83\x55";
    for (int card = 0; card < 300; ++card)
        catalogue.addNewCard();
    return catalogue;
}

// Files without an extension can only be known by their contents. The PCX and text cases check
// that the catalogue's content rule does not also claim other files. The PNG is copied from the
// staged 16-pixel icon.
TEST(InstalledMimeType, CataloguesAreKnownByTheirNameAndByTheirFirstBytes) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct {
        const char* what;
        QString path;
        QString expected;
    } cases[] = {
        {"a catalogue", copied(folder, fixtures + "/sample.vrd", "clothes.vrd"), catalogueType},
        {"a catalogue without its extension", copied(folder, fixtures + "/sample.vrd", "clothes"),
         catalogueType},
        {"the empty catalogue without its extension",
         copied(folder, fixtures + "/empty.vrd", "empty"), catalogueType},
        {"our own writer's catalogue without its extension",
         written(folder, catalogueBytes(fullCatalogue()), "full"), catalogueType},
        {"a PCX picture, whose first byte is a catalogue's too",
         written(folder, std::string("\x0a\x05\x01\x08") + std::string(124, '\0'), "pcx"),
         QStringLiteral("image/vnd.zbrush.pcx")},
        {"a text starting with a newline", written(folder, "\n\n\n\nwords\n", "words"),
         QStringLiteral("text/plain")},
        {"a PNG picture",
         copied(folder, onlyFile("share/icons/hicolor/16x16/apps", "*.png"), "picture"),
         QStringLiteral("image/png")},
    };
    const QMimeDatabase mimeTypes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // mimeTypeForFile looks at both the file name and the contents, so the extensionless cases
        // test the magic rule alone.
        EXPECT_EQ(mimeTypes.mimeTypeForFile(c.path).name().toStdString(), c.expected.toStdString());
    }
    const QMimeType type = mimeTypes.mimeTypeForName(catalogueType);
    EXPECT_TRUE(type.comment().contains(QStringLiteral("Vardel")));
    EXPECT_TRUE(type.suffixes().contains(QStringLiteral("vrd")));
}

// The desktop entry starts the installed program with the file it is given,
// shows the installed icon and offers itself for catalogues; the software
// centre's component names the same entry, program and file type.
TEST(InstalledDesktopEntry, NamesTheInstalledProgramIconAndFileType) {
    const QString entryPath = onlyFile("share/applications", "*.desktop");
    ASSERT_FALSE(entryPath.isEmpty());
    // completeBaseName removes only the last suffix: "a.b.c.desktop" gives the id "a.b.c", which
    // the icon and the component must repeat.
    const QString appId = QFileInfo(entryPath).completeBaseName();
    const QMap<QString, QString> entry = desktopEntry(entryPath);

    EXPECT_EQ(entry.value("Exec"), QStringLiteral("vardel %f"));
    const QFileInfo program(staged("bin/vardel"));
    EXPECT_TRUE(program.isExecutable());
    EXPECT_EQ(entry.value("Name[ja]"), QStringLiteral("ヴァルデル"));
    EXPECT_FALSE(entry.value("Comment[ja]").isEmpty());
    EXPECT_FALSE(entry.value("Comment").isEmpty());
    // The MimeType list has to end with ';', and here it names the catalogue type alone.
    EXPECT_EQ(entry.value("MimeType"), catalogueType + QLatin1Char(';'));
    EXPECT_TRUE(QMimeDatabase().mimeTypeForName(catalogueType).isValid());

    const QString icon = entry.value("Icon");
    EXPECT_EQ(icon, appId);
    EXPECT_TRUE(QFileInfo::exists(staged("share/icons/hicolor/scalable/apps/" + icon + ".svg")));
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(side);
        const QString size = QStringLiteral("%1x%1").arg(side);
        // A missing or unreadable icon loads as a null QImage, whose size never matches.
        const QImage picture(staged("share/icons/hicolor/" + size + "/apps/" + icon + ".png"));
        EXPECT_EQ(picture.size(), QSize(side, side));
    }

    const QString component = fileText(onlyFile("share/metainfo", "*.metainfo.xml"));
    EXPECT_TRUE(component.contains("<id>" + appId + "</id>"));
    EXPECT_TRUE(component.contains("<launchable type=\"desktop-id\">" + appId + ".desktop<"));
    EXPECT_TRUE(component.contains("<binary>vardel</binary>"));
    EXPECT_TRUE(component.contains("<mediatype>" + catalogueType + "</mediatype>"));
}

// The software centre shows the three pages, fetched over https.
TEST(InstalledComponent, ScreenshotsAreTheThreePagesOverHttps) {
    const QString component = fileText(onlyFile("share/metainfo", "*.metainfo.xml"));
    // Captures the text of each <image> element. Only the last path segment of each one is kept,
    // and the list is compared in order.
    const QRegularExpression image(QStringLiteral("<image>([^<]*)</image>"));
    QStringList pictures;
    for (const QRegularExpressionMatch& match : image.globalMatch(component)) {
        const QString url = match.captured(1);
        EXPECT_TRUE(url.startsWith(QStringLiteral("https://"))) << url.toStdString();
        // section with -1 takes the text after the last '/', for example ".../card.png" gives
        // "card.png".
        pictures << url.section(QLatin1Char('/'), -1);
    }
    EXPECT_EQ(pictures, QStringList({"card.png", "search.png", "settings.png"}));
}

} // namespace
