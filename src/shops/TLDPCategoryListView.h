#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UIView.h"

#include <string>
#include <vector>

class UIControl;
class UIImageView;
class UILabel;
class TLDPCategoryListView;
class TLDPCategorySectionView;

// Hears the choices of the shop category panel.
class TLDPCategoryListViewDelegate {
public:
    virtual ~TLDPCategoryListViewDelegate() = default;
    // The category id ("0" for the whole shop), its name and the label the trackers record.
    virtual void tldCategoryListView(TLDPCategoryListView&, const std::string& goodsTypeId,
        const std::string& goodsTypeName, const std::string& bclTypeName)
        = 0;
};

class TLDPCategorySectionViewDelegate {
public:
    virtual ~TLDPCategorySectionViewDelegate() = default;
    virtual void categorySectionView(TLDPCategorySectionView&) = 0;
};

// The header of one first-level category: its name and an arrow that points down while the section is open.
class TLDPCategorySectionView final : public UIView {
    TULO_OBJECT(TLDPCategorySectionView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    // Changes the arrow only when the flag changes.
    void setIsOpen(bool open);
    bool isOpen() const { return _isOpen; }
    // Flips the flag, then tells the delegate.
    void openClick(UIControl&);

    Ref<UILabel> secTitleLabel;
    Ref<UIImageView> imgView;
    long section { 0 };
    WeakRef<TLDPCategorySectionViewDelegate> delegate;

private:
    bool _isOpen { false };
};

// A second-level category row.
class TLCategoryCell final : public UITableViewCell {
    TULO_OBJECT(TLCategoryCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;

    Ref<UILabel> titleLabel;
};

// The dark 270-point panel with a shop's two-level category tree: first-level categories are headers that open
// and close (several may be open), second-level ones are rows, and "全部分类" stands for the whole shop. It
// reports every choice and never navigates; its users reload its table after handing it categories. Main thread.
class TLDPCategoryListView final : public UIView,
                                   public UITableViewDataSource,
                                   public UITableViewDelegate,
                                   public TLDPCategorySectionViewDelegate {
    TULO_OBJECT(TLDPCategoryListView, UIView)
public:
    static constexpr double panelWidth = 270; // Points.

    void initWithFrame(const CGRect& frame) override;

    // Nothing changes for the same array; otherwise every section closes, one flag per category.
    void setCategoryArray(const Json& categories);
    const Json& categoryArray() const { return _categoryArray; }
    const std::vector<bool>& openArray() const { return _openArray; }

    void allCategory(UIControl&);
    void categorySectionView(TLDPCategorySectionView& header) override;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    Ref<UITableView> tableView;
    WeakRef<TLDPCategoryListViewDelegate> delegate;

private:
    void report(const std::string& goodsTypeId, const std::string& goodsTypeName, const std::string& bclTypeName);

    Json _categoryArray = Json::array();
    std::vector<bool> _openArray;
};
