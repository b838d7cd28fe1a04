/*
 * Shows the user's reservations, loads them page by page and carries out the action of a row's
 * button. viewDidLoad asks for the first page; the answers arrive in requestFinished,
 * requestMoreFinished or requestFailed, which update `dataArray` and the paging flags and then
 * refresh what is on screen. Each reservation is a table section with a single row, and while
 * `showIndicator` is true one more section follows with the load-more row. When that row comes
 * into view, `isLoading` and `isLoadMoreFailed` decide whether the next page may be asked for.
 */
#include "src/account/history/TLMyYuYueVC.h"

#include "src/account/history/TLMyYuYueCell.h"
#include "src/account/history/TLMyYuYueModel.h"
#include "src/account/history/TLMyYuYueRequest.h"
#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/network/RequestFailure.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/orders/detail/TLFDingDanXiangQingVC.h"
#include "src/shell/TLComUtilVCJump.h"
#include "src/ui/base/GoodsPageLink.h"
#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMyYuYueVC, TULO_PROPERTY(prop27))

namespace {

constexpr const char* loadMoreIdentifier = "loadMoreCell";

}

TLMyYuYueVC::~TLMyYuYueVC()
{
    // `reqTotal` is the add-to-cart request. The list request needs no call here, since
    // TLMyYuYueRequest cancels its own transport when it is destroyed.
    if (reqTotal)
        reqTotal->cancelRequest();
}

void TLMyYuYueVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    dataArray.clear();
    initNecessaryViews();
    initTableView();
    pageIndex = 1;
    post_yuYueList_URL();
}

void TLMyYuYueVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLMyYuYueVC::initNecessaryViews()
{
    createNavBarViewWithTitle(std::string("我的预约"));
    createNavLeftBtnWithItem(std::string(), TLBControlAction { self<TLMyYuYueVC>(), &TLMyYuYueVC::btnClickBack });
}

// Creates the table on the first call; later calls only reset its inset and frame and reload it.
// The request callbacks can therefore call it each time `dataArray` has changed.
void TLMyYuYueVC::initTableView()
{
    // The 64 points left free at the top are also taken off the height, so the table ends at the
    // bottom of the screen: 568 points of screen give a table 504 high.
    auto frame = CGRectMake(0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64);
    if (yuYueTableView) {
        yuYueTableView->setContentInset(UIEdgeInsetsZero);
        yuYueTableView->setFrame(frame);
        yuYueTableView->reloadData();
        return;
    }
    yuYueTableView = std::make_shared<UITableView>();
    yuYueTableView->initWithFrame(frame, UITableViewStyle::Plain);
    yuYueTableView->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    yuYueTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRectZero);
    yuYueTableView->setTableFooterView(footer);
    yuYueTableView->setDataSource(self<TLMyYuYueVC>());
    yuYueTableView->setDelegate(self<TLMyYuYueVC>());
    view()->addSubview(yuYueTableView);
}

void TLMyYuYueVC::showNoDataView()
{
    showEmptyViewWithImg(UIImage::imageNamed("MT_Empty_dingdan"), std::string("您暂无预约商品"));
    if (superViewWarning)
        superViewWarning->setWarningViewType(1);
}

// Serves the first load and also the reload from the no-network view, so it resets the paging
// state itself. `shouldUpdateTable` stays false until a first page with reservations arrives,
// which keeps post_yuYueListMore_URL from sending a further page before then.
void TLMyYuYueVC::post_yuYueList_URL()
{
    pageIndex = 1;
    shouldUpdateTable = false;
    isLoading = true;
    MBProgressHUD::showHUDAddedTo(view(), true);
    listRequest = std::make_shared<TLMyYuYueRequest>();
    listRequest->initWithDelegate(self<TLMyYuYueVC>());
    listRequest->request(1, false);
}

