/*
 * Draws three cells of a crowdfunding project's detail page: the looping pictures, the description
 * with its counts, and a support tier. In each cell initView must run first, since it creates the
 * subviews that setCellContent then fills and places from top to bottom, many frames being derived
 * from the one above. The getCellHeight functions work without a cell and repeat the layout's
 * measures, so a change of font, width or gap belongs in both places. Taps leave through the
 * actions given to initView, or, for tier pictures, through a weakly held delegate. A null model
 * is drawn as an empty one.
 */
#include "src/finance/crowdfunding/TLZCXQDetailCells.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/crowdfunding/TLFZCListMapView.h"
#include "src/finance/crowdfunding/TLZCXQInfoModel.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLCLoopPageScrollView.h"
#include "src/ui/controls/TLProgressView.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLZCXQJiaoDianTuCell)
TULO_REGISTER_CLASS(TLZCXQMiaoShuCell)
TULO_REGISTER_CLASS(TLZCXQDangWeiCell)

namespace {

// The label starts with an empty frame, because its place depends on texts that are known only
// when setCellContent runs. The parent view holds it as a subview and the caller's field shares
// it.
Ref<TLBLabel> detailLabel(UIView& parent, const Ref<UIFont>& font, const Ref<UIColor>& color,
    NSTextAlignment alignment = NSTextAlignment::Left)
{
    auto label = TLBLabel::getWithFrame(CGRectZero, "", color, font, alignment);
    parent.addSubview(label);
    return label;
}

Ref<UIColor> detailGrey(int value) { return ControlStyle::rgbColor(value, value, value); }

Ref<UIView> detailLine(UIView& parent, const Ref<UIColor>& color)
{
    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRectZero);
    line->setBackgroundColor(color);
    parent.addSubview(line);
    return line;
}

// The height bound of 1e9 is in effect no bound, so the width and the line limit alone shape the
// result. A caller must pass the width and line limit its label really has, or the frame will not
// fit the text.
double detailTextHeight(const std::string& text, const Ref<UIFont>& font, double width, long lines = 0)
{
    return TLBExtension::tlHeightForString(text, CGSize { width, 1e9 }, font, lines).size.height;
}

double detailTextWidth(const std::string& text, const Ref<UIFont>& font)
{
    return TLBExtension::tlWidthWithFont(text, font);
}

// Counts arrive as text and have to be compared as numbers: as text, "9" would rank above "10".
long detailInteger(const std::string& text) { return JsonDescription::intValue(Json(text)); }

}

// MARK: - Focus pictures

double TLZCXQJiaoDianTuCell::getCellHeight() { return financeScreenWidth() * 0.6; }

void TLZCXQJiaoDianTuCell::initView(std::function<void(long index)> pictureTapped)
{
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = financeScreenWidth();
    loopScrollView = std::make_shared<TLCLoopPageScrollView>();
    // The view's height is the same 0.6 of the screen width that getCellHeight returns, 225 on a
    // screen 375 wide; the two factors must change together.
    loopScrollView->initWithFrame(CGRect { 0, 0, width, width * 0.6 }, 0);
    loopScrollView->viewClickBlock = std::move(pictureTapped);
    contentView()->addSubview(loopScrollView);
    auto hot = UIImage::imageNamed("Crowdfunding_Hot");
    // The badge and the follower bubble are added after the loop view so that they lie above the
    // pictures. Without the badge image the view gets a zero size instead of reading a null image.
    imgvHot
        = TLBImageView::getWithFrame(CGRect { 0, 0, hot ? hot->size().width : 0, hot ? hot->size().height : 0 }, hot);
    contentView()->addSubview(imgvHot);
    imgvAttentionBg = std::make_shared<UIImageView>();
    imgvAttentionBg->initWithFrame(CGRectZero);
    contentView()->addSubview(imgvAttentionBg);
    labAttentionValue
        = detailLabel(*contentView(), UIFont::boldSystemFontOfSize(10), detailGrey(102), NSTextAlignment::Right);
    labAttention
        = detailLabel(*contentView(), UIFont::boldSystemFontOfSize(9), detailGrey(102), NSTextAlignment::Right);
    labAttention->setText("关注");
}

