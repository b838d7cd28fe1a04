/*
 * Draws a finance product row and turns taps and countdown ticks into calls on the owning screen.
 * initWithStyle builds the views once with provisional frames; setModPackage then fills them,
 * measuring the name first, laying the tags beside it and letting the state code choose between
 * ring and stamp. A tap travels from the ring by selector to the cell, and from there through
 * tellOwner to the screen. setStrTimeHas overwrites the ring's words while a countdown runs, and
 * at zero changes the state in the product object itself.
 */
#include "src/finance/centre/TLCJRLiCaiInfCell.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLMJRPackageInf.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

#include <set>

// The selector is registered by name because the ring knows its target just as an NSObject and
// looks the method up at run time.
TULO_REGISTER_CLASS(TLCJRProgressV)
TULO_REGISTER_CLASS(TLCJRLiCaiInfCell, TULO_PROPERTY(strTimeHas),
    TULO_METHOD("btnPackageToBuy:", [](TLCJRLiCaiInfCell& cell, const Values&) {
        cell.btnPackageToBuy();
        return Value();
    }))

namespace {

// Each of these codes replaces the ring with a picture named after it, so "03" loads
// P2P_State03.png; a code added here needs such an image.
const std::set<std::string> stampStates { "03", "06", "07", "08", "09" };

std::string firstText(const Json& list)
{
    // The order of the tests matters: the first element may be read only once the list is known to
    // be a non-empty array. A first element that is not a string gives an empty text instead of an
    // exception.
    if (!list.is_array() || list.empty() || !list[0].is_string())
        return {};
    return list[0].get<std::string>();
}

}

// MARK: - The ring

void TLCJRProgressV::initWithFrame(
    const CGRect& frame, const std::string&, const std::string&, const Ref<NSObject>& target)
{
    TLProgressView::initWithFrame(frame);
    setBackgroundColor(UIColor::clearColor());
    // Half the height as radius cuts the square view to a circle: 37.5 for the 75 point ring of
    // the cell.
    layer()->cornerRadius = frame.size.height / 2;
    setClipsToBounds(true);
    setTintColor(ControlStyle::rgbColor(255, 94, 94));
    trackTintColor = ControlStyle::rgbColor(238, 238, 238);
    isCircle = true;
    labState = TLBLabel::getWithFrame(CGRect { 0, 27, frame.size.width, 13 }, "", ControlStyle::rgbColor(239, 48, 48),
        UIFont::systemFontOfSize(13), NSTextAlignment::Center);
    addSubview(labState);
    labContent = TLBLabel::getWithFrame(CGRect { 0, 44, frame.size.width, 11 }, "",
        ControlStyle::rgbColor(193, 193, 193), UIFont::systemFontOfSize(11), NSTextAlignment::Center);
    addSubview(labContent);
    userInteractionEnabled = true;
    // Held weakly, since the cell that owns this ring is also its target and a strong reference
    // would keep both alive for good.
    _target = target;
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLCJRProgressV>(), &TLCJRProgressV::tapped);
    addGestureRecognizer(tap);
}

void TLCJRProgressV::tapped(UIGestureRecognizer&)
{
    if (auto target = _target.lock())
        if (target->respondsToSelector("btnPackageToBuy:"))
            target->performSelector("btnPackageToBuy:", { Value(self<NSObject>()) });
}

// MARK: - The cell

