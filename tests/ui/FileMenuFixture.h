/*
 * Extends the window fixture with helpers for the File menu tests. openMine writes a three-card
 * catalogue, with one cell set in its extended table, to the default data file and opens the
 * window over it. twoOtherCards builds a second catalogue to open over the first. The other
 * helpers read back what the window shows through controls found by object name, or compare a
 * file's bytes with the bytes of the window's catalogue. They all use window_, so openMine must
 * run first.
 */
#pragma once

#include "tests/ui/WindowFixture.h"

#include "storage/CatalogueSave.h"
#include "ui/encoding/Cp932.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <fstream>
#include <string>

inline const QString dataFileFilter = QStringLiteral("ヴァルデル　データファイル (*.vrd)");

// The window over the three-card catalogue, whose extended table also holds a
// row, and another catalogue of two cards with one table row to open over it.
class FileMenu : public WindowFixture {
public:
    using WindowFixture::answerNext;
    void trigger(const char* item) { control<QAction>(*window_, item)->trigger(); }

protected:
    TForm1& openMine() {
        Catalogue mine = threeCards();
        // The rows must exist before setCell, so cell (0, 3) is written into a 20-row table.
        mine.expTable.setRowCount(20);
        mine.expTable.setCell(0, 3, "old");
        writeDefaultFile(mine);
        return open();
    }

    static Catalogue twoOtherCards() {
        Catalogue other;
        other.mainTable.setRowCount(20);
        other.mainTable.setCell(0, 1, "Z");
        other.mainTable.setCell(1, 1, "z");
        other.userName = sj("別の人");
        for (const char* name : {"別1", "別2"}) {
            other.addNewCard();
            // addNewCard appends, so the card just added is the last one, and that card receives
            // the name.
            other.cardList.item(other.cardList.count() - 1)->Name = sj(name);
        }
        return other;
    }

    std::string file(const char* name) const { return folder() + name; }

    static void writeBytes(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    QString shown(const char* box) const { return control<QLineEdit>(*window_, box)->text(); }
    QString counter() const { return control<QLabel>(*window_, "pnlNodeCnt")->text(); }
    QString cell(const char* grid, int row, int column) const {
        const QAbstractItemModel* model = control<QTableView>(*window_, grid)->model();
        return model->index(row, column).data().toString();
    }
    int listedRows() const {
        return control<QTableView>(*window_, "gridList")->model()->rowCount();
    }
    // The file holds exactly the catalogue the window holds.
    void expectFileHoldsTheCatalogue(const std::string& path) {
        EXPECT_EQ(fileBytes(path), catalogueBytes(window_->catalogue())) << path;
    }
};
