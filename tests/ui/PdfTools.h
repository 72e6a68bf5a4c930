#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// What poppler-utils read from a PDF file, as a reader's tools see it. A tool
// that is missing or fails ends the test with a failure that names it: a
// machine without poppler-utils must not pass these tests by skipping them.

int pdfPageCount(const QString& path);

// The text of each page, in page order.
QStringList pdfPageTexts(const QString& path);

struct PdfImage {
    int page;
    int width; // pixels
    int height;
    int xPpi; // pixels per inch as placed on the page
    int yPpi;
};
std::vector<PdfImage> pdfImages(const QString& path);