void TLZCXQJiaoDianTuCell::refresh(const Json& pictures)
{
    std::vector<Value> items;
    // An entry that is not a string becomes an empty one instead of being dropped, so the pictures
    // after it keep the positions they have in the source array.
    for (const auto& picture : JsonShape::arrayOrEmpty(pictures))
        items.emplace_back(picture.is_string() ? picture.get<std::string>() : std::string());
    loopScrollView->setMaryData(items);
}

void TLZCXQJiaoDianTuCell::setCellContent(const Ref<TLZCXQInfoModel>& project)
{
    auto shown = project ? project : std::make_shared<TLZCXQInfoModel>();
    imgvHot->setHidden(shown->packageStat != "020");
    auto width = financeScreenWidth();
    // The 20 points are room around the count. A count 30 wide needs 50, so a bubble image 60 wide
    // is used as it is; a count 55 wide needs 75, so the same image is stretched to 75.
    auto needed = detailTextWidth(shown->attentionCount, UIFont::boldSystemFontOfSize(10)) + 20;
    auto bubble = UIImage::imageNamed("Crowdfunding_Btn_Add01");
    CGSize size = bubble ? bubble->size() : CGSize { needed, 34 };
    if (bubble && size.width >= needed) {
        imgvAttentionBg->setImage(bubble);
    } else {
        // The caps keep the left 35 and top 20 points of the image undistorted when it is widened.
        // With no image at all, only the needed width and the fallback height of 34 are used for
        // placing the labels.
        if (bubble)
            imgvAttentionBg->setImage(bubble->stretchableImageWithLeftCapWidth(35, 20));
        size.width = needed;
    }
    // The bubble is flush with the right screen edge and so grows to the left as the count gets
    // longer.
    CGRect frame { width - size.width, 15, size.width, size.height };
    imgvAttentionBg->setFrame(frame);
    labAttentionValue->setText(shown->attentionCount);
    // Both labels are right-aligned and end 5 points before the bubble's edge. The count spans 20
    // to 32 and the caption 34 to 46, the caption being placed from the count's frame, which must
    // therefore be set first.
    labAttentionValue->setFrame(CGRect { frame.origin.x, frame.origin.y + 5, frame.size.width - 5, 12 });
    labAttention->setFrame(
        CGRect { frame.origin.x, CGRectGetMaxY(labAttentionValue->frame()) + 2, frame.size.width - 5, 12 });
}

// MARK: - Description

double TLZCXQMiaoShuCell::getCellHeight(const Ref<TLZCXQInfoModel>& project)
{
    auto shown = project ? project : std::make_shared<TLZCXQInfoModel>();
    auto width = financeScreenWidth();
    auto arrow = UIImage::imageNamed("goodsDetail_jiantou");
    double arrowWidth = arrow ? arrow->size().width : 0;
    // Both texts are measured with the fonts and widths that setCellContent uses, and the name
    // with the same limit of two lines. The arrow's width is part of the name's width, so another
    // arrow image can change where the name wraps.
    return detailTextHeight(shown->packageDesc, UIFont::systemFontOfSize(12), width - 30) + 218.5
        + detailTextHeight(shown->packageSnm, UIFont::boldSystemFontOfSize(15), width - 15 - arrowWidth - 15 - 15, 2);
}

