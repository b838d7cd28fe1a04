#pragma once

#include "src/ui/controls/Forward.h"
#include "src/ui/controls/RefreshingListView.h"

#include "platform/ui/UIScrollView.h"

// A plain scroll view with the base table's house style, refresh header and footer and keyboard avoidance.
// The refresh views hear of a pull only through a delegate set after they were made. Main thread only.
class TLBScrollView : public RefreshingListView<UIScrollView> {
    TULO_OBJECT(TLBScrollView, UIScrollView)
public:
    // The target becomes the delegate (held weakly). Always a TLBScrollView.
    static Ref<TLBScrollView> getWithFrame(const CGRect& frame, const Ref<NSObject>& target);
    // The platform's initialiser, then setCustomAttribute.
    void initWithFrame(const CGRect& frame) override;
    virtual void initWithFrame(const CGRect& frame, const Ref<NSObject>& target);
    // Background (242, 242, 242), no scroll indicators.
    virtual void setCustomAttribute();
    // Empty hooks of the base controls, not called.
    virtual void initVariable();
    virtual void setCommonAttribute();

    // Also hands a delegate to the switched-on refresh views.
    void setDelegate(const WeakRef<UIScrollViewDelegate>& delegate) override;

    // Stores both switches and makes the switched-on refresh views, without a delegate.
    void setIsPullDownValid(bool isPullDownValid, bool isPullUpValid);
    void setIsPullDownValid(bool isPullDownValid, bool isPullUpValid, bool isKeyBoardResponse);
    bool isKeyBoardResponse() const { return _isKeyBoardResponse; }
    // Stores the switch; on, the keyboard notifications are observed from then on (registered once).
    void setIsKeyBoardResponse(bool isKeyBoardResponse);

protected:
    bool avoidsKeyboard() const override { return _isKeyBoardResponse; }

private:
    bool _isKeyBoardResponse { false };
};
