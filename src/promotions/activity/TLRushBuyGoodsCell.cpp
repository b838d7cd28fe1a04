/*
 * Builds and refills the goods rows of the rush-buy lists in two styles, chosen once when the
 * views are built. Filling writes an entry's texts first and then sizes the labels to them, since
 * the price, discount and strike line depend on measured widths. Countdown views live in a list
 * owned by the caller: countdownFor finds or starts one, and placeCountdown moves it into a row.
 * In a big row the countdown reports back when its digits move, and the tiles behind them follow.
 * Opening the goods page is separate and works through names.
 */
#include "src/promotions/activity/TLRushBuyGoodsCell.h"

#include "src/foundation/NamedSetters.h"
#include "src/promotions/activity/TLNewRushBuyTimeView.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

TULO_REGISTER_CLASS(TLRushBuyGoodsCell)

namespace {

double goodsCellScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

// The six tiles of a big row's countdown, each centred under its digit as the countdown's label lays its text out
// ("距离开抢  H  H : M  M : S  S" in the 14-point system font, from the countdown's left at 135): tiles at fixed places
// drift off the digits wherever the font's widths differ from the ones they were measured with.
std::array<double, 6> digitTileLefts()
{
    auto font = UIFont::systemFontOfSize(14);
    const std::string sample = "距离开抢  0  0 : 0  0 : 0  0";
    double digit = TextMetrics::sizeWithFont("0", font).width;
    std::array<double, 6> lefts {};
    size_t at = 0;
    for (auto& left : lefts) {
        // Searching bytes for '0' is fine in UTF-8, because the bytes of a multi-byte character
        // are never ASCII values.
        at = sample.find('0', at);
        // Measured through the digit, so that no trailing space is left out of the width.
        double through = TextMetrics::sizeWithFont(sample.substr(0, at + 1), font).width;
        // The width up to and including the digit, less half a digit, is the digit's centre; 6 is
        // half a tile. With a digit 8 wide and a width of 70 the tile starts at 135 + 70 - 4 - 6 =
        // 195.
        left = 135 + through - digit / 2 - 6;
        ++at;
    }
    return lefts;
}

Ref<UIImageView> goodsImageView(const CGRect& frame, const std::string& name)
{
    auto view = std::make_shared<UIImageView>();
    view->initWithFrame(frame);
    // An empty name makes a view without a picture, as for the badge and clock, which
    // fillStateImages sets later.
    if (!name.empty())
        view->setImage(UIImage::imageNamed(name));
    return view;
}

Ref<TLBLabel> clearLabel(const CGRect& frame)
{
    auto label = TLBLabel::getWithFrame(frame);
    label->setBackgroundColor(UIColor::clearColor());
    return label;
}

// Badge and clock pictures by "rushBuyState"; other states keep the pictures shown.
const char* badgeName(long long state)
{
    switch (state) {
    case 0:
        return "icon_weikaishi";
    case 1:
    case 2:
        return "icon_lijiqianggou";
    case 3:
        return "icon_jieshu";
    default:
        return nullptr;
    }
}

}

