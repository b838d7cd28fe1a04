#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <vector>

class TLBButton;
class TLBImageView;
class TLCLoopPageScrollView;
class UIControl;

// What the activity list row asks of its page, which owns the activities and the expanded flag.
class TLPJRActiveProtocol {
public:
    virtual ~TLPJRActiveProtocol() = default;
    // The count button was tapped: the page flips its flag and reloads the row.
    virtual void toSeeActiveListDelegeteWithBtn() = 0;
    // The page adds one activity line per activity shown to the content view and sets the count button.
    virtual void toCreatActiveListWithFromView(const Ref<UIView>& contentView, const Ref<TLBButton>& button) = 0;
};

// The row that lists a product's activities, collapsed to the first two behind a count button with an arrow.
// Each reload rebuilds its lines from the page.
class TLCJRActiveListCell : public SBTableViewCell {
    TULO_OBJECT(TLCJRActiveListCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setDeleget(const WeakRef<TLPJRActiveProtocol>& delegate) { deleget = delegate; }
    // The arrow points up while expanded; the old lines go and the page adds the new ones.
    void updateActiveListFormContentviewWithSelect(bool expanded);
    void btnNumClickActive(UIControl& sender);
    // The product pages' answer to toCreatActiveListWithFromView: fewer than 3 activities show all and hide the
    // button; 3 or more title it "N个" and show all when expanded, else the first 2. Lines stack from the top,
    // each as tall as its activity's line height, W − 55 wide beside the button and W − 15 without it.
    static void addActiveLines(const Ref<UIView>& contentView, const Ref<TLBButton>& button,
        const std::vector<Ref<NSObject>>& activities, bool expanded);

    WeakRef<TLPJRActiveProtocol> deleget;
    Ref<TLBButton> btnNum;
    Ref<TLBImageView> imgArrow;
};

// A one-line row with a reminder icon and a strip of short activity texts that loops upwards every 5 seconds.
class TLCJRMessageLoopCell : public SBTableViewCell {
    TULO_OBJECT(TLCJRMessageLoopCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;

    Ref<TLCLoopPageScrollView> viewLoop;
    Ref<TLBImageView> imgHorn;
};
