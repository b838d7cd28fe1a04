/*
 * Loads a paged list from the server and shows it in a table. Setting up the screen ends with a
 * load of page 1; later loads come from pulling the table or from the retry of the failure view. A
 * reply replaces or extends dataArray, which the table reads, and a copy of it then serves to work
 * out the next page number. Replies arrive through callbacks holding the controller weakly, so one
 * that comes after the controller is gone does nothing.
 */
#include "src/account/points/TLFJiFenMingXiVC.h"

#include "src/account/centre/TLMJiFenMingXiModel.h"
#include "src/account/funds/FundsSupport.h"
#include "src/account/points/TLFJiFenMingXiCell.h"
#include "src/network/SBRequest.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJiFenMingXiVC, TULO_PROPERTY(pageIndex))

namespace {

constexpr const char* pointDetailPath = "/profile/point/pointDetail.jsp";

}

void TLFJiFenMingXiVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initVariable();
    initViews();
}

void TLFJiFenMingXiVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFJiFenMingXiVC::initVariable() { pageIndex = 1; }

// The load comes last, because its reply works on the table that initMainViews creates.
void TLFJiFenMingXiVC::initViews()
{
    initNavView();
    initMainViews();
    loadDataIsReflash(true);
}

void TLFJiFenMingXiVC::initNavView()
{
    createNavBarViewWithTitle("积分明细");
    createNavLeftBtnWithItem(std::string(), { self<TLFJiFenMingXiVC>(), &TLFJiFenMingXiVC::clickBtn });
    // Tag 0 is the value clickBtn accepts for going back; a press from a control with another tag
    // is ignored.
    if (superNavBarView && superNavBarView->btnLeft())
        superNavBarView->btnLeft()->tag = 0;
}

void TLFJiFenMingXiVC::initMainViews()
{
    dataArray = Json::array();
    view()->setBackgroundColor(UIColor::whiteColor());
    createTableViewWithFrame(screenFrameBelowBar(), UITableViewStyle::Grouped, true, true, false);
    sbTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
}

void TLFJiFenMingXiVC::clickBtn(UIControl& sender)
{
    if (sender.tag != 0)
        return;
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

long TLFJiFenMingXiVC::nextPageAfter(size_t loadedRows)
{
    // With 20 to a page, 0 rows give page 1, 20 give page 2 and 40 give page 3. A part page counts
    // as a whole one: 35 rows give (35 + 19) / 20 = 2, so page 3 is next.
    return static_cast<long>((loadedRows + pageSize - 1) / pageSize) + 1;
}

void TLFJiFenMingXiVC::didBeginLoadData(PullRefreshView& view)
{
    // A pull-down starts over even while a page is loading, and the load cancels that request. A
    // pull-up goes ahead only when finishIfHeld reports that the guard is free.
    if (view.pullType() == PullRefreshView::pullDown)
        loadDataIsReflash(true);
    else if (view.pullType() == PullRefreshView::pullUp && !view.finishIfHeld(_pageGuard))
        loadDataIsReflash(false);
}

void TLFJiFenMingXiVC::loadDataIsReflash(bool isReflash)
{
    hiddenWarningView();
    // Worked out here, on the main thread, which alone changes the rows counted.
    pageIndex = isReflash ? 1 : nextPageAfter(maryMenDianJiFenDuiHuan.size());
    Json parameters
        = { { "pageSize", pageSize }, { "currentPage", pageIndex }, { "pointType", 1 }, { "isConvert", 1 } };
    tuloShowHUD(true);
    // The earlier request is cancelled before its replacement is made, so that two replies do not
    // both change the rows.
    if (reqTotal)
        reqTotal->cancelRequest();
    reqTotal = std::make_shared<SBRequest>();
    auto navigation = navigationController();
    reqTotal->holdUntilEnded(_pageGuard);
    // The callbacks capture a weak reference, since this object holds the request and a strong one
    // would keep both alive in a circle.
    WeakRef<TLFJiFenMingXiVC> weakSelf = self<TLFJiFenMingXiVC>();
    reqTotal->reqWithViewParamsUrl(
        navigation ? navigation->view() : view(), parameters, FundsSupport::mobileAPIBase() + pointDetailPath,
        [weakSelf, isReflash](TLBaseDataRequest& request) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            const auto& reply = request.idHandleredResult;
            // This covers just a further page whose reply is not an object. A reply that is an
            // object without "isSuccess" "Y" goes on to the failure view below, as does an
            // unreadable first page.
            if (!isReflash && !reply.is_object()) {
                // An unreadable further page ends the list: the movements shown stay.
                strongSelf->tuloShowHUD(false);
                strongSelf->updatePullUp(0);
                strongSelf->didLoadFinishTableView();
                return;
            }
            if (!reply.is_object() || JsonField::textOrNumber(reply, "isSuccess") != "Y") {
                strongSelf->loadFailed();
                return;
            }
            auto rows = reply.find("pointDetail");
            // A successful reply without an array leaves dataArray as it was, on a refresh too,
            // and counts as a page of 0 rows below.
            bool hasRows = rows != reply.end() && rows->is_array();
            if (hasRows) {
                if (isReflash)
                    strongSelf->dataArray = *rows;
                else
                    for (auto& row : *rows)
                        strongSelf->dataArray.push_back(row);
            }
            strongSelf->tuloShowHUD(false);
            // Judged on all the rows held, not on this page: an empty further page leaves the list
            // showing, while an empty first page brings up the empty view.
            if (strongSelf->dataArray.empty()) {
                strongSelf->showEmptyViewWithImg(
                    UIImage::imageNamed("MT_Empty_jifen"), "您还没有相关记录", strongSelf->sbTableView);
                if (strongSelf->superViewWarning)
                    strongSelf->superViewWarning->setWarningViewType(1);
            } else {
                strongSelf->hiddenWarningView();
            }
            strongSelf->sbTableView->reloadData();
            // This copy is what the next page number is counted from. It is taken after a
            // successful reply alone, so a failure leaves the count and the rows shown in step.
            strongSelf->maryMenDianJiFenDuiHuan = strongSelf->dataArray;
            strongSelf->updatePullUp(hasRows ? rows->size() : 0);
            strongSelf->didLoadFinishTableView();
        },
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->loadFailed();
        });
}

