// The pop-up side of the home view model: which pop-up a reply shows, and how often.

#include "src/home/screen/TLFSYViewModel.h"

#include "src/home/screen/TLFHomePopView.h"
#include "src/home/screen/TLMSYPopHuoDong.h"

#include "src/analytics/tables/TLFShouYeBCL.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLBTool.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/shell/TLFSchemeModel.h"
#include "src/shell/TLFSchemeVC.h"

#include "platform/core/Text.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

namespace {

// A missing or non-string entry reads as empty text, so the comparisons below need no separate
// case for a device that has stored nothing yet.
std::string popStoredText(const char* key)
{
    auto value = TLBTool::getNSUserDefaultsValueForKey(key);
    return value.is_string() ? value.get<std::string>() : std::string();
}

}

std::string TLFSYViewModel::pageUrlOfPop(const TLMSYPopHuoDong& model)
{
    if (model.key.empty())
        return model.url;
    // The key is one path segment of the page's address, whatever it holds.
    auto segment = Text::percentEscape(model.key, Text::AllowedCharacters::alphanumerics().adding("-._~"));
    // A key of "a b/c" ends up as "/digital-a%20b%2Fc.html": the slash is escaped too, so it
    // cannot open a further path segment.
    return TLComUtilReqURL::getPushCMSUrl() + "/digital-" + segment + ".html";
}

void TLFSYViewModel::isShowFenQuDao(const Ref<NSObject>& model)
{
    auto pop = dynamicCast<TLMSYPopHuoDong>(model);
    if (!pop)
        return;
    auto protectedSelf = self<TLFSYViewModel>();
    // The stored id marks a game that is used up; this method only reads it. A money rain whose id
    // matches falls through to the popType rules below, and so does one with an empty id while
    // nothing is stored.
    if (pop->promotionType == "2" && popStoredText(usedUpMoneyRainDefaultsKey) != pop->gameId) {
        Value root = vcRoot.lock() ? Value(vcRoot.lock()) : Value();
        ClassRegistry::shared().perform(
            "TLMoneyViewModel", "showMoneyViewWithRootVc:msActivityID:", { root, Value(pop->gameId) });
        TLFShouYeBCL::goodLuckClickBCL(Json());
        return;
    }
    const auto& type = pop->popType;
    bool isOnceOnly = type == "10" || type == "20" || type == "12" || type == "22";
    bool isEveryTime = type == "11" || type == "21";
    if (!isOnceOnly && !isEveryTime)
        return;
    // Key "k1" with an empty address and type "10" gives "k1__10", so a change to any of the three
    // parts makes the pop-up new again. One signature is kept at a time: after A and then B were
    // shown, A counts as new.
    auto signature = pop->key + "_" + pop->url + "_" + type;
    if (isOnceOnly && popStoredText(lastOnceOnlyPopDefaultsKey) == signature)
        return;
    // The type is one of the six codes checked above, so it is not empty and front() is valid. A
    // leading 1 selects the picture view, a leading 2 opens the page directly.
    if (type.front() == '1') {
        if (!pop->pic.empty())
            showViewFenQuDaoWithModel(*pop);
    } else {
        jumpToWapWithModel(*pop);
    }
    if (isOnceOnly)
        TLBTool::setNSUserDefaultsValue(Json(signature), lastOnceOnlyPopDefaultsKey);
}

void TLFSYViewModel::showViewFenQuDaoWithModel(const TLMSYPopHuoDong& model)
{
    auto root = vcRoot.lock();
    if (!root)
        return;
    auto screen = UIScreen::mainScreen()->bounds();
    auto view = std::make_shared<TLFHomePopView>();
    view->strWebUrl = pageUrlOfPop(model);
    view->moreServiceTitle = model.title;
    view->plugId = model.plugId;
    view->initWithFrame(CGRectMake(0, 0, screen.size.width, screen.size.height), model.pic, root);
}

void TLFSYViewModel::jumpToWapWithModel(const TLMSYPopHuoDong& model)
{
    // The page gives way when either flag says that an ad image or an outside launch already has
    // the screen.
    auto appInfo = TLBAppInfo::shared();
    if (appInfo && (appInfo->isHaveAppAdImage || appInfo->isHavePushOrThird))
        return;
    auto protectedSelf = self<TLFSYViewModel>();
    TLFShouYeBCL::SYHomePopHuoDongBCL();
    auto root = vcRoot.lock();
    Value navigation = root && root->navigationController() ? Value(root->navigationController()) : Value();
    // The hybrid pod manager is asked first and may take the pop-up over; a yes ends the work
    // here. Otherwise the page opens through the scheme controller, which needs the root
    // controller, while the question itself can go out with an empty navigation value.
    auto answer = TLBCommonTool::sendMessageToPodManagerCanBack(
        "TLFHybridAppPodManager", "judgeIsJumpToHybridAppPlugId:withNav:", { Value(model.plugId), navigation });
    if (answer.isYes() || !root)
        return;
    auto scheme = std::make_shared<TLFSchemeModel>();
    scheme->strURL = pageUrlOfPop(model);
    scheme->strTitle = model.title;
    scheme->strShareDesc = model.title;
    std::make_shared<TLFSchemeVC>()->initSchemeVC(root, scheme, Json());
}
