#pragma once

#include <QWidget>

class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

// The manual's contents page; every other page is reached from it.
inline constexpr char helpContentsPage[] = "qrc:/help/index.html";

// The program's manual: the contents list beside the page on view, with back,
// forward and a way home to the contents page. One window serves the whole
// run; it opens on the contents page.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* owner);

    // Shows the window, brought to the front when it is already open.
    void present();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillContents();
    void openFromContents(QTreeWidgetItem* entry);
    void markPageInContents(const QUrl& page);

    QTreeWidget* contents_;
    QTextBrowser* page_;
};
