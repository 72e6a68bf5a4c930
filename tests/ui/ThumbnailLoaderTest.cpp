/*
 * Tests ThumbnailLoader. want() takes a list of paths and an edge, and its work runs on
 * picturePool(); ready is emitted with each path, after which cached() gives the thumbnail from
 * memory and unreadable() tells whether decoding failed. ThumbnailCache keeps thumbnails and
 * failure records on disk, written once no wanted picture waits. HeldDecodes holds the decodes of
 * named files until they are released and records, in start order, the names of the decodes that
 * began, which lets the tests pin down order, sharing and the reuse of results on disk.
 */
#include "ui/common/ThumbnailLoader.h"

#include "tests/ui/HeldDecodes.h"
#include "tests/ui/PictureFiles.h"
#include "ui/common/PictureRequests.h"

#include <QDateTime>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace {

class ThumbnailLoading : public testing::Test {
protected:
    QString picture(const QString& name) const { return folder_.filePath(name); }
    // Writes a 300 by 200 bitmap and gives its path; the tests expect its top-left quarter to be
    // red.
    QString writtenPicture(const QString& name) const {
        writeQuarteredBitmap(picture(name), {300, 200});
        return picture(name);
    }
    QString cacheRoot() const { return folder_.filePath(QStringLiteral("thumbnails")); }

    // Waits until the loader said ready for every one of the paths.
    static bool readyFor(QSignalSpy& spy, const QStringList& paths) {
        // Gathers the path of every ready signal so far on each poll; qWaitFor returns false once
        // its default timeout passes.
        return QTest::qWaitFor([&] {
            QStringList said;
            for (const QList<QVariant>& signal : spy)
                said << signal.at(0).toString();
            return std::all_of(paths.begin(), paths.end(),
                               [&](const QString& path) { return said.contains(path); });
        });
    }

    // Every picture and the cache live under this folder, which is removed with the fixture.
    QTemporaryDir folder_;
};

TEST_F(ThumbnailLoading, DeliversTheThumbnailAtTheSizeTheEdgeAsksForAndKeepsItOnDisk) {
    const QString coat = writtenPicture(QStringLiteral("coat.bmp"));
    ThumbnailLoader loader{ThumbnailCache(cacheRoot())};
    QSignalSpy spy(&loader, &ThumbnailLoader::ready);
    EXPECT_TRUE(loader.cached(coat, 100).isNull());

    loader.want({coat}, 100);
    ASSERT_TRUE(readyFor(spy, {coat}));
    const QImage thumbnail = loader.cached(coat, 100);
    // Edge 100 gives a width of 128, and the height keeps the 3:2 shape: 200 × 128 / 300 = 85.3,
    // stored as 85.
    EXPECT_EQ(thumbnail.size(), QSize(128, 85));
    EXPECT_EQ(thumbnail.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_TRUE(loader.cached(coat, 200).isNull()) << "another size";
    EXPECT_FALSE(loader.unreadable(coat));
    // The cache catches up once no picture waits to be decoded.
    picturePool().waitForDone();
    EXPECT_TRUE(
        QFile::exists(ThumbnailCache(cacheRoot()).thumbnailPath(coat, ThumbnailSize::normal)));
}

// Two decodes are held so that both threads are busy while the wants change;
// once one thread is free, the rest run one by one in the order last wanted.
TEST_F(ThumbnailLoading, TheMostWantedStartFirstAndWantsDroppedBeforeTheirTurnNeverDecode) {
    QStringList paths;
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp", "d.bmp", "e.bmp", "x.bmp"})
        paths << writtenPicture(QString::fromLatin1(name));
    const auto& [a, b, c, d, e, x] =
        std::tie(paths[0], paths[1], paths[2], paths[3], paths[4], paths[5]);
    HeldDecodes held({QStringLiteral("a.bmp"), QStringLiteral("b.bmp")});
    ThumbnailLoader loader{ThumbnailCache(cacheRoot())};
    QSignalSpy spy(&loader, &ThumbnailLoader::ready);

    loader.want({a, b}, 100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.started().size() == 2; }));
    // Each want replaces the wishes still waiting: c, d and e queue behind the two running
    // decodes, then e, d and x replace them, so c is dropped before its turn.
    loader.want({c, d, e}, 100);
    loader.want({e, d, x}, 100);
    // Freeing b frees one thread, which takes e, d and x one at a time while a stays held.
    held.release(QStringLiteral("b.bmp"));
    ASSERT_TRUE(readyFor(spy, {b, e, d, x}));
    held.release();
    ASSERT_TRUE(readyFor(spy, {a}));

    EXPECT_EQ(held.started().mid(2), (QStringList{QStringLiteral("e.bmp"), QStringLiteral("d.bmp"),
                                                  QStringLiteral("x.bmp")}));
    EXPECT_FALSE(held.started().contains(QStringLiteral("c.bmp")));
    EXPECT_TRUE(loader.cached(c, 100).isNull());
    EXPECT_FALSE(loader.cached(a, 100).isNull()) << "a decode already running is kept";
}

