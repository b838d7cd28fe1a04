/*
 * Puts up a sample screen with a navigation bar, a tap recogniser and a table, and sends one
 * request object a hundred times as it loads. viewDidLoad fixes the order: the views are built
 * first, then the request is given the screen's view to show its progress on, and the notification
 * is observed last. The callbacks of the request and of the notification hold the screen weakly
 * and lead to handlers with empty bodies. The back button cancels the request before it pops the
 * screen.
 */
#include "src/ui/base/TLFGuiFanVC.h"

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/base/TLRHelpCenter.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITapGestureRecognizer.h"

TULO_REGISTER_CLASS(TLFGuiFanVC)
TULO_REGISTER_CLASS(TLFZiCeVC)

namespace {

constexpr long long firstRequestTag = 100;
constexpr long long sendCount = 100;

}

TLFGuiFanVC::~TLFGuiFanVC()
{
    // The shared notification centre outlives the screen, so its entries are taken out here. The
    // raw pointer serves as the key because a shared reference to the object can no longer be made
    // once destruction has begun.
    NSNotificationCenter::defaultCenter().removeObserver(this);
    NSNotificationCenter::defaultCenter().removeObserver(this, demoNotificationName, nullptr);
}

void TLFGuiFanVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initVariable();
    initViews();
    req_URL_HelpCenter();
    regNotification();
}

void TLFGuiFanVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Done at each appearance and not once at load, so the bar is hidden again when the user
    // returns from a screen pushed over this one.
    TLBUITools::showBottomView(false);
}

void TLFGuiFanVC::initVariable() { }

void TLFGuiFanVC::initViews()
{
    initNavView();
    initMainViews();
}

void TLFGuiFanVC::initNavView()
{
    createNavBarViewWithTitle("界面主题");
    createNavLeftBtnWithItem(std::string(), { self<TLFGuiFanVC>(), &TLFGuiFanVC::btnClickBack });
    createNavRightBtnWithItem(std::string("右按钮文字"), { self<TLFGuiFanVC>(), &TLFGuiFanVC::btnClickRight });
}

void TLFGuiFanVC::initMainViews()
{
    auto gestapTouch = std::make_shared<UITapGestureRecognizer>();
    gestapTouch->initWithTarget(self<TLFGuiFanVC>(), &TLFGuiFanVC::gestapTouchDemo);
    view()->addGestureRecognizer(gestapTouch);

    auto size = UIScreen::mainScreen()->bounds().size;
    // The table starts 64 points down and is shortened by the same amount, so its bottom meets the
    // screen's: on a screen 568 points high it is 504 high.
    createTableViewWithFrame(CGRectMake(0, 64, size.width, size.height - 64));
}

void TLFGuiFanVC::regNotification()
{
    WeakRef<TLFGuiFanVC> weakSelf = self<TLFGuiFanVC>();
    NSNotificationCenter::defaultCenter().addObserver(
        self<TLFGuiFanVC>(), demoNotificationName, nullptr, [weakSelf](const NSNotification&) {
            // The centre keeps this block. A strong capture would keep the screen alive with it,
            // and the destructor that unregisters the observer would not run.
            if (auto strongSelf = weakSelf.lock())
                strongSelf->tlnDemo();
        });
}

void TLFGuiFanVC::btnClickBack(UIControl&)
{
    // Popping may release the last outside reference to the screen; this one keeps it alive until
    // the handler returns.
    auto protectedSelf = self<TLFGuiFanVC>();
    if (reqHelpCenter)
        reqHelpCenter->cancelRequest();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFGuiFanVC::btnClickRight(UIControl&)
{
    // The alert takes the screen as a weak delegate, so an open alert does not hold on to it. The
    // toast is requested right after, without waiting for an answer to the alert.
    showAlertWithMessage("测试代码", WeakRef<UIAlertViewDelegate>(self<TLFGuiFanVC>()), rightAlertTag);
    showToastWithMessage(std::string("测试代码"));
}

void TLFGuiFanVC::gestapTouchDemo(UITapGestureRecognizer&) { }

void TLFGuiFanVC::alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex)
{
    if (buttonIndex == 1)
        (void)alertView.tag;
}

