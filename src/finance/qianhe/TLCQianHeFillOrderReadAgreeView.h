#pragma once

#include "platform/ui/UIView.h"

#include <functional>

class UIButton;

// The read-and-agree footer of the QianHe fill order: the check box, which reports its new state, and the
// agreement link, whose target the screen adds. Main thread.
class TLCQianHeFillOrderReadAgreeView : public UIView {
    TULO_OBJECT(TLCQianHeFillOrderReadAgreeView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    void setBlockQHAgree(std::function<void(bool agreed)> block) { blockQHAgree = std::move(block); }
    void readAgreeQianHeSelectAction(UIControl& sender);

    Ref<UIButton> btnLeftSelect;
    Ref<UIButton> btnAgreement;
    std::function<void(bool agreed)> blockQHAgree;
};
