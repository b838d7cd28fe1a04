/*
 * Runs the account tab as one table laid out by data: maryTittle lists the row identifiers of each
 * section, and section counts, heights and cells are worked out from it. On appearing, the login
 * state decides between watching an automatic login, refreshing the profile and leaving for the
 * login view. The profile's answer ends the pull, reloads the table and starts the message and tag
 * requests. Recommended goods gather page by page in maryUrLikeList and follow the fixed sections,
 * two to a section. The header and wealth cells are reached through weak references that are set
 * while cells are built.
 */
#include "src/account/centre/TLFHYShouYeVC.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/TLRRefreshUserinfo.h"
#include "src/account/TLRXiaoXiHuoQv.h"
#include "src/account/centre/AccountCentreLayout.h"
#include "src/account/centre/TLFShouYeBtnCell.h"
#include "src/account/centre/TLFShouYeHeaderCell.h"
#include "src/account/centre/TLFShouYeNormalCell.h"
#include "src/account/centre/TLFShouYeOrderCell.h"
#include "src/account/centre/TLFShouYeWeathCell.h"
#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/catalog/recommend/TLFRecommendCell.h"
#include "src/catalog/recommend/TLMBigDataProductList.h"
#include "src/catalog/recommend/TLMBigDataRequestParam.h"
#include "src/catalog/recommend/TLMHYSYReCommendPageInfo.h"
#include "src/catalog/recommend/TLRBigDataRecommend.h"
#include "src/foundation/ConvertModel.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/base/RefreshTableView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLFHYShouYeVC, TULO_PROPERTY(isContainRecommend))

using namespace AccountCentreLayout;

namespace {

// These texts are the identifiers stored in maryTittle. They select the height and the cell class
// of a row and are handed to most cells as their id, so a row needs the same constant in all three
// places.
constexpr const char* headerRow = "头部";
constexpr const char* orderRow = "订单选择";
constexpr const char* wealthRow = "财富选择";
constexpr const char* gridRow = "其他选择";
constexpr const char* recommendRow = "推荐列表";
constexpr const char* accountPageSource = "我的途洛:首页";
constexpr double recommendHeaderHeight = 44;
constexpr double thinHeight = 0.1;

// Texts go through countOf, so "7件" counts as 7. Other JSON goes through JsonNumber::count, and a
// value without JSON counts as 0.
long long tabIntegerOf(const Value& value)
{
    auto* json = value.json();
    if (!json)
        return 0;
    return json->is_string() ? countOf(json->get<std::string>()) : JsonNumber::count(*json);
}

bool isTabLoggedIn()
{
    auto user = TLFUserInfo::shared();
    auto flags = user->baseInfo ? user->baseInfo : TLFBaseUserInfo::shared();
    return flags->isLogined;
}

// Prefers the flags held by the user record and falls back to the shared ones. The reference does
// not keep its object alive, so fetch it anew in each method instead of storing it.
TLFBaseUserInfo& tabFlags()
{
    auto user = TLFUserInfo::shared();
    return user->baseInfo ? *user->baseInfo : *TLFBaseUserInfo::shared();
}

}

// The raw pointer is needed here, because a destructor can no longer take a shared reference to
// its own object.
TLFHYShouYeVC::~TLFHYShouYeVC()
{
    stopTimer();
    NSNotificationCenter::defaultCenter().removeObserver(this);
}

void TLFHYShouYeVC::viewDidLoad()
{
    TLFShouYeBaseVC::viewDidLoad();
    isSupportShouShiBack = false;
    // The outer index is the section, the inner one the row. With three fixed sections, 0 to 2,
    // recommendSection is 3. hideNewMessage and animateNumber address the header as section 0, row
    // 0 and the wealth row as section 1, row 0, so moving either means changing those paths and
    // the footer heights too.
    maryTittle = { { headerRow, orderRow }, { wealthRow }, { gridRow } };
    maryUrLikeList.clear();
    setIsContainRecommend(false);
    auto screen = UIScreen::mainScreen()->bounds().size;
    if (!sbTableView) {
        // The list ends at the top of the tab bar, 59 points with its buttons' strip over the glass: the rows
        // under that strip ran between the tabs' icons.
        createTableViewWithFrame(
            CGRectMake(0, 0, screen.width, screen.height - 59), UITableViewStyle::Plain, true, true, false);
        sbTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
        sbTableView->setUploadNoMoreKeyWord("看完喽，下次再逛吧");
    } else {
        sbTableView->reloadData();
    }
    // The first recommended page is asked for whatever the login state is; the member's own
    // figures wait for viewDidAppear.
    req_URL_HYSYRecommed();
    req_URL_Message();

    // The blocks capture a weak reference, so that a block stored by the notification centre does
    // not by itself keep the screen alive.
    WeakRef<TLFHYShouYeVC> weakSelf = self<TLFHYShouYeVC>();
    auto& centre = NSNotificationCenter::defaultCenter();
    auto observer = self<TLFHYShouYeVC>();
    centre.addObserver(observer, "applicationDidEnterBackground", nullptr, [weakSelf](const NSNotification&) {
        if (auto strongSelf = weakSelf.lock()) {
            strongSelf->stopTimer();
            if (auto header = strongSelf->headerCell.lock())
                header->stopAllAnimation();
        }
    });
    centre.addObserver(observer, "applicationDidBecomeActive", nullptr, [weakSelf](const NSNotification&) {
        auto strongSelf = weakSelf.lock();
        // The same threshold as in the other tag code: at least four tags are needed before the
        // header's labels are reset and animated.
        if (!strongSelf || strongSelf->maryUserTag.size() <= 3)
            return;
        if (auto header = strongSelf->visibleHeader()) {
            header->resetAllLabel();
            strongSelf->showUserTag();
        }
    });
    centre.addObserver(observer, "TLLoginOut", nullptr, [weakSelf](const NSNotification&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->LoginOut();
    });
}

