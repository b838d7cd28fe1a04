#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UITableViewCell.h"

#include <optional>

// The light base of many table cells: a one-pixel divider along the top edge, hidden on the first row of a
// section, with a left offset that follows the device, and the default look of the built-in label.
class TLBTableViewCell : public UITableViewCell {
    TULO_OBJECT(TLBTableViewCell, UITableViewCell)
public:
    // The label in system 15 (102, 102, 102), then the divider at the default offset.
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;

    // A style value the owner may set; the cell only stores it. (The platform's style() is the cell style.)
    long styleValue() const { return _styleValue; }
    void setStyle(long style) { _styleValue = style; }

    const std::optional<NSIndexPath>& indexPath() const { return _indexPath; }
    // The first row of a section has no divider.
    void setIndexPath(const NSIndexPath& indexPath);
    bool isDivider() const { return _isDivider; }
    void setIsDivider(bool isDivider);
    // Hides the divider when the cell sits at exactly this section and row, shows it otherwise.
    void tableViewCellHiddenDiv(CGFloat section, CGFloat row);

    double fltDividerX() const { return _fltDividerX; }
    // Points; 0 chooses the default (15, or 20 on a large phone from system 8 on). The divider runs to the
    // screen's right edge, one device pixel high.
    void setFltDividerX(double x);
    // Held by the content view.
    Ref<TLBImageView> imgvDivider() const { return _imgvDivider.lock(); }
    void setImgvDivider(const Ref<TLBImageView>& divider) { _imgvDivider = divider; }

private:
    void setDividerHidden(bool hidden);

    long _styleValue { 0 };
    std::optional<NSIndexPath> _indexPath;
    bool _isDivider { false };
    double _fltDividerX { 0 };
    WeakRef<TLBImageView> _imgvDivider;
};
