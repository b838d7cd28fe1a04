/*
 * Loads the user's addresses, shows each as a table section of its own, and carries out adding,
 * editing, deleting and setting the default. Each appearance starts a load whose reply replaces
 * maryData, and the table draws from that vector by section. The cards report their buttons here;
 * a deletion first waits for the alert's answer, while the default is sent at once. Reply blocks
 * hold the screen weakly, and those of the load and of the default change act only while their
 * request is still the current one. For a picker opener, a tapped card hands its address over once
 * and the screen pops.
 */
#include "src/checkout/consignee/TLFShouHuoDiZhiVC.h"

#include "src/checkout/consignee/TLFMTShouHuoDiZhiRequest.h"
#include "src/checkout/consignee/TLFPTBianJiShouHuoRenDiZhi.h"
#include "src/checkout/consignee/TLMMTShouHuoDiZhiListModel.h"
#include "src/checkout/fillorder/TLFillOrderBusinessType.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <algorithm>
#include <array>
#include <string_view>

TULO_REGISTER_CLASS(TLFShouHuoDiZhiVC)

namespace {

constexpr const char* accountListCellIdentifier = "TLFShouHuoDiZhiCell";

// The openers that make the list a picker, by exact class: a subclass is an account-centre opener.
bool accountListFrontIsPicker(const UIViewController& front)
{
    // Compared as text, so the screens' headers are not needed here. A class renamed elsewhere has
    // to be renamed in this list too, or its list opens in account mode.
    static constexpr std::array<std::string_view, 4> pickers { "TLFJPTianXieOrderVC", "TLZCFillOrderVC",
        "TLFQHFillOrderVC", "TLFBybirdMainVC" };
    std::string_view name = front.className();
    for (auto picker : pickers)
        if (name == picker)
            return true;
    return false;
}

// The list's requests show their indicator on the screen's view, mask it, and toast nothing.
void prepareAccountListRequest(TLBaseDataRequest& request, const Ref<UIView>& view, long long type)
{
    request.setNetHUDShowView(view);
    request.setReqMode(0);
    request.setHttpReqType(type);
    request.setCanCanCelForHUD(false);
    request.setCanClickNetViewForHUD(true);
    request.setIsMask(true);
    // The screen reports outcomes itself: the delete blocks show their own toasts, and a failed
    // load shows the no-network view.
    request.setIsNotShowToastView(true);
}

}

TLFShouHuoDiZhiVC::~TLFShouHuoDiZhiVC()
{
    // Each request is null until its action is first used.
    for (auto request : std::initializer_list<Ref<SBRequest>> { reqShouHuo, reqSaveShouHuo, reqDelShouHuo })
        if (request)
            request->cancelRequest();
}

void TLFShouHuoDiZhiVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // The table has no sections until the first reply fills this.
    maryData.clear();
    createNavBarViewWithTitle("收货地址管理");
    createNavLeftBtnWithItem(
        std::string(), TLBControlAction { self<TLFShouHuoDiZhiVC>(), &TLFShouHuoDiZhiVC::backTapped });
    createNavRightBtnWithItem(UIImage::imageNamed("nav_btn_tianjia"),
        TLBControlAction { self<TLFShouHuoDiZhiVC>(), &TLFShouHuoDiZhiVC::btnClickAdd });
    auto& device = DeviceProfile::shared();
    tableView = std::make_shared<UITableView>();
    tableView->initWithFrame(
        CGRect { 0, 64, device.screenWidth - 10, device.screenHeight - 64 }, UITableViewStyle::Grouped);
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    tableView->allowsSelectionDuringEditing = true;
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLFShouHuoDiZhiVC>()));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLFShouHuoDiZhiVC>()));
    view()->addSubview(tableView);
}

void TLFShouHuoDiZhiVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
    // Cleared at each appearance, so the same screen object can serve another pick when it is
    // shown again.
    _hasPicked = false;
    req_URL_ShouHuoDiZhi();
}