// Takes the size of the page just received, while the rows shown are counted from dataArray, so
// dataArray must be up to date before the call.
void TLFJiFenMingXiVC::updatePullUp(size_t pageRows)
{
    if (!sbTableView || !sbTableView->pullUpView)
        return;
    // A full page of 20 suggests another may follow; 19 or fewer end the list. A total that is an
    // exact multiple of 20 therefore costs one more request, which brings no rows.
    sbTableView->pullUpView->setHasMore(pageRows > static_cast<size_t>(pageSize - 1));
    // The pull-up view stays hidden until the list holds at least one full page.
    sbTableView->pullUpView->setHidden(dataArray.size() < static_cast<size_t>(pageSize));
}

void TLFJiFenMingXiVC::loadFailed()
{
    didLoadFinishTableView();
    WeakRef<TLFJiFenMingXiVC> weakSelf = self<TLFJiFenMingXiVC>();
    // Retrying starts again from page 1, whichever page failed, and replaces the rows once it
    // succeeds.
    showNoNetWithTitle(std::nullopt, std::nullopt, view(), [weakSelf](long) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->loadDataIsReflash(true);
    });
    tuloShowHUD(false);
}

long TLFJiFenMingXiVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(dataArray.size());
}

std::optional<CGFloat> TLFJiFenMingXiVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return TLFJiFenMingXiCell::rowHeight;
}

Ref<UITableViewCell> TLFJiFenMingXiVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    // The cast gives null both when no cell is waiting for reuse and when the one returned is of
    // another type; a new cell is made in either case.
    auto cell = std::dynamic_pointer_cast<TLFJiFenMingXiCell>(
        tableView.dequeueReusableCellWithIdentifier(TLFJiFenMingXiCell::reuseIdentifier));
    if (!cell) {
        cell = std::make_shared<TLFJiFenMingXiCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, TLFJiFenMingXiCell::reuseIdentifier);
    }
    auto row = static_cast<size_t>(indexPath.row());
    // The bound check avoids reading past the rows; beyond them the cell is returned without a new
    // model.
    if (row < dataArray.size()) {
        const auto& entry = dataArray[row];
        auto model = std::make_shared<TLMJiFenMingXiModel>();
        model->pointSource = JsonField::textOrNumber(entry, "pointSource");
        model->pointDate = JsonField::textOrNumber(entry, "pointDate");
        model->point = JsonField::textOrNumber(entry, "point");
        cell->setModel(model);
    }
    return cell;
}
