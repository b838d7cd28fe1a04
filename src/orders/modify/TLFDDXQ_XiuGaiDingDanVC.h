#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/core/Value.h"

#include <functional>
#include <string>
#include <vector>

class TLBImageView;
class TLFaPiaoXinXiCell;
class TLFCheckOrderModifyRequest;
class TLFXGDD_ShouHuoRenCell;
class TLFXiuGaiDingDanRequest;

// Changes what may still be changed in an unshipped order: the consignee's name, mobile number and address, the
// delivery time, whether an invoice is wanted with a normal invoice's head, and a VAT invoice's mailing
// recipient. Loads the form at every appearance; a save checks the input, sends the mobile numbers encrypted
// and, once the store has saved, calls modifyBlock and leaves. Opened by class name. Main thread.
class TLFDDXQ_XiuGaiDingDanVC : public SBViewController {
    TULO_OBJECT(TLFDDXQ_XiuGaiDingDanVC, SBViewController)
public:
    using ModifyBlock = std::function<void(const Value& argument)>;
    static constexpr const char* pageName = "我的途洛:订单查询:实物订单:修改订单";
    static constexpr double bottomBarHeight = 46;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void btnClickBack(TLBButton& sender);
    void req_CheckOrderModify();
    void req_SaveOrderInfo();
    void saveButtonTapped(TLBButton& sender);
    void showNoNetWarningView();
    void hiddenNoNetWarningView();
    void showLoadDataFailedView();
    void sendPageState();
    void initBottomBar();
    void initTableView();

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::string strOrderId;
    std::string strShippingGroupId;
    ModifyBlock modifyBlock;

    Json mDicInfo = Json::object();
    std::vector<std::vector<double>> mArrCellHeight;
    std::vector<std::vector<std::string>> mArrCellIdentifiers;
    long indexTimeOption { 0 };
    bool isNeedInvoice { false };
    Ref<TLFCheckOrderModifyRequest> reqCheckOrderModify;
    Ref<TLFXiuGaiDingDanRequest> reqXiuGai;
    // Held while a save is on its way: a second "保存修改" sends nothing until it has ended.
    TLBTapGuard saveGuard;
    WeakRef<TLFXGDD_ShouHuoRenCell> cellShouHuoRen;
    WeakRef<TLFaPiaoXinXiCell> cellFaPiaoXinXi;
    WeakRef<TLFXGDD_ShouHuoRenCell> cellZengPiaoJiSong;
    Ref<TLBImageView> imgvDiBu;

private:
    // The body of the save; nothing after a failed check (its toast shown).
    std::optional<Json> saveBody();
    const Json& editInfo() const;
    const Json& invoice() const;
    long invoiceKind() const;
    void saved(const Json& reply);

    // The cells the table made: it keeps only those on screen, the form needs them all the time.
    std::vector<Ref<UITableViewCell>> _cells;
};