// With both threads decoding, a thumbnail already shown waits to be written
// to the cache until no picture waits to be decoded.
TEST_F(ThumbnailLoading, TheCacheIsWrittenOnlyOnceTheWantedPicturesAreDecoded) {
    const QString a = writtenPicture(QStringLiteral("a.bmp"));
    const QString b = writtenPicture(QStringLiteral("b.bmp"));
    const QString c = writtenPicture(QStringLiteral("c.bmp"));
    HeldDecodes held({QStringLiteral("a.bmp"), QStringLiteral("b.bmp"), QStringLiteral("c.bmp")});
    const ThumbnailCache cache(cacheRoot());
    ThumbnailLoader loader{cache};
    QSignalSpy spy(&loader, &ThumbnailLoader::ready);

    loader.want({a, b, c}, 100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.started().size() == 2; }));
    held.release(QStringLiteral("a.bmp"));
    ASSERT_TRUE(readyFor(spy, {a}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.started().size() == 3; }));
    // Gives a coming write time to land, so its absence means something while b and c are still
    // being decoded.
    QTest::qWait(50);
    EXPECT_FALSE(QFile::exists(cache.thumbnailPath(a, ThumbnailSize::normal)))
        << "written while pictures wait";

    held.release();
    ASSERT_TRUE(readyFor(spy, {b, c}));
    picturePool().waitForDone();
    for (const QString& path : {a, b, c})
        EXPECT_TRUE(QFile::exists(cache.thumbnailPath(path, ThumbnailSize::normal)))
            << path.toStdString();
}

TEST_F(ThumbnailLoading, APictureSharedByManyCardsIsDecodedOnceASize) {
    const QString coat = writtenPicture(QStringLiteral("coat.bmp"));
    HeldDecodes held({QStringLiteral("coat.bmp")});
    ThumbnailLoader loader{ThumbnailCache(cacheRoot())};
    QSignalSpy spy(&loader, &ThumbnailLoader::ready);

    // The same path three times in one list, and again while it decodes, all share the single
    // decode that started.
    loader.want({coat, coat, coat}, 100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !held.started().isEmpty(); }));
    loader.want({coat}, 100);
    held.release();
    ASSERT_TRUE(readyFor(spy, {coat}));
    // Wanted again once ready, it is served from memory, so the count of decodes stays at one.
    loader.want({coat}, 100);
    EXPECT_EQ(held.started().size(), 1);

    // A different edge needs a decode of its own; at 300 the 300 by 200 picture keeps its own
    // size.
    loader.want({coat}, 300);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !loader.cached(coat, 300).isNull(); }));
    EXPECT_EQ(held.started().size(), 2);
    EXPECT_EQ(loader.cached(coat, 300).size(), QSize(300, 200)) << "never enlarged";
}

