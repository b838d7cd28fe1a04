/*
 * Loads an order's tracking steps from one of two sources and shows them in a single table.
 * enumTraceType picks the source when the view loads, and the same value later decides which
 * request entries() and the row heights read, so it must be set before the screen is shown and
 * left alone afterwards. Each source has its own request member and callbacks, but both successes
 * meet in showEntriesOrEmpty(), which shows either the table or a notice. The replies are not
 * copied into the screen: they stay in the request objects and are read again for each table call.
 */
#include "src/finance/qianhe/TLFQHOrederTrackVC.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/draws/TLMJROneSnatchTraceInfoModel.h"
#include "src/finance/draws/TLMJROneSnatchTraceModel.h"
#include "src/finance/qianhe/TLCQHOrderTrackCell.h"
#include "src/finance/qianhe/TLMQHOrderTrackStatusHistoriesModel.h"
#include "src/finance/qianhe/TLRQHOrderTrackRequest.h"
#include "src/foundation/NamedSetters.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

// TLFQHOrderDetailVC fills strOrderNo and enumTraceType through these names, so renaming a member
// here means changing the strings there too.
TULO_REGISTER_CLASS(TLFQHOrederTrackVC, TULO_PROPERTY(strOrderNo), TULO_PROPERTY(enumTraceType), TULO_PROPERTY(prop27))

namespace {

// The request class is looked up by this text at run time, so the compiler will not notice if the
// class is renamed.
constexpr const char* trackDrawRequestClass = "TLRJROneSnatchTraceRequest";

// The draw trace's steps; none before a reply.
std::vector<Ref<TLMJROneSnatchTraceInfoModel>> trackDrawSteps(const Ref<TLBaseDataRequest>& request)
{
    // The reply is read by property name because only the base request type is known here. Null
    // steps are dropped, and since entries() and the row heights both use this list for a draw, a
    // row number means the same step in both.
    auto track = request ? request->valueForKey("modelTrack").objectAs<TLMJROneSnatchTraceModel>() : nullptr;
    std::vector<Ref<TLMJROneSnatchTraceInfoModel>> steps;
    if (track)
        for (const auto& step : track->statInfo)
            if (step)
                steps.push_back(step);
    return steps;
}

}

TLFQHOrederTrackVC::~TLFQHOrederTrackVC()
{
    if (reqQHTrack)
        reqQHTrack->cancelRequest();
    if (reqOSTrack)
        reqOSTrack->cancelRequest();
}

void TLFQHOrederTrackVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("订单跟踪");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLFQHOrederTrackVC>(), &TLFQHOrederTrackVC::btnClickBack });
    // The table is created before the request is sent, because the success handler gives up when
    // there is no table to fill.
    createTableViewWithFrame(CGRect { 0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64 },
        UITableViewStyle::Plain, false, false, false);
    // Any value other than 1 loads the QianHe history.
    if (enumTraceType == 1)
        req_URL_OS_TrackRequest();
    else
        req_URL_QH_TrackRequest();
}

void TLFQHOrederTrackVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFQHOrederTrackVC::req_URL_QH_TrackRequest()
{
    // Each load uses a new request object. The old one is cancelled and let go first, so its reply
    // can no longer be taken for the current one.
    if (reqQHTrack) {
        reqQHTrack->cancelRequest();
        reqQHTrack = nullptr;
    }
    auto request = std::make_shared<TLRQHOrderTrackRequest>();
    request->strProOrderId = strOrderNo;
    request->setHttpReqType(0);
    request->setReqMode(1);
    request->setNetHUDShowView(view());
    request->setIsNotShowToastView(true);
    // The member is set before the send because financeWhileCurrent ties the callbacks to this
    // member and this request. A callback that gets no screen from current() does nothing.
    reqQHTrack = request;
    auto current = financeWhileCurrent(self<TLFQHOrederTrackVC>(), &TLFQHOrederTrackVC::reqQHTrack, request);
    request->reqSuccess(
        [current](TLBaseDataRequest& done, long long) {
            if (auto screen = current())
                screen->reqSucc_URL_QH_TrackRequest(static_cast<TLRQHOrderTrackRequest&>(done));
        },
        [current](TLBaseDataRequest& done, long long) {
            if (auto screen = current())
                screen->reqFail_URL_QH_TrackRequest(static_cast<TLRQHOrderTrackRequest&>(done));
        },
        [](TLBaseDataRequest&) {});
}

