#pragma once

#include "src/cinema/api/TLModel.h"
#include "src/cinema/core/TLBaseMovieVC.h"

#include "platform/core/Decimal.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TLReflashAndLoadMoreTableView;
class UIButton;
class UIControl;
class UILabel;

// One coupon of the member's for a cinema order; `check` is its tick, shared by the price reply and the picker.
class TLCouponListItem : public NSObject {
    TULO_OBJECT(TLCouponListItem, NSObject)
public:
    std::string couponID;
    std::string couponNumber;
    double couponAmount { 0 };
    std::string couponExpirationDate;
    std::int32_t couponStatus { 0 };
    std::string couponScope;
    bool check { false };
};

// A page of coupons (each element of "list": id, number, amount, expiry).
class TLCouponListModel : public TLModel {
    TULO_OBJECT(TLCouponListModel, TLModel)
public:
    void parse() override;

    std::vector<Ref<TLCouponListItem>> itemArray;
    bool hasMore { false };
};

class TLCouponCelldelegate {
public:
    virtual ~TLCouponCelldelegate() = default;
    // Whether the tick is allowed; the coupon is ticked when it is.
    virtual bool selectCoupon(const Ref<TLCouponListItem>& coupon) = 0;
    virtual void cancelCoupon(const Ref<TLCouponListItem>& coupon) = 0;
};

// One coupon row: its tick, face value and expiry.
class TLCouponCell : public UITableViewCell {
    TULO_OBJECT(TLCouponCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setContent(const Ref<TLCouponListItem>& coupon);
    void btnClick(UIControl& sender);

    Ref<UILabel> priceLabel;
    Ref<UILabel> dateLabel;
    Ref<UIButton> selectBtn;
    Ref<TLCouponListItem> item;
    WeakRef<TLCouponCelldelegate> delegate;

private:
    void showTick(bool ticked);
};

// "优惠券": ticks the coupons of a cinema order, at most one a ticket, and hands the ticked ones, in the order they
// were ticked, back to the order when it is left. The ticks are made on the order's own coupons. Main thread.
class TLCouponListVC : public TLBaseMovieVC, public TLCouponCelldelegate {
    TULO_OBJECT(TLCouponListVC, TLBaseMovieVC)
public:
    using Block = std::function<void(const std::vector<Ref<TLCouponListItem>>&)>;

    void viewDidLoad() override;
    void btnClickBack(UIControl& sender);
    bool selectCoupon(const Ref<TLCouponListItem>& coupon) override;
    void cancelCoupon(const Ref<TLCouponListItem>& coupon) override;
    // The face values of the ticked coupons added up.
    Decimal getTotailMoney() const;

    long tableViewNumberOfRowsInSection(UITableView&, long) override { return static_cast<long>(coupArray.size()); }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override { return 80; }
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long) override { return 25; }
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewDidEndDragging(UIScrollView& scrollView, bool decelerate) override;

    std::vector<Ref<TLCouponListItem>> coupArray;
    std::int32_t totailCount { 0 };
    std::string totailMoney;
    Block block;
    std::vector<Ref<TLCouponListItem>> selectArray;
    Ref<TLReflashAndLoadMoreTableView> couponListTableView;
};
