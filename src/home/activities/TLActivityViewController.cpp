/*
 * Loads promotion activities page by page into dataArray and shows them in a table. Requests go
 * out through send; its reply goes to takeFirstPage, which replaces the list, or to takeNextPage,
 * which appends to it. Three flags steer the paging: showIndicator adds the loading row and
 * permits a further page, isLoading holds back a second request for a next page, and
 * shouldUpdateTable lets next-page replies in once a full first page has come. Row count, heights,
 * cells and taps are derived from itemCount, so a change of dataArray has to be followed by a
 * table reload.
 */
#include "src/home/activities/TLActivityViewController.h"

#include "src/home/activities/ActivityDispatch.h"

#include "src/analytics/tables/TLActivityMaiMa.h"
#include "src/foundation/TLComUtil.h"
#include "src/network/Reachability.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIActivityIndicatorView.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLActivityViewController, TULO_PROPERTY(prop27), TULO_PROPERTY(title),
    TULO_METHOD("update", [](TLActivityViewController& self, const Values&) {
        self.update();
        return Value();
    }))

namespace {

constexpr const char* activitiesBecameActive = "applicationDidBecomeActive";
constexpr const char* activityCellIdentifier = "Cell";

// Turns "2015-10-27 08:00:00" into "10.27". Text the reader cannot parse gives an empty string, so
// a period without a usable end date reads "10.27-".
std::string reformatted(const std::string& text)
{
    NSDateFormatter reader;
    reader.setDateFormat("yyyy-MM-dd HH:mm:ss");
    auto date = reader.dateFromString(text);
    if (!date)
        return {};
    NSDateFormatter writer;
    writer.setDateFormat("MM.dd");
    return writer.stringFromDate(*date);
}

}

TLActivityViewController::~TLActivityViewController()
{
    // Ends the registration made in viewDidLoad.
    NSNotificationCenter::defaultCenter().removeObserver(this);
    if (reqActivitiesList)
        reqActivitiesList->cancelRequest();
}

std::string TLActivityViewController::periodText(const Json& item)
{
    return reformatted(JsonField::textOrNumber(item, "startDate")) + "-"
        + reformatted(JsonField::textOrNumber(item, "endDate"));
}

void TLActivityViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto protectedSelf = self<TLActivityViewController>();
    createNavBarViewWithTitle(std::string("名品折扣"));
    createNavLeftBtnWithItem(std::string(), { protectedSelf, &TLActivityViewController::btnClickBack });
    auto reachability = Reachability::reachabilityForInternetConnection();
    // Without a reachability object the page counts as online and tries the request; only a
    // definite NotReachable leads to the no-network view.
    bool reachable = !reachability || reachability->currentReachabilityStatus() != TLNetworkStatus::NotReachable;
    if (reachable) {
        pageIndex = 1;
        requestData();
    } else {
        showWarningViewWithImg(
            UIImage::imageNamed("icon_wuwangluo"), std::nullopt, std::string("网络被拐跑啦！"), {}, nullptr);
    }
    // The notification centre keeps the block. A strong reference in it would keep the page alive,
    // and the destructor that removes the observer would never run.
    WeakRef<TLActivityViewController> weakSelf = protectedSelf;
    NSNotificationCenter::defaultCenter().addObserver(
        protectedSelf, activitiesBecameActive, nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->handleNotify();
        });
}

void TLActivityViewController::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(true);
}

void TLActivityViewController::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Fetches the first page again rather than just redrawing the rows; callers that know the class
// only by name reach it through the registration.
void TLActivityViewController::update() { requestData(); }

void TLActivityViewController::requestData()
{
    // From here on next-page replies leave the rows alone, until takeFirstPage has seen a full
    // page and sets the flag again.
    shouldUpdateTable = false;
    pageIndex = 1;
    // currentPage travels as text, here and in requestMoreData, while pageSize travels as a
    // number.
    req_ActivitiesList_URL(Json { { "currentPage", "1" }, { "pageSize", pageSize } });
}

