/*
 * Feeds the message centre's table from three independent sources: the summary request, the
 * promotions request and the customer-service manager, which is reached by name through
 * ClassRegistry. Each stores its part in members and reloads the table, so the rows fill in
 * whatever order the answers come. isKefu decides whether the chat row exists, and the row count,
 * the cell and the tap handler must agree on the shift this causes. viewDidLoad builds the table
 * and then asks for the chat; each appearance, and each pull to refresh, repeats the two requests.
 */
#include "src/account/messages/TLFMTXiaoXiVC.h"

#include "src/account/TLRXiaoXiHuoQv.h"
#include "src/account/messages/TLFHYMTXXYouHuiRequest.h"
#include "src/account/messages/TLFMTXiaoXiCell.h"
#include "src/account/messages/TLFMTXiaoXiRequest.h"
#include "src/account/messages/TLMHYMTXXYouHuiModel.h"
#include "src/account/messages/TLMMTXiaoXiModel.h"
#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFMTXiaoXiVC, TULO_PROPERTY(prop27), TULO_PROPERTY(isKefu), TULO_PROPERTY(intKeFuNum),
    TULO_PROPERTY(isOK), TULO_METHOD("btnClickSetting:", [](TLFMTXiaoXiVC& self, const Values&) {
        self.btnClickSetting();
        return Value();
    }))

namespace {

// Reads a loosely typed value as an integer, so that callers need no type checks: true becomes 1
// and the text "12" becomes 12. A value that holds no JSON, or JSON of another type such as null
// or an array, gives 0.
long long messageCentreInteger(const Value& value)
{
    auto* json = value.json();
    if (!json)
        return 0;
    if (json->is_number())
        return JsonNumber::integerOr<long long>(*json, 0LL);
    if (json->is_boolean())
        return json->get<bool>() ? 1 : 0;
    if (json->is_string()) {
        try {
            // stoll throws on text that does not start with a number and on a number too large for
            // long long; both end as 0.
            return std::stoll(json->get<std::string>());
        } catch (...) {
            return 0;
        }
    }
    return 0;
}

}

TLFMTXiaoXiVC::~TLFMTXiaoXiVC()
{
    // Hands the entry object back to the manager under its cancel selector. If initZXKF got no
    // object, there is nothing to hand back.
    if (method)
        ClassRegistry::shared().perform("TLFZXKFPodManager", "cancelRequestAndHudWithSuperClass:", { Value(method) });
}

void TLFMTXiaoXiVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    maryCuxiao.clear();
    createNavBarViewWithTitle("消息中心");
    createNavLeftBtnWithItem(std::string(), { self<TLFMTXiaoXiVC>(), &TLFMTXiaoXiVC::btnClickBack });
    auto size = UIScreen::mainScreen()->bounds().size;
    // The table starts below the top 64 points and takes the rest: a screen 667 points high leaves
    // 603.
    createTableViewWithFrame(
        CGRectMake(0, 64, size.width, size.height - 64), UITableViewStyle::Plain, true, false, false);
    sbTableView->setBackgroundColor(UIColor::whiteColor());
    sbTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    initZXKF();
}

void TLFMTXiaoXiVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFMTXiaoXiVC::initZXKF()
{
    WeakRef<TLFMTXiaoXiVC> weakSelf = self<TLFMTXiaoXiVC>();
    // The manager may call this long after initZXKF has returned, so the callback must not keep
    // the screen alive; once the screen is gone, it does nothing.
    Value::Callback state = [weakSelf](const Values& arguments) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return Value();
        // The first argument is the unread count, the second the open flag, and a missing one
        // counts as 0. So 3 and true show the chat row with a dot, while 3 alone leaves the row
        // out.
        long long unread = arguments.empty() ? 0 : messageCentreInteger(arguments[0]);
        bool isOpen = arguments.size() > 1 && messageCentreInteger(arguments[1]) != 0;
        strongSelf->kefuChanged(unread, isOpen);
        return Value();
    };
    // The returned object is kept because the tap on the chat row and the destructor both pass it
    // back to the manager.
    method = ClassRegistry::shared()
                 .perform("TLFZXKFPodManager", "getJumpMethodClassWithMessageVC:fromVCType:PageName:unreadMessage:",
                     { Value(std::static_pointer_cast<NSObject>(self<TLFMTXiaoXiVC>())), Value(NullMarker {}),
                         Value("消息中心"), Value(state) })
                 .object();
}

