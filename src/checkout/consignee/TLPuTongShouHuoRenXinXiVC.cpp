/*
 * Lists the user's addresses with one table section each, keeps one of them marked, and saves a
 * chosen one to the server as the order's consignee. A cell's selectedAddress closure and the back
 * button both lead to saveNewAddress, and its reply goes to saveNewAddressGetDict, which moves the
 * mark and pops the screen only when isSuccess is "Y". Adding and editing push the same editor
 * instead. An address is known by its position in addressList throughout, so that list,
 * currentAddress and the flow flags have to be set before viewDidLoad works out the mark and
 * reports the page.
 */
#include "src/checkout/consignee/TLPuTongShouHuoRenXinXiVC.h"

#include "src/analytics/tables/TLFillOrderSecPageMaiMa.h"
#include "src/analytics/tables/TLSC_MaiMa.h"
#include "src/checkout/area/TLLocationManager.h"
#include "src/checkout/consignee/ConsigneeSupport.h"
#include "src/checkout/consignee/TLAddressListCell.h"
#include "src/checkout/consignee/TLFPTBianJiShouHuoRenDiZhi.h"
#include "src/checkout/fillorder/TLFillOrderBusinessType.h"
#include "src/network/RequestFailure.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/base/TLToast.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <array>

TULO_REGISTER_CLASS(TLPuTongShouHuoRenXinXiVC)

namespace {

// The same value as text on both sides; a missing key on either side is no match.
bool fillOrderListSameText(const Json& entry, const Json& current, const char* key)
{
    if (!entry.is_object() || !current.is_object())
        return false;
    auto left = entry.find(key);
    auto right = current.find(key);
    if (left == entry.end() || right == current.end())
        return false;
    // A string is taken by its content and other values through jsonText, so an id held as a
    // string on one side can still match a number on the other.
    auto text = [](const Json& value) {
        return value.is_string() ? value.get<std::string>() : JsonDescription::jsonText(value);
    };
    return text(*left) == text(*right);
}

}

TLPuTongShouHuoRenXinXiVC::~TLPuTongShouHuoRenXinXiVC()
{
    // The reply closures hold the screen weakly, so they would do nothing after this point;
    // cancelling ends a request whose answer has no receiver.
    if (_reqSaveNewAddress)
        _reqSaveNewAddress->cancelRequest();
}

// The result 0 means either that the first entry matches or that none does, and an empty list
// gives 0 as well. With three addresses of which only the last agrees on all nine keys, it is 2.
long TLPuTongShouHuoRenXinXiVC::markedIndexAtLoad() const
{
    static constexpr std::array<const char*, 9> keys { "address", "cityId", "consignee", "districtId", "email",
        "mobile", "provinceId", "townId", "zipCode" };
    if (!addressList.is_array())
        return 0;
    for (size_t index = 0; index < addressList.size(); ++index) {
        bool same = true;
        // One differing key is enough to rule an entry out. So is a key absent on either side: an
        // entry without "townId" never matches, even if the other eight agree.
        for (auto key : keys)
            same = same && fillOrderListSameText(addressList[index], currentAddress, key);
        if (same)
            return static_cast<long>(index);
    }
    return 0;
}

// Gives a null Json when the list is not an array or the index lies outside it. The callers rely
// on that null to stop, so they need no range check of their own.
Json TLPuTongShouHuoRenXinXiVC::entryAt(long index) const
{
    if (!addressList.is_array() || index < 0 || static_cast<size_t>(index) >= addressList.size())
        return Json();
    return addressList[static_cast<size_t>(index)];
}

void TLPuTongShouHuoRenXinXiVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    isSupportShouShiBack = false;
    // The mark is stored with markBase added: index 2 is kept as 1403161510, and markedIndex()
    // takes the base off again. It is set before the table gets its data source, because the cells
    // read it while they are built.
    clickedBtnFlag = markBase + markedIndexAtLoad();
    auto& device = DeviceProfile::shared();
    createNavBarViewWithTitle("收货人信息");
    createNavLeftBtnWithItem(std::string(),
        TLBControlAction { self<TLPuTongShouHuoRenXinXiVC>(), &TLPuTongShouHuoRenXinXiVC::btnClickBack });
    createNavRightBtnWithItem(std::string("新增"),
        TLBControlAction { self<TLPuTongShouHuoRenXinXiVC>(), &TLPuTongShouHuoRenXinXiVC::addTapped });
    _tableView = std::make_shared<UITableView>();
    // The table fills the space between the top 64 points and the 46-point bottom bar. On a screen
    // 568 high it is 458 high and ends at 522, where the bar starts.
    _tableView->initWithFrame(
        CGRect { 0, 64, device.screenWidth, device.screenHeight - 64 - 46 }, UITableViewStyle::Plain);
    _tableView->setBackgroundColor(UIColor::clearColor());
    _tableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    _tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLPuTongShouHuoRenXinXiVC>()));
    _tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLPuTongShouHuoRenXinXiVC>()));
    view()->addSubview(_tableView);
    auto bar = std::make_shared<UIImageView>();
    bar->initWithFrame(CGRect { 0, device.screenHeight - 46, device.screenWidth, 46 });
    bar->setImage(UIImage::imageNamed("bar_xia"));
    // Image views ignore touches by default, and the add button sits inside this one; without the
    // flag it would never be tapped.
    bar->userInteractionEnabled = true;
    auto add = TLBButton::getTypeB20WithFrame(CGRect { 10, 5, device.screenWidth - 20, 36 },
        TLBControlAction { self<TLPuTongShouHuoRenXinXiVC>(), &TLPuTongShouHuoRenXinXiVC::addTapped }, "新增地址");
    add->titleLabel()->setFont(UIFont::systemFontOfSize(16));
    bar->addSubview(add);
    view()->addSubview(bar);
    sendPageState();
}

Json TLPuTongShouHuoRenXinXiVC::appCountSendState()
{
    return Json { { "pageName", "购物流程:普通:填写订单:收货人信息" }, { "channel", "购物流程" },
        { "prop1", "购物流程:普通流程" }, { "prop2", "购物流程:填写订单:收货人信息" },
        { "prop3", "购物流程:普通流程:填写订单:收货人信息" }, { "prop4", "购物流程" }, { "prop6", "填写订单页" },
        { "prop27", "填写订单" } };
}

Json TLPuTongShouHuoRenXinXiVC::appCountSendState_HWG()
{
    return Json { { "pageName", "购物流程:海外购:填写订单:收货人信息" }, { "channel", "海外购" },
        { "prop1", "购物流程:海外购流程" }, { "prop2", "购物流程:填写订单" },
        { "prop3", "购物流程:海外购流程:填写订单:收货人信息" }, { "prop4", "购物流程:海外购流程:填写订单:收货人信息" },
        { "prop6", "海外购流程:填写订单页" }, { "prop27", "填写订单" } };
}

// Business types other than these three report nothing. An overseas order is told apart only
// inside the normal branch, by its flag. This runs at load, before saveNewAddress may change
// businessType to overseas.
void TLPuTongShouHuoRenXinXiVC::sendPageState()
{
    if (businessType == TLFillOrderBusinessTypeNormal)
        std::make_shared<TLSC_MaiMa>()->sendState(isFromHaiWaiGou ? appCountSendState_HWG() : appCountSendState(), 2);
    else if (businessType == TLFillOrderBusinessTypeGroupBuy)
        TLFillOrderSecPageMaiMa::sendFillOrderBCLWithPageType(1, 0, Json(prop27));
    else if (businessType == TLFillOrderBusinessTypeFlashSale)
        TLFillOrderSecPageMaiMa::sendFillOrderBCLWithPageType(0, 0, Json(prop27));
}

// The presale flag wins over the overseas flag, and both win over the stored businessType. The
// member itself is not changed here, unlike in saveNewAddress.
unsigned long TLPuTongShouHuoRenXinXiVC::editorBusinessType() const
{
    if (isFromYuShouTianXieDingDan)
        return TLFillOrderBusinessTypePresale;
    if (isFromHaiWaiGou)
        return TLFillOrderBusinessTypeOverseas;
    return businessType;
}

void TLPuTongShouHuoRenXinXiVC::addTapped(UIControl&) { tianJiaAddressBtnClick(); }

void TLPuTongShouHuoRenXinXiVC::tianJiaAddressBtnClick()
{
    // At 20 addresses the editor no longer opens; at 19 it still does. The toast spells the number
    // out, so it has to change together with maxAddresses.
    if (addressList.is_array() && static_cast<long>(addressList.size()) >= maxAddresses) {
        auto toast = std::make_shared<TLToast>();
        toast->initWithView(
            view()->window() ? Ref<UIView>(view()->window()) : view(), "您最多只能保存20条收货人信息", 2);
        toast->show();
        return;
    }
    auto editor = std::make_shared<TLFPTBianJiShouHuoRenDiZhi>();
    editor->businessType = editorBusinessType();
    if (auto navigation = navigationController())
        navigation->pushViewController(editor, true);
}

