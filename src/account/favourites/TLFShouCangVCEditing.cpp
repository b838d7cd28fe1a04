// The favourites screen's edit mode, removals and the add-to-cart button with its flight.

#include "src/account/favourites/TLFShouCangVC.h"

#include "src/account/favourites/TLFSelectAllView.h"
#include "src/account/favourites/TLFShangPingCell.h"
#include "src/account/favourites/TLFShouCangTitleView.h"
#include "src/account/favourites/TLFavoritesListModel.h"
#include "src/account/favourites/TLMShouCangDianPuModel.h"
#include "src/account/favourites/TLMShouCangShangPinModel.h"
#include "src/cart/TLCartAddRequest.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/area/TLLocationManager.h"
#include "src/network/RequestFailure.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/network/TLNetWorking.h"
#include "src/shell/TLComUtilVCJump.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSRunLoop.h"
#include "platform/net/HTTPRequestOperation.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/CGPath.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// Favourites are removed by one path, whether ticked in edit mode or swiped: the chosen entries go
// into maryDelete, an alert asks for confirmation, the request is sent and waited for, and a
// success updates the lists. The cart button works on its own: the add request and the picture's
// flight start together, and the label takes its count when the flight lands. The selected tab is
// kept in typeOfCell, which is read again from the title view before each decision here. The tick
// flags live in the shared entry models, so maryDelete and those flags have to be changed
// together.
constexpr const char* goodsRemovalPath = "/mobile/profile/deleteUserCollection.jsp";
constexpr const char* shopsRemovalPath = "/mobile/profile/mall/shopCollection.jsp";
// The wait for a removal's outcome: longer than the request's own 15-second time-out, so that the request ends it.
constexpr double removalWaitSeconds = 20;
constexpr const char* flightKey = "gouwuFlight";

// Writes the flag into the model that the tab's list also holds, so a change made through a copied
// list still reaches the screen's own entries. An entry that is neither goods nor a shop is left
// alone.
void setSelectFlag(const Ref<SBModel>& entry, bool selected)
{
    if (auto goods = std::dynamic_pointer_cast<TLMShouCangShangPinModel>(entry))
        goods->isSelect = selected;
    else if (auto shop = std::dynamic_pointer_cast<TLMShouCangDianPuModel>(entry))
        shop->isSelect = selected;
}

bool selectFlag(const Ref<SBModel>& entry)
{
    if (auto goods = std::dynamic_pointer_cast<TLMShouCangShangPinModel>(entry))
        return goods->isSelect;
    if (auto shop = std::dynamic_pointer_cast<TLMShouCangDianPuModel>(entry))
        return shop->isSelect;
    // A null entry ends here too, because both casts give null for it, and counts as not ticked.
    return false;
}

// The removal body of the goods: one object per entry, a field without value left out.
Json goodsRemovalBody(const std::vector<Ref<SBModel>>& entries)
{
    // Starting from an array makes a removal without usable entries send [] instead of null.
    Json list = Json::array();
    for (auto& entry : entries) {
        auto goods = std::dynamic_pointer_cast<TLMShouCangShangPinModel>(entry);
        if (!goods)
            continue;
        // Goods with skuID "A1", no goodsNo and ID "7" become {"skuID":"A1","id":"7"}.
        Json item = Json::object();
        if (!goods->skuID.empty())
            item["skuID"] = goods->skuID;
        if (!goods->goodsNo.empty())
            item["goodsNo"] = goods->goodsNo;
        if (!goods->ID.empty())
            item["id"] = goods->ID;
        list.push_back(std::move(item));
    }
    return Json { { "delCollectionList", list } };
}

// Unlike the goods, the shops are sent as one string of merchant ids.
Json shopsRemovalBody(const std::vector<Ref<SBModel>>& entries)
{
    std::string ids;
    for (auto& entry : entries) {
        auto shop = std::dynamic_pointer_cast<TLMShouCangDianPuModel>(entry);
        if (!shop)
            continue;
        // The comma goes in only once something precedes it, so the ids 12, 34 and 56 give
        // "12,34,56" with no comma at either end.
        if (!ids.empty())
            ids += ",";
        ids += shop->merchantId;
    }
    return Json { { "merchantIds", ids }, { "isDelFlag", "Y" } };
}

// Entries are matched by identity, not by their ids: only the very objects that were picked are
// erased. If the list has been filled with new objects since, nothing in it matches, even where
// the ids are equal.
template <class Model> void eraseRemoved(std::vector<Ref<Model>>& list, const std::vector<Ref<SBModel>>& removed)
{
    std::erase_if(list, [&](const Ref<Model>& entry) {
        return std::find(removed.begin(), removed.end(), std::static_pointer_cast<SBModel>(entry)) != removed.end();
    });
}

}

