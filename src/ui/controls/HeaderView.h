#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UIView.h"

// Told of the two buttons of a picker's bar. A delegate may implement either alone.
class HeaderViewDelegate {
public:
    virtual ~HeaderViewDelegate() = default;
    virtual void cancled(HeaderView&) { }
    virtual void confirm(HeaderView&) { }
};

// The 40-point bar over a bottom picker: "取消" at the left and "确定" at the right, in blue, on a light grey strip.
// Main thread only.
class HeaderView : public UIView {
    TULO_OBJECT(HeaderView, UIView)
public:
    HeaderView();
    ~HeaderView() override;

    void initWithFrame(const CGRect& frame) override;
    void cancleButtonClicked(UIControl& button);
    void confirmButtonClicked(UIControl& button);

    WeakRef<HeaderViewDelegate> delegate;
};