void TLMyYuYueVC::post_yuYueListMore_URL()
{
    isLoading = true;
    if (!shouldUpdateTable) {
        showIndicator = false;
        return;
    }
    // Despite its name, this is raised as soon as a further page is asked for. While it is set,
    // tableViewWillDisplayCell does not ask again; requestMoreFinished and requestFailed clear it.
    isLoadMoreFailed = true;
    // Counted up before sending and taken back by requestFailed. If page 3 fails, the index
    // returns to 2 and the next attempt asks for page 3 again, so no page is skipped.
    ++pageIndex;
    if (!listRequest) {
        listRequest = std::make_shared<TLMyYuYueRequest>();
        listRequest->initWithDelegate(self<TLMyYuYueVC>());
    }
    listRequest->request(pageIndex, true);
}

// Puts the work off to a later turn of the main queue, so the caller's own callback finishes
// first. The weak reference keeps a waiting block from prolonging the life of the screen.
void TLMyYuYueVC::loadMore()
{
    WeakRef<TLMyYuYueVC> weakSelf = self<TLMyYuYueVC>();
    DispatchQueue::main()->async([weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->post_yuYueListMore_URL();
    });
}

void TLMyYuYueVC::requestFinished(TLQGBaseDataRequest& request, const Value& resultData)
{
    // Keeps the screen alive to the end of the method, even if something called below releases the
    // last other reference.
    auto protectedSelf = self<TLMyYuYueVC>();
    hiddenWarningView();
    TLMyTuloBCL::sendMaiMaYuYueWithProp27(Json(prop27));
    auto* reservations = dynamic_cast<TLMyYuYueRequest*>(&request);
    auto* list = resultData.json();
    if (reservations && list && list->is_array()) {
        if (!reservations->models.empty()) {
            // More than nine models means a full page of ten, so there may be more to load. A
            // total of exactly twenty still shows the load-more row after page 2; page 3 then
            // comes back empty and requestMoreFinished removes the row.
            showIndicator = reservations->models.size() > 9;
            shouldUpdateTable = true;
            isLoading = false;
        }
        // Assigned for an empty page too, so that a first page without reservations empties the
        // list and leads to the no-data view below.
        dataArray = reservations->models;
    }
    if (!dataArray.empty())
        initTableView();
    else
        showNoDataView();
    MBProgressHUD::hideAllHUDsForView(view(), true);
}

void TLMyYuYueVC::requestMoreFinished(TLQGBaseDataRequest& request, const Value& resultData)
{
    auto protectedSelf = self<TLMyYuYueVC>();
    hiddenWarningView();
    TLMyTuloBCL::sendMaiMaYuYueWithProp27(Json(prop27));
    auto* reservations = dynamic_cast<TLMyYuYueRequest*>(&request);
    auto* list = resultData.json();
    if (reservations && list && list->is_array()) {
        isLoadMoreFailed = false;
        if (!reservations->models.empty()) {
            showIndicator = reservations->models.size() > 9;
            // Appended, because `models` holds only the page just received. Ten reservations shown
            // and a page of four give fourteen, and the load-more row goes since four is not a
            // full page.
            dataArray.insert(dataArray.end(), reservations->models.begin(), reservations->models.end());
        } else {
            showIndicator = false;
        }
    } else {
        // An unreadable further page ends the list: the reservations shown stay, and the loading row goes rather
        // than turning with nothing on its way.
        isLoadMoreFailed = false;
        showIndicator = false;
    }
    if (!dataArray.empty())
        initTableView();
    else
        showNoDataView();
    isLoading = false;
}

void TLMyYuYueVC::requestFailed(TLQGBaseDataRequest&, const Value&)
{
    auto protectedSelf = self<TLMyYuYueVC>();
    TLMyTuloBCL::sendMaiMaYuYueWithProp27(Json(prop27));
    MBProgressHUD::hideAllHUDsForView(view(), true);
    // Noted before the index is taken back: when page 2 fails the index drops to 1 and could no
    // longer be told from a first page.
    bool wasFurtherPage = pageIndex > 1;
    if (pageIndex > 1)
        --pageIndex;
    if (wasFurtherPage && !dataArray.empty()) {
        // A further page that failed (the request has said so) leaves the reservations shown and nothing on its
        // way: the next time the load-more row comes into view it asks for that page again, and the row shown now
        // waits for a tap that does the same.
        isLoading = false;
        isLoadMoreFailed = false;
        if (yuYueTableView) {
            // Reservations fill sections 0 to size - 1, so the load-more row is row 0 of section
            // size. The table returns null for a row that is not on screen, hence the check before
            // its state is changed.
            auto row = std::dynamic_pointer_cast<TLLoadMoreCell>(yuYueTableView->cellForRowAtIndexPath(
                NSIndexPath::indexPathForRow(0, static_cast<long>(dataArray.size()))));
            if (row)
                row->setCellState(TLLoadMoreCell::stateTapToLoad);
        }
        return;
    }
    // A failed first page leaves nothing to page on from, so the no-network view is shown with the
    // first load as its reload action.
    showNoNetOnSelfWithReload(&TLMyYuYueVC::post_yuYueList_URL);
}

