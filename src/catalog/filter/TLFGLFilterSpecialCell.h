#pragma once

#include "src/catalog/filter/TLFGLFilterBaseCell.h"
#include "src/ui/controls/TLBButton.h"

#include <vector>

class UIControl;

// The panel's switches ("自营", "有货", ...) as chips, each on while its query field is on. A tap writes the
// field at once. Rebuilt only when given another list, so a reused row keeps its chips' look otherwise.
class TLFGLFilterSpecialCell : public TLFGLFilterBaseCell {
    TULO_OBJECT(TLFGLFilterSpecialCell, TLFGLFilterBaseCell)
public:
    void handleData(const std::vector<Ref<TLMSpecialFilter>>& switches);
    // Rows of chips × 38; 0 for no switches.
    static double cellHeightWithData(const std::vector<Ref<TLMSpecialFilter>>& switches);
    void btnClick(UIControl& sender);

    std::vector<Ref<TLMSpecialFilter>> specialFilters;

private:
    std::vector<Ref<TLBButton>> _chips;
};
