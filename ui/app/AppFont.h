#pragma once

class QApplication;

// The window's font: "ＭＳ Ｐゴシック" at 12 pixels, standing in for it a
// Japanese proportional gothic that the set-up installs.
void useCatalogueFont(QApplication& app);