void TLCJRLiCaiInfCell::initWithStyle(
    UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<SBViewController>& owner)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setFltCommonDividerX(15);
    vcSuper = owner;
    auto width = financeScreenWidth();
    auto grey = ControlStyle::rgbColor(153, 153, 153);

    labMark = TLBLabel::getWithFrame(CGRect { 15, 16, 15, 15 }, "", ControlStyle::rgbColor(255, 255, 255),
        UIFont::systemFontOfSize(10), NSTextAlignment::Center);
    labMark->setBackgroundColor(ControlStyle::rgbColor(254, 109, 107));
    contentView()->addSubview(labMark);
    // The mark ends at 30, so name, tags and open amount start from 40.
    auto nameX = CGRectGetMaxX(labMark->frame()) + 10;
    labName = TLBLabel::getWithFrame(
        CGRect { nameX, 14, width - nameX, 17 }, "", ControlStyle::rgbColor(0, 0, 0), UIFont::systemFontOfSize(16));
    contentView()->addSubview(labName);
    viewYHTags = std::make_shared<UIView>();
    viewYHTags->initWithFrame(CGRect { nameX, 14, 0, 12 });
    viewYHTags->setBackgroundColor(UIColor::clearColor());
    contentView()->addSubview(viewYHTags);
    labMoneyAble = TLBLabel::getWithFrame(CGRect { nameX, 39, 0, 13 }, "", grey, UIFont::systemFontOfSize(12));
    contentView()->addSubview(labMoneyAble);
    labJiGou = TLBLabel::getWithFrame(CGRect { nameX + 20, 39, width - 15 - nameX - 20, 13 }, "",
        ControlStyle::rgbColor(204, 204, 204), UIFont::systemFontOfSize(12));
    contentView()->addSubview(labJiGou);
    viewLine = std::make_shared<UIView>();
    viewLine->initWithFrame(CGRect { 15, 64, width - 15, 0.5 });
    viewLine->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    contentView()->addSubview(viewLine);
    auto lineBottom = 64.5;
    labSYLValue = TLBLabel::getWithFrame(
        CGRect { 15, lineBottom + 25, 0, 19 }, "", ControlStyle::rgbColor(240, 48, 48), UIFont::systemFontOfSize(18));
    contentView()->addSubview(labSYLValue);
    // Title and term label are created without a size and measured from their fixed words. The
    // title sits at 116.5, that is 8 points under the yield value.
    labSYLTitle = TLBLabel::getWithFrame(
        CGRect { 15, lineBottom + 25 + 19 + 8, 0, 0 }, "年化收益率", grey, UIFont::systemFontOfSize(12));
    labSYLTitle->sizeToFit();
    contentView()->addSubview(labSYLTitle);
    labQXTitle = TLBLabel::getWithFrame(
        CGRect { 0, labSYLTitle->frame().origin.y, 0, 0 }, "期限", grey, UIFont::systemFontOfSize(12));
    labQXTitle->sizeToFit();
    auto term = labQXTitle->frame();
    // Centres the term title by its measured width; the value above it starts at the same x.
    term.origin.x = (width - term.size.width) / 2;
    labQXTitle->setFrame(term);
    contentView()->addSubview(labQXTitle);
    labQXValue = TLBLabel::getWithFrame(CGRect { term.origin.x, lineBottom + 25, 0, 19 }, "",
        ControlStyle::rgbColor(0, 0, 0), UIFont::systemFontOfSize(18));
    contentView()->addSubview(labQXValue);
    progressV = std::make_shared<TLCJRProgressV>();
    // The cell passes itself as the target, which is how a tap on the ring reaches
    // btnPackageToBuy.
    progressV->initWithFrame(CGRect { width - 85, lineBottom + 12, 75, 75 }, "", "", self<NSObject>());
    contentView()->addSubview(progressV);
}

void TLCJRLiCaiInfCell::setModPackage(const Ref<TLMJRPackageInf>& product)
{
    modPackage = product;
    // A null product is drawn as a default one, which clears what a reused row showed before.
    // modPackage itself stays null, and setStrTimeHas checks for that.
    auto shown = product ? product : std::make_shared<TLMJRPackageInf>();
    auto width = financeScreenWidth();

    auto mark = financeFamilyMark(shown->packageType);
    labMark->setText(mark);
    labMark->setHidden(mark.empty());

    labName->setText(shown->packageNm);
    // Measured anew for each product, because layTags may have narrowed the label for the previous
    // one. This has to come before layTags, which places the tags from the name's right edge.
    labName->sizeToFit();
    auto name = labName->frame();
    // On a 320 point screen a name starting at 40 may take 265 points, which keeps 15 free at the
    // right.
    auto nameRoom = width - name.origin.x - 15;
    if (name.size.width > nameRoom) {
        name.size.width = nameRoom;
        labName->setFrame(name);
    }

    layTags(*shown);

    labMoneyAble->setText("可投金额" + shown->leftAmount + shown->leftAmountUnit);
    labMoneyAble->sizeToFit();
    auto institution = labJiGou->frame();
    // The institution follows the measured amount and takes the rest of the line: with the amount
    // ending at 140 on a 320 point screen it starts at 160 and is 145 wide.
    institution.origin.x = CGRectGetMaxX(labMoneyAble->frame()) + 20;
    institution.size.width = width - 15 - institution.origin.x;
    labJiGou->setFrame(institution);
    // Type "010" names its institution in accOrgNm; the other types use coopPartner.
    labJiGou->setText(shown->packageType == "010" ? shown->accOrgNm : shown->coopPartner);

    auto red = ControlStyle::rgbColor(240, 48, 48);
    financeShowValueWithUnit(labSYLValue, shown->packageRate, shown->packageRateUnit, UIFont::systemFontOfSize(18),
        UIFont::systemFontOfSize(12), red);
    financeShowValueWithUnit(labQXValue, shown->packagePeriod, shown->packagePeriodUnit, UIFont::systemFontOfSize(18),
        UIFont::systemFontOfSize(12), ControlStyle::rgbColor(0, 0, 0));

    applyState(*shown);
}

