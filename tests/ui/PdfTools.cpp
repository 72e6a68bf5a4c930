#include "tests/ui/PdfTools.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The tool's output; throws, which fails the test, when it cannot be run or
// reports an error.
QString runTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForStarted())
        throw std::runtime_error(tool.toStdString() +
                                 " cannot be run: install poppler-utils (scripts/setup.sh)");
    process.waitForFinished(60000);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error(tool.toStdString() +
                                 " failed: " + process.readAllStandardError().toStdString());
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

int pdfPageCount(const QString& path) {
    const QString info = runTool(QStringLiteral("pdfinfo"), {path});
    const auto match = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                          QRegularExpression::MultilineOption)
                           .match(info);
    if (!match.hasMatch())
        throw std::runtime_error("pdfinfo named no page count: " + info.toStdString());
    return match.captured(1).toInt();
}

QStringList pdfPageTexts(const QString& path) {
    QStringList pages =
        runTool(QStringLiteral("pdftotext"),
                {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")})
            .split(QLatin1Char('\f'));
    // pdftotext ends every page, the last one too, with a form feed.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

std::vector<PdfImage> pdfImages(const QString& path) {
    const QString list = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    std::vector<PdfImage> images;
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    for (const QString& line : list.split(QLatin1Char('\n')).mid(2)) {
        const QStringList columns = line.simplified().split(QLatin1Char(' '));
        if (columns.size() < 14 || columns[2] != QLatin1String("image"))
            continue;
        images.push_back({columns[0].toInt(), columns[3].toInt(), columns[4].toInt(),
                          columns[12].toInt(), columns[13].toInt()});
    }
    return images;
}