void TLFHYShouYeVC::viewWillAppear(bool animated)
{
    TLFShouYeBaseVC::viewWillAppear(animated);
    TLBUITools::showBottomView(true);
    // The page view is reported with the tab the user came from, unless the flag says the user
    // returns from inside. The flag is cleared on each appearance, so it has to be set again for
    // every return that should go unreported.
    if (!isComeFromInSide) {
        auto page = appDelegateCall("getLastSelectedTabPageName");
        auto* name = page.json();
        prop27 = name && name->is_string() ? name->get<std::string>() : std::string();
        TLMyTuloBCL::sendMaiMaMyTuloHomePageWithProp27(Json(prop27), isTabLoggedIn());
    }
    isComeFromInSide = false;
    if (auto wealth = wealthCell.lock())
        wealth->isShowPic = true;
}

void TLFHYShouYeVC::viewDidAppear(bool animated)
{
    TLFShouYeBaseVC::viewDidAppear(animated);
    // Keeps the screen alive until the method returns, whatever the calls below do to the
    // navigation.
    auto protectedSelf = self<TLFHYShouYeVC>();
    auto user = TLFUserInfo::shared();
    auto& flags = tabFlags();
    // The order of the tests matters: a running automatic login is watched first, even if
    // isLogined is already set.
    if (flags.isAutoLogin) {
        // Stopping the old timer first keeps a repeated appearance from leaving two timers that
        // both advance intPastTime.
        stopTimer();
        intPastTime = 0;
        WeakRef<TLFHYShouYeVC> weakSelf = self<TLFHYShouYeVC>();
        timer = NSTimer::timerWithTimeInterval(1, true, [weakSelf](NSTimer&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->autoLoginTick();
        });
        // Common mode lets the watch go on ticking while the user drags the table; in the default
        // mode it would pause during tracking.
        NSRunLoop::mainRunLoop().addTimer(timer, RunLoopMode::Common);
        reloadTable();
    } else if (flags.isLogined) {
        // Remembered for a later appearance: once the user is logged out, this flag makes the last
        // branch open the login view instead of going back to the first tab.
        user->isAppearLoginView = true;
        // Figures already held are shown at once; the answer to the request below reloads the
        // table again.
        if (user->isHaveValue())
            reloadTable();
        req_URL_UserInfo();
    } else {
        reloadTable();
        if (user->isAppearLoginView)
            TLFLoginTool::toLoginVCWithCurrentVC(self<TLFHYShouYeVC>(), self<TLFHYShouYeVC>(), Json(), nullptr);
        else
            appDelegateCall("backToFirstNavController");
    }
    if (maryUserTag.size() > 3) {
        if (auto header = visibleHeader())
            header->resetAllLabel();
    }
}

void TLFHYShouYeVC::viewWillDisappear(bool animated)
{
    TLFShouYeBaseVC::viewWillDisappear(animated);
    stopTimer();
    if (auto header = headerCell.lock())
        header->stopAllAnimation();
}

// May be called at any time and repeatedly. The run loop holds a scheduled timer itself, so
// dropping the reference without invalidating it would leave it firing.
void TLFHYShouYeVC::stopTimer()
{
    if (timer) {
        timer->invalidate();
        timer.reset();
    }
}

// Runs once a second while an automatic login is awaited. The end of the login is tested before
// the limit, so a login that finishes by the last tick is still handled.
void TLFHYShouYeVC::autoLoginTick()
{
    auto protectedSelf = self<TLFHYShouYeVC>();
    ++intPastTime;
    auto& flags = tabFlags();
    if (!flags.isAutoLogin) {
        stopTimer();
        auto user = TLFUserInfo::shared();
        if (flags.isLogined) {
            user->isAppearLoginView = true;
            showToastWithMessage("自动登录成功");
            if (user->isHaveValue())
                reloadTable();
            req_URL_UserInfo();
        } else {
            showToastWithMessage("自动登录失败");
            WeakRef<TLFHYShouYeVC> weakSelf = self<TLFHYShouYeVC>();
            // Leaves the failure message half a second before the login view comes up. The screen
            // may be gone by then, hence the weak reference.
            DispatchQueue::main()->after(loginSheetDelaySeconds, [weakSelf] {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->presentLoginSheet();
            });
        }
        return;
    }
    // Ticks 1 to 10 keep waiting; tick 11 is the first with intPastTime > 10 and ends the watch
    // without a message.
    if (intPastTime > autoLoginWatchLimit)
        stopTimer();
}

