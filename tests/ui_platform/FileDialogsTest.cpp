/*
 * Checks the file dialog helpers in two ways. The first is nameFiltersOf, which turns a
 * pipe-separated filter string into Qt name filters. The second is the dialog calls: either
 * FileDialogSeam answers them and records the request it was handed, or, with the seam cleared,
 * they show a real QFileDialog that a zero-delay timer reads and closes from inside its modal
 * loop. The seam tests pin down the filter index, which counts from 1 and falls back to the first
 * filter when it is out of range. Each real-dialog test clears the seam first, so no queued answer
 * can take the dialog's place.
 */
#include "ui/platform/FileDialogs.h"

#include "ui/platform/FileDialogSeam.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Alternating description|pattern pairs, three here; the tests expect the catch-all pattern *.* to
// come out as plain *.
const QString dataFilter = QStringLiteral(
    "ヴァルデル　データファイル|*.vrd|バックアップファイル|*.bk*|すべてのファイル|*.*");

TEST(FileDialogs, FilterBecomesQtNameFilters) {
    // Each pair becomes "description (patterns)", with semicolons between patterns turned into
    // spaces. For example, "画像 (*.jpg;*.bmp)|*.jpg;*.bmp" gains "(*.jpg *.bmp)" even though its
    // description already shows patterns. An empty string gives an empty list.
    const std::pair<QString, QStringList> cases[] = {
        {dataFilter,
         {QStringLiteral("ヴァルデル　データファイル (*.vrd)"),
          QStringLiteral("バックアップファイル (*.bk*)"), QStringLiteral("すべてのファイル (*)")}},
        {QStringLiteral("画像 (*.jpg;*.bmp)|*.jpg;*.bmp|JPEG|*.jpg"),
         {QStringLiteral("画像 (*.jpg;*.bmp) (*.jpg *.bmp)"), QStringLiteral("JPEG (*.jpg)")}},
        {QStringLiteral("ヴァルデル　データファイル|*.vrd"),
         {QStringLiteral("ヴァルデル　データファイル (*.vrd)")}},
        {QString(), {}},
    };
    for (const auto& [filter, nameFilters] : cases) {
        // The input filter is streamed into the failure message so a failing case names itself.
        EXPECT_EQ(nameFiltersOf(filter), nameFilters) << filter.toStdString();
    }
}

TEST(FileDialogs, SeamAnswersTheNextDialogAndKeepsWhatItWasAsked) {
    // The next dialog call returns this path without showing anything.
    FileDialogSeam::setNextAnswer(QStringLiteral("/data/clothes.vrd"));
    // Index 2 is expected to select the second name filter, the backup one, so the index counts
    // from 1.
    EXPECT_EQ(openFileDialog(nullptr, QStringLiteral("データを開く"), dataFilter, 2,
                             QStringLiteral("/data/Vrdel010.vrd")),
              QStringLiteral("/data/clothes.vrd"));
    // The seam keeps the last request: its kind, title, name filters, selected filter and starting
    // file name.
    auto request = FileDialogSeam::lastRequest();
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->kind, FileDialogRequest::Kind::open);
    EXPECT_EQ(request->title, QStringLiteral("データを開く"));
    EXPECT_EQ(request->nameFilters, nameFiltersOf(dataFilter));
    EXPECT_EQ(request->selectedFilter, QStringLiteral("バックアップファイル (*.bk*)"));
    EXPECT_EQ(request->fileName, QStringLiteral("/data/Vrdel010.vrd"));

    // A nullopt answer stands for a cancelled dialog, so the save call must return nullopt as
    // well.
    FileDialogSeam::setNextAnswer(std::nullopt);
    EXPECT_EQ(saveFileDialog(nullptr, QStringLiteral("データを保存"), dataFilter, 9, QString()),
              std::nullopt);
    request = FileDialogSeam::lastRequest();
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->kind, FileDialogRequest::Kind::save);
    // Index 9 is past the three filters; the request is expected to fall back to the first one.
    EXPECT_EQ(request->selectedFilter, nameFiltersOf(dataFilter).front());

    // clear drops the recorded request as well as any queued answer.
    FileDialogSeam::clear();
    EXPECT_EQ(FileDialogSeam::lastRequest(), std::nullopt);
}

