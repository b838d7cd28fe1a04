#pragma once

#include "src/ui/controls/TLBTableViewCell.h"

#include <string>

// The 44-point heading row "你可能喜欢" between two grey rules, with an arrow before the text. Main thread.
class TLFProbablyLike : public TLBTableViewCell {
    TULO_OBJECT(TLFProbablyLike, TLBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "TLFProbablyLike";
    static constexpr const char* title = "你可能喜欢";

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
};
