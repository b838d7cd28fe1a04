#pragma once

#include "src/checkout/area/TLBaseSubFilterVC.h"
#include "src/checkout/options/TLXuanZeZhiFuMenDianVC.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

#include <string>

class TLFPaymentMethodsModel;
class TLFQueryMobilePaymentMethodsRequest;
class TLFSavePaymentMethodRequest;
class TLFTuloStoreAddressList;
class TLLocationManager;
class TLSendToCityVC;
class UITableViewCell;

// The payment method screen ("选择支付方式") that a fill order opens: the methods of the checkout with, for the
// chosen one, its kinds (cash on delivery), its pay store (store payment, chosen on the pay-store chooser or the
// city picker and store list) or its account data (transfers). Every choice is written into the reply's records,
// which the table is rebuilt from; "确定" saves the choice. It hands nothing back: the fill order re-reads its
// checkout detail. Main thread.
class TLFZhiFuFangShiVC : public SBViewController,
                          public TLBaseSubFilterVCDelegate,
                          public TLXuanZeZhiFuMenDianVCDelegate {
    TULO_OBJECT(TLFZhiFuFangShiVC, SBViewController)
public:
    TLFZhiFuFangShiVC();
    ~TLFZhiFuFangShiVC() override;

    void setBusinessType(unsigned long type) { businessType = type; }
    unsigned long businessType { 0 };

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    static Json appCountSendState();
    virtual void req_queryMobilePaymentMethods_URL();
    // The read of the methods got nothing usable: the failure over the page, with 重新加载.
    void showPaymentMethodsFailed();
    void initTableView();
    void changeMenDianAddress();

    // The first first-level record whose "selected" is "Y"; nullptr without one or without a model.
    Json* selectedMethod();
    // Points.
    double guangGaoYuCellHeight() const;
    double firstPaymentMethodCellHeight() const;
    virtual double secondPaymentMethodCellHeight();
    // The store section's address line: the remembered shop name, else the server's prompt.
    static std::string storeAddressText(const Json& method);

    void guangGaoYuView(UITableViewCell& cell, double height);
    void firstPaymentMethodView(UITableViewCell& cell, double height);
    virtual void secondPaymentMethodView(UITableViewCell& cell, double height);
    void huoDaoFuKuan(UIView& panel, Json& secPayMethod);
    void menDianZiTiFuKuan(UIView& panel, Json& secPayMethod);
    void menDianFuKuan(UIView& panel, Json& secPayMethod);
    void gongSiZhuanZhang(UIView& panel, Json& secPayMethod);
    void youJuHuiKuan(UIView& panel, Json& secPayMethod);

    void btnBackClick(UIControl& sender);
    void submitOrderBtnClick(UIControl& sender);
    void firstPaymentMethodBtn(UIControl& sender);
    void huoDaoFuKuanBtn(UIControl& sender);
    void menDianZiTiSBtn(UIControl& sender);
    void menDianFuKuanBtn(UIControl& sender);
    void ziTiMenDianBtn(UIControl& sender);
    // The save's parameters; nothing, after the toast, when store payment has no shop.
    virtual std::optional<Json> saveParams();
    void req_savePaymentMethod_URL();

    void subFilterFinishWithObject(const Ref<NSObject>& object, const std::string& filterName) override;
    void xuanZeMenDianDiZhi(const Json&, const std::string&) override { }

    std::optional<long> numberOfSectionsInTableView(UITableView&) override { return 1; }
    long tableViewNumberOfRowsInSection(UITableView&, long) override { return 3; }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;

    Ref<TLFQueryMobilePaymentMethodsRequest> requestPaymentMethods_;
    Ref<TLFSavePaymentMethodRequest> requestSavePaymentMethod_;
    Ref<TLFTuloStoreAddressList> requsetTuloStoreAddressList_;
    Ref<TLFPaymentMethodsModel> modelPaymentMethods_;
    // Set from a store tap until the chooser or the picker is pushed, and while a store list by city is asked for:
    // a store tap or a city report meanwhile is ignored.
    bool isLoading_ { false };
    Ref<TLLocationManager> locationManager;
    Ref<TLSendToCityVC> sendToCity;
    Json tuloStoreList = Json::array();

protected:
    // After a successful save: empties "storeName" and closes.
    virtual void paymentMethodSaved() { leave(); }
    void leave();
    // The chosen method's detail panel, white below a 10-point grey band; nullptr without a chosen method.
    Ref<UIView> detailPanel(UITableViewCell& cell, double height);

private:
    void pickKind(UIControl& sender, const char* methodCode);
    void radioKinds(
        UIView& panel, Json& secPayMethod, const char* heading, void (TLFZhiFuFangShiVC::*action)(UIControl&));
    void transferSection(UIView& panel, bool isCompany);
    void openStoreScreen(const Json& location, const Ref<TLAddressModel>& address, const std::string& payment);
    void find_tuloStoreAddressList();
};
