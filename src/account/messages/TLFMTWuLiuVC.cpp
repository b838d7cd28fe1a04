/*
 * Fetches the user's shipping events when the view loads and shows them as rows of a plain table.
 * viewDidLoad builds the bars and the table before it starts the request, because the reply
 * handlers use sbTableView. The success handler appends the reply's events to maryWuliu, which the
 * row count, the cells and the tap handler read by row index. A tap creates the tracking screen by
 * its registered name and hands it the ids by key, so its class need not be included here.
 */
#include "src/account/messages/TLFMTWuLiuVC.h"

#include "src/account/messages/TLFMTWuLiuCell.h"
#include "src/account/messages/TLFMTWuLiuRequest.h"
#include "src/account/messages/TLMMTWuLiuListModel.h"
#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/foundation/NamedSetters.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

TULO_REGISTER_CLASS(TLFMTWuLiuVC, TULO_PROPERTY(prop27))

void TLFMTWuLiuVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    maryWuliu.clear();
    createNavBarViewWithTitle("物流信息");
    createNavLeftBtnWithItem(std::string(), { self<TLFMTWuLiuVC>(), &TLFMTWuLiuVC::btnClickBack });
    createTableViewWithStyle(UITableViewStyle::Plain);
    sbTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    req_URL_XiaoxiWuLiu();
}

void TLFMTWuLiuVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFMTWuLiuVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFMTWuLiuVC::req_URL_XiaoxiWuLiu()
{
    hiddenWarningView();
    if (!reqWuLiu)
        reqWuLiu = std::make_shared<TLFMTWuLiuRequest>();
    reqWuLiu->setHttpReqType(0);
    reqWuLiu->setNetHUDShowView(view());
    reqWuLiu->setCanCanCelForHUD(false);
    reqWuLiu->setIsMask(true);
    // The screen owns the request, so handlers that held the screen strongly would form a cycle
    // with it. With a weak reference, a reply that comes after the screen is gone is dropped.
    WeakRef<TLFMTWuLiuVC> weakSelf = self<TLFMTWuLiuVC>();
    reqWuLiu->reqSuccess(
        [weakSelf](TLBaseDataRequest& finished, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // Events are added to those already held. The retry follows a failure, which adds
            // nothing, so its reply still starts from an empty list.
            for (auto& event : static_cast<TLFMTWuLiuRequest&>(finished).maryWuliuRequest)
                strongSelf->maryWuliu.push_back(event);
            if (!strongSelf->maryWuliu.empty())
                strongSelf->hiddenWarningView();
            else
                strongSelf->showEmptyViewWithImg(
                    UIImage::imageNamed("MT_Empty_tongzhi"), "您还没有物流信息", strongSelf->sbTableView);
            strongSelf->didLoadFinishTableView();
            strongSelf->sbTableView->reloadData();
            TLMyTuloBCL::sendMaiMaWuLiuXinXiWithProp27(Json(strongSelf->prop27), Json("物流信息"));
        },
        [weakSelf](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->didLoadFinishTableView();
            WeakRef<TLFMTWuLiuVC> retrySelf = strongSelf;
            // The closure can outlive this call; capturing strongSelf instead would keep the
            // screen alive for as long as the closure is kept.
            strongSelf->showNoNetWithTitle(std::nullopt, std::nullopt, strongSelf->sbTableView, [retrySelf](long) {
                if (auto screen = retrySelf.lock())
                    screen->req_URL_XiaoxiWuLiu();
            });
        },
        nullptr);
}

long TLFMTWuLiuVC::tableViewNumberOfRowsInSection(UITableView&, long) { return static_cast<long>(maryWuliu.size()); }

std::optional<CGFloat> TLFMTWuLiuVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return TLFMTWuLiuCell::rowHeight;
}

std::optional<CGFloat> TLFMTWuLiuVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 0; }

Ref<UITableViewCell> TLFMTWuLiuVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLFMTWuLiuCell>(
        tableView.dequeueReusableCellWithIdentifier(TLFMTWuLiuCell::reuseIdentifier));
    // Null means that the table had no cell to reuse, or one of another type. The new cell gets
    // the same identifier so that it can be reused later.
    if (!cell) {
        cell = std::make_shared<TLFMTWuLiuCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, TLFMTWuLiuCell::reuseIdentifier);
    }
    auto row = static_cast<size_t>(indexPath.row());
    modelList = row < maryWuliu.size() ? maryWuliu[row] : nullptr;
    cell->setCellContent(modelList);
    return cell;
}

void TLFMTWuLiuVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // The cast turns a negative row into a huge number, so the one comparison below rejects both
    // ends of the range.
    auto row = static_cast<size_t>(indexPath.row());
    if (row >= maryWuliu.size() || !maryWuliu[row])
        return;
    modelList = maryWuliu[row];
    // The tracking screen belongs to the orders, above the account's screens.
    auto tracking = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFDingDanGenZongVC"));
    if (!tracking || !navigationController())
        return;
    // Both ids are set before the push, so the tracking screen has them by the time it appears.
    NamedSetters::setKey(*tracking, "strOrderId", Value(modelList->orderId));
    NamedSetters::setKey(*tracking, "strShippingGroupId", Value(modelList->shippingGroupId));
    navigationController()->pushViewController(tracking, true);
}
