#pragma once

#include "src/ui/base/SBTableViewCell.h"

class QXLikeStarView;
class TLBImageView;
class TLBLabel;
class TLMDPSearch;

// One shop of the shop search: logo, name, address, five stars for the score and the score as text.
class TLFDPSearchCell final : public SBTableViewCell {
    TULO_OBJECT(TLFDPSearchCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void layoutSubviews() override;
    void setModelDPSearch(const Ref<TLMDPSearch>& model);

    // The stars a score shows: 0 to 5, a missing score or "null" as 5.
    static float starsForScore(const std::string& score);

    Ref<TLMDPSearch> modelDPSearch;
    Ref<TLBImageView> imgv;
    Ref<TLBLabel> labName;
    Ref<TLBLabel> labAddress;
    Ref<TLBLabel> labGrade;
    Ref<QXLikeStarView> viewStar;
};
