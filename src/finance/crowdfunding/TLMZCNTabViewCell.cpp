/*
 * Shows one followed project in a table row and lets the user open it or stop following it. The
 * subviews are built once, at initialisation; each new model then fills in their texts and
 * requests a layout, which computes the frames from those texts. Opening is left to the weakly
 * held delegate. Unfollowing goes through a confirmation alert and a request, and the delegate
 * hears of it only after success. The current model links these steps, as both the texts and the
 * unfollow request are taken from it.
 */
#include "src/finance/crowdfunding/TLMZCNTabViewCell.h"

#include "src/finance/crowdfunding/TLMZCPagedListVC.h"
#include "src/finance/crowdfunding/TLMyZCNoticeRequest.h"

#include "src/analytics/tables/TLZCMaiMa.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLProgressView.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMZCNTabViewCell)

namespace {

// The layout takes the screen's width, not the cell's own, so it assumes rows that span the
// screen.
double noticeCellWidth() { return UIScreen::mainScreen()->bounds().size.width; }

// A given font wins over fontSize. If a named font cannot be found and comes back null, the system
// font of that size is used.
Ref<TLBLabel> noticeLabel(double fontSize, NSTextAlignment alignment, const Ref<UIFont>& font = nullptr)
{
    auto label = TLBLabel::getWithFrame(CGRectZero);
    label->setFont(font ? font : UIFont::systemFontOfSize(fontSize));
    label->setTextAlignment(alignment);
    return label;
}

// The box is 1000 wide, so these short texts are measured on a single line.
CGSize noticeTextSize(const std::string& text, const Ref<UIFont>& font)
{
    return TLBUITools::getTextFrameWithText(text, font, CGSizeMake(1000, 100), NSLineBreakMode::ByWordWrapping);
}

}

TLMZCNTabViewCell::~TLMZCNTabViewCell()
{
    if (reqCancelNotice)
        reqCancelNotice->cancelRequest();
}

void TLMZCNTabViewCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    initSubviews();
}

void TLMZCNTabViewCell::initSubviews()
{
    auto protectedSelf = self<TLMZCNTabViewCell>();
    auto dark = ControlStyle::rgbColor(51, 51, 51);
    auto grey = ControlStyle::rgbColor(153, 153, 153);
    auto line = ControlStyle::rgbColor(230, 230, 230);
    auto blue = ControlStyle::rgbColor(132, 191, 233);
    // Added first, so this tap area lies behind everything else, and the two buttons added at the
    // end stay on top of it.
    view = std::make_shared<UIControl>();
    view->initWithFrame(CGRectZero);
    view->addTarget(protectedSelf, &TLMZCNTabViewCell::viewTaped, UIControlEvents::TouchUpInside);
    contentView()->addSubview(view);
    imgv = TLBImageView::getWithFrame(CGRectZero);
    contentView()->addSubview(imgv);
    imgvHot = std::make_shared<UIImageView>();
    imgvHot->initWithFrame(CGRectZero);
    imgvHot->setImage(UIImage::imageNamed("Crowdfunding_Hot"));
    // A child of the picture, so its frame is relative to the picture's corner and not to the
    // cell's.
    imgv->addSubview(imgvHot);
    labName = noticeLabel(15, NSTextAlignment::Left);
    labName->setTextColor(dark);
    labProjectNum = noticeLabel(12, NSTextAlignment::Left);
    labProjectNum->setTextColor(grey);
    progressView = TLProgressView::getProgressVWithFrame(CGRectZero);
    progressView->setTintColor(blue);
    progressView->trackTintColor = line;
    labPercentage = noticeLabel(13, NSTextAlignment::Left);
    labPercentage->setTextColor(blue);
    imgvProjStateFoot = std::make_shared<UIImageView>();
    imgvProjStateFoot->initWithFrame(CGRectZero);
    imgvProjStateFoot->setImage(UIImage::imageNamed("Crowdfunding_Tag"));
    labProjState = noticeLabel(10, NSTextAlignment::Center);
    labProjState->setTextColor(UIColor::whiteColor());
    labProjState->setBackgroundColor(ControlStyle::rgbColor(133, 191, 233));
    labProjState->layer()->cornerRadius = 2;
    // Without clipping, the label's background could be drawn past the rounded corners.
    labProjState->setClipsToBounds(true);
    labSupNumber = noticeLabel(15, NSTextAlignment::Left, UIFont::fontWithName("Arial", 15));
    labRaiseNumber = noticeLabel(15, NSTextAlignment::Center, UIFont::fontWithName("Arial", 15));
    labLeftDays = noticeLabel(15, NSTextAlignment::Right);
    for (auto& figure : { labSupNumber, labRaiseNumber, labLeftDays })
        figure->setTextColor(dark);
    labSupport = noticeLabel(12, NSTextAlignment::Left);
    labRaise = noticeLabel(12, NSTextAlignment::Center);
    labLeft = noticeLabel(12, NSTextAlignment::Right);
    for (auto& title : { labSupport, labRaise, labLeft })
        title->setTextColor(grey);
    for (const Ref<UIView>& part :
        std::initializer_list<Ref<UIView>> { labName, labProjectNum, progressView, labPercentage, imgvProjStateFoot,
            labProjState, labSupNumber, labRaiseNumber, labLeftDays, labSupport, labRaise, labLeft })
        contentView()->addSubview(part);
    // Loops over pointers to the members, because copies of the still empty references would leave
    // the members null.
    for (auto* separator : { &viewDivider, &viewSeparatorLeft, &viewSeparatorRight }) {
        *separator = std::make_shared<UIView>();
        (*separator)->initWithFrame(CGRectZero);
        (*separator)->setBackgroundColor(line);
        contentView()->addSubview(*separator);
    }
    btnGoSupport
        = TLBButton::getTypeB21WithFrame(CGRectZero, { protectedSelf, &TLMZCNTabViewCell::btnSupportClick }, "去支持");
    btnCancelNoti
        = TLBButton::getTypeB40WithFrame(CGRectZero, { protectedSelf, &TLMZCNTabViewCell::btnCancelClick }, "取消关注");
    contentView()->addSubview(btnGoSupport);
    contentView()->addSubview(btnCancelNoti);
}

