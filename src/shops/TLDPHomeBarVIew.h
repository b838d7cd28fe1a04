#pragma once

#include "platform/ui/UIView.h"

class TLBButton;
class UIControl;

class TLDPHomeBarVIewDelegate {
public:
    virtual ~TLDPHomeBarVIewDelegate() = default;
    virtual void tldKFCheckDelegate() = 0;
    virtual void tldShareCheckDelegate() = 0;
};

// The shop home's bottom bar: customer service on the left, sharing on the right, both disabled until the page
// has spoken.
class TLDPHomeBarVIew final : public UIView {
    TULO_OBJECT(TLDPHomeBarVIew, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    // The online or the offline look of the customer-service button.
    void setbtnKFImage(bool isOnline);

    Ref<TLBButton> btnKF;
    Ref<TLBButton> btnShare;
    Ref<UIView> viewLine;
    WeakRef<TLDPHomeBarVIewDelegate> delegate;

private:
    void kfClicked(UIControl&);
    void shareClicked(UIControl&);
};
