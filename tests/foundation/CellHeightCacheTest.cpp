/*
 * Drives the row-height cache with {section, row} positions and compares its public grid, a list
 * of sections that each hold row heights. Looking at the grid as well as the answers matters
 * because a lookup may itself add sections and rows. Each test starts from a new cache, and its
 * steps build on one another.
 */
#include "src/foundation/TLFCellHeightCache.h"

#include <gtest/gtest.h>

namespace {

using Grid = std::vector<std::vector<double>>;
constexpr double unknown = TLFCellHeightCache::unknownHeight;

}

TEST(TLFCellHeightCache, AskingGrowsTheGridToThePosition)
{
    auto cache = std::make_shared<TLFCellHeightCache>();
    // The question pads the grid: section 0 is added empty and section 1 gets rows 0 to 2.
    EXPECT_FALSE(cache->hasCachedHeightAtIndexPath({ 1, 2 }));
    EXPECT_EQ(cache->maryIndexPath, (Grid { {}, { unknown, unknown, unknown } }));
    EXPECT_EQ(cache->cachedHeightAtIndexPath({ 0, 0 }), unknown);

    cache->cacheHeight(44, { 1, 1 });
    EXPECT_TRUE(cache->hasCachedHeightAtIndexPath({ 1, 1 }));
    EXPECT_EQ(cache->cachedHeightAtIndexPath({ 1, 1 }), 44);
    cache->buildCellHeightCachesAtIndexPaths({ { 1, 0 }, { 2, 0 } });
    EXPECT_EQ(cache->maryIndexPath, (Grid { { unknown }, { unknown, 44, unknown }, { unknown } }));

    // A negative section is answered without growing anything.
    EXPECT_FALSE(cache->hasCachedHeightAtIndexPath({ -1, 0 }));
    EXPECT_EQ(cache->maryIndexPath.size(), 3u);
}

TEST(TLFCellHeightCache, DeletionAndInsertionMoveTheLaterRows)
{
    auto cache = std::make_shared<TLFCellHeightCache>();
    cache->cacheHeight(88, { 0, 2 });
    // Row 2 was cached behind two unknown rows, so removing row 0 brings 88 to row 1.
    cache->deleteCacheHeightByIndexPath({ 0, 0 });
    EXPECT_EQ(cache->cachedHeightAtIndexPath({ 0, 1 }), 88);

    auto inserted = std::make_shared<TLFCellHeightCache>();
    inserted->maryIndexPath = { { 10, 20, 30 } };
    inserted->insertCacheHeights({ 5 }, { { 0, 0 } }, false);
    EXPECT_EQ(inserted->maryIndexPath, (Grid { { 5, 10, 20, 30 } }));

    // Both heights go in, making six rows, and the true flag then drops the last, 50.
    inserted->insertCacheHeights({ 40, 50 }, { { 0, 4 }, { 0, 5 } }, true);
    EXPECT_EQ(inserted->maryIndexPath, (Grid { { 5, 10, 20, 30, 40 } })) << "the last row is measured again";
    EXPECT_FALSE(inserted->hasCachedHeightAtIndexPath({ 0, 5 }));
}

TEST(TLFCellHeightCache, InsertOrUpdateAtAMissingPositionGrowsTheGridFirst)
{
    auto cache = std::make_shared<TLFCellHeightCache>();
    // The 60 takes the place of the unknown row made for it; no fourth row appears.
    cache->insertCacheHeights({ 60 }, { { 1, 2 } }, false);
    EXPECT_EQ(cache->maryIndexPath, (Grid { {}, { unknown, unknown, 60 } }));

    cache->updateCacheHeight(70, { 2, 1 });
    EXPECT_EQ(cache->cachedHeightAtIndexPath({ 2, 1 }), 70);
    cache->updateCacheHeight(75, { 1, 2 });
    EXPECT_EQ(cache->maryIndexPath, (Grid { {}, { unknown, unknown, 75 }, { unknown, 70 } }));

    cache->insertCacheHeights({ 1, 2 }, { { 0, 0 } }, false);
    EXPECT_EQ(cache->maryIndexPath[0], std::vector<double> { 1 }) << "pairs up to the shorter list";
}
