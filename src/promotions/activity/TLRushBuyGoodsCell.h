#pragma once

#include "src/promotions/activity/TLRushBuyGoodsEntry.h"
#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBTargetAction.h"

#include "platform/ui/UITableViewCell.h"

#include <vector>

class NewRushBuyStateChangedDelegate;
class TLBButton;
class TLBLabel;
class TLNewRushBuyTimeView;
class UIImageView;
class UILabel;
class UINavigationController;

// A goods row of the activity rush-buy lists, big (336 points high, digit tiles, state badge and stock bar) or
// small (146 points high, a countdown with units). Its views are built once and refilled for every entry; the
// countdown view belongs to the list, which keeps one per entry and style and moves it into the row that shows
// the entry. Tags of the small row's views: countdown 1, quantity 2, picture 3, name 5, strike line 8, list
// price 10, discount 11, price 12.
class TLRushBuyGoodsCell : public UITableViewCell {
    TULO_OBJECT(TLRushBuyGoodsCell, UITableViewCell)
public:
    static constexpr double bigHeight = 336;
    static constexpr double smallHeight = 146;
    static constexpr int bigFlag = 2;
    static constexpr int smallFlag = 3;

    // Builds the views of one style; the picture button sends the action.
    void buildWithIsBig(bool isBig, const TLBControlAction& pictureAction);
    void fillWithEntry(const Json& entry, const NSIndexPath& indexPath);
    // Moves the countdown into the row, in this style's frame; a big row's tiles follow its digits from then on.
    void placeCountdown(const Ref<TLNewRushBuyTimeView>& countdown);
    // Centres a big row's six tiles under the digits of the countdown it shows.
    void placeDigitTiles();

    // The live countdown of the entry in this style: the first view in `views` counting an equal entry in the
    // style is reused; views counting an equal entry in the other style are stopped and dropped; without one a
    // view is started from the owner's elapsed seconds and added.
    static Ref<TLNewRushBuyTimeView> countdownFor(std::vector<Ref<TLNewRushBuyTimeView>>& views,
        const RushBuyEntry& entry, int flag, int pastTime, const WeakRef<NewRushBuyStateChangedDelegate>& delegate);

    // Pushes the rush-buy goods page of the entry with the referrer and activity name; nothing for an entry
    // without "rushBuyItemId".
    static void openGoodsPage(const Json& entry, const Ref<UINavigationController>& navigation,
        const std::string& referrer, const std::string& activityName);

    bool isBig { false };
    Ref<UIImageView> imgvBackground;
    Ref<TLBButton> btnPicture;
    Ref<UILabel> labName;
    Ref<TLBLabel> labQuantity;
    Ref<UIImageView> imgvStockTrack;
    Ref<UIView> viewStockBar;
    Ref<TLBLabel> labPrice;
    Ref<TLBLabel> labDiscount;
    Ref<UILabel> labListPrice;
    Ref<UIView> viewStrike;
    Ref<UIImageView> imgvBadge;
    std::vector<Ref<UIImageView>> imgvDigitTiles; // A big row's, under the countdown's six digits.
    Ref<UIImageView> imgvClock;

private:
    void fillQuantity(const Json& entry);
    void fillStockBar(const Json& entry);
    void fillPrices(const Json& entry);
    void fillStateImages(const Json& entry);
};