void TLFQHOrederTrackVC::req_URL_OS_TrackRequest()
{
    if (reqOSTrack) {
        reqOSTrack->cancelRequest();
        reqOSTrack = nullptr;
    }
    // If the name gives no object, or one that is not a TLBaseDataRequest, nothing is sent and
    // reqOSTrack stays null, which the readers below treat as no steps.
    auto request = std::dynamic_pointer_cast<TLBaseDataRequest>(ClassRegistry::shared().create(trackDrawRequestClass));
    if (!request)
        return;
    // The order number is set by key, as the static type here is only the base class.
    NamedSetters::setKey(*request, "strProOrderId", Value(strOrderNo));
    request->setHttpReqType(0);
    request->setReqMode(1);
    request->setNetHUDShowView(view());
    request->setIsNotShowToastView(true);
    reqOSTrack = request;
    auto current = financeWhileCurrent(self<TLFQHOrederTrackVC>(), &TLFQHOrederTrackVC::reqOSTrack, request);
    request->reqSuccess(
        [current](TLBaseDataRequest& done, long long) {
            if (auto screen = current())
                screen->reqSucc_URL_OS_TrackRequest(done);
        },
        [current](TLBaseDataRequest& done, long long) {
            if (auto screen = current())
                screen->reqFail_URL_OS_TrackRequest(done);
        },
        [](TLBaseDataRequest&) {});
}

void TLFQHOrederTrackVC::showEntriesOrEmpty()
{
    if (!sbTableView)
        return;
    // A notice from an earlier failed or empty load has to go before the rows can be seen.
    if (!entries().empty()) {
        hiddenWarningView();
        sbTableView->reloadData();
        return;
    }
    // The load itself succeeded here but brought no steps, so the text speaks of missing records
    // and no retry is offered.
    showEmptyViewWithImg(UIImage::imageNamed("MT_Empty_dingdan"), std::string("此订单暂无物流信息记录"), sbTableView);
    if (superViewWarning)
        superViewWarning->setWarningViewType(1);
}

void TLFQHOrederTrackVC::reqSucc_URL_QH_TrackRequest(TLRQHOrderTrackRequest&) { showEntriesOrEmpty(); }

void TLFQHOrederTrackVC::reqFail_URL_QH_TrackRequest(TLRQHOrderTrackRequest&)
{
    financeShowNoNet(self<TLFQHOrederTrackVC>(), &TLFQHOrederTrackVC::req_URL_QH_TrackRequest);
}

void TLFQHOrederTrackVC::reqSucc_URL_OS_TrackRequest(TLBaseDataRequest&) { showEntriesOrEmpty(); }

void TLFQHOrederTrackVC::reqFail_URL_OS_TrackRequest(TLBaseDataRequest& request)
{
    // A description that is missing or not a text becomes an empty string, because
    // get<std::string>() throws on any other JSON type.
    auto text = request.valueForKey("strResDesc").jsonOr(Json());
    showToastWithMessage(text.is_string() ? text.get<std::string>() : std::string());
    financeShowNoNet(self<TLFQHOrederTrackVC>(), &TLFQHOrederTrackVC::req_URL_OS_TrackRequest);
}

void TLFQHOrederTrackVC::btnClickBack(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

// The list is built anew on each call, so it follows the request member without any cache to
// refresh. Before a reply it is empty.
std::vector<std::pair<std::string, std::string>> TLFQHOrederTrackVC::entries() const
{
    std::vector<std::pair<std::string, std::string>> list;
    if (enumTraceType == 1) {
        for (const auto& step : trackDrawSteps(reqOSTrack))
            list.emplace_back(step->statusDate, step->desc);
        return list;
    }
    if (reqQHTrack && reqQHTrack->modelTrack)
        for (const auto& step : reqQHTrack->modelTrack->statusHistoriesList)
            if (step)
                list.emplace_back(step->statusDate, step->orderDescription);
    return list;
}

long TLFQHOrederTrackVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(entries().size());
}

Ref<UITableViewCell> TLFQHOrederTrackVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    static const std::string identifier = "QHOrderTrackCell";
    auto cell = std::dynamic_pointer_cast<TLCQHOrderTrackCell>(tableView.dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = std::make_shared<TLCQHOrderTrackCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
    }
    auto list = entries();
    // A negative row would turn into a huge unsigned number and fail the bounds check below.
    auto row = static_cast<size_t>(indexPath.row());
    // The last argument is true for the first row alone, which holds the newest entry.
    if (row < list.size())
        cell->setCellContentWithDate(list[row].first, list[row].second, row == 0);
    return cell;
}

std::optional<CGFloat> TLFQHOrederTrackVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto row = static_cast<size_t>(indexPath.row());
    // The two kinds of step are different model types, so each has its own measuring function. A
    // row with no step behind it gets height 0.
    if (enumTraceType == 1) {
        auto steps = trackDrawSteps(reqOSTrack);
        return row < steps.size() ? TLCQHOrderTrackCell::getOSCellHight(steps[row]) : 0.0;
    }
    if (!reqQHTrack || !reqQHTrack->modelTrack)
        return 0.0;
    const auto& steps = reqQHTrack->modelTrack->statusHistoriesList;
    return row < steps.size() && steps[row] ? TLCQHOrderTrackCell::getCellHight(steps[row]) : 0.0;
}