void TLFShouCangVC::btnClickEdit(UIControl&) { setEditMode(!isEditing); }

// Both directions first clear the ticks and maryDelete. Entering keeps the loaded entries and
// drops only the recommendations, whereas leaving asks the server for the current tab again with
// its page counter at 0.
void TLFShouCangVC::setEditMode(bool editing)
{
    // Holds the screen alive until the method ends, whatever the calls below release.
    auto protectedSelf = self<TLFShouCangVC>();
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    removeFilterConList();
    maryDelete.clear();
    // The list is a copy but its entries are shared, so this unticks the real ones. Were a flag
    // left set, a row would look ticked without being in maryDelete.
    if (auto list = currentShouCangData()) {
        for (auto& entry : *list)
            setSelectFlag(entry, false);
    }
    auto right = btnNavRight.lock();
    if (editing) {
        // No pull-down refresh while entries are ticked.
        if (auto pullDown = sbTableView->pullDownView) {
            pullDown->stopObserving();
            pullDown->removeFromSuperview();
            sbTableView->pullDownView = nullptr;
        }
        if (right)
            right->setTitle("完成", UIControlState::Normal);
        isEditing = true;
        sbTableView->setContentOffset(CGPointZero, false);
        isShowRecommend = false;
        intCurrentPageLike = 0;
        maryUrLikeList.clear();
        // With the recommendations dropped, a complete goods list has nothing left to page, so the
        // pull-up must stop offering more.
        if (isLastPage) {
            if (auto pullUp = sbTableView->pullUpView)
                pullUp->setHasMore(false);
        }
        updateSelectViewData();
        updateViewsIsShouCang(true, false);
        sbTableView->didLoadFinish();
        viewNavTitile->setIntCurrentTitleType(1);
        if (superUpToTopBtn)
            superUpToTopBtn->setFrame(CGRectMake(width - 51, height - 95, 44, 44));
        btnGouWu->setHidden(true);
    } else {
        if (right)
            right->setTitle("编辑", UIControlState::Normal);
        isEditing = false;
        viewNavTitile->setIntCurrentTitleType(2);
        if (superUpToTopBtn)
            superUpToTopBtn->setFrame(CGRectMake(width - 51, height - 51, 44, 44));
        getShouCangDataAndCellType();
        // Only the shops tab takes this branch; the value 4, for no selected tab, goes on to the
        // goods request.
        if (typeOfCell == 2) {
            intCurrentPageShop = 0;
            req_URL_DianPu();
        } else {
            intCurrentPageProduct = 0;
            req_URL_Shangping();
        }
        sbTableView->setFuncIsPullDownValid(true, false);
    }
    for (auto& cell : sbTableView->visibleCells()) {
        if (auto goodsCell = std::dynamic_pointer_cast<TLFShangPingCell>(cell))
            goodsCell->isAnimation = true;
    }
}

// Relies on the cell having switched its entry's flag before the call: the flag is only read here,
// and maryDelete is brought into line with it. The size of maryDelete is then the count shown in
// the selection bar.
void TLFShouCangVC::didClickedShouCangCell(TLFShouCangCell& cell)
{
    if (!isEditing)
        return;
    auto list = currentShouCangData();
    auto path = cell.indexPath();
    // The row is checked against the list as it is now, since a cell may have no index path or may
    // point past a list that has become shorter.
    if (!list || list->empty() || !path || path->row() < 0 || static_cast<size_t>(path->row()) >= list->size())
        return;
    auto entry = (*list)[static_cast<size_t>(path->row())];
    if (selectFlag(entry)) {
        // The search keeps an entry from being added twice, which would inflate both the count and
        // the question in the alert.
        if (std::find(maryDelete.begin(), maryDelete.end(), entry) == maryDelete.end())
            maryDelete.push_back(entry);
    } else {
        std::erase(maryDelete, entry);
    }
    getShouCangDataAndCellType();
    viewOfSelectAll->selectNum(static_cast<long>(maryDelete.size()), typeOfCell == 1);
}

std::optional<bool> TLFShouCangVC::tableViewCanEditRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // Swiping is limited to section 0, whose rows index the favourites list, and is off in edit
    // mode, where ticking does the choosing.
    return indexPath.section() == 0 && !isEditing && currentShouCangCount() > 0;
}

std::optional<UITableViewCellEditingStyle> TLFShouCangVC::tableViewEditingStyleForRowAtIndexPath(
    UITableView&, const NSIndexPath&)
{
    return UITableViewCellEditingStyle::Delete;
}

