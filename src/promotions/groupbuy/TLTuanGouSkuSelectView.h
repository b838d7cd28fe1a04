#pragma once

#include "src/promotions/groupbuy/GroupBuySupport.h"

#include "platform/core/Json.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIView.h"

#include <functional>
#include <optional>
#include <string>

class SBRequest;
class TLBButton;
class TLBImageView;
class TLBLabel;
class TLCSkuView;
class UIImageView;

// The sheet in which a shopper picks the SKU and quantity of a group buy: a header (picture, name, price, state), the
// SKU picker, the quantity row and a hint, over a bar with the join button. It checks the stock of each newly
// chosen SKU for the preferred area itself and reports everything by writing into the page's dictionary, which
// the page reads once the sheet closes. The join button's action is the page's. Main thread.
class TLTuanGouSkuSelectView : public UIView, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLTuanGouSkuSelectView, UIView)
public:
    static constexpr const char* stockPath = "/product/inventoryInquiry.jsp";
    static constexpr long long hairlineTag = 1405061718;

    ~TLTuanGouSkuSelectView() override;

    // Builds the header and the bottom bar.
    void initWithFrame(const CGRect& frame) override;
    void setGrouponActivityId(const std::string& activityId) { grouponActivityId = activityId; }
    // Takes the page's dictionary itself; the same object again changes nothing.
    void setSkuBackDict(const GroupBuySupport::SharedDict& dictionary);
    // Builds the list on first use or reloads it, then looks the current SKU up again.
    void updateTableView();
    // Writes the results into the page's dictionary.
    void updateSkuBackDict();
    void setRegionDict(const Json& stock);
    void post_inventoryInquiry_URL();

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    GroupBuySupport::SharedDict skuBackDict;
    std::string grouponActivityId;
    std::string currentSkuId;
    std::string currentGoodsNo;
    Json currentSkuItem = Json::object();
    Json goodsSkuListArray = Json::array();
    std::optional<std::string> strCurSkuValue;
    Json regionDict;
    Json allRegionDict;
    long long buyCount { 0 };
    long long everyoneLimitBuyNum { 0 };
    long long saleState { 0 };
    double cftSkuViewHeight { 0 };
    std::string preViewName;
    bool isPushNotification { false };
    // Told the values chosen so far whenever the picker holds a choice that names no SKU, so the page's 已选 row
    // shows what the sheet shows while it is open.
    std::function<void(const std::string& values)> blockIncompleteChoice;

    Ref<TLCSkuView> skuView;
    Ref<UITableView> tView;
    Ref<TLBImageView> goodsSkuImgV;
    Ref<TLBLabel> goodsNameLabel;
    Ref<TLBLabel> goodsPriceLabel;
    Ref<TLBLabel> goodsStateLabel;
    Ref<TLBButton> canTuanButton;
    Ref<SBRequest> reqInventoryInquiry;

private:
    void lookUpCurrentSku();
    void skuChosen(
        const std::optional<std::string>& skuId, const std::string& values, const std::string& missing, double height);
    void checkFailed();
    void refreshLater();
    void addHairline(UIView& contentView, double y);
    Ref<UIImageView> _bottomBar;
};
