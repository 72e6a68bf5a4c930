/*
 * Checks what assistive technology reads from the main window and its dialogs. That covers the
 * names of labelled controls, the names and descriptions of picture buttons, panel texts, grid
 * cells, menus and pages, the children of editable and fixed combo boxes, and a message box's text
 * and buttons. Most tests open the three-card catalogue through the fixture and query Qt's
 * accessibility interfaces directly, and textsBelow walks a subtree to collect everything a reader
 * could reach. The fixed-list test installs the custom combo box interface itself before querying.
 */
#include "tests/ui/WindowFixture.h"

#include "ui/common/ComboBoxAccessible.h"
#include "ui/platform/MessageDialog.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

QString accessibleText(QObject* object, QAccessible::Text kind = QAccessible::Name) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    // A placeholder instead of an empty string, so a failing comparison shows that no interface
    // was found.
    return accessible ? accessible->text(kind) : QStringLiteral("<not accessible>");
}

// Every text of an accessible subtree, for finding what a reader can reach.
QStringList textsBelow(QAccessibleInterface* accessible, int depth = 0) {
    QStringList texts;
    // The depth limit bounds the recursion, and null children end their branch.
    if (!accessible || depth > 12)
        return texts;
    // Both name and value are collected, so a control can be found by either of its texts.
    texts << accessible->text(QAccessible::Name) << accessible->text(QAccessible::Value);
    for (int i = 0; i < accessible->childCount(); ++i)
        texts << textsBelow(accessible->child(i), depth + 1);
    return texts;
}

using Accessibility = WindowFixture;

TEST_F(Accessibility, EveryLabelledControlIsNamedByItsLabel) {
    TForm1& form = openThreeCards();
    auto* cmbKind = control<QComboBox>(form, "cmbKind");
    const std::pair<QWidget*, const char*> cases[] = {
        {control<QLineEdit>(form, "editName"), "品名"},
        {control<QLineEdit>(form, "editNumber"), "通し番号"},
        {cmbKind, "種別"},
        {control<QLineEdit>(form, "editID"), "識別番号"},
        {control<QComboBox>(form, "cmbSeason"), "季節"},
        {control<QComboBox>(form, "cmbRank"), "ランク"},
        {control<QComboBox>(form, "cmbStorage"), "保管場所"},
        {control<QComboBox>(form, "cmbCteg1"), "分類１"},
        {control<QComboBox>(form, "cmbColor"), "色、柄"},
        {control<QComboBox>(form, "cmbCteg2"), "分類２"},
        {control<QComboBox>(form, "cmbStatus"), "ステータス"},
        {control<QLineEdit>(form, "editObtainDate"), "入手時期"},
        {control<QComboBox>(form, "cmbObtain"), "入手方法"},
        {control<QLineEdit>(form, "editPrice"), "価格"},
        {control<QComboBox>(form, "cmbBrand"), "ブランド"},
        {control<QLineEdit>(form, "editCleaning"), "クリーニング代"},
        {control<QComboBox>(form, "cmbMaterial"), "素材"},
        {control<QPlainTextEdit>(form, "Memo1"), "メモ"},
        {control<QComboBox>(form, "cmbDisplay"), "表示するもの"},
        {control<QComboBox>(form, "cmbCond0"), "種別"},
        {control<QComboBox>(form, "cmbCond1"), "季節"},
        {control<QComboBox>(form, "cmbCond2"), "ランク"},
        {control<QComboBox>(form, "cmbCond3"), "保管場所"},
        {control<QComboBox>(form, "cmbCond8"), "色、柄"},
        {control<QComboBox>(form, "cmbCond4"), "ブランド"},
        {control<QComboBox>(form, "cmbCond5"), "ｽﾃｰﾀｽ"},
        {control<QComboBox>(form, "cmbCond6"), "分類１"},
        {control<QComboBox>(form, "cmbCond7"), "分類２"},
        {control<QLineEdit>(form, "editUser"), "使用者"},
        {control<QPushButton>(form, "btnAddNew"), "新規データ"},
        {control<QPushButton>(form, "btnCopyCurrent"), "表示中のものをコピー"},
        {control<QPushButton>(form, "btnReadImage"), "画像を読み込む"},
        {control<QPushButton>(form, "btnDispAll"), "すべてを表示"},
        {control<QPushButton>(form, "btnPickUp"), "条件を満たすもののみ表示"},
        {control<QPushButton>(form, "btnUpdateSetting"), "設定を更新する"},
    };
    // The expected name goes into the failure message, so a failure names its case.
    for (const auto& [control, name] : cases)
        EXPECT_EQ(accessibleText(control), QString::fromUtf8(name)) << name;
    // The value is the current text and is kept apart from the name the label gives.
    EXPECT_EQ(accessibleText(cmbKind, QAccessible::Value), QStringLiteral("A"));
    EXPECT_EQ(accessibleText(control<QSlider>(form, "TrackBar1")), QStringLiteral("カードの選択"));
}