std::optional<std::string> TLFShouCangVC::tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(
    UITableView&, const NSIndexPath&)
{
    return std::string("取消\n收藏");
}

void TLFShouCangVC::tableViewCommitEditingStyle(
    UITableView&, UITableViewCellEditingStyle style, const NSIndexPath& indexPath)
{
    auto list = currentShouCangData();
    if (style != UITableViewCellEditingStyle::Delete || !list || indexPath.row() < 0
        || static_cast<size_t>(indexPath.row()) >= list->size())
        return;
    // Replaces whatever was chosen before, so a swipe removes just its own row. Nothing is sent
    // until the alert is confirmed.
    maryDelete = { (*list)[static_cast<size_t>(indexPath.row())] };
    showDeleteAlertView();
}

// Asks about the entries in maryDelete, which has to be filled beforehand; when it is empty, a
// message appears instead of the question. An alert still on show is dismissed first, so that at
// most one is held.
void TLFShouCangVC::showDeleteAlertView()
{
    if (alertDeleteView) {
        alertDeleteView->dismiss();
        alertDeleteView = nullptr;
    }
    getShouCangDataAndCellType();
    std::string noun = typeOfCell == 2 ? "店铺" : "商品";
    if (maryDelete.empty()) {
        showAlertWithMessage("数据操作异常，请重试");
        return;
    }
    // One product gives "确定删除此商品吗？", three give "确认删除这3个商品吗？", and on the shops tab the noun is
    // 店铺.
    auto question = maryDelete.size() == 1 ? "确定删除此" + noun + "吗？"
                                           : "确认删除这" + std::to_string(maryDelete.size()) + "个" + noun + "吗？";
    alertDeleteView = std::make_shared<TLCusomAlertView>();
    alertDeleteView->initWithContentView(
        nullptr, question, std::nullopt, false, self<TLFShouCangVC>(), std::string("取消"), { "确定" });
    alertDeleteView->tag = alertTag;
    alertDeleteView->show();
}

// Button 1 confirms and button 0 cancels. If the removal fails, the rows and maryDelete stay as
// they are, so the ticks survive in edit mode.
void TLFShouCangVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView&, long buttonIndex)
{
    auto protectedSelf = self<TLFShouCangVC>();
    alertDeleteView = nullptr;
    getShouCangDataAndCellType();
    // Taken before the removal, because the wait inside it keeps the main run loop turning and
    // other events can be handled meanwhile.
    bool isShops = typeOfCell == 2;
    if (buttonIndex == 1) {
        // A copy, because maryDelete can change during the wait, while the request and the
        // clean-up afterwards must deal with the same entries.
        auto removed = maryDelete;
        if (req_deleteCollectionArray(removed))
            afterRemoval(removed);
        if (isShops)
            updateViewsIsShouCang(true, false);
    } else if (buttonIndex == 0 && !isEditing) {
        // Closes the swiped row's delete button. In edit mode a cancel leaves everything as it
        // was, so that the choice can still be altered.
        sbTableView->setEditing(false, true);
    }
}

// Runs only after the server has confirmed. Goods are also taken out of the favourites kept in the
// local file; shops are erased from the list in memory alone. Outside edit mode the goods are then
// requested again, but the shops are not.
void TLFShouCangVC::afterRemoval(const std::vector<Ref<SBModel>>& removed)
{
    getShouCangDataAndCellType();
    if (typeOfCell == 1) {
        auto local = std::make_shared<TLFavoritesListModel>();
        local->readFile();
        for (auto& entry : removed) {
            if (auto goods = std::dynamic_pointer_cast<TLMShouCangShangPinModel>(entry))
                local->delFavoriteWithSkuID(goods->skuID, goods->goodsNo);
        }
        isDeleSucc = true;
        eraseRemoved(maryShangPingInfo, removed);
    } else if (typeOfCell == 2) {
        eraseRemoved(maryDianPuInfo, removed);
    }
    maryDelete.clear();
    if (isEditing) {
        WeakRef<TLFShouCangVC> weakSelf = self<TLFShouCangVC>();
        DispatchQueue::main()->after(emptyStripDelay, [weakSelf] {
            auto strongSelf = weakSelf.lock();
            // Edit mode may have been left during the delay; without this check the tab would be
            // requested a second time.
            if (strongSelf && strongSelf->isEditing)
                strongSelf->setEditMode(false);
        });
    } else if (typeOfCell == 1) {
        intCurrentPageProduct = 0;
        req_URL_Shangping();
    }
}

