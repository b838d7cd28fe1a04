/*
 * Opens finance screens and centre tabs, turns taps on a promotion block into jumps, and reads
 * texts and amounts out of service replies. The functions keep no state between calls: the content
 * loader and the header block belong to the caller and are passed by reference, so that they can
 * be made on first use. A tap index is first resolved to a list entry, whose fields then feed a
 * jump helper or a dispatcher. A request for a tab reuses the centre in view where there is one
 * and otherwise pushes a new centre. The promotion block needs content whose load has already
 * succeeded.
 */
#include "src/finance/centre/FinanceSupport.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/finance/centre/TLCJRAdView.h"
#include "src/finance/centre/TLFJRHomeBaseVC.h"
#include "src/finance/centre/TLMJRADImgMod.h"
#include "src/finance/centre/TLMJRADMessageMod.h"
#include "src/finance/centre/TLMJRAdDB.h"
#include "src/finance/centre/TLMJREntrance.h"
#include "src/finance/centre/TLMJRHomeEntranceDB.h"
#include "src/finance/centre/TLMJinRongFManager.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Decimal.h"
#include "platform/core/Text.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITabBarController.h"
#include "platform/ui/UIViewController.h"

// The result is also null when the named class exists but is not a view controller, because the
// cast fails. The keys are set before the return, so the caller can push a screen that is already
// filled.
Ref<UIViewController> financeScreen(const char* className, std::vector<std::pair<const char*, Value>> keys)
{
    auto screen = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(className));
    if (!screen)
        return nullptr;
    NamedSetters::setKeys(*screen, keys);
    return screen;
}

bool financeUserLoggedIn()
{
    auto user = TLFUserInfo::shared();
    return user && user->baseInfo && user->baseInfo->isLogined;
}

Ref<UITabBarController> financeCentreOf(const Ref<UIViewController>& screen)
{
    auto centre = screen ? screen->tabBarController() : nullptr;
    // The class test tells the finance centre from any other tab bar the screen may sit in, which
    // counts as no centre.
    return centre && centre->isKindOfClass("TLCJRTabBarController") ? centre : nullptr;
}

bool financeIsFromHome(const Ref<UIViewController>& screen) { return screen && screen->isKindOfClass("TLFShouYeVC"); }

// The centre must not be null, since it is used unchecked; the callers here test it first. The
// index is the first argument of the selector and the page name the second.
void financeSelectTab(const Ref<NSObject>& centre, long long index, const std::string& pageName)
{
    centre->performSelector("selectVC:pro27:", { Value(index), Value(pageName) });
}

void financePushNewCentre(const Ref<UINavigationController>& nav, long long index, const std::string& pageName,
    const Ref<UIViewController>& opener)
{
    auto centre = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLCJRTabBarController"));
    if (!centre || !nav)
        return;
    // The tab, the page name and the home flag are all set before the push, so the centre is set
    // up by the time it comes on screen.
    financeSelectTab(centre, index, pageName);
    NamedSetters::setKey(*centre, "prop27", Value(pageName));
    NamedSetters::setKey(*centre, "isFromSY", Value(financeIsFromHome(opener)));
    nav->pushViewController(centre, true);
}

void financeOpenCentreOnTab(const Ref<UINavigationController>& nav, long long index, const std::string& pageName)
{
    if (!nav)
        return;
    auto visible = nav->visibleViewController();
    // This case comes first because a page inside a centre would also pass the centre test below,
    // and the stack would then be popped to its root instead of just changing tab. It returns even
    // without a bar, so no new centre is pushed over a finance page.
    if (visible && visible->isKindOfClass("TLFJRHomeBaseVC")) {
        // A finance page outside a centre has no bar to select on.
        if (auto centre = visible->tabBarController())
            financeSelectTab(centre, index, pageName);
        return;
    }
    if (auto centre = financeCentreOf(visible)) {
        // The centre was looked up before the pop because another screen may be visible
        // afterwards; the strong reference held here keeps it alive for the selection.
        nav->popToRootViewControllerAnimated(true);
        financeSelectTab(centre, index, pageName);
        return;
    }
    financePushNewCentre(nav, index, pageName, visible);
}

void financeShowValueWithUnit(const Ref<TLBLabel>& label, const std::string& value, const std::string& unit,
    const Ref<UIFont>& valueFont, const Ref<UIFont>& unitFont, const Ref<UIColor>& color)
{
    if (!label)
        return;
    auto text = value + unit;
    label->setText(text);
    label->setFont(valueFont);
    label->setTextColor(color);
    // Ranges count UTF-16 units, not bytes. With "12.5" and "元" the value takes 4 units and the
    // whole text 5, so the unit font covers the range at 4 with length 1. The whole label gets the
    // value font first and the unit part then overrides it; sizing comes last because it depends
    // on both fonts.
    auto valueLength = Text::utf16Length(value);
    label->setTextColor(color, unitFont, NSRange { valueLength, Text::utf16Length(text) - valueLength });
    label->sizeToFit();
}

