/*
 * Lists the contracts page by page and opens what is tapped on a card. loadMoreRequest raises the
 * page number and starts the model; requestFinish or requestError ends the load, and a failed page
 * is taken back so that the next try asks for it again. The model's tablearray is the single
 * source for the rows, the taps and the choice between a toast and a full-screen notice.
 */
#include "src/orders/warranty/TlMyYanBaoVC.h"

#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/foundation/TLBTool.h"
#include "src/hybrid/web/TLWebViewController.h"
#include "src/network/RequestFailure.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLFDingDanXiangQingVC.h"
#include "src/orders/list/OrderListByName.h"
#include "src/orders/warranty/TLMyYanBaoCell.h"
#include "src/orders/warranty/TLYanBaoModel.h"
#include "src/ui/base/GoodsPageLink.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

TULO_REGISTER_CLASS(TlMyYanBaoVC, TULO_PROPERTY(prop27))

void TlMyYanBaoVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // The views come first: initDate starts a request, and both of its outcomes use tView without
    // testing it.
    initNecessaryViews();
    initDate();
}

void TlMyYanBaoVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TlMyYanBaoVC::initDate()
{
    model = std::make_shared<TLYanBaoModel>();
    model->initWithDelegate(std::static_pointer_cast<TLBaseRequestDelegate>(self<TlMyYanBaoVC>()));
    model->floorcount = "0";
    loadMoreRequest();
}

void TlMyYanBaoVC::initNecessaryViews()
{
    auto protectedSelf = self<TlMyYanBaoVC>();
    createNavBarViewWithTitle(std::string("我的延保"));
    createNavLeftBtnWithItem(std::string(), { protectedSelf, &TlMyYanBaoVC::btnClickBack });
    double width = OrderDetailLayout::screenWidth();
    tView = std::make_shared<TLBTableView>();
    tView->initWithFrame(
        CGRectMake(0, 64, width, ControlStyle::screenHeight() - 62), protectedSelf, UITableViewStyle::Plain);
    tView->setFuncIsPullDownValid(false, true);
    tView->setBackgroundColor(OrderDetailLayout::rgb(242, 242, 242));
    view()->addSubview(tView);
}

void TlMyYanBaoVC::btnClickBack(TLBButton&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TlMyYanBaoVC::moveFloor(int step)
{
    // Text that is no number counts as 0, and the sum stops at the limits of int instead of
    // overflowing. From "2", a step of 1 gives "3" and a step of -1 gives "1".
    model->floorcount
        = std::to_string(saturatingAdd(saturatingCast<int>(std::strtol(model->floorcount.c_str(), nullptr, 10)), step));
}

void TlMyYanBaoVC::loadMoreRequest()
{
    if (_isLoading)
        return;
    // Both requestFinish and requestError clear this flag. A new way for a load to end must clear
    // it too, or no further page would ever load.
    _isLoading = true;
    hiddenWarningView();
    // The page must be raised before the request, because the model sends floorcount as it stands.
    // The first load thus turns "0" into "1".
    moveFloor(1);
    model->Requestoflistwithcount(0);
    // Sent for each page asked for, whether or not it arrives.
    TLMyTuloBCL::sendMaiMaTuiKuanJiLuProp27(Json(prop27), Json("我的延保"));
}

void TlMyYanBaoVC::requestFinish(const Value& result, const Value&)
{
    _isLoading = false;
    tView->didLoadFinish();
    // Undoes what loadfaildshow set up after an earlier failure: its view goes and scrolling comes
    // back.
    if (noNetView) {
        noNetView->removeFromSuperview();
        noNetView = nullptr;
    }
    tView->scrollEnabled = true;
    auto* code = result.json();
    bool isEmpty
        = code && code->is_number() && JsonNumber::integerOr<long long>(*code, 0LL) == TLYanBaoModel::resultEmpty;
    // With 20 entries loaded and page 3 empty, the toast appears and the number drops from "3" to
    // "2", so the next pull-up asks for page 3 again.
    if (isEmpty && !model->tablearray.empty()) {
        showToastWithMessage(std::string("没有更多了"));
        moveFloor(-1);
    } else if (model->tablearray.empty()) {
        showEmptyViewWithImg(UIImage::imageNamed("MT_Empty_dingdan"), std::string("您还没有相关订单"));
        if (superViewWarning)
            superViewWarning->setWarningViewType(1);
    }
    tView->reloadData();
}

void TlMyYanBaoVC::requestError(const Value&, const Value&)
{
    _isLoading = false;
    tView->didLoadFinish();
    // A failed first page goes back from "1" to "0", so the refresh asks for page 1 and skips
    // nothing.
    moveFloor(-1);
    loadfaildshow();
}

void TlMyYanBaoVC::loadfaildshow()
{
    // Contracts already on show stay usable and the failure is only a toast; the full view is for
    // an empty list.
    if (!model->tablearray.empty()) {
        showToastWithMessage(RequestFailure::beingReported().message());
        return;
    }
    // The view stays up during a retry, so a second failure updates it instead of adding another
    // on top.
    if (!noNetView) {
        noNetView = std::make_shared<TLHomeNotNetView>();
        noNetView->initWithFrame(
            CGRectMake(0, 64, OrderDetailLayout::screenWidth(), ControlStyle::screenHeight() - 64));
        noNetView->delegate = std::static_pointer_cast<TLHomeNotNetViewDelegate>(self<TlMyYanBaoVC>());
        view()->addSubview(noNetView);
    }
    noNetView->showFailure(RequestFailure::beingReported());
    tView->scrollEnabled = false;
}

void TlMyYanBaoVC::didBeginLoadData(PullRefreshView& pullView)
{
    // Other pull directions load nothing.
    if (pullView.pullType() == PullRefreshView::pullUp)
        loadMoreRequest();
}

void TlMyYanBaoVC::homeNotNetViewRefresh(TLHomeNotNetView&) { loadMoreRequest(); }

long TlMyYanBaoVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    // The table is created before the model, so it may ask for its rows while model is still null.
    return model ? static_cast<long>(model->tablearray.size()) : 0;
}

