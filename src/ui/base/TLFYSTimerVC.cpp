/*
 * Keeps countdown labels up to date for a list of orders. A successful page request hands the
 * server's time to the timer and starts it if it is not yet running. The screen is the timer's
 * delegate, and tldOpDelayTime rewrites the labels of the visible cells. Orders, cells and the
 * request are reached by class or property name through the registry, so a renamed property is not
 * caught by the compiler and simply reads as absent.
 */
#include "src/ui/base/TLFYSTimerVC.h"

#include "src/foundation/SBModel.h"
#include "src/foundation/TLComUtil.h"
#include "src/network/TLBaseDataRequest.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

TULO_REGISTER_CLASS(TLFYSTimerVC)

namespace {

// The order state whose rows count down.
constexpr const char* countdownState = "B001";

// Gives null when the object's class has no property of that name, so callers must check before
// using the result.
const PropertyInfo* propertyOf(const NSObject& object, std::string_view name)
{
    return ClassRegistry::shared().findProperty(object.className(), name);
}

std::optional<std::string> stringProperty(const NSObject& object, std::string_view name)
{
    auto* property = propertyOf(object, name);
    return property && property->accessor ? property->accessor->getString(object) : std::nullopt;
}

// Tries a floating-point read first and then an integer one, so a property stored as the integer
// 90 comes back as 90.0. An empty result means that neither read worked.
std::optional<double> numberProperty(const NSObject& object, std::string_view name)
{
    auto* property = propertyOf(object, name);
    if (!property || !property->accessor)
        return std::nullopt;
    if (auto value = property->accessor->getDouble(object))
        return value;
    if (auto value = property->accessor->getInteger(object))
        return static_cast<double>(*value);
    return std::nullopt;
}

// Gives null for a missing property and also for an object of another type, so one null check
// covers both.
template <class T> Ref<T> objectProperty(const NSObject& object, std::string_view name)
{
    auto* property = propertyOf(object, name);
    return property && property->accessor ? std::dynamic_pointer_cast<T>(property->accessor->getObject(object))
                                          : nullptr;
}

}

TLFYSTimerVC::~TLFYSTimerVC()
{
    // The timer exists only once the view has loaded, and a screen can be destroyed before that.
    if (timerDemo)
        timerDemo->stopTimer();
}

void TLFYSTimerVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

// The timer is not stopped here, so it keeps running while another screen covers this one. The
// back button and the destructor stop it.
void TLFYSTimerVC::viewWillDisappear(bool animated) { SBViewController::viewWillDisappear(animated); }

void TLFYSTimerVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initVariable();
}

void TLFYSTimerVC::initVariable()
{
    timerDemo = std::make_shared<TLCTimer>();
    // Set before the timer can start, so the first tick already has a receiver.
    timerDemo->delegate = self<TLFYSTimerVC>();
    timerDemo->enumTimeShow = TLE_TimeShowType::ChineseUnits;
}

void TLFYSTimerVC::req_URL_PJJiaoYiDan()
{
    // Drops the earlier request first, so a late answer for an old page is not mixed with the new
    // one.
    if (reqJiaoYiDan) {
        reqJiaoYiDan->cancelRequest();
        reqJiaoYiDan = nullptr;
    }
    auto request
        = std::dynamic_pointer_cast<TLBaseDataRequest>(ClassRegistry::shared().create("TLFPJJiaoYiDanRequest"));
    // Null when the name is not registered or names a class that is not a TLBaseDataRequest. The
    // stored request has been cleared by then and stays null.
    if (!request) {
        Log::info("countdown sample: the trade-list request is not built");
        return;
    }
    // Stored before it is sent, so the next call can cancel it.
    reqJiaoYiDan = request;
    ClassRegistry::shared().performOn(
        *request, "setIntStartIndex:", { Value(static_cast<long long>(intReqCurrentPage)) });
    // The screen owns the request, so a strong capture in its callbacks would form a cycle. With a
    // weak one, an answer that arrives after the screen is gone is ignored.
    WeakRef<TLFYSTimerVC> weakSelf = self<TLFYSTimerVC>();
    request->reqVirtualWithView(
        view(), 0,
        [weakSelf](TLBaseDataRequest& done) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqSucc_URL_PJJiaoYiDan(done);
        },
        [weakSelf](TLBaseDataRequest& done) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqFail_URL_PJJiaoYiDan(done);
        });
}

void TLFYSTimerVC::reqSucc_URL_PJJiaoYiDan(TLBaseDataRequest& request)
{
    // Page 1 starts the list afresh, while later pages add to it: loading pages 1, 2 and 3 leaves
    // three times, and loading page 1 again leaves one.
    if (intReqCurrentPage == 1)
        timerDemo->removeAllBeginTimes();
    std::string serverTime;
    if (auto model = std::dynamic_pointer_cast<SBModel>(request.idResultModel))
        serverTime = model->serverTime;
    // The format is fourteen digits from year to second with no separators.
    timerDemo->addBeginTime(serverTime, "yyyyMMddHHmmss");
    // Further pages join the running countdown instead of restarting it.
    if (!timerDemo->isStart())
        timerDemo->startTimer();
}

void TLFYSTimerVC::reqFail_URL_PJJiaoYiDan(TLBaseDataRequest&) { }

void TLFYSTimerVC::btnClickBack(UIControl&)
{
    // The timer is still used after the pop, which may have released the last other reference to
    // this screen.
    auto protectedSelf = self<TLFYSTimerVC>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
    timerDemo->stopTimer();
}

void TLFYSTimerVC::tldOpDelayTime(const std::vector<double>&)
{
    if (!sbTableView)
        return;
    // Only cells on screen are touched.
    for (auto& cell : sbTableView->visibleCells()) {
        auto indexPath = sbTableView->indexPathForCell(*cell);
        // Each order has its own section, so the section number is the index into the list. The
        // check skips cells whose section the list no longer covers.
        if (!indexPath || indexPath->section() < 0 || indexPath->section() >= static_cast<long>(maryOrderList.size()))
            continue;
        auto& order = maryOrderList[indexPath->section()];
        auto label = objectProperty<UILabel>(*cell, "labRemainTime");
        auto clock = objectProperty<UIView>(*cell, "imgvClock");
        // A cell without the time label is skipped, while a missing clock image is tolerated
        // below.
        if (!order || !label)
            continue;
        // An order with no readable state compares unequal and takes the else branch.
        if (stringProperty(*order, "orderStat") == std::optional<std::string>(countdownState)) {
            auto left = numberProperty(*order, "leftTime").value_or(0);
            // The page number is read as a double, and the saturating cast clamps a value too
            // large for long, where a plain cast would be undefined.
            auto page = saturatingCast<long>(numberProperty(*order, "intPageNum").value_or(0));
            label->setText(timerDemo->timeHas(left, page));
            if (clock)
                clock->setHidden(false);
        } else {
            // Clears what an earlier tick wrote, so an order that has left the countdown state
            // does not keep its last time.
            label->setText("");
            if (clock)
                clock->setHidden(true);
        }
    }
}