TEST_F(Accessibility, PictureButtonsHaveAShortNameAndTheirHintAsDescription) {
    TForm1& form = openThreeCards();
    const struct {
        QToolButton* button;
        const char* name;
        const char* hint;
    } cases[] = {
        {control<QToolButton>(form, "btnGoHead"), "最初のカードに移動",
         "最初のカードに移動,　Ctrl +クリックで月度の初日へ移動"},
        {control<QToolButton>(form, "btnGoPrev"), "１つ前のカードに移動", "１つ前のカードに移動"},
        {control<QToolButton>(form, "btnGoNext"), "１つ後ろのカードに移動",
         "１つ後ろのカードに移動"},
        {control<QToolButton>(form, "btnGoTail"), "最後のカードに移動",
         "最後のカードに移動,　Ctrl +クリックで月度の最終日へ移動"},
        {control<QToolButton>(form, "SpeedButton1"), "このカードを捨てる", "このカードを捨てる"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(accessibleText(c.button), QString::fromUtf8(c.name));
        EXPECT_EQ(accessibleText(c.button, QAccessible::Description), QString::fromUtf8(c.hint));
        EXPECT_EQ(c.button->toolTip(), QString::fromUtf8(c.hint));
    }
}

TEST_F(Accessibility, PanelsReadWhatTheyShow) {
    TForm1& form = openThreeCards();
    // Paging to the second card lets the counter's reading be checked against a value it changed
    // to.
    QTest::mouseClick(control<QToolButton>(form, "btnGoNext"), Qt::LeftButton);
    EXPECT_EQ(accessibleText(control<QLabel>(form, "pnlNodeCnt")), QStringLiteral("2 / 3"));
    EXPECT_EQ(accessibleText(control<QLabel>(form, "Panel3")), QStringLiteral("画像の指定なし"));
    EXPECT_EQ(accessibleText(control<QLabel>(form, "pnlSearchCount")), QStringLiteral("3"));
}

TEST_F(Accessibility, GridsMenusAndPagesCanBeReached) {
    TForm1& form = openThreeCards();
    const QStringList listTexts =
        textsBelow(QAccessible::queryAccessibleInterface(control<QTableView>(form, "gridList")));
    EXPECT_TRUE(listTexts.contains(QStringLiteral("カード2")));
    EXPECT_TRUE(listTexts.contains(QStringLiteral("品　名")));
    const QStringList tableTexts = textsBelow(
        QAccessible::queryAccessibleInterface(control<QTableView>(form, "gridMainCateg")));
    EXPECT_TRUE(tableTexts.contains(QStringLiteral("識別記号")));
    EXPECT_TRUE(tableTexts.contains(QStringLiteral("b")));
    const QStringList windowTexts = textsBelow(QAccessible::queryAccessibleInterface(&form));
    // Menu titles and tab page titles alike.
    for (const char* text : {"ファイル(F)", "データ入力", "検索表示", "設定", "カテゴリ"})
        EXPECT_TRUE(windowTexts.contains(QString::fromUtf8(text))) << text;
}

// The names of an accessible's children, in order.
QStringList childNames(QAccessibleInterface* accessible) {
    QStringList names;
    for (int i = 0; i < accessible->childCount(); ++i)
        names << accessible->child(i)->text(QAccessible::Name);
    return names;
}

QStringList itemTexts(const QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

TEST_F(Accessibility, AChoiceListKeepsItsLabelAndOffersItsItemsAndItsEditBox) {
    TForm1& form = openThreeCards();
    auto* cmbKind = control<QComboBox>(form, "cmbKind");
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(cmbKind);
    // The editable box offers its list as child 0 and its edit as child 1. indexOfChild must agree
    // both ways, or a reader cannot step between them.
    ASSERT_EQ(box->childCount(), 2);
    QAccessibleInterface* list = box->child(0);
    QAccessibleInterface* edit = box->child(1);
    ASSERT_TRUE(list && edit);
    EXPECT_EQ(box->indexOfChild(list), 0);
    EXPECT_EQ(box->indexOfChild(edit), 1);
    EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("種別"));

    // The items must be offered while the popup is still closed.
    ASSERT_FALSE(cmbKind->view()->isVisible());
    const QStringList items = childNames(list);
    EXPECT_TRUE(items.contains(QStringLiteral("A")));
    EXPECT_TRUE(items.contains(QStringLiteral("B")));
    // The items must come in the same order the combo box holds them.
    EXPECT_EQ(items, itemTexts(cmbKind));

    ASSERT_TRUE(edit->editableTextInterface());
    // Setting the value through the accessible edit has to change the combo box's own text.
    edit->setText(QAccessible::Value, QStringLiteral("B"));
    EXPECT_EQ(cmbKind->currentText(), QStringLiteral("B"));
    // The insertion at position 1 falls after the "B" set just before.
    edit->editableTextInterface()->insertText(1, QStringLiteral("x"));
    EXPECT_EQ(cmbKind->currentText(), QStringLiteral("Bx"));
    EXPECT_EQ(box->text(QAccessible::Value), QStringLiteral("Bx"));
}

TEST_F(Accessibility, AFixedChoiceListOffersOnlyItsItems) {
    // The box is built outside the form, so the custom interface is installed here first.
    installComboBoxAccessible();
    QComboBox box;
    box.setAccessibleName(QStringLiteral("種別"));
    box.addItems({QStringLiteral("A"), QStringLiteral("B")});
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
    // A box that is not editable has no edit child, only its list.
    ASSERT_EQ(accessible->childCount(), 1);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("種別"));
    EXPECT_EQ(accessible->indexOfChild(accessible->child(0)), 0);
    EXPECT_EQ(childNames(accessible->child(0)), itemTexts(&box));
}

TEST_F(Accessibility, AMessageBoxReadsItsTextAndButtons) {
    // A confirmation with OK and Cancel; the box is never shown, and the texts come from its
    // widgets.
    MessageDialog box({QStringLiteral("確認"),
                       QStringLiteral("削除しますか？"),
                       MsgType::confirmation,
                       MsgButton::ok | MsgButton::cancel,
                       -1,
                       -1,
                       {}});
    const QStringList texts = textsBelow(QAccessible::queryAccessibleInterface(&box));
    EXPECT_TRUE(texts.contains(QStringLiteral("削除しますか？")));
    EXPECT_TRUE(texts.contains(QStringLiteral("OK")));
    EXPECT_TRUE(texts.contains(QStringLiteral("キャンセル")));
}

} // namespace
