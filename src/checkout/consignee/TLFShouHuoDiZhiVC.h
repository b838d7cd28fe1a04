#pragma once

#include "src/checkout/Forward.h"
#include "src/checkout/consignee/TLFShouHuoDiZhiCell.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/UIAlertView.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// "收货地址管理": the user's consignee addresses, one card each, with set default, edit, delete and add (at most
// 20). The opener's exact class picks the mode: a fill order or web page of another module (picker mode) gets
// the tapped address's dictionary through reflashVCblock and the screen pops; any other opener, subclasses
// of those included, gets the account mode, where a card tap does nothing. Main thread.
class TLFShouHuoDiZhiVC : public SBViewController, public TLDShouHuoDiZhiDelegate, public UIAlertViewDelegate {
    TULO_OBJECT(TLFShouHuoDiZhiVC, SBViewController)
public:
    using AddressBlock = std::function<void(const Json& addressDict)>;

    static constexpr long maxAddresses = 20;

    ~TLFShouHuoDiZhiVC() override;

    void viewDidLoad() override;
    // Hides the tab bar and loads the list again, so a return from the editor shows the change.
    void viewWillAppear(bool animated) override;

    // Loads the list again.
    void updateData();
    static Json dictionaryWithModel(const TLMMTShouHuoDiZhiListModel& model);
    // True when the opener makes this screen a picker.
    bool isPickerMode() const;

    void tldOpShouHuoDiZhiDelegate(const Ref<UIButton>& button, long section) override;
    void alertViewDidDismissWithButtonIndex(UIAlertView& alertView, long buttonIndex) override;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    WeakRef<UIViewController> frontVC;
    AddressBlock reflashVCblock;
    AddressBlock editReflashBlock;

    Ref<UITableView> tableView;
    Ref<TLFMTShouHuoDiZhiRequest> reqShouHuo;
    Ref<TLFMTSaveShouHuoDiZhiRequest> reqSaveShouHuo;
    Ref<TLFMTDelShouHuoDiZhiRequest> reqDelShouHuo;
    std::vector<Ref<TLMMTShouHuoDiZhiListModel>> maryData;
    std::optional<NSIndexPath> indexPathCell;
    Ref<UIButton> btnMoRen;
    long intSection { 0 };
    long intDefaultSection { 0 };

private:
    void req_URL_ShouHuoDiZhi();
    void req_URL_DelShouHuoDiZhi();
    void req_URL_SaveShouHuoDiZhi();
    void btnClickAdd(UIControl&);
    void backTapped(UIControl&);
    void showEmptyAddressView();
    // The editor this list opens, with the business type and referrer of its mode.
    Ref<TLFPTBianJiShouHuoRenDiZhi> makeEditor(const std::string& referrer) const;
    Ref<TLMMTShouHuoDiZhiListModel> recordAt(long section) const;
    bool isFrontAirTicket() const;

    // The id of the address whose delete button asked for the confirmation.
    std::optional<std::string> _pendingDeleteId;
    bool _hasPicked { false };
};
