#pragma once

#include "src/checkout/Forward.h"

#include "platform/ui/UIView.h"

class TLCActionSheet;
class TLBLabel;
class UILabel;

// Hears the outcome of the delivery-area sheet.
class TLAddress4levelViewCompleteDelegate {
public:
    virtual ~TLAddress4levelViewCompleteDelegate() = default;
    // The picked area, already stored as the preferred delivery area.
    virtual void addressSelectDidConfirmAddress(const Ref<TLAddressModel>& address) = 0;
    // Declared for failures; the sheet never sends it (the chooser reports failures itself).
    virtual void getAddress4levelFail() { }
};

// The bottom sheet in which pages pick an area: a title bar with a close button over the tab chooser. A
// confirmed pick is stored as the preferred delivery area, handed to the delegate and closes the sheet; the
// sheet itself stays off-screen and survives closing. Main thread.
class TLAddress4levelView final : public UIView {
    TULO_OBJECT(TLAddress4levelView, UIView)
public:
    // The frame below the screen's bottom edge, 60% of the screen high.
    void init();
    void initWithFrame(const CGRect& frame) override;

    void setAddressRequestType(long long type) { addressRequestType = type; }
    void setAddressFormType(long long type) { addressFormType = type; }
    void setIntAddressLevel(long long level) { intAddressLevel = level; }
    void setConfirmDelegate(const WeakRef<TLAddress4levelViewCompleteDelegate>& delegate)
    {
        confirmDelegate = delegate;
    }

    // The delegate given by name: a TLAddress4levelViewCompleteDelegate, or else an object that answers
    // "addressSelectDidConfirmAddress:" (a page of a library below this one); held weakly.
    void setConfirmTarget(const Ref<NSObject>& target);

    // Shows the sheet in the tab bar manager's window, starting from the area's codes, or from the province
    // list without an area.
    void showAddressViewWith(const Ref<TLAddressModel>& address);
    // Forgets the delegate and closes the sheet.
    void dismiss();

    // 1: delivery-area tree, "配送至"; 2 (or anything else): full region tree, "选择区域".
    long long addressRequestType { 0 };
    // 1 or 2 reach the chooser as its origin, anything else as 0.
    long long addressFormType { 0 };
    long long intAddressLevel { 0 }; // Kept for the opener.
    WeakRef<TLAddress4levelViewCompleteDelegate> confirmDelegate;

    const Ref<TLCActionSheet>& actionSheet() const { return _actionSheet; }
    const Ref<TLFAddressView>& addressView() const { return _addressView; }
    const Ref<UILabel>& titleLabel() const { return _titleLabel; }

private:
    void confirm(const Json& levels);

    WeakRef<NSObject> _confirmTarget;
    Ref<TLCActionSheet> _actionSheet;
    Ref<UIView> _titleBar;
    Ref<UILabel> _titleLabel;
    Ref<TLFAddressView> _addressView;
};
