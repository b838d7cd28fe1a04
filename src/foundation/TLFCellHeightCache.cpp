/*
 * Rows are held as one vector of heights per section, and reads as well as writes go through
 * growTo first, so merely asking about a row creates it. Once growTo answers true, callers index
 * maryIndexPath without further bounds checks.
 */
#include "src/foundation/TLFCellHeightCache.h"

#include "platform/core/Registration.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLFCellHeightCache)

bool TLFCellHeightCache::growTo(IndexPath indexPath)
{
    if (indexPath.section < 0)
        return false;
    auto section = static_cast<size_t>(indexPath.section);
    // Sections grow before the row is checked: { 2, -1 } on an empty grid leaves three empty
    // sections and still answers false. insertCacheHeights relies on this for row 0.
    if (maryIndexPath.size() <= section)
        maryIndexPath.resize(section + 1);
    if (indexPath.row < 0)
        return false;
    auto& rows = maryIndexPath[section];
    auto row = static_cast<size_t>(indexPath.row);
    if (rows.size() <= row)
        rows.resize(row + 1, unknownHeight);
    return true;
}

void TLFCellHeightCache::buildCellHeightCachesAtIndexPaths(const std::vector<IndexPath>& indexPaths)
{
    for (auto& indexPath : indexPaths)
        growTo(indexPath);
}

bool TLFCellHeightCache::hasCachedHeightAtIndexPath(IndexPath indexPath)
{
    // A stored height equal to unknownHeight counts as not measured.
    return cachedHeightAtIndexPath(indexPath) != unknownHeight;
}

void TLFCellHeightCache::cacheHeight(double height, IndexPath indexPath)
{
    if (growTo(indexPath))
        maryIndexPath[indexPath.section][indexPath.row] = height;
}

double TLFCellHeightCache::cachedHeightAtIndexPath(IndexPath indexPath)
{
    if (!growTo(indexPath))
        return unknownHeight;
    return maryIndexPath[indexPath.section][indexPath.row];
}

void TLFCellHeightCache::deleteCacheHeightByIndexPath(IndexPath indexPath)
{
    // A row past the end is created, then erased: deleting row 3 of an empty section leaves three
    // unmeasured rows.
    if (!growTo(indexPath))
        return;
    auto& rows = maryIndexPath[indexPath.section];
    rows.erase(rows.begin() + indexPath.row);
}

void TLFCellHeightCache::insertCacheHeights(
    const std::vector<double>& heights, const std::vector<IndexPath>& indexPaths, bool isNeedReloadLastCell)
{
    auto count = std::min(heights.size(), indexPaths.size());
    for (size_t i = 0; i < count; ++i) {
        auto indexPath = indexPaths[i];
        if (indexPath.section < 0 || indexPath.row < 0)
            continue;
        // The rows before the insertion must exist for the new entry to land at its row.
        if (indexPath.row > 0)
            growTo({ indexPath.section, indexPath.row - 1 });
        else
            growTo({ indexPath.section, -1 });
        // Taken only after growTo, whose resize can move the sections and invalidate earlier
        // references.
        auto& rows = maryIndexPath[indexPath.section];
        auto row = std::min(static_cast<size_t>(indexPath.row), rows.size());
        rows.insert(rows.begin() + row, heights[i]);
    }
    if (!isNeedReloadLastCell || indexPaths.empty() || indexPaths.front().section < 0)
        return;
    auto section = static_cast<size_t>(indexPaths.front().section);
    // The section can be missing when heights is empty. Dropping the entry suffices, as growTo
    // later refills it with unknownHeight.
    if (section < maryIndexPath.size() && !maryIndexPath[section].empty())
        maryIndexPath[section].pop_back();
}

void TLFCellHeightCache::updateCacheHeight(double height, IndexPath indexPath) { cacheHeight(height, indexPath); }
