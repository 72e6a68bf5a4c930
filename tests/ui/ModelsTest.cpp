/*
 * Drives CategoryTableModel and ResultListModel through reloads, edits and rebuilds under a model
 * tester, counting with QSignalSpy the resets, inserted and removed rows and data changes each
 * announces. The Models fixture holds a BrokenModelRulesFail for the length of every test, so any
 * rule the tester finds broken fails the test that broke it.
 */
#include "core/ListTool.h"
#include "tests/ui/ModelRules.h"
#include "ui/searchpage/ResultListModel.h"
#include "ui/settingspage/CategoryTableModel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>

// The window's models under a model tester through every kind of change
// they announce, including those the window makes only at start-up.
namespace {

class Models : public ::testing::Test {
protected:
    BrokenModelRulesFail brokenModelRulesFail_;
};

TEST_F(Models, ACategoryTableAnnouncesEveryReloadAndEdit) {
    CategoryTable table;
    CategoryTableModel model(table);
    testModel(&model);
    const QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    const struct {
        const char* what;
        int rows;
        int columns;
    } reloads[] = {
        {"more rows", 20, 6}, {"only the heading row", 1, 6},   {"no columns", 20, 0},
        {"no rows", 0, 0},    {"rows and columns again", 5, 6},
    };
    for (const auto& reload : reloads) {
        table.setRowCount(reload.rows);
        table.setColumnCount(reload.columns);
        model.reload();
        // The table's first row is the heading, so the model shows one row fewer, never below
        // zero: 20 rows give 19, and 1 or 0 rows give 0.
        EXPECT_EQ(model.rowCount(), std::max(reload.rows - 1, 0)) << reload.what;
        EXPECT_EQ(model.columnCount(), reload.columns) << reload.what;
    }
    // One reset per reload, five in all.
    EXPECT_EQ(resets.count(), int(std::size(reloads)));

    const QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    // Row 1 of the model is table row 2, since the heading row is skipped, so edits to this index
    // are read back from cell(2, 2).
    const QModelIndex cell = model.index(1, 2);
    const struct {
        const char* what;
        QString text;
        bool taken;
        int announced;
        std::string stored;
    } edits[] = {
        {"a new text", QStringLiteral("夏"), true, 1, "\x89\xc4"},
        {"the same text", QStringLiteral("夏"), true, 0, "\x89\xc4"},
        {"a text the file cannot hold", QStringLiteral("夏\U0001F600"), false, 0, "\x89\xc4"},
    };
    // The same text again announces nothing, and a rejected text leaves the stored bytes as they
    // were.
    for (const auto& edit : edits) {
        const int before = changes.count();
        EXPECT_EQ(model.setData(cell, edit.text, Qt::EditRole), edit.taken) << edit.what;
        EXPECT_EQ(changes.count() - before, edit.announced) << edit.what;
        EXPECT_EQ(table.cell(2, 2), edit.stored) << edit.what;
    }
}

// Builds a list of count new cards; 0 gives an empty list.
CardList cardsOf(int count) {
    CardList cards;
    for (int i = 0; i < count; ++i)
        newCard(cards);
    return cards;
}

TEST_F(Models, TheResultListAddsAndRemovesRowsAtTheEndOnly) {
    ResultListModel model;
    testModel(&model);
    const QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    const QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    const QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // The model starts with one blank row, so the first rebuild, with no cards, removes that row.
    ASSERT_EQ(model.rowCount(), 1) << "one blank row before the first rebuild";

    const CardList five = cardsOf(5);
    const struct {
        const char* what;
        CardList view;
        int rows;
        int insertedRows;
        int removedRows;
    } rebuilds[] = {
        {"the first rebuild, empty", cardsOf(0), 0, 0, 1},
        {"cards where there were none", five, 5, 5, 0},
        {"the same cards again", five, 5, 0, 0},
        {"fewer cards", cardsOf(2), 2, 0, 3},
        {"as many other cards", cardsOf(2), 2, 0, 0},
        {"more cards", cardsOf(7), 7, 5, 0},
        {"no cards", cardsOf(0), 0, 0, 7},
    };
    // Each case's expected counts follow from the rows left by the case before it: 5 to 2 removes
    // 3, 2 to 7 inserts 5, and 7 to none removes 7.
    for (const auto& rebuild : rebuilds) {
        const int insertsBefore = inserted.count();
        const int removalsBefore = removed.count();
        model.rebuild(rebuild.view);
        EXPECT_EQ(model.rowCount(), rebuild.rows) << rebuild.what;
        // Each rowsInserted or rowsRemoved signal carries parent, first and last, so it stands for
        // last - first + 1 rows; only signals after the given count are summed.
        const auto rowsIn = [](const QSignalSpy& spy, int from) {
            int rows = 0;
            for (int i = from; i < spy.count(); ++i)
                rows += spy.at(i).at(2).toInt() - spy.at(i).at(1).toInt() + 1;
            return rows;
        };
        EXPECT_EQ(rowsIn(inserted, insertsBefore), rebuild.insertedRows) << rebuild.what;
        EXPECT_EQ(rowsIn(removed, removalsBefore), rebuild.removedRows) << rebuild.what;
    }
    // Every rebuild is announced by inserts, removals or changes alone, never by a reset.
    EXPECT_EQ(resets.count(), 0);
}

TEST_F(Models, TheFirstRebuildFillsTheBlankRowWithoutAddingIt) {
    ResultListModel model;
    testModel(&model);
    const QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    const QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const CardList one = cardsOf(1);
    // With one card the blank row is reused: no insert, and one change starting at row 0, column
    // 0.
    model.rebuild(one);
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(inserted.count(), 0);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex(), model.index(0, 0));
}

TEST_F(Models, TheResultListFollowsAViewChangedInPlace) {
    ResultListModel model;
    testModel(&model);
    CardList view = cardsOf(2);
    model.rebuild(view);
    const QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    const QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // The column after the number column shows the first result list field, and shown points to
    // the card member behind it, so writing through shown changes what that column displays.
    const QModelIndex firstField = model.index(0, ResultListModel::numberColumn + 1);
    const CardMember shown = resultListFields[0]->member;

    newCard(view);
    (*view.item(2)).*shown = "added";
    // The model does not watch the list, so the new card appears only once rebuild is called.
    EXPECT_EQ(model.rowCount(), 2) << "the grid hears of the new card at the rebuild";
    model.rebuild(view);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.data(firstField.siblingAtRow(2), Qt::DisplayRole).toString(),
              QStringLiteral("added"));

    (*view.item(0)).*shown = "edited";
    // The row count stays the same, yet the rebuild still brings the edited text into the row.
    model.rebuild(view);
    EXPECT_EQ(model.data(firstField, Qt::DisplayRole).toString(), QStringLiteral("edited"));

    // Removing the first card takes away one row, and the card once at row 2 now shows at row 1.
    view.deleteAt(0);
    model.rebuild(view);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(firstField.siblingAtRow(1), Qt::DisplayRole).toString(),
              QStringLiteral("added"));
}

} // namespace
