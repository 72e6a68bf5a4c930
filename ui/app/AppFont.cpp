/*
 * Sets the application font at 12 pixels. If the requested face is missing, Qt tries the listed
 * substitutes in order.
 */
#include "ui/app/AppFont.h"

#include <QApplication>
#include <QFont>

void useCatalogueFont(QApplication& app) {
    const QString requested = QStringLiteral("ＭＳ Ｐゴシック");
    QFont::insertSubstitutions(requested,
                               {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                                QStringLiteral("Noto Sans CJK JP")});
    QFont font(requested);
    font.setPixelSize(12);
    app.setFont(font);
}
