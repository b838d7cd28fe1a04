/*
 * Shows a title above a read-only text. The creator sets titleString and textString before the
 * view loads, because viewDidLoad copies them into the views once and later changes to the strings
 * are not shown.
 */
#include "src/home/activities/TLzuiTuLuoExplainVC.h"

#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITextView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLzuiTuLuoExplainVC, TULO_PROPERTY(titleString), TULO_PROPERTY(textString))

void TLzuiTuLuoExplainVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::whiteColor());
    createNavBarViewWithTitle(titleString);
    createNavLeftBtnWithItem(std::string(), { self<TLzuiTuLuoExplainVC>(), &TLzuiTuLuoExplainVC::btnClickBack });
    textView = std::make_shared<UITextView>();
    // Margins of 12 on both sides: a 320 wide screen leaves 296 for the text.
    textView->initWithFrame(CGRectMake(12, 84, ControlStyle::screenWidth() - 24, ControlStyle::screenHeight() - 64));
    textView->setBackgroundColor(UIColor::whiteColor());
    textView->scrollEnabled = true;
    // Detected numbers and links react to taps only in a text view that can't be edited, so this
    // goes together with dataDetectorTypes below.
    textView->setEditable(false);
    textView->setFont(UIFont::systemFontOfSize(13));
    textView->setTextColor(UIColor::blackColor());
    textView->textAlignment = NSTextAlignment::Left;
    textView->dataDetectorTypes = UIDataDetectorTypeAll;
    textView->setText(textString);
    view()->addSubview(textView);
}

void TLzuiTuLuoExplainVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
