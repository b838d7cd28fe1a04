#pragma once

#include "src/catalog/filter/TLFGLFilterBaseCell.h"
#include "src/ui/controls/TLBButton.h"

#include <vector>

class UIControl;

// A filter condition's row: the head and the condition's values as chips, three while folded, all when open.
// A chip tap changes the query's selection at once.
class TLFGLFilterOtherCell : public TLFGLFilterBaseCell {
    TULO_OBJECT(TLFGLFilterOtherCell, TLFGLFilterBaseCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void handleData(const Ref<TLMFilterCon>& condition, bool isOpen);
    // 82 folded; rows of all values × 38 + 44 open.
    static double cellHeightWithData(const Ref<TLMFilterCon>& condition, bool isOpen);
    void btnFilterVarClicked(UIControl& sender);
    void btnFoldClicked(UIControl& sender);
    void setDelegate(const Ref<TLDGLFilterCell>& listener) { delegate = listener; }

    Ref<TLMFilterCon> filterCon;
    Ref<TLFGLFilterHeaderView> viewHeader;
    WeakRef<TLDGLFilterCell> delegate;

private:
    std::vector<Ref<TLBButton>> _chips;
};
