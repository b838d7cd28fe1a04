#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/UITextField.h"

#include <optional>
#include <string>
#include <vector>

class TLBButton;
class TLBLabel;
class TLBTextField;
class TLCActionSheet;
class TLFHWGOrderShippingInfo;
class TLFHWGSaveShippingmethod;
class TLFSMIButton;
class TLFXSDButton;
class UIButton;
class UIControl;
class UITableView;
class UITableViewCell;

// The delivery screen of the overseas fill order ("选择配送方式"): the delivery time of ordinary goods (with the
// "SLOT" sheet of dates and slots), the JSD or XSD line of large goods (with the XSD sheet), the phone check, the
// method of every delivery group with the own group's pick-up store, and the remark. The reply of the overseas
// checkout (business type 7) is read on every appearance; "确定" saves every choice at once and closes, back closes
// without saving. Nothing is handed back: the fill order reads its detail again. Main thread.
class TLFHWGPeiSongFangShiVC : public SBViewController, public UITextFieldDelegate {
    TULO_OBJECT(TLFHWGPeiSongFangShiVC, SBViewController)
public:
    static constexpr long long timeOptionTagBase = 11111;
    // The store sheet always has this many rows; stores past it cannot be chosen.
    static constexpr long storeSheetRows = 9;
    static constexpr size_t remarkLimit = 15; // UTF-16 units.

    TLFHWGPeiSongFangShiVC();
    ~TLFHWGPeiSongFangShiVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void initVariable();
    void initNavView();
    void req_orderShippingInfo_URL();
    void initViews();
    void initTableView();
    void initDiBuView();
    static Json appCountSendState();

    // 3 with large-goods options, else 1 with ordinary ones, else 0.
    long timeViewType() const;
    // The delivery-time row's height for the held reply (points).
    double shiJianHeight() const;
    // The group entries and the closing business type that "确定" sends; nothing when the save is refused on the
    // device (the refusal's toast is shown).
    std::optional<Json> shippingGroupsToSave();

    // Row builders: each fills a fresh cell at the row's height (points).
    void peiSongShiJianView(UITableViewCell& cell, long type, double height);
    void dianHuaView(UITableViewCell& cell, double height);
    void biaoTiTouView(UITableViewCell& cell, double height);
    void peiSongFangShiView(UITableViewCell& cell, double height, bool firstCell, const Json& info, long row);
    void diSanFangPSFangShiView(UITableViewCell& cell, double height, bool firstCell, const Json& info, long row);
    void beiZhuView(UITableViewCell& cell, double height);
    void tuloStoreView(UIView& bgView, double height);

    // Sheets.
    void showMenDianActionSheet(UIControl& sender);
    void showSMIActionSheet(UIControl& sender);
    void showXSDActionSheet();
    void SMICell(UITableViewCell& cell, double height, const Json& dateDict, long row);
    void xianShiDaCell(UITableViewCell& cell, double height, const Json& dateDict, long row);

    // Taps.
    void peiSongSJBtn(UIControl& sender);
    void selectJSDBtn(UIControl& sender);
    void selectXSDBtn(UIControl& sender);
    void phoneBtn(UIControl& sender);
    void shippingMethodBtn(UIControl& sender);
    void xuanZeSMIBtn(UIControl& sender);
    void xuanZeXSDBtn(UIControl& sender);
    void enterList();
    void submitOrderBtnClick(UIControl& sender);
    void btnBackClick(UIControl& sender);
    void req_saveShippingmethod_URL();

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::optional<bool> textFieldShouldReturn(UITextField& textField) override;
    void textFieldDidEndEditing(UITextField& textField) override;

    Ref<UIButton> btnJSD_;
    Ref<UIButton> btnXSD_;
    Ref<TLBButton> btnSMI_;
    // The delivery-info reply; the screen writes the user's choices into its "selected" flags.
    Json dictResult_;
    Json g3ppDeliverTimeOptions_ = Json::array();
    Json deliverTimeOptions_ = Json::array();
    Json shopCartDeliverInfoList = Json::array();
    // The held slots: `dictInfo` {"dateStr", "date", "row"}, `code`, `label`; nothing until one is marked or picked.
    Ref<TLFXSDButton> btnXSDCurrent_;
    Ref<TLFSMIButton> btnSMICurrent_;
    Ref<TLFHWGOrderShippingInfo> requestOrderShippingInfo_;
    Ref<TLFHWGSaveShippingmethod> requestSaveShippingmethod_;
    float fHShiJian_ { 0 };
    std::string strPhone_ { "N" };
    Ref<UIButton> btnPhone_;
    long long intCount_ { 0 };
    // Per group row, the group's method buttons of the current tree, and the highlighted one.
    std::vector<std::vector<Ref<TLBButton>>> shippingMethods_;
    std::vector<Ref<TLBButton>> shippingMethodSlect_;
    std::string strDeliverTimeOption_;
    bool isTuloStore_ { false };
    // A copy of the chosen pick-up store; an empty object while none is chosen.
    Json dictTuloStore_ = Json::object();
    Json aryTuloStoreList = Json::array();
    Ref<UITableView> xuanZeZiTiMenDian_TV;
    Ref<TLCActionSheet> sheetMenDian_;
    Ref<TLCActionSheet> sheetXSD_;
    Ref<TLCActionSheet> sheetSMI_;
    Ref<UITableView> xianShiDa_TV;
    Ref<UITableView> SMI_TV;
    Json fixDeliveryOptionsXSD = Json::array();
    Json fixDeliveryOptionsSMI = Json::array();
    // Date index and slot index of the held slots in their sheets; -1 until found.
    long long intXSD_X { -1 };
    long long intXSD_Y { -1 };
    long long intSMI_X { -1 };
    long long intSMI_Y { -1 };
    Ref<TLBLabel> labXSD;
    bool isXSD { false };
    bool isJSD { false };
    Ref<TLBTextField> texfBeiZhu;
    std::string strComments;
    Ref<TLBLabel> labXSDJSD_;
    std::string strMenDianClick_;
    bool isTuloShop { false };
    std::string strSlect;
    Json paramsBusinessType = Json::object();

private:
    void receivedShippingInfo(const Json& reply);
    void holdMarkedSlots();
    // The code of the method the group's card highlights; empty when none.
    std::string chosenMethodOf(const Json& group) const;
    void groupCard(UITableViewCell& cell, double height, bool hairline, const Json& info, long row, bool isOwn);
    void timeOptionButtonsIn(UIView& panel, double top, bool slotOpensSheet);
    void largeGoodsPartIn(UIView& panel);
    Ref<UIButton> largeGoodsLine(UIView& panel, double y, bool chosen);
    std::string largeGoodsTitle() const;
    void showLargeGoodsChoice();
    void openSlotSheet(bool isXSDSheet);
    void dateRow(UITableViewCell& cell, double height, const Json& dateDict, long row, bool isXSDSheet);
    void pickSlot(UIControl& sender, bool isXSDSheet);
    void rebuildFirstCard();
    void reload();
    std::string remarkText() const;
    void enterListTapped(UIControl&) { enterList(); }

    // The ordinary option buttons of the current tree.
    std::vector<Ref<TLBButton>> _timeOptionButtons;
    bool _hasPickedSMI { false };
    bool _hasPickedXSD { false };
};
