#include "AppFont.h"
#include "JapaneseQtTexts.h"
#include "VardelApplication.h"
#include "VardelMain.h"

int main(int argc, char* argv[]) {
    VardelApplication app(argc, argv);
    useCatalogueFont(app);
    useJapaneseQtTexts(app);
    TForm1 window;
    window.show();
    return app.exec();
}
