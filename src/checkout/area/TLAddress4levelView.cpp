/*
 * Puts the area chooser into a bottom sheet and passes on what the user picks. initWithFrame
 * builds the title bar and chooser and hands both to the action sheet, so it has to run before the
 * sheet is shown or dismissed. showAddressViewWith then configures the chooser, draws it from the
 * given area's codes and presents it. A pick comes back through the chooser's block to confirm,
 * which stores it, tells one receiver and closes the sheet. The receiver is either a typed
 * delegate or an object called by selector name, both held weakly.
 */
#include "src/checkout/area/TLAddress4levelView.h"

#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/area/TLFAddressView.h"
#include "src/checkout/area/TLLocationManager.h"
#include "src/shell/TPTabBarManager.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWindow.h"

namespace {

// Reads the first argument of a call by name; a missing argument or one that holds no JSON gives
// 0.
long long address4levelNumber(const Values& arguments)
{
    auto* number = arguments.empty() ? nullptr : arguments[0].json();
    return number ? JsonDescription::longLongValue(*number) : 0;
}

}

// Pages below this library drive the sheet by name: 途洛管家's city button among them.
TULO_REGISTER_CLASS(TLAddress4levelView,
    TULO_METHOD("setAddressRequestType:",
        [](TLAddress4levelView& sheet, const Values& arguments) {
            sheet.setAddressRequestType(address4levelNumber(arguments));
            return Value();
        }),
    TULO_METHOD("setIntAddressLevel:",
        [](TLAddress4levelView& sheet, const Values& arguments) {
            sheet.setIntAddressLevel(address4levelNumber(arguments));
            return Value();
        }),
    TULO_METHOD("setConfirmDelegate:",
        [](TLAddress4levelView& sheet, const Values& arguments) {
            // A call without an argument passes null, which clears both kinds of receiver.
            sheet.setConfirmTarget(arguments.empty() ? nullptr : arguments[0].object());
            return Value();
        }),
    TULO_METHOD("showAddressViewWith:", [](TLAddress4levelView& sheet, const Values& arguments) {
        sheet.showAddressViewWith(arguments.empty() ? nullptr : arguments[0].objectAs<TLAddressModel>());
        return Value();
    }))

namespace {

constexpr double sheetHeightShare = 0.6;
constexpr double sheetTitleBarHeight = 44;

}

void TLAddress4levelView::init()
{
    auto& device = DeviceProfile::shared();
    initWithFrame(CGRect { 0, device.screenHeight, device.screenWidth, device.screenHeight * sheetHeightShare });
}

void TLAddress4levelView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    // The parts are sized from the screen, not from the frame argument, which places this view
    // alone.
    double width = DeviceProfile::shared().screenWidth;

    _titleBar = std::make_shared<UIView>();
    _titleBar->initWithFrame(CGRect { 0, 0, width, sheetTitleBarHeight });
    _titleBar->setBackgroundColor(UIColor::whiteColor());
    _titleLabel = std::make_shared<UILabel>();
    _titleLabel->initWithFrame(CGRect { width / 4, 14, width / 2, 15 });
    _titleLabel->setFont(UIFont::boldSystemFontOfSize(15));
    _titleLabel->setTextColor(UIColor::colorWithRed(51.0 / 255, 51.0 / 255, 51.0 / 255, 1));
    _titleLabel->setTextAlignment(NSTextAlignment::Center);
    _titleBar->addSubview(_titleLabel);

    _addressView = std::make_shared<TLFAddressView>();
    // What the title bar leaves of the sheet: on a screen 800 points high the sheet takes 480 and
    // the chooser 436.
    _addressView->initWithFrame(
        CGRect { 0, 0, width, DeviceProfile::shared().screenHeight * sheetHeightShare - sheetTitleBarHeight });
    _addressView->setBackgroundColor(UIColor::clearColor());

    _actionSheet = std::make_shared<TLCActionSheet>();
    _actionSheet->init();
    _actionSheet->isShowTopLine = false;
    _actionSheet->initTopViewWithView(_titleBar);
    _actionSheet->initMainViewWithView(_addressView);
    _actionSheet->initRightBtnWithImage(UIImage::imageNamed("icon_cha"));
}

void TLAddress4levelView::showAddressViewWith(const Ref<TLAddressModel>& address)
{
    _addressView->setAddressRequestType(addressRequestType);
    _titleLabel->setText(addressRequestType == 1 ? "配送至" : "选择区域");
    _addressView->setAddress4FormVC(addressFormType == 1 || addressFormType == 2 ? addressFormType : 0);
    // This view owns the chooser, so a strong reference in the chooser's block would keep both
    // alive in a cycle.
    WeakRef<TLAddress4levelView> weakSelf = self<TLAddress4levelView>();
    _addressView->setAddress4Data([weakSelf](const Json& levels) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->confirm(levels);
    });
    // Stays null without an area, while an area with no codes gives an empty array. Empty levels
    // are skipped: the codes "1", "72", "", "" become ["1", "72"].
    Json codes;
    if (address) {
        codes = Json::array();
        for (int level = 1; level <= 4; ++level) {
            auto code = address->levelCode(level);
            if (!code.empty())
                codes.push_back(code);
        }
    }
    // Drawing comes after the type, origin and block are set, so the chooser has all three when it
    // starts.
    _addressView->drawAddressView(codes);
    _actionSheet->showInView(TPTabBarManager::share()->delegateWindow(), nullptr);
}

void TLAddress4levelView::confirm(const Json& levels)
{
    // The receiver may drop the last reference to this sheet while it handles the pick; this one
    // keeps _actionSheet valid for the close below.
    auto protectedSelf = self<TLAddress4levelView>();
    if (levels.is_array() && !levels.empty()) {
        // Stored before the receiver is told, so that one reading the preferred area in its
        // callback finds the new pick. An empty or non-array result skips both steps and just
        // closes the sheet.
        auto address = TLLocationManager::saveAddress4Level(levels);
        if (auto delegate = confirmDelegate.lock())
            delegate->addressSelectDidConfirmAddress(address);
        else if (auto target = _confirmTarget.lock())
            target->performSelector(
                "addressSelectDidConfirmAddress:", { Value(std::static_pointer_cast<NSObject>(address)) });
    }
    _actionSheet->close(nullptr);
}

// Sorts the target into one of two slots. The cast succeeds for an object that implements the
// delegate interface; another object goes to _confirmTarget and is later called by name.
void TLAddress4levelView::setConfirmTarget(const Ref<NSObject>& target)
{
    // Cleared first, so that an earlier named target cannot take over once a new typed delegate
    // has gone.
    _confirmTarget.reset();
    confirmDelegate = std::dynamic_pointer_cast<TLAddress4levelViewCompleteDelegate>(target);
    if (confirmDelegate.expired())
        _confirmTarget = target;
}

void TLAddress4levelView::dismiss()
{
    // With both receivers gone, a pick that still arrives is stored but reported to nobody.
    confirmDelegate.reset();
    _confirmTarget.reset();
    _actionSheet->close(nullptr);
}