void TLMyYuYueVC::yuYueButtonClicked(const Ref<TLMyYuYueModel>& model)
{
    if (!model)
        return;
    // Works the action out again from the model's states with the function that chose the button's
    // title. A pair that matches no state gives None, and the press does nothing.
    switch (TLMyYuYueCell::lookOf(model->userReserveState, model->reserveState).action) {
    case TLMyYuYueCell::Action::AddToCart:
        post_cartAdd_URL(model);
        break;
    case TLMyYuYueCell::Action::OrderDetail:
        pushOrderDetailVC(model);
        break;
    case TLMyYuYueCell::Action::GoodsPage:
        pushGoodsPage(model);
        break;
    case TLMyYuYueCell::Action::None:
        break;
    }
}

void TLMyYuYueVC::post_cartAdd_URL(const Ref<TLMyYuYueModel>& model)
{
    // Only one add-to-cart request is held at a time; another press cancels the earlier one before
    // sending its own.
    if (reqTotal) {
        reqTotal->cancelRequest();
        reqTotal = nullptr;
    }
    auto request = std::make_shared<SBRequest>();
    reqTotal = request;
    if (auto navigation = navigationController())
        request->setNetHUDShowView(navigation->view());
    request->setReqUrl(TLComUtilReqURL::getDefaultUrl() + "/mobile" + cartAddPath);
    request->setReqParams(Json { { "skuID", model->skuId }, { "goodsNo", model->productId }, { "number", "1" } });
    WeakRef<TLMyYuYueVC> weakSelf = self<TLMyYuYueVC>();
    // Handles both success and failure, so a failed request that still carries a JSON object gets
    // its message shown. A result that is not an object ends here without an alert.
    auto finish = [weakSelf](TLBaseDataRequest& finished, long long) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        Json reply = finished.idHandleredResult;
        if (!reply.is_object())
            return;
        // Both fields must be "Y" for the goods to count as added; any other object goes to the
        // message at the end.
        if (JsonField::textOrNumber(reply, "isSuccess") == "Y" && JsonField::textOrNumber(reply, "isSubmit") == "Y") {
            auto count = JsonField::textOrNumber(reply, "totalCount");
            auto delegate = std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
            // The app delegate is reached by selector name, so its type is not needed here. The
            // badge is left alone when the reply gives no count or the delegate does not answer to
            // the selector.
            if (!count.empty() && delegate && delegate->respondsToSelector("setBadgeNumber:"))
                delegate->performSelector("setBadgeNumber:", { Value(count) });
            // Held in a member while the alert is up; alertViewClickedButtonAtIndex lets go of it.
            strongSelf->alertCart = std::make_shared<UIAlertView>();
            strongSelf->alertCart->initWithTitle(
                "", "加入购物车成功！", strongSelf, std::string("知道了"), { "去购物车" });
            strongSelf->alertCart->show();
            return;
        }
        strongSelf->showAlertWithMessage(RequestFailure::ofAnswer(reply).message());
    };
    request->reqSuccess(finish, finish, [](TLBaseDataRequest&) {});
}

void TLMyYuYueVC::alertViewClickedButtonAtIndex(UIAlertView&, long buttonIndex)
{
    alertCart = nullptr;
    // Index 0 is the cancel button "知道了", which only closes the alert; index 1 is "去购物车", the
    // first of the other buttons.
    if (buttonIndex == 1)
        VCJump::toNewGouWuCheVCFromNav(navigationController(), Value(Json { { "prop27", "我的预约" } }));
}

