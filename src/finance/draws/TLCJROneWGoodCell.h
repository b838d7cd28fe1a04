#pragma once

#include "src/ui/controls/TLBTableViewCell.h"

#include <string>

class TLCOneWGoodInfView;
class TLMOneWGoodInf;

// A row of the draw tab: two goods cards side by side, their actions going to the screen; a missing second draw
// hides its card. Main thread.
class TLCJROneWGoodCell : public TLBTableViewCell {
    TULO_OBJECT(TLCJROneWGoodCell, TLBTableViewCell)
public:
    static constexpr const char* identifier = "JinRongOneWinningIdentify";

    // Points: the row's height, the cards' own height and the 20 points above them.
    static double getGoodCellHeight();

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<NSObject>& screen);
    using TLBTableViewCell::initWithStyle;
    void setModGoodInf1(const Ref<TLMOneWGoodInf>& goods);
    void setModGoodInf2(const Ref<TLMOneWGoodInf>& goods);
    void setStrTime1(const std::string& time);
    void setStrTime2(const std::string& time);
    // The cards learn their places in the screen's list: 2 × row and 2 × row + 1.
    void setIndexPath(const NSIndexPath& path);

    Ref<TLMOneWGoodInf> modGoodInf1;
    Ref<TLMOneWGoodInf> modGoodInf2;
    std::string strTime1;
    std::string strTime2;
    Ref<TLCOneWGoodInfView> viewGood1;
    Ref<TLCOneWGoodInfView> viewGood2;
};
