/*
 * Chains two profile requests so that the caller gets one callback for the pair. The two request
 * fields double as the busy mark: a refresh starts only while both are empty, and the success,
 * failure and expiry blocks each empty their own field. The blocks hold this object weakly, so a
 * reply that comes after it has gone calls nothing.
 */
#include "src/account/TLRRefreshUserinfo.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLRUserProfileA.h"
#include "src/account/TLRUserProfileB.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIView.h"

TULO_REGISTER_CLASS(TLRRefreshUserinfo)

TLRRefreshUserinfo::~TLRRefreshUserinfo()
{
    if (reqUserinfoA)
        reqUserinfoA->cancelRequest();
    if (reqUserinfoB)
        reqUserinfoB->cancelRequest();
}

void TLRRefreshUserinfo::reqUserinfoABWithView(
    const Ref<UIView>& view, std::function<void()> success, std::function<void()> failed)
{
    if (!TLFBaseUserInfo::shared()->isLogined || reqUserinfoA || reqUserinfoB)
        return;
    auto request = std::make_shared<TLRUserProfileA>();
    reqUserinfoA = request;
    auto weakSelf = this->weakSelf<TLRRefreshUserinfo>();
    WeakRef<UIView> weakView = view;
    // Without this an expired session would leave the field filled, and the check at the top would
    // refuse every later refresh.
    request->setBlockHuiHuaGuoQi([weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->reqUserinfoA = nullptr;
    });
    request->reqWithView(
        view,
        [weakSelf, weakView, success, failed](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->reqUserinfoA = nullptr;
            // If the view has gone meanwhile, B is still sent, with a null view.
            strongSelf->sendB(weakView.lock(), success, failed);
        },
        [weakSelf, failed](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->reqUserinfoA = nullptr;
            if (failed)
                failed();
        });
}

void TLRRefreshUserinfo::sendB(const Ref<UIView>& view, std::function<void()> success, std::function<void()> failed)
{
    if (reqUserinfoB)
        reqUserinfoB->cancelRequest();
    auto request = std::make_shared<TLRUserProfileB>();
    reqUserinfoB = request;
    auto weakSelf = this->weakSelf<TLRRefreshUserinfo>();
    request->setBlockHuiHuaGuoQi([weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->reqUserinfoB = nullptr;
    });
    // B's failure is a failure of the refresh: what A brought is kept, and the counts B carries did not come.
    auto finish = [weakSelf](const std::function<void()>& then) {
        return [weakSelf, then](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // Emptied before the callback runs, so the callback can start a new refresh at once.
            strongSelf->reqUserinfoB = nullptr;
            if (then)
                then();
        };
    };
    request->reqWithView(view, finish(success), finish(failed));
}
