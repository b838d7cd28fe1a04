/*
 * Shows the store's notices page by page in one table and opens a tapped notice in its detail
 * screen. viewDidLoad starts requestData, whose reply fills dataArray and calls drawTableView;
 * tableViewWillDisplayCell then drives requestMoreData, which appends to the same list. Both share
 * the request slot reqNotice and the paging state in currentPage, hasMore and isLoading, so a
 * change to one flag's timing affects both. The table exists only after a first reply has come,
 * and an empty dataArray is drawn as one placeholder row.
 */
#include "src/account/messages/TLNoticeViewController.h"

#include "src/analytics/tables/TLGengDuoFuWuBCL.h"
#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/foundation/NamedSetters.h"
#include "src/network/RequestFailure.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLNoticeViewController, TULO_PROPERTY(prop27), TULO_PROPERTY(currentPage), TULO_PROPERTY(hasMore),
    TULO_PROPERTY(isLoading), TULO_PROPERTY(isLoadMoreFailed))

namespace {

constexpr double noticeRowHeight = 60;
// The tags find a reused cell's labels again. The placeholder's label carries the title tag too,
// which works because the two kinds of cell have their own reuse identifiers and never mix.
constexpr long long noticeTitleTag = 1;
constexpr long long noticeTimeTag = 2;
constexpr const char* noticeCellIdentifier = "TLNoticeCell";
constexpr const char* noticePlaceholderIdentifier = "TLNoticePlaceholder";

// The reply's non-empty "replies" list; nothing otherwise.
const Json* noticeReplies(const Json& reply)
{
    if (!reply.is_object())
        return nullptr;
    auto found = reply.find("replies");
    // A missing key, a value that is no array and an empty array all give null, so callers need a
    // single test. The pointer points into the reply and is good only as long as the reply lives.
    return found != reply.end() && found->is_array() && !found->empty() ? &*found : nullptr;
}

size_t noticeCount(const Json& reply)
{
    auto* replies = noticeReplies(reply);
    return replies ? replies->size() : 0;
}

}

void TLNoticeViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("商城公告");
    createNavLeftBtnWithItem(std::string(), { self<TLNoticeViewController>(), &TLNoticeViewController::btnClickBack });
    // Only this exact source text goes to TLMyTuloBCL; any other value, an empty one included, is
    // sent through TLGengDuoFuWuBCL.
    if (prop27 == "我的途洛:消息中心")
        TLMyTuloBCL::sendMaiMaShangChengGongGaoWithProp27(Json(prop27), Json("商城公告"));
    else
        TLGengDuoFuWuBCL::GenDuoFuWuFinishBCLWithProp27(Json(prop27), 5, Json("商城公告"), 1);
    dataArray = Json::array();
    requestData();
}

void TLNoticeViewController::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Builds the request for one page and returns it without callbacks; the caller must attach them
// with reqSuccess. The slot holds one request at a time, so an earlier one is cancelled before it
// is replaced.
Ref<SBRequest> TLNoticeViewController::sendPage(long long page, bool showsProgress)
{
    if (reqNotice)
        reqNotice->cancelRequest();
    reqNotice = std::make_shared<SBRequest>();
    reqNotice->setReqUrl(TLComUtilReqURL::getDefaultUrl() + "/mobile" + listPath);
    reqNotice->setReqParams(Json { { "currentPage", page }, { "pageSize", pageSize } });
    reqNotice->setHttpReqType(0);
    if (showsProgress)
        reqNotice->setNetHUDShowView(view());
    else
        reqNotice->setLoadingMsg("");
    return reqNotice;
}

