#pragma once

#include "src/foundation/TLBTapGuard.h"

#include "platform/ui/UITableView.h"
#include "platform/ui/UIView.h"

#include <functional>
#include <optional>
#include <string>

class SBRequest;
class TLBTableView;
class TLMPTGoodsDetailTicket;
class TLMPTGoodsDetailTicketItem;
class TLRPTGoodsDetailGetTickets;

// The coupon sheet of the goods page and the cart: two of these make one sheet, a title view
// (initWithFrameTitleStr) saying whether the coupons are limited to the goods or to the shop, and a list view
// (initWithFrameModelTicket) with one row and "领取" button per coupon. The owners reach it by class name and
// set it up by selector or key. Main thread.
class TLFGetYouHuiQuanView : public UIView, public UITableViewDelegate, public UITableViewDataSource {
    TULO_OBJECT(TLFGetYouHuiQuanView, UIView)
public:
    static constexpr double titleHeight = 63;

    ~TLFGetYouHuiQuanView() override;

    // productType 0: the goods' own coupons; any other value: the shop's, titled with its name.
    void initWithFrameTitleStr(const CGRect& frame, const std::string& titleStr, long long productType);
    void initWithFrameModelTicket(const CGRect& frame, const Ref<TLMPTGoodsDetailTicket>& modelTicket);

    // A login first when nobody is logged in (the coupon is not collected afterwards); else the collect request.
    void yanZhengIsLogined(long row);
    void reqLingQu_URL(long row);
    // Applies a collect reply to the row's coupon.
    void lingQuTicketsTicketItem(const Ref<TLMPTGoodsDetailTicketItem>& item, const Json& result);
    void reqYouHuiJuan_URL();
    void tldOp_loginSuccessAndWillDismiss();

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    WeakRef<NSObject> VC;
    std::string strDianPuID;
    long long intProductType { 0 };
    std::string strSkuId;
    std::string strAreaId;
    std::function<void(const Ref<TLMPTGoodsDetailTicket>&)> blockLingJuan;
    std::function<void()> blockLingQuanSuccessMaiMaInShopCart;
    Ref<TLBTableView> tabV;
    Ref<TLMPTGoodsDetailTicket> modelTicket;
    Ref<TLRPTGoodsDetailGetTickets> reqGetTickets;
    Ref<SBRequest> reqLingqu;
    // Held while a coupon's 领取 is on its way: a second tap would call it off after the store had booked it.
    TLBTapGuard lingQuGuard;
    long intRow { 0 };

    // A rectangle handed by name: "{{x, y}, {w, h}}" text or an [x, y, w, h] array.
    static CGRect rectFromValue(const Value& value);

private:
    Ref<UIView> ownerView() const;
};
