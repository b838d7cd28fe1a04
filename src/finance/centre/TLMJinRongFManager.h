#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/core/Value.h"

#include <string>

class UINavigationController;
class UIViewController;

// The one place that knows how to reach each finance destination: the centre on a tab, the product list, web and
// hybrid pages, the content service's jump codes, the draw pop-up, the wallet, the coupons and the crowdfunding
// home. The caller's page name becomes the opened page's referrer. Class operations; main thread.
class TLMJinRongFManager : public NSObject {
    TULO_OBJECT(TLMJinRongFManager, NSObject)
public:
    static void pushJRHomeVCFromNav(const Ref<UINavigationController>& nav, const std::string& pro27);
    static void pushJRMineVCFromNav(const Ref<UINavigationController>& nav, const std::string& pro27);
    static void pushJRVipListVCFromNav(const Ref<UINavigationController>& nav, const std::string& pro27,
        const std::string& packageType, const std::string& vipType);
    // The destination of a content jump code; the calling screen's tab bar is hidden first and comes back when
    // nothing opens.
    static void pushToNextVCWithMod(long long code, const std::string& key, const std::string& promUrl,
        const Json& promName, const Json& pluginID, const Ref<UIViewController>& currentVC,
        const std::string& pageName);
    // Both do nothing for an empty or non-text URL.
    static void pushCommonWebView(
        const Ref<UIViewController>& screen, const Json& URL, const Json& name, const std::string& pageName);
    static void pushWebViewInteractionJS(
        const Ref<UIViewController>& screen, const Json& URL, const std::string& pageName);
    static void pushToJinRongBookTemplet(const Ref<UIViewController>& screen, const std::string& pageName);
    static void showJROneWinningPopViewWithVC(const Ref<UIViewController>& screen, const Json& dicCheckJson);
    // The parameters become the query, values percent-encoded.
    static void pushToHybirdAppUrl(const std::string& URL, const Json& params, const Ref<UIViewController>& screen,
        bool isHasBottom, const Value& rtn);
    static std::string hybridQuery(const Json& params);
    static void pushToJROneWinningHomeVC(const Ref<UIViewController>& screen, const std::string& prop27);
    static void pushJROneSnatchMySnatchWithVc(const Ref<UIViewController>& screen);
    static void pushToWenQianDaiHomePage(const Ref<UIViewController>& screen, const std::string& prop27);
    static void pushToMyCouponsPage(const Ref<UIViewController>& screen, const std::string& prop27);
    static void pushToZhongChouHomePage(const Ref<UIViewController>& screen, const std::string& prop27);
};
