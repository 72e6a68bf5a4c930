#include "AppFont.h"
#include "VardelMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    useCatalogueFont(app);
    TForm1 window;
    window.show();
    return app.exec();
}
