#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableViewCell.h"

#include <string>

class UIImageView;
class UILabel;
class UIView;

// A row of the presale fill order, configured with one call that gives the row's full height (points) first and
// rebuilds every view of the row, so nothing of an earlier configuration survives reuse. Missing keys read as empty
// texts and amounts as 0; amounts are decimal, shown to two places. Main thread.
//
// One shop's delivery: the shop with its piece count, and its method with the freight ("免运费" at 0).
class TLYSTXDD_PeiSongXinXiLieBiaoCell : public UITableViewCell {
    TULO_OBJECT(TLYSTXDD_PeiSongXinXiLieBiaoCell, UITableViewCell)
public:
    static constexpr double rowHeight = 68;

    void peiSongXinXiLieBiaoCell(double height, const Json& infoList, bool isFirst);

    Ref<UIView> viewBg_;
    Ref<UIImageView> imgvLine_;
    Ref<UIImageView> imgvShopTuBiao_;
    Ref<UILabel> labShopName_;
    Ref<UILabel> labKuaiDiYunFei_;
};
