/*
 * Adds a city button and a housekeeper button set to the base web screen, and carries choices back
 * to the page through the script bridge. The button starts hidden and is shown or hidden by the
 * base class when the page describes its bar. A tap opens the picker, the picker calls
 * addressSelectDidConfirmAddress by name, and that updates the label, keeps the address for the
 * next opening and tells the page. Button actions from the page are split in performPageAction
 * between this screen, the page itself and the base class.
 */
#include "src/hybrid/web/TLFJDGJMainWabVC.h"

#include "src/foundation/NamedSetters.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScreen.h"
#include "platform/web/WebViewScriptBridge.h"

#include <nlohmann/json.hpp>

namespace {

// The preferred delivery area's level ("provinceDict", "cityDict") member; "" when missing.
std::string housekeeperAreaText(const char* level, const char* key)
{
    // The stored value may be missing or of another shape, so it is checked at both levels before
    // it is indexed; a failed check gives an empty text.
    auto area = NSUserDefaults::standardUserDefaults()->objectForKey("areaInfo");
    if (!area.is_object() || !area.contains(level) || !area[level].is_object())
        return {};
    auto& dictionary = area[level];
    return dictionary.contains(key) && dictionary[key].is_string() ? dictionary[key].get<std::string>() : std::string();
}

std::string housekeeperTextOf(const NSObject& object, const char* key)
{
    auto value = object.valueForKey(key);
    auto* json = value.json();
    return json && json->is_string() ? json->get<std::string>() : std::string();
}

// The page-built buttons whose method the page itself answers.
const std::set<std::string>& housekeeperPageActions()
{
    // The names carry the colon of a selector because the base class maps page methods to that
    // form; performPageAction cuts it off again before calling the page.
    static const std::set<std::string> actions {
        "jumpDistrict:", "jumpPrice:", "closeSlider:", "serviceCancelOrder:", "serviceCommit:"
    };
    return actions;
}

}

TULO_REGISTER_CLASS(TLFJDGJMainWabVC,
    TULO_METHOD("addressSelectDidConfirmAddress:",
        [](TLFJDGJMainWabVC& self, const Values& arguments) {
            // A call without arguments becomes a null address, which the method ignores.
            self.addressSelectDidConfirmAddress(arguments.empty() ? nullptr : arguments[0].object());
            return Value();
        }),
    TULO_METHOD("getAddress4levelFail", [](TLFJDGJMainWabVC& self, const Values&) {
        self.getAddress4levelFail();
        return Value();
    }))

void TLFJDGJMainWabVC::viewDidLoad()
{
    TLWebViewController::viewDidLoad();
    createRightLocationBtnWithTarget();
}

void TLFJDGJMainWabVC::viewWillAppear(bool animated)
{
    TLWebViewController::viewWillAppear(animated);
    // Comes after the base call, which sets the bottom bar from isDisplayBottomView; the last call
    // decides, so the bar is hidden here whatever that flag says.
    TLBUITools::showBottomView(false);
}

void TLFJDGJMainWabVC::createRightLocationBtnWithTarget()
{
    auto width = UIScreen::mainScreen()->bounds().size.width;
    // Weak, because the button ends up inside this screen's views: a strong reference in its
    // action would let the two keep each other alive.
    WeakRef<TLFJDGJMainWabVC> weakSelf = self<TLFJDGJMainWabVC>();
    // The button fills the last 80 points of the width: on a screen 375 points wide it starts at
    // 295 and ends at the right edge.
    auto button = TLBButton::getWithFrame(
        CGRect { { width - 80, 20 }, { 80, 44 } }, TLBControlAction([weakSelf](UIControl& sender) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->locationClick(&sender);
        }));
    auto label = std::make_shared<TLBLabel>();
    label->initWithFrame(CGRect { { 0, 0 }, { 48, 44 } });
    label->setText(housekeeperAreaText("cityDict", "divisionName"));
    label->setTextColor(UIColor::colorWithRed(73 / 255.0, 77 / 255.0, 85 / 255.0, 1));
    label->setFont(UIFont::systemFontOfSize(15));
    label->setTextAlignment(NSTextAlignment::Right);
    button->addSubview(label);
    auto arrow = std::make_shared<UIImageView>();
    arrow->initWithImage(UIImage::imageNamed("btn_arrow_down"));
    arrow->setFrame(CGRect { { 55, 18 }, { 10, 8 } });
    button->addSubview(arrow);
    // Stays hidden until the page sends an "address" item whose isShow is not "N"; the base class
    // then calls setHiddenWithRightLocationBtn.
    button->setHidden(true);
    // Without a bar the button waits on the screen's own view, and initNecessaryViews moves it
    // later, since adding a view to a new parent takes it off the old one.
    if (superNavBarView)
        superNavBarView->addSubview(button);
    else
        view()->addSubview(button);
    // Both members are weak: the button lives through its parent view and the label through the
    // button, so both must have been added before the local references end.
    btnLocationRight = button;
    labLocationBtnTitle = label;
}

