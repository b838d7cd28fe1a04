/*
 * Builds the rows of the review form and gives their heights, both picked by a string key.
 * cellForTableView reuses or creates the cell for a key, and the cells it fills with a form hold
 * that form weakly. Each control's handler looks the form up when it fires and passes the new
 * value to one of the form's setters, so the form, not the cell, holds what gets submitted. Cells
 * build their subviews once in initWithStyle, before the form is assigned. A new kind of row needs
 * a branch in cellForTableView and one in heightForIndexPath.
 */
#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/product/TLFAppraiseDetailVC.h"
#include "src/product/TLFAppraiseImgvCell.h"
#include "src/product/TLStarView.h"
#include "src/ui/base/GoodsPageLink.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextView.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITapGestureRecognizer.h"

TULO_REGISTER_CLASS(TLFAppraiseCell)
TULO_REGISTER_CLASS(TLCAppraiseGradeCell)
TULO_REGISTER_CLASS(TLCAppraiseContentCell)
TULO_REGISTER_CLASS(TLCAppraiseShopCell)
TULO_REGISTER_CLASS(TLCAppraiseAnonymousCell)

namespace {

constexpr const char* contentPlaceholder
    = "长度在1-500字之间，写下你对该商品的评价，增加其他用户对商品的判断，成功评价将会获得闪星奖励哦~";
constexpr double contentBoxHeight = 110;

// Edge of a square picture, a fifth of the screen width after 70 points are taken off. On a 375
// point screen this is (375 - 30 - 40) / 5 = 61.
double slotEdge() { return (ControlStyle::screenWidth() - 30 - 40) / 5; }

// The cast gives null both when the queue has no cell and when the cell is of another class, and
// then a new one is made. initWithStyle runs only for a new cell, so subviews are not added twice.
// A reused cell keeps its earlier state, so whatever depends on the item or the form must be set
// by the caller after every call.
template <class Cell> Ref<Cell> makeCell(UITableView& tableView, const std::string& key)
{
    auto cell = dynamicCast<Cell>(tableView.dequeueReusableCellWithIdentifier(key));
    if (!cell) {
        cell = std::make_shared<Cell>();
        cell->initWithStyle(UITableViewCellStyle::Default, key);
    }
    return cell;
}

// Both callers read the frame back from the view and move it to the middle of its neighbour, so
// the y given here is only a starting value.
Ref<TLStarView> makeStars(const CGRect& frame, double side, TLStarView::ChangeHandler handler)
{
    auto stars = std::make_shared<TLStarView>();
    stars->initWithFrame(frame, CGSizeMake(side, side), "xingxing_press", "xingxing", 5, 5, std::move(handler));
    return stars;
}

void plainRow(SBTableViewCell& cell)
{
    cell.selectionStyle = UITableViewCellSelectionStyle::None;
    cell.setIsDivider(false);
}

}

// The form is passed weakly because the form's table holds these cells: a strong reference back
// would keep the screen alive after it is closed.
Ref<UITableViewCell> TLFAppraiseCell::cellForTableView(UITableView& tableView, const std::string& key,
    const Ref<TLMAppraise>& item, const WeakRef<TLFAppraiseDetailVC>& form)
{
    if (key == productKey) {
        auto cell = makeCell<TLCAppraiseGradeCell>(tableView, key);
        cell->form = form;
        cell->setModelAppraise(item);
        return cell;
    }
    if (key == contentKey) {
        auto cell = makeCell<TLCAppraiseContentCell>(tableView, key);
        cell->form = form;
        return cell;
    }
    // This cell's initWithStyle takes a third argument, so makeCell can't create it. It gets no
    // form here; the screen fills in its own fields on the returned cell.
    if (key == imageKey) {
        auto cell = dynamicCast<TLFAppraiseImgvCell>(tableView.dequeueReusableCellWithIdentifier(key));
        if (!cell) {
            cell = std::make_shared<TLFAppraiseImgvCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, key, TLFAppraiseImgvCell::fromReview);
        }
        return cell;
    }
    if (key == shopKey) {
        auto cell = makeCell<TLCAppraiseShopCell>(tableView, key);
        cell->form = form;
        return cell;
    }
    if (key == anonymousKey) {
        auto cell = makeCell<TLCAppraiseAnonymousCell>(tableView, key);
        cell->form = form;
        return cell;
    }
    // An unknown key, including the empty one the screen passes for a row past the end, still
    // yields a cell, as the table needs one for every row. Its height is 0.
    return makeCell<SBTableViewCell>(tableView, "empty");
}