std::optional<CGFloat> TlMyYanBaoVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    // The row is 310 high and the card 300, which leaves 10 points between cards.
    return rowHeight;
}

Ref<UITableViewCell> TlMyYanBaoVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    static const std::string identifier = "TLMyYanBaoCell";
    auto cell = std::dynamic_pointer_cast<TLMyYanBaoCell>(tableView.dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = std::make_shared<TLMyYanBaoCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
    }
    // Set on every pass, because a reused cell still carries the index of its former row and would
    // report taps for the wrong contract.
    cell->delegate = std::static_pointer_cast<basecelldelegate>(self<TlMyYanBaoVC>());
    cell->indexforcell = indexPath;
    auto row = static_cast<size_t>(indexPath.row());
    // A row beyond the list gets an empty card instead of a read past the end.
    cell->setDatesouce(row < model->tablearray.size() ? model->tablearray[row] : Json::object());
    return cell;
}

void TlMyYanBaoVC::pushScreen(const Ref<UIViewController>& screen)
{
    if (auto navigation = navigationController(); navigation && screen)
        navigation->pushViewController(screen, true);
}

void TlMyYanBaoVC::selectcellwithindex(const NSIndexPath& index, const Value& other)
{
    auto protectedSelf = self<TlMyYanBaoVC>();
    auto row = static_cast<size_t>(index.row());
    auto* code = other.json();
    // The row is checked again at the tap, since the index was stored when the cell was filled.
    if (row >= model->tablearray.size() || !code || !code->is_number())
        return;
    // A copy, so the entry stays valid even if the list changes while a screen is being opened.
    const auto entry = model->tablearray[row];
    switch (JsonNumber::integerOr<long long>(*code, 0LL)) {
    case TLMyYanBaoCell::contractCode: {
        auto host = TLComUtilReqURL::wapDefaultUrl();
        // The path below begins with a slash; removing those at the end of the host keeps the
        // address from containing "//" there.
        while (!host.empty() && host.back() == '/')
            host.pop_back();
        // The contract number comes from the reply: escaped, it stays one query value.
        auto url = host + "/warranty_contract.html?warrantyContraceNo="
            + TLBTool::UrlValueEncode(JsonField::textOrNumber(entry, "warrantyContraceNo"));
        auto web = std::make_shared<TLWebViewController>();
        web->initWithURL(url, "延保合同");
        web->setIsShowCloseButton(false);
        pushScreen(web);
        break;
    }
    case TLMyYanBaoCell::orderCode: {
        auto detail = std::make_shared<TLFDingDanXiangQingVC>();
        detail->strOrderId = JsonField::textOrNumber(entry, "orderId");
        detail->strShippingGroupId = JsonField::textOrNumber(entry, "shippingGroupId");
        detail->intDuration = 1;
        pushScreen(detail);
        break;
    }
    case TLMyYanBaoCell::warrantyProductCode:
    case TLMyYanBaoCell::mainProductCode: {
        // Both product areas share this case, and the code picks the pair of keys: mainProductCode
        // reads mainProductId and mainSku, the other warrantyProductId and warrantySku.
        bool isWarranty = JsonNumber::integerOr<long long>(*code, 0LL) == TLMyYanBaoCell::warrantyProductCode;
        auto screen = GoodsPage::make(
            { .goodsNo = JsonField::textOrNumber(entry, isWarranty ? "warrantyProductId" : "mainProductId"),
                .skuId = JsonField::textOrNumber(entry, isWarranty ? "warrantySku" : "mainSku"),
                .prop27 = "我的延保" });
        // When no goods page can be made from these values, the tap does nothing.
        if (!screen)
            return;
        pushScreen(screen);
        break;
    }
    default:
        break;
    }
}