void TLFMTXiaoXiVC::kefuChanged(long long unread, bool isOpen)
{
    intKeFuNum = unread;
    isKefu = isOpen;
    // Records that the manager has answered, even if the chat is closed. Until then, each pull to
    // refresh calls initZXKF again.
    isOK = true;
    if (sbTableView)
        sbTableView->reloadData();
}

void TLFMTXiaoXiVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    req_URL_MTXiaoXi();
    req_URL_MTCuxiao();
    auto unread = ClassRegistry::shared().perform("TLFZXKFPodManager", "getUnreadMessageTotalNum", {});
    // The table is not reloaded here; the new count appears with the next reload, which the
    // summary request makes on success and on failure alike.
    intKeFuNum = messageCentreInteger(unread);
    TLBUITools::showBottomView(false);
}

void TLFMTXiaoXiVC::req_URL_MTXiaoXi()
{
    if (!reqXiaoxiTishi)
        reqXiaoxiTishi = std::make_shared<TLFMTXiaoXiRequest>();
    reqXiaoxiTishi->setHttpReqType(0);
    reqXiaoxiTishi->setNetHUDShowView(view());
    reqXiaoxiTishi->setCanCanCelForHUD(false);
    reqXiaoxiTishi->setIsMask(true);
    WeakRef<TLFMTXiaoXiVC> weakSelf = self<TLFMTXiaoXiVC>();
    reqXiaoxiTishi->reqSuccess(
        [weakSelf](TLBaseDataRequest& finished, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->modelXiaoXi = static_cast<TLFMTXiaoXiRequest&>(finished).modelXiaoxi;
            strongSelf->didLoadFinishTableView();
            strongSelf->sbTableView->reloadData();
            // rfind from position 0 matches only at the start, so this is a prefix test:
            // "更多服务:消息中心" is reported as "更多服务", and a source without that prefix, even an empty
            // one, as "我的途洛".
            bool isMoreServices = strongSelf->prop27.rfind("更多服务", 0) == 0;
            TLMyTuloBCL::sendMaiMaMessageCenterWithProp27(
                Json(strongSelf->prop27), Json(isMoreServices ? "更多服务" : "我的途洛"));
        },
        [weakSelf](TLBaseDataRequest&, long long) {
            // modelXiaoXi is left alone, so the rows keep the last summary. The reload is still
            // needed to show the chat count read in viewWillAppear.
            if (auto strongSelf = weakSelf.lock()) {
                strongSelf->didLoadFinishTableView();
                strongSelf->sbTableView->reloadData();
            }
        },
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->didLoadFinishTableView();
        });
}

void TLFMTXiaoXiVC::req_URL_MTCuxiao()
{
    if (!reqCuxiao)
        reqCuxiao = std::make_shared<TLFHYMTXXYouHuiRequest>();
    // The first page is enough, as the promotions row previews only the first message of the list.
    reqCuxiao->intPageindex = 1;
    reqCuxiao->strToken = TLRXiaoXiHuoQv::pushToken();
    reqCuxiao->intType = 0;
    reqCuxiao->setHttpReqType(2);
    reqCuxiao->setNetHUDShowView(view());
    reqCuxiao->setCanCanCelForHUD(false);
    reqCuxiao->setIsMask(true);
    reqCuxiao->setIsNotShowToastView(true);
    WeakRef<TLFMTXiaoXiVC> weakSelf = self<TLFMTXiaoXiVC>();
    reqCuxiao->reqSuccess(
        [weakSelf](TLBaseDataRequest& finished, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->maryCuxiao = static_cast<TLFHYMTXXYouHuiRequest&>(finished).maryYouhui;
            // front() must not be called on an empty vector. When the list is empty,
            // modelCuxiaoList keeps its earlier value.
            if (!strongSelf->maryCuxiao.empty())
                strongSelf->modelCuxiaoList = strongSelf->maryCuxiao.front();
            strongSelf->didLoadFinishTableView();
            strongSelf->sbTableView->reloadData();
        },
        [weakSelf](TLBaseDataRequest&, long long) {
            // The rows shown stay; the request's own toast is off, so the page says the promotions did not come.
            if (auto strongSelf = weakSelf.lock()) {
                strongSelf->didLoadFinishTableView();
                strongSelf->showReportedFailureToast();
            }
        },
        nullptr);
}

