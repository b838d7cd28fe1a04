/*
 * Carries a card list from request to screen for the subclasses, which supply the filter, the
 * texts and the reply handlers. sendPage asks for a page and hands the finished request to
 * pageArrived or pageFailed; applyPage and applyFailure hold the steps those handlers can share.
 * The cards, the empty view and the failure flag live here, so a reply can undo what an earlier
 * failure or empty result put on screen. Ten cards in a reply keep load-more on, while nine or
 * fewer end it.
 */
#include "src/account/prepaid/XDKCardListVC.h"

#include "src/account/prepaid/PrepaidCardRequests.h"
#include "src/account/prepaid/TLFXDKBangdingVC.h"
#include "src/account/prepaid/TLMXDKItemModel.h"
#include "src/network/LatestRequest.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLBView.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(XDKCardListVC)

namespace {

// The list's height: below the navigation bar and the centre's 45-point tab strip.
double listHeight() { return ControlStyle::screenHeight() - 64 - 45; }

}

XDKCardListVC::~XDKCardListVC()
{
    // A request still running when the list goes away is cancelled.
    if (reqList)
        reqList->cancelRequest();
}

void XDKCardListVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void XDKCardListVC::makeTable()
{
    // The 10-point inset on both sides gives the table the width that the card cells compute for
    // themselves.
    createTableViewWithFrame(CGRectMake(10, 0, ControlStyle::screenWidth() - 20, listHeight()),
        UITableViewStyle::Grouped, true, true, false);
    sbTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
}

long long XDKCardListVC::currentOffsetY() const
{
    // The cast drops the fraction towards zero, so 12.7 gives 12 and -12.7 gives -12; before the
    // table exists the offset is 0.
    return sbTableView ? static_cast<long long>(sbTableView->contentOffset().y) : 0;
}

void XDKCardListVC::sendPage(long long page)
{
    auto request = std::make_shared<TLRXDKAvaliableReq>();
    // The request is kept in reqList, and current() yields the screen or null; on null both
    // handlers below leave the list untouched.
    auto current = keepAsLatestRequest(self<XDKCardListVC>(), &XDKCardListVC::reqList, request);
    request->setReqParams(Json { { "pageNo", page }, { "pageSize", pageSize }, { "isUse", isUse() } });
    request->setHttpReqType(2);
    if (page == 1)
        request->setNetHUDShowView(view());
    // Held weakly, because a strong reference inside handlers that the request itself stores would
    // keep the request alive for good.
    WeakRef<TLRXDKAvaliableReq> weakRequest = request;
    // The guard is handed over before the request is started, so isPageLoading covers the whole
    // time the page is on its way.
    request->holdUntilEnded(_pageGuard);
    request->reqSuccess(
        [current, weakRequest](TLBaseDataRequest&, long long) {
            auto screen = current();
            auto finished = weakRequest.lock();
            if (screen && finished)
                screen->pageArrived(*finished);
        },
        [current, weakRequest](TLBaseDataRequest&, long long) {
            auto screen = current();
            auto finished = weakRequest.lock();
            if (screen && finished)
                screen->pageFailed(*finished);
        },
        [](TLBaseDataRequest&) {});
}

void XDKCardListVC::applyPage(TLRXDKAvaliableReq& request, bool isAppending)
{
    if (sbTableView) {
        sbTableView->setHidden(false);
        sbTableView->didLoadFinish();
    }
    // A first page replaces the cards and a later one goes behind them: 10 cards and a reply of 4
    // make 14.
    if (!isAppending)
        _cards.clear();
    _cards.insert(_cards.end(), request.models.begin(), request.models.end());
    if (isFail) {
        hiddenWarningView();
        // The loop runs over a copy, since removing a view changes the list of subviews being
        // walked.
        for (auto& subview : std::vector(view()->subviews())) {
            if (std::dynamic_pointer_cast<TLCWarningView>(subview))
                subview->removeFromSuperview();
        }
    }
    // A full page says there may be more; a short one leaves the footer showing that there is none.
    if (sbTableView && sbTableView->pullUpView)
        sbTableView->pullUpView->setHasMore(request.models.size() > static_cast<size_t>(pageSize - 1));
    // The test is on all cards, not on this reply, so an empty later page does not bring up the
    // empty view. It must follow the setHidden(false) above, because showEmptyView hides the table
    // again. When cards arrive the view only leaves the screen and the object is kept for reuse.
    if (_cards.empty()) {
        showEmptyView();
    } else if (viewEmpty) {
        viewEmpty->removeFromSuperview();
    }
    if (sbTableView)
        sbTableView->reloadData();
}

long long XDKCardListVC::totalCountOf(const TLRXDKAvaliableReq& request)
{
    // A result that is not a JSON object has no key to read and counts as 0.
    const auto& result = request.idHandleredResult;
    return result.is_object() ? JsonField::count(result, "totalCount") : 0;
}

void XDKCardListVC::applyFailure(std::function<void()> retry)
{
    // The pull views must stop loading after a failure too.
    if (sbTableView)
        sbTableView->didLoadFinish();
    // Set before the early return, so that the next page to arrive also clears the warning views
    // when cards were on screen.
    isFail = true;
    // With cards on screen the list stays as it is and no warning covers it.
    if (!_cards.empty())
        return;
    showNoNetOnSelfWithFrame(view()->bounds(), [retry = std::move(retry)](long) { retry(); });
    // The table stays hidden behind the warning until applyPage shows it again.
    if (sbTableView)
        sbTableView->setHidden(true);
}

void XDKCardListVC::showEmptyView()
{
    // The pieces are stacked from the top: the picture from 70 to 180, the text from 189 to 209
    // and the button from 229 to 261.
    if (!viewEmpty) {
        double width = ControlStyle::screenWidth();
        viewEmpty = TLBView::getWithFrame(CGRectMake(0, 0, width, listHeight()));
        viewEmpty->setBackgroundColor(UIColor::clearColor());
        viewEmpty->addSubview(TLBImageView::getWithFrame(
            CGRectMake((width - 110) / 2, 70, 110, 110), UIImage::imageNamed("xingdianka_no")));
        viewEmpty->addSubview(TLBLabel::getWithFrame(CGRectMake(0, 70 + 110 + 9, width, 20), emptyText(),
            ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(14), NSTextAlignment::Center));
        viewEmpty->addSubview(
            TLBButton::getTypeB40WithFrame(CGRectMake((width - 100) / 2, 70 + 110 + 9 + 20 + 20, 100, 32),
                { self<XDKCardListVC>(), &XDKCardListVC::btnClickSend }, "绑定星点卡"));
    }
    // Added on every call, because applyPage takes the view off the screen once there are cards.
    view()->addSubview(viewEmpty);
    if (sbTableView)
        sbTableView->setHidden(true);
}

void XDKCardListVC::btnClickSend(UIControl&) { openBinding(); }

void XDKCardListVC::openBinding()
{
    // The callback comes from the subclass and is set before the push, so the binding screen has
    // it from the start. Without a navigation controller the new screen is simply dropped.
    auto binding = std::make_shared<TLFXDKBangdingVC>();
    binding->setBlockRefreshDone(refreshCallback());
    if (auto navigation = navigationController())
        navigation->pushViewController(binding, true);
}