void TLZCXQMiaoShuCell::initView(const TLBControlAction& attention, const TLBControlAction& zan)
{
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto& content = *contentView();
    btnMap = UIButton::buttonWithType(UIButtonType::Custom);
    btnMap->setImage(UIImage::imageNamed("ZC_Crowdfunding_Btn_Location"), UIControlState::Normal);
    btnMap->addTarget(self<TLZCXQMiaoShuCell>(), &TLZCXQMiaoShuCell::btnMapClick, UIControlEvents::TouchUpInside);
    content.addSubview(btnMap);
    labName = detailLabel(content, UIFont::boldSystemFontOfSize(15), detailGrey(51));
    labName->numberOfLines = 2;
    imgvMore = std::make_shared<UIImageView>();
    imgvMore->initWithImage(UIImage::imageNamed("goodsDetail_jiantou"));
    content.addSubview(imgvMore);
    labMiaoShu = detailLabel(content, UIFont::systemFontOfSize(12), detailGrey(153));
    labMiaoShu->numberOfLines = 0;
    labState = detailLabel(content, UIFont::systemFontOfSize(10), UIColor::whiteColor(), NSTextAlignment::Center);
    labState->setBackgroundColor(ControlStyle::rgbColor(133, 191, 233));
    labState->layer()->cornerRadius = 2;
    labState->layer()->masksToBounds = true;
    imgvStateFoot = std::make_shared<UIImageView>();
    imgvStateFoot->initWithImage(UIImage::imageNamed("Crowdfunding_Tag"));
    content.addSubview(imgvStateFoot);
    labFinishValue = detailLabel(content, UIFont::fontWithName("Arial", 13), ControlStyle::rgbColor(132, 191, 233));
    progressView = TLProgressView::getProgressVWithFrame(CGRectZero);
    content.addSubview(progressView);
    auto bold = UIFont::boldSystemFontOfSize(15);
    auto small = UIFont::systemFontOfSize(12);
    labRenShuValue = detailLabel(content, bold, UIColor::blackColor());
    labRenshu = detailLabel(content, small, detailGrey(153));
    labJineValue = detailLabel(content, bold, UIColor::blackColor(), NSTextAlignment::Center);
    labJine = detailLabel(content, small, detailGrey(153), NSTextAlignment::Center);
    labTimeValue = detailLabel(content, bold, UIColor::blackColor(), NSTextAlignment::Right);
    labTime = detailLabel(content, small, detailGrey(153), NSTextAlignment::Right);
    viewZCLine = detailLine(content, detailGrey(230));
    // Both buttons share this construction and differ in picture and action. The insets move the
    // icon left and the title right, which opens a gap between them; the titles wait for
    // setCellContent, as they contain the counts.
    auto button = [&](const char* picture, const TLBControlAction& action) {
        auto made = UIButton::buttonWithType(UIButtonType::Custom);
        made->setImage(UIImage::imageNamed(picture), UIControlState::Normal);
        made->setTitleColor(UIColor::blackColor(), UIControlState::Normal);
        made->titleLabel()->setFont(UIFont::systemFontOfSize(15));
        made->setTitleEdgeInsets(UIEdgeInsets { 0, 5, 0, 0 });
        made->setImageEdgeInsets(UIEdgeInsets { 0, -10, 0, 0 });
        addControlAction(*made, action, UIControlEvents::TouchUpInside);
        content.addSubview(made);
        return made;
    };
    btnAttention = button("crowdfunding_Btn_Follow", attention);
    btnDianZan = button("crowdfunding_Btn_Praise", zan);
    imgvBtnLine = detailLine(content, detailGrey(230));
    viewCellFoot = detailLine(content, detailGrey(244));
}

