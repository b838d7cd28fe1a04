#pragma once

#include "src/catalog/Forward.h"
#include "src/ui/controls/Forward.h"

#include "platform/core/Json.h"
#include "platform/ui/UIControl.h"

#include <string>

class UIImageView;

// One brand atop a goods list: logo, name (at most 180 points), the red "途洛自营" badge of a self-operated brand
// and an arrow.
class TLFBrandBannerView : public UIControl {
    TULO_OBJECT(TLFBrandBannerView, UIControl)
public:
    // The parts with empty frames, and the line along the bottom edge.
    void initWithFrame(const CGRect& frame) override;
    // Fills and lays out the parts from {"logo", "name", "type", "appUrl"}.
    void setDicBrandData(const Json& brand);

    Json dicBrandData;
    std::string name;
    std::string appUrl;
    Ref<TLBImageView> imgvLogo;
    Ref<TLBLabel> labName;
    Ref<TLBLabel> labType;
    Ref<UIView> viewBadge;
    Ref<UIImageView> imgvArrow;
};
