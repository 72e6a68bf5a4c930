/*
 * Checks the bundled help manual and the help window that shows it. readPage loads one HTML page
 * from the ":/help" resources into a QTextDocument and collects the anchor names it defines and
 * the links it holds, each resolved against the page's own URL. everyHelpPage keys those results
 * by page URL, so a link with its fragment removed can be looked up directly. The HelpPages tests
 * use only that map, while the HelpWindowTest cases open the main window through WindowFixture and
 * reach the single HelpWindow, its contents tree, page browser and tool buttons by object name.
 */
#include "tests/ui/WindowFixture.h"

#include "ui/windows/HelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <functional>
#include <map>
#include <set>

namespace {

using HelpWindowTest = WindowFixture;

// Every page URL and every resolved link is built from this one base, so two URLs naming the same
// resource file compare equal as map keys and set members.
const QUrl contentsPage(QString::fromLatin1(helpContentsPage));

// Anchors are only ever asked about membership, so a set is enough. Links keep document order
// because the contents test compares them item by item with the tree's order.
struct PageLinks {
    std::set<QString> anchors;
    std::vector<QUrl> links; // resolved against the page
};

// The resource path is ':' followed by the URL's path, so a page whose path ends in
// "/help/search.html" is read from ":/help/search.html". A failed open is recorded as a failure
// but reading goes on, so that page comes back with no anchors and no links.
PageLinks readPage(const QUrl& page) {
    QFile file(QLatin1Char(':') + page.path());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << page.toString().toStdString();
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    PageLinks found;
    // A fragment is a run of text with one character format, so anchor names and hrefs are read
    // once per run. A link whose text spans several differently formatted runs is therefore pushed
    // once for each run.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            for (const QString& name : format.anchorNames())
                found.anchors.insert(name);
            if (!format.anchorHref().isEmpty())
                found.links.push_back(page.resolved(QUrl(format.anchorHref())));
        }
    return found;
}

// The keys come from the directory listing first, and then each entry is filled in. entryList
// gives bare file names, and resolving each one against the contents page places it in the same
// folder. The std::map keeps pages ordered by QUrl's ordering.
std::map<QUrl, PageLinks> everyHelpPage() {
    std::map<QUrl, PageLinks> pages;
    for (const QString& name : QDir(QStringLiteral(":/help")).entryList(QDir::Files))
        pages.emplace(contentsPage.resolved(QUrl(name)), PageLinks{});
    for (auto& [page, links] : pages)
        links = readPage(page);
    return pages;
}

// Map keys carry no fragment while links may, so "page.html#a" must lose its "#a" to find
// "page.html".
QUrl withoutFragment(const QUrl& url) {
    return url.adjusted(QUrl::RemoveFragment);
}

// findChildren searches all descendants, so a help window parented anywhere under the form is
// counted. The tests expect exactly one at a time.
std::vector<HelpWindow*> helpWindows(const TForm1& form) {
    const QList<HelpWindow*> found = form.findChildren<HelpWindow*>();
    return {found.begin(), found.end()};
}

// QTreeWidgetItemIterator visits items in pre-order, so each chapter comes before its sections.
// Each item keeps the URL it opens in column 0 under Qt::UserRole.
std::vector<QUrl> contentsEntries(const HelpWindow& help) {
    std::vector<QUrl> entries;
    for (QTreeWidgetItemIterator it(help.findChild<QTreeWidget*>("helpContents")); *it; ++it)
        entries.push_back((*it)->data(0, Qt::UserRole).toUrl());
    return entries;
}