// Works like adding, except that the editor receives the entry in mDicAddress. An index outside
// the list opens nothing.
void TLPuTongShouHuoRenXinXiVC::editAddressBtnClick(long index)
{
    auto entry = entryAt(index);
    if (entry.is_null())
        return;
    auto editor = std::make_shared<TLFPTBianJiShouHuoRenDiZhi>();
    editor->businessType = editorBusinessType();
    editor->mDicAddress = entry;
    if (auto navigation = navigationController())
        navigation->pushViewController(editor, true);
}

// Does not pop the screen itself: the marked address is saved, and the pop follows from a
// successful reply.
void TLPuTongShouHuoRenXinXiVC::btnClickBack(UIControl&) { saveNewAddress(markedIndex()); }

void TLPuTongShouHuoRenXinXiVC::updateTabelView()
{
    if (_tableView)
        _tableView->reloadData();
}

// Copies the entry out of the list first and hands that copy on to the reply, so the success step
// works with exactly the address that was sent. An index without an entry sends nothing.
void TLPuTongShouHuoRenXinXiVC::saveNewAddress(long index)
{
    auto entry = entryAt(index);
    if (!entry.is_object())
        return;
    Json params = Json::object();
    for (auto key : { "name", "consignee", "provinceId", "cityId", "districtId", "address", "id" }) {
        // A missing or null field is left out of the parameters instead of being sent as null.
        auto found = entry.find(key);
        if (found != entry.end() && !found->is_null())
            params[key] = *found;
    }
    if (entry.contains("mobile"))
        params["mobile"] = consigneeEncryptedMobile(JsonField::text(entry, "mobile"));
    if (entry.contains("townId"))
        params["townId"] = entry["townId"];
    params["addToUsedAddresses"] = "N";
    TLLocationManager::saveAddress(entry);
    std::string path = "/order/checkout/modAddress.jsp";
    // The presale checkout has its own path and gets no businessType. The other flows share one
    // path and are told apart by that parameter; for an overseas order the member is overwritten,
    // so later reads see the overseas type too.
    if (isFromYuShouTianXieDingDan) {
        path = "/presell/checkout/modAddress.jsp";
    } else {
        if (isFromHaiWaiGou)
            businessType = TLFillOrderBusinessTypeOverseas;
        params["businessType"] = businessType;
    }
    // Only one save is kept at a time: a second tap cancels the first request and takes over its
    // slot.
    if (_reqSaveNewAddress)
        _reqSaveNewAddress->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    _reqSaveNewAddress = request;
    // saveNewAddressGetDict shows the failure messages, so the request is told not to show a toast
    // of its own.
    request->setIsNotShowToastView(true);
    auto navigation = navigationController();
    WeakRef<TLPuTongShouHuoRenXinXiVC> weakSelf = self<TLPuTongShouHuoRenXinXiVC>();
    WeakRef<SBRequest> weakRequest = request;
    // Serves as both the success and the failure callback; the reply's shape decides the outcome
    // later. An answer counts only if its request is still the one in the slot: after taps on
    // address 1 and then 3, a late answer for 1 is dropped. The request is captured weakly because
    // it is handed this closure, and a strong capture could keep it alive through itself.
    auto evaluate = [weakSelf, weakRequest, index, entry](TLBaseDataRequest& finished) {
        auto strongSelf = weakSelf.lock();
        if (strongSelf && strongSelf->_reqSaveNewAddress == weakRequest.lock())
            strongSelf->saveNewAddressGetDict(index, finished.idHandleredResult, entry);
    };
    request->reqWithViewLoadingMsgParamsUrlReqModeHttpReqTypeTimeOutSeconds(navigation ? navigation->view() : view(),
        "保存中...", params, TLComUtilReqURL::getDefaultUrl() + "/mobile" + path, 0, 0, 0, evaluate, evaluate);
}

