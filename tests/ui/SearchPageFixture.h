#pragma once

#include "tests/ui/WindowFixture.h"

#include "core/ListTool.h"

#include <QItemSelectionModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

// A main window on its search page, with helpers for working its result list.
class SearchPageFixture : public WindowFixture {
protected:
    // Ten cards named n1 to n10 unless names are given: kinds alternate A and
    // B, seasons S on the first three.
    TForm1& openTenCards(const std::vector<std::string>& names = {}) {
        Catalogue catalogue = threeCards();
        catalogue.cardList.clear();
        for (int i = 0; i < 10; ++i) {
            newCard(catalogue.cardList);
            TCard& card = *catalogue.cardList.item(i);
            card.Name = std::size_t(i) < names.size() ? names[i] : "n" + std::to_string(i + 1);
            card.Kind = i % 2 ? "B" : "A";
            card.Season = i < 3 ? "S" : "";
        }
        writeDefaultFile(catalogue);
        TForm1& form = open();
        control<QTabWidget>(form, "pgMain")->setCurrentWidget(control<QWidget>(form, "TabDisply"));
        return form;
    }
    QTableView* resultList() { return control<QTableView>(*window_, "gridList"); }
    QString cell(int row, int column) {
        const auto* model = resultList()->model();
        return model->data(model->index(row, column)).toString();
    }
    // The middle of a cell of the list, in its viewport, by model row.
    QPoint centreOf(int row, int column) {
        return resultList()->visualRect(resultList()->model()->index(row, column)).center();
    }
    QWidget* listViewport() { return resultList()->viewport(); }
    // The events of a double-click as the window system sends them.
    void doubleClick(int row, int column) {
        const QPoint at = centreOf(row, column);
        QTest::mouseClick(listViewport(), Qt::LeftButton, {}, at);
        QTest::mousePress(listViewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(listViewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(listViewport(), Qt::LeftButton, {}, at);
    }
    void selectRow(int gridRow) {
        QTableView* list = resultList();
        list->selectionModel()->setCurrentIndex(list->model()->index(gridRow - 1, 1),
                                                QItemSelectionModel::ClearAndSelect);
    }
};
