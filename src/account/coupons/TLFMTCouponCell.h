#pragma once

#include "src/ui/base/SBTableViewCell.h"

class TLFMTCouponListModel;
class UIImageView;
class UILabel;
class UIView;

// One coupon of the member's coupon wallet, drawn by its tab's status (0 available, 1 used, 2 expired) and, when
// available, by its type. Row height 122.
class TLFMTCouponCell : public SBTableViewCell {
    TULO_OBJECT(TLFMTCouponCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "TLFMTCouponCell";
    static constexpr double rowHeight = 122;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void initCellContent();
    // Draws the coupon; set intCouponStatus first.
    void setModel(const Ref<TLFMTCouponListModel>& model);
    // A date text shortened to its day ("2026.01.31") when it has at least 10 characters; nothing otherwise.
    static std::optional<std::string> shortDate(const std::string& date);

    long intCouponStatus { 0 };
    Ref<TLFMTCouponListModel> model;
    Ref<UIImageView> imagvBackground;
    Ref<UILabel> labCouponType;
    Ref<UILabel> labCouponSource;
    Ref<UILabel> labCouponAmount;
    Ref<UILabel> labCouponDesc;
    Ref<UILabel> labCouponTimeStart;
    Ref<UILabel> labCouponTimeEnd;
    Ref<UILabel> labExpiringDesc;
    Ref<UIView> viewLine;
    Ref<UIImageView> imgvNoUse;
    Ref<UIImageView> imgvJianTou;
};