std::string financeFamilyMark(const std::string& packageType)
{
    if (packageType == "010")
        return "票";
    if (packageType == "020")
        return "投";
    if (packageType == "030")
        return "众";
    if (packageType == "040")
        return "固";
    return {};
}

std::optional<std::string> financeResDesc(const Json& reply)
{
    // The key is looked up only in an object, so a null or array reply gives nothing, and so does
    // a "resDesc" that is a number or null instead of text.
    auto words = reply.is_object() ? reply.value("resDesc", Json()) : Json();
    if (!words.is_string() || words.get_ref<const std::string&>().empty())
        return std::nullopt;
    return words.get<std::string>();
}

std::string financeFailureText(const Json& reply) { return RequestFailure::ofAnswer(reply, "resDesc").message(); }

double financeScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

namespace {

template <class Item> Ref<Item> financeItemAt(const std::vector<Ref<Item>>& items, long index)
{
    // The sign is tested before the cast, as -1 turned into size_t would be a huge index. With 3
    // entries, 0 to 2 are accepted. An entry may itself be null, so callers test the result.
    return index >= 0 && index < static_cast<long>(items.size()) ? items[static_cast<size_t>(index)] : nullptr;
}

}

void financeShowPromotionBlock(Ref<TLCJRAdView>& block, const Ref<TLMJRAdDB>& content, TLFJRHomeBaseVC& page,
    const std::optional<std::string>& fallbackTitle, std::function<void(long)> bannerTapped)
{
    // Content that is absent or not marked successful leaves both the title and an existing header
    // as they are.
    if (!content || !content->isSuccess)
        return;
    if (!content->strPromoName.empty())
        page.setStrNavTitle(content->strPromoName);
    else if (fallbackTitle)
        page.setStrNavTitle(*fallbackTitle);
    TLCJRAdView::showAsTableHeader(block, *content, page, std::move(bannerTapped));
}

void financeLoadContent(Ref<TLMJRAdDB>& content, long long kind, std::function<void(bool failed)> answered)
{
    // The kind is applied only when the loader is made here; a later call with another kind reuses
    // the existing loader without changing it.
    if (!content) {
        content = std::make_shared<TLMJRAdDB>();
        content->setEnumJRType(kind);
    }
    // Each block holds its own copy of the callback, since either may run. The failure text is
    // dropped and just the flag is passed on.
    content->reqJRAdInf(
        [answered] { answered(false); }, [answered](const std::optional<std::string>&) { answered(true); });
}

void financeOpenBanner(
    const Ref<TLMJRAdDB>& content, long index, const Ref<UIViewController>& screen, const std::string& pageName)
{
    auto image = content ? financeItemAt(content->aryAdImg, index) : nullptr;
    if (image)
        TLMJinRongFManager::pushToNextVCWithMod(image->promsType, image->keyProms, image->promsUrl,
            Json(image->promsName), Json(image->plugId), screen, pageName);
}

void financeOpenMessage(
    const Ref<TLMJRAdDB>& content, long index, const Ref<UIViewController>& screen, const std::string& pageName)
{
    auto line = content ? financeItemAt(content->aryAdMessage, index) : nullptr;
    if (line)
        TLMJinRongFManager::pushToNextVCWithMod(line->promsType, line->keyProms, line->promsUrl, Json(line->promoWord),
            Json(line->plugId), screen, pageName);
}

void financeOpenEntrance(const Ref<TLMJRAdDB>& content, long index, const Ref<TLFJRHomeBaseVC>& page,
    const Ref<TLMJRHomeEntranceDB>& dispatcher)
{
    auto entrance = content ? financeItemAt(content->aryEntrance, index) : nullptr;
    if (!entrance || !page)
        return;
    page->showTabBar(false);
    auto nav = page->navigationController();
    auto answer = TLBCommonTool::sendMessageToPodManagerCanBack("TLFHybridAppPodManager",
        "judgeIsJumpToHybridAppPlugId:withNav:", { Value(entrance->plugId), nav ? Value(nav) : Value() });
    // A yes means the hybrid side took the entrance; on any other answer the dispatcher gets it,
    // so the two do not both open it.
    if (!answer.isYes() && dispatcher)
        dispatcher->jrHomeVCJumpToSubVCClickEntranceCode(entrance);
}

bool financeIsPositiveAmount(const std::string& amount)
{
    // The services group thousands now and then ("1,000.00").
    std::string digits;
    // Commas are dropped wherever they stand, so "1,000.00" is parsed as "1000.00".
    for (char c : amount)
        if (c != ',')
            digits += c;
    auto value = Decimal::fromString(digits);
    // NaN stands for text that is not a number and is ruled out before the comparison; "0.00"
    // equals zero and so is not positive.
    return !value.isNaN() && value > Decimal::zero();
}
