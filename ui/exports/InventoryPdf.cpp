#include "ui/exports/InventoryPdf.h"

#include "core/CardList.h"
#include "ui/exchange/OwnerOnlySaveFile.h"
#include "ui/exports/InventoryPage.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>

namespace {

// Fine enough for lines of a tenth of a millimetre; the thumbnails keep
// their own resolution.
constexpr int pdfUnitsPerInch = 1200;

QString cannotWrite(const QString& path, const QString& reason) {
    return QStringLiteral("一覧を %1 に書き出せませんでした：%2").arg(path, reason);
}

void drawPages(QPainter& painter, QPdfWriter& writer, const CardList& cards,
               const InventoryHeader& header) {
    const int pageCount = inventoryPageCount(cards.count());
    InventoryPage page(painter, header, pageCount);
    const std::span<const CardRef> all(cards.begin(), cards.end());
    for (int pageIndex = 0; pageIndex < pageCount; ++pageIndex) {
        if (pageIndex > 0)
            writer.newPage();
        const std::size_t first = static_cast<std::size_t>(pageIndex) * inventoryRowsPerPage;
        page.draw(pageIndex, all.subspan(first, std::min<std::size_t>(inventoryRowsPerPage,
                                                                      all.size() - first)));
    }
}

} // namespace

int inventoryPageCount(int cardCount) {
    return std::max(1, (cardCount + inventoryRowsPerPage - 1) / inventoryRowsPerPage);
}

QString writeInventoryPdf(const QString& path, const CardList& cards,
                          const InventoryHeader& header) {
    QSaveFile file(path);
    if (const auto failed = openOwnerOnly(file))
        return cannotWrite(path, *failed);
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(InventoryPage::pageLayout());
        writer.setResolution(pdfUnitsPerInch);
        writer.setTitle(QStringLiteral("衣類目録"));
        writer.setCreator(QStringLiteral("ヴァルデル"));
        QPainter painter;
        if (!painter.begin(&writer))
            return cannotWrite(path, file.errorString());
        drawPages(painter, writer, cards, header);
        painter.end();
    }
    if (!file.commit())
        return cannotWrite(path, file.errorString());
    return {};
}
