/*
 * SetUp writes a three-card default data file and a recovery file whose first card is renamed,
 * keeping that file's bytes. Each test opens the window, queues an answer with answerNext and
 * calls offerRecoveryFile directly. It then checks the box, the card on view and the copy kept
 * aside.
 */
#include "tests/ui/WindowFixture.h"

#include "storage/CatalogueLoad.h"
#include "storage/CatalogueSave.h"
#include "storage/ProgramPaths.h"

#include <QDir>

#include <filesystem>

namespace fs = std::filesystem;

// A recovery file left by an earlier run is offered at start-up; it is never
// removed, and taking it replaces the catalogue on view, which the close then
// saves to the default data file.
namespace {

class RecoveryOffer : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        writeDefaultFile(threeCards());
        Catalogue recovered = threeCards();
        recovered.cardList.item(0)->Name = sj("復旧");
        saveRecoveryFile(recoveryFilePath(), recovered);
        recoveryBytes_ = fileBytes(recoveryFilePath());
    }

    // The recovery files kept aside after the offer.
    QStringList keptAside() const {
        // Copies kept aside carry the name Vrdel010.recovery-*.vrd in the test folder.
        return QDir(QString::fromStdString(folder()))
            .entryList({QStringLiteral("Vrdel010.recovery-*.vrd")}, QDir::Files);
    }

    std::string recoveryBytes_;
};

TEST_F(RecoveryOffer, YesShowsItAndTheCloseSavesItToTheDataFile) {
    TForm1& form = open();
    answerNext({mrYes});
    form.offerRecoveryFile();

    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, MsgType::confirmation);
    EXPECT_TRUE(messages[0].text.contains(QString::fromStdString(recoveryFilePath())));
    const QStringList kept = keptAside();
    ASSERT_EQ(kept.size(), 1);
    // The box names both the recovery file and the name it is kept under.
    EXPECT_TRUE(messages[0].text.contains(kept[0]));
    EXPECT_EQ(card(0).Name, sj("復旧"));
    // The data file stays the default one, so the close writes the recovered cards there.
    EXPECT_EQ(form.catalogue().dataFileName, dataFilePath());
    EXPECT_FALSE(fs::exists(recoveryFilePath())) << "not offered again";
    EXPECT_EQ(fileBytes(folder() + kept[0].toStdString()), recoveryBytes_);

    closeWindow();
    Catalogue saved;
    ASSERT_EQ(loadCatalogue(dataFilePath(), saved).outcome, LoadOutcome::Read);
    EXPECT_EQ(saved.cardList.item(0)->Name, sj("復旧"));
}

TEST_F(RecoveryOffer, NoKeepsItAsideAndTheCatalogueAsItWas) {
    TForm1& form = open();
    // No still moves the file aside, while the cards stay as they were.
    answerNext({mrNo});
    form.offerRecoveryFile();

    EXPECT_EQ(takeMessages().size(), 1u);
    EXPECT_EQ(card(0).Name, sj("カード1"));
    const QStringList kept = keptAside();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(fileBytes(folder() + kept[0].toStdString()), recoveryBytes_);
}

TEST_F(RecoveryOffer, NothingIsAskedWithoutARecoveryFile) {
    fs::remove(recoveryFilePath());
    TForm1& form = open();
    form.offerRecoveryFile();
    EXPECT_TRUE(takeMessages().empty());
}

} // namespace