// Call once per cell, before any fill: each call adds a whole new set of views, and
// placeDigitTiles needs exactly six tiles. The order of adding is also the drawing order, so the
// background comes first.
void TLRushBuyGoodsCell::buildWithIsBig(bool big, const TLBControlAction& pictureAction)
{
    isBig = big;
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(UIColor::clearColor());
    double width = goodsCellScreenWidth();
    auto& content = contentView();
    imgvBackground = goodsImageView(big ? CGRectMake(10, 10, width - 20, 326) : CGRectMake(9, 10, width - 18, 136),
        big ? "bj_qianggou_da" : "bj_qianggou_xiao");
    imgvBackground->userInteractionEnabled = true;
    content->addSubview(imgvBackground);
    btnPicture = TLBButton::getWithFrame(
        big ? CGRectMake((width - 185) / 2, 51, 185, 185) : CGRectMake(14, 44, 95, 95), pictureAction);
    btnPicture->adjustsImageWhenHighlighted = false;
    btnPicture->tag = 3;
    content->addSubview(btnPicture);
    auto name = std::make_shared<UILabel>();
    name->initWithFrame(big ? CGRectMake(17, 240, width - 34, 44) : CGRectMake(116, 52, width - 136, 30));
    name->numberOfLines = 0;
    name->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    name->setTextAlignment(NSTextAlignment::Left);
    name->setTextColor(ControlStyle::rgbColor(51, 51, 51));
    name->setFont(UIFont::systemFontOfSize(big ? 15 : 13));
    name->setBackgroundColor(UIColor::clearColor());
    name->tag = 5;
    labName = name;
    content->addSubview(name);
    // Starts with an empty frame because its width depends on the text; fillQuantity sets it. The
    // price labels work the same way through fillPrices.
    labQuantity = clearLabel(CGRectZero);
    labQuantity->tag = 2;
    content->addSubview(labQuantity);
    if (big) {
        imgvStockTrack = goodsImageView(CGRectMake(17, 316, 66, 8), "bj_xuetiao");
        content->addSubview(imgvStockTrack);
        viewStockBar = std::make_shared<UIView>();
        // The bar sits two points inside the track, which spans 17 to 83, so its full width of 62
        // runs from 19 to 81.
        viewStockBar->initWithFrame(CGRectMake(19, 318, 0, 4));
        viewStockBar->setBackgroundColor(ControlStyle::rgbColor(239, 48, 48));
        viewStockBar->userInteractionEnabled = false;
        content->addSubview(viewStockBar);
        auto separator = std::make_shared<UIView>();
        separator->initWithFrame(CGRectMake(100, 291, 0.5, 38));
        separator->setBackgroundColor(UIColor::lightGrayColor());
        content->addSubview(separator);
        imgvBadge = goodsImageView(CGRectMake(18, 6, 49, 35), "");
        content->addSubview(imgvBadge);
        imgvClock = goodsImageView(CGRectMake(110, 20, 20, 20), "");
        content->addSubview(imgvClock);
        // These are first guesses from a sample text, used until placeDigitTiles gets real
        // positions. The countdown is added to the row later and so draws its digits over the
        // tiles.
        for (double x : digitTileLefts()) {
            imgvDigitTiles.push_back(goodsImageView(CGRectMake(x, 23, 12, 14), "bj_shijian2"));
            content->addSubview(imgvDigitTiles.back());
        }
    }
    labPrice = clearLabel(CGRectZero);
    labPrice->tag = 12;
    content->addSubview(labPrice);
    labDiscount = clearLabel(CGRectZero);
    labDiscount->tag = 11;
    labDiscount->setFont(UIFont::systemFontOfSize(11));
    labDiscount->setTextColor(ControlStyle::rgbColor(255, 134, 5));
    content->addSubview(labDiscount);
    auto listPrice = std::make_shared<UILabel>();
    listPrice->initWithFrame(CGRectZero);
    listPrice->setFont(UIFont::systemFontOfSize(12));
    listPrice->setTextColor(ControlStyle::rgbColor(153, 153, 153));
    listPrice->setBackgroundColor(UIColor::clearColor());
    listPrice->tag = 10;
    labListPrice = listPrice;
    content->addSubview(listPrice);
    viewStrike = std::make_shared<UIView>();
    viewStrike->initWithFrame(CGRectZero);
    viewStrike->setBackgroundColor(ControlStyle::rgbColor(153, 153, 153));
    viewStrike->tag = 8;
    // As a child of the list price the line moves with it, and its frame is in the label's own
    // coordinates.
    listPrice->addSubview(viewStrike);
}