void TLActivityViewController::requestMoreData()
{
    // Set before the request goes out: the last row can be displayed again while the reply is
    // awaited, and tableViewWillDisplayCell would then ask for yet another page.
    isLoading = true;
    pageIndex += 1;
    req_ActivitiesList_More_URL(Json { { "currentPage", std::to_string(pageIndex) }, { "pageSize", pageSize } });
}

void TLActivityViewController::req_ActivitiesList_URL(const Json& params) { send(params, true); }

void TLActivityViewController::req_ActivitiesList_More_URL(const Json& params) { send(params, false); }

// Every request replaces the one in flight, whose blocks are then never called.
void TLActivityViewController::send(const Json& params, bool firstPage)
{
    if (reqActivitiesList)
        reqActivitiesList->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    reqActivitiesList = request;
    // Only a first page shows the HUD over the view; a next page is announced by the table's own
    // loading row.
    if (firstPage)
        request->setNetHUDShowView(view());
    request->setReqUrl(TLComUtilReqURL::getDefaultCMSUrl() + listPath);
    request->setReqParams(params);
    WeakRef<TLActivityViewController> weakSelf = self<TLActivityViewController>();
    // The blocks are handed to the request itself, so a strong reference back to it would let the
    // two keep each other alive.
    WeakRef<SBRequest> weakRequest = request;
    auto finish = [weakSelf, weakRequest, firstPage](bool succeeded) {
        auto strongSelf = weakSelf.lock();
        auto sent = weakRequest.lock();
        // A reply counts only while its request is the current one. Otherwise a late reply could
        // change rows and flags that belong to a newer request.
        if (!strongSelf || !sent || strongSelf->reqActivitiesList != sent)
            return;
        // A failed request hands on null, which takeNextPage treats like a reply without
        // activities.
        auto reply = succeeded ? sent->idHandleredResult : Json();
        if (firstPage) {
            // A first page calls off a next page still on its way, which then never clears the flag.
            strongSelf->isLoading = false;
            if (succeeded)
                strongSelf->takeFirstPage(reply);
            // Drawn after takeFirstPage, because the reload reads the list and the flags set
            // there. It runs after a failure too, so the table exists either way.
            strongSelf->drawTableView();
            // A first page that did not come leaves nothing to show: the failure's view asks for it again. Activities
            // already shown stay, told that the list did not come.
            if (!succeeded) {
                auto& shown = strongSelf->dataArray;
                if (shown.is_array() && !shown.empty())
                    strongSelf->showReportedFailureToast();
                else
                    strongSelf->showLoadDataFailedOnSelfAndReload(
                        reloadWhileAlive(strongSelf, &TLActivityViewController::requestData));
            }
        } else {
            strongSelf->takeNextPage(reply, succeeded);
        }
    };
    request->reqSuccess([finish](TLBaseDataRequest&, long long) { finish(true); },
        [finish](TLBaseDataRequest&, long long) { finish(false); }, [](TLBaseDataRequest&) {});
}

// Replaces the list only if the reply holds a non-empty "activityList"; with anything else the
// rows already shown stay as they are.
void TLActivityViewController::takeFirstPage(const Json& reply)
{
    auto list = JumpSupport::valueFor(reply, "activityList");
    if (!reply.is_object() || !list.is_array() || list.empty())
        return;
    sendBCL();
    // A full page is taken as a sign that more follow: ten activities switch on the loading row
    // and the next pages. The list is counted as the server sent it, before listedItems, so paging
    // does not depend on what that call returns.
    if (list.size() == pageSize) {
        showIndicator = true;
        shouldUpdateTable = true;
    }
    auto listed = ActivityDispatch::listedItems(list);
    if (!listed.empty())
        dataArray = std::move(listed);
}

