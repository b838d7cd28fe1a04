#pragma once

#include "src/catalog/filter/TLFGLFilterBaseCell.h"
#include "src/ui/controls/TLBLabel.h"

#include <optional>
#include <string>

// The panel's "所有类目" row: the chosen category's name in red before the arrow.
class TLFGLFilterAllCatCell : public TLFGLFilterBaseCell {
    TULO_OBJECT(TLFGLFilterAllCatCell, TLFGLFilterBaseCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void handleData(const std::optional<std::string>& categoryName);
    static double cellHeightWithData() { return 44; }

    Ref<TLBLabel> labValue;
};
