#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

// What the gallery knows of a tile's picture at the moment it paints it.
struct TileThumbnail {
    QImage image;            // null: not there yet
    bool unreadable = false; // the file is missing or cannot be read
};

// Answers from memory only and never blocks: the gallery asks while it
// paints. edge: the picture area's edge in device pixels.
using ThumbnailLookup = std::function<TileThumbnail(const QString& path, int edge)>;

// The picture paths of the tiles now visible, top to bottom, at this picture
// edge in device pixels: the supplier decodes those first.
using ThumbnailWant = std::function<void(const QStringList& paths, int edge)>;