// Turns the main run loop until an outcome arrives, so the callbacks can run while the caller is
// held here. A false result covers a refusal, an expired session, a failure and a time-out; of
// these, only a lost connection and a time-out cause the tab to be read again.
bool TLFShouCangVC::req_deleteCollectionArray(const std::vector<Ref<SBModel>>& entries)
{
    getShouCangDataAndCellType();
    bool isShops = typeOfCell == 2;
    auto request = std::make_shared<TLNetWorking>();
    // The outcome outlives the screen if it goes while the request runs.
    auto done = std::make_shared<bool>(false);
    // Stays false unless a success callback sets it, so an expired session ends the wait as not
    // removed. Like the other two flags it is captured by shared pointer, so a callback that comes
    // after this method has returned still writes to valid memory.
    auto removed = std::make_shared<bool>(false);
    auto lost = std::make_shared<bool>(false);
    // An expired session runs neither callback; its block ends the wait.
    request->sessionTimeoutBlock = [done] { *done = true; };
    auto url = TLComUtilReqURL::getDefaultUrl() + (isShops ? shopsRemovalPath : goodsRemovalPath);
    request->netWorkWithView(
        view(), url, isShops ? shopsRemovalBody(entries) : goodsRemovalBody(entries),
        [done, removed, isShops](const Ref<TLNetWorking>& finished, const Ref<HTTPRequestOperation>&) {
            const auto& reply = finished->responseObject();
            auto result = reply.is_object() ? reply.find("result") : reply.end();
            *removed = isShops || (result != reply.end() && *result == "Y");
            *done = true;
        },
        [done, lost](const Ref<TLNetWorking>&, const Ref<HTTPRequestOperation>&) {
            *lost = RequestFailure::beingReported().kind == RequestFailure::Kind::Network;
            *done = true;
        });
    bool hasEnded = NSRunLoop::mainRunLoop().runUntil([done] { return *done; }, removalWaitSeconds);
    if (!hasEnded)
        request->cancelAllRequest();
    // A removal whose answer was lost (or never came) may have been made: the list is read again, so that it shows
    // what the store holds rather than the rows as they were before the tap.
    if (!hasEnded || *lost) {
        auto weakSelf = this->weakSelf<TLFShouCangVC>();
        // Queued rather than called directly, so that the alert's handler finishes with the
        // present lists before the tab starts again.
        DispatchQueue::main()->async([weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->restartCurrentTab();
        });
        return false;
    }
    return *removed;
}

// The ids are emptied when there are no goods, so those of an earlier tap are not sent again. The
// flight starts without waiting for the server's answer.
void TLFShouCangVC::addToCart(const Ref<TLMShouCangShangPinModel>& goods, const Ref<UIImage>& picture, CGPoint start)
{
    strSkuId = goods ? goods->skuID : std::string();
    strGoodsNo = goods ? goods->goodsNo : std::string();
    isHaiWaiGou = goods && goods->goodsType == "28";
    btnGouWu->setHidden(false);
    req_URL_addCart();
    // The start is in the table's scrolling coordinates, but the picture's layer sits in the
    // screen's view. With the table at the view's origin and scrolled by 600, the point (20, 900)
    // becomes (20, 300).
    auto from = sbTableView->convertPointToView(start, view());
    initPointWithStart(from, btnGouWu->center(), picture);
}

void TLFShouCangVC::req_URL_addCart()
{
    // A new tap calls off the add request before it, so requestAddCart refers to the latest one
    // only.
    if (requestAddCart)
        requestAddCart->cancelRequest();
    auto request = std::make_shared<TLCartAddRequest>();
    requestAddCart = request;
    request->strSkuID = strSkuId;
    request->strGoodsNo = strGoodsNo;
    // Without a preferred address, or without its third-level code, the district is sent as an
    // empty string.
    auto area = TLLocationManager::getPrefreceAddressModel();
    request->strDistrictCode = area ? area->addressLevelCode3.value_or("") : std::string();
    request->intNumber = 1;
    request->intGoodsType = 0;
    request->isHaiWaiGou = isHaiWaiGou;
    WeakRef<TLFShouCangVC> weakSelf = self<TLFShouCangVC>();
    request->reqWithView(
        view(),
        [weakSelf](TLBaseDataRequest& finished) {
            auto strongSelf = weakSelf.lock();
            auto* cart = dynamic_cast<TLCartAddRequest*>(&finished);
            if (strongSelf && cart)
                strongSelf->requestFinish(*cart, cart->idHandleredResult);
        },
        [weakSelf](TLBaseDataRequest& failed) {
            auto strongSelf = weakSelf.lock();
            auto* cart = dynamic_cast<TLCartAddRequest*>(&failed);
            if (strongSelf && cart)
                strongSelf->requestError(*cart, cart->idHandleredResult);
        });
}

