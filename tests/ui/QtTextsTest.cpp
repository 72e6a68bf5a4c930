/*
 * Checks that texts Qt itself supplies, in the line edit's context menu and in the picture file
 * dialog, read as Japanese. readsJapanese judges each text.
 */
#include "tests/ui/WindowFixture.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Japanese text holds at least one character beyond Latin-1.
bool readsJapanese(const QString& text) {
    // Plain ASCII such as Undo fails, since each of its characters is at most 0xff.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xff; });
}

using QtTexts = WindowFixture;

TEST_F(QtTexts, TheEditBoxMenuIsInJapanese) {
    TForm1& form = openThreeCards();
    // createStandardContextMenu returns a menu the caller owns, so the unique_ptr deletes it.
    const std::unique_ptr<QMenu> menu(
        control<QLineEdit>(form, "editName")->createStandardContextMenu());
    QStringList shown;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            shown << action->text();
    ASSERT_FALSE(shown.isEmpty());
    for (const QString& text : shown)
        EXPECT_TRUE(readsJapanese(text)) << text.toStdString();
}

// The real dialog runs its own modal loop; a timer inside it reads what it
// shows and closes it, the checks come after.
TEST_F(QtTexts, ThePictureDialogIsInJapanese) {
    TForm1& form = openThreeCards();
    QStringList shown;
    QTimer::singleShot(0, [&shown] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // Without a file dialog, shown stays empty and the size check below fails.
        if (!dialog)
            return;
        for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
            if (const auto* label = dialog->findChild<QLabel*>(QLatin1String(name)))
                shown << label->text();
        if (const auto* buttons = dialog->findChild<QDialogButtonBox*>())
            shown << buttons->button(QDialogButtonBox::Cancel)->text();
        if (const auto* preview = dialog->findChild<QWidget*>(QStringLiteral("picturePreviewPane")))
            for (const auto* label : preview->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    shown << label->text();
        // Rejecting ends the dialog's modal loop, so the mouse click below returns.
        dialog->reject();
    });
    QTest::mouseClick(control<QPushButton>(form, "btnReadImage"), Qt::LeftButton);
    // With all three labels and Cancel found, the preview pane must supply exactly one non-empty
    // label.
    ASSERT_EQ(shown.size(), 5);
    for (const QString& text : shown)
        EXPECT_TRUE(readsJapanese(text)) << text.toStdString();
}

} // namespace
