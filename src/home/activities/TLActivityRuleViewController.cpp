/*
 * Builds the rule page from one activity dictionary and refreshes its content in place when the
 * dictionary changes. Both paths meet in initNecessaryViews, which viewDidLoad runs first and
 * setActivityDict runs again on a loaded view, so that method has to stay repeatable.
 */
#include "src/home/activities/TLActivityRuleViewController.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/web/UIWebView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLActivityRuleViewController, TULO_PROPERTY(prop27),
    TULO_METHOD("setActivityDict:", [](TLActivityRuleViewController& self, const Values& arguments) {
        // A call without arguments passes a null value, which the setter turns into an empty
        // object.
        self.setActivityDict(arguments.empty() ? Json() : arguments[0].jsonOr(Json()));
        return Value();
    }))

void TLActivityRuleViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initNecessaryViews();
}

void TLActivityRuleViewController::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false, animated);
}

void TLActivityRuleViewController::initNecessaryViews()
{
    createNavBarViewWithTitle("活动规则");
    createNavLeftBtnWithItem(
        std::string(), { self<TLActivityRuleViewController>(), &TLActivityRuleViewController::btnClickBack });
    activityName = JsonField::textOrNumberAsJson(activityDict, "activityName");
    activityDesc = JsonField::textOrNumberAsJson(activityDict, "activityDesc");
    double width = ControlStyle::screenWidth();
    // The label and the web view are made on the first run only; a later run finds them and
    // replaces just text and HTML.
    if (!titleLabel) {
        titleLabel = std::make_shared<UILabel>();
        titleLabel->initWithFrame(CGRectMake(10, 64, width - 20, 40));
        titleLabel->setFont(UIFont::systemFontOfSize(16));
        titleLabel->setBackgroundColor(UIColor::clearColor());
        view()->addSubview(titleLabel);
    }
    titleLabel->setText(activityName);
    if (!webView) {
        webView = std::make_shared<UIWebView>();
        // Starts where the title ends (64 + 40 = 104) and leaves 10 points below: on a 568-point
        // screen the height is 454, ending at 558.
        webView->initWithFrame(CGRectMake(10, 104, width - 20, ControlStyle::screenHeight() - 114));
        webView->setBackgroundColor(UIColor::whiteColor());
        webView->opaque = false;
        view()->addSubview(webView);
    }
    webView->loadHTMLString(activityDesc, std::string());
}

void TLActivityRuleViewController::setActivityDict(const Json& dictionary)
{
    activityDict = dictionary.is_object() ? dictionary : Json::object();
    // Before the view is loaded nothing is built here; viewDidLoad reads the stored dictionary
    // later.
    if (isViewLoaded())
        initNecessaryViews();
}

void TLActivityRuleViewController::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
