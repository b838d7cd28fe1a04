/*
 * Shows the reservation rules as a numbered list, one label pair per rule, stacked downwards.
 * setRules can run before or after the view loads: it stores the rules either way, and viewDidLoad
 * calls it again to lay out what was stored.
 */
#include "src/promotions/flashsale/TLYuYueGuiZeViewController.h"

#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

#include <cmath>

TULO_REGISTER_CLASS(TLYuYueGuiZeViewController)

void TLYuYueGuiZeViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    view()->setBackgroundColor(ControlStyle::rgbColor(239, 239, 239));
    createNavBarViewWithTitle("预约购买规则");
    createNavLeftBtnWithItem(SBNavItem(std::string()),
        TLBControlAction { self<TLYuYueGuiZeViewController>(), &TLYuYueGuiZeViewController::btnClickBack });
    setRules(guize);
}

void TLYuYueGuiZeViewController::setRules(const std::vector<std::string>& rules)
{
    // Stored before the check below, so rules given ahead of loading are kept for viewDidLoad.
    // That call passes guize itself, which makes this a harmless self-assignment.
    guize = rules;
    if (rules.empty() || !isViewLoaded())
        return;
    auto font = UIFont::systemFontOfSize(14);
    double y = firstRuleY;
    for (size_t index = 0; index < rules.size(); ++index) {
        auto number = std::make_shared<UILabel>();
        number->initWithFrame(CGRectMake(15, y, 30, 17));
        number->setText(std::to_string(index + 1) + ".");
        number->setFont(font);
        number->setTextColor(UIColor::blackColor());
        number->setBackgroundColor(UIColor::clearColor());
        view()->addSubview(number);
        // The height limit of 100000 lets the text wrap freely at ruleWidth, so the result is the
        // full height of the rule.
        double height = TextMetrics::sizeWithFont(
            rules[index], font, CGSizeMake(ruleWidth, 100000), NSLineBreakMode::ByCharWrapping)
                            .height;
        auto text = std::make_shared<UILabel>();
        // Rounded up so that a fractional height does not cut the last line.
        text->initWithFrame(CGRectMake(45, y, ruleWidth, std::ceil(height)));
        text->numberOfLines = 0;
        text->setText(rules[index]);
        text->setFont(font);
        text->setTextColor(UIColor::blackColor());
        text->setBackgroundColor(UIColor::clearColor());
        view()->addSubview(text);
        // Advances by the measured height plus 35 points: a rule 17 points high puts the next one
        // 52 further down.
        y += height + 5 + 30;
    }
}

void TLYuYueGuiZeViewController::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