void TLRushBuyGoodsCell::fillWithEntry(const Json& entry, const NSIndexPath& indexPath)
{
    // Both checks prevent exceptions: value() throws on JSON that is not an object, and
    // get<std::string> throws on a value that is not a string. Either case shows an empty name.
    auto name = entry.is_object() ? entry.value("skuName", Json()) : Json();
    labName->setText(name.is_string() ? name.get<std::string>() : "");
    fillQuantity(entry);
    // The stock bar, badge and clock exist in big rows alone; in a small row these pointers are
    // null.
    if (isBig) {
        fillStockBar(entry);
        fillStateImages(entry);
    }
    fillPrices(entry);
    // Rows are refilled for other entries, so the button has to carry the index path of the row it
    // shows now.
    btnPicture->indexPath = indexPath;
    if (auto current = btnPicture->currentImage())
        btnPicture->setBackgroundImage(current, UIControlState::Normal);
    auto picture = entry.is_object() ? entry.value("skuThumbImgUrl", Json()) : Json();
    if (picture.is_string() && !picture.get<std::string>().empty())
        btnPicture->setImageURL(picture.get<std::string>());
}

void TLRushBuyGoodsCell::fillQuantity(const Json& entry)
{
    auto prefix = TLRushBuyGoodsEntry::quantityPrefix(entry);
    auto count = std::to_string(TLRushBuyGoodsEntry::quantityCount(entry));
    auto font = UIFont::systemFontOfSize(12);
    labQuantity->setFont(font);
    labQuantity->setTextColor(ControlStyle::rgbColor(102, 102, 102));
    if (isBig) {
        auto text = prefix + count + "件";
        labQuantity->setText(text);
        labQuantity->setFrame(CGRectMake(17, 295, TLBExtension::tlWidthWithFont(text, font), 15));
        return;
    }
    auto text = prefix + count + " 件";
    labQuantity->setText(text);
    // The range is a start and a length in UTF-16 units, not bytes. A prefix of two Chinese
    // characters and the count 15 give {2, 2}, though that prefix takes six bytes in UTF-8.
    labQuantity->setTextColor(
        nullptr, UIFont::boldSystemFontOfSize(12), { Text::utf16Length(prefix), Text::utf16Length(count) });
    double width = TLBExtension::tlWidthWithFont(text, font);
    // Right-aligned to 20 points from the screen edge: a text 50 wide on a 375-point screen starts
    // at 305.
    labQuantity->setFrame(CGRectMake(goodsCellScreenWidth() - 20 - width, 17, width, 15));
}

void TLRushBuyGoodsCell::fillStockBar(const Json& entry)
{
    long long limit = JsonField::longLongValue(entry, "limitNum");
    long long remain = JsonField::longLongValue(entry, "remainNum");
    // Nothing left in stock empties the bar, whatever the limit says.
    if (remain < 1) {
        viewStockBar->setFrame(CGRectZero);
        return;
    }
    if (limit < 1)
        return;
    // The share of 64 points, less two for the inset: 50 left of 100 gives 32 and a bar of 30,
    // while 1 of 100 gives 0.64 and is raised to 0. A full stock gives 62, the same as the cap for
    // more goods than the limit.
    double filled = static_cast<double>(remain) / static_cast<double>(limit) * 64;
    // A bar a hair's breadth long would come out negative after the track's inset.
    double width = filled > 64 ? 62 : std::max(0.0, filled - 2);
    viewStockBar->setFrame(CGRectMake(19, 318, width, 4));
}