void TLFMTXiaoXiVC::didBeginLoadData(PullRefreshView& view)
{
    // Only pull type 0 refreshes; the others return before a request is made.
    if (view.pullType() != 0)
        return;
    req_URL_MTXiaoXi();
    req_URL_MTCuxiao();
    if (!isOK)
        initZXKF();
}

void TLFMTXiaoXiVC::btnClickSetting() { openList("TLFMTSheZhiVC"); }

long TLFMTXiaoXiVC::tableViewNumberOfRowsInSection(UITableView&, long) { return isKefu ? 5 : 4; }

std::optional<CGFloat> TLFMTXiaoXiVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return TLFMTXiaoXiCell::rowHeight;
}

std::optional<CGFloat> TLFMTXiaoXiVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 0; }

std::optional<CGFloat> TLFMTXiaoXiVC::tableViewHeightForFooterInSection(UITableView&, long) { return 0; }

Ref<UITableViewCell> TLFMTXiaoXiVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLFMTXiaoXiCell>(
        tableView.dequeueReusableCellWithIdentifier(TLFMTXiaoXiCell::reuseIdentifier));
    if (!cell) {
        cell = std::make_shared<TLFMTXiaoXiCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, TLFMTXiaoXiCell::reuseIdentifier);
    }
    // The index path has to go in first, because setCellContent derives the message kind from it.
    // In the other order, a reused cell would be filled for its former row.
    cell->setIndexPath(indexPath);
    cell->setCellContent(modelXiaoXi, modelCuxiaoList, isKefu, intKeFuNum);
    return cell;
}

void TLFMTXiaoXiVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // A strong reference for the length of the call, so that the screen cannot be destroyed by
    // something called from here before the method returns.
    auto protectedSelf = self<TLFMTXiaoXiVC>();
    // The same shift as in the cell's setCellContent: with the chat closed, a tap on row 2 is kind
    // 3, the store notices.
    long kind = indexPath.row() + (isKefu ? 0 : 1);
    switch (kind) {
    case 0:
        ClassRegistry::shared().perform("TLFZXKFPodManager", "gotoNextVCWithSuperClass:", { Value(method) });
        return;
    case 1:
        openList("TLFMTWuLiuVC");
        return;
    case 2:
        openList("TLFHYMTXXYouHuiVC");
        return;
    case 3:
        // The newest notice counts as seen once its list is opened, even if the user leaves it at once.
        if (modelXiaoXi && !modelXiaoXi->newestNoticeId.empty())
            TLBTool::setNSUserDefaultsValue(Json(modelXiaoXi->newestNoticeId), TLRXiaoXiHuoQv::seenNoticeDefaultsKey);
        openList("TLNoticeViewController");
        return;
    case 4:
        openList("TLZiXunVC");
        return;
    default:
        return;
    }
}

void TLFMTXiaoXiVC::openList(const char* className)
{
    // The cast gives null when the created object is not a view controller; the tap then does
    // nothing, as it does without a navigation controller.
    auto list = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(className));
    if (!list || !navigationController())
        return;
    // Set before the push so that the list already knows its source when it loads; TLFMTWuLiuVC,
    // for one, passes it on to analytics after its reply.
    NamedSetters::setKey(*list, "prop27", Value(listSource));
    navigationController()->pushViewController(list, true);
}
