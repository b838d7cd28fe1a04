/*
 * This screen wraps the four-level region chooser and turns its result into the preferred delivery
 * area. On load it configures the chooser, installs the callback and only then draws it, either
 * with no preset or with the codes of the stored area. When the chooser reports its levels,
 * chooseLevels converts them with handle4Address, commits them through FilterPickerSupport::choose
 * and leaves the picker.
 */
#include "src/catalog/filter/TLFFilterSelect4AddressVC.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/catalog/filter/FilterPickerSupport.h"
#include "src/catalog/goodslist/GoodsEntry.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/area/TLFAddressView.h"
#include "src/checkout/area/TLLocationManager.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFFilterSelect4AddressVC)

void TLFFilterSelect4AddressVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    double width = ControlStyle::screenWidth();
    view()->setBackgroundColor(UIColor::whiteColor());
    view()->addSubview(FilterPickerSupport::makeBackButton(CGRectMake(0, 40, 100, 40), "配送至",
        { self<TLFFilterSelect4AddressVC>(), &TLFFilterSelect4AddressVC::btnClickBack }));
    addressView = std::make_shared<TLFAddressView>();
    addressView->initWithFrame(CGRectMake(0, 85, width - 50, ControlStyle::screenHeight() - 85));
    addressView->setBackgroundColor(UIColor::clearColor());
    addressView->setAddressRequestType(1);
    addressView->setAddress4FormVC(0);
    // The controller owns addressView, so a strong capture held by that view would form a cycle
    // and neither would be freed. If the controller is already gone, the callback does nothing.
    WeakRef<TLFFilterSelect4AddressVC> weakSelf = self<TLFFilterSelect4AddressVC>();
    addressView->setAddress4Data([weakSelf](const Json& levels) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->chooseLevels(levels);
    });
    view()->addSubview(addressView);

    auto stored = TLLocationManager::getPrefreceAddressModel();
    // The address ID is optional; both an absent and an empty one mean that the area was not taken
    // from a consignee address.
    bool fromConsignee = stored->strAddressId && !stored->strAddressId->empty();
    if (fromConsignee && TLFBaseUserInfo::shared()->isLogined) {
        // A null Json, and not an empty array, is passed for this case. A stored consignee area
        // with nobody logged in goes on to the codes below.
        addressView->drawAddressView(Json());
        return;
    }
    Json codes = Json::array();
    for (int level = 1; level <= 4; ++level) {
        auto code = stored->levelCode(level);
        // Levels without a code are left out: an area known down to the district gives three
        // codes, and one with no codes gives an empty array.
        if (!code.empty())
            codes.push_back(code);
    }
    addressView->drawAddressView(codes);
}

void TLFFilterSelect4AddressVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFFilterSelect4AddressVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Anything but an array gives an area with no level set. Unlike an area built from a consignee
// address, this one gets no strAddressId.
Ref<TLAddressModel> TLFFilterSelect4AddressVC::handle4Address(const Json& levels)
{
    auto area = std::make_shared<TLAddressModel>();
    if (!levels.is_array())
        return area;
    for (size_t index = 0; index < levels.size() && index < 4; ++index) {
        const auto& entry = levels[index];
        // The level comes from the position, not from a running count, so skipping an empty entry
        // does not move the later ones: [A, {}, C] sets levels 1 and 3.
        if (!entry.is_object() || entry.empty())
            continue;
        area->setLevel(
            static_cast<int>(index) + 1, JsonField::description(entry, "code"), JsonField::description(entry, "name"));
    }
    return area;
}

void TLFFilterSelect4AddressVC::chooseLevels(const Json& levels)
{
    // Keeps the controller alive through the listener call and the pop, either of which may
    // release it.
    auto protectedSelf = self<TLFFilterSelect4AddressVC>();
    FilterPickerSupport::choose(*handle4Address(levels), delegate);
    // Going to the root also removes the address list when that screen pushed this one; a single
    // pop would stop there.
    if (auto navigation = navigationController())
        navigation->popToRootViewControllerAnimated(true);
}