void TLFShouHuoDiZhiVC::backTapped(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFShouHuoDiZhiVC::updateData() { req_URL_ShouHuoDiZhi(); }

Json TLFShouHuoDiZhiVC::dictionaryWithModel(const TLMMTShouHuoDiZhiListModel& model)
{
    return TLMMTShouHuoDiZhiListModel::addressDictionary(model);
}

bool TLFShouHuoDiZhiVC::isPickerMode() const
{
    // The opener is held weakly; with none set, or one already gone, the list is in account mode.
    auto front = frontVC.lock();
    return front && accountListFrontIsPicker(*front);
}

bool TLFShouHuoDiZhiVC::isFrontAirTicket() const
{
    auto front = frontVC.lock();
    // Of the picker openers only this one changes the editor's business type and the referrer for
    // a new address.
    return front && std::string_view(front->className()) == "TLFJPTianXieOrderVC";
}

Ref<TLMMTShouHuoDiZhiListModel> TLFShouHuoDiZhiVC::recordAt(long section) const
{
    // A section can be older than the list it is looked up in, since a load or a deletion may have
    // come between. With three records, 0 to 2 give a record, while -1 and 3 give null, which the
    // callers have to expect.
    if (section < 0 || static_cast<size_t>(section) >= maryData.size())
        return nullptr;
    return maryData[static_cast<size_t>(section)];
}

void TLFShouHuoDiZhiVC::showEmptyAddressView()
{
    showEmptyViewWithImg(UIImage::imageNamed("MT_Empty_dizhi"), std::string("您还没有收货地址"));
}

void TLFShouHuoDiZhiVC::req_URL_ShouHuoDiZhi()
{
    // Takes away the empty or no-network view left by an earlier load before the new one starts.
    hiddenWarningView();
    // Only the newest load counts. The member is then replaced, and the blocks below compare
    // against it.
    if (reqShouHuo)
        reqShouHuo->cancelRequest();
    auto request = std::make_shared<TLFMTShouHuoDiZhiRequest>();
    reqShouHuo = request;
    prepareAccountListRequest(*request, view(), 0);
    WeakRef<TLFShouHuoDiZhiVC> weakSelf = self<TLFShouHuoDiZhiVC>();
    // Weak, because a strong reference would let the request keep itself alive through its own
    // blocks.
    WeakRef<TLFMTShouHuoDiZhiRequest> weakRequest = request;
    request->reqSuccess(
        [weakSelf, weakRequest](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            auto strongRequest = weakRequest.lock();
            // An answer to a load that has since been replaced must not overwrite the newer list.
            if (!strongSelf || !strongRequest || strongSelf->reqShouHuo != strongRequest)
                return;
            strongSelf->maryData = strongRequest->maryDiZhi;
            if (strongSelf->maryData.empty())
                strongSelf->showEmptyAddressView();
            else
                strongSelf->hiddenWarningView();
            // Follows the new maryData at once, so the section count and the cards come from the
            // same vector.
            strongSelf->tableView->reloadData();
        },
        [weakSelf, weakRequest](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || strongSelf->reqShouHuo != weakRequest.lock())
                return;
            // Passes the load itself as the retry action. maryData is left alone, so a failed load
            // does not lose the records already held.
            strongSelf->showNoNetOnSelfWithReload(&TLFShouHuoDiZhiVC::req_URL_ShouHuoDiZhi);
        },
        {});
}

