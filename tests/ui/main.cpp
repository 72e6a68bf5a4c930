#include "ui/app/AppFont.h"
#include "ui/app/JapaneseQtTexts.h"

#include "ui/app/VardelApplication.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", VARDEL_TEST_PLATFORM);
    VardelApplication app(argc, argv);
    useCatalogueFont(app);
    useJapaneseQtTexts(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
