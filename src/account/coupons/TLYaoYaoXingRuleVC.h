#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

class SBRequest;

// The shake game's rules ("摇摇星规则"): numbered groups of paragraphs from the service, in white on the game's
// purple. The screen does not scroll.
class TLYaoYaoXingRuleVC : public SBViewController {
    TULO_OBJECT(TLYaoYaoXingRuleVC, SBViewController)
public:
    ~TLYaoYaoXingRuleVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void post_globalShakePrizeRules_URL();
    // Keeps the groups and lays them out; an empty list draws nothing.
    void setRules(const Json& groups);
    void btnClickBack(UIControl&);

    Json rules = Json::array();
    Ref<SBRequest> requestShakePrizeRules;
};