void TLFHYShouYeVC::presentLoginSheet()
{
    TLFLoginTool::toLoginVCWithCurrentVC(self<TLFHYShouYeVC>(), self<TLFHYShouYeVC>(), Json(), nullptr);
}

// Sends the prepaid card request and the profile request side by side. Only the profile's answer
// drives the following steps; the card count is stored whenever it arrives.
void TLFHYShouYeVC::req_URL_UserInfo()
{
    req_URL_XDKCounts();
    if (!reqUserInfo)
        reqUserInfo = std::make_shared<TLRRefreshUserinfo>();
    WeakRef<TLFHYShouYeVC> weakSelf = self<TLFHYShouYeVC>();
    // Shared by success and failure, so after a failed request the pull still ends and the message
    // dot and tags are still asked for.
    auto next = [weakSelf] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        strongSelf->endProfilePull();
        strongSelf->reloadTable();
        strongSelf->refreshMessageData();
        strongSelf->req_URL_UserTag();
    };
    // Sent without a view, so the request stack says nothing of a failure: the tab says the counts did not come.
    auto failed = [weakSelf, next] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->showReportedFailureToast();
        next();
    };
    reqUserInfo->reqUserinfoABWithView(nullptr, next, failed);
}

// Also reached when the refresh came from viewDidAppear or the login watch and not from a pull.
void TLFHYShouYeVC::endProfilePull()
{
    if (sbTableView && sbTableView->pullDownView)
        sbTableView->pullDownView->didLoadFinish();
}

void TLFHYShouYeVC::req_URL_XDKCounts()
{
    // The previous request is cancelled before it is replaced, so that two refreshes in quick
    // succession do not both deliver a count.
    if (reqXDKCounts)
        reqXDKCounts->cancelRequest();
    reqXDKCounts = std::make_shared<SBRequest>();
    reqXDKCounts->setReqUrl(
        TLComUtilReqURL::getDefaultUrl() + "/mobile/profile/memberNewRequire/getPrepaidCardNum.jsp");
    reqXDKCounts->reqSuccess(
        [](TLBaseDataRequest& finished, long long) {
            auto& reply = finished.idHandleredResult;
            // A reply that is no object or lacks the key leaves the stored count as it was, and so
            // does a value that is neither text nor number. A failed request changes nothing
            // either, as no failure handler is given.
            if (!reply.is_object() || !reply.contains("prepaidCardUseNumber"))
                return;
            auto& count = reply["prepaidCardUseNumber"];
            if (count.is_string())
                TLFUserInfo::shared()->xdkcounts = count.get<std::string>();
            else if (count.is_number())
                TLFUserInfo::shared()->xdkcounts = JsonDescription::jsonText(count);
        },
        nullptr, nullptr);
}

// Combines two sources for the header's dot. Unread chats are known at once and show it
// immediately; the message request then decides about the rest and is told of the chats, so that
// its answer does not hide a dot they call for.
void TLFHYShouYeVC::refreshMessageData()
{
    long long unread
        = tabIntegerOf(ClassRegistry::shared().perform("TLFZXKFPodManager", "getUnreadMessageTotalNum", {}));
    _hasUnreadChat = unread > 0;
    if (_hasUnreadChat)
        hideNewMessage(false);
    req_URL_XiaoXi(_hasUnreadChat);
}

void TLFHYShouYeVC::req_URL_XiaoXi(bool hasUnreadChat)
{
    if (!reqXiaoXi)
        reqXiaoXi = std::make_shared<TLRXiaoXiHuoQv>();
    WeakRef<TLFHYShouYeVC> weakSelf = self<TLFHYShouYeVC>();
    reqXiaoXi->reqXiaoXiWithView(
        nullptr,
        [weakSelf, hasUnreadChat] {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // The dot is hidden only when both sources are empty: no unread chat but a new message
            // gives !(false || true), which is false, so it stays visible.
            strongSelf->hideNewMessage(!(hasUnreadChat || strongSelf->reqXiaoXi->isHaveNew));
            strongSelf->animateNumber();
        },
        [weakSelf, hasUnreadChat] {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // Without an answer the chats alone decide. The figures in the wealth row are animated
            // after either outcome.
            strongSelf->hideNewMessage(!hasUnreadChat);
            strongSelf->animateNumber();
        });
}