// A tag of the row: white or coloured text, at most 82 points wide plus its padding.
static Ref<TLBLabel> makeTag(const std::string& text)
{
    auto tag = TLBLabel::getWithFrame(CGRect { 0, 0, 0, 0 }, text, ControlStyle::rgbColor(255, 255, 255),
        UIFont::systemFontOfSize(10), NSTextAlignment::Center);
    tag->layer()->cornerRadius = 2;
    tag->setClipsToBounds(true);
    tag->sizeToFit();
    auto frame = tag->frame();
    // The cap applies to the text before the padding is added: a text 100 points wide gives a tag
    // of 87, one of 30 gives 35.
    frame.size.width = std::min(frame.size.width, TLCJRLiCaiInfCell::tagWidthCap) + 5;
    frame.size.height += 4;
    tag->setFrame(frame);
    return tag;
}

// Expects labName to be fitted already and may narrow it again. Old tags are removed before the
// early return, so a product without tags leaves none behind from an earlier one.
void TLCJRLiCaiInfCell::layTags(const TLMJRPackageInf& product)
{
    auto width = financeScreenWidth();
    auto nameFrame = labName->frame();
    auto x0 = CGRectGetMaxX(nameFrame) + 10;
    viewYHTags->setFrame(CGRect { x0, nameFrame.origin.y, width - 15 - x0, 12 });
    // Loops over a copy, because removing a subview changes the list being walked.
    for (auto& subview : std::vector(viewYHTags->subviews()))
        subview->removeFromSuperview();
    auto attribute = firstText(product.packageAttr);
    // A null first entry counts as no activity.
    auto activity = product.activityPackageTitle.empty() || !product.activityPackageTitle.front()
        ? nullptr
        : product.activityPackageTitle.front();
    auto hasAttribute = product.packageAttr.is_array() && !product.packageAttr.empty();
    if (!hasAttribute && !activity)
        return;
    // Tags may use the space right of the name or half the content width, whichever is larger.
    // With a width of 320 and a name ending at 250 these are 45 and 145, so 145 counts and the
    // name gives way below.
    auto room = std::max(width - 15 - CGRectGetMaxX(nameFrame) - 10, (width - 30) / 2);
    double cursor = 0;
    auto place = [&](const Ref<TLBLabel>& tag) {
        auto frame = tag->frame();
        frame.origin.x = cursor;
        tag->setFrame(frame);
        // A tag that does not fit is left out whole, not cut. With room for 145, a tag of 87 moves
        // the cursor to 90; a second of 40 ends at 133 and stays, while one of 87 would reach 180
        // and is dropped.
        if (cursor + frame.size.width + 3 > room - 3)
            return;
        viewYHTags->addSubview(tag);
        cursor += frame.size.width + 3;
    };
    if (hasAttribute) {
        auto tag = makeTag(attribute);
        // A colour the reply leaves out or sends broken keeps the tag's own red: black under its white words
        // could not be read.
        tag->setBackgroundColor(TLBExtension::tlColorWithHexString(
            firstText(product.packageFsAttrColor), ControlStyle::rgbColor(255, 0, 0)));
        place(tag);
    }
    if (activity) {
        auto tag = makeTag(activity->atShortName);
        auto colour = TLBExtension::tlColorWithHexString(activity->atColor, ControlStyle::rgbColor(255, 165, 0));
        tag->setTextColor(colour);
        tag->layer()->borderWidth = 0.5;
        tag->layer()->borderColor = colour;
        place(tag);
    }
    // Tags that need more room than the container take it from the name.
    auto container = viewYHTags->frame();
    // Continuing with a container 45 wide that starts at 260: one tag of 60 puts the cursor at 63,
    // the excess is 18, the name loses 18 points and the container moves to 242. The tags then end
    // at 305, 15 points from the screen edge.
    if (cursor > container.size.width) {
        auto excess = cursor - container.size.width;
        nameFrame.size.width -= excess;
        labName->setFrame(nameFrame);
        container.origin.x -= excess;
        viewYHTags->setFrame(container);
    }
}

