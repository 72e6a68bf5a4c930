#pragma once

#include "ui/picture/ThumbnailSize.h"

#include <QHash>
#include <QImage>
#include <QString>

#include <list>

// How many bytes of thumbnails the program keeps in memory, whatever the size
// of the catalogue: about a thousand tiles of the largest size.
constexpr qsizetype thumbnailMemoryBudget = 128 * 1024 * 1024;

// The thumbnails decoded lately, by picture file and size, within a budget of
// bytes: the one least recently used goes first to make room. Used on one
// thread.
class ThumbnailMemory {
public:
    explicit ThumbnailMemory(qsizetype budget = thumbnailMemoryBudget);

    // The thumbnail kept for that file and size, now the most recently used;
    // a null image when none is kept.
    QImage find(const QString& path, ThumbnailSize size);
    bool contains(const QString& path, ThumbnailSize size) const;
    // Keeps the thumbnail in place of any kept for the same file and size. A
    // thumbnail larger than the whole budget is not kept.
    void insert(const QString& path, ThumbnailSize size, const QImage& thumbnail);

    // The bytes of every thumbnail kept.
    qsizetype bytes() const { return bytes_; }

private:
    struct Key {
        QString path;
        ThumbnailSize size;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed) {
        return qHashMulti(seed, key.path, static_cast<int>(key.size));
    }
    struct Entry {
        Key key;
        QImage thumbnail;
    };

    void remove(std::list<Entry>::iterator entry);

    qsizetype budget_;
    qsizetype bytes_ = 0;
    std::list<Entry> entries_; // the most recently used first
    QHash<Key, std::list<Entry>::iterator> index_;
};