// Hands the chat component a callback for unread messages and keeps the object it returns in
// method. The callback can only show the dot; a count of 0 or an empty argument list leaves it
// alone, and hiding is left to req_URL_XiaoXi.
void TLFHYShouYeVC::req_URL_Message()
{
    WeakRef<TLFHYShouYeVC> weakSelf = self<TLFHYShouYeVC>();
    Value::Callback unread = [weakSelf](const Values& arguments) {
        auto strongSelf = weakSelf.lock();
        if (strongSelf && !arguments.empty() && tabIntegerOf(arguments[0]) > 0)
            strongSelf->hideNewMessage(false);
        return Value();
    };
    method = ClassRegistry::shared()
                 .perform("TLFZXKFPodManager", "getJumpMethodClassWithMessageVC:fromVCType:PageName:unreadMessage:",
                     { Value(std::static_pointer_cast<NSObject>(self<TLFHYShouYeVC>())), Value(NullMarker {}),
                         Value("消息中心"), Value(unread) })
                 .object();
}

void TLFHYShouYeVC::req_URL_UserTag()
{
    if (reqUserTag)
        ClassRegistry::shared().performOn(*reqUserTag, "cancelRequest", {});
    // The request class is created by name, so it may be missing or of another type. The cast then
    // gives null, which is also stored, and no tags are asked for.
    auto request = std::dynamic_pointer_cast<SBRequest>(ClassRegistry::shared().create("TLRShopCircleRequest"));
    reqUserTag = request;
    if (!request)
        return;
    WeakRef<TLFHYShouYeVC> weakSelf = self<TLFHYShouYeVC>();
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest& finished, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // The concrete request type is not known here, so its tag list is read through the
            // registered property of that name.
            auto* property = ClassRegistry::shared().findProperty(finished.className(), "maryUserTag");
            auto tags = property ? property->accessor->getObjects(finished) : std::nullopt;
            // A missing property or list counts as no tags and clears the former ones. At most six
            // are kept: of eight received, the last two are dropped.
            strongSelf->maryUserTag = tags.value_or(std::vector<Ref<NSObject>> {});
            if (strongSelf->maryUserTag.size() > 6)
                strongSelf->maryUserTag.resize(6);
            // The delay follows the reload that began this refresh. showUserTag reads maryUserTag
            // and headerCell only when it runs, so it uses whatever is current then.
            DispatchQueue::main()->after(tagDelaySeconds, [weakSelf] {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->showUserTag();
            });
        },
        nullptr, nullptr);
}

void TLFHYShouYeVC::showUserTag()
{
    if (auto header = headerCell.lock())
        header->refreshTagAndStartAnimation(maryUserTag);
}

void TLFHYShouYeVC::hideNewMessage(bool hidden)
{
    // Asks the table for the cell instead of using headerCell, so only a header that is in the
    // table is changed. If it is scrolled away, the call has no effect.
    auto header = sbTableView ? std::dynamic_pointer_cast<TLFShouYeHeaderCell>(
                      sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)))
                              : nullptr;
    if (header && header->imgvMessage)
        header->imgvMessage->setHidden(hidden);
}

void TLFHYShouYeVC::animateNumber()
{
    auto wealth = sbTableView ? std::dynamic_pointer_cast<TLFShouYeWeathCell>(
                      sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 1)))
                              : nullptr;
    if (wealth)
        wealth->animateNumber();
}

