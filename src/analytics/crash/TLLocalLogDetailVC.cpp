#include "src/analytics/crash/TLLocalLogDetailVC.h"

#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLLocalLogDetailVC)

void TLLocalLogDetailVC::initWithLogDict(const Json& logDict) { dicLog = logDict; }

void TLLocalLogDetailVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("内功精要");
    createNavLeftBtnWithItem(std::string("返俗"), { self<TLLocalLogDetailVC>(), &TLLocalLogDetailVC::btnClickBack });
    auto size = UIScreen::mainScreen()->bounds().size;
    textView = std::make_shared<UITextView>();
    textView->initWithFrame(CGRectMake(0, 64, size.width, size.height - 64));
    textView->setEditable(false);
    textView->setText(logText(dicLog));
    view()->addSubview(textView);
}

void TLLocalLogDetailVC::btnClickBack(UIControl&)
{
    auto protectedSelf = self<TLLocalLogDetailVC>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

std::string TLLocalLogDetailVC::logText(const Json& logDict)
{
    std::string text;
    if (!logDict.is_object())
        return text;
    for (auto& [key, value] : logDict.items())
        text += key + ":\n" + TrackingKit::safe(value) + "\n\n";
    return text;
}