// Appends a further page and decides whether paging goes on. A page of fewer than ten, an empty
// one or a failure switches the loading row off, and with it the trigger in
// tableViewWillDisplayCell.
void TLActivityViewController::takeNextPage(const Json& reply, bool succeeded)
{
    if (shouldUpdateTable) {
        if (succeeded && reply.is_object()) {
            sendBCL();
            auto list = JumpSupport::valueFor(reply, "activityList");
            if (list.is_array() && !list.empty()) {
                showIndicator = list.size() == pageSize;
                if (!dataArray.is_array())
                    dataArray = Json::array();
                for (auto& item : ActivityDispatch::listedItems(list))
                    dataArray.push_back(item);
            } else {
                showIndicator = false;
            }
        } else {
            showIndicator = false;
        }
        // Reloaded once list and flag are both final, since the row count combines them: ten
        // activities plus the loading row are 11 rows, and a last page of four makes them 14
        // without it.
        updateTable();
    }
    // Cleared outside the check above, so a reply that was not used does not block later pages.
    isLoading = false;
}

// Reports the page number held in pageIndex, so the request methods have to set that before the
// reply gets here. The record is kept because a later tap passes its pageName on.
void TLActivityViewController::sendBCL()
{
    auto name = title.empty() ? std::string(trackingName) : title;
    activityMaiMa
        = TLActivityMaiMa::sendActivityBCLWithDic(Json(), Json(name), Json(std::to_string(pageIndex)), Json(prop27));
}

// The table is created when the first request has ended, not in viewDidLoad; until then tView is
// null, which updateTable allows for. Later calls only reload it.
void TLActivityViewController::drawTableView()
{
    if (!tView) {
        double width = ControlStyle::screenWidth();
        tView = std::make_shared<UITableView>();
        // Leaves 64 points free above and 49 below: on a 568-point screen the table is 455 high.
        tView->initWithFrame(CGRectMake(0, 64, width, ControlStyle::screenHeight() - 64 - 49), UITableViewStyle::Plain);
        tView->setBackgroundColor(UIColor::clearColor());
        tView->separatorStyle = UITableViewCellSeparatorStyle::None;
        auto footer = std::make_shared<UIView>();
        footer->initWithFrame(CGRectZero);
        tView->setTableFooterView(footer);
        tView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLActivityViewController>()));
        tView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLActivityViewController>()));
        view()->addSubview(tView);
    }
    tView->reloadData();
}

void TLActivityViewController::updateTable()
{
    if (tView)
        tView->reloadData();
}

void TLActivityViewController::handleNotify()
{
    if (!isFirstResponderController())
        return;
    // Rows must exist already: a page that has not brought any activities yet is not reloaded from
    // here.
    if (TLComUtil::isNewDay() && itemCount() > 0)
        requestData();
}

long TLActivityViewController::tableViewNumberOfRowsInSection(UITableView&, long)
{
    // An empty list still has one row, which messageCell fills with its notice. Otherwise the
    // loading row comes on top: ten activities with showIndicator set make 11 rows.
    if (itemCount() == 0)
        return 1;
    return static_cast<long>(itemCount()) + (showIndicator ? 1 : 0);
}

std::optional<CGFloat> TLActivityViewController::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    // An activity row is the 10-point gap plus the 125-point frame of activityCell. The other rows
    // are 44 high, and messageCell centres its spinner at half of that; change these pairs
    // together.
    return indexPath.row() < static_cast<long>(itemCount()) ? 135.0 : 44.0;
}

Ref<UITableViewCell> TLActivityViewController::tableViewCellForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    // Rows beyond the activities go to messageCell, which keeps the index into dataArray in range.
    if (indexPath.row() < static_cast<long>(itemCount()))
        return activityCell(dataArray[static_cast<size_t>(indexPath.row())]);
    return messageCell();
}

