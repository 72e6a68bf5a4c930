/*
 * Checks that each card field with a box on the card page is shown in that box, has the label
 * named by its heading, and is written back when the user pages on. The test gives every field a
 * distinct "before N" text, opens the window on that catalogue, then walks the box table. For each
 * box it finds the label, reads the box and types "after N" into it. One click on Next stores the
 * edits, and the final loop checks which fields changed. The two text helpers hide the differences
 * between combo, memo and line edit so the table can mix them.
 */
#include "tests/ui/WindowFixture.h"

#include "core/CardFields.h"
#include "core/ListTool.h"
#include "ui/encoding/Cp932.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

namespace {

using CardFieldBoxes = WindowFixture;

// The card page's box of each field, as the window's design names them.
const struct {
    // Member pointer into TCard; fieldOf maps it back to its entry in cardFields.
    CardMember member;
    // Object name of the widget on the card page, looked up through control<>.
    const char* box;
} boxOfField[] = {
    {&TCard::Name, "editName"},
    {&TCard::Number, "editNumber"},
    {&TCard::ID, "editID"},
    {&TCard::Kind, "cmbKind"},
    {&TCard::Season, "cmbSeason"},
    {&TCard::Storage, "cmbStorage"},
    {&TCard::Status, "cmbStatus"},
    {&TCard::Obtain, "cmbObtain"},
    {&TCard::Brand, "cmbBrand"},
    {&TCard::Material, "cmbMaterial"},
    {&TCard::Rank, "cmbRank"},
    {&TCard::Price, "editPrice"},
    {&TCard::Cleaning, "editCleaning"},
    {&TCard::Cteg1, "cmbCteg1"},
    {&TCard::Cteg2, "cmbCteg2"},
    {&TCard::Memo, "Memo1"},
    {&TCard::ObtainDate, "editObtainDate"},
    {&TCard::Extra1, "cmbColor"},
};

// Reads what the user sees: a combo's current text, the memo's plain text, and otherwise the text
// of a QLineEdit.
QString shownText(const QWidget* box) {
    if (auto* combo = qobject_cast<const QComboBox*>(box))
        return combo->currentText();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(box))
        return memo->toPlainText();
    return qobject_cast<const QLineEdit*>(box)->text();
}

// Writes as a user would type: setEditText on a combo replaces the edit text without choosing an
// item.
void setShownText(QWidget* box, const QString& text) {
    if (auto* combo = qobject_cast<QComboBox*>(box))
        combo->setEditText(text);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
        memo->setPlainText(text);
    else
        qobject_cast<QLineEdit*>(box)->setText(text);
}

// Distinct per-field texts, e.g. before(3) is "before 3", so a box showing the wrong field cannot
// match by accident.
QString before(std::size_t field) {
    return QStringLiteral("before %1").arg(field);
}
QString after(std::size_t field) {
    return QStringLiteral("after %1").arg(field);
}

// Every field a box shows carries that box's label, shows the card's text
// and is stored back from it; the fields no box shows keep their text.
TEST_F(CardFieldBoxes, EachBoxIsLabelledWithItsFieldShowsItAndStoresItBack) {
    Catalogue catalogue = threeCards();
    TCard& first = *catalogue.cardList.item(0);
    for (std::size_t field = 0; field < cardFields.size(); ++field)
        first.*cardFields[field].member = before(field).toStdString();
    writeDefaultFile(catalogue);
    TForm1& form = open();
    const auto* cardPage = control<QWidget>(form, "TabInput");

    for (const auto& [member, boxName] : boxOfField) {
        // fieldOf returns a pointer into cardFields, so subtracting data() gives the index; a
        // pointer to the fourth entry gives 3.
        const std::size_t field = static_cast<std::size_t>(fieldOf(member) - cardFields.data());
        auto* box = control<QWidget>(form, boxName);
        // Headings are stored as CP932 bytes, so they are decoded before comparing with QLabel
        // text.
        const QString heading = fromCp932(std::string(cardFields[field].heading));
        const QList<QLabel*> labels = cardPage->findChildren<QLabel*>();
        const auto label = std::find_if(labels.begin(), labels.end(),
                                        [&](QLabel* l) { return l->text() == heading; });
        // ASSERT rather than EXPECT, because the buddy check dereferences the found label.
        ASSERT_NE(label, labels.end()) << boxName;
        EXPECT_EQ((*label)->buddy(), box) << boxName;
        EXPECT_EQ(shownText(box), before(field)) << boxName;
        // The new text is typed only after the box has shown the old one, so the read above still
        // sees the loaded value.
        setShownText(box, after(field));
    }
    // Paging on is what stores the boxes back into card 0.
    QTest::mouseClick(control<QToolButton>(form, "btnGoNext"), Qt::LeftButton);

    // A field with no entry in boxOfField must still read "before N", because the store-back may
    // not touch it; a boxed field must read "after N".
    for (std::size_t field = 0; field < cardFields.size(); ++field) {
        const bool hasBox =
            std::any_of(std::begin(boxOfField), std::end(boxOfField),
                        [&](const auto& b) { return b.member == cardFields[field].member; });
        EXPECT_EQ(QString::fromStdString(card(0).*cardFields[field].member),
                  hasBox ? after(field) : before(field))
            << field;
    }
}

} // namespace
