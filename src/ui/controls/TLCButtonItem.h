#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UIView.h"

#include <optional>
#include <string>

// An item of a strip of tappable items: a picture with a caption under it, a single title, or a title over a
// subtitle (the time-slot strip's form). Owners mark the selected item through labTitle's font. Main thread only.
class TLCButtonItem : public UIView {
    TULO_OBJECT(TLCButtonItem, UIView)
public:
    TLCButtonItem();
    ~TLCButtonItem() override;

    // The picture over a 10-point grey caption.
    void initWithFrame(const CGRect& frame, const Ref<UIImage>& image, const std::string& title);
    // A 14-point grey title over the whole item.
    void initWithFrame(const CGRect& frame, const std::string& title);
    // A white bold title over a white subtitle, centred vertically as one 32-point block; a selected item's title
    // is bold 18 instead of 16.
    void initWithFrame(const CGRect& frame, const std::string& title, const std::string& subTitle, bool isSelected);

    // Replaces both texts, a missing one by the empty text; fonts and colours stay.
    void refreshItemWithTitle(const std::optional<std::string>& title, const std::optional<std::string>& subTitle);

    Ref<TLBImageView> imgView;
    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labSubTitle;
};
