#pragma once

#include "src/network/RequestFailure.h"
#include "src/payment/TLFCashierUtils.h"

#include "platform/core/Json.h"
#include "platform/core/Value.h"
#include "platform/ui/Forward.h"

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// What the finance hub, its plug-in manager and its menu codes share.

// A screen of a later part of the module, made by class name and filled by key; nothing while it is not there.
Ref<UIViewController> financeScreen(const char* className, std::vector<std::pair<const char*, Value>> keys);
// True while a member is logged in.
bool financeUserLoggedIn();
// The finance centre (the module's tab bar) the screen is shown in; nothing outside it.
Ref<UITabBarController> financeCentreOf(const Ref<UIViewController>& screen);
// Whether the screen is the app's home screen (a centre or wallet opened from it says so in its page views).
bool financeIsFromHome(const Ref<UIViewController>& screen);
// The centre shows the tab, the page name becoming the referrer of the tab after it.
void financeSelectTab(const Ref<NSObject>& centre, long long index, const std::string& pageName);
// A new centre on the tab, pushed on the stack; it came from home when the opener is the home screen.
void financePushNewCentre(const Ref<UINavigationController>& nav, long long index, const std::string& pageName,
    const Ref<UIViewController>& opener);
// The tab of the centre the stack shows (a centre's page in front, or a page above a centre, which the stack leaves
// for its root), else of a new centre.
void financeOpenCentreOnTab(const Ref<UINavigationController>& nav, long long index, const std::string& pageName);

// For the blocks of a request an owner keeps in `slot`: the owner while that request is still the one it waits for,
// nothing once the owner has gone or replaced the request, so that a superseded request's reply does nothing.
template <class Owner, class Request>
std::function<Ref<Owner>()> financeWhileCurrent(
    const Ref<Owner>& owner, Ref<Request> Owner::*slot, const Ref<Request>& request)
{
    WeakRef<Owner> weakOwner = owner;
    WeakRef<Request> weakRequest = request;
    return [weakOwner, weakRequest, slot]() -> Ref<Owner> {
        auto strongOwner = weakOwner.lock();
        auto strongRequest = weakRequest.lock();
        return strongOwner && strongRequest && (*strongOwner).*slot == strongRequest ? strongOwner : nullptr;
    };
}

// Sends the request as the owner's latest: the one the owner kept in `slot` is cancelled, the new one posted as JSON
// with the loading indicator on the view (none for no view), and its reply reaches `succeeded` or `failed` only
// while the owner lives and still keeps it.
template <class Owner, class Request>
void financeSendLatest(const Ref<Owner>& owner, Ref<Request> Owner::*slot, const Ref<Request>& request,
    const Ref<UIView>& indicator, void (Owner::*succeeded)(Request&), void (Owner::*failed)(Request&))
{
    if ((*owner).*slot)
        ((*owner).*slot)->cancelRequest();
    (*owner).*slot = request;
    auto current = financeWhileCurrent(owner, slot, request);
    auto reach = [current, slot](void (Owner::*step)(Request&)) {
        return [current, slot, step](auto&) {
            if (auto strongOwner = current())
                ((*strongOwner).*step)(*((*strongOwner).*slot));
        };
    };
    request->reqVirtualWithView(indicator, 0, reach(succeeded), reach(failed));
}

// The same, for a reply the owner takes in place: `succeeded` or `failed` runs with the owner only while it lives and
// still keeps the request.
template <class Owner, class Request>
void financeSendLatest(const Ref<Owner>& owner, Ref<Request> Owner::*slot, const Ref<Request>& request,
    const Ref<UIView>& indicator, std::type_identity_t<std::function<void(const Ref<Owner>&)>> succeeded,
    std::type_identity_t<std::function<void(const Ref<Owner>&)>> failed)
{
    if ((*owner).*slot)
        ((*owner).*slot)->cancelRequest();
    (*owner).*slot = request;
    auto current = financeWhileCurrent(owner, slot, request);
    auto reach = [current](std::function<void(const Ref<Owner>&)> step) {
        return [current, step = std::move(step)](auto&) {
            if (auto strongOwner = current())
                step(strongOwner);
        };
    };
    request->reqVirtualWithView(indicator, 0, reach(std::move(succeeded)), reach(std::move(failed)));
}

// Sends a submission the owner keeps in `slot` until it ends, however it ends (an expired session included), so that
// the next tap may submit again; the loading indicator shows on the owner's view. Its reply reaches `succeeded` or
// `failed` while the owner lives and still keeps it.
template <class Owner, class Request>
void financeSendSubmission(const Ref<Owner>& owner, Ref<Request> Owner::*slot, const Ref<Request>& request,
    std::function<void(Owner&)> succeeded, std::function<void(Owner&)> failed)
{
    (*owner).*slot = request;
    auto current = financeWhileCurrent(owner, slot, request);
    request->addBlockRequestEnded([current, slot] {
        if (auto strongOwner = current())
            (*strongOwner).*slot = nullptr;
    });
    request->reqVirtualWithView(
        owner->view(), 0,
        [current, succeeded = std::move(succeeded)](auto&) {
            if (auto strongOwner = current())
                succeeded(*strongOwner);
        },
        [current, failed = std::move(failed)](auto&) {
            if (auto strongOwner = current())
                failed(*strongOwner);
        });
}

