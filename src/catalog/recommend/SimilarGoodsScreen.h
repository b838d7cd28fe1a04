#pragma once

#include "src/catalog/Forward.h"
#include "src/ui/base/SBViewController.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>

class UIControl;

// What the two similar-goods screens share: the base product, the "相似商品" bar with its back button, and a
// table of two sections, the base product's row above the similar goods under their header.
class SimilarGoodsScreen : public SBViewController {
    TULO_OBJECT(SimilarGoodsScreen, SBViewController)
public:
    // The base product; anything but a dictionary counts as an empty one.
    void initWithDic(const Json& product);
    const Json& dicBaseData() const { return *_dicBaseData; }

    // Builds the bar; screens add their table after.
    void viewDidLoad() override;
    // Hides the tab bar.
    void viewWillAppear(bool animated) override;
    // The navigation bar's back button: pops, animated.
    void btnClickBack(UIControl& sender);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView&, long section) override;

private:
    std::unique_ptr<Json> _dicBaseData;
};
