#include "src/analytics/beacons/TLFMaiDianManager.h"

#include "src/analytics/beacons/TLFMaiDianReq.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIView.h"

TULO_REGISTER_CLASS(TLFMaiDianManager, TULO_SHARED(&TLFMaiDianManager::shareMaiDianManager),
    TULO_METHOD("sendYinDaoYeReq",
        [](TLFMaiDianManager& self, const Values&) {
            self.sendYinDaoYeReq();
            return Value();
        }),
    TULO_METHOD("sendHomeReq",
        [](TLFMaiDianManager& self, const Values&) {
            self.sendHomeReq();
            return Value();
        }),
    TULO_METHOD("sendDengLuReq",
        [](TLFMaiDianManager& self, const Values&) {
            self.sendDengLuReq();
            return Value();
        }),
    TULO_METHOD("sendYZMReq:", [](TLFMaiDianManager& self, const Values& arguments) {
        Value block = arguments.empty() ? Value() : arguments[0];
        self.sendYZMReq([block](bool isNeeded) { block.call({ Value(isNeeded) }); });
        return Value();
    }))

namespace {

Ref<TLFMaiDianManager>& sharedMaiDianManager()
{
    static Ref<TLFMaiDianManager> manager;
    return manager;
}

// The app's window of the tab bar manager, reached by name; nothing while there is no shell.
Ref<UIView> maiDianIndicatorView()
{
    return ClassRegistry::shared().perform("TPTabBarManager", "delegateWindow", {}).objectAs<UIView>();
}

}

Ref<TLFMaiDianManager> TLFMaiDianManager::shareMaiDianManager()
{
    auto& manager = sharedMaiDianManager();
    if (!manager)
        manager = std::make_shared<TLFMaiDianManager>();
    return manager;
}

void TLFMaiDianManager::resetForTesting()
{
    if (auto& manager = sharedMaiDianManager())
        manager->cancelAll();
}

void TLFMaiDianManager::sendYinDaoYeReq() { sendBeacon(Beacon::YinDao, "s"); }

void TLFMaiDianManager::sendHomeReq() { sendBeacon(Beacon::Home, "h"); }

void TLFMaiDianManager::sendDengLuReq() { sendBeacon(Beacon::DengLu, "l"); }

Ref<TLFMaiDianReq>& TLFMaiDianManager::pendingBeacon(Beacon beacon)
{
    switch (beacon) {
    case Beacon::YinDao:
        return reqYinDao;
    case Beacon::Home:
        return reqHome;
    case Beacon::DengLu:
        break;
    }
    return reqDenglu;
}

void TLFMaiDianManager::sendBeacon(Beacon beacon, const char* letter)
{
    auto& pending = pendingBeacon(beacon);
    if (pending) {
        pending->cancelRequest();
        pending = nullptr;
    }
    auto request = std::make_shared<TLFMaiDianReq>();
    request->strF = letter;
    pending = request;
    // The request holds these blocks, so they reach it through their argument and the manager weakly. Only the
    // request still pending of its kind may clear the slot: a replaced one must not drop its successor.
    auto weakSelf = this->weakSelf<TLFMaiDianManager>();
    auto finish = [weakSelf, beacon](TLBaseDataRequest& finished, long long) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        auto& slot = strongSelf->pendingBeacon(beacon);
        if (slot.get() == &finished)
            slot = nullptr;
    };
    request->reqSuccess(finish, finish, nullptr);
}

void TLFMaiDianManager::sendYZMReq(std::function<void(bool)> block)
{
    if (reqYZM) {
        reqYZM->cancelRequest();
        reqYZM = nullptr;
    }
    auto request = std::dynamic_pointer_cast<SBRequest>(ClassRegistry::shared().create("TLFISYZMReq"));
    // Without the account side there is no check to run: the answer of a failed check.
    if (!request) {
        if (block)
            block(false);
        return;
    }
    reqYZM = request;
    request->setNetHUDShowView(maiDianIndicatorView());
    auto weakSelf = this->weakSelf<TLFMaiDianManager>();
    auto answer = [weakSelf, block](TLBaseDataRequest& finished) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf || strongSelf->reqYZM.get() != &finished)
            return;
        auto protectedRequest = strongSelf->reqYZM;
        strongSelf->reqYZM = nullptr;
        if (block)
            block(finished.valueForKey("st").jsonOr(false) == true);
    };
    request->reqSuccess([answer](TLBaseDataRequest& finished, long long) { answer(finished); },
        [answer](TLBaseDataRequest& finished, long long) { answer(finished); }, answer);
}

void TLFMaiDianManager::cancelAll()
{
    for (auto* pending : { &reqYinDao, &reqHome, &reqDenglu }) {
        if (*pending)
            (*pending)->cancelRequest();
        *pending = nullptr;
    }
    if (reqYZM)
        reqYZM->cancelRequest();
    reqYZM = nullptr;
}