TEST_F(ThumbnailLoading, ALaterStartReadsTheThumbnailsFromDiskUntilThePictureChanges) {
    const QString coat = writtenPicture(QStringLiteral("coat.bmp"));
    const QString shirt = writtenPicture(QStringLiteral("shirt.bmp"));
    {
        ThumbnailLoader first{ThumbnailCache(cacheRoot())};
        QSignalSpy spy(&first, &ThumbnailLoader::ready);
        first.want({coat, shirt}, 100);
        ASSERT_TRUE(readyFor(spy, {coat, shirt}));
        // Waits for the cache writes, so the second loader finds them on disk.
        picturePool().waitForDone();
    }
    // Holds no file and only records which decodes start.
    const HeldDecodes counted;
    ThumbnailLoader second{ThumbnailCache(cacheRoot())};
    QSignalSpy spy(&second, &ThumbnailLoader::ready);
    second.want({coat, shirt}, 100);
    ASSERT_TRUE(readyFor(spy, {coat, shirt}));
    EXPECT_TRUE(counted.started().isEmpty());
    EXPECT_EQ(second.cached(shirt, 100).size(), QSize(128, 85));

    QFile file(shirt);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // A modification time a minute ahead makes the stored thumbnail of shirt stale, so only that
    // picture is decoded again.
    file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    file.close();
    ThumbnailLoader third{ThumbnailCache(cacheRoot())};
    QSignalSpy thirdSpy(&third, &ThumbnailLoader::ready);
    third.want({coat, shirt}, 100);
    ASSERT_TRUE(readyFor(thirdSpy, {coat, shirt}));
    EXPECT_EQ(counted.started(), QStringList{QStringLiteral("shirt.bmp")});
}

TEST_F(ThumbnailLoading, ACacheThatCannotBeWrittenStillDeliversFromMemory) {
    const QString coat = writtenPicture(QStringLiteral("coat.bmp"));
    // A file stands where the cache's folder would go.
    writeNonPicture(cacheRoot());
    // The cache's folder would have to go under that file, so nothing can be written there.
    ThumbnailLoader loader{ThumbnailCache(cacheRoot() + QStringLiteral("/thumbnails"))};
    QSignalSpy spy(&loader, &ThumbnailLoader::ready);
    loader.want({coat}, 100);
    ASSERT_TRUE(readyFor(spy, {coat}));
    EXPECT_EQ(loader.cached(coat, 100).size(), QSize(128, 85));
}

TEST_F(ThumbnailLoading, MissingAndDamagedPicturesAreUnreadableAndOnlyDamageIsRecorded) {
    const QString gone = picture(QStringLiteral("gone.bmp"));
    const QString damaged = picture(QStringLiteral("damaged.bmp"));
    writeDamagedBitmap(damaged);
    const ThumbnailCache cache(cacheRoot());
    {
        ThumbnailLoader loader{cache};
        QSignalSpy spy(&loader, &ThumbnailLoader::ready);
        // A missing file and a damaged one both end with ready, unreadable and no thumbnail.
        loader.want({gone, damaged}, 100);
        ASSERT_TRUE(readyFor(spy, {gone, damaged}));
        for (const QString& path : {gone, damaged}) {
            EXPECT_TRUE(loader.unreadable(path)) << path.toStdString();
            EXPECT_TRUE(loader.cached(path, 100).isNull()) << path.toStdString();
        }
    }
    // Only the damaged file gets a failure record; a file that is not there is not recorded.
    EXPECT_TRUE(cache.hasFailure(damaged));
    EXPECT_FALSE(QFile::exists(cache.failurePath(gone)));

    const HeldDecodes counted;
    // A fresh loader over the same cache, with nothing held in memory.
    ThumbnailLoader later{cache};
    QSignalSpy spy(&later, &ThumbnailLoader::ready);
    later.want({damaged}, 100);
    ASSERT_TRUE(readyFor(spy, {damaged}));
    EXPECT_TRUE(later.unreadable(damaged));
    EXPECT_TRUE(counted.started().isEmpty()) << "the failure record spares the decode";
}

} // namespace