void TLZCXQMiaoShuCell::setCellContent(const Ref<TLZCXQInfoModel>& project)
{
    // The captions and units come with the project, and a project without them gets empty ones, so
    // the numbers are then shown bare.
    auto shown = project ? project : std::make_shared<TLZCXQInfoModel>();
    auto captions = shown->showInfo ? shown->showInfo : std::make_shared<ZCXQShowInfo>();
    auto width = financeScreenWidth();
    // Kept in the cell because the city is needed later, when a tap on the map button opens the
    // bubble.
    strSupportCity = shown->supportCity;
    if (!strSupportCity.empty()) {
        btnMap->setHidden(false);
        btnMap->setFrame(CGRect { 7, 10, 28, 28 });
    } else {
        btnMap->setHidden(true);
        // Without a city the button shrinks to nothing at x 15, so the name, which starts at the
        // button's right edge, begins at the usual margin. With a city it begins at 7 + 28 = 35.
        btnMap->setFrame(CGRect { 15, 10, 0, 0 });
    }
    auto arrowSize = imgvMore->image() ? imgvMore->image()->size() : CGSize { 0, 0 };
    imgvMore->setFrame(CGRect { width - 24, 15, arrowSize.width, arrowSize.height });
    auto nameX = CGRectGetMaxX(btnMap->frame());
    // The width is the same with or without the map button, which lets getCellHeight measure the
    // name without looking at the city.
    auto nameWidth = width - 15 - arrowSize.width - 15 - 15;
    labName->setText(shown->packageSnm);
    labName->setFrame(
        CGRect { nameX, 15, nameWidth, detailTextHeight(shown->packageSnm, labName->font(), nameWidth, 2) });
    labMiaoShu->setText(shown->packageDesc);
    // From here each row hangs on the one above. With a name 18 high and a description 30 high,
    // the name spans 15 to 33, the description 48 to 78, the status tag 98 to 116 and the progress
    // bar 126 to 134.
    labMiaoShu->setFrame(CGRect { 15, CGRectGetMaxY(labName->frame()) + 15, width - 30,
        detailTextHeight(shown->packageDesc, labMiaoShu->font(), width - 30) });

    labState->setText(shown->packageStatNm);
    // The tag is its text plus 20 points of padding and ends 15 points from the right edge, so a
    // longer status grows to the left. Its tail is then centred under it, which needs the tag's
    // frame to be set.
    auto stateWidth = detailTextWidth(shown->packageStatNm, labState->font()) + 20;
    labState->setFrame(CGRect { width - 15 - stateWidth, CGRectGetMaxY(labMiaoShu->frame()) + 20, stateWidth, 18 });
    auto tail = imgvStateFoot->image() ? imgvStateFoot->image()->size() : CGSize { 0, 0 };
    imgvStateFoot->setFrame(CGRect {
        CGRectGetMidX(labState->frame()) - tail.width / 2, CGRectGetMaxY(labState->frame()), tail.width, tail.height });
    labFinishValue->setText(shown->packagePro + captions->packageProUnit);
    labFinishValue->setFrame(CGRect { 15, labState->frame().origin.y, width / 2, 18 });
    progressView->setFrame(CGRect { 15, CGRectGetMaxY(labState->frame()) + 10, width - 30, 8 });
    progressView->setCurrentProgress(static_cast<double>(detailInteger(shown->packagePro)));

    // Three equal columns between the margins: on a screen 375 wide each is 115, starting at 15,
    // 130 and 245. The labels were made left-aligned, centred and right-aligned, so the outer
    // texts meet the margins.
    auto column = (width - 30) / 3;
    auto valuesY = CGRectGetMaxY(progressView->frame()) + 20;
    const std::pair<Ref<TLBLabel>, std::string> values[] = {
        { labRenShuValue, shown->supportCount + captions->supportUnit },
        { labJineValue, captions->packageFinishAmountUnit + shown->packageFinishAmount },
        { labTimeValue, shown->leftTm + captions->leftTmUnit },
    };
    const std::pair<Ref<TLBLabel>, std::string> titles[] = {
        { labRenshu, captions->supportTitle },
        { labJine, captions->packageFinishAmountTitle },
        { labTime, captions->leftTmTitle },
    };
    for (int index = 0; index < 3; ++index) {
        values[index].first->setText(values[index].second);
        values[index].first->setFrame(CGRect { 15 + column * index, valuesY, column, 18 });
        titles[index].first->setText(titles[index].second);
        titles[index].first->setFrame(CGRect { 15 + column * index, valuesY + 18 + 5, column, 14 });
    }
    // The title labels share one y and one height, so any of them could give the bottom of the
    // row.
    auto lineY = CGRectGetMaxY(labRenshu->frame()) + 20;
    viewZCLine->setFrame(CGRect { 0, lineY, width, 0.5 });
    // Half a point is left between the buttons for the divider: at 375 wide each button is 187.25
    // and the second starts at 187.75. The divider itself is 20 high, 12 points in from the top
    // and bottom of the 44-point row.
    auto half = (width - 0.5) / 2;
    btnAttention->setTitle(shown->attentionCount + "人关注", UIControlState::Normal);
    btnAttention->setFrame(CGRect { 0, lineY + 0.5, half, 44 });
    btnDianZan->setTitle(shown->clickCount + "人赞", UIControlState::Normal);
    btnDianZan->setFrame(CGRect { half + 0.5, lineY + 0.5, half, 44 });
    imgvBtnLine->setFrame(CGRect { width / 2 - 1, lineY + 0.5 + 12, 0.5, 44 - 24 });
    viewCellFoot->setFrame(CGRect { 0, lineY + 0.5 + 44, width, 15 });
}