double TLFAppraiseCell::heightForIndexPath(const NSIndexPath& indexPath, const std::vector<std::string>& keys)
{
    // A row past the end of the keys becomes an empty key, which matches no branch and gives 0.
    auto row = static_cast<size_t>(indexPath.row());
    auto key = row < keys.size() ? keys[row] : std::string();
    // The 30 points are the 15 above the product picture and 15 below it: 61 + 30 = 91 on a 375
    // point screen.
    if (key == productKey || key == imageKey)
        return slotEdge() + 30;
    if (key == contentKey)
        return contentBoxHeight;
    if (key == shopKey)
        return 160;
    // The button's top at 10 plus its height of 18.
    if (key == anonymousKey)
        return 28;
    return 0;
}

void TLCAppraiseGradeCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    plainRow(*this);
    auto side = slotEdge();
    imgvProduct = TLBImageView::getWithFrame(CGRectMake(15, 15, side, side));
    // Image views ignore touches by default; without this the tap recognizer below would not fire.
    imgvProduct->userInteractionEnabled = true;
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLCAppraiseGradeCell>(), &TLCAppraiseGradeCell::tapProduct);
    imgvProduct->addGestureRecognizer(tap);
    contentView()->addSubview(imgvProduct);
    // The cell owns the star view and the star view owns the handler, so a strong reference here
    // would be a cycle. The form is looked up at the time of the tap because it is assigned only
    // after this method returns.
    WeakRef<TLCAppraiseGradeCell> weakSelf = self<TLCAppraiseGradeCell>();
    starView = makeStars(CGRectMake(CGRectGetMaxX(imgvProduct->frame()) + 15, 15, 140, 20), 20,
        [weakSelf](long long grade, TLStarView&) {
            auto strongSelf = weakSelf.lock();
            if (auto form = strongSelf ? strongSelf->form.lock() : nullptr)
                form->setIntProductScore(grade);
        });
    starView->tag = gradeStarTag;
    // Centres the stars on the picture: a 61 point picture from y 15 has its middle at 45.5, so a
    // 20 point star row starts at 35.5.
    auto frame = starView->frame();
    frame.origin.y = CGRectGetMidY(imgvProduct->frame()) - frame.size.height / 2;
    starView->setFrame(frame);
    contentView()->addSubview(starView);
}

// Runs each time the row is handed out, so a reused cell shows the current item. A null item
// clears the picture's address and makes tapProduct do nothing.
void TLCAppraiseGradeCell::setModelAppraise(const Ref<TLMAppraise>& item)
{
    modelAppraise = item;
    imgvProduct->setImageURL(item ? item->productImgURL : std::string());
}

// Needs an item, a living form and a navigation controller to open the goods page on; if one is
// missing the tap is ignored.
void TLCAppraiseGradeCell::tapProduct(UIGestureRecognizer&)
{
    auto owner = form.lock();
    auto navigation = owner ? owner->navigationController() : nullptr;
    if (!modelAppraise || !navigation)
        return;
    GoodsPage::open(
        navigation, { .goodsNo = modelAppraise->goodsNo, .skuId = modelAppraise->skuID, .prop27 = "我的评价" });
}

void TLCAppraiseContentCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    plainRow(*this);
    setBackgroundColor(UIColor::whiteColor());
    auto width = ControlStyle::screenWidth();
    // Measured from the widest text the counter can show, so the label never has to grow. The text
    // view takes what is left of the box: with a counter height h it is 110 - h - 12 high, and the
    // counter then has 6 points above and 6 below it.
    auto counterSize
        = TLBExtension::tlSizeWithFont("500/500", UIFont::systemFontOfSize(11), CGSizeMake(width, 14.3), 0);
    auto box = TLBView::getWithFrame(CGRectMake(15, 0, width - 30, contentBoxHeight));
    box->setBackgroundColor(UIColor::whiteColor());
    box->layer()->cornerRadius = 1;
    box->layer()->borderWidth = TLBTool::scaleAdaptWidth(1);
    box->layer()->borderColor = ControlStyle::rgbColor(230, 230, 230);
    contentView()->addSubview(box);
    auto me = self<TLCAppraiseContentCell>();
    textViewContent = TLBTextView::getTypeTV10WithFrame(
        CGRectMake(0, 0, box->frame().size.width, contentBoxHeight - counterSize.height - 12),
        std::static_pointer_cast<UITextViewDelegate>(me), contentPlaceholder);
    textViewContent->setTextColor(ControlStyle::rgbColor(51, 51, 51));
    textViewContent->setFont(UIFont::systemFontOfSize(12));
    box->addSubview(textViewContent);
    auto textFrame = textViewContent->frame();
    labWordNum = TLBLabel::getWithFrame(CGRectMake(CGRectGetMaxX(textFrame) - (counterSize.width + 10) - 10,
                                            CGRectGetMaxY(textFrame) + 6, counterSize.width + 10, counterSize.height),
        std::string(), ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(11), NSTextAlignment::Right);
    box->addSubview(labWordNum);
    showCount(0);
    WeakRef<TLCAppraiseContentCell> weakSelf = me;
    // Passing the text view as the object limits the notices to this row's own text. The block
    // holds the cell weakly, so a notice that comes after the cell is gone does nothing.
    NSNotificationCenter::defaultCenter().addObserver(
        me, UITextViewTextDidChangeNotification, textViewContent, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->textChanged();
        });
}

// Shows the count in red and the limit in dark grey. The 4 is the length of "/500": for "12/500"
// the length is 6, so the red range covers the first 2 units. The limit is written out here, apart
// from maxContentLength, so the two must be changed together.
void TLCAppraiseContentCell::showCount(std::size_t count)
{
    auto text = std::to_string(count) + "/500";
    auto attributed = NSMutableAttributedString::create(text,
        { { NSForegroundColorAttributeName,
              Value(std::static_pointer_cast<NSObject>(ControlStyle::rgbColor(51, 51, 51))) },
            { NSFontAttributeName, Value(std::static_pointer_cast<NSObject>(UIFont::systemFontOfSize(11))) } });
    attributed->addAttribute(NSForegroundColorAttributeName,
        Value(std::static_pointer_cast<NSObject>(ControlStyle::rgbColor(239, 48, 48))),
        NSMakeRange(0, Text::utf16Length(text) - 4));
    labWordNum->setAttributedText(attributed);
}

// Cuts the text to the limit while the shopper types, and only while this text view has the focus.
// Lengths are UTF-16 units: 503 units are cut to 500, and the counter, taken after the cut, reads
// "500/500".
void TLCAppraiseContentCell::textChanged()
{
    if (!textViewContent->isFirstResponder())
        return;
    auto text = textViewContent->text();
    if (Text::utf16Length(text) > TLFAppraiseDetailVC::maxContentLength) {
        text = Text::substringToIndex(text, TLFAppraiseDetailVC::maxContentLength);
        textViewContent->setText(text);
    }
    showCount(Text::utf16Length(text));
}

// The only place where the text reaches the form, so submitComment has to end editing before it
// reads the text.
void TLCAppraiseContentCell::textViewDidEndEditing(UITextView& textView)
{
    if (auto owner = form.lock())
        owner->setStrAppraiseContent(textView.text());
}

void TLCAppraiseShopCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    plainRow(*this);
    setBackgroundColor(UIColor::whiteColor());
    auto width = ControlStyle::screenWidth();
    auto strip = TLBView::getWithFrame(CGRectMake(0, 0, width, 10));
    strip->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    contentView()->addSubview(strip);
    auto title = TLBLabel::getWithFrame(
        CGRectMake(15, 19, 100, 20), "店铺评价", ControlStyle::rgbColor(102, 102, 102), UIFont::systemFontOfSize(13));
    contentView()->addSubview(title);
    auto line = TLBImageView::getWithFrame(
        CGRectMake(15, 45, width - 15, TLBTool::scaleAdaptWidth(1)), UIImage::imageNamed("line"));
    contentView()->addSubview(line);
    auto font = UIFont::systemFontOfSize(12);
    // The three names have the same number of characters, so one measured width serves them all
    // and the star rows line up.
    auto labelWidth = TLBExtension::tlSizeWithFont("描述相符:", font, CGSizeMake(width - 100, 1000), 0).width;
    WeakRef<TLCAppraiseShopCell> weakSelf = self<TLCAppraiseShopCell>();
    const char* names[] = { "描述相符:", "卖家服务:", "物流服务:" };
    for (int index = 0; index < 3; ++index) {
        // Rows are 30 points apart. With a line one point thick they start at 61, 91 and 121, and
        // the last ends at 141, inside the row's 160.
        auto y = CGRectGetMaxY(line->frame()) + 15 + 30 * index;
        auto label = TLBLabel::getWithFrame(
            CGRectMake(15, y, labelWidth, 20), names[index], ControlStyle::rgbColor(153, 153, 153), font);
        contentView()->addSubview(label);
        auto stars = makeStars(CGRectMake(CGRectGetMaxX(label->frame()) + 12, y, 140, 20), 20,
            [weakSelf](long long grade, TLStarView& view) {
                auto strongSelf = weakSelf.lock();
                auto owner = strongSelf ? strongSelf->form.lock() : nullptr;
                if (!owner)
                    return;
                // One handler serves all three rows and tells them apart by tag, so the order of
                // these branches must match the order of the names above. The tag is read at the
                // tap, which is why it can be set after the view is made.
                if (view.tag == starTagBase)
                    owner->setIntShopBriefScore(grade);
                else if (view.tag == starTagBase + 1)
                    owner->setIntShopServiceScore(grade);
                else if (view.tag == starTagBase + 2)
                    owner->setIntShopSpeedScore(grade);
            });
        stars->tag = starTagBase + index;
        auto frame = stars->frame();
        frame.origin.y = CGRectGetMidY(label->frame()) - frame.size.height / 2;
        // Off the iPad the stars are placed by their centre, 75 points right of the label,
        // whatever their width: a 140 point row starts 5 points after the label, not 12.
        if (!TLBaseAppInfo::shared()->isPad)
            frame.origin.x = CGRectGetMaxX(label->frame()) + 10 + 65 - frame.size.width / 2;
        stars->setFrame(frame);
        contentView()->addSubview(stars);
        starViews.push_back(stars);
    }
}

void TLCAppraiseAnonymousCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    plainRow(*this);
    setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    btnAnonymous = TLBButton::getWithFrame(CGRectMake(15, 10, ControlStyle::screenWidth() - 30, 18),
        { self<TLCAppraiseAnonymousCell>(), &TLCAppraiseAnonymousCell::btnClickedAnonymous });
    btnAnonymous->setTitle("匿名评价", UIControlState::Normal);
    btnAnonymous->setTitleColor(ControlStyle::rgbColor(102, 102, 102), UIControlState::Normal);
    btnAnonymous->setImage(UIImage::imageNamed("choose"), UIControlState::Normal);
    btnAnonymous->setImage(UIImage::imageNamed("choose_press"), UIControlState::Selected);
    btnAnonymous->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
    btnAnonymous->setTitleEdgeInsets(UIEdgeInsetsMake(0, 12, 0, 0));
    // Starts selected to agree with the form's isAnonymous, which starts true; the form hears of
    // the switch only when it is tapped.
    btnAnonymous->setSelected(true);
    contentView()->addSubview(btnAnonymous);
}

void TLCAppraiseAnonymousCell::btnClickedAnonymous(UIControl&)
{
    // The button flips first, so the form receives the new state: the first tap passes false.
    btnAnonymous->setSelected(!btnAnonymous->isSelected());
    if (auto owner = form.lock())
        owner->setIsAnonymous(btnAnonymous->isSelected());
}
