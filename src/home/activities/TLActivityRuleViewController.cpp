#include "src/home/activities/TLActivityRuleViewController.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/HTMLText.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScrollView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLActivityRuleViewController,
    TULO_METHOD("setActivityDict:", [](TLActivityRuleViewController& self, const Values& arguments) {
        self.setActivityDict(arguments.empty() ? Json() : arguments[0].jsonOr(Json()));
        return Value();
    }))

namespace {

std::string activityRuleText(const Json& dictionary, const char* key)
{
    if (!dictionary.is_object())
        return {};
    auto found = dictionary.find(key);
    return found != dictionary.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}

void TLActivityRuleViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("活动规则");
    createNavLeftBtnWithItem(
        std::string(), { self<TLActivityRuleViewController>(), &TLActivityRuleViewController::btnClickBack });
    double width = ControlStyle::screenWidth();
    scrollView = std::make_shared<UIScrollView>();
    scrollView->initWithFrame(CGRectMake(0, 64, width, ControlStyle::screenHeight() - 64));
    view()->addSubview(scrollView);
    labName = std::make_shared<UILabel>();
    labName->initWithFrame(CGRectMake(15, 15, width - 30, 20));
    labName->setFont(UIFont::boldSystemFontOfSize(16));
    labName->setTextColor(ControlStyle::darkGrey());
    scrollView->addSubview(labName);
    labDesc = std::make_shared<UILabel>();
    labDesc->initWithFrame(CGRectMake(15, 45, width - 30, 0));
    labDesc->setFont(UIFont::systemFontOfSize(14));
    labDesc->setTextColor(ControlStyle::midGrey());
    labDesc->numberOfLines = 0;
    scrollView->addSubview(labDesc);
    showActivity();
}

void TLActivityRuleViewController::setActivityDict(const Json& dictionary)
{
    activityDict = dictionary.is_object() ? dictionary : Json::object();
    if (isViewLoaded())
        showActivity();
}

void TLActivityRuleViewController::showActivity()
{
    double width = ControlStyle::screenWidth();
    labName->setText(activityRuleText(activityDict, "activityName"));
    auto body = HTMLText::plainTextFromHTML(activityRuleText(activityDict, "activityDesc"));
    labDesc->setText(body);
    double height = TLBExtension::tlHeightWithFont(body, labDesc->font(), width - 30);
    labDesc->setFrame(CGRectMake(15, 45, width - 30, height));
    scrollView->setContentSize(CGSizeMake(width, 45 + height + 15));
}

void TLActivityRuleViewController::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
