/*
 * Builds the shared metafile fixtures by chaining writer calls: a brush and a null pen, each
 * selected right after it is created, then the shapes. The "every record" variants add the
 * remaining record kinds of each writer on a 120 by 90 picture.
 */
#include "tests/support/MetafileFixtures.h"

#include "tests/support/EmfWriter.h"
#include "tests/support/WmfWriter.h"

QByteArray emfWithRectangle() {
    // EmfWriter numbers objects from 1, so the brush is selected as 1 and the pen as 2.
    return EmfWriter(fixtureSize)
        .solidBrush(fixtureRed)
        .select(1)
        .nullPen()
        .select(2)
        .rectangle(fixtureRectangle)
        .bytes();
}

QByteArray wmfWithRectangle() {
    // The picture is given as a rectangle from the origin, and the brush and pen are selected here
    // as 0 and 1.
    return WmfWriter(QRect(QPoint(0, 0), fixtureSize))
        .solidBrush(fixtureRed)
        .select(0)
        .nullPen()
        .select(1)
        .rectangle(fixtureRectangle)
        .bytes();
}

QByteArray wmfWithEveryRecord() {
    return WmfWriter(QRect(0, 0, 120, 90))
        .solidBrush(fixtureRed)
        .select(0)
        .pen(Qt::blue, 3)
        .select(1)
        .intersectClip(QRect(2, 2, 116, 86))
        .excludeClip(QRect(20, 10, 10, 10))
        .rectangle(QRect(5, 5, 40, 30))
        .ellipse(QRect(50, 5, 40, 30))
        .polygon(QPolygon({{5, 80}, {30, 50}, {60, 80}}))
        .pie(QRect(60, 40, 50, 40), {110, 60}, {85, 40})
        .font(-20, 128, "MS Gothic")
        .select(2)
        .textOut({10, 60}, "\x93\xfa\x96\x7b")
        .extTextOut({60, 60}, "\x93\xfa\x96\x7b", 10)
        .bytes();
}

QByteArray emfWithEveryRecord() {
    // Only a brush, a pen, a rectangle and an ellipse appear, since those are all the drawing
    // records EmfWriter has.
    return EmfWriter(QSize(120, 90))
        .solidBrush(fixtureRed)
        .select(1)
        .nullPen()
        .select(2)
        .rectangle(QRect(5, 5, 40, 30))
        .ellipse(QRect(50, 5, 40, 30))
        .bytes();
}