void TLPuTongShouHuoRenXinXiVC::saveNewAddressGetDict(long index, const Json& reply, const Json& entry)
{
    // An answer that is not an object gets a toast, while an object without isSuccess "Y" is a
    // refusal by the store and gets the alert at the end.
    if (!reply.is_object()) {
        showToastWithMessage(RequestFailure::ofAnswer(reply).message());
        return;
    }
    if (JsonField::text(reply, "isSuccess") == "Y") {
        TLLocationManager::addressSaveWithDict(entry, true);
        // The mark moves only after the store has accepted the address. After a failure the
        // earlier mark stays, and the back button saves that one.
        clickedBtnFlag = markBase + index;
        updateTabelView();
        WeakRef<TLPuTongShouHuoRenXinXiVC> weakSelf = self<TLPuTongShouHuoRenXinXiVC>();
        // For 0.3 seconds the reloaded table stays visible with its new mark before the screen
        // closes. The screen may be gone by then, hence the weak reference.
        DispatchQueue::main()->after(0.3, [weakSelf] {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            if (auto navigation = strongSelf->navigationController())
                navigation->popViewControllerAnimated(true);
        });
        return;
    }
    // A refusal without words still says the save failed.
    showAlertWithTitle("提示", RequestFailure::ofAnswer(reply).message());
}

// Each address is a section with a single row, so a section number is also an index into
// addressList, and the section headers make the gaps between the cards.
std::optional<long> TLPuTongShouHuoRenXinXiVC::numberOfSectionsInTableView(UITableView&)
{
    return addressList.is_array() ? static_cast<long>(addressList.size()) : 0;
}

long TLPuTongShouHuoRenXinXiVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

std::optional<CGFloat> TLPuTongShouHuoRenXinXiVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    // All heights are measured at the first call that finds the cache empty, then served by
    // section. They follow the order of addressList, so code that replaces the list must also
    // empty this cache.
    if (marrayCellHeight.empty() && addressList.is_array())
        for (auto& entry : addressList)
            marrayCellHeight.push_back(TLAddressListCell::getAddressCellHeight(entry));
    auto section = static_cast<size_t>(indexPath.section());
    return section < marrayCellHeight.size() ? marrayCellHeight[section] : 45;
}

std::optional<CGFloat> TLPuTongShouHuoRenXinXiVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 10; }

std::optional<CGFloat> TLPuTongShouHuoRenXinXiVC::tableViewHeightForFooterInSection(UITableView&, long section)
{
    auto sections = addressList.is_array() ? static_cast<long>(addressList.size()) : 0;
    // Only the last section gets a footer: with three addresses, section 2 has 10 points and
    // sections 0 and 1 have none.
    return section == sections - 1 ? 10 : 0;
}

Ref<UITableViewCell> TLPuTongShouHuoRenXinXiVC::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    auto cell = dynamicCast<TLAddressListCell>(table.dequeueReusableCellWithIdentifier("Cell"));
    // The card background and fixed settings are made once per new cell. The mark, address and
    // closures below are set on every call, since a reused cell still carries those of another
    // section.
    if (!cell) {
        cell = std::make_shared<TLAddressListCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "Cell");
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        auto background = std::make_shared<UIImageView>();
        background->initWithFrame(
            CGRect { 10, 0, DeviceProfile::shared().screenWidth - 20, cell->frame().size.height });
        // The background starts with the new cell's initial height and must stretch with it once
        // the table gives the row its real height.
        background->autoresizingMask = UIViewAutoresizingFlexibleHeight;
        // Stretched between caps of 20 points, so the card keeps its corners as the row grows.
        if (auto card = UIImage::imageNamed("roundRect_list_quan"))
            background->setImage(card->stretchableImageWithLeftCapWidth(20, 20));
        cell->contentView()->insertSubview(background, 0);
        cell->setIsShowSelectBtn(true);
    }
    long section = indexPath.section();
    cell->setIsSelected(section == markedIndex());
    cell->setAddressDict(entryAt(section));
    WeakRef<TLPuTongShouHuoRenXinXiVC> weakSelf = self<TLPuTongShouHuoRenXinXiVC>();
    // The table holds the cell and the screen holds the table, so a strong capture of the screen
    // would form a cycle that is never freed.
    cell->selectedAddress = [weakSelf, section] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->saveNewAddress(section);
    };
    cell->editAddress = [weakSelf, section] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->editAddressBtnClick(section);
    };
    return cell;
}

// A tap on the row only clears its highlight; choosing an address goes through the cell's
// selectedAddress closure.
void TLPuTongShouHuoRenXinXiVC::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    table.deselectRowAtIndexPath(indexPath, true);
}
