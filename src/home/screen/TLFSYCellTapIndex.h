#pragma once

#include "platform/core/NSObject.h"

// A tap in a home floor cell: the cell's row in its section (for guess-you-like goods, the goods' position from
// 0) and the index the cell reported.
class TLFSYCellTapIndex : public NSObject {
    TULO_OBJECT(TLFSYCellTapIndex, NSObject)
public:
    void initWithCellRow(long long cellRow, long long tapIndex)
    {
        intCellIndex = cellRow;
        intTapIndex = tapIndex;
    }

    long long intCellIndex { 0 };
    long long intTapIndex { 0 };
};
