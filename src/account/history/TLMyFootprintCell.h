#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <functional>
#include <string>

class TLBButton;
class TLBImageView;
class TLBLabel;
class TLMBigDataProductList;
class UIControl;

// A row of the browsing history (150 points): picture, name, price and up to three related goods under
// "相关推荐". Main thread.
class TLMyFootprintCell : public SBTableViewCell {
    TULO_OBJECT(TLMyFootprintCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "TLMyFootprintCell";
    static constexpr double rowHeight = 150;
    // The related buttons' tags are this plus their position (0, 1, 2).
    static constexpr long long relatedButtonTag = 20160708;
    static constexpr long relatedCount = 3;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setContent(const Ref<TLMBigDataProductList>& item);
    void btnXGTJClicked(UIControl& sender);
    Ref<TLBButton> relatedButton(long position) const;

    // The price text: "¥ " and the price with two decimals, counted in decimals, when above 0, else "暂无价格".
    static std::string priceText(const std::string& price);

    Ref<TLBImageView> ivHead;
    Ref<TLBLabel> labName;
    Ref<TLBLabel> labPrice;
    Ref<TLBLabel> labXGTJ;
    std::function<void(long long tag)> blockBtnXGTJ;
};
