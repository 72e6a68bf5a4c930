#pragma once

#include "core/Card.h"

#include <QDate>
#include <QFont>
#include <QString>

#include <span>

class QPageLayout;
class QPainter;
class QRectF;

// What the inventory's header names besides its title.
struct InventoryHeader {
    QDate date;
    QString userName;
};

// Every row has the same height, so that the pages a list takes are known
// before anything is drawn and a row is never split between two pages.
inline constexpr int inventoryRowsPerPage = 12;

// Draws the pages of the inventory on a painter whose origin is the top left
// corner of the printable area of an A4 page, in the device's own units.
class InventoryPage {
public:
    InventoryPage(QPainter& painter, const InventoryHeader& header, int pageCount);

    // A4 portrait with the margins the pages are drawn within.
    static QPageLayout pageLayout();

    // The page of that number, counted from 0, holding these cards as its rows.
    void draw(int pageIndex, std::span<const CardRef> rows);

private:
    double units(double millimetres) const { return millimetres * unitsPerMm_; }
    QRectF area(double left, double top, double width, double height) const;
    void drawHeader();
    void drawHeadingRow();
    void drawRow(int rowIndex, const TCard& card);
    void drawCellText(const QRectF& cell, const QString& text, Qt::Alignment alignment,
                      int maxLines);
    void drawThumbnail(const QRectF& cell, const TCard& card);
    void drawRules(int rowCount);
    void drawFooter(int pageIndex);

    QPainter& painter_;
    const InventoryHeader& header_;
    int pageCount_;
    double unitsPerMm_;
    QFont titleFont_;
    QFont headingFont_;
    QFont cellFont_;
};
