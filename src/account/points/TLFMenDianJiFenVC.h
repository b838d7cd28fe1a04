#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

#include <map>
#include <string>
#include <vector>

class TLBButton;
class TLFMDJFCouponView;
class TLRMDJFConvertCouponListReq;
class TLRMDJFConvertReq;
class UILabel;

// The store points screen ("积分兑换"): the store points and the red coupons they buy (one point for one yuan),
// picked on a grid of tiles while the points still cover them and exchanged in one request. Main thread.
class TLFMenDianJiFenVC : public SBViewController {
    TULO_OBJECT(TLFMenDianJiFenVC, SBViewController)
public:
    static constexpr double bottomBarHeight = 52;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void initViews();
    void post_pointConvertCouponList_URL();
    void reqSucc_URL_MDJFConvertCouponList(TLRMDJFConvertCouponListReq& request);
    void reqFail_URL_MDJFConvertCouponList(TLRMDJFConvertCouponListReq& request);
    // Sends the exchange; taps while one is in flight are ignored, so points are never spent twice.
    void post_pointConvert_URL(const Json& parameters);
    void xuanZeBtnClick(TLBButton& button);
    void liJiDuihuanBtnClick(UIControl& sender);
    void JiFenMingXiBtn(UIControl& sender);
    void jiHuoYouHuiJuanBtn(UIControl& sender);
    void btnClickBack(UIControl& sender);
    void initMaiMa();
    // The picked coupons' values in list order, joined by ","; empty when none is picked.
    std::string pickedAmounts() const;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView& tableView, long section) override;

    bool isFrmeMyTulo { false };
    long long typeController { 0 };
    Ref<TLRMDJFConvertCouponListReq> requestPointconvertCouponList;
    Ref<TLRMDJFConvertReq> requestPointConvert;
    Json dataDict = Json::object();
    Json storeTicketList = Json::array();
    std::vector<std::string> menDianArray;
    long long menDianPoints { 0 };
    Ref<UILabel> menDianPointsLab;
    Ref<UIView> headerView;
    Ref<UIView> bottomBar;
    WeakRef<UIButton> exchangeButton;
    // Whether each tile's mask shows, by the tile's index.
    std::vector<bool> maskShown;

private:
    long long amountAt(size_t index) const;
    bool isNeverSelectable(size_t index) const;
    void refreshTiles();
    void buildHeader();
    void buildBottomBar();

    std::map<size_t, WeakRef<TLFMDJFCouponView>> _tiles;
    bool _isExchanging { false };
};
