#pragma once

#include "src/ui/base/Forward.h"

#include "platform/ui/UIView.h"

struct RequestFailure;

class TLHomeNotNetViewDelegate {
public:
    virtual ~TLHomeNotNetViewDelegate() = default;
    // The reload button was tapped; removing the view is the delegate's business.
    virtual void homeNotNetViewRefresh(TLHomeNotNetView& view) = 0;
};

// A full-page failure view with a reload button that a list screen lays over its content area: the no-network
// picture and words, or, made while a request's failure callback reports an answer that came, that answer.
class TLHomeNotNetView : public UIView {
    TULO_OBJECT(TLHomeNotNetView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    void refreshData(UIControl& sender);
    // Shows why the load failed (TLCWarningView::failurePicture); nothing or the network shows the no-network view.
    void showFailure(const RequestFailure& failure);

    Ref<UIImageView> iconView;
    // The main hint line.
    Ref<UILabel> zhuTishiLable;
    // A second hint line a screen may add; the view does not make one.
    Ref<UILabel> fuTishiLable;
    // The content layer.
    Ref<UIView> backV;
    WeakRef<TLHomeNotNetViewDelegate> delegate;
};
