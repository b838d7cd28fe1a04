#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>
#include <vector>

class SBViewController;
class TLFRecommendGoods;
class TLMBigDataProductInfo;

// A row of two product tiles. The row at section s shows products 2(s − intStartSection) and the next one.
// The owner sets the index path, intStartSection, superVC and the tracking values first and
// setAryRecommendList last: that fills the tiles and hands the values down. Main thread.
class TLFRecommendCell : public SBTableViewCell {
    TULO_OBJECT(TLFRecommendCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "TLFRecommendCell";

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;

    // The whole product list of the table.
    void setAryRecommendList(const std::vector<Ref<TLMBigDataProductInfo>>& list);
    const std::vector<Ref<TLMBigDataProductInfo>>& aryRecommendList() const { return _aryRecommendList; }

    WeakRef<SBViewController> superVC;
    // The table section that holds the first pair.
    long intStartSection { 0 };
    std::string strBoxID;
    std::string streVar13;
    std::string strActionName;
    std::string strProp27;
    Ref<TLFRecommendGoods> goods1;
    Ref<TLFRecommendGoods> goods2;

private:
    std::vector<Ref<TLMBigDataProductInfo>> _aryRecommendList;
};
