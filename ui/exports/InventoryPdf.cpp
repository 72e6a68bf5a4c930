/*
 * Writes the inventory as a PDF through a QSaveFile opened owner-only. writeInventoryPdf sets up a
 * QPdfWriter with InventoryPage's A4 layout and resolution. drawPages cuts the cards into pages of
 * inventoryRowsPerPage and asks goOn before each page. The save file is committed only when every
 * page was drawn.
 */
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

// False when goOn stopped it.
bool drawPages(QPainter& painter, QPdfWriter& writer, const CardList& cards,
               const InventoryHeader& header,
               const std::function<bool(std::size_t, std::size_t)>& goOn) {
    // The page count is fixed before drawing so each footer can show it.
    const int pageCount = inventoryPageCount(cards.count());
    InventoryPage page(painter, header, pageCount);
    const std::span<const CardRef> all(cards.begin(), cards.end());
    for (int pageIndex = 0; pageIndex < pageCount; ++pageIndex) {
        // goOn hears the pages done so far: before the third of five pages it hears (2, 5).
        if (goOn && !goOn(static_cast<std::size_t>(pageIndex), static_cast<std::size_t>(pageCount)))
            return false;
        // The writer starts on a first page, so a new page is needed only from the second on.
        if (pageIndex > 0)
            writer.newPage();
        // Example: with 25 cards, page 2 starts at 24 and takes min(12, 1) = 1 card; an empty
        // list's one page gets an empty span.
        const std::size_t first = static_cast<std::size_t>(pageIndex) * inventoryRowsPerPage;
        page.draw(pageIndex, all.subspan(first, std::min<std::size_t>(inventoryRowsPerPage,
                                                                      all.size() - first)));
    }
    return true;
}

} // namespace

int inventoryPageCount(int cardCount) {
    // Ceiling division with a floor of 1: 25 cards give 36 / 12 = 3 pages, and none gives 1.
    return std::max(1, (cardCount + inventoryRowsPerPage - 1) / inventoryRowsPerPage);
}

QString writeInventoryPdf(const QString& path, const CardList& cards, const InventoryHeader& header,
                          const std::function<bool(std::size_t, std::size_t)>& goOn) {
    QSaveFile file(path);
    if (const auto failed = openOwnerOnly(file))
        return cannotWrite(path, *failed);
    {
        // The writer and painter live in this block, so the painter has ended before the file is
        // committed.
        QPdfWriter writer(&file);
        writer.setPageLayout(InventoryPage::pageLayout());
        writer.setResolution(pdfUnitsPerInch);
        writer.setTitle(QStringLiteral("衣類目録"));
        writer.setCreator(QStringLiteral("ヴァルデル"));
        QPainter painter;
        if (!painter.begin(&writer))
            return cannotWrite(path, file.errorString());
        const bool whole = drawPages(painter, writer, cards, header, goOn);
        painter.end();
        // The save file not committed goes, and the file keeps what it held.
        if (!whole)
            return {};
    }
    // QSaveFile puts the finished file in place only on commit; until then the file at path keeps
    // what it held.
    if (!file.commit())
        return cannotWrite(path, file.errorString());
    return {};
}
