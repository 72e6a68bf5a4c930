#pragma once

class QApplication;
class QTranslator;

// Qt's own texts (file dialog labels, the edit boxes' right-button menu, the
// standard buttons) in Japanese, like the rest of the window, whatever the
// user's locale. Without Qt's translation files they stay in English.
void useJapaneseQtTexts(QApplication& app);

// Loads Qt's Japanese texts into the translator; false without the files.
bool loadJapaneseQtTexts(QTranslator& translator);
