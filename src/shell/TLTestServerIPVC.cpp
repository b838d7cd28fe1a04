#include "src/shell/TLTestServerIPVC.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/network/SBRequest.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/AudioServices.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITextView.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLTestServerIPVC)

namespace {

// The number of addresses one cycle asks.
constexpr size_t addressesPerCycle = 2;
constexpr int repeatRounds = 3;

bool isSuccessReply(const Json& reply)
{
    return reply.is_object() && !reply.empty() && reply.value("isSuccess", Json()) == Json("Y");
}

}

TLTestServerIPVC::~TLTestServerIPVC()
{
    for (auto* list : { &maryRequest, &maryRepeatRequest }) {
        for (auto& request : *list)
            request->cancelRequest();
    }
}

std::vector<std::string> TLTestServerIPVC::testAddresses()
{
    std::vector<std::string> addresses;
    for (auto& entry : TLBAppInfo::shared()->aryIP) {
        if (!Text::hasPrefix(entry, "生产"))
            continue;
        auto dash = entry.rfind('-');
        addresses.push_back(entry.substr(dash == std::string::npos ? 0 : dash + 1) + testPath);
    }
    if (!addresses.empty())
        addresses.erase(addresses.begin());
    return addresses;
}

void TLTestServerIPVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("TEST IP");
    createNavLeftBtnWithItem(std::string(), { self<TLTestServerIPVC>(), &TLTestServerIPVC::back });
    textView = std::make_shared<UITextView>();
    textView->initWithFrame(screenFrameBelowBar());
    textView->setBackgroundColor(UIColor::blackColor());
    textView->setTextColor(UIColor::greenColor());
    textView->setFont(UIFont::systemFontOfSize(12));
    textView->setEditable(false);
    view()->addSubview(textView);
    ips = testAddresses();
    AudioServicesPlaySystemSound(alarmSound);
    if (ips.empty()) {
        writeTextView("没有测试地址");
        return;
    }
    testApi();
}

void TLTestServerIPVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false, true);
    UIApplication::sharedApplication()->networkActivityIndicatorVisible = true;
}

void TLTestServerIPVC::viewWillDisappear(bool animated)
{
    SBViewController::viewWillDisappear(animated);
    UIApplication::sharedApplication()->networkActivityIndicatorVisible = false;
}

void TLTestServerIPVC::back(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLTestServerIPVC::testApi()
{
    auto count = std::min(ips.size(), addressesPerCycle);
    if (count == 0)
        return;
    pendingInCycle = 0;
    isCyclePaused = true;
    WeakRef<TLTestServerIPVC> weakSelf = self<TLTestServerIPVC>();
    for (size_t index = 0; index < count; ++index) {
        DispatchQueue::main()->after(pauseSeconds * static_cast<double>(index), [weakSelf, index] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->sendTestRequest(index);
        });
    }
    DispatchQueue::main()->after(pauseSeconds * static_cast<double>(count), [weakSelf] {
        if (auto strongSelf = weakSelf.lock()) {
            strongSelf->isCyclePaused = false;
            strongSelf->startNextCycleIfDone();
        }
    });
}

void TLTestServerIPVC::sendTestRequest(size_t index)
{
    auto URL = ips[index];
    auto request = std::make_shared<SBRequest>();
    request->setIntReqTag(static_cast<long long>(index));
    {
        std::lock_guard lock(_lock);
        maryRequest.push_back(request);
    }
    ++pendingInCycle;
    WeakRef<TLTestServerIPVC> weakSelf = self<TLTestServerIPVC>();
    request->reqWithViewParamsUrl(
        nullptr, Json::object(), URL,
        [weakSelf](TLBaseDataRequest& finished) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->drop(strongSelf->maryRequest, static_cast<SBRequest&>(finished));
            strongSelf->leaveCycle();
        },
        [weakSelf, URL](TLBaseDataRequest& finished) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->writeTextView("[" + URL + "]CRASH!!");
            AudioServicesPlaySystemSound(alarmSound);
            strongSelf->repeatRequestWithURL(URL);
            strongSelf->drop(strongSelf->maryRequest, static_cast<SBRequest&>(finished));
        });
}

void TLTestServerIPVC::repeatRequestWithURL(const std::string& URL) { repeatRound(URL, repeatRounds); }

void TLTestServerIPVC::repeatRound(const std::string& URL, int roundsLeft)
{
    if (roundsLeft == 0) {
        leaveCycle();
        return;
    }
    auto request = std::make_shared<SBRequest>();
    {
        std::lock_guard lock(_lock);
        maryRepeatRequest.push_back(request);
    }
    WeakRef<TLTestServerIPVC> weakSelf = self<TLTestServerIPVC>();
    auto finish = [weakSelf, URL, roundsLeft](TLBaseDataRequest& finished) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        const Json& reply = finished.idHandleredResult;
        strongSelf->drop(strongSelf->maryRepeatRequest, static_cast<SBRequest&>(finished));
        if (isSuccessReply(reply)) {
            strongSelf->writeTextView("REPEAT OK");
        } else if (reply.is_object() && !reply.empty()) {
            strongSelf->writeTextView("REPEAT ERROR");
        } else {
            strongSelf->writeTextView("REPEAT " + std::to_string(roundsLeft) + " [" + URL + "]CRASH!!");
            DispatchQueue::main()->after(pauseSeconds, [weakSelf, URL, roundsLeft] {
                if (auto later = weakSelf.lock()) {
                    AudioServicesPlaySystemSound(alarmSound);
                    later->repeatRound(URL, roundsLeft - 1);
                }
            });
            return;
        }
        strongSelf->repeatRound(URL, roundsLeft - 1);
    };
    request->reqWithViewParamsUrl(nullptr, Json::object(), URL, finish, finish);
}

void TLTestServerIPVC::leaveCycle()
{
    if (pendingInCycle > 0)
        --pendingInCycle;
    startNextCycleIfDone();
}

void TLTestServerIPVC::startNextCycleIfDone()
{
    if (pendingInCycle > 0 || isCyclePaused)
        return;
    WeakRef<TLTestServerIPVC> weakSelf = self<TLTestServerIPVC>();
    DispatchQueue::main()->async([weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->testApi();
    });
}

void TLTestServerIPVC::drop(std::vector<Ref<SBRequest>>& list, const SBRequest& request)
{
    std::lock_guard lock(_lock);
    std::erase_if(list, [&](const Ref<SBRequest>& kept) { return kept.get() == &request; });
}

void TLTestServerIPVC::writeTextView(const std::string& message)
{
    NSDateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd HH:mm:ss");
    auto line = "\n" + formatter.stringFromDate(NSDate::date()) + "\n" + message + "\n";
    if (textView)
        textView->setText(line + textView->text());
}
