#pragma once

#include "src/checkout/options/TLPeiSongFangShiCell.h"
#include "src/checkout/options/TLPeiSongFangShiTimeCell.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/UITextField.h"

#include <string>

struct NSNotification;
class TLCActionSheet;
class TLFOrderShippingInfo;
class TLFSaveShippingmethod;
class UILabel;
class UITableView;

// The presale fill order's delivery screen ("配送方式"): per shipping group the methods with the chosen pick-up
// store, timed and g3pp delivery with their calendars, phone confirmation and a remark. It copies the option lists
// out of the reply and keeps its choices in flag lists of its own; leaving with the back button checks and saves
// the choice and closes once the save has answered. Main thread.
class TLPuTongPeiSongFangShiVC : public SBViewController,
                                 public UITextFieldDelegate,
                                 public TLPeiSongFangShiCellDelegate,
                                 public TLPeiSongFangShiTimeCellDelegate,
                                 public TLPeiSongFangShiXianShiDaTimeCellDelegate {
    TULO_OBJECT(TLPuTongPeiSongFangShiVC, SBViewController)
public:
    // The store sheet lists at most this many stores.
    static constexpr long storeRows = 9;

    TLPuTongPeiSongFangShiVC();
    ~TLPuTongPeiSongFangShiVC() override;

    void viewDidLoad() override;
    static Json appCountSendState();
    void btnClickBack(UIControl& sender);
    // The group-choice records of the save, or nothing after a check showed its toast.
    std::optional<Json> shippingGroups();
    void initPeiSongFangShiTableView();
    void enterShopListBtn(UIControl& sender);
    void enterG3PPShopListBtn(UIControl& sender);
    void enterHelpBtn(UIControl& sender);
    void keyboardWillShow(const NSNotification& notification);

    void xuanZeZiTiMenDianBtn() override;
    void yuNengTimeBtn() override;
    void xianShiDaBtn() override;
    void changeTime(const Json& selected, long index) override;
    void changeXianShiDaTime(const Json& selected, long index) override;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::optional<bool> textFieldShouldReturn(UITextField& textField) override;
    std::optional<bool> textField(UITextField& textField, NSRange range, const std::string& string) override;
    void remarkChanged(UIControl& sender);

    bool isFromYuShouTianXieDingDan { false };
    // 0 nothing to show, 1 every group with the option sections, 2 the one own group with pick-up chosen.
    long showType { 0 };
    Json shopCartDeliverInfoList = Json::array();
    Json deliverTimeOptions = Json::array();
    Json g3ppDeliverTimeOptions = Json::array();
    Json isConfirm = Json::array();
    std::string g3ppGoodClassCount;
    std::string g3ppGoodsCount;
    // Per group its method flags, then the timed, the g3pp and (with phone options) the phone flags.
    Json xuanZeArray = Json::array();
    Json zongArray = Json::array();
    Json tuloStoreList = Json::array();
    // The chosen store's record; null until one is marked or picked.
    Json menDian;
    Json fixDeliveryOptions = Json::array();
    Json yunNengShiJian = Json::array();
    Json xianShiDShiJian = Json::array();
    std::string fixedTime;
    std::string userDeliveryTimeslot;
    std::string yunNengTime;
    std::string xianShiDaTime;
    Ref<UITextField> beiZuTextField;
    std::string shuRuNeiRong;
    // Whether the person has typed into the remark: from then on the row shows what they typed, emptied too.
    bool remarkTyped { false };
    std::string beiZhuStr;
    std::string g3ppDeliverTimeOptions_Type;
    Ref<UILabel> xJShopName;
    Json dictRusult_;
    Ref<TLFOrderShippingInfo> requestOrderShippingInfo;
    Ref<TLFSaveShippingmethod> requestSaveShippingmethod;
    Ref<TLCActionSheet> sheetMenDian_;
    Ref<TLCActionSheet> sheetSMI_;
    Ref<TLCActionSheet> sheetXSD_;
    Ref<UITableView> peiSongFangShi_TV;
    Ref<UITableView> xuanZeZiTiMenDian_TV;
    Ref<UITableView> yunNengShiJian_TV;
    Ref<UITableView> xianShiDa_TV;

private:
    enum class SectionKind { None, Group, Timed, G3pp, Phone, Remark };
    SectionKind kindOf(long section) const;
    long groupCount() const;
    bool hasPhoneOptions() const;
    void requestShippingInfo();
    void receivedShippingInfo(const Json& reply);
    void calendarSheet(bool isXSD);
    void calendarChoice(const Json& selected, long index, bool isXSD);
    Ref<UITableViewCell> headingCell(long section, SectionKind kind);
    Ref<UITableViewCell> optionCell(long section, long row, SectionKind kind);
    void closeSheets();
    // Shows the chosen time in a calendar option's row and takes the reply's chosen slot while none is chosen.
    void showCalendarTime(TLPeiSongFangShiCell& cell, const Json& option, const std::string& shown);
    void popAfterSave();

    Ref<NSObject> _keyboardObserver;
};