// Starts over from page 1. It serves both the first load and the reload button of the failure
// view, which is why it resets every paging flag and hides the warning view first.
void TLNoticeViewController::requestData()
{
    isLoading = true;
    hasMore = true;
    isLoadMoreFailed = false;
    currentPage = 1;
    hiddenWarningView();
    auto request = sendPage(currentPage, true);
    // The callbacks hold the screen weakly, so a reply that comes after it was closed finds
    // nothing to lock and is dropped.
    WeakRef<TLNoticeViewController> weakSelf = self<TLNoticeViewController>();
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest& finished, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // The first page replaces the list instead of adding to it. A reply without notices
            // leaves dataArray as it was.
            if (auto* replies = noticeReplies(finished.idHandleredResult))
                strongSelf->dataArray = *replies;
            // A page shorter than pageSize is the last: 14 notices end the paging, 15 keep it
            // going. With exactly 30 notices a third page is asked for, brings none and ends it.
            if (noticeCount(finished.idHandleredResult) < pageSize)
                strongSelf->hasMore = false;
            // Lowered before drawing, because the placeholder cell reads isLoading and would stay
            // blank instead of saying there are no notices.
            strongSelf->isLoading = false;
            strongSelf->drawTableView();
        },
        [weakSelf](TLBaseDataRequest& failed, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->isLoading = false;
            // A first page that did not come is no "暂无公告": the failure's view, whose 重新加载 asks again.
            strongSelf->showRequestFailureOnSelf(
                failed.failure(), reloadWhileAlive(strongSelf, &TLNoticeViewController::requestData));
        },
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->isLoading = false;
        });
}

void TLNoticeViewController::requestMoreData()
{
    isLoading = true;
    // The page number moves on before the request is sent, and the failure path takes it back: if
    // page 3 fails, currentPage returns to 2 and the next attempt asks for 3 again.
    ++currentPage;
    auto request = sendPage(currentPage, false);
    WeakRef<TLNoticeViewController> weakSelf = self<TLNoticeViewController>();
    auto failed = [weakSelf] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        strongSelf->isLoading = false;
        // The same page is asked for again when the last row shows next.
        if (strongSelf->currentPage > 1)
            --strongSelf->currentPage;
    };
    // The next page has no indicator, so the request stack says nothing: the notices shown stay, told it failed.
    auto toldFailed = [failed](TLBaseDataRequest& request, long long) {
        TLBUITools::showToastWithMessage(request.failure().message());
        failed();
    };
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest& finished, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto& reply = finished.idHandleredResult;
            if (reply.is_object() && !reply.empty()) {
                if (auto* replies = noticeReplies(reply)) {
                    // New notices go to the end, so rows already shown keep their index.
                    for (auto& notice : *replies)
                        strongSelf->dataArray.push_back(notice);
                }
                strongSelf->isLoadMoreFailed = false;
            }
            // The count is of this reply alone, not of the whole list. A reply without a list
            // counts as 0 and ends the paging too.
            if (noticeCount(reply) < pageSize)
                strongSelf->hasMore = false;
            strongSelf->isLoading = false;
            strongSelf->drawTableView();
        },
        toldFailed, [failed](TLBaseDataRequest&) { failed(); });
}

// Builds the table on the first call and only reloads it on later ones, so it can be called after
// each reply.
void TLNoticeViewController::drawTableView()
{
    if (tview) {
        tview->reloadData();
        return;
    }
    auto size = UIScreen::mainScreen()->bounds().size;
    tview = std::make_shared<UITableView>();
    // The table starts 64 points down, below the navigation bar, and is shortened by the same 64
    // so that its end meets the bottom of the screen.
    tview->initWithFrame(CGRectMake(0, 64, size.width, size.height - 64), UITableViewStyle::Grouped);
    tview->setBackgroundColor(UIColor::clearColor());
    // In UIKit a grouped table without a header view leaves a tall blank strip on top; a clear
    // header one point high keeps it small.
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 0, size.width, 1));
    header->setBackgroundColor(UIColor::clearColor());
    tview->setTableHeaderView(header);
    tview->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLNoticeViewController>()));
    tview->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLNoticeViewController>()));
    view()->addSubview(tview);
}

long TLNoticeViewController::tableViewNumberOfRowsInSection(UITableView&, long)
{
    // An empty list still has one row, for the placeholder. Row 0 is then no index into dataArray,
    // so the methods that read a notice test for empty first.
    return dataArray.empty() ? 1 : static_cast<long>(dataArray.size());
}

