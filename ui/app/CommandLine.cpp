/*
 * Reads the program's arguments with QCommandLineParser, with wording taken from a Japanese or
 * English table chosen by the locale. Help, the version, a parse error and more than one file name
 * each give a request that carries an end status and text to print. Otherwise the request carries
 * the export flag and the named file made absolute. Qt's own Japanese texts, when they load, are
 * installed only while this function runs.
 */
#include "ui/app/CommandLine.h"

#include "generated/Version.h"
#include "ui/app/JapaneseQtTexts.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The aggregate initializers below fill these fields in declaration order, so a new field needs
// its string at the same place in both tables. oneFileOnly holds %1 for the names.
struct Texts {
    const char* description;
    const char* help;
    const char* version;
    const char* fileName;
    const char* fileDescription;
    const char* oneFileOnly;
    const char* exportCsv;
};

const Texts japanese = {
    "ヴァルデル：持っている衣類の目録",
    "コマンドラインオプションの説明を表示します。",
    "バージョン情報を表示します。",
    "ファイル",
    "開くデータファイル（省略すると既定のデータファイル）",
    "開けるデータファイルは一つだけです：%1",
    "データファイルのカードを UTF-8 の CSV "
    "として標準出力に書き出して終わります（ウィンドウは開きません）。",
};
const Texts english = {
    "Vardel: a catalogue of the clothes you own",
    "Displays help on commandline options.",
    "Displays version information.",
    "file",
    "The data file to open (the default data file when none is named).",
    "only one data file can be opened: %1",
    "Writes the data file's cards to the standard output as UTF-8 CSV and ends, with no window.",
};

CommandLineRequest ended(int status, const QString& output, const QString& errorOutput) {
    // This sets endStatus, output and errorOutput, and leaves catalogueFile empty and exportCsv
    // false.
    return {status, output, errorOutput, {}, false};
}

} // namespace

CommandLineRequest readCommandLine(const QStringList& arguments, const QLocale& locale) {
    const bool inJapanese = locale.language() == QLocale::Japanese;
    const Texts& texts = inJapanese ? japanese : english;
    // Qt's own texts ("Usage", "Options", its errors) in the same language, for
    // this reading only. Its translations lack the help option's text of Qt 6,
    // so both options are our own.
    QTranslator qtTexts;
    if (inJapanese && loadJapaneseQtTexts(qtTexts))
        QCoreApplication::installTranslator(&qtTexts);

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(texts.description));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QString::fromUtf8(texts.help));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QString::fromUtf8(texts.version));
    const QCommandLineOption exportCsv(QStringLiteral("export-csv"),
                                       QString::fromUtf8(texts.exportCsv));
    parser.addOptions({help, version, exportCsv});
    const QString fileName = QString::fromUtf8(texts.fileName);
    // The third argument shows the file as optional, "[file]", in the usage line.
    parser.addPositionalArgument(fileName, QString::fromUtf8(texts.fileDescription),
                                 u'[' + fileName + u']');
    const QString name = QStringLiteral("vardel");
    // A parse error, such as an unknown option, gives status 1 and Qt's error text after "vardel:
    // ".
    if (!parser.parse(arguments))
        return ended(1, {}, name + QStringLiteral(": ") + parser.errorText() + u'\n');
    // Help is checked before the version, so "-h -v" prints only the help.
    if (parser.isSet(help))
        return ended(0, parser.helpText(), {});
    if (parser.isSet(version))
        return ended(0, name + u' ' + QStringLiteral(VARDEL_VERSION) + u'\n', {});
    const QStringList files = parser.positionalArguments();
    // Two names are more likely one name with a blank in it, left unquoted,
    // than a wish to open only the first.
    if (files.size() > 1)
        return ended(1, {},
                     name + QStringLiteral(": ") +
                         QString::fromUtf8(texts.oneFileOnly).arg(files.join(u' ')) + u'\n');
    CommandLineRequest request;
    request.exportCsv = parser.isSet(exportCsv);
    if (!files.isEmpty())
        request.catalogueFile = QFileInfo(files.front()).absoluteFilePath();
    return request;
}
