#pragma once

#include "src/catalog/Forward.h"

#include "platform/ui/UITableView.h"
#include "platform/ui/UIView.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>

class TLBTableView;

class TLMatchViewDelegate {
public:
    virtual ~TLMatchViewDelegate() = default;
    // The category id is set only for a "search within this category" row.
    virtual void matchView(TLMatchView& matchView, const std::string& keyword, const std::optional<std::string>& catId)
        = 0;
};

// The keyword suggestions under the search field: a plain table of one row per suggestion, either the word with
// its approximate count or "search within category".
class TLMatchView : public UIView, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLMatchView, UIView)
public:
    ~TLMatchView() override;
    void initWithFrame(const CGRect& frame) override;

    // A value that is not an array is ignored.
    void setKeywords(const Json& keywords);
    const Json& keywords() const;
    // Called on every scroll of the list (the search screen dismisses the keyboard with it).
    void setKeyBlock(std::function<void()> block) { keyBlock = std::move(block); }

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView&) override;

    WeakRef<TLMatchViewDelegate> delegate;
    std::function<void()> keyBlock;
    Ref<TLBTableView> tableView;

private:
    std::unique_ptr<Json> _keywords;
};