// Asks for the page after intCurrentPage. The page number is raised before sending and taken back
// on failure, so it also names the page in flight.
void TLFHYShouYeVC::req_URL_HYSYRecommed()
{
    if (reqHYSYRecommend)
        reqHYSYRecommend->cancelAllRequest();
    auto request = std::make_shared<TLRBigDataRecommend>();
    reqHYSYRecommend = request;
    // Starting from page 0 makes the pull-up usable again, in case an earlier answer had marked
    // the list as complete.
    if (intCurrentPage == 0 && sbTableView && sbTableView->pullUpView)
        sbTableView->pullUpView->setHasMore(true);
    ++intCurrentPage;
    auto parameter = std::make_shared<TLMBigDataRequestParam>();
    parameter->boxid = recommendBox;
    parameter->uni = recommendBox;
    parameter->currentpage = std::to_string(intCurrentPage);
    request->modelReqParam = parameter;
    // The request holds this guard until it has ended; didBeginLoadData tests it before asking for
    // a further page.
    request->holdUntilEnded(_recommendGuard);
    WeakRef<TLFHYShouYeVC> weakSelf = self<TLFHYShouYeVC>();
    // The request stores these blocks, so capturing it strongly would make it own itself and never
    // be freed.
    WeakRef<TLRBigDataRecommend> weakRequest = request;
    request->netWorkWithMethod(
        TLNetMethod::PostWithBody, std::nullopt, Json(),
        [weakSelf, weakRequest](const Ref<TLNetWorking>&, const Ref<HTTPRequestOperation>&) {
            auto strongSelf = weakSelf.lock();
            auto finished = weakRequest.lock();
            // An answer counts only if its request is still the current one. Otherwise a replaced
            // request could add its goods under the wrong page number.
            if (!strongSelf || !finished || finished != strongSelf->reqHYSYRecommend)
                return;
            auto total = finished->modelPageInfo ? finished->modelPageInfo->totalPage : std::string();
            // With a total of "3", page 2 leaves the pull-up active and page 3 ends it. An empty
            // total becomes 0, which ends it on the first page.
            strongSelf->intTotalPage = total.empty() ? 0 : countOf(total);
            auto& table = strongSelf->sbTableView;
            if (strongSelf->intCurrentPage >= strongSelf->intTotalPage && table && table->pullUpView)
                table->pullUpView->setHasMore(false);
            auto& lists = finished->maryProductList;
            // Only the first list of the answer is used. Page 1 replaces the goods shown, later
            // pages are appended, and an empty answer leaves them untouched.
            if (lists && !lists->empty() && lists->front()) {
                if (strongSelf->intCurrentPage == 1)
                    strongSelf->maryUrLikeList.clear();
                for (auto& product : lists->front()->lst)
                    strongSelf->maryUrLikeList.push_back(product);
            }
            // Has to come before reloadData: the section count includes the goods only once the
            // recommended section has been inserted.
            if (!strongSelf->maryUrLikeList.empty())
                strongSelf->insertReCommend();
            if (table) {
                table->didLoadFinish();
                table->reloadData();
            }
        },
        [weakSelf, weakRequest](const Ref<TLNetWorking>&, const Ref<HTTPRequestOperation>&) {
            auto strongSelf = weakSelf.lock();
            auto finished = weakRequest.lock();
            if (!strongSelf || !finished || finished != strongSelf->reqHYSYRecommend)
                return;
            // A next page the person pulled for is told; the first page is a section of the tab that stays away.
            if (strongSelf->intCurrentPage > 1)
                strongSelf->showReportedFailureToast();
            // If page 2 fails, the number returns to 1 and the next pull asks for page 2 again.
            // The test for the message above needs the number before this step.
            if (strongSelf->intCurrentPage > 0)
                --strongSelf->intCurrentPage;
            if (strongSelf->sbTableView)
                strongSelf->sbTableView->didLoadFinish();
        });
}

void TLFHYShouYeVC::didBeginLoadData(PullRefreshView& pull)
{
    // A pull down reads the member's figures again; the pull ends with their answer.
    if (pull.pullType() == PullRefreshView::pullDown) {
        if (tabFlags().isLogined)
            req_URL_UserInfo();
        else
            pull.didLoadFinish();
        return;
    }
    // While a recommendation request is still running, the pull is finished here and no second
    // page is requested.
    if (pull.finishIfHeld(_recommendGuard))
        return;
    req_URL_HYSYRecommed();
}

// Adds one marker section, however many goods there are; numberOfSectionsInTableView expands it.
// Later pages find the marker and return early, so it is never doubled.
void TLFHYShouYeVC::insertReCommend()
{
    for (auto& section : maryTittle) {
        if (section.size() == 1 && section.front() == recommendRow)
            return;
    }
    maryTittle.insert(maryTittle.begin() + std::min<size_t>(recommendSection, maryTittle.size()), { recommendRow });
    setIsContainRecommend(true);
}

// The first call with true also builds the button that leads back to the top; later calls find it
// and only set the flag. Passing false leaves an existing button in place.
void TLFHYShouYeVC::setIsContainRecommend(bool contains)
{
    isContainRecommend = contains;
    if (!contains || btnBackToTop)
        return;
    auto viewSize = view()->bounds().size;
    // A 44-point square, 7 points from the right edge and 57 from the bottom: in a view of 375 by
    // 667 its origin is (324, 566).
    btnBackToTop = TLBButton::getWithFrame(CGRectMake(viewSize.width - 7 - 44, viewSize.height - 57 - 44, 44, 44),
        TLBControlAction { self<TLFHYShouYeVC>(), &TLFHYShouYeVC::btnBackToTopClick });
    auto path = NSBundle::mainBundle()->pathForResource("btn_UpToTop", "png");
    btnBackToTop->setNorImg(path.empty() ? nullptr : UIImage::imageWithContentsOfFile(path));
    btnBackToTop->layer()->cornerRadius = 5;
    btnBackToTop->accessibilityLabel = "回到顶部";
    // Starts hidden; scrollViewDidScroll shows it once the table has moved far enough.
    btnBackToTop->setHidden(true);
    view()->addSubview(btnBackToTop);
}

void TLFHYShouYeVC::btnBackToTopClick(TLBButton&)
{
    if (!sbTableView)
        return;
    // Stops the scrolling where it is, then moves to the top.
    sbTableView->setContentOffset(sbTableView->contentOffset(), false);
    UIView::animateWithDuration(0.3, [table = sbTableView] { table->setContentOffset(CGPointMake(0, 0)); });
}

