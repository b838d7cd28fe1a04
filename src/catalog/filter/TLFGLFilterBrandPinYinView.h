#pragma once

#include "src/catalog/Forward.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/ui/UIView.h"

#include <functional>
#include <vector>

class UIControl;

// One letter of the brand condition's full list: the letter on the left and its brands as chips, three a line.
class TLFGLFilterBrandPinYinView : public UIView {
    TULO_OBJECT(TLFGLFilterBrandPinYinView, UIView)
public:
    void handleDataWithModel(const Ref<TLMFilterCon>& condition, const std::vector<Ref<TLMFilterVal>>& group);
    // Rows of chips × 38.
    static double heightWithData(const std::vector<Ref<TLMFilterVal>>& group);
    void btnFilterVarClicked(UIControl& sender);

    Ref<TLBLabel> labLetter;
    Ref<TLMFilterCon> filterCon;
    std::vector<Ref<TLMFilterVal>> aryPinYin;
    // Runs after a chip has changed the query's selection.
    std::function<void()> blockFilterValBtnClicked;
};