void TLZCXQMiaoShuCell::btnMapClick(UIControl&)
{
    // The button's selected state records whether the bubble is open. The first tap selects it and
    // builds a bubble; the next deselects it and closes that bubble.
    btnMap->setSelected(!btnMap->isSelected());
    if (!btnMap->isSelected()) {
        // The cell holds the bubble weakly while the content view owns it, so a bubble that is
        // already gone is simply passed over.
        if (auto bubble = viewMap.lock())
            bubble->close();
        return;
    }
    auto button = btnMap->frame();
    auto bubble = std::make_shared<TLFZCListMapView>();
    // Placed from the button's frame at the time of the tap: with the button at 7, 10 and 28
    // square, the bubble starts at x 12, y 33, overlapping the button's lower edge by 5 points.
    bubble->initWithFrame(CGRect { CGRectGetMidX(button) - 9, CGRectGetMaxY(button) - 5, 0, 24 });
    bubble->setTitle(strSupportCity);
    bubble->btnMap = btnMap;
    contentView()->addSubview(bubble);
    viewMap = bubble;
}

// MARK: - Tier

bool TLZCXQDangWeiCell::isFull(const TLZCXQGradeInfo& tier)
{
    // Either sign is enough. A left count of "0" decides at once; otherwise 30 supporters against
    // a limit of 30 make the tier full, whatever the left count says. The tier's own limit flag is
    // not looked at here, so callers check it separately.
    return tier.supportLeftCount == "0" || detailInteger(tier.supportCount) >= detailInteger(tier.limitCount);
}

double TLZCXQDangWeiCell::getCellHeight(const Ref<TLZCXQGradeInfo>& tier)
{
    if (!tier)
        return 0;
    // The height of what the tier's kind lays out: a reward tier shows its sending time (and its pictures) even
    // without reward goods listed, and its supporters line below them stays inside the cell.
    auto text = detailTextHeight(tier->returnContent, UIFont::systemFontOfSize(12), financeScreenWidth() - 30);
    // Text starts at 17 + 36 + 15 = 68, the supporters line follows 10 below it and is 14 high,
    // and 20 points remain under it: 68 + 10 + 14 + 20 = 112.
    if (tier->gradeType == "040")
        return text + 112;
    // The sending time adds its 14 points and a gap of 25 to the 112, giving 151. A row of
    // pictures adds 60 and a gap of 15, giving 226, whether there is one picture or more.
    return text + (!tier->gradeImgList.empty() ? 226 : 151);
}

void TLZCXQDangWeiCell::initView(const TLBControlAction& support)
{
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto& content = *contentView();
    auto width = financeScreenWidth();
    viewZCLine = detailLine(content, detailGrey(230));
    viewZCLine->setFrame(CGRect { 15, 0, width - 15, 0.5 });
    labDWName = detailLabel(content, UIFont::boldSystemFontOfSize(17), ControlStyle::rgbColor(239, 48, 48));
    labDWLimitNum = detailLabel(content, UIFont::systemFontOfSize(12), detailGrey(102));
    // This frame is fixed here and setCellContent places the description from its bottom edge, so
    // moving the button shifts the rows below it and calls for new constants in getCellHeight.
    btnDWZhiChi = TLBButton::getTypeB20WithFrame(CGRect { width - 105, 17, 90, 36 }, support, "去支持");
    btnDWZhiChi->mdicParam() = Json::object();
    content.addSubview(btnDWZhiChi);
    labDWMiaoShu = detailLabel(content, UIFont::systemFontOfSize(12), detailGrey(153));
    labDWMiaoShu->numberOfLines = 0;
    // The loop runs over the addresses of the two fields, so that the assignment inside fills the
    // fields themselves and not copies.
    for (auto* picture : { &imgvDWImg1, &imgvDWImg2 }) {
        *picture = TLBImageView::getWithFrame(CGRectZero);
        (*picture)->layer()->borderWidth = 0.5;
        (*picture)->layer()->borderColor = detailGrey(210);
        (*picture)->userInteractionEnabled = true;
        // Each picture gets its own recognizer, since a recognizer belongs to one view at a time
        // and a shared one would leave the first picture without taps. Image views ignore touches
        // by default, hence the interaction flag above.
        auto tap = std::make_shared<UITapGestureRecognizer>();
        tap->initWithTarget(self<TLZCXQDangWeiCell>(), &TLZCXQDangWeiCell::pictureTapped);
        (*picture)->addGestureRecognizer(tap);
        content.addSubview(*picture);
    }
    labDWProductNum = detailLabel(content, UIFont::systemFontOfSize(10), ControlStyle::rgbColor(231, 0, 0));
    labDWYunSong = detailLabel(content, UIFont::systemFontOfSize(12), detailGrey(153));
    labDWHuiBao = detailLabel(content, UIFont::systemFontOfSize(12), detailGrey(153));
    labDWZhiChi = detailLabel(content, UIFont::systemFontOfSize(12), detailGrey(153), NSTextAlignment::Right);
}

