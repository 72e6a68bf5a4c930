#include "ui/app/AppFont.h"
#include "ui/app/JapaneseQtTexts.h"

#include "ui/app/VardelApplication.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", VARDEL_TEST_PLATFORM);
    // Thumbnails the tests make go to a cache of their own, never the user's.
    const QTemporaryDir cacheHome;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome.path()));
    VardelApplication app(argc, argv);
    useCatalogueFont(app);
    useJapaneseQtTexts(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
