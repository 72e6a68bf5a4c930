#pragma once

#include <QByteArray>
#include <QColor>
#include <QRect>

// The pictures most tests start from: a red rectangle in the middle of a
// picture of 192 by 96 pixels, drawn with no outline.
inline const QColor fixtureRed(200, 30, 40);
inline const QSize fixtureSize(192, 96);
inline const QRect fixtureRectangle(48, 24, 96, 48);

QByteArray emfWithRectangle();
QByteArray wmfWithRectangle();

// Every kind of record the test writers know, for mutating.
QByteArray wmfWithEveryRecord();
QByteArray emfWithEveryRecord();
