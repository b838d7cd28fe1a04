#pragma once

#include "src/account/centre/TLFShouYeCellDelegates.h"
#include "src/ui/base/SBTableViewCell.h"

#include <string>

// The account tab's entry grid ("其他选择"): a top row of three or four web entries (the member club first when
// it is configured and switched on) and a bottom row of three or four, the store points last for a store member.
// Main thread.
class TLFShouYeBtnCell : public SBTableViewCell {
    TULO_OBJECT(TLFShouYeBtnCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "CellBtn";
    static constexpr long long buttonTag = 1508061849;
    static constexpr long long iconTag = 1508071402;
    static constexpr long long titleTag = 1508071031;
    static constexpr long long bottomButtonTag = 1608061849;
    static constexpr long long bottomIconTag = 1608071402;
    static constexpr long long bottomTitleTag = 1608071031;
    // The group-buy entry's title while the global configuration gives none.
    static constexpr const char* defaultGroupBuyTitle = "拼团";

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setStrCellId(const std::string& identifier);
    const std::string& strCellId() const { return _strCellId; }
    void updateOtherCellTwo();
    void btnClick(UIControl& sender);

    WeakRef<TLDBtnCellDelegate> delegate;

private:
    std::string _strCellId;
};