void TLFJDGJMainWabVC::initNecessaryViews()
{
    TLWebViewController::initNecessaryViews();
    if (auto button = btnLocationRight.lock(); button && superNavBarView)
        superNavBarView->addSubview(button);
}

void TLFJDGJMainWabVC::changeRightLocationBtnTitle(const std::string& title)
{
    if (auto label = labLocationBtnTitle.lock())
        label->setText(title);
}

void TLFJDGJMainWabVC::setHiddenWithRightLocationBtn(bool isHidden)
{
    if (auto button = btnLocationRight.lock())
        button->setHidden(isHidden);
}

void TLFJDGJMainWabVC::locationClick(UIControl*)
{
    // The picker is held weakly and owned by the view it is added to, so it is set up once and
    // reused while it stays there. A failed creation by name ends the tap without effect.
    auto picker = viewAddress2Level.lock();
    if (!picker) {
        picker = ClassRegistry::shared().create("TLAddress4levelView");
        if (!picker)
            return;
        picker->performSelector("setAddressRequestType:", { 1 });
        picker->performSelector("setIntAddressLevel:", { 2 });
        picker->performSelector("setConfirmDelegate:", { Value(self<TLFJDGJMainWabVC>()) });
        if (auto pickerView = std::dynamic_pointer_cast<UIView>(picker))
            view()->addSubview(pickerView);
        viewAddress2Level = picker;
    }
    // The picker opens at the address confirmed last; before the first choice it opens at the
    // province and city of the stored delivery area.
    auto start = modelAddress;
    if (!start) {
        start = ClassRegistry::shared().create("TLAddressModel");
        if (start) {
            NamedSetters::setKey(*start, "addressLevelCode1", housekeeperAreaText("provinceDict", "divisionCode"));
            NamedSetters::setKey(*start, "addressLevelName1", housekeeperAreaText("provinceDict", "divisionName"));
            NamedSetters::setKey(*start, "addressLevelCode2", housekeeperAreaText("cityDict", "divisionCode"));
            NamedSetters::setKey(*start, "addressLevelName2", housekeeperAreaText("cityDict", "divisionName"));
        }
    }
    picker->performSelector("showAddressViewWith:", { start ? Value(start) : Value() });
}

void TLFJDGJMainWabVC::addressSelectDidConfirmAddress(const Ref<NSObject>& address)
{
    if (!address || !address->isKindOfClass("TLAddressModel"))
        return;
    // The button shows the second address level, the city; a value that is not text makes the
    // title empty.
    changeRightLocationBtnTitle(housekeeperTextOf(*address, "addressLevelName2"));
    // A copy: the picker keeps changing its own model.
    auto copy = ClassRegistry::shared().create(address->className());
    if (copy) {
        // Copies by property name, since the class is known here just by name; if no copy can be
        // created, the picker's own object is kept below.
        for (auto* property : ClassRegistry::shared().allProperties(address->className()))
            NamedSetters::setKey(*copy, property->name, address->valueForKey(property->name));
    }
    modelAddress = copy ? copy : address;
    // The bridge is gone once popViewController has run, so a choice confirmed after that changes
    // the label but is not sent to the page.
    if (jsBridgeWebV)
        jsBridgeWebV->callHandler(
            "addrSwitchIndex", Json { { "cityCode", housekeeperTextOf(*address, "addressLevelCode2") } });
}

bool TLFJDGJMainWabVC::answersPageAction(const std::string& action) const
{
    // Must accept the same names that performPageAction handles: the base class gives a page
    // button an empty action when this returns false.
    return action == "locationClick:" || housekeeperPageActions().contains(action)
        || TLWebViewController::answersPageAction(action);
}

void TLFJDGJMainWabVC::performPageAction(const std::string& action, UIControl* sender)
{
    if (action == "locationClick:") {
        locationClick(sender);
        return;
    }
    if (housekeeperPageActions().contains(action)) {
        // The page's handler has the name without the colon: "jumpPrice:" is called as
        // "jumpPrice".
        if (jsBridgeWebV)
            jsBridgeWebV->callHandler(action.substr(0, action.size() - 1));
        return;
    }
    TLWebViewController::performPageAction(action, sender);
}
