#pragma once

#include "src/catalog/Forward.h"
#include "src/ui/controls/Forward.h"

#include "platform/ui/UIView.h"

#include <string>

// The 44-point head of a condition row: the condition's name, the chosen values in red and the fold arrow.
class TLFGLFilterHeaderView : public UIView {
    TULO_OBJECT(TLFGLFilterHeaderView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    // The title as wide as its text (at most half the panel); the value label from 10 after it to 44 short of the
    // panel's right edge.
    void setTitle(const std::string& title);
    void setSelectValue(const std::string& value);
    // The arrow points up while the row is open, down while folded.
    void setOpen(bool isOpen);

    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labValue;
    Ref<TLBButton> btnFold;
};