// The screen's no-network view, whose refresh runs the screen's load again while the screen lives; with the
// service's reason for a refusal, the view says that reason instead.
template <class Screen>
void financeShowNoNet(
    const Ref<Screen>& screen, void (Screen::*reload)(), const std::optional<std::string>& reason = std::nullopt)
{
    TLFCashierUtils::showLoadFailure(*screen, reason, Screen::reloadWhileAlive(screen, reload));
}

class TLBLabel;
class UIColor;
class UIFont;

// The label shows value then unit in the colour, the value in the first font and the unit in the second, and is
// sized to fit.
void financeShowValueWithUnit(const Ref<TLBLabel>& label, const std::string& value, const std::string& unit,
    const Ref<UIFont>& valueFont, const Ref<UIFont>& unitFont, const Ref<UIColor>& color);
// The one-character mark of a product family ("010" bill, "020" P2P, "030" crowdfunding, "040" fixed income);
// empty for any other.
std::string financeFamilyMark(const std::string& packageType);
// The service's own words of a reply ("resDesc"); nothing when there is no reply or they are empty.
std::optional<std::string> financeResDesc(const Json& reply);
// What a failed send shows: the service's words ("resDesc") for a reply that came, else the failure it is.
std::string financeFailureText(const Json& reply);
// Whether the amount text is a number above zero, thousands grouped or not; "", "0.00" and words are not.
bool financeIsPositiveAmount(const std::string& amount);
// What a fill order shows for a success that carries no order to pay: an answer it cannot use.
inline constexpr const char* financeNoOrderText = RequestFailure::unreadableMessage;
// The main screen's width in points.
double financeScreenWidth();
// The height of a table section's header or footer, or of a row, that shows nothing.
constexpr double financeNoHeight = 0.0001;

// One load cycle of a page that loads two sources side by side. Each load answers once; a page keeps only its
// newest cycle, so that a cycle superseded while waiting (whose content load may never answer) ends nothing.
struct FinanceLoadCycle {
    bool showProgress { false };
    int pending { 2 };
    long failures { 0 };

    // Counts one load's answer; true when it was the last one.
    bool answered(bool failed)
    {
        if (pending == 0)
            return false;
        if (failed)
            ++failures;
        return --pending == 0;
    }
    // Counts one answer for a page whose newest cycle is `newest`: only that cycle passes its failures on to the
    // page's `pageFailures`. True when the newest cycle has just had its last answer.
    bool answeredFor(bool failed, const FinanceLoadCycle* newest, long& pageFailures)
    {
        auto complete = answered(failed);
        if (this != newest)
            return false;
        pageFailures = failures;
        return complete;
    }
};

class TLCJRAdView;
class TLFJRHomeBaseVC;
class TLMJRAdDB;
class TLMJRHomeEntranceDB;

// Loads a page's promotion content of `kind` into `content` (a loader made on first use); it answers `answered` once,
// false on success and true on failure, unless a newer load cancels it first.
void financeLoadContent(Ref<TLMJRAdDB>& content, long long kind, std::function<void(bool failed)> answered);
// The taps of a centre page's promotion block: banner picture and message line i (ignored outside the loader's
// lists) go to the hub's content jump under the page name; entrance i hides the centre's bar and opens the
// entrance's hybrid page, or else hands the entrance to the menu-code dispatcher.
void financeOpenBanner(
    const Ref<TLMJRAdDB>& content, long index, const Ref<UIViewController>& screen, const std::string& pageName);
void financeOpenMessage(
    const Ref<TLMJRAdDB>& content, long index, const Ref<UIViewController>& screen, const std::string& pageName);
void financeOpenEntrance(const Ref<TLMJRAdDB>& content, long index, const Ref<TLFJRHomeBaseVC>& page,
    const Ref<TLMJRHomeEntranceDB>& dispatcher);
// A centre page's promotion block once its content has loaded (nothing without a successful content): the page's
// title from the content's promotion name, or `fallbackTitle` without one (kept as it is without either: only the
// featured tab has a title of its own to go back to), and the block as the page table's header, made on first use
// in `block`, its banner taps reaching `bannerTapped`.
void financeShowPromotionBlock(Ref<TLCJRAdView>& block, const Ref<TLMJRAdDB>& content, TLFJRHomeBaseVC& page,
    const std::optional<std::string>& fallbackTitle, std::function<void(long)> bannerTapped);
