#pragma once

#include "src/account/centre/TLFShouYeCellDelegates.h"
#include "src/ui/base/SBTableViewCell.h"

#include <string>
#include <vector>

class UIButton;

// The account tab's order shortcuts ("订单选择"): five entries, the first three with the user's count in a bubble.
// A tapped entry reports its tag to the delegate. Main thread.
class TLFShouYeOrderCell : public SBTableViewCell {
    TULO_OBJECT(TLFShouYeOrderCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "TLFShouYeOrderCell";
    // Tags of the entries' views: add the entry's index.
    static constexpr long long buttonTag = 1508061849;
    static constexpr long long iconTag = 1508071402;
    static constexpr long long titleTag = 1508071031;
    static constexpr long long countTag = 1508071642;
    static constexpr long long bubbleTag = 1508071747;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Stores the row identifier and shows the counts anew.
    void setStrCellId(const std::string& identifier);
    const std::string& strCellId() const { return _strCellId; }
    void hideNum();
    void updateOrderCell();
    void btnClick(UIControl& sender);

    WeakRef<TLDBtnCellDelegate> delegate;
    long long intOrderTypeCount { 5 };
    std::vector<std::string> aryBtnTitile;
    std::vector<std::string> aryImage;

private:
    std::string _strCellId;
};
