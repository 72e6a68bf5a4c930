// Reads the files of an independent writer and compares every value with its
// JSON description, so that a mistake shared by our reader and writer cannot
// hide behind a round trip.
#include "storage/CatalogueLoad.h"
#include "storage/CatalogueSave.h"

#include "tests/storage/StorageTestSupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {
// A file that opens but holds no valid JSON gives an empty object, since QJsonDocument::fromJson
// then returns a null document.
QJsonObject sampleDescription() {
    QFile file(QString::fromStdString(fixturePath("sample.json")));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open sample.json");
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The description holds UTF-8 text while the catalogue holds CP932 bytes, so the expected values
// are converted before comparing.
std::string sjis(const QJsonValue& value) {
    return cp932FromUtf8(value.toString().toStdString());
}

void expectTable(const QJsonObject& described, const CategoryTable& table) {
    const int rows = described["n"].toInt();
    const int columns = described["c"].toInt();
    // The table always has at least 20 rows and 5 beyond the described count: n = 3 gives 20 and n
    // = 18 gives 23.
    EXPECT_EQ(std::max(20, rows + 5), table.rowCount());
    EXPECT_EQ(columns, table.columnCount());
    const QJsonArray cells = described["rows"].toArray();
    ASSERT_EQ(rows, cells.size());
    // Described rows are numbered from 1 and stored from index 0, and cell takes the column first.
    for (int row = 1; row <= rows; ++row)
        for (int column = 0; column < columns; ++column)
            EXPECT_EQ(sjis(cells[row - 1].toArray()[column]), table.cell(column, row))
                << "cell " << column << ", " << row;
}

// The names must stand in the order of cardFieldsByIndex, since one index selects both the JSON
// key and the member.
const char* const fieldNames[cardFieldCount] = {
    "Name",       "Number",    "ID",     "Kind",   "Season",   "Storage", "Status", "Obtain",
    "Brand",      "Material",  "Rank",   "Price",  "Cleaning", "Cteg1",   "Cteg2",  "Memo",
    "ObtainDate", "ImageFile", "Extra1", "Extra2", "Extra3",   "Extra4",  "Extra5"};

TEST(FixtureFiles, SampleFileReadsAsDescribed) {
    const QJsonObject described = sampleDescription();
    const std::string bytes = readFileBytes(fixturePath("sample.vrd"));
    // The size check first makes sure the fixture and its description belong together.
    ASSERT_EQ(described["size"].toInt(), static_cast<int>(bytes.size()));

    Catalogue catalogue;
    const LoadResult result = loadCatalogue(fixturePath("sample.vrd"), catalogue);
    EXPECT_EQ(LoadOutcome::Read, result.outcome);
    EXPECT_EQ(described["version"].toInt(), result.version);
    EXPECT_EQ(described["date"].toDouble(), catalogue.fileDate);
    EXPECT_EQ(described["flag"].toInt(), catalogue.fileFlag);
    EXPECT_EQ(sjis(described["user"]), catalogue.userName);
    expectTable(described["main_table"].toObject(), catalogue.mainTable);
    expectTable(described["ext_table"].toObject(), catalogue.expTable);

    const QJsonArray cards = described["cards"].toArray();
    ASSERT_EQ(cards.size(), catalogue.cardList.count());
    for (int i = 0; i < cards.size(); ++i) {
        const QJsonObject card = cards[i].toObject();
        // Each described card must name every field, neither more nor less, so no field goes
        // unchecked.
        ASSERT_EQ(cardFieldCount, card.size());
        for (int field = 0; field < cardFieldCount; ++field)
            EXPECT_EQ(sjis(card[fieldNames[field]]),
                      (*catalogue.cardList.item(i)).*cardFieldsByIndex[field])
                << "card " << i << ", " << fieldNames[field];
    }
    // Writing the catalogue back must give the fixture byte for byte, which also tests the writer
    // against the independent files.
    EXPECT_EQ(bytes, catalogueBytes(catalogue)) << "our writer gives the same bytes";
}

TEST(FixtureFiles, EmptyFileReadsAsDescribed) {
    Catalogue catalogue;
    // The empty file describes no rows, so a cell set before the load must survive it.
    catalogue.mainTable.setCell(0, 1, "stays below n");
    EXPECT_EQ(LoadOutcome::Read, loadCatalogue(fixturePath("empty.vrd"), catalogue).outcome);
    EXPECT_EQ(45000, catalogue.fileDate);
    EXPECT_EQ(0, catalogue.fileFlag);
    EXPECT_EQ("", catalogue.userName);
    // With no rows described, the table keeps the minimum of 20.
    EXPECT_EQ(20, catalogue.mainTable.rowCount());
    EXPECT_EQ("stays below n", catalogue.mainTable.cell(0, 1));
    EXPECT_EQ(1, catalogue.cardList.count());
}
} // namespace
