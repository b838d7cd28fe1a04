/*
 * Shows one fixed paragraph under a title bar with a back button, in a label whose height is
 * measured from its text when the view loads.
 */
#include "src/account/settings/TLTeBieShengMingVC.h"

#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <cmath>

TULO_REGISTER_CLASS(TLTeBieShengMingVC)

void TLTeBieShengMingVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle(std::string("特别声明"));
    createNavLeftBtnWithItem(std::string(), { self<TLTeBieShengMingVC>(), &TLTeBieShengMingVC::btnClickBack });
    double width = UIScreen::mainScreen()->bounds().size.width;
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectMake(10, 74, width - 20, 0));
    label->setFont(UIFont::systemFontOfSize(13));
    label->setTextColor(UIColor::colorWithRed(51 / 255.0, 51 / 255.0, 51 / 255.0, 1));
    label->numberOfLines = 0;
    label->setText("途洛在线在此声明，您通过本软件参加的商业活动，与Apple Inc. 无关");
    // Measured only now, because the result depends on the font, line count and text set above.
    // The 10000 is merely a tall upper bound, and rounding up keeps a fraction from clipping the
    // last line: 46.2 becomes 47.
    label->setFrame(
        CGRectMake(10, 74, width - 20, std::ceil(label->sizeThatFits(CGSizeMake(width - 20, 10000)).height)));
    view()->addSubview(label);
}

void TLTeBieShengMingVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Asked for on each appearance, not just on loading, so it also holds after a return from
    // another screen.
    TLBUITools::showBottomView(false);
}

void TLTeBieShengMingVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
