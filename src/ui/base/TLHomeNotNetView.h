#pragma once

#include "src/ui/base/Forward.h"

#include "platform/ui/UIView.h"

class TLHomeNotNetViewDelegate {
public:
    virtual ~TLHomeNotNetViewDelegate() = default;
    // The reload button was tapped; removing the view is the delegate's business.
    virtual void homeNotNetViewRefresh(TLHomeNotNetView& view) = 0;
};

// A full-page no-network view with a reload button that a list screen lays over its content area.
class TLHomeNotNetView : public UIView {
    TULO_OBJECT(TLHomeNotNetView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    void refreshData(UIControl& sender);

    // The main hint line.
    Ref<UILabel> zhuTishiLable;
    // A second hint line a screen may add; the view does not make one.
    Ref<UILabel> fuTishiLable;
    // The content layer.
    Ref<UIView> backV;
    WeakRef<TLHomeNotNetViewDelegate> delegate;
};
