#include "ui/exports/CellTextLines.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace {

const QChar ellipsis(0x2026);

struct FittingCase {
    const char* what;
    QString text;
    int widthInEms; // the cell's width, in widths of the full-width letter あ
    int maxLines;
    QStringList expected; // empty: only the rules below are checked
    bool cut;             // the text goes on beyond the last line shown
};

// Measured with the window's own font on an image: what matters is that no
// line runs over the width and nothing is lost unmarked, whatever the font.
TEST(CellTextLines, LinesStayWithinTheCellAndACutTextEndsInAnEllipsis) {
    const QString longJapanese = QStringLiteral("カシミヤ混のウールで仕立てたダブルのロングコート");
    const QString longCode = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCDEFGHIJ");
    const FittingCase cases[] = {
        {"empty", {}, 10, 2, {}, false},
        {"only white space", QStringLiteral(" \r\n "), 10, 2, {}, false},
        {"short", QStringLiteral("コート"), 10, 2, {QStringLiteral("コート")}, false},
        {"line breaks become a space",
         QStringLiteral("冬物\r\n上着"),
         10,
         2,
         {QStringLiteral("冬物 上着")},
         false},
        {"long Japanese over two lines", longJapanese, 6, 2, {}, true},
        {"long Japanese on its one line", longJapanese, 6, 1, {}, true},
        {"a long code without spaces", longCode, 6, 2, {}, true},
        {"long Japanese given room", longJapanese, 10, 4, {}, false},
    };
    QImage device(10, 10, QImage::Format_RGB32);
    const QFont font = QGuiApplication::font();
    const QFontMetricsF metrics(font, &device);
    for (const FittingCase& c : cases) {
        const qreal width = metrics.horizontalAdvance(QStringLiteral("あ")) * c.widthInEms;
        const QStringList lines = cellTextLines(c.text, font, &device, width, c.maxLines);
        if (!c.expected.isEmpty() || c.text.trimmed().isEmpty()) {
            EXPECT_EQ(lines, c.expected) << c.what;
        }
        EXPECT_LE(lines.size(), c.maxLines) << c.what;
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), width) << c.what;
        QString joined = lines.join(QString());
        if (c.cut) {
            ASSERT_EQ(lines.size(), c.maxLines) << c.what;
            EXPECT_TRUE(joined.endsWith(ellipsis)) << c.what;
            EXPECT_TRUE(c.text.startsWith(joined.chopped(1))) << c.what;
        } else {
            EXPECT_EQ(joined.remove(QLatin1Char(' ')), c.text.simplified().remove(QLatin1Char(' ')))
                << c.what;
        }
    }
}

} // namespace
