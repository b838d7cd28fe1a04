#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

#include <string>

class UILabel;
class UIWebView;

// The rules of an activity ("活动规则"): its name as the heading and its description, HTML, in a web view below.
// The page is shown from text without a base URL and with no script bridge, so its links and scripts reach
// nothing of the app. Openers set `activityDict` before pushing it.
class TLActivityRuleViewController : public SBViewController {
    TULO_OBJECT(TLActivityRuleViewController, SBViewController)
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void initNecessaryViews();
    // Keeps the activity ("activityName", "activityDesc"); a view already built shows it at once.
    void setActivityDict(const Json& dictionary);
    void btnClickBack(UIControl&);

    Json activityDict = Json::object();
    // Taken from `activityDict` when the views are built.
    std::string activityName;
    std::string activityDesc;
    Ref<UILabel> titleLabel;
    Ref<UIWebView> webView;
};