// The model and its captions change together. Null is accepted: the texts already shown stay as
// they are, and a confirmed unfollow then does nothing.
void TLMZCNTabViewCell::setModelPageList(const Ref<TLMZCNPageListModel>& project)
{
    modelPageList = project;
    modelShowMsg = project ? project->showInfo : nullptr;
    setSubViewsValue();
}

void TLMZCNTabViewCell::setSubViewsValue()
{
    if (!modelPageList)
        return;
    const auto& project = *modelPageList;
    // A project without captions gets an empty set, so the units and titles are blank and the
    // figures still show.
    auto show = modelShowMsg ? modelShowMsg : std::make_shared<TLMZCNShowMsgModel>();
    // The picture arrives later, when the cell may be gone, so the handler holds the image view
    // weakly.
    WeakRef<TLBImageView> weakPicture = imgv;
    imgv->setImageURL(
        project.imgPath,
        [weakPicture](const Ref<UIImage>& image) {
            if (auto picture = weakPicture.lock()) {
                picture->setImage(image);
                picture->contentMode = UIViewContentMode::ScaleAspectFit;
            }
        },
        [](const Error&) {});
    imgvHot->setHidden(project.packageStat != "020");
    labName->setText(project.packageSnm);
    labProjectNum->setText("项目编号 : " + TLMZCPagedListVC::shownNumber(project.packageNo));
    // The bar needs a whole number, while the label below keeps the server's text: "45" with the
    // unit "%" sets the bar to 45 and reads "45%".
    progressView->setCurrentProgress(JsonDescription::intValue(Json(project.packagePro)));
    labPercentage->setText(project.packagePro + show->packageProUnit);
    labProjState->setText(project.packageStatNm);
    labSupNumber->setText(project.supportCount);
    // Here the unit goes before the figure, unlike the percentage: "¥" and "1200" give "¥1200".
    labRaiseNumber->setText(show->packageFinishAmountUnit + project.packageFinishAmount);
    labLeftDays->setText(project.leftTm);
    labSupport->setText(std::string("支持人数"));
    labRaise->setText(show->packageFinishAmountTitle);
    labLeft->setText(show->leftTmTitle);
    // Only these two states offer the support button. layoutSubviews reads this flag to place the
    // cancel button.
    btnGoSupport->setHidden(project.packageStat != "030" && project.packageStat != "070");
    // The percentage and the badge are sized to their texts, so new values need a new layout.
    setNeedsLayout();
}

