#pragma once

#include "platform/core/NSObject.h"

#include <vector>

// The measured heights of a table's rows, by section and row, so that each row is measured once. Sections
// and rows are positions in the grid, which has no gaps. Main thread only.
class TLFCellHeightCache : public NSObject {
    TULO_OBJECT(TLFCellHeightCache, NSObject)
public:
    // A row of a table section; both are meant to be non-negative, and a negative one names no position.
    struct IndexPath {
        long long section { 0 };
        long long row { 0 };
    };

    // The height the grid holds for a row not measured yet.
    static constexpr double unknownHeight = -1;

    // Each query grows the grid so that the position exists, as the table asks about rows it is about to show.
    bool hasCachedHeightAtIndexPath(IndexPath);
    // Height in points.
    void cacheHeight(double height, IndexPath);
    // unknownHeight when the row has not been measured.
    double cachedHeightAtIndexPath(IndexPath);
    // Removes the row's entry, so the later rows of its section move up by one, as the table's rows do.
    void deleteCacheHeightByIndexPath(IndexPath);
    // Inserts each height at its position in order, each shifting the later rows of its section down; a
    // position past the end of the grid grows the grid up to it first. With isNeedReloadLastCell, the last row
    // of the first position's section is then forgotten, so it is measured again when next shown. Heights and
    // positions are taken in pairs, up to the shorter list.
    void insertCacheHeights(
        const std::vector<double>& heights, const std::vector<IndexPath>& indexPaths, bool isNeedReloadLastCell);
    // Replaces the entry of the position, growing the grid to it first.
    void updateCacheHeight(double height, IndexPath);
    // Grows the grid so that every given position exists; existing entries never change.
    void buildCellHeightCachesAtIndexPaths(const std::vector<IndexPath>&);

    // One entry per section, each with one height per row (unknownHeight when not measured).
    std::vector<std::vector<double>> maryIndexPath;

private:
    // Grows the grid to the position; false when the position is negative.
    bool growTo(IndexPath);
};
