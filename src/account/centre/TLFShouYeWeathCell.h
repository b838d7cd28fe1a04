#pragma once

#include "src/account/centre/TLFShouYeCellDelegates.h"
#include "src/ui/base/SBTableViewCell.h"

#include <string>
#include <vector>

class NSTimer;

// The account tab's wallet row ("财富选择"): balance, coupons, 闪星 and prepaid cards show their icons until
// animateNumber turns them into their values; the fifth entry always shows its icon. Main thread.
class TLFShouYeWeathCell : public SBTableViewCell {
    TULO_OBJECT(TLFShouYeWeathCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "TLFShouYeWeathCell";
    static constexpr long long buttonTag = 1508061849;
    static constexpr long long iconTag = 1508071402;
    static constexpr long long titleTag = 1508071031;
    static constexpr long long valueTag = 1508071642;
    // Seconds between the entries' changes, and the length of one change.
    static constexpr double changeStepSeconds = 0.5;
    static constexpr double changeSeconds = 0.25;

    ~TLFShouYeWeathCell() override;
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setStrCellId(const std::string& identifier);
    const std::string& strCellId() const { return _strCellId; }
    // Lays the entries out for isShowPic and fills the values from the shared user.
    void updateViews();
    // Turns the first four icons into their values one after another; the cell then shows values until
    // isShowPic is set again.
    void animateNumber();
    void btnClick(UIControl& sender);

    // The text an entry shows for the user's value: the balance as delivered (below 0.01 its integer part), the
    // counts as whole numbers up to 99999, then "99999+".
    static std::string balanceText(const std::string& balance);
    static std::string countText(const std::string& count);

    bool isShowPic { true };
    WeakRef<TLDBtnCellDelegate> delegate;
    long long intWeathCount { 5 };
    std::vector<std::string> aryBtnTitle;
    std::vector<std::string> aryBtnImage;

private:
    void showValue(int index);
    void stopChanges();

    std::string _strCellId;
    std::vector<Ref<NSTimer>> _changes;
};
