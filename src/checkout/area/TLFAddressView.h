#pragma once

#include "src/checkout/Forward.h"
#include "src/network/SBRequest.h"

#include "platform/core/Json.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIView.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class UIButton;

// The cascade-area request; URL and body are handed to it when it is sent.
class TLFAddressGetCascadeAreaRq final : public SBRequest {
    TULO_OBJECT(TLFAddressGetCascadeAreaRq, SBRequest)
};

// The level-by-level delivery-area chooser: one tab per level over a paged area with one list per level, the
// chosen item of each level in red. It loads its lists from the cascade-area service (one request for the
// starting state, one per pick); a pick with a lower level opens it under "请选择", a pick without one completes
// the choice and hands address4Data the levels as {"name", "code"} pairs, province first. At most one request
// is in flight. Main thread.
class TLFAddressView final : public UIView, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLFAddressView, UIView)
public:
    using AddressDataBlock = std::function<void(const Json& levels)>;

    static constexpr const char* unchosenTitle = "请选择";
    static constexpr long tableTagBase = 4000;
    static constexpr double rowHeight = 44;

    struct Level {
        Json items = Json::array(); // The reply's list, kept as it came; "current" is rewritten "1" or "0".
        std::string title; // The chosen item's name, or "请选择".
        std::optional<std::string> code; // The chosen item's code; nothing while unchosen.
    };

    ~TLFAddressView() override;

    void initWithFrame(const CGRect& frame) override;
    // Starts from scratch with the area's codes (province first), or from nothing.
    void drawAddressView(const Json& codes);

    void setAddressRequestType(long long type) { addressRequestType = type; }
    void setAddress4FormVC(long long origin) { address4FormVC = origin; }
    void setAddress4Data(AddressDataBlock block) { address4Data = std::move(block); }

    // 1 delivery-area tree, 2 full region tree; any other kind sends nothing.
    long long addressRequestType { 0 };
    // 1 and 2 from the older sheet's special openers, else 0; origin 2 locks the province list.
    long long address4FormVC { 0 };
    AddressDataBlock address4Data;

    const std::vector<Level>& levels() const { return _levels; }
    const std::vector<Ref<UITableView>>& tables() const { return _tables; }
    const Ref<TLSelecterToolsAddressView>& tabBar() const { return _tabBar; }
    const Ref<TLSelecterContentAddressView>& pager() const { return _pager; }
    long lastPickedLevel() const { return _lastPickedLevel; }
    // The request in flight; nothing once its answer was handled.
    const Ref<TLFAddressGetCascadeAreaRq>& runningRequest() const { return _request; }

    // Moves the pager to the level and, on the next turn of the main queue, centres its current row.
    void showTab(long level);

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

private:
    // The level a table shows, when it is one of ours.
    std::optional<size_t> levelOfTable(const UITableView& tableView) const;
    std::string requestPath() const;
    Json baseParams() const;
    Ref<TLFAddressGetCascadeAreaRq> startRequest();
    void firstLoadSucceeded(const Json& reply);
    void pickAnswered(size_t level, const Ref<TLFAddressGetCascadeAreaRq>& request, bool isSuccess);
    void buildTabsAndPages();
    Ref<UITableView> makeTable(size_t level);
    std::vector<Ref<TLChangeBtnModel>> tabModels() const;
    void scrollToCurrentRow(long level);
    Json resultPairs() const;

    std::vector<Level> _levels;
    std::vector<Ref<UITableView>> _tables;
    Ref<TLSelecterToolsAddressView> _tabBar;
    Ref<TLSelecterContentAddressView> _pager;
    Ref<UIView> _hairline;
    Ref<TLFAddressGetCascadeAreaRq> _request;
    long _lastPickedLevel { 0 };
};
