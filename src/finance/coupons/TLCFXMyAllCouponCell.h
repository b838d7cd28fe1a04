#pragma once

#include "src/ui/controls/TLBTableViewCell.h"

#include "platform/core/Json.h"
#include "platform/ui/UITableView.h"

#include <string>

class TLBImageView;
class TLBLabel;
class TLMFXCouponInf;

// A wealth coupon card: the value and state name on the coupon artwork, the title and dates beside it, a stamp for
// a used or expired coupon and, on the user's own coupons, a fold marker; unfolded, its detail lines show below
// the card.
class TLCFXMyAllCouponCell : public TLBTableViewCell, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLCFXMyAllCouponCell, TLBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "strFuXingIdentifier";
    static constexpr double cardHeight = 100;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier, bool isHistory);
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModCouponInf(const Ref<TLMFXCouponInf>& coupon);
    // Over 0.2 seconds the detail lines slide out below the card, or back under it.
    void setIsShowDetail(bool show);
    // The artwork ("060" and "090" greyed) and the stamp ("060" expired, "040" and "050" used).
    void setStateWithCode(const std::string& code);
    void setAryInfList(const Json& lines);
    // Points: 101 folded or without lines; unfolded, 109 plus each line's height (5 + the line wrapped at W − 40).
    static double getCellHeightWithShowDetail(bool showDetail, const Json& lines);

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;

    Ref<TLMFXCouponInf> modCouponInf;
    bool isShowDetail { false };
    bool isHistory { false };
    Ref<UIView> viewBG;
    Ref<TLBLabel> labYHInf;
    Ref<UIView> viewLine;
    Ref<TLBLabel> labState;
    Ref<TLBImageView> imgvCoupon;
    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labBeginTime;
    Ref<TLBLabel> labEndTime;
    Ref<TLBImageView> imgvTrangle;
    Ref<UITableView> tabvDetail;
    Ref<TLBImageView> imgvMark;
    Json aryInfList;
    double fltTabvH { 0 };
};
