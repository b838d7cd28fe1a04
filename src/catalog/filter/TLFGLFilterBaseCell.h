#pragma once

#include "src/catalog/Forward.h"
#include "src/ui/base/SBTableViewCell.h"

// The filter panel's owner of the condition rows: hears the fold and the show-all-brands taps.
class TLDGLFilterCell {
public:
    virtual ~TLDGLFilterCell() = default;
    virtual void filterBrandCellDidClickedAllBrandBtn() = 0;
    virtual void filterCellDidClickedFoldBtn(const NSIndexPath& indexPath) = 0;
};

// The base of the filter panel's rows: white, no selection look, the base cell's divider shown.
class TLFGLFilterBaseCell : public SBTableViewCell {
    TULO_OBJECT(TLFGLFilterBaseCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    static double cellHeightWithData() { return 0; }
};