TEST(FileDialogs, SeamTellsTheFilterChosenOrTheOneTheDialogWasAskedToShow) {
    const QString path = QStringLiteral("/data/old.bk1");
    // The second argument is the filter the user is said to have picked; the choice must report 3
    // although the call asked to show filter 1.
    FileDialogSeam::setNextAnswer(path, 3);
    auto choice = chooseFileToOpen(nullptr, QStringLiteral("データを開く"), dataFilter, 1, {});
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->fileName, path);
    EXPECT_EQ(choice->filterIndex, 3);

    // Without a picked filter the choice reports the index the dialog was asked to show, here 2.
    FileDialogSeam::setNextAnswer(path);
    choice = chooseFileToOpen(nullptr, QStringLiteral("データを開く"), dataFilter, 2, {});
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->filterIndex, 2);

    FileDialogSeam::setNextAnswer(std::nullopt);
    EXPECT_EQ(chooseFileToOpen(nullptr, QStringLiteral("データを開く"), dataFilter, 2, {}),
              std::nullopt);
}

// What the real dialog looked like, read from a timer inside its modal loop.
struct SeenDialog {
    // Stays false when the timer found no QFileDialog as the active modal widget, telling a
    // missing dialog apart from wrong values.
    bool seen = false;
    QFileDialog::Options options;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    QFileDialog::FileMode fileMode = QFileDialog::ExistingFile;
    QString title;
    QString selectedFilter;
    QString defaultSuffix;
    bool sizeGrip = false;
};

TEST(FileDialogs, RealDialogIsQtsOwnAndAsksNothingMore) {
    // With no seam answer queued, the call has to show a real QFileDialog.
    FileDialogSeam::clear();
    // A name that need not exist, since a save dialog accepts new files.
    const QString chosen = QDir::temp().filePath(QStringLiteral("not-there-yet.vrd"));
    SeenDialog seen;
    // A zero-delay single shot fires only once an event loop runs, and the first loop here is the
    // dialog's own modal exec, so the dialog is already open.
    QTimer::singleShot(0, [&seen, chosen] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        // The brace list fills SeenDialog's fields in declaration order, so it must follow that
        // order.
        seen = {true,
                dialog->options(),
                dialog->acceptMode(),
                dialog->fileMode(),
                dialog->windowTitle(),
                dialog->selectedNameFilter(),
                dialog->defaultSuffix(),
                dialog->isSizeGripEnabled()};
        dialog->selectFile(chosen);
        // QFileDialog declares accept as protected, so the call goes through QDialog; virtual
        // dispatch still runs the file dialog's accept, ending the loop with the selected file.
        static_cast<QDialog*>(dialog)->accept();
    });
    // Index 3 selects the third filter, the catch-all, which is checked below.
    const auto answer = saveFileDialog(nullptr, QStringLiteral("データを保存"), dataFilter, 3,
                                       QDir::temp().filePath(QStringLiteral("old.vrd")));

    // Every later check reads seen, so the test stops here if the timer never saw the dialog.
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(answer, chosen);
    // Expected: Qt's own widget dialog with no overwrite confirmation, no default suffix and a
    // size grip.
    EXPECT_TRUE(seen.options.testFlag(QFileDialog::DontUseNativeDialog));
    EXPECT_TRUE(seen.options.testFlag(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(seen.acceptMode, QFileDialog::AcceptSave);
    EXPECT_EQ(seen.fileMode, QFileDialog::AnyFile);
    EXPECT_EQ(seen.title, QStringLiteral("データを保存"));
    EXPECT_EQ(seen.selectedFilter, QStringLiteral("すべてのファイル (*)"));
    EXPECT_EQ(seen.defaultSuffix, QString());
    EXPECT_TRUE(seen.sizeGrip);
}

TEST(FileDialogs, CancelledRealDialogAnswersNothing) {
    FileDialogSeam::clear();
    bool seen = false;
    // Closing the modal dialog rejects it, standing for the user cancelling.
    QTimer::singleShot(0, [&seen] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            seen = true;
            dialog->close();
        }
    });
    EXPECT_EQ(openFileDialog(nullptr, QStringLiteral("データを開く"), dataFilter, 1, QString()),
              std::nullopt);
    EXPECT_TRUE(seen);
}

} // namespace