void TLZCXQDangWeiCell::setCellContent(const Ref<TLZCXQGradeInfo>& tier, const std::string& packageStat)
{
    auto shown = tier ? tier : std::make_shared<TLZCXQGradeInfo>();
    auto width = financeScreenWidth();
    bool full = isFull(*shown);
    // By this test "N" marks a tier without a limit, and any other text, an empty one included,
    // counts as limited.
    bool limited = shown->isNoLimit != "N";

    labDWName->setText(shown->gradeNm);
    // The cap keeps a long name clear of the button: at 375 wide it is 195, so the name ends by
    // 210, the limit label starts by 215 and the button begins at 270.
    auto nameWidth = std::min(detailTextWidth(shown->gradeNm, labDWName->font()), width - 15 - 105 - 60);
    labDWName->setFrame(CGRect { 15, 23, nameWidth, 20 });
    labDWLimitNum->setHidden(!limited || full);
    labDWLimitNum->setText("限" + shown->limitCount + "名");
    // The label's width is measured from its own text, so the text has to be set before the frame.
    labDWLimitNum->setFrame(CGRect {
        CGRectGetMaxX(labDWName->frame()) + 5, 28, detailTextWidth(labDWLimitNum->text(), labDWLimitNum->font()), 14 });

    if (packageStat == "030") {
        btnDWZhiChi->setHidden(false);
        // An unlimited tier can still come out as full from its counts, which is why the limit is
        // asked for as well. A tier of type "040" stays open to support even when full, and a full
        // tier of another type does so only with chance "010".
        if (full && limited && shown->gradeType != "040") {
            bool chance = shown->chance == "010";
            btnDWZhiChi->setTitle(chance ? "还有机会" : "限额已满", UIControlState::Normal);
            btnDWZhiChi->setEnabled(chance);
        } else {
            btnDWZhiChi->setTitle("去支持", UIControlState::Normal);
            btnDWZhiChi->setEnabled(true);
        }
    } else if (packageStat == "020") {
        btnDWZhiChi->setHidden(false);
        btnDWZhiChi->setTitle("敬请期待", UIControlState::Normal);
        btnDWZhiChi->setEnabled(false);
    } else {
        // The hidden button keeps its frame, so the description starts at 68 in this case too.
        btnDWZhiChi->setHidden(true);
    }
    // Written at every fill, because a reused cell's button would otherwise still carry the
    // previous tier's number. The cell's indexPath has to be set before this call; without one the
    // row is -1.
    auto& parameters = btnDWZhiChi->mdicParam();
    parameters["gradeNo"] = shown->gradeNo;
    parameters["indexpath"] = indexPath ? indexPath->row() : -1;

    labDWMiaoShu->setText(shown->returnContent);
    labDWMiaoShu->setFrame(CGRect { 15, CGRectGetMaxY(btnDWZhiChi->frame()) + 15, width - 30,
        detailTextHeight(shown->returnContent, labDWMiaoShu->font(), width - 30) });
    auto below = CGRectGetMaxY(labDWMiaoShu->frame());

    // Every fill sets all that a layout uses: a reused cell shows nothing of the tier before.
    imgvDWImg1->setHidden(true);
    imgvDWImg2->setHidden(true);
    labDWProductNum->setHidden(true);
    labDWYunSong->setHidden(true);
    labDWHuiBao->setHidden(true);
    // This is the place for type "040", which has neither pictures nor a sending time. Other types
    // move the line further down below.
    double supportersY = below + 10;
    if (shown->gradeType != "040") {
        double lineY = below + 10;
        const auto& pictures = shown->gradeImgList;
        if (!pictures.empty()) {
            imgvDWImg1->setHidden(false);
            imgvDWImg1->setFrame(CGRect { 15, below + 10, 60, 60 });
            // A null entry still takes its place in the row and gets an empty address, so the
            // layout agrees with getCellHeight, which looks only at whether the list is empty.
            imgvDWImg1->setImageURL(pictures[0] ? pictures[0]->gradeImgPath : std::string());
            if (pictures.size() >= 2) {
                imgvDWImg2->setHidden(false);
                imgvDWImg2->setFrame(CGRect { CGRectGetMaxX(imgvDWImg1->frame()) + 5, below + 10, 60, 60 });
                imgvDWImg2->setImageURL(pictures[1] ? pictures[1]->gradeImgPath : std::string());
            } else if (!shown->gradeReturn.empty() && shown->gradeReturn[0]
                && shown->gradeReturn[0]->goodsCount != "1") {
                // The count takes the second picture's place and so appears only beside a single
                // picture. Goods counted "3" show "x3", level with the picture's lower edge; a
                // count of "1" is left out.
                labDWProductNum->setHidden(false);
                labDWProductNum->setText("x" + shown->gradeReturn[0]->goodsCount);
                labDWProductNum->setFrame(
                    CGRect { CGRectGetMaxX(imgvDWImg1->frame()) + 5, CGRectGetMaxY(imgvDWImg1->frame()) - 12, 60, 12 });
            }
            lineY = CGRectGetMaxY(imgvDWImg1->frame()) + 15;
        }
        labDWHuiBao->setHidden(false);
        labDWHuiBao->setText("预计回报发送时间：项目成功结束后" + shown->sendDate + "天内");
        labDWHuiBao->setFrame(CGRect { 15, lineY, width - 30, 14 });
        supportersY = CGRectGetMaxY(labDWHuiBao->frame()) + 25;
    }

    std::string line;
    // The unlimited case is asked first, since such a tier may also look full and would then
    // wrongly be called sold out. The left count is shown only for a limited tier with places
    // remaining.
    if (!limited)
        line = shown->supportCount + "位支持者(无限额)";
    else if (full)
        line = shown->supportCount + "位支持者(限额已满)";
    else
        line = shown->supportCount + "位支持者(剩余" + shown->supportLeftCount + "位)";
    auto text = std::make_shared<NSMutableAttributedString>(line);
    // The range covers the count and the one character after it: for "12" it is 0 to 3, colouring
    // "12位" red. Ranges count UTF-16 units, while the string's own size would count UTF-8 bytes.
    text->addAttribute(NSForegroundColorAttributeName, Value(ControlStyle::rgbColor(231, 0, 0)),
        NSRange { 0, Text::utf16Length(shown->supportCount) + 1 });
    labDWZhiChi->setAttributedText(text);
    labDWZhiChi->setFrame(CGRect { 15, supportersY, width - 30, 14 });
}

void TLZCXQDangWeiCell::pictureTapped(UIGestureRecognizer& recognizer)
{
    // Both pictures share this handler, and the recognizer's view tells which was tapped. The
    // delegate gets the image that the view holds at that moment; if the delegate is gone, the tap
    // has no effect.
    auto picture = std::dynamic_pointer_cast<UIImageView>(recognizer.view());
    auto delegate = _delegate.lock();
    if (picture && delegate)
        delegate->tldReZCGradeReturnImgClick(picture->image());
}
