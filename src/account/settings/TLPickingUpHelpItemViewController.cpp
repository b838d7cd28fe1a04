/*
 * Shows one pick-up help topic as a text page. The row number chosen in the list is turned into a
 * title by topicOf, and that title is also the key for the body text and the value reported to
 * analytics.
 */
#include "src/account/settings/TLPickingUpHelpItemViewController.h"

#include "src/account/settings/Detail.h"
#include "src/account/settings/HelpTopics.h"
#include "src/analytics/tables/TLGengDuoFuWuBCL.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITextView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLPickingUpHelpItemViewController, TULO_PROPERTY(row))

const char* TLPickingUpHelpItemViewController::topicOf(int row)
{
    static constexpr const char* topics[] = { "自提流程", "注意事项", "特殊说明", "友好提示" };
    // A row outside 0 to 3 gives an empty string instead of reading past the array; row 2 gives
    // "特殊说明". A new topic needs both the array and this bound changed.
    return row >= 0 && row < 4 ? topics[row] : "";
}

void TLPickingUpHelpItemViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::whiteColor());
    // The row is read once, here, so it has to be set before the view loads.
    std::string topic = topicOf(row);
    createNavBarViewWithTitle(topic);
    createNavLeftBtnWithItem(
        std::string(), { self<TLPickingUpHelpItemViewController>(), &TLPickingUpHelpItemViewController::btnClickBack });
    // The body is looked up by title, so renaming a topic above means renaming its entry in
    // HelpTopics too.
    textView = Detail::topicTextView(HelpTopics::bodyOf(topic));
    view()->addSubview(textView);
    TLGengDuoFuWuBCL::GenDuoFuWuFinishBCLWithProp27(Json(prop27), 4, Json(topic), 1);
}

void TLPickingUpHelpItemViewController::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLPickingUpHelpItemViewController::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
