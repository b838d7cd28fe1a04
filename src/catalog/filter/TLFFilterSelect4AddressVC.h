#pragma once

#include "src/catalog/filter/TLFFilterAddressVC.h"

// The region picker of the filter panel: the four-level region chooser, opened at the preferred area's levels
// unless that area came from a consignee address of a logged-in user. A full choice becomes the preferred area,
// without the app-wide notice, and returns to the panel.
class TLFFilterSelect4AddressVC : public SBViewController {
    TULO_OBJECT(TLFFilterSelect4AddressVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClickBack(UIControl& sender);
    // The chooser's levels, province first, as an area; entries past the fourth are ignored.
    static Ref<TLAddressModel> handle4Address(const Json& levels);
    void setDelegate(const Ref<TLFFilterChangeInventoryAddressDelegate>& listener) { delegate = listener; }

    WeakRef<TLFFilterChangeInventoryAddressDelegate> delegate;
    Ref<TLFAddressView> addressView;

private:
    void chooseLevels(const Json& levels);
};
