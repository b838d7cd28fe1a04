#pragma once

#include "src/checkout/area/TLBaseSubFilterVC.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

#include <optional>
#include <string>

class TLAddressModel;
class TLFSaveTuloStoreAddressRequest;
class TLFTuloStoreAddressListRequest;
class TLSendToCityVC;

// What the payment screens may hear of the pay-store chooser; the chooser itself sends neither message (the chosen
// store goes back through the user default "storeName").
class TLXuanZeZhiFuMenDianVCDelegate {
public:
    virtual ~TLXuanZeZhiFuMenDianVCDelegate() = default;
    virtual void enterChengShiLieBiao() { }
    virtual void xuanZeMenDianDiZhi(const Json& store, const std::string& zhiFuFangShiData) { }
};

// The pay-store chooser ("选择支付门店"): the stores near the position the opener hands in, or of a city the buyer
// picks ("自选城市"); a tapped store is saved on the server, its name left in the user default "storeName", and the
// navigation returns to the opener. Main thread.
class TLXuanZeZhiFuMenDianVC final : public SBViewController, public TLBaseSubFilterVCDelegate {
    TULO_OBJECT(TLXuanZeZhiFuMenDianVC, SBViewController)
public:
    TLXuanZeZhiFuMenDianVC();
    ~TLXuanZeZhiFuMenDianVC() override;

    // The parameters of a store list by the preferred area ("areaInfo"): "provinceId", "cityId", "districtId";
    // nothing while a level's code is missing, so that no list is asked for an incomplete area.
    static std::optional<Json> preferredAreaParams();

    // Keeps a copy of the position when given, and the area found for it when given.
    void initLocationDict(const std::optional<Json>& location, const Ref<TLAddressModel>& address);
    void setZhiFuFangShiData(const std::string& data) { zhiFuFangShiData = data; }
    void setContoller(const Ref<UIViewController>& controller) { contoller = controller; }
    void setDelegate(const WeakRef<TLXuanZeZhiFuMenDianVCDelegate>& value) { delegate = value; }

    void viewDidLoad() override;
    // The list by position (on load and from the refresh button).
    void req_tuloStoreAddressList_URL();
    void rightBtnClick(UIControl& sender);
    void subFilterFinishWithObject(const Ref<NSObject>& object, const std::string& filterName) override;
    void xuanZeMenDianBtn(UIControl& sender);
    // "当前城市: " and the preferred area's province, city and district names.
    std::string headerText() const;

    long tableViewNumberOfRowsInSection(UITableView&, long) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;

    // The screen to return to; it lies below the chooser on the stack, which owns it.
    WeakRef<UIViewController> contoller;
    WeakRef<TLXuanZeZhiFuMenDianVCDelegate> delegate;
    std::string zhiFuFangShiData;
    Json locationDict;
    Ref<TLAddressModel> addressModel;
    Json storeList = Json::array();
    Ref<TLSendToCityVC> sendToCity;
    std::string storeName;
    Ref<TLFTuloStoreAddressListRequest> requestList_;
    Ref<TLFSaveTuloStoreAddressRequest> requestSave_;

private:
    void backTapped(UIControl&);
    void refreshTapped(UIControl&) { req_tuloStoreAddressList_URL(); }
    void sendList(const Json& params, bool pushOnPicker);
};