// Opening help takes activation away from the form, so each request starts by making the form
// active again. A failed ASSERT here returns only from this helper, not from the calling test.
void activate(QWidget& window) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Every link of every page of the manual lands on a page that exists, at an
// anchor that page has; and every page can be reached from the contents.
TEST(HelpPages, EveryLinkLandsOnAnExistingPageAndAnchor) {
    const std::map<QUrl, PageLinks> pages = everyHelpPage();
    // At least six pages are required, and the contents page must be among them, since the
    // reachability check below starts from it.
    ASSERT_GE(pages.size(), 6u);
    ASSERT_TRUE(pages.count(contentsPage));
    for (const auto& [page, links] : pages) {
        SCOPED_TRACE(page.toString().toStdString());
        // A page without any link, the contents page included, would leave the reader with nowhere
        // to go.
        EXPECT_FALSE(links.links.empty()) << "a page leads nowhere";
        for (const QUrl& link : links.links) {
            SCOPED_TRACE(link.toString().toStdString());
            const auto target = pages.find(withoutFragment(link));
            // ASSERT_NE ends the whole test at the first link to a missing page, so the pages
            // after it go unchecked in that run.
            ASSERT_NE(target, pages.end()) << "no such page";
            if (link.hasFragment()) {
                EXPECT_TRUE(target->second.anchors.count(link.fragment())) << "no such anchor";
            }
        }
    }
    // Only direct links count: a page is reached only if the contents page itself links to it, not
    // through another page.
    std::set<QUrl> reached;
    for (const QUrl& link : pages.at(contentsPage).links)
        reached.insert(withoutFragment(link));
    for (const auto& [page, links] : pages) {
        if (page != contentsPage) {
            EXPECT_TRUE(reached.count(page)) << page.toString().toStdString();
        }
    }
}

// The manual covers every menu command and every page of the window by the
// captions the user reads there.
TEST(HelpPages, NameEveryMenuCommandAndPageCaption) {
    // The plain text of every page is joined with no separator, so a caption may be found on any
    // page, including text that runs across the end of one page and the start of the next.
    QString manual;
    for (const auto& [page, links] : everyHelpPage()) {
        QFile file(QLatin1Char(':') + page.path());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QTextDocument document;
        document.setHtml(QString::fromUtf8(file.readAll()));
        manual += document.toPlainText();
    }
    // These are the exact captions and data file names as the user sees them. The match is by
    // exact substring, so full-width characters must appear in the manual exactly as written here.
    const char* captions[] = {"新規作成",
                              "開く",
                              "上書き保存",
                              "名前をつけて保存",
                              "終了",
                              "切り取り",
                              "コピー",
                              "貼り付け",
                              "通し番号をリフレッシュ",
                              "識別番号をリフレッシュ",
                              "並べ替え",
                              "目次",
                              "バージョン情報",
                              "データ入力",
                              "検索表示",
                              "設定",
                              "新規データ",
                              "表示中のものをコピー",
                              "表示するもの",
                              "画像を読み込む",
                              "このカードを捨てる",
                              "すべてを表示",
                              "条件を満たすもののみ表示",
                              "件表示",
                              "設定を更新する",
                              "カテゴリ",
                              "拡張カテゴリ",
                              "作業環境",
                              "使用者",
                              "１行挿入",
                              "この行を削除",
                              "この行をコピー",
                              "この行に貼り付け",
                              "Vrdel010.vrd",
                              "Vrdel010.bk1",
                              "Vrdel010.bk2",
                              "Vrdel010.bk3",
                              "Vrdel010.ini"};
    // The literals are UTF-8 char strings, so they are converted with fromUtf8 before searching.
    for (const char* caption : captions)
        EXPECT_TRUE(manual.contains(QString::fromUtf8(caption))) << caption;
}

