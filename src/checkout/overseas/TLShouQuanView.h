#pragma once

#include "src/ui/controls/TLBView.h"

class TLBButton;
class UIButton;
class UIControl;
class UIScrollView;

// What the authorisation page asks of its screen.
class TLDShouQuanViewDelegate {
public:
    virtual ~TLDShouQuanViewDelegate() = default;
    // The notice link of the agreement sentence was tapped.
    virtual void tldLabXZCheckDelegate() = 0;
    // The authorise button was tapped (only while it is enabled).
    virtual void tldBtnShouQuanCheckDelegate(TLBButton& button) = 0;
};

// The scrolling content of the overseas purchase authorisation: what the authorisation allows, the agreement tick
// with its notice link and the authorise button, enabled exactly while the agreement is ticked. Main thread.
class TLShouQuanView : public TLBView {
    TULO_OBJECT(TLShouQuanView, TLBView)
public:
    void initWithFrame(const CGRect& frame) override;
    // Enables the authorise button exactly while the agreement is ticked.
    void refreshBtnShouQuanStatue();

    WeakRef<TLDShouQuanViewDelegate> delegate;
    Ref<TLBButton> btnShouQuan;
    Ref<TLBButton> btnTick;
    Ref<TLBButton> btnNotice;
    Ref<UIScrollView> scrollView;
    bool isClick1 { true };

private:
    void tickTapped(UIControl& sender);
    void noticeTapped(UIControl& sender);
    void shouQuanTapped(UIControl& sender);
};
