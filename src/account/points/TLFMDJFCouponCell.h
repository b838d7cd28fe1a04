#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <functional>
#include <vector>

class TLBButton;
class TLFMDJFCouponView;
class TLMMDJFCouponModel;

// A row of the red-coupon grid: one or two tiles, each reporting its button's tap through its own block.
class TLFMDJFCouponCell : public SBTableViewCell {
    TULO_OBJECT(TLFMDJFCouponCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "Cell";

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // One model lays the left tile, two both; any other count lays nothing.
    void setModels(const std::vector<Ref<TLMMDJFCouponModel>>& models);

    std::function<void(TLBButton& button)> couponClick1;
    std::function<void(TLBButton& button)> couponClick2;
    std::vector<Ref<TLMMDJFCouponModel>> models;
    std::vector<Ref<TLFMDJFCouponView>> tiles;
};