// Makes a new cell at each call instead of dequeuing one, so the subviews added here cannot pile
// up on those of another activity.
Ref<UITableViewCell> TLActivityViewController::activityCell(const Json& item)
{
    double width = ControlStyle::screenWidth();
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, activityCellIdentifier);
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    cell->setBackgroundColor(UIColor::clearColor());

    auto frame = std::make_shared<UIImageView>();
    frame->initWithFrame(CGRectMake(9, 10, width - 18, 125));
    // The first point from the left and the first ten from the top keep their size; the stretching
    // happens beyond them, so the picture's edges are not distorted.
    if (auto picture = UIImage::imageNamed("bg_huodongzhuanqu"))
        frame->setImage(picture->stretchableImageWithLeftCapWidth(1, 10));
    frame->userInteractionEnabled = true;
    cell->contentView()->addSubview(frame);

    // Sits one point inside the frame: on a 320-point screen the frame is 302 wide and the banner
    // 300. It ends at 97, above the text line at 101.
    auto banner = TLBImageView::getWithFrame(CGRectMake(1, 1, width - 20, 96));
    banner->setClipsToBounds(true);
    banner->setCommonContentMode(UIViewContentMode::ScaleToFill);
    banner->setImageURL(JsonField::textOrNumber(item, "activityImgUrl"));
    frame->addSubview(banner);

    auto name = std::make_shared<UILabel>();
    name->initWithFrame(CGRectMake(10, 101, width - 130, 16));
    name->setBackgroundColor(UIColor::clearColor());
    name->setFont(UIFont::systemFontOfSize(13));
    name->setTextColor(ControlStyle::rgbColor(51, 51, 51));
    name->setText(JsonField::textOrNumber(item, "activityName"));
    frame->addSubview(name);

    auto period = periodText(item);
    auto dates = std::make_shared<UILabel>();
    dates->initWithFrame(
        CGRectMake(225, 101, TextMetrics::sizeWithFont(period, UIFont::systemFontOfSize(13)).width, 16));
    dates->setBackgroundColor(UIColor::clearColor());
    dates->setFont(UIFont::fontWithName("Arial", 13));
    dates->setTextColor(ControlStyle::rgbColor(239, 48, 48));
    dates->setText(period);
    frame->addSubview(dates);
    return cell;
}

// Serves two cases: the notice of an empty list, left blank while a page is loading, and the
// spinner row under existing activities.
Ref<UITableViewCell> TLActivityViewController::messageCell()
{
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, activityCellIdentifier);
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    cell->setBackgroundColor(UIColor::clearColor());
    auto label = cell->textLabel();
    label->setBackgroundColor(UIColor::clearColor());
    label->setFont(UIFont::systemFontOfSize(15));
    label->setTextColor(ControlStyle::rgbColor(153, 153, 153));
    label->setTextAlignment(NSTextAlignment::Center);
    if (itemCount() == 0) {
        label->setText(isLoading ? std::string() : std::string("暂无商品信息"));
        return cell;
    }
    auto spinner = std::make_shared<UIActivityIndicatorView>();
    spinner->initWithActivityIndicatorStyle(UIActivityIndicatorViewStyle::Gray);
    spinner->setCenter(CGPointMake(ControlStyle::screenWidth() / 2, 22));
    auto spot = spinner->frame();
    // Overrides the horizontal part of the centre set above; only the vertical position is kept
    // from it.
    spot.origin.x = 50;
    spinner->setFrame(spot);
    spinner->startAnimating();
    cell->contentView()->addSubview(spinner);
    label->setText("加载中");
    return cell;
}

void TLActivityViewController::tableViewWillDisplayCell(UITableView&, UITableViewCell&, const NSIndexPath& indexPath)
{
    // The last activity triggers the next page, not the loading row below it: with ten activities
    // that is row 9. showIndicator stops this after the last page, isLoading while a page is on
    // its way.
    if (itemCount() > 0 && indexPath.row() == static_cast<long>(itemCount()) - 1 && showIndicator && !isLoading)
        requestMoreData();
}

void TLActivityViewController::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    // The notice and the loading row can be tapped too but have no activity behind them.
    if (indexPath.row() >= static_cast<long>(itemCount()))
        return;
    auto protectedSelf = self<TLActivityViewController>();
    ActivityDispatch::Opening opening;
    opening.navigation = navigationController();
    opening.schemeRoot = protectedSelf;
    opening.items = dataArray;
    opening.row = indexPath.row();
    // The record is null until a page with activities has been reported.
    if (activityMaiMa)
        opening.pageName = activityMaiMa->pageName;
    ActivityDispatch::open(dataArray[static_cast<size_t>(indexPath.row())], opening);
}
