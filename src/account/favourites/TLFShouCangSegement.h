#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UIView.h"

#include <functional>

class TLFShouCangSegement;
class UIControl;

// The favourites screen's listener for a change of tab (1 goods, 2 shops).
class TLDShouCangSegement {
public:
    virtual ~TLDShouCangSegement() = default;
    virtual void shouCangSegment(TLFShouCangSegement& segment, long type) = 0;
};

// The goods / shops switch of the favourites screen's title: two buttons, the selected one white on its dark
// picture. A tap on the unselected one selects it and tells the delegate; a tap on the selected one does nothing.
// Main thread.
class TLFShouCangSegement : public UIView {
    TULO_OBJECT(TLFShouCangSegement, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    // Selects the tab without telling the delegate; runs changeCurrentSelect with it first.
    void setIntCurrentSelect(long select);
    void btnClickShangPin(UIControl& sender);
    void btnClickDianPu(UIControl& sender);

    Ref<TLBButton> btnShangPin;
    Ref<TLBButton> btnDianPu;
    long intCurrentSelect { 0 };
    WeakRef<TLDShouCangSegement> delegateSegement;
    std::function<void(long select)> changeCurrentSelect;

private:
    void tapped(long type);
};