void TLMyYuYueVC::pushOrderDetailVC(const Ref<TLMyYuYueModel>& model)
{
    auto detail = std::make_shared<TLFDingDanXiangQingVC>();
    detail->strOrderId = model->orderId;
    if (auto navigation = navigationController())
        navigation->pushViewController(detail, true);
}

// Reached in two ways: from the button of an ended reservation, and from a tap on any reservation
// row whatever its state.
void TLMyYuYueVC::pushGoodsPage(const Ref<TLMyYuYueModel>& model)
{
    GoodsPage::open(
        navigationController(), { .goodsNo = model->productId, .skuId = model->skuId, .prop27 = "我的预约" });
}

void TLMyYuYueVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

std::optional<long> TLMyYuYueVC::numberOfSectionsInTableView(UITableView&)
{
    // Ten reservations with the indicator on give eleven sections, and section 10 is the load-more
    // row. The height, cell, display and selection methods rely on this same layout.
    return static_cast<long>(dataArray.size()) + (showIndicator ? 1 : 0);
}

long TLMyYuYueVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

std::optional<CGFloat> TLMyYuYueVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    return indexPath.section() < static_cast<long>(dataArray.size()) ? TLMyYuYueCell::rowHeight : 40;
}

std::optional<CGFloat> TLMyYuYueVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // The first section gets practically no header, so the first reservation sits at the top of
    // the table; the later sections, the load-more one included, are set 10 points apart.
    return section == 0 ? 0.0001 : 10;
}

Ref<UIView> TLMyYuYueVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    if (section == 0)
        return nullptr;
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), 10));
    header->setBackgroundColor(UIColor::clearColor());
    return header;
}

Ref<UITableViewCell> TLMyYuYueVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    auto section = static_cast<size_t>(indexPath.section());
    if (section >= dataArray.size()) {
        auto cell = std::dynamic_pointer_cast<TLLoadMoreCell>(
            tableView.dequeueReusableCellWithIdentifier(loadMoreIdentifier));
        if (!cell) {
            cell = std::make_shared<TLLoadMoreCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, loadMoreIdentifier);
        }
        cell->delegate = self<TLMyYuYueVC>();
        cell->setCellState(isLoadMoreFailed ? TLLoadMoreCell::stateTapToLoad : TLLoadMoreCell::stateLoading);
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<TLMyYuYueCell>(
        tableView.dequeueReusableCellWithIdentifier(TLMyYuYueCell::reuseIdentifier));
    if (!cell) {
        cell = std::make_shared<TLMyYuYueCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, TLMyYuYueCell::reuseIdentifier);
        // Set once, when the cell is made, because these do not differ between reservations; the
        // screen and the model are set below on each use.
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->contentView()->setBackgroundColor(UIColor::whiteColor());
    }
    cell->vc = self<TLMyYuYueVC>();
    cell->setModel(dataArray[section]);
    return cell;
}

void TLMyYuYueVC::tableViewWillDisplayCell(UITableView&, UITableViewCell&, const NSIndexPath& indexPath)
{
    if (dataArray.empty() || indexPath.section() != static_cast<long>(dataArray.size()))
        return;
    // `isLoading` also covers the first page, while `isLoadMoreFailed` covers a further page
    // already on its way.
    if (!showIndicator || isLoading || isLoadMoreFailed)
        return;
    // Outside the display callback; a second display before it runs finds the page asked already.
    WeakRef<TLMyYuYueVC> weakSelf = self<TLMyYuYueVC>();
    DispatchQueue::main()->async([weakSelf] {
        auto strongSelf = weakSelf.lock();
        if (strongSelf && strongSelf->showIndicator && !strongSelf->isLoading && !strongSelf->isLoadMoreFailed)
            strongSelf->post_yuYueListMore_URL();
    });
}

void TLMyYuYueVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto section = static_cast<size_t>(indexPath.section());
    // A tap on the load-more section falls outside the range and opens nothing from here.
    if (section < dataArray.size())
        pushGoodsPage(dataArray[section]);
}
