#pragma once

#include "src/ui/controls/TLBImageView.h"

#include <functional>

class TLBButton;

// The certification screen's bar along the foot of the screen with "保存"; its enabled state stands for the
// user's agreement to the subsidy notice. Main thread.
class TLCJNZiGeRenZhengBottonView : public TLBImageView {
    TULO_OBJECT(TLCJNZiGeRenZhengBottonView, TLBImageView)
public:
    using Block = std::function<void()>;

    static Ref<TLCJNZiGeRenZhengBottonView> zgrzBottomViewCallBack(Block block);
    void configBottomView();
    void canClick2Save(bool enabled);
    bool didUAgreeWithMe() const;
    void btnSaveClick(UIControl& sender);

    WeakRef<TLBButton> btnSave;
    Block blockSave;
};
