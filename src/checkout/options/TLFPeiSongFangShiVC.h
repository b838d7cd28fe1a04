#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/UITextField.h"

#include <string>

class TLCActionSheet;
class TLFOrderSaveRackRequest;
class TLFOrderShippingInfoRequest;
class TLFSaveShippingmethod;
class UIButton;
class UIControl;
class UITableView;
class UITableViewCell;

// The delivery options screen ("选择配送方式") that a fill order opens: per shipping group the delivery method and
// pick-up store, the delivery time (ordinary and g3pp options with their day-and-slot sheets), phone confirmation,
// installation and the remark. Every choice is written into the loaded reply, which the table is rebuilt from;
// "确定" saves the choices on the server (installation at its tap). It hands nothing back: the fill order re-reads
// its checkout detail. Main thread.
class TLFPeiSongFangShiVC : public SBViewController, public UITextFieldDelegate {
    TULO_OBJECT(TLFPeiSongFangShiVC, SBViewController)
public:
    // The store groups of "isTulo" "Y" and the pick-up method's code.
    static constexpr long long storeButtonTagBase = 22220;

    TLFPeiSongFangShiVC();
    ~TLFPeiSongFangShiVC() override;

    void setBusinessType(unsigned long type) { businessType = type; }
    unsigned long businessType { 0 };

    void viewDidLoad() override;
    // Every appearance reloads the reply, dropping the choices not yet saved.
    void viewWillAppear(bool animated) override;
    void initNavView();
    virtual void req_orderShippingInfo_URL();
    // The read of the choices got nothing usable: the failure over the page, with 重新加载.
    void showShippingInfoFailed();
    void initViews();
    void initTableView();
    void initDiBuView();
    static Json appCountSendState();

    bool isHaveJiaDianAnzhuang() const;
    // 3 both option lists, 2 only the g3pp options, 1 only the ordinary ones, 0 neither.
    long timeViewType() const;
    // Points.
    double buttonHeight(const Json& options) const;
    double peiSongShiJianCellHeight(long type) const;
    virtual double peiSongFangShiCellHeight(const Json& group) const;

    // Picks.
    void peiSongSJBtn(UIControl& sender);
    void selectJXSDBtn(UIControl& sender);
    void xuanZeSMIBtn(UIControl& sender);
    void xuanZeXSDBtn(UIControl& sender);
    virtual void shippingMethodBtn(UIControl& sender);
    virtual void phoneBtn(UIControl& sender);
    void rackBtn(UIControl& sender);
    void enterList();
    void submitOrderBtnClick(UIControl& sender);
    void btnBackClick(UIControl& sender);
    void req_saveRack_URL();
    void req_saveShippingmethod_URL();
    // The group-choice records the save sends, in the order of the groups; empty without a reply.
    virtual Json shippingGroups() const;
    // What the save sends: the group records and the business type.
    virtual Json shippingSaveParams() const;

    // Row builders: each fills a fresh cell at the row's height (points).
    void peiSongShiJianView(UITableViewCell& cell, long type, double height);
    void pSSJFirstTypeView(UIView& panel);
    void pSSJSecondTypeView(UIView& panel);
    void pSSJThirdTypeView(UIView& panel);
    void dianHuaView(UITableViewCell& cell, double height);
    void jiaDianAnZhuang(UITableViewCell& cell, double height);
    void biaoTiTouView(UITableViewCell& cell, double height);
    void peiSongFangShiView(UITableViewCell& cell, double height, bool firstCell, const Json& info, long row);
    void diSanFangPSFangShiView(UITableViewCell& cell, double height, bool firstCell, const Json& info, long row);
    void beiZhuView(UITableViewCell& cell, double height);
    // The pick-up store block at the top position; a null store shows "请选择门店".
    void tuloStoreView(const Json& store, UIView& bgView, double height);
    virtual void showMenDianActionTulo(UIControl& sender);
    void showMenDianActionPool(UIControl& sender);
    void showMenDianActionSheet();
    void showSMIActionSheetView();
    void showXSDActionSheet();
    void SMICell(UITableViewCell& cell, double height, const Json& dateDict, long row);
    void xianShiDaCell(UITableViewCell& cell, double height, const Json& dateDict, long row);

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::optional<bool> textFieldShouldBeginEditing(UITextField&) override { return true; }
    std::optional<bool> textField(UITextField&, NSRange, const std::string&) override { return true; }
    std::optional<bool> textFieldShouldReturn(UITextField& textField) override;
    void textFieldDidEndEditing(UITextField& textField) override;

    // The last reply, changed in place by every choice; null until the first reply.
    Json dictResult_;
    bool isConfirmCall { false };
    bool isTuloPickingUp { false };
    bool isTuloShop { false };
    long tuloPickUpRow_ { 0 };
    Ref<UIButton> btnRack;
    Ref<TLFOrderShippingInfoRequest> requestOrderShippingInfo_;
    Ref<TLFSaveShippingmethod> requestSaveShippingmethod_;
    Ref<TLFOrderSaveRackRequest> requestSaveRack_;
    Ref<UITableView> xuanZeZiTiMenDian_TV;
    Ref<UITableView> SMI_TV;
    Ref<UITableView> xianShiDa_TV;
    Ref<TLCActionSheet> sheetMenDian_;
    Ref<TLCActionSheet> sheetSMI_;
    Ref<TLCActionSheet> sheetXSD_;
    Ref<UIView> diBuView;

protected:
    // Whether a shop group's card shows the pick-up place of a chosen pick-up method.
    bool shopGroupsShowPickUp_ { true };
    // The card of delivery group `row` of the current reply: its height (points, 0 past the list) and its drawing.
    double groupCardHeight(long row) const;
    void groupCardView(UITableViewCell& cell, double height, long row);
    Json* options(std::string_view key);
    const Json* options(std::string_view key) const;
    void reload();

private:
    void receivedShippingInfo(TLFOrderShippingInfoRequest& request);
    void pickSlot(UIControl& sender, std::string_view listKey, std::string_view code, const Ref<TLCActionSheet>& sheet);
    void groupRow(UITableViewCell& cell, double height, bool firstCell, const Json& info, long row, bool isOwn);
    void timeSlotSheet(bool isXSD);
    void dayRow(UITableViewCell& cell, double height, const Json& dateDict, long row, bool isXSD);
    void enterListTapped(UIControl&) { enterList(); }
};