// Contents and F1, on every page of the window, open the one help window on
// the contents page, with the contents list beside it.
TEST_F(HelpWindowTest, ContentsAndF1OpenTheOneHelpWindowOnTheContents) {
    // Each entry is one way to ask for help. Index 1 of pgMain is the search page and index 2 the
    // settings page. The tab is switched before the key press so F1 goes to a control that is
    // visible.
    const struct {
        const char* way;
        std::function<void(TForm1&)> ask;
    } ways[] = {
        {"Help > Contents", [](TForm1& form) { control<QAction>(form, "Contents1")->trigger(); }},
        {"F1 on the card page",
         [](TForm1& form) { QTest::keyClick(control<QLineEdit>(form, "editName"), Qt::Key_F1); }},
        {"F1 on the search page",
         [](TForm1& form) {
             control<QTabWidget>(form, "pgMain")->setCurrentIndex(1);
             QTest::keyClick(control<QTableView>(form, "gridList"), Qt::Key_F1);
         }},
        {"F1 on the settings page",
         [](TForm1& form) {
             control<QTabWidget>(form, "pgMain")->setCurrentIndex(2);
             QTest::keyClick(control<QLineEdit>(form, "editUser"), Qt::Key_F1);
         }},
    };
    TForm1& form = openThreeCards();
    EXPECT_TRUE(control<QAction>(form, "Contents1")->isEnabled());
    HelpWindow* first = nullptr;
    // Each way must end with exactly one help window: visible, active, the same object as the
    // first time, and showing the contents page. It is then closed so the next way starts with it
    // hidden.
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        activate(form);
        way.ask(form);
        const std::vector<HelpWindow*> open = helpWindows(form);
        ASSERT_EQ(open.size(), 1u);
        HelpWindow* help = open.front();
        EXPECT_TRUE(help->isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(help)) << "brought to the front";
        // The first way records the window, and every later way must hand back that same pointer,
        // so help is reused rather than created again.
        if (!first)
            first = help;
        EXPECT_EQ(help, first);
        const auto* page = help->findChild<QTextBrowser*>("helpPage");
        EXPECT_EQ(page->source(), contentsPage);
        // Closing only hides the window; the count after the loop shows it was not destroyed.
        help->close();
        EXPECT_FALSE(help->isVisible());
    }
    EXPECT_EQ(helpWindows(form).size(), 1u);
}

// The manual belongs to the window: it goes when the window closes, so it
// never keeps the program running on its own.
TEST_F(HelpWindowTest, ClosingTheWindowClosesTheManual) {
    TForm1& form = open();
    control<QAction>(form, "Contents1")->trigger();
    // The help pointer is read again after closeWindow, so this test relies on the help window
    // object still existing at that point.
    const HelpWindow* help = helpWindows(form).front();
    ASSERT_TRUE(help->isVisible());
    closeWindow();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(help->isVisible());
}

// The list beside the page is the contents page's own list: a chapter per
// page with its sections below, each opening its page at its place.
TEST_F(HelpWindowTest, ContentsListOpensEachPlaceAndBackReturns) {
    TForm1& form = open();
    control<QAction>(form, "Contents1")->trigger();
    HelpWindow& help = *helpWindows(form).front();
    auto* list = help.findChild<QTreeWidget*>("helpContents");
    auto* page = help.findChild<QTextBrowser*>("helpPage");
    auto* back = help.findChild<QToolButton*>("helpBack");
    auto* home = help.findChild<QToolButton*>("helpHome");

    // The tree must hold one item per link of the contents page, in the same order and with
    // fragments included, which is how chapters and their sections both map to places in pages.
    std::vector<QUrl> expected;
    for (const QUrl& link : readPage(contentsPage).links)
        expected.push_back(link);
    EXPECT_EQ(contentsEntries(help), expected);
    // At least six chapters are expected, and every chapter must have at least one section below
    // it.
    ASSERT_GE(list->topLevelItemCount(), 6);
    for (int chapter = 0; chapter < list->topLevelItemCount(); ++chapter)
        EXPECT_GT(list->topLevelItem(chapter)->childCount(), 0)
            << list->topLevelItem(chapter)->text(0).toStdString();

    // Before any move, there is no page to go back to.
    EXPECT_FALSE(back->isEnabled());
    // The first section of the second chapter. Making it current is enough to open its page; no
    // click is needed.
    QTreeWidgetItem* section = list->topLevelItem(1)->child(0);
    list->setCurrentItem(section);
    EXPECT_EQ(page->source(), section->data(0, Qt::UserRole).toUrl());
    EXPECT_TRUE(back->isEnabled());
    back->click();
    EXPECT_EQ(page->source(), contentsPage);

    // setSource stands in for following a link inside the page. The list must then select the item
    // holding exactly this URL, so such an item has to exist.
    const QUrl followed = contentsPage.resolved(QUrl(QStringLiteral("search.html#all")));
    page->setSource(followed); // as a link in the page does
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->data(0, Qt::UserRole).toUrl(), followed)
        << "the list follows the page";

    // Choosing the third chapter moves the page away from the contents page, so Home is seen to
    // bring it back.
    list->setCurrentItem(list->topLevelItem(2));
    home->click();
    EXPECT_EQ(page->source(), contentsPage);
}

} // namespace
