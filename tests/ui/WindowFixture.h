#pragma once

#include "core/Catalogue.h"
#include "tests/ui/ModelRules.h"
#include "ui/mainwindow/VardelMain.h"
#include "ui/platform/MessageBoxSeam.h"
#include "ui/platform/MessageRequest.h"
#include "ui/platform/MsgTool.h"

#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class QComboBox;

// Shift-JIS bytes of a UTF-8 literal, for building catalogues in tests.
std::string sj(const char* utf8);

// The window's control or action of that object name. A test that asks for
// one the window lacks ends there, naming what it asked for.
template <typename Control> Control* control(const QObject& window, const char* name) {
    if (auto* found = window.findChild<Control*>(QLatin1String(name)))
        return found;
    throw std::runtime_error(std::string("the window has no ") +
                             Control::staticMetaObject.className() + " named " + name);
}

// Chooses an entry of a combo box as a user does with the keys: the box
// takes the focus, F4 opens its list, Home and Down reach the entry and
// Return takes it. Expects the box to report exactly that one choice.
void chooseEntry(QComboBox* box, int entry);

// A main window over a program folder of its own, with every message box
// answered by the test and recorded.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A catalogue of three cards of kinds A, B, A with codes a and b.
    static Catalogue threeCards();
    void writeDefaultFile(const Catalogue& catalogue);
    // The default file of threeCards() cut short by a few bytes.
    void writeDamagedDefaultFile();
    static std::string fileBytes(const std::string& path);
    std::string folder() const;

    // Opens the window with every model of it under a model tester.
    TForm1& open();
    TForm1& openThreeCards();
    const TCard& card(int index) const;
    void closeWindow();

    void showPage(const char* page);
    // As the Card menu does, after both of its questions.
    void deleteShownCard();

    // Answers for the next boxes, in order; when none is queued a box gets
    // its default answer (OK when it has OK, else Yes).
    void answerNext(std::initializer_list<int> answers);
    std::vector<MessageRequest> takeMessages();
    // Lets the event loop run until every picture asked for has come (or
    // been given up), as a user who waits a moment sees it.
    void waitForPictures();

    // What the program handed to the desktop to open, in order; the desktop
    // takes each while desktopOpens_ holds.
    std::vector<QUrl> openedOnDesktop_;
    bool desktopOpens_ = true;

    BrokenModelRulesFail brokenModelRulesFail_;
    QTemporaryDir dir_;
    std::unique_ptr<TForm1> window_;
    std::vector<MessageRequest> messages_;
    std::deque<int> answers_;
};
