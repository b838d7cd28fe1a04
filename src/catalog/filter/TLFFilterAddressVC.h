#pragma once

#include "src/catalog/Forward.h"
#include "src/checkout/Forward.h"
#include "src/ui/base/SBViewController.h"

#include <optional>
#include <string>
#include <vector>

// The filter panel's owner of the delivery-area pickers: told after a picker changed the preferred area.
class TLFFilterChangeInventoryAddressDelegate {
public:
    virtual ~TLFFilterChangeInventoryAddressDelegate() = default;
    virtual void didChangefilterInventoryAddress() = 0;
};

// The consignee-address picker of the filter panel: the user's addresses, the one the preferred area came from
// marked in red, and "选择其他地址" for the region picker. A tap makes that address's area the preferred area,
// without the app-wide notice, and returns to the panel.
class TLFFilterAddressVC : public SBViewController {
    TULO_OBJECT(TLFFilterAddressVC, SBViewController)
public:
    void initWithAddresses(const std::vector<Ref<TLMMTShouHuoDiZhiListModel>>& list);
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // The "配送至" back button at (0, 40); its action pops the picker.
    Ref<TLBButton> creatNavigationBtnWithFrame(const CGRect& frame);
    void btnClickBack(UIControl& sender);
    void btnClickSelectOtherAddress(UIControl& sender);
    void setDelegate(const Ref<TLFFilterChangeInventoryAddressDelegate>& listener) { delegate = listener; }

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    WeakRef<TLFFilterChangeInventoryAddressDelegate> delegate;
    std::vector<Ref<TLMMTShouHuoDiZhiListModel>> addresses;
    std::vector<double> cellHeights;
    std::string strAddressId;
    Ref<UITableView> tableView;
};
