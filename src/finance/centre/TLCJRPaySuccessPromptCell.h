#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class TLBImageView;
class TLBLabel;

// The success prompt: a tick, "恭喜您，购买成功" and a hidden description, over a short divider. The draw's
// success screen gives it its own title and description.
class TLCJRPaySuccessPromptCell : public SBTableViewCell {
    TULO_OBJECT(TLCJRPaySuccessPromptCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "TLJRPaySuccessPrompt";

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // A white prompt without divider; the description shows below the title only when it is not empty.
    void oneSnatchSuccessPrompViewUpdateWithTitle(const std::string& title, const std::string& des);

    Ref<TLBImageView> imgDuiGou;
    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labPrompt;
    Ref<UIView> viewLine;
};