void TLFHYShouYeVC::reloadTable()
{
    if (sbTableView)
        sbTableView->reloadData();
}

void TLFHYShouYeVC::scrollTableToTop()
{
    if (sbTableView)
        sbTableView->setContentOffset(CGPointMake(0, 0), true);
}

// The weak reference may still point to a cell that has left the table, for example one waiting
// for reuse. Comparing it with the cell at the first row rules that out.
Ref<TLFShouYeHeaderCell> TLFHYShouYeVC::visibleHeader() const
{
    auto header = headerCell.lock();
    if (!header || !sbTableView)
        return nullptr;
    auto shown = sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0));
    return shown == header ? header : nullptr;
}

std::string TLFHYShouYeVC::rowIdentifier(const NSIndexPath& indexPath) const
{
    auto section = static_cast<size_t>(indexPath.section());
    // Must be tested before the bounds check: maryTittle holds a single marker at index 3, while
    // further pairs of goods occupy sections 4, 5 and so on, which lie beyond its end.
    if (isContainRecommend && section >= recommendSection)
        return recommendRow;
    if (section >= maryTittle.size() || static_cast<size_t>(indexPath.row()) >= maryTittle[section].size())
        return {};
    return maryTittle[section][static_cast<size_t>(indexPath.row())];
}

std::optional<long> TLFHYShouYeVC::numberOfSectionsInTableView(UITableView&)
{
    long count = static_cast<long>(maryTittle.size());
    // Each section shows two goods and an odd last one gets its own. Five goods give (5 + 1) / 2 =
    // 3 sections; one is taken off for the marker already counted, so 4 + 3 - 1 = 6.
    if (isContainRecommend)
        count += (static_cast<long>(maryUrLikeList.size()) + 1) / 2 - 1;
    return count;
}

long TLFHYShouYeVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    if (isContainRecommend && section >= recommendSection)
        return 1;
    if (section < 0 || static_cast<size_t>(section) >= maryTittle.size())
        return 0;
    return static_cast<long>(maryTittle[static_cast<size_t>(section)].size());
}

std::optional<CGFloat> TLFHYShouYeVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto identifier = rowIdentifier(indexPath);
    if (identifier == headerRow)
        return TLFShouYeHeaderCell::rowHeight;
    if (identifier == orderRow || identifier == wealthRow)
        return 80;
    if (identifier == gridRow)
        return 160;
    // The first part grows with the screen width and the 107 points stay fixed: 237 in all at a
    // width of 320, about 259 at 375.
    if (identifier == recommendRow)
        return screenWidth() * 130 / 320 + 107;
    // Applies to identifiers outside the known rows, including the empty one;
    // tableViewCellForRowAtIndexPath gives those a TLFShouYeNormalCell.
    return 44;
}

std::optional<CGFloat> TLFHYShouYeVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // Only the first pair of goods carries the title; the sections after it get the thin header.
    if (isContainRecommend && section == recommendSection)
        return recommendHeaderHeight;
    return thinHeight;
}

std::optional<CGFloat> TLFHYShouYeVC::tableViewHeightForFooterInSection(UITableView&, long section)
{
    // Without goods each footer is 10 points. With them, section 2 shrinks to 0.1 because the
    // title strip follows it directly, and the pairs of goods are set 5 points apart.
    if (!isContainRecommend || section < 2)
        return 10;
    return section == 2 ? thinHeight : 5;
}

Ref<UIView> TLFHYShouYeVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    double width = screenWidth();
    auto grey = rgb(242, 242, 242);
    if (!(isContainRecommend && section == recommendSection)) {
        auto empty = std::make_shared<UIView>();
        empty->initWithFrame(CGRectMake(0, 0, width, thinHeight));
        empty->setBackgroundColor(grey);
        return empty;
    }
    // The title strip is built once and handed out again on every reload, so it keeps the width
    // the screen had when it was first needed.
    if (viewRecommendHeader)
        return viewRecommendHeader;
    viewRecommendHeader = std::make_shared<UIView>();
    viewRecommendHeader->initWithFrame(CGRectMake(0, 0, width, recommendHeaderHeight));
    viewRecommendHeader->setBackgroundColor(grey);
    auto font = UIFont::systemFontOfSize(12);
    std::string title = "你可能喜欢";
    double titleWidth = std::ceil(TextMetrics::sizeWithFont(title, font).width);
    double iconSide = 12;
    // Icon, gap and title are centred as one block. At a width of 320 with a 60-point title the
    // block is 76 wide and starts at 122; the left line runs from 15 to 112 and the right one from
    // 208 to 305, each ending 10 points short of the block.
    double blockWidth = iconSide + 4 + titleWidth;
    double left = (width - blockWidth) / 2;
    auto lineColor = rgb(230, 230, 230);
    auto leftLine = std::make_shared<UIView>();
    // The lower bound keeps the line from getting a negative width when a long title or narrow
    // screen leaves no room.
    leftLine->initWithFrame(CGRectMake(15, recommendHeaderHeight / 2, std::max(0.0, left - 25), 0.5));
    leftLine->setBackgroundColor(lineColor);
    viewRecommendHeader->addSubview(leftLine);
    auto icon = std::make_shared<UIImageView>();
    icon->initWithFrame(CGRectMake(left, (recommendHeaderHeight - iconSide) / 2, iconSide, iconSide));
    icon->setImage(UIImage::imageNamed("tow_up"));
    viewRecommendHeader->addSubview(icon);
    viewRecommendHeader->addSubview(label(CGRectMake(left + iconSide + 4, 0, titleWidth, recommendHeaderHeight), title,
        UIColor::colorWithWhite(153 / 255.0, 1), font, NSTextAlignment::Center));
    auto rightLine = std::make_shared<UIView>();
    double rightStart = left + blockWidth + 10;
    rightLine->initWithFrame(
        CGRectMake(rightStart, recommendHeaderHeight / 2, std::max(0.0, width - 15 - rightStart), 0.5));
    rightLine->setBackgroundColor(lineColor);
    viewRecommendHeader->addSubview(rightLine);
    return viewRecommendHeader;
}

