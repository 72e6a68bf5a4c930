#pragma once

#include "tests/ui/WindowFixture.h"

#include "core/ListTool.h"
#include "tests/ui/PictureFiles.h"
#include "ui/encoding/Cp932.h"

#include <QDir>
#include <QFile>

// The window over cards that name picture files in a folder with a Japanese
// name, so every path crosses the Shift-JIS conversion.
class PictureFixture : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_TRUE(QDir(QString::fromStdString(folder())).mkpath(QStringLiteral("写真")));
    }

    QString picture(const QString& name) const {
        return QString::fromStdString(folder()) + QStringLiteral("写真/") + name;
    }

    // The boxes shown since the last look: that one error box, or none when
    // errorBox is empty.
    void expectErrorBox(const QString& errorBox, const char* what) {
        const auto messages = takeMessages();
        if (errorBox.isEmpty()) {
            EXPECT_TRUE(messages.empty()) << what;
            return;
        }
        ASSERT_EQ(messages.size(), 1u) << what;
        EXPECT_EQ(messages[0].type, MsgType::error) << what;
        EXPECT_EQ(messages[0].text, errorBox) << what;
    }

    // One card per file name, named カード1, カード2, ...; an empty name gives
    // a card with no picture. The first card's picture has come by then.
    TForm1& openCardsNaming(std::initializer_list<QString> pictureNames) {
        Catalogue catalogue;
        catalogue.mainTable.setRowCount(20);
        for (const QString& name : pictureNames) {
            newCard(catalogue.cardList);
            TCard& card = *catalogue.cardList.item(catalogue.cardList.count() - 1);
            card.Name = sj("カード") + std::to_string(catalogue.cardList.count());
            if (!name.isEmpty())
                card.ImageFile = toCp932(picture(name)).value();
        }
        writeDefaultFile(catalogue);
        TForm1& form = open();
        waitForPictures();
        return form;
    }
};