void TLRushBuyGoodsCell::fillPrices(const Json& entry)
{
    auto [integer, decimals]
        = TLRushBuyGoodsEntry::priceParts(TLRushBuyGoodsEntry::twoDecimalPrice(entry, "skuRushBuyPrice"));
    auto fraction = "." + decimals;
    auto small = UIFont::systemFontOfSize(12);
    // The price is as wide as it is drawn (all of it 12 points in a big row, the integer part bold 18 in a small
    // one), so that the discount stands 12 points after its last digit rather than after a blank the width of a
    // 22-point integer part.
    auto sign = isBig ? small : UIFont::boldSystemFontOfSize(12);
    auto whole = isBig ? small : UIFont::boldSystemFontOfSize(18);
    // The three parts are measured separately because a small row draws the integer part in a
    // larger font than the sign and the decimals.
    double priceWidth = TLBExtension::tlWidthWithFont("￥", sign) + TLBExtension::tlWidthWithFont(integer, whole)
        + TLBExtension::tlWidthWithFont(fraction, sign);
    double left = isBig ? 115 : 116;
    labPrice->setText("￥" + integer + fraction);
    labPrice->setTextColor(ControlStyle::rgbColor(239, 48, 48));
    labPrice->setFont(sign);
    if (isBig) {
        labPrice->setFrame(CGRectMake(left, 294, priceWidth, 24));
    } else {
        // Has to follow setFont, which sets the font of the whole label. The sign is one UTF-16
        // unit, so an integer part of 128 is the range {1, 3}.
        labPrice->setTextColor(nullptr, whole, { Text::utf16Length("￥"), Text::utf16Length(integer) });
        labPrice->setFrame(CGRectMake(left, 100, priceWidth, 20));
    }
    labDiscount->setText(TLRushBuyGoodsEntry::discountText(entry));
    // The discount follows the measured price: in a big row a price 60 wide puts it at 115 + 60 +
    // 12 = 187.
    labDiscount->setFrame(CGRectMake(left + priceWidth + 12, isBig ? 298 : 102, 100, 14));
    auto listPrice = "￥" + TLRushBuyGoodsEntry::twoDecimalPrice(entry, "skuOriginalPrice");
    labListPrice->setText(listPrice);
    double listWidth = TLBExtension::tlWidthWithFont(listPrice, small);
    labListPrice->setFrame(CGRectMake(left, isBig ? 316 : 121, listWidth, isBig ? 14 : 15));
    // The line is as long as the measured list price and lies at about half the label's height of
    // 14 or 15.
    viewStrike->setFrame(CGRectMake(0, 7, listWidth, 1));
}

void TLRushBuyGoodsCell::fillStateImages(const Json& entry)
{
    long long state = JsonField::longLongValue(entry, "rushBuyState");
    auto badge = badgeName(state);
    // The badge and the clock change together or not at all, since an unknown state returns before
    // either is set.
    if (!badge)
        return;
    imgvBadge->setImage(UIImage::imageNamed(badge));
    imgvClock->setImage(UIImage::imageNamed(state == 3 ? "icon_biao02" : "icon_biao01"));
}

// Takes out the countdown shown before and then adds the new one, so a row holds one at a time.
// Passing null just clears the row.
void TLRushBuyGoodsCell::placeCountdown(const Ref<TLNewRushBuyTimeView>& countdown)
{
    for (auto& subview : contentView()->subviews()) {
        // The tag alone is not enough, as another view could carry 1, so the type is checked too.
        // The loop ends right after the removal because that changes the list being walked.
        if (subview->tag == 1 && std::dynamic_pointer_cast<TLNewRushBuyTimeView>(subview)) {
            subview->removeFromSuperview();
            break;
        }
    }
    if (!countdown)
        return;
    // A big row's countdown reaches the card's edge, so that whole days before the tiles leave the seconds room.
    countdown->setFrame(isBig ? CGRectMake(135, 21, std::max(170.0, goodsCellScreenWidth() - 145), 17)
                              : CGRectMake(19, 17, goodsCellScreenWidth() - 120, 17));
    // countdownFor creates the view with an empty frame, so its label has to be resized along with
    // it.
    countdown->label->setFrame(countdown->bounds());
    countdown->tag = 1;
    contentView()->addSubview(countdown);
    if (!isBig)
        return;
    // The row holds the countdown through its content view, so a strong capture would be a
    // reference cycle. The countdown can also outlive the row in the caller's list.
    WeakRef<TLRushBuyGoodsCell> weakSelf = self<TLRushBuyGoodsCell>();
    countdown->onDigitsMoved = [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->placeDigitTiles();
    };
    // The callback reports later moves, so the tiles are placed once now for the digits already
    // shown.
    placeDigitTiles();
}