Ref<UIView> TLFHYShouYeVC::tableViewViewForFooterInSection(UITableView&, long)
{
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRectMake(0, 0, screenWidth(), 10));
    footer->setBackgroundColor(rgb(242, 242, 242));
    return footer;
}

Ref<UITableViewCell> TLFHYShouYeVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    auto identifier = rowIdentifier(indexPath);
    auto screen = self<TLFHYShouYeVC>();
    // The cells get weak delegates: the screen owns the table and the table its cells, so a strong
    // reference back would form a cycle.
    WeakRef<TLDTopCellDelegate> topDelegate = std::static_pointer_cast<TLDTopCellDelegate>(screen);
    WeakRef<TLDBtnCellDelegate> buttonDelegate = std::static_pointer_cast<TLDBtnCellDelegate>(screen);
    // Takes a cell from the reuse queue or makes a new one. The cast gives null for an empty queue
    // and for a cell of another class alike, so both end in a fresh cell.
    auto reuse = [&]<class Cell>(const char* reuseIdentifier) {
        auto cell = std::dynamic_pointer_cast<Cell>(tableView.dequeueReusableCellWithIdentifier(reuseIdentifier));
        if (!cell) {
            cell = std::make_shared<Cell>();
            cell->initWithStyle(UITableViewCellStyle::Default, reuseIdentifier);
        }
        return cell;
    };
    Ref<SBTableViewCell> built;
    if (identifier == headerRow) {
        auto cell = reuse.template operator()<TLFShouYeHeaderCell>(TLFShouYeHeaderCell::reuseIdentifier);
        cell->delegate = topDelegate;
        cell->refreshData();
        // Updated on each build, so that the scrolling, tag and animation code reaches the cell
        // last made for this row. The table remains its owner.
        headerCell = cell;
        built = cell;
    } else if (identifier == orderRow) {
        auto cell = reuse.template operator()<TLFShouYeOrderCell>(TLFShouYeOrderCell::reuseIdentifier);
        cell->delegate = buttonDelegate;
        cell->setIndexPath(indexPath);
        cell->setStrCellId(identifier);
        built = cell;
    } else if (identifier == wealthRow) {
        auto cell = reuse.template operator()<TLFShouYeWeathCell>(TLFShouYeWeathCell::reuseIdentifier);
        cell->delegate = buttonDelegate;
        wealthCell = cell;
        cell->setIndexPath(indexPath);
        cell->setStrCellId(identifier);
        built = cell;
    } else if (identifier == gridRow) {
        auto cell = reuse.template operator()<TLFShouYeBtnCell>(TLFShouYeBtnCell::reuseIdentifier);
        cell->delegate = buttonDelegate;
        cell->setIndexPath(indexPath);
        cell->setStrCellId(identifier);
        built = cell;
    } else if (identifier == recommendRow) {
        auto cell = reuse.template operator()<TLFRecommendCell>(TLFRecommendCell::reuseIdentifier);
        cell->setIndexPath(indexPath);
        // Every recommendation cell receives the whole list along with its index path and the
        // first recommended section, not just its own two goods.
        cell->intStartSection = recommendSection;
        cell->superVC = std::static_pointer_cast<SBViewController>(screen);
        cell->streVar13 = "mytulo-box213";
        cell->strActionName = accountPageSource;
        cell->strBoxID = recommendBox;
        cell->strProp27 = accountPageSource;
        cell->setAryRecommendList(maryUrLikeList);
        built = cell;
    } else {
        auto cell = reuse.template operator()<TLFShouYeNormalCell>(TLFShouYeNormalCell::reuseIdentifier);
        // A divider is wanted only where the section has more than one row.
        cell->setIsDivider(tableViewNumberOfRowsInSection(tableView, indexPath.section()) > 1);
        cell->setIndexPath(indexPath);
        cell->setStrCellId(identifier);
        built = cell;
    }
    // For the header cell this is the only place where the index path is set.
    built->setIndexPath(indexPath);
    built->selectionStyle = UITableViewCellSelectionStyle::None;
    return built;
}

