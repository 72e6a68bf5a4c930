/*
 * Gives the maintenance-menu tests short ways to drive the main window (triggering actions,
 * clicking buttons, filtering or showing all on the display page) and to read back results in
 * three places: the view dispList, the catalogue cardList and the gridList table. stored() reads
 * one field of every catalogue card through a member pointer, so a test can compare a whole column
 * at once. openWithSpoiltIDs writes a catalogue whose IDs all read "old" and opens it. Card names
 * are converted from CP932 so they compare with the QString constants below.
 */
#pragma once

#include "tests/ui/WindowFixture.h"

#include "ui/encoding/Cp932.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <string>
#include <vector>

// A main window over threeCards(), with helpers for running the maintenance
// menu and reading what it left.
class MaintenanceFixture : public WindowFixture {
protected:
    // Opens the menu as the user does, which runs its enabling rule, and
    // closes it again.
    void openMaintain() {
        auto* menu = control<QMenu>(*window_, "Maintain");
        menu->popup(QPoint(0, 0));
        menu->hide();
    }
    bool renumberOffered() {
        openMaintain();
        // The enabled state is read just after the menu has worked it out again, so it matches the
        // view as it is now.
        return control<QAction>(*window_, "RefreshNumber")->isEnabled();
    }
    void run(const char* item) { control<QAction>(*window_, item)->trigger(); }
    void click(const char* button) { control<QAbstractButton>(*window_, button)->click(); }
    void pickUp(const char* condition, const char* value) {
        // The display page is shown first, so the condition box and the pick-up button act on the
        // visible page.
        showPage("TabDisply");
        control<QComboBox>(*window_, condition)->setEditText(QString::fromUtf8(value));
        QTest::mouseClick(control<QPushButton>(*window_, "btnPickUp"), Qt::LeftButton);
    }
    void showAll() {
        showPage("TabDisply");
        QTest::mouseClick(control<QPushButton>(*window_, "btnDispAll"), Qt::LeftButton);
    }
    static QStringList namesOf(const CardList& cards) {
        QStringList names;
        // Card names are held as CP932 bytes and converted here for comparison.
        for (const auto& card : cards)
            names << fromCp932(card->Name);
        return names;
    }
    QStringList viewNames() { return namesOf(window_->catalogue().dispList); }
    QStringList catalogueNames() { return namesOf(window_->catalogue().cardList); }
    QStringList listNames() {
        const auto* list = control<QTableView>(*window_, "gridList")->model();
        QStringList names;
        // Column 1 of the list grid holds each row's name.
        for (int row = 0; row < list->rowCount(); ++row)
            names << list->data(list->index(row, 1)).toString();
        return names;
    }
    QString box(const char* name) { return control<QLineEdit>(*window_, name)->text(); }
    QString counter() { return control<QLabel>(*window_, "pnlNodeCnt")->text(); }
    std::vector<std::string> stored(CardMember field) {
        std::vector<std::string> values;
        for (const auto& card : window_->catalogue().cardList)
            values.push_back((*card).*field);
        return values;
    }
    // threeCards() with every card's identification number spoilt, so that a
    // reassignment shows.
    TForm1& openWithSpoiltIDs() {
        Catalogue catalogue = threeCards();
        for (const auto& card : catalogue.cardList)
            card->ID = "old";
        writeDefaultFile(catalogue);
        return open();
    }
};

// Names of the three cards of threeCards(), in catalogue order.
inline const QString card1 = QStringLiteral("カード1");
inline const QString card2 = QStringLiteral("カード2");
inline const QString card3 = QStringLiteral("カード3");
