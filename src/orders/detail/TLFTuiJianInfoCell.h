#pragma once

#include "src/orders/detail/Forward.h"
#include "src/ui/base/TLFTableViewCell.h"

#include <map>
#include <optional>

// A row of at most two recommended products, in the ascending order of their keys.
class TLFTuiJianInfoCell : public TLFTableViewCell {
    TULO_OBJECT(TLFTuiJianInfoCell, TLFTableViewCell)
public:
    // The screen keys each product by its position in its list.
    using ProductRow = std::map<long long, Ref<NSObject>>;

    // Points; 0 for no row.
    static double getCellHeightModel(const std::optional<ProductRow>& row);

    using TLFTableViewCell::setupCell;
    // One item per value; the items are tagged the cell's tag plus their position and report through
    // DDXQBlock.
    void setupCell(const ProductRow& row, double height);
};
