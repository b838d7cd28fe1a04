#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBViewController.h"

#include <cstdint>
#include <string>

class TLFJPOrderCancleRequest;
class TLFJPOrderDetailCardCell;
class TLFJPOrderDetailModel;
class TLFJPOrderDetailRequest;
class TLFJPOrderWillPayCheck;
class UIImageView;

// The title of the order detail: departure and arrival city with a dash for one way or the return arrow between.
class TLFJPOrderDetailNavgaBarTitle : public UIView {
    TULO_OBJECT(TLFJPOrderDetailNavgaBarTitle, UIView)
public:
    static Ref<TLFJPOrderDetailNavgaBarTitle> fromStart(
        const std::string& start, const std::string& arrival, bool isSingle);

    Ref<UILabel> startLabel;
    Ref<UILabel> arrivalLabel;
};

// One air-ticket order: its flights, number and state, prices, passengers, the voucher's delivery and, once
// ticketed, its change rules and the change hotline. An unpaid order can be cancelled (without a question) and
// paid through the check of its price. The order is asked for again whenever the screen comes into view. Main
// thread.
class TLFJPOrderDetailVC : public SBViewController {
    TULO_OBJECT(TLFJPOrderDetailVC, SBViewController)
public:
    static constexpr long titleViewTag = 1412141821;
    static constexpr long bottomViewTag = 1412041218;
    static constexpr double bottomBarHeight = 54;

    ~TLFJPOrderDetailVC() override;
    void setTuloOrderId(const std::string& orderId) { tuloOrderId = orderId; }
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void refreshData();
    // 0 the outbound card, 1 the return card; any other index changes nothing.
    void setCardIndex(long index);
    void btnClickBack(UIControl& sender);
    void cancleOrderClick(UIControl& sender);
    void atOncePay(UIControl& sender);
    void isShowBottomView(bool show);
    void addTitleView();
    static std::string getOrderStatus(std::int32_t orderStatus);
    Json getSimpleCellsDict(const NSIndexPath& indexPath) const;
    // The change hotline of the settings, digits and dashes only.
    static std::string changeHotline();

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    std::string tuloOrderId;
    Ref<TLFJPOrderDetailModel> detailModel;
    Ref<TLFJPOrderWillPayCheck> payCheck;
    Ref<TLFJPOrderDetailCardCell> cardCell;

private:
    void req_orderDetail_URL();
    void showOrder(const Ref<TLFJPOrderDetailModel>& order);
    void buildTitle(bool isSwapped);
    Ref<UITableViewCell> getSimpleCellWithTableView(UITableView& tableView);
    double priceRowHeight() const;
    double passengerRowHeight() const;
    double voucherRowHeight() const;
    std::int32_t deliverKind() const;

    Ref<TLFJPOrderDetailRequest> _detailRequest;
    Ref<TLFJPOrderCancleRequest> _cancelRequest;
    // Held while a cancel is on its way: a second tap would call it off after the store had it and send it again,
    // and the second answer would say the cancel failed.
    TLBTapGuard _cancelGuard;
};
