/*
 * Fetches the status history of one order and lists it in a table without paging. Opening the
 * screen builds the table and sends a single request; the reply's entries go into maryOderTrack,
 * from which the rows and their heights are read. After a failure the same loading method serves
 * as the retry. strOrderNo has to be set before the view loads, because the request is sent from
 * viewDidLoad.
 */
#include "src/finance/crowdfunding/TLFZCOrderTrackVC.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/crowdfunding/TLCZCOrderTrackCell.h"
#include "src/finance/crowdfunding/TLRZCOrderTrackRequest.h"

#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

// The registered properties can be filled in by name, the way the search results screen passes
// values through financeScreen to a screen it opens by class name.
TULO_REGISTER_CLASS(TLFZCOrderTrackVC, TULO_PROPERTY(strOrderNo), TULO_PROPERTY(prop27))

TLFZCOrderTrackVC::~TLFZCOrderTrackVC()
{
    if (reqOrderTrack)
        reqOrderTrack->cancelRequest();
}

void TLFZCOrderTrackVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    maryOderTrack.clear();
    createNavBarViewWithTitle("订单跟踪");
    createNavLeftBtnWithItem(std::string(), { self<TLFZCOrderTrackVC>(), &TLFZCOrderTrackVC::btnClickBack });
    auto bounds = UIScreen::mainScreen()->bounds();
    createTableViewWithFrame(
        CGRectMake(0, 64, bounds.size.width, bounds.size.height - 64), UITableViewStyle::Plain, false, false, false);
    // Comes last, when the list is empty and the table exists to take the reply.
    req_URL_OrderTrack();
}

void TLFZCOrderTrackVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFZCOrderTrackVC::req_URL_OrderTrack()
{
    // A retry first drops the request before it, so one request at most is current.
    if (reqOrderTrack) {
        reqOrderTrack->cancelRequest();
        reqOrderTrack = nullptr;
    }
    auto request = std::make_shared<TLRZCOrderTrackRequest>();
    request->strOrderNo = strOrderNo;
    request->setHttpReqType(0);
    request->setReqMode(1);
    request->setNetHUDShowView(view());
    reqOrderTrack = request;
    auto current = financeWhileCurrent(self<TLFZCOrderTrackVC>(), &TLFZCOrderTrackVC::reqOrderTrack, request);
    request->reqSuccess(
        [current](TLBaseDataRequest& done, long long) {
            auto screen = current();
            // The callback gets the base request type; the handler runs only if the screen is
            // still there and the cast to this request's own type succeeds.
            if (auto* sent = dynamic_cast<TLRZCOrderTrackRequest*>(&done); screen && sent)
                screen->reqSucc_URL_OrderTrack(*sent);
        },
        [current](TLBaseDataRequest& done, long long) {
            auto screen = current();
            if (auto* sent = dynamic_cast<TLRZCOrderTrackRequest*>(&done); screen && sent)
                screen->reqFail_URL_OrderTrack(*sent);
        },
        [](TLBaseDataRequest&) {});
}

void TLFZCOrderTrackVC::reqSucc_URL_OrderTrack(TLRZCOrderTrackRequest& request)
{
    // Entries are appended, and only viewDidLoad empties the list; a retry follows a failure,
    // which adds none. Null entries are left out here, so the cell and height methods can
    // dereference each element without a check.
    if (request.modelReqResult)
        for (const auto& entry : request.modelReqResult->statusHistories)
            if (entry)
                maryOderTrack.push_back(entry);
    if (sbTableView)
        sbTableView->reloadData();
}

void TLFZCOrderTrackVC::reqFail_URL_OrderTrack(TLRZCOrderTrackRequest&)
{
    // The retry reads strOrderNo again when it builds its new request.
    financeShowNoNet(self<TLFZCOrderTrackVC>(), &TLFZCOrderTrackVC::req_URL_OrderTrack);
}

void TLFZCOrderTrackVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

long TLFZCOrderTrackVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(maryOderTrack.size());
}

Ref<UITableViewCell> TLFZCOrderTrackVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto cell
        = std::dynamic_pointer_cast<TLCZCOrderTrackCell>(table.dequeueReusableCellWithIdentifier("strOrderTrackCell"));
    if (!cell) {
        cell = std::make_shared<TLCZCOrderTrackCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "strOrderTrackCell");
    }
    // The unsigned cast turns a negative row into a huge number, so the single comparison below
    // rejects both ends.
    auto row = static_cast<size_t>(indexPath.row());
    // The second argument is true for the first row alone, which marks the head of the timeline.
    if (row < maryOderTrack.size())
        cell->setCellContent(*maryOderTrack[row], row == 0);
    return cell;
}

std::optional<CGFloat> TLFZCOrderTrackVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto row = static_cast<size_t>(indexPath.row());
    // A row outside the list gets height 0, in step with the cell method, which leaves such a cell
    // unfilled.
    return row < maryOderTrack.size() ? TLCZCOrderTrackCell::getCellHight(*maryOderTrack[row]) : 0.0;
}
