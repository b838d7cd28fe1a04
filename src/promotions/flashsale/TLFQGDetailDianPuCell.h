#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class QXLikeStarView;
class TLBImageView;
class TLBLabel;
class TLMQGDetailDianPuData;
class TLMQGDetailFrame;

// Row 4 of the rush-buy goods page, for goods sold by a shop: the shop's icon, name, level in stars and its three
// scores. The level is written back into the shop record, limited to 0 … 5. Main thread.
class TLFQGDetailDianPuCell : public SBTableViewCell {
    TULO_OBJECT(TLFQGDetailDianPuCell, SBTableViewCell)
public:
    static Ref<TLFQGDetailDianPuCell> qgDetailDianPuCellInTableView(UITableView& tableView);
    static std::string identifier() { return staticClassName(); }
    // A score as shown: "5.0" for the text "null", else its number with one decimal.
    static std::string scoreText(const std::string& score);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModelDetailFrame(const Ref<TLMQGDetailFrame>& frame);

    Ref<TLMQGDetailFrame> modelDetailFrame;
    Ref<TLMQGDetailDianPuData> modelDianPu;
    Ref<TLBImageView> imgvDianPu;
    Ref<TLBLabel> labDianPuName;
    Ref<QXLikeStarView> viewStar;
    Ref<TLBLabel> labDianPuScore;
    Ref<TLBLabel> labServiceScore;
    Ref<TLBLabel> labSpeedScore;
};
