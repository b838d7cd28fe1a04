#pragma once

#include "platform/ui/UIView.h"

// The pie (or, with `annular`, ring) progress indicator of the progress indicator's two progress modes. Nothing
// is painted headless: the values are kept for whoever reads them.
class MBRoundProgressView : public UIView {
    TULO_OBJECT(MBRoundProgressView, UIView)
public:
    // A 37 by 37 point view.
    void init();
    void initWithFrame(const CGRect& frame) override;

    // 0 to 1.
    float progress { 0 };
    bool annular { false };
};
