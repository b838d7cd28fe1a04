/*
 * Loads the shake game's rules and lays them out as labels. viewDidLoad starts the request; a
 * reply with a "rules" array goes to setRules, one without it gives an alert, and a failure shows
 * either its reason or a view that can run the request again. The request's callbacks hold the
 * screen weakly, and the destructor cancels a request that is still running.
 */
#include "src/account/coupons/TLYaoYaoXingRuleVC.h"

#include "src/account/coupons/CouponSupport.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/network/SBRequest.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLYaoYaoXingRuleVC)

TLYaoYaoXingRuleVC::~TLYaoYaoXingRuleVC()
{
    if (requestShakePrizeRules)
        requestShakePrizeRules->cancelRequest();
}

void TLYaoYaoXingRuleVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createBackBtnAddTarget({ self<TLYaoYaoXingRuleVC>(), &TLYaoYaoXingRuleVC::btnClickBack });
    view()->setBackgroundColor(TLBExtension::tlColorWithHexString("0x120132"));
    post_globalShakePrizeRules_URL();
}

void TLYaoYaoXingRuleVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
    UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyle::LightContent, false);
}

void TLYaoYaoXingRuleVC::viewWillDisappear(bool animated)
{
    SBViewController::viewWillDisappear(animated);
    // Undoes the light status bar set in viewWillAppear, so the two calls belong together.
    TLBTool::recoverStatusBarStyle();
}

void TLYaoYaoXingRuleVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLYaoYaoXingRuleVC::post_globalShakePrizeRules_URL()
{
    // The reload after a failure comes through here again, so an earlier request is cancelled
    // before its member is overwritten.
    if (requestShakePrizeRules)
        requestShakePrizeRules->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    requestShakePrizeRules = request;
    // Takes away the failure view of an earlier attempt before the new one starts.
    hiddenWarningView();
    auto info = TLBAppInfo::shared()->baseInfo;
    Json params = Json::object();
    // An unknown device id is left out altogether rather than sent as an empty "imei".
    if (info && !info->strUDID.empty())
        params["imei"] = info->strUDID;
    WeakRef<TLYaoYaoXingRuleVC> weakSelf = self<TLYaoYaoXingRuleVC>();
    request->reqWithViewParamsUrl(
        view(), params, CouponSupport::mobileURL("/promotion/tuloshakeprize/globalShakePrizeRules.jsp"),
        [weakSelf](TLBaseDataRequest& finished) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            const auto& reply = finished.idHandleredResult;
            // value() throws on anything but an object, hence the check first. A missing "rules"
            // becomes null and ends in the alert below.
            auto groups = reply.is_object() ? reply.value("rules", Json()) : Json();
            if (!groups.is_array()) {
                strongSelf->showAlertWithTitle("提示", "暂无相关数据");
                return;
            }
            strongSelf->setRules(groups);
        },
        [weakSelf](TLBaseDataRequest& finished) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // A reason given by the service is shown as an alert, with no reload view behind it.
            if (CouponSupport::isNonEmptyString(finished.idHandleredResult, "failReason")) {
                strongSelf->showAlertWithTitle(
                    "提示", JsonField::plainDescription(finished.idHandleredResult, "failReason"));
                return;
            }
            // The rules are all the page shows: one that got nothing or could not be read shows the failure's
            // view, whose 重新加载 asks again.
            strongSelf->showRequestFailureOnSelf(
                finished.failure(), reloadWhileAlive(strongSelf, &TLYaoYaoXingRuleVC::post_globalShakePrizeRules_URL));
        });
}

void TLYaoYaoXingRuleVC::setRules(const Json& groups)
{
    rules = groups.is_array() ? groups : Json::array();
    if (rules.empty())
        return;
    double width = ControlStyle::screenWidth();
    auto white = UIColor::whiteColor();
    auto font = UIFont::systemFontOfSize(14);
    view()->addSubview(CouponSupport::label(CGRectMake(15, 70, width - 30, 30), "摇摇星规则",
        UIFont::systemFontOfSize(17), white, NSTextAlignment::Center));
    // y is the top of the next label. With two paragraphs 17 points high, a group starting at 140
    // puts them at 140 and 162, leaves y at 184, and the next group starts at 214.
    double y = 140;
    for (size_t index = 0; index < rules.size(); ++index) {
        // Made before the paragraphs move y on, so the number lines up with the group's first
        // paragraph. Index 0 shows as "1.".
        auto number = CouponSupport::label(
            CGRectMake(15, y, 30, 17), std::to_string(index + 1) + ".", font, white, NSTextAlignment::Left);
        const auto& group = rules[index];
        if (group.is_array()) {
            for (auto& paragraph : group) {
                // A paragraph that is not a string becomes empty text, yet it still adds at least
                // the 5 point gap.
                auto text = paragraph.is_string() ? paragraph.get<std::string>() : std::string();
                // Measured with the same font, width and line breaking as the label below; if one
                // of them changes, the other must follow or the text is cut off. The 100000 leaves
                // the height practically unlimited.
                double height = TLBExtension::tlSizeWithFont(
                    text, font, CGSizeMake(width - 60, 100000), static_cast<long>(NSLineBreakMode::ByCharWrapping))
                                    .height;
                // Rounded up, as a label even a fraction shorter than its text may lose the last
                // line.
                auto label = CouponSupport::label(
                    CGRectMake(45, y, width - 60, std::ceil(height)), text, font, white, NSTextAlignment::Left);
                label->numberOfLines = 0;
                label->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
                view()->addSubview(label);
                y += height + 5;
            }
        }
        view()->addSubview(number);
        // Added for a group that is not an array too, so its number keeps a line of its own.
        y += 30;
    }
}