std::optional<CGFloat> TLNoticeViewController::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return noticeRowHeight;
}

Ref<UITableViewCell> TLNoticeViewController::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    double width = UIScreen::mainScreen()->bounds().size.width;
    auto grey = UIColor::colorWithRed(153 / 255.0, 153 / 255.0, 153 / 255.0, 1);
    if (dataArray.empty()) {
        auto cell = tableView.dequeueReusableCellWithIdentifier(noticePlaceholderIdentifier);
        if (!cell) {
            cell = std::make_shared<UITableViewCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, noticePlaceholderIdentifier);
            cell->selectionStyle = UITableViewCellSelectionStyle::None;
            cell->setBackgroundColor(UIColor::clearColor());
            auto placeholder = TLBLabel::getWithFrame(CGRectMake(0, 0, width, noticeRowHeight), "", grey,
                UIFont::systemFontOfSize(15), NSTextAlignment::Center);
            placeholder->tag = noticeTitleTag;
            cell->contentView()->addSubview(placeholder);
        }
        // Set on each pass, not just at creation, since a reused cell may still hold the text of
        // an earlier state.
        if (auto placeholder = std::dynamic_pointer_cast<UILabel>(cell->viewWithTag(noticeTitleTag)))
            placeholder->setText(isLoading ? "" : "暂无公告");
        return cell;
    }
    auto cell = tableView.dequeueReusableCellWithIdentifier(noticeCellIdentifier);
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, noticeCellIdentifier);
        cell->setAccessoryType(UITableViewCellAccessoryType::DisclosureIndicator);
        cell->selectionStyle = UITableViewCellSelectionStyle::Gray;
        // The title leaves 15 points on the left and 45 on the right, where the disclosure arrow
        // stands: a 320 point screen gives it 260.
        auto title = TLBLabel::getWithFrame(CGRectMake(15, 10, width - 60, 20), "",
            UIColor::colorWithWhite(51 / 255.0, 1), UIFont::systemFontOfSize(16));
        title->tag = noticeTitleTag;
        cell->contentView()->addSubview(title);
        auto time = TLBLabel::getWithFrame(CGRectMake(15, 28, 280, 20), "", grey, UIFont::systemFontOfSize(14));
        time->tag = noticeTimeTag;
        cell->contentView()->addSubview(time);
    }
    // The row is the index as it stands, because outside the placeholder case the row count equals
    // the list's size.
    auto& notice = dataArray[static_cast<size_t>(indexPath.row())];
    if (auto title = std::dynamic_pointer_cast<UILabel>(cell->viewWithTag(noticeTitleTag)))
        title->setText(JsonField::textOrNumber(notice, "annSummary"));
    if (auto time = std::dynamic_pointer_cast<UILabel>(cell->viewWithTag(noticeTimeTag)))
        time->setText("时间 : " + JsonField::textOrNumber(notice, "annTime"));
    return cell;
}

void TLNoticeViewController::tableViewWillDisplayCell(UITableView&, UITableViewCell&, const NSIndexPath& indexPath)
{
    // Only the last row asks for more: with 15 notices loaded that is row 14.
    if (dataArray.empty() || indexPath.row() != static_cast<long>(dataArray.size()) - 1)
        return;
    // Without the isLoading test, the last row showing again during a load would raise currentPage
    // twice and cancel the running request, so a page would be skipped.
    if (hasMore && !isLoading && !isLoadMoreFailed)
        requestMoreData();
}

void TLNoticeViewController::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    if (dataArray.empty())
        return;
    // The detail screen is made by its registered name, so this file needs no include of it. An
    // unknown name or a class that is no view controller gives null, and the tap does nothing.
    auto detail
        = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLNoticeDetailViewController"));
    if (!detail || !navigationController())
        return;
    // The id is set by property name before the push, so that it is there when the detail's view
    // loads. The notice spells its key newsId, the property is newsid.
    NamedSetters::setKey(
        *detail, "newsid", Value(JsonField::textOrNumber(dataArray[static_cast<size_t>(indexPath.row())], "newsId")));
    navigationController()->pushViewController(detail, true);
}