void TLMZCNTabViewCell::layoutSubviews()
{
    SBTableViewCell::layoutSubviews();
    double width = noticeCellWidth();
    imgv->setFrame(CGRectMake(15, 15, 80, 80));
    if (auto hot = imgvHot->image())
        imgvHot->setFrame(CGRectMake(0, 16, hot->size().width * 0.7, hot->size().height * 0.7));
    // The name's line height drives the rows below it. At 18, the name covers 14 to 32, the
    // project number 40 to 53, and the bar starts at 88.
    double nameHeight = UIFont::systemFontOfSize(15)->lineHeight();
    labName->setFrame(CGRectMake(105, 14, width - 105, nameHeight));
    labProjectNum->setFrame(CGRectMake(105, CGRectGetMaxY(labName->frame()) + 8, width - 105, nameHeight - 5));
    double barTop = CGRectGetMaxY(labProjectNum->frame()) + 35;
    progressView->setFrame(CGRectMake(105, barTop, width - 120, 6));
    auto percentage = noticeTextSize(labPercentage->text(), labPercentage->font());
    // Placed upwards from the bar, so its bottom edge stays 7 points above it whatever the text
    // height.
    labPercentage->setFrame(CGRectMake(105, barTop - 7 - percentage.height, percentage.width, percentage.height));
    auto state = noticeTextSize(labProjState->text(), labProjState->font());
    // Leaves 10 points on either side of the centred text. The badge keeps its right edge 15
    // points from the screen's and grows to the left.
    double badgeWidth = state.width + 20;
    labProjState->setFrame(CGRectMake(width - 15 - badgeWidth, 60, badgeWidth, state.height + 7));
    // Hangs centred under the badge, touching its bottom edge, so the badge must be placed first.
    if (auto foot = imgvProjStateFoot->image())
        imgvProjStateFoot->setFrame(CGRectMake(CGRectGetMidX(labProjState->frame()) - foot->size().width / 2,
            CGRectGetMaxY(labProjState->frame()), foot->size().width, foot->size().height));
    // Three equal columns between margins of 15: at a width of 375 each is 115 wide, starting at
    // 15, 130 and 245 and ending at 360.
    double column = (width - 30) / 3;
    const Ref<TLBLabel> figures[] = { labSupNumber, labRaiseNumber, labLeftDays };
    const Ref<TLBLabel> titles[] = { labSupport, labRaise, labLeft };
    for (int index = 0; index < 3; ++index) {
        figures[index]->setFrame(CGRectMake(15 + column * index, 115, column, 18));
        titles[index]->setFrame(CGRectMake(15 + column * index, 133, column, 18));
    }
    viewSeparatorLeft->setFrame(CGRectMake(width / 3 - 7, 115, 0.5, 35));
    viewSeparatorRight->setFrame(CGRectMake(2 * width / 3, 115, 0.5, 35));
    viewDivider->setFrame(CGRectMake(15, 170, width - 15, 0.5));
    // The tap area stops at the divider, so a touch beside the buttons below does not open the
    // project.
    view->setFrame(CGRectMake(0, 0, width, CGRectGetMaxY(viewDivider->frame())));
    double buttonTop = CGRectGetMaxY(viewDivider->frame()) + 8;
    btnGoSupport->setFrame(CGRectMake(width - 105, buttonTop, 90, 31));
    // At a width of 375 the support button starts at 270. The cancel button takes that place when
    // it is hidden, and otherwise starts at 170, leaving a gap of 10.
    btnCancelNoti->setFrame(
        CGRectMake(btnGoSupport->isHidden() ? width - 105 : width - 105 - 10 - 90, buttonTop, 90, 31));
}

void TLMZCNTabViewCell::viewTaped(UIControl&)
{
    // Holds the cell during the call, since the listener may reload the table and let go of it.
    auto protectedSelf = self<TLMZCNTabViewCell>();
    if (auto listener = delegate.lock())
        listener->myZCNTabViewCellGoSupport(*this, indexPath());
}

void TLMZCNTabViewCell::btnSupportClick(UIControl& sender) { viewTaped(sender); }

// Only asks; the request is sent from customAlertViewClickedButtonAtIndex once the user confirms.
void TLMZCNTabViewCell::btnCancelClick(UIControl&)
{
    auto alert = std::make_shared<TLCusomAlertView>();
    alert->initWithContentView(nullptr, std::nullopt, std::string("确认取消关注的项目?"), false,
        std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLMZCNTabViewCell>()), std::string("取消"),
        { std::string("确定") });
    alert->setMessageTextAlignment(NSTextAlignment::Center);
    alert->show();
}

void TLMZCNTabViewCell::customAlertViewClickedButtonAtIndex(TLCusomAlertView&, long buttonIndex)
{
    // Index 1 is the confirm button, listed after the cancel title. Any other index leaves the
    // project followed.
    if (buttonIndex != 1 || !modelPageList)
        return;
    // A cell has at most one unfollow request running; a new one replaces the old.
    if (reqCancelNotice) {
        reqCancelNotice->cancelRequest();
        reqCancelNotice = nullptr;
    }
    auto request = std::make_shared<TLMZCNCancelNoticeRequest>();
    request->packageNo = modelPageList->packageNo;
    reqCancelNotice = request;
    // The project unfollowed, not the cell's row: a reload meanwhile may have given the cell another.
    auto project = modelPageList;
    // The cell owns the request, so a strong reference in its handler could keep both alive.
    WeakRef<TLMZCNTabViewCell> weakSelf = self<TLMZCNTabViewCell>();
    request->reqVirtualWithView(
        superview(), 0,
        [weakSelf, project](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // The row is read when the reply arrives, whereas the project number comes from the
            // project captured at sending.
            if (auto listener = strongSelf->delegate.lock())
                listener->myZCNTabViewCellCancelNotice(*strongSelf, strongSelf->indexPath(), project->packageNo);
            // Recorded only after success and while the cell still exists, whether or not a
            // listener is there.
            TLZCMaiMa::ZCMyZCNoticeProject(Json(project->packageSnm), true);
        },
        [](TLBaseDataRequest&) {});
}
