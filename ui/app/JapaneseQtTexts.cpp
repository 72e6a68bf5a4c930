/*
 * Loads Qt's Japanese translation and installs it on the application only when the load succeeds.
 */
#include "ui/app/JapaneseQtTexts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool loadJapaneseQtTexts(QTranslator& translator) {
    // Searches Qt's translations folder for qtbase_ followed by the Japan Japanese locale's name.
    return translator.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                           QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void useJapaneseQtTexts(QApplication& app) {
    auto* translator = new QTranslator(&app);
    if (loadJapaneseQtTexts(*translator))
        app.installTranslator(translator);
    else
        delete translator;
}