void TLRushBuyGoodsCell::placeDigitTiles()
{
    // The countdown the row shows now: one that moved on to another row tells this one nothing of its own.
    Ref<TLNewRushBuyTimeView> countdown;
    for (auto& subview : contentView()->subviews())
        if (subview->tag == 1)
            if ((countdown = std::dynamic_pointer_cast<TLNewRushBuyTimeView>(subview)))
                break;
    // Small rows have no tiles and leave here.
    if (!countdown || imgvDigitTiles.size() != 6)
        return;
    auto centres = countdown->digitCentres();
    // A result equal to a default-built one carries no positions, so the tiles stay where they are
    // instead of gathering at the countdown's left edge.
    if (centres == decltype(centres) {})
        return;
    // The centres are relative to the countdown, so its origin is added: 135 + 70 - 6 puts a
    // 12-point tile at 199, centred on 205.
    for (size_t index = 0; index < centres.size(); ++index)
        imgvDigitTiles[index]->setFrame(CGRectMake(countdown->frame().origin.x + centres[index] - 6, 23, 12, 14));
}

Ref<TLNewRushBuyTimeView> TLRushBuyGoodsCell::countdownFor(std::vector<Ref<TLNewRushBuyTimeView>>& views,
    const RushBuyEntry& entry, int flag, int pastTime, const WeakRef<NewRushBuyStateChangedDelegate>& delegate)
{
    // The loop walks a copy because it erases from views, which would invalidate iterators into
    // that vector.
    auto snapshot = views;
    for (auto& view : snapshot) {
        // Entries are compared by content, not by pointer, so a reloaded list with equal data
        // keeps its running countdowns. A null entry matches nothing and gets a new view on each
        // call.
        if (!view->dataDict || !entry || *view->dataDict != *entry)
            continue;
        if (view->flag == flag)
            return view;
        // A row may still hold the dropped view, so removing it from the list would not by itself
        // end its timers.
        view->stopTimers();
        views.erase(std::remove(views.begin(), views.end(), view), views.end());
    }
    auto view = std::make_shared<TLNewRushBuyTimeView>();
    view->initWithFrame(CGRectZero);
    view->delegate = delegate;
    view->setFont(UIFont::systemFontOfSize(14));
    view->setBackgroundColor(UIColor::clearColor());
    view->dataDict = entry;
    // Applies to a new view alone; a reused one has returned above and keeps its own count.
    view->pastTime = pastTime;
    view->flag = flag;
    // Comes after the entry, elapsed seconds, flag and delegate are set, so the countdown starts
    // with all of them in place.
    view->start();
    views.push_back(view);
    return view;
}

void TLRushBuyGoodsCell::openGoodsPage(const Json& entry, const Ref<UINavigationController>& navigation,
    const std::string& referrer, const std::string& activityName)
{
    if (!navigation || !TLRushBuyGoodsEntry::hasRushBuyItemId(entry))
        return;
    // The page is created by its registered name, so this code does not include its class. An
    // unknown name or an object that is not a view controller opens nothing.
    auto detail = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFQGDetailVC"));
    if (!detail)
        return;
    // Reading a missing key from a const Json is undefined, so this relies on the hasRushBuyItemId
    // check above.
    NamedSetters::setKey(*detail, "strRushBuyId", Value(entry["rushBuyItemId"]));
    NamedSetters::setKey(*detail, "prop27", Value(referrer));
    NamedSetters::setKey(*detail, "activityName", Value(activityName));
    navigation->pushViewController(detail, true);
}
