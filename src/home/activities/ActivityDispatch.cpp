/*
 * Decides which items of an activity list are shown and sends a tapped one to its screen. A tap
 * enters at open, which offers the item to the hybrid packages first and goes on to the switch
 * over the item's kind only when they decline it. Kinds shown as web pages go through openWebPage,
 * which takes the tagged address from webPageAddress and adds title, tracking and sharing data
 * before handing over a scheme link. Nothing is kept between calls: what depends on the calling
 * page travels in the Opening, and its fromBrandPage flag changes referrers, parameters and which
 * kinds react.
 */
#include "src/home/activities/ActivityDispatch.h"

#include "src/analytics/tables/TLWebBCLParams1503.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/hybrid/packages/TLFHybridTools.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/shell/JumpSupport.h"

#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

namespace ActivityDispatch {

namespace {

    constexpr const char* normalListPath = "/activities/generalActivityGoods.jsp";
    constexpr const char* rushBuyListPath = "/activities/rushbuyActivityGoods.jsp";

    // True only when at least one character stands between the "?" and the "#" or the end. For
    // "a.jsp?x=1" the mark is 5 and the end 9, and 9 > 6 holds; for "a.jsp" there is no mark and
    // the answer is false.
    bool hasQuery(const std::string& address)
    {
        auto mark = address.find('?');
        if (mark == std::string::npos)
            return false;
        auto end = address.find('#', mark);
        return (end == std::string::npos ? address.size() : end) > mark + 1;
    }

