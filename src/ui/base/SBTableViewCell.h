#pragma once

#include "src/ui/base/Forward.h"

#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UITableViewCell.h"

#include <optional>

// The base of most list cells: a grey 15-point text and hairline dividers. The top divider is inset (by the
// device, the system version and whether the row shows an image) except on the first row; the last row of a
// section may add a full-width bottom divider, so grouped sections get full borders and inner rows inset lines.
class SBTableViewCell : public UITableViewCell {
    TULO_OBJECT(SBTableViewCell, UITableViewCell)
public:
    // The top divider's tag.
    static constexpr long long dividerTag = 990012;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    virtual void awakeFromNib();
    // White backgrounds, for the older systems.
    virtual void setBg();
    // Clear label backgrounds, for the older systems.
    virtual void setSubViews();
    void layoutSubviews() override;
    // The default inset of inner rows' top dividers, in points (not stored).
    virtual double setDefaultFltDivX() const;
    // Every row, the first included, uses this inset (0 means "not decided": the default at the next layout).
    void setFltCommonDividerX(double x);
    // Records the width.
    void setFrame(const CGRect& frame) override;
    // Hides the top divider on row 0 and shows it on the others.
    void setIndexPath(const NSIndexPath& indexPath);
    const std::optional<NSIndexPath>& indexPath() const { return _indexPath; }
    // Keeps the row and image flag and works out whether this is the last row of its section, which shows the
    // bottom divider; the top divider is left as it is.
    void tableViewCell(UITableView& tableView, const NSIndexPath& indexPath, bool isExistImg);
    // Shows or hides both dividers.
    void setIsDivider(bool isDivider);
    bool isDivider() const { return _isDivider; }
    // The top divider; false hides it only on row 0.
    void setIsShowDivider(bool show);
    // The bottom divider.
    void setIsShowLastDivider(bool show);
    // Hides the top divider when the cell sits at that section and row, shows it otherwise.
    void tableViewCellHiddenDiv(double section, double row);

    bool isFirstCellFltX0 { true };
    bool isExistImg { false };
    bool isLastCellFltX0 { true };
    bool isLastRow { false };
    // A style number for subclasses; the base does not read it.
    long style { 0 };
    // The width of the last frame given to the cell.
    double fltCellW { 0 };
    // The top divider's left inset; 0 means not yet decided.
    double fltDividerX { 0 };

    Ref<UIImageView> imgvDivider() const { return _imgvDivider.lock(); }
    Ref<UIImageView> imgvLastDivider() const { return _imgvLastDivider.lock(); }

private:
    Ref<UIImageView> makeDivider() const;
    long row() const { return _indexPath ? _indexPath->row() : 0; }

    bool _isDivider { false };
    std::optional<NSIndexPath> _indexPath;
    // The content view owns the dividers.
    WeakRef<UIImageView> _imgvDivider;
    WeakRef<UIImageView> _imgvLastDivider;
};