void TLFGuiFanVC::req_URL_HelpCenter()
{
    // The old object is cancelled before its reference is dropped, because afterwards nothing here
    // could reach it to stop its sends.
    if (reqHelpCenter) {
        reqHelpCenter->cancelRequest();
        reqHelpCenter = nullptr;
    }
    reqHelpCenter = std::make_shared<TLRHelpCenter>();
    // The options are set before the first send and left alone in the loop, so the tag is the one
    // setting that changes from send to send.
    reqHelpCenter->setNetHUDShowView(view());
    reqHelpCenter->setHttpReqType(0);
    reqHelpCenter->setReqMode(0);
    reqHelpCenter->setCanCanCelForHUD(true);
    reqHelpCenter->setCanClickNetViewForHUD(true);
    reqHelpCenter->setIsMask(true);

    reqHelpCenter->setIntReqTag(firstRequestTag);
    // The screen owns the request object, so callbacks that owned the screen could keep both
    // alive. With a weak reference, an answer that arrives after the screen has gone is dropped.
    WeakRef<TLFGuiFanVC> weakSelf = self<TLFGuiFanVC>();
    for (long long tag = 0; tag < sendCount; ++tag) {
        reqHelpCenter->setIntReqTag(tag);
        reqHelpCenter->reqSuccess(
            [weakSelf](TLBaseDataRequest& request, long long) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->reqSucc_URL_HelpCenter(request);
            },
            [weakSelf](TLBaseDataRequest& request, long long) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->reqFail_URL_HelpCenter(request);
            },
            [](TLBaseDataRequest&) {});
    }
}

void TLFGuiFanVC::reqSucc_URL_HelpCenter(TLBaseDataRequest&) { }

void TLFGuiFanVC::reqFail_URL_HelpCenter(TLBaseDataRequest&) { }

// The same record goes out twice, once as a state and once as an action, and is then returned so
// that a caller can look at the fields sent.
Json TLFGuiFanVC::demoAppCount()
{
    Json data = Json::object();
    data["eVar1"] = "eVar1测试";
    data["prop27"] = prop27;
    // The tracking gateway is reached by name: it belongs to a later layer.
    ClassRegistry::shared().perform("TLAppCount", "sendState:data:", { Value(Json("测试pageName")), Value(data) });
    ClassRegistry::shared().perform("TLAppCount", "sendAction:data:", { Value(Json("测试")), Value(data) });
    return data;
}

void TLFGuiFanVC::demoString() { }
void TLFGuiFanVC::demoDict() { }
void TLFGuiFanVC::compareStr(const std::string&) { }
void TLFGuiFanVC::timerHandle(NSTimer&) { }
void TLFGuiFanVC::demo() { }
void TLFGuiFanVC::demoMemory() { }
void TLFGuiFanVC::demoLogic() { }
void TLFGuiFanVC::tldReDemo() { }
void TLFGuiFanVC::tldOpDemo() { }
// Reached from the notification block when demoNotificationName is posted.
void TLFGuiFanVC::tlnDemo() { }

// The answer is the same for whichever section is asked about.
long TLFGuiFanVC::tableViewNumberOfRowsInSection(UITableView&, long) { return rowCount; }

Ref<UITableViewCell> TLFGuiFanVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    static const std::string identifier = "cell";
    // A cell that has scrolled away is reused when there is one; a new one is built when the queue
    // has none under this identifier.
    auto cell = tableView.dequeueReusableCellWithIdentifier(identifier);
    if (!cell) {
        auto made = std::make_shared<SBTableViewCell>();
        made->initWithStyle(UITableViewCellStyle::Default, identifier);
        cell = made;
    }
    // Set for new and reused cells alike, since a reused cell still shows its former row. Section
    // 0, row 12 reads "0-12".
    cell->textLabel()->setText(std::to_string(indexPath.section()) + "-" + std::to_string(indexPath.row()));
    return cell;
}

void TLFZiCeVC::demoZombie() { }
void TLFZiCeVC::demoExceptions() { }
void TLFZiCeVC::demoMacro() { }
void TLFZiCeVC::demoTestData() { }
void TLFZiCeVC::demoTestNet() { }
void TLFZiCeVC::demoTestMemory() { }
void TLFZiCeVC::demoTestUI() { }
void TLFZiCeVC::demoTestArrangeUI() { }
void TLFZiCeVC::demoTestUIResource() { }
