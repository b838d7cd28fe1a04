/*
 * Draws the trend-shop block as a coloured header above a white card on the left and the post's
 * picture on the right. The views are built once in initWithStyleReuseIdentifierRootVC, with
 * frames derived from the screen width. After that, setModel swaps the texts and images and
 * adjusts the height of the post text, so it relies on init having run. A tap on the link arrives
 * in ctrlClicked, which records it and pushes the feed through openFeed.
 */
#include "src/discovery/TLXFXChaoDianCell.h"

#include "src/discovery/DiscoverySupport.h"
#include "src/discovery/TLFJXChaoDianVC.h"
#include "src/discovery/TLXFXCtrol.h"
#include "src/discovery/TLXFXRequest.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLXFXChaoDianCell)

using namespace DiscoverySupport;

namespace {

// The label is returned without text or parent; the caller has to add it to a view.
Ref<UILabel> plainLabel(const CGRect& frame, const Ref<UIColor>& colour, double size)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setTextColor(colour);
    label->setFont(UIFont::systemFontOfSize(size));
    return label;
}

}

void TLXFXChaoDianCell::initWithStyleReuseIdentifierRootVC(
    UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<SBViewController>& rootVC)
{
    TLXFXBaseCell::initWithStyleReuseIdentifierRootVC(style, reuseIdentifier, rootVC);
    createHeader(71, 171, 234);
    // Shows the default title and link before any record arrives. The link stays visible without a
    // URL because the tap opens the feed screen directly and never reads the record's URL.
    fillHeader("", "", "", "潮电", "去看看", true);
    double width = ControlStyle::screenWidth();
    // The avatar's side, 30 points on a 320-point screen. There the card and the picture are 145
    // points each, together filling the 290 between the margins.
    double a = width * 30 / 320;
    double side = (width - 30) / 2;
    bool pad = isPad();
    imageV = TLBImageView::getTypeI20WithFrame(CGRectMake(side + 15, 48, side, side));
    imageV->setCommonContentMode(UIViewContentMode::ScaleAspectFill);
    // Aspect fill can make the picture larger than its frame; clipping keeps it from covering the
    // card.
    imageV->setClipsToBounds(true);
    contentView()->addSubview(imageV);
    auto card = std::make_shared<UIView>();
    card->initWithFrame(CGRectMake(15, 48, side, side));
    card->setBackgroundColor(UIColor::whiteColor());
    // Lets touches on the card and its labels pass through to what lies beneath.
    card->userInteractionEnabled = false;
    contentView()->addSubview(card);
    imageH = TLBImageView::getTypeI30WithFrame(CGRectMake(10, 10, a, a));
    // Half the side as radius turns the square avatar into a circle.
    imageH->layer()->cornerRadius = a / 2;
    card->addSubview(imageH);
    labName
        = plainLabel(CGRectMake(19 + a, 8, side - 19 - a, a / 2), ControlStyle::rgbColor(51, 51, 51), pad ? 16 : 12);
    card->addSubview(labName);
    labTime = plainLabel(CGRectMake(19 + a, CGRectGetMaxY(labName->frame()), side - 17 - a, a / 2),
        ControlStyle::rgbColor(153, 153, 153), pad ? 15 : 10);
    card->addSubview(labTime);
    labNeiRong = plainLabel(
        CGRectMake(10, a + 21, side - 20, side - a - 45), ControlStyle::rgbColor(51, 51, 51), pad ? 17 : 12);
    labNeiRong->numberOfLines = 0;
    card->addSubview(labNeiRong);
    // Places a 15-point icon on the card's bottom line; just x differs between the two.
    auto icon = [&](const char* name, double x) {
        auto view = std::make_shared<UIImageView>();
        view->initWithFrame(CGRectMake(x, side - 25, 15, 15));
        view->setImage(UIImage::imageNamed(name));
        card->addSubview(view);
        return view;
    };
    auto like = icon("JX_zan1_liebiao.png", 10);
    auto grey = ControlStyle::rgbColor(153, 153, 153);
    labNumberOne = plainLabel(CGRectMake(CGRectGetMaxX(like->frame()) + 6, side - 25, 35, 15), grey, 12);
    card->addSubview(labNumberOne);
    // Starts where the like count's label ends: 10 + 15 + 6 + 35 = 66. The comment count then
    // spans 87 to 122, inside the 145-point card of a 320-point screen.
    auto comment = icon("JX_pinglun1_liebiao.png", CGRectGetMaxX(labNumberOne->frame()));
    labNumberTwo = plainLabel(CGRectMake(CGRectGetMaxX(comment->frame()) + 6, side - 25, 35, 15), grey, 12);
    card->addSubview(labNumberTwo);
}

void TLXFXChaoDianCell::setModel(const Ref<SBModel>& newModel)
{
    auto record = std::dynamic_pointer_cast<TLXFXChaoDianModel>(newModel);
    // Compares object identity, so a record changed in place and passed again is not redrawn. A
    // record of another kind leaves the row as it was.
    if (!record || record == modelChaoDian)
        return;
    modelChaoDian = record;
    model = record;
    fillHeader(record->name, record->inTip, record->url, "潮电", "去看看", true);
    auto& data = record->data;
    labName->setText(JsonField::textOrNumber(data, "userName"));
    labTime->setText(JsonField::textOrNumber(data, "postTime"));
    labNumberOne->setText(TLBMoneyCompute::countOrUnknown(JsonField::countIfSent(data, "likeCount")));
    labNumberTwo->setText(TLBMoneyCompute::countOrUnknown(JsonField::countIfSent(data, "commentCount")));
    imageH->setImageURL(JsonField::textOrNumber(data, "userImgUrl"));
    imageV->setImageURL(JsonField::textOrNumber(data, "fashionImgUrl"));
    auto text = JsonField::textOrNumber(data, "imgIntro");
    // The origin and width stay as set in init and only the height changes, so a reused row
    // measures each text against the same box.
    auto frame = labNeiRong->frame();
    double height = TLBUITools::getTextFrameWithText(
        text, labNeiRong->font(), CGSizeMake(frame.size.width, 2000), NSLineBreakMode::ByCharWrapping)
                        .height;
    // At a screen width of 320 the text starts at 51 and the limit is 120. A text up to 69 points
    // high keeps its height; a taller one gets 145 - 25 - 51 - 25 = 44 and ends at 95.
    double side = (ControlStyle::screenWidth() - 30) / 2;
    // The text stops short of the like and comment line at the card's bottom.
    if (frame.origin.y + height > side - 25)
        height = side - 25 - frame.origin.y - 25;
    labNeiRong->setFrame(CGRectMake(frame.origin.x, frame.origin.y, frame.size.width, height));
    labNeiRong->setText(text);
}

void TLXFXChaoDianCell::ctrlClicked(UIControl&)
{
    // Records the name and link text as the record holds them, so they can be empty even while the
    // header shows its defaults. The tap is recorded even if no feed can be opened.
    trackTap(modelChaoDian ? modelChaoDian->name : std::string(), modelChaoDian ? modelChaoDian->inTip : "");
    openFeed(vcRoot());
}

// Static, so it needs no row. Without a screen or a navigation controller it does nothing.
void TLXFXChaoDianCell::openFeed(const Ref<SBViewController>& from)
{
    auto navigation = from ? from->navigationController() : nullptr;
    if (!navigation)
        return;
    auto feed = std::make_shared<TLFJXChaoDianVC>();
    // Set before the push, so the feed already has its referrer when it appears.
    feed->prop27 = feedReferrer;
    navigation->pushViewController(feed, true);
}