// A reply without totalCount changes nothing. Otherwise cnt is stored for the cart button's label
// and the same total is passed to the application delegate; "12" and 12 both give the badge "12",
// while a value of another type leaves that badge untouched.
void TLFShouCangVC::requestFinish(TLCartAddRequest&, const Json& resultData)
{
    auto total = resultData.is_object() ? resultData.find("totalCount") : resultData.end();
    if (total == resultData.end())
        return;
    cnt = JsonDescription::intValue(*total);
    // The count comes as text or as a number; either is the tab bar's badge.
    std::string text = total->is_string() ? total->get<std::string>()
        : total->is_number()              ? JsonDescription::describe(*total)
                                          : std::string();
    if (text.empty())
        return;
    auto application = std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
    // The delegate is reached by selector, and only if it answers to it, so this screen needs no
    // knowledge of its class.
    if (application && application->respondsToSelector("setBadgeNumber:"))
        application->performSelector("setBadgeNumber:", { Value(text) });
}

void TLFShouCangVC::requestError(TLCartAddRequest&, const Json&)
{
    showToastWithMessage(std::string("加入购物车失败"));
}

void TLFShouCangVC::initPointWithStart(CGPoint start, CGPoint end, const Ref<UIImage>& image)
{
    auto layer = CALayer::layer();
    layer->setFrame(CGRectMake(start.x, start.y, 40, 40));
    layer->contents = image;
    // Layers are queued in starting order. As the flights all last equally long, the first in the
    // queue is also the first to land, which is what animationDidStop relies on.
    gouwuLayers.push_back(layer);
    view()->layer()->addSublayer(layer);
    auto path = CGPath::create();
    path->moveToPoint(start);
    // The control point has the end's x and the start's y, so the picture sets off sideways and
    // drops onto the button. From (40, 300) to (331, 638) the control point is (331, 300), and the
    // curve's midpoint is about (258, 385).
    path->addQuadCurveToPoint(CGPointMake(end.x, start.y), end);
    auto flight = CAKeyframeAnimation::animationWithKeyPath("position");
    flight->path = path;
    // Together with the fill mode this holds the picture at the end of its path; otherwise it
    // would jump back to the start before its layer is removed.
    flight->removedOnCompletion = false;
    flight->fillMode = kCAFillModeBoth;
    flight->duration = flightSeconds;
    flight->delegate = self<TLFShouCangVC>();
    layer->addAnimation(flight, flightKey);
}

void TLFShouCangVC::animationDidStop(CAAnimation&, bool)
{
    auto protectedSelf = self<TLFShouCangVC>();
    if (!gouwuLayers.empty()) {
        gouwuLayers.front()->removeFromSuperlayer();
        gouwuLayers.erase(gouwuLayers.begin());
    }
    // The button moves from -5 to 5 points and back in half a second altogether. This animation is
    // given no delegate, so its end does not call this method again.
    auto bounce = CABasicAnimation::animationWithKeyPath("transform.translation.y");
    bounce->duration = 0.25;
    bounce->fromValue = Value(-5.0);
    bounce->toValue = Value(5.0);
    bounce->autoreverses = true;
    btnGouWu->layer()->addAnimation(bounce, "shake");
    updateBadge();
}

void TLFShouCangVC::updateBadge()
{
    if (cnt >= 1) {
        labGouNum->setHidden(false);
        labGouNum->setText(cnt > 99 ? std::string("99+") : std::to_string(cnt));
    } else {
        labGouNum->setText(std::to_string(cnt));
    }
}

void TLFShouCangVC::btnJumtToGowClick(UIControl&)
{
    VCJump::toNewGouWuCheVCFromNav(navigationController(), Value(Json { { "prop27", "商品收藏" } }));
}

// Past one and a half screens, which is 1200 points at a height of 800, the back-to-top button
// appears and the cart button makes room for it. The cart button then moves from y 749 to 698,
// leaving 7 points between the two 44-point buttons when the other one is at its place outside
// edit mode.
void TLFShouCangVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    bool isFar = scrollView.contentOffset().y / height >= 1.5;
    if (superUpToTopBtn)
        superUpToTopBtn->setHidden(!isFar);
    auto cart = btnGouWu;
    if (!cart)
        return;
    auto frame = CGRectMake(width - 51, isFar ? height - 102 : height - 51, 44, 44);
    // The block captures the button and the frame by value, so it does not depend on the screen.
    UIView::animateWithDuration(0.5, [cart, frame] { cart->setFrame(frame); });
}