void TLFShouHuoDiZhiVC::req_URL_DelShouHuoDiZhi()
{
    // The address the delete button belonged to, by id: a reload since then may have moved or removed it.
    auto found = std::find_if(maryData.begin(), maryData.end(),
        [this](const Ref<TLMMTShouHuoDiZhiListModel>& each) { return each && each->ID == _pendingDeleteId; });
    // Cleared only after the search, which reads it. A confirmation is thus used up once: with no
    // id stored, no record compares equal and the method returns.
    _pendingDeleteId.reset();
    if (found == maryData.end())
        return;
    // Holds the record by its own reference, so the iterator into maryData is not needed any
    // longer.
    auto record = *found;
    if (reqDelShouHuo)
        reqDelShouHuo->cancelRequest();
    auto request = std::make_shared<TLFMTDelShouHuoDiZhiRequest>();
    reqDelShouHuo = request;
    request->strId = record->ID;
    prepareAccountListRequest(*request, view(), 0);
    WeakRef<TLFShouHuoDiZhiVC> weakSelf = self<TLFShouHuoDiZhiVC>();
    WeakRef<TLMMTShouHuoDiZhiListModel> weakRecord = record;
    request->reqSuccess(
        [weakSelf, weakRecord](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            auto strongRecord = weakRecord.lock();
            if (!strongSelf)
                return;
            // The record itself, not its old position: a reload may have moved it meanwhile.
            std::erase(strongSelf->maryData, strongRecord);
            strongSelf->showToastWithMessage(std::string("删除成功"));
            strongSelf->tableView->reloadData();
            // Deleting the last address leaves no cards, so the empty view takes their place
            // without another load.
            if (strongSelf->maryData.empty())
                strongSelf->showEmptyAddressView();
            else
                strongSelf->hiddenWarningView();
        },
        [weakSelf](TLBaseDataRequest& failed, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // A removal whose answer was lost may have been made: the addresses are read again as the store holds
            // them, and the network is told, not 删除失败.
            auto failure = failed.failure();
            if (failure.readAgainIfLost([&strongSelf] { strongSelf->req_URL_ShouHuoDiZhi(); })) {
                strongSelf->showToastWithMessage(failure.message());
                return;
            }
            strongSelf->showToastWithMessage(std::string("删除失败"));
        },
        {});
}

void TLFShouHuoDiZhiVC::req_URL_SaveShouHuoDiZhi()
{
    // intSection is read only here, at the start; after that the choice is followed through the
    // record itself.
    auto record = recordAt(intSection);
    if (!record)
        return;
    // One request per choice, as delete does: a newer choice replaces the one on its way.
    if (reqSaveShouHuo)
        reqSaveShouHuo->cancelRequest();
    auto request = std::make_shared<TLFMTSaveShouHuoDiZhiRequest>();
    reqSaveShouHuo = request;
    request->strId = record->ID;
    prepareAccountListRequest(*request, view(), 2);
    WeakRef<TLFShouHuoDiZhiVC> weakSelf = self<TLFShouHuoDiZhiVC>();
    WeakRef<TLFMTSaveShouHuoDiZhiRequest> weakRequest = request;
    WeakRef<TLMMTShouHuoDiZhiListModel> weakRecord = record;
    request->reqSuccess(
        [weakSelf, weakRequest, weakRecord](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            auto chosen = weakRecord.lock();
            if (!strongSelf || !chosen || strongSelf->reqSaveShouHuo != weakRequest.lock())
                return;
            // This is the button that was tapped. The lasting marks come from the records, which
            // the reload below draws again.
            if (strongSelf->btnMoRen)
                strongSelf->btnMoRen->setSelected(true);
            // Every other record loses the mark: the last default seen may be stale after deletes, or was
            // never drawn at all.
            for (auto& other : strongSelf->maryData)
                other->isDefault = other == chosen ? "true" : "false";
            // The place is searched anew, since a deletion may have shifted the records during the
            // request: a choice made in section 3 sits in section 2 once section 1 is gone.
            for (size_t index = 0; index < strongSelf->maryData.size(); ++index)
                if (strongSelf->maryData[index] == chosen)
                    strongSelf->intDefaultSection = static_cast<long>(index);
            strongSelf->tableView->reloadData();
        },
        [weakSelf, weakRequest](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->reqSaveShouHuo == weakRequest.lock() && strongSelf->btnMoRen)
                strongSelf->btnMoRen->setSelected(false);
        },
        {});
}

Ref<TLFPTBianJiShouHuoRenDiZhi> TLFShouHuoDiZhiVC::makeEditor(const std::string& referrer) const
{
    auto editor = std::make_shared<TLFPTBianJiShouHuoRenDiZhi>();
    editor->businessType
        = isFrontAirTicket() ? TLFillOrderBusinessTypeAirTicketList : TLFillOrderBusinessTypeAccountList;
    editor->prop27 = referrer;
    return editor;
}

void TLFShouHuoDiZhiVC::btnClickAdd(UIControl&)
{
    // With 19 records, 19 > 19 is false and the editor opens; with 20, 20 > 19 is true and the
    // toast refuses. The count is that of the list last loaded.
    if (static_cast<long>(maryData.size()) > maxAddresses - 1) {
        showToastWithMessage(std::string("您最多只能保存20条收货人信息"));
        return;
    }
    // Unlike the edit case, no blockVC or address dictionary is set here. The new address shows up
    // through the load that runs when this screen appears again.
    auto editor = makeEditor(isFrontAirTicket() ? "收货地址" : "我的途洛:收货地址");
    if (auto navigation = navigationController())
        navigation->pushViewController(editor, true);
}