    void openWebPage(const Json& item, const Opening& opening)
    {
        auto title = JsonField::textOrNumber(item, "activityName");
        JumpSupport::SchemeLink link;
        // Rows count from 0 but the tag counts from 1, so a tap on row 4 is tracked as
        // "-app-hdzq-5".
        link.strURL = webPageAddress(item, opening.row + 1);
        link.strTitle = title;
        if (opening.fromBrandPage) {
            link.dicWebBCL = TLWebBCLParams1503::getCuXiaoListBCL(Json(title), Json(""), Json("大牌down"));
        } else {
            link.strShareDesc = JsonField::textOrNumber(item, "shareDesc");
            link.strProp27 = opening.pageName.value_or("");
            // A missing page name goes into the tracking data as a null Json, while strProp27
            // above gets an empty string for it.
            link.dicWebBCL = TLWebBCLParams1503::getCuXiaoListBCL(
                Json(title), Json(""), opening.pageName ? Json(*opening.pageName) : Json());
        }
        JumpSupport::openSchemeLink(opening.schemeRoot, link);
    }

}

long long kindOf(const Json& item) { return JsonField::intValue(item, "activityType"); }

bool isListedKind(long long kind) { return (kind >= 0 && kind <= 3) || kind == 10 || (kind >= 12 && kind <= 16); }

// Anything but an array gives an empty array, so callers can loop over the result without a check.
// Entries that are not objects are dropped whatever kind they read as.
Json listedItems(const Json& items, bool withShopsAndWebPages)
{
    Json listed = Json::array();
    if (!items.is_array())
        return listed;
    for (auto& item : items) {
        auto kind = kindOf(item);
        if (item.is_object() && (isListedKind(kind) || (withShopsAndWebPages && (kind == 49 || kind == 50))))
            listed.push_back(item);
    }
    return listed;
}

// With id 88 and row number 3, "p.jsp" becomes "p.jsp?intcmp=88-app-hdzq-3" and "p.jsp?x=1"
// becomes "p.jsp?x=1&intcmp=88-app-hdzq-3".
std::string webPageAddress(const Json& item, long rowNumber)
{
    auto address = JsonField::textOrNumber(item, "activityHtmlUrl");
    auto tag = "intcmp=" + TLComUtilReqURL::UrlValueEncode(JsonField::textOrNumber(item, "activityId")) + "-app-hdzq-"
        + std::to_string(rowNumber);
    return address + (hasQuery(address) ? "&" : "?") + tag;
}

void open(const Json& item, const Opening& opening)
{
    auto& navigation = opening.navigation;
    // The brand page reports the tapped row counted from 0, unlike the web page tag; the list
    // reports "0" for whichever row was tapped.
    auto position = opening.fromBrandPage ? Json(std::to_string(opening.row)) : Json("0");
    // This has to come before the switch: once the hybrid side has taken the item, going on would
    // open a second screen for the same tap.
    if (TLFHybridTools::judgeIsJumpToHybridApp(item, navigation, std::string("sj"), position))
        return;
    // The referrer of the screens opened by kind: the big-brand page names itself, the list hands on its page.
    Value referrer = opening.fromBrandPage ? Value(brandPageReferrer)
        : opening.pageName                 ? Value(*opening.pageName)
                                           : Value();
    auto id = JumpSupport::valueFor(item, "activityId");
    auto name = JumpSupport::valueFor(item, "activityName");
    auto kind = kindOf(item);
    switch (kind) {
    case 0: {
        // The screen gets the tapped item as paramDict and, beside it, all shown items of kind 0.
        // When the items are not an array, that second list is empty.
        Json sameKind = Json::array();
        if (opening.items.is_array())
            for (auto& other : opening.items)
                if (kindOf(other) == 0)
                    sameKind.push_back(other);
        JumpSupport::openScreen(navigation, "TLActivityNormalListVC1407",
            { { "prop27", referrer }, { "paramDict", Value(item) }, { "allActivityDictArray", Value(sameKind) },
                { "requestString", Value(JumpSupport::mobileAPIBase() + normalListPath) } });
        break;
    }
    case 1:
        JumpSupport::openScreen(navigation, "TLActivityRushBuyListVC1407",
            { { "prop27", referrer }, { "title", Value(name) }, { "paramDict", Value(item) },
                { "requestString", Value(JumpSupport::mobileAPIBase() + rushBuyListPath) } });
        break;
    case 2:
    case 3:
        // Kinds 2 and 3 share one screen, so the item's own activityType is handed on to tell them
        // apart.
        JumpSupport::openScreen(navigation, "TLPreSellAdsViewController",
            { { "prop27", referrer }, { "title", Value(name) }, { "activityId", Value(id) },
                { "activityType", Value(JumpSupport::valueFor(item, "activityType")) } });
        break;
    // The type is sent as the number 10, not as the item's own value, which may be text. The
    // activityName key is present only for the brand page.
    case 10:
        if (opening.fromBrandPage)
            JumpSupport::openScreen(navigation, "TLGroupGridsListVC",
                { { "prop27", referrer }, { "activityId", Value(id) }, { "activityType", Value(10) },
                    { "activityName", Value(name) } });
        else
            JumpSupport::openScreen(navigation, "TLGroupGridsListVC",
                { { "prop27", referrer }, { "activityId", Value(id) }, { "activityType", Value(10) } });
        break;
    case 12:
    case 14: {
        // Neither screen reads a tracking referrer: the brand page's is not sent.
        auto className = kind == 12 ? "TLLingQuYouHuiQuanVC" : "TLBlueCreditsDuiHuanVC";
        JumpSupport::openScreen(navigation, className, { { "activityId", Value(id) } });
        break;
    }
    case 13:
        JumpSupport::openScreen(navigation, "TLHomepageFlashSaleVC",
            { { "prop27", referrer }, { "activityId", Value(id) }, { "activityName", Value(name) } });
        break;
    case 15:
        // The selector has two colons, so exactly two arguments are sent. A missing page name
        // becomes an empty string here, where the other kinds pass on an empty Value.
        TLBCommonTool::sendMessageToPodManager("TLMMCManager", "pushMobileChargeVCFromNav:pro27:",
            { navigation ? Value(navigation) : Value(),
                Value(opening.fromBrandPage ? std::string(brandPageReferrer) : opening.pageName.value_or("")) });
        break;
    case 16:
        openWebPage(item, opening);
        break;
    // Kinds 49 and 50 react only on the brand page, in step with listedItems, which keeps them
    // only when its flag is set. The merchant id is the item's activityId as text.
    case 49:
        if (opening.fromBrandPage)
            JumpSupport::openScreen(navigation, "TLDPHomeVC", { { "prop27", Value("大牌down") } },
                "initWithMerchantId:", { Value(JsonField::textOrNumber(item, "activityId")) });
        break;
    case 50:
        if (opening.fromBrandPage)
            openWebPage(item, opening);
        break;
    default:
        break;
    }
}

}