// Called for each movement of the table. A negative offset means the table is pulled below its
// top; the header then gets the distance in whole points and is redrawn at once, so that it
// follows the finger.
void TLFHYShouYeVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    double offset = scrollView.contentOffset().y;
    auto header = headerCell.lock();
    if (offset < 0 && header) {
        header->setFltOffsetY(static_cast<long long>(std::fabs(offset)));
        header->setNeedsDisplay();
        header->displayIfNeeded();
        // A pull to -170 is set back to -157. Changing the offset may call this method again, but
        // -157 is not less than -157, so the repetition stops there.
        if (offset < -deepestPull)
            scrollView.setContentOffset(CGPointMake(scrollView.contentOffset().x, -deepestPull));
    } else if (header && header->fltOffsetY != 0) {
        // Back at the top after a pull: the corner buttons come down again, whenever the header is drawn next.
        header->setFltOffsetY(0);
        header->setNeedsDisplay();
        header->displayIfNeeded();
    }
    if (btnBackToTop)
        btnBackToTop->setHidden(!(offset > view()->bounds().size.height));
    // If movements 7, 8 and 9 come within 0.3 seconds, three delayed checks are queued, but those
    // for 7 and 8 find the counter at 9 and do nothing.
    auto generation = ++_scrollGeneration;
    WeakRef<TLFHYShouYeVC> weakSelf = self<TLFHYShouYeVC>();
    DispatchQueue::main()->after(scrollEndDelaySeconds, [weakSelf, generation] {
        auto strongSelf = weakSelf.lock();
        if (strongSelf && strongSelf->_scrollGeneration == generation)
            strongSelf->scrollEnded();
    });
}

// Animated jumps such as scrollTableToTop end here. The delayed check may follow with a second
// call, which merely clears the flag again.
void TLFHYShouYeVC::scrollViewDidEndScrollingAnimation(UIScrollView&) { scrollEnded(); }

void TLFHYShouYeVC::scrollEnded()
{
    auto header = headerCell.lock();
    if (header && maryUserTag.size() >= 4)
        header->setIsScrolling(false);
}

void TLFHYShouYeVC::scrollViewWillBeginDragging(UIScrollView&)
{
    auto header = headerCell.lock();
    // Set only by a drag of the user, never by a jump made in code. scrollViewDidEndDragging
    // relies on this to tell a real pull from other movement.
    if (header && maryUserTag.size() > 3)
        header->setIsScrolling(true);
}

void TLFHYShouYeVC::scrollViewDidEndDragging(UIScrollView& scrollView, bool)
{
    double offset = scrollView.contentOffset().y;
    auto header = headerCell.lock();
    // The shopping circle can open only from a pull below the top, with a living header, more than
    // three tags and the drag flag still set.
    if (offset >= 0 || !header || maryUserTag.size() <= 3 || !header->isScrolling())
        return;
    header->setFltOffsetY(static_cast<long long>(std::fabs(offset)));
    // The pull has to go beyond the limit: releasing at -110 does nothing, releasing at -111 opens
    // the circle.
    if (offset >= -shoppingCirclePull)
        return;
    header->setIsScrolling(false);
    // A copy, so that a tag refresh arriving before the timer fires does not change what is handed
    // over.
    auto tags = maryUserTag;
    WeakRef<TLFHYShouYeVC> weakSelf = self<TLFHYShouYeVC>();
    // A zero interval defers the opening to a later turn of the run loop, after the table has
    // finished handling the end of the drag.
    auto open = NSTimer::timerWithTimeInterval(0, false, [weakSelf, tags](NSTimer&) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        auto circle = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFShopingCircleVC"));
        // The class is found by name; if it is missing or is no view controller, nothing opens.
        if (!circle)
            return;
        // Records travel by name as their dictionaries; the circle makes its own records of them.
        Json records = Json::array();
        for (auto& tag : tags) {
            if (tag)
                records.push_back(ConvertModel::convertModelToDicionary(*tag));
        }
        // The records must be in place before the push puts the circle on screen. Without a
        // navigation controller it is simply released.
        ClassRegistry::shared().performOn(*circle, "initWithArray:", { Value(records) });
        if (auto navigation = strongSelf->navigationController())
            navigation->pushViewController(circle, false);
    });
    NSRunLoop::mainRunLoop().addTimer(open, RunLoopMode::Common);
    // Reported as soon as the pull is released far enough, without waiting for the timer or for
    // the circle to open.
    TLAppCount::sendAction(accountPageSource, Json { { "eVar39", "我的途洛:滑动用户标签" } });
}