void TLFShouHuoDiZhiVC::tldOpShouHuoDiZhiDelegate(const Ref<UIButton>& button, long section)
{
    if (!button)
        return;
    // The cell tells its buttons apart by tag alone, so these cases must match the tags it gives
    // out.
    switch (button->tag) {
    case TLFShouHuoDiZhiCell::defaultTag:
        // Both members must be set before the request: the save method reads the section at once,
        // and its reply blocks set the button's selected state.
        intSection = section;
        btnMoRen = button;
        req_URL_SaveShouHuoDiZhi();
        break;
    case TLFShouHuoDiZhiCell::editTag: {
        indexPathCell = NSIndexPath::indexPathForRow(0, section);
        auto record = recordAt(section);
        if (!record)
            return;
        auto editor = makeEditor("收货地址");
        editor->blockVC = self<TLFShouHuoDiZhiVC>();
        // The editor works on a dictionary, not on the record, so changes abandoned there leave
        // the card as it was.
        editor->mDicAddress = dictionaryWithModel(*record);
        if (auto navigation = navigationController())
            navigation->pushViewController(editor, true);
        break;
    }
    case TLFShouHuoDiZhiCell::deleteTag: {
        indexPathCell = NSIndexPath::indexPathForRow(0, section);
        auto record = recordAt(section);
        if (!record)
            return;
        // The id is kept rather than the section or the record, because a load that finishes while
        // the alert is open replaces every record object.
        _pendingDeleteId = record->ID;
        auto alert = std::make_shared<UIAlertView>();
        alert->initWithTitle(std::string(), "您确认要删除地址?",
            std::static_pointer_cast<UIAlertViewDelegate>(self<TLFShouHuoDiZhiVC>()), std::string("取消"),
            { std::string("确定") });
        alert->show();
        break;
    }
    default:
        break;
    }
}

void TLFShouHuoDiZhiVC::alertViewDidDismissWithButtonIndex(UIAlertView&, long buttonIndex)
{
    // Index 0 is "取消" and 1 is "确定". Cancelling leaves the pending id in place, and the next
    // delete tap overwrites it.
    if (buttonIndex == 1)
        req_URL_DelShouHuoDiZhi();
}

std::optional<long> TLFShouHuoDiZhiVC::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(maryData.size());
}

long TLFShouHuoDiZhiVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

std::optional<CGFloat> TLFShouHuoDiZhiVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return TLFShouHuoDiZhiCell::getShouHuoDiZhiHeight();
}

// As each card is a section of its own, this header forms the gap above it.
std::optional<CGFloat> TLFShouHuoDiZhiVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 10; }

Ref<UITableViewCell> TLFShouHuoDiZhiVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto cell = reusableCell<TLFShouHuoDiZhiCell>(table, accountListCellIdentifier);
    // The cell reads its section from this path when a button is tapped, so a reused cell needs
    // the new one before it is shown.
    cell->setIndexPath(indexPath);
    cell->isFirstCellFltX0 = false;
    auto record = recordAt(indexPath.section());
    cell->setModel(record);
    cell->delegateShou = std::static_pointer_cast<TLDShouHuoDiZhiDelegate>(self<TLFShouHuoDiZhiVC>());
    // Learned only as the default card is drawn, so the value says nothing about a default that
    // has not yet scrolled into view.
    if (record && record->isDefault == "true")
        intDefaultSection = indexPath.section();
    return cell;
}

void TLFShouHuoDiZhiVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto record = recordAt(indexPath.section());
    if (!record)
        return;
    auto front = frontVC.lock();
    // One pick per visit: a second tap while the screen leaves would pop the opener too.
    if (!front || !accountListFrontIsPicker(*front) || !reflashVCblock || _hasPicked)
        return;
    // Set before the block runs, so a tap arriving while the opener handles the address is already
    // refused.
    _hasPicked = true;
    // Called ahead of the pop, so the opener has the address before it comes back on screen.
    reflashVCblock(dictionaryWithModel(*record));
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
