#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

class UILabel;
class UIScrollView;

// The rules of an activity ("活动规则"): its name as the heading and its description, given as HTML, below.
class TLActivityRuleViewController : public SBViewController {
    TULO_OBJECT(TLActivityRuleViewController, SBViewController)
public:
    void viewDidLoad() override;
    // Keeps the activity ("activityName", "activityDesc") and shows it when the view exists.
    void setActivityDict(const Json& dictionary);
    void btnClickBack(UIControl&);

    Json activityDict = Json::object();
    Ref<UIScrollView> scrollView;
    Ref<UILabel> labName;
    Ref<UILabel> labDesc;

private:
    void showActivity();
};
