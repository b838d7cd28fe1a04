#pragma once

#include "src/ui/controls/TLBView.h"

#include <string>

class TLBImageView;
class TLBLabel;

// The favourites screen's empty view: a picture with a grey hint under it, laid out anew on every pass from the
// screen width and the view's height. Main thread.
class TLFNoShouCangView : public TLBView {
    TULO_OBJECT(TLFNoShouCangView, TLBView)
public:
    static constexpr double pictureSide = 110;

    void initWithFrame(const CGRect& frame) override;
    void layoutSubviews() override;
    void setStrHint(const std::string& hint);

    std::string strHint;
    Ref<TLBImageView> imgvShouCang;
    Ref<TLBLabel> labHint;
};
