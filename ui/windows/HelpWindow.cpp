/*
 * Shows the program's manual in a window tied to an owner. On the left is a contents tree built
 * from the contents page's own lists, on the right a text browser, and above them back, forward
 * and home buttons. The browser's history turns the buttons on and off, and every page change
 * marks the matching tree entry. Choosing or clicking an entry loads its page. The window watches
 * its owner and closes when the program hides the owner.
 */
#include "ui/windows/HelpWindow.h"

#include "ui/common/ProgramIcon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextList>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

// Item data role that holds each contents entry's resolved page address.
constexpr int urlRole = Qt::UserRole;

// Flat tool button with the style's standard icon and its text beside it.
QToolButton* navigationButton(QWidget* parent, const QString& text, QStyle::StandardPixmap icon,
                              const char* name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

// The first link of a block of the contents page, if it has one.
QString linkOf(const QTextBlock& block) {
    // Walks the block's fragments in order and returns the first anchor that has a target; a block
    // without one gives an empty string, which fillContents skips.
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        const QTextCharFormat format = fragment.fragment().charFormat();
        if (format.isAnchor() && !format.anchorHref().isEmpty())
            return format.anchorHref();
    }
    return {};
}

} // namespace

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr("ヴァルデル ヘルプ"));
    setWindowIcon(programIcon());

    auto* back = navigationButton(this, tr("戻る"), QStyle::SP_ArrowBack, "helpBack");
    auto* forward = navigationButton(this, tr("進む"), QStyle::SP_ArrowForward, "helpForward");
    auto* home = navigationButton(this, tr("目次"), QStyle::SP_DirHomeIcon, "helpHome");
    // Both start disabled while the history is empty; the browser's availability signals switch
    // them on later.
    back->setEnabled(false);
    forward->setEnabled(false);

    contents_ = new QTreeWidget;
    contents_->setObjectName(QStringLiteral("helpContents"));
    contents_->setHeaderHidden(true);
    contents_->setAccessibleName(tr("目次"));
    page_ = new QTextBrowser;
    page_->setObjectName(QStringLiteral("helpPage"));
    page_->setOpenLinks(true);

    auto* splitter = new QSplitter;
    splitter->addWidget(contents_);
    splitter->addWidget(page_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 560});

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(home);
    buttons->addStretch();
    auto* column = new QVBoxLayout(this);
    column->addLayout(buttons);
    column->addWidget(splitter, 1);

    connect(back, &QToolButton::clicked, page_, &QTextBrowser::backward);
    connect(forward, &QToolButton::clicked, page_, &QTextBrowser::forward);
    connect(home, &QToolButton::clicked, page_, &QTextBrowser::home);
    connect(page_, &QTextBrowser::backwardAvailable, back, &QToolButton::setEnabled);
    connect(page_, &QTextBrowser::forwardAvailable, forward, &QToolButton::setEnabled);
    connect(page_, &QTextBrowser::sourceChanged, this, &HelpWindow::markPageInContents);
    // Both signals open a page: a current-item change covers keyboard moves, and a click covers
    // the entry that is already current.
    connect(contents_, &QTreeWidget::currentItemChanged, this, &HelpWindow::openFromContents);
    connect(contents_, &QTreeWidget::itemClicked, this, &HelpWindow::openFromContents);

    // The contents page is loaded first because fillContents reads the document this leaves in the
    // browser. The sourceChanged it sends finds no entries yet, so the page is marked again once
    // the tree is filled.
    page_->setSource(QUrl(QString::fromLatin1(helpContentsPage)));
    fillContents();
    markPageInContents(page_->source());
    resize(800, 600);
    // owner must be non-null: its screen places the window, and its hide events are watched.
    move(owner->screen()->availableGeometry().center() - rect().center());
    owner->installEventFilter(this);
}

// A window of the owner's stays open when the owner closes; the manual goes
// with it. Minimizing the owner hides it only in passing, from outside.
bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only a hide the program sends closes the window; a spontaneous hide, such as one from
    // minimizing, is passed over.
    if (watched == parent() && event->type() == QEvent::Hide && !event->spontaneous())
        close();
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::present() {
    show();
    // show alone leaves a minimized window minimized, so it is restored to normal size first.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

// The list beside the page is the contents page's own list of links, one
// entry per chapter with its sections below, so the two never disagree.
void HelpWindow::fillContents() {
    const QUrl base(QString::fromLatin1(helpContentsPage));
    QTreeWidgetItem* chapter = nullptr;
    for (QTextBlock block = page_->document()->begin(); block.isValid(); block = block.next()) {
        const QString link = linkOf(block);
        // Only list items with a link count; plain paragraphs and links outside lists are left
        // out.
        if (link.isEmpty() || !block.textList())
            continue;
        // A list indented more than one level holds sections, e.g. a nested list at indent 2. A
        // section found before any chapter goes in at the top level.
        const bool isSection = block.textList()->format().indent() > 1;
        auto* item =
            isSection && chapter ? new QTreeWidgetItem(chapter) : new QTreeWidgetItem(contents_);
        item->setText(0, block.text().trimmed());
        // Links are resolved against the contents page, so a relative file name becomes a full
        // address that can equal the browser's source.
        item->setData(0, urlRole, base.resolved(QUrl(link)));
        if (!isSection)
            chapter = item;
    }
    contents_->expandAll();
}

// A click on the entry already current opens its page again, for the reader
// who scrolled away from it.
void HelpWindow::openFromContents(QTreeWidgetItem* entry) {
    if (!entry)
        return;
    const QUrl page = entry->data(0, urlRole).toUrl();
    // When the entry's page is already the browser's source, the browser and its history are left
    // as they are.
    if (page != page_->source())
        page_->setSource(page);
}

void HelpWindow::markPageInContents(const QUrl& page) {
    // Visits every item depth-first and marks the first whose stored page equals the page shown; a
    // page with no entry leaves the previous mark in place.
    for (QTreeWidgetItemIterator it(contents_); *it; ++it) {
        if ((*it)->data(0, urlRole).toUrl() == page) {
            // Signals are blocked, so marking the entry does not send currentItemChanged and load
            // the page a second time.
            const QSignalBlocker quiet(contents_);
            contents_->setCurrentItem(*it);
            contents_->scrollToItem(*it);
            return;
        }
    }
}
