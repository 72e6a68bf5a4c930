/*
 * Prepares what the window benchmarks share: a temporary program folder made current for the run
 * and seeded with a saved catalogue, a shown main window, and an offscreen application whose
 * message boxes all answer OK.
 */
#include "bench/ui/BenchWindow.h"

#include "storage/CatalogueSave.h"
#include "storage/ProgramPaths.h"
#include "tests/support/CatalogueGenerator.h"
#include "ui/app/AppFont.h"
#include "ui/platform/MessageBoxSeam.h"
#include "ui/platform/MessageRequest.h"

#include <QTest>

ProgramFolder::ProgramFolder(int cards) {
    setProgramFolder(dir_.path().toStdString());
    // Zero or fewer cards leaves the folder without a default file.
    if (cards > 0)
        saveCatalogue(dataFilePath(), realisticCatalogue(cards));
}

ProgramFolder::ProgramFolder(const Catalogue& catalogue) {
    setProgramFolder(dir_.path().toStdString());
    saveCatalogue(dataFilePath(), catalogue);
}

ProgramFolder::~ProgramFolder() {
    // Runs before the member temporary directory is deleted, so the program folder never points at
    // a removed path.
    setProgramFolder({});
}

std::unique_ptr<TForm1> shownWindow() {
    auto form = std::make_unique<TForm1>();
    form->show();
    // A window that is never exposed is only reported; the run goes on.
    if (!QTest::qWaitForWindowExposed(form.get()))
        std::fprintf(stderr, "the window was not shown\n");
    return form;
}

std::unique_ptr<QApplication> benchApplication(int& argc, char** argv) {
    // Set before the application is constructed, when Qt picks its platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = std::make_unique<QApplication>(argc, argv);
    useCatalogueFont(*app);
    MessageBoxSeam::setHandler([](const MessageRequest&) { return mrOk; });
    return app;
}
