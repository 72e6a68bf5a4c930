/*
 * Declares the drawing callbacks that installWmfPainterDevice puts into libwmf's function table.
 * The shape, region and text ones look up the device attached to the wmfAPI, and do nothing while
 * none is attached.
 */
#pragma once

#include "ui/picture/LibWmf.h"

// The entries of libwmf's function table that the painter device fills, by
// the file that defines them.

// WmfPainterShapes.cpp
void wmfDrawPixel(wmfAPI* api, wmfDrawPixel_t* pixel);
void wmfDrawPie(wmfAPI* api, wmfDrawArc_t* arc);
void wmfDrawChord(wmfAPI* api, wmfDrawArc_t* arc);
void wmfDrawArc(wmfAPI* api, wmfDrawArc_t* arc);
void wmfDrawEllipse(wmfAPI* api, wmfDrawArc_t* arc);
void wmfDrawLine(wmfAPI* api, wmfDrawLine_t* line);
void wmfPolyLine(wmfAPI* api, wmfPolyLine_t* line);
void wmfDrawPolygon(wmfAPI* api, wmfPolyLine_t* polygon);
void wmfDrawPolyPolygon(wmfAPI* api, wmfPolyPoly_t* polygons);
void wmfDrawRectangle(wmfAPI* api, wmfDrawRectangle_t* rectangle);

// WmfPainterRegions.cpp
void wmfRegionFrame(wmfAPI* api, wmfPolyRectangle_t* rectangles);
void wmfRegionPaint(wmfAPI* api, wmfPolyRectangle_t* rectangles);
// Clipping only records the rectangles in the device; the painter takes them on the next drawing
// call.
void wmfRegionClip(wmfAPI* api, wmfPolyRectangle_t* rectangles);

// WmfPainterBitmaps.cpp
void wmfRopDraw(wmfAPI* api, wmfROP_Draw_t* rop);
void wmfBmpDraw(wmfAPI* api, wmfBMP_Draw_t* bitmap);
void wmfBmpRead(wmfAPI* api, wmfBMP_Read_t* bitmap);
void wmfBmpFree(wmfAPI* api, wmfBMP* bitmap);

// WmfPainterText.cpp
void wmfDrawText(wmfAPI* api, wmfDrawText_t* text);