void TLCJRLiCaiInfCell::applyState(const TLMJRPackageInf& product)
{
    // Tint, progress, visibility and stamp are reset before the state is looked at, since the
    // branches below change just what differs and a reused row may still carry another state's
    // look.
    progressV->setTintColor(ControlStyle::rgbColor(255, 94, 94));
    progressV->setCurrentProgress(JsonDescription::floatValue(Json(product.soldPro)));
    progressV->setHidden(false);
    if (imgvState) {
        imgvState->removeFromSuperview();
        imgvState = nullptr;
    }
    progressV->labContent->setText(product.soldPro + product.soldProUnit);
    auto& state = product.packageStat;
    auto red = ControlStyle::rgbColor(239, 48, 48);
    auto grey = ControlStyle::rgbColor(153, 153, 153);
    if (state == "05" || state == "A1") {
        progressV->labState->setText(state == "05" ? "立即投资" : "还有机会");
        progressV->labState->setTextColor(red);
    } else if (state == "04") {
        progressV->labState->setText("即将开始");
        progressV->labState->setTextColor(grey);
        // Before the start the ring is drawn empty whatever soldPro says; setStrTimeHas later puts
        // the countdown in place of the share text.
        progressV->setCurrentProgress(0);
    } else if (state == "B1") {
        progressV->labState->setText("未满到期");
        progressV->labState->setTextColor(grey);
        progressV->setTintColor(grey);
    } else if (stampStates.contains(state)) {
        // The stamp takes the ring's frame. Hiding the ring also stops its taps, so a stamped
        // product cannot ask to be bought.
        progressV->setHidden(true);
        auto path = NSBundle::mainBundle()->pathForResource("P2P_State" + state, "png");
        imgvState = TLBImageView::getWithFrame(progressV->frame(), UIImage::imageWithContentsOfFile(path));
        imgvState->accessibilityIdentifier = "P2P_State" + state;
        contentView()->addSubview(imgvState);
    } else {
        // An unknown code keeps the ring with its progress but shows no words.
        progressV->labState->setText("");
        progressV->labContent->setText("");
    }
}

void TLCJRLiCaiInfCell::setStrTimeHas(const std::string& timeHas)
{
    strTimeHas = timeHas;
    // The end is recognised by this exact text; any other string, even an empty one, is shown as
    // time left under the "coming soon" word.
    if (timeHas == "00:00:00") {
        progressV->labState->setText("立即投资");
        progressV->labState->setTextColor(ControlStyle::rgbColor(239, 48, 48));
        if (modPackage) {
            progressV->labContent->setText(modPackage->soldPro + modPackage->soldProUnit);
            // The product object is shared, not copied, so its other holders see the open state
            // too and a later setModPackage with it draws the ring as open. This happens before
            // the owner is told, so the owner already finds the new state.
            modPackage->packageStat = "05";
        }
        tellOwner(false);
        return;
    }
    progressV->labState->setText("即将开始");
    progressV->labState->setTextColor(ControlStyle::rgbColor(153, 153, 153));
    progressV->labContent->setText(timeHas);
}

void TLCJRLiCaiInfCell::btnPackageToBuy() { tellOwner(true); }

void TLCJRLiCaiInfCell::tellOwner(bool bought)
{
    // The screen is kept as a plain SBViewController, and the cast finds out whether it takes
    // these calls. Without such a screen, or before the row has an index path, the event is
    // dropped.
    auto owner = std::dynamic_pointer_cast<TLDJRPackageCellOwner>(vcSuper.lock());
    if (!owner || !indexPath())
        return;
    if (bought)
        owner->btnJRPackageBuy(*indexPath());
    else
        owner->timeEndUpdatePackageInf(*indexPath());
}
