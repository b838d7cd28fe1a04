#pragma once

#include "src/checkout/Forward.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

#include <vector>

class SBRequest;

// "收货人信息": the user's addresses as the checkout address list returned them, the order's current one
// marked. A tapped address becomes the order's consignee on the server (and the preferred delivery area);
// nothing goes back in memory: the fill order re-reads its checkout when it reappears. Leaving confirms the
// marked address, so the list closes only through a successful save. Main thread.
class TLPuTongShouHuoRenXinXiVC : public SBViewController {
    TULO_OBJECT(TLPuTongShouHuoRenXinXiVC, SBViewController)
public:
    static constexpr long markBase = 1403161508;
    static constexpr long maxAddresses = 20;

    ~TLPuTongShouHuoRenXinXiVC() override;

    void viewDidLoad() override;

    void saveNewAddress(long index);
    void saveNewAddressGetDict(long index, const Json& reply, const Json& entry);
    void tianJiaAddressBtnClick();
    void editAddressBtnClick(long index);
    void btnClickBack(UIControl&);
    void updateTabelView();
    static Json appCountSendState();
    static Json appCountSendState_HWG();
    // The index of the first entry equal to the current address on the nine keys, else 0.
    long markedIndexAtLoad() const;
    long markedIndex() const { return clickedBtnFlag - markBase; }

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    long clickedBtnFlag { markBase };
    Ref<UITableView> _tableView;
    Ref<SBRequest> _reqSaveNewAddress;
    bool isFromYuShouTianXieDingDan { false };
    bool isFromHaiWaiGou { false };
    Json addressList = Json::array();
    Json currentAddress = Json::object();
    unsigned long businessType { 0 };
    std::vector<double> marrayCellHeight;

private:
    void addTapped(UIControl&);
    void sendPageState();
    unsigned long editorBusinessType() const;
    Json entryAt(long index) const;
};
