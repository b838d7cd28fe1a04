#pragma once

#include "platform/ui/UILabel.h"

#include <string>
#include <vector>

class UIColor;
class UIFont;

// A label that styles keywords of its text: the whole text in one font and colour, then the first place of each
// keyword in another.
class TLMultipleTextLabel : public UILabel {
    TULO_OBJECT(TLMultipleTextLabel, UILabel)
public:
    void initWithFrame(const CGRect& frame) override;
    using UILabel::setText;
    void setText(const std::string& text, const Ref<UIFont>& font, const Ref<UIColor>& color);
    // Keywords that do not occur in the current text are skipped.
    void setKeyWordTextArray(
        const std::vector<std::string>& keywords, const Ref<UIFont>& font, const Ref<UIColor>& color);
};
