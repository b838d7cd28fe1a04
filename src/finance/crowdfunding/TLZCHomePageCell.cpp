/*
 * Draws a project card and keeps its cities bubble in step with the project it shows.
 * setModelPageList stores the project and its captions, setSubViewsValue writes them into the
 * views, and layoutSubviews then places everything from layoutWidth(). The button and the
 * rebinding of a card both go through showViewMap, which records the bubble's state in the
 * project. The wider home card changes only the width and the way the model comes in.
 */
#include "src/finance/crowdfunding/TLZCHomePageCell.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/crowdfunding/TLFZCListMapView.h"
#include "src/finance/crowdfunding/TLZCHPPageListModel.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLZCHomePageCell)
TULO_REGISTER_CLASS(TLZCNewHomePageCell)

namespace {

// The one grey value serves as red, green and blue. The frame stays empty until layoutSubviews
// sets it.
Ref<TLBLabel> cardLabel(UIView& parent, const Ref<UIFont>& font, double grey, NSTextAlignment alignment)
{
    auto label = TLBLabel::getWithFrame(CGRectZero, "", UIColor::colorWithRed(grey, grey, grey, 1), font, alignment);
    parent.addSubview(label);
    return label;
}

}

TLZCHomePageCell::~TLZCHomePageCell()
{
    // A bubble still open is closed together with its card.
    if (viewMap)
        viewMap->close();
}

double TLZCHomePageCell::layoutWidth() const { return financeScreenWidth() - 30; }

double TLZCNewHomePageCell::layoutWidth() const { return financeScreenWidth(); }

void TLZCNewHomePageCell::setContent(const Ref<NSObject>& model)
{
    // A model of another type casts to null, and the card then shows a blank project.
    setModelPageList(std::dynamic_pointer_cast<TLZCHPPageListModel>(model));
}

void TLZCHomePageCell::initSubviews()
{
    auto& content = *contentView();
    imgv = TLBImageView::getWithFrame(CGRectZero);
    content.addSubview(imgv);
    auto hot = UIImage::imageNamed("Crowdfunding_Hot");
    // The badge takes the size of its picture, or no size when the picture can't be loaded.
    imgvHot
        = TLBImageView::getWithFrame(CGRect { 0, 0, hot ? hot->size().width : 0, hot ? hot->size().height : 0 }, hot);
    imgv->addSubview(imgvHot);

    labName = cardLabel(content, UIFont::systemFontOfSize(15), 0.2, NSTextAlignment::Left);

    btnMap = UIButton::buttonWithType(UIButtonType::Custom);
    btnMap->setImage(UIImage::imageNamed("ZC_Crowdfunding_Btn_Location"), UIControlState::Normal);
    btnMap->addTarget(self<TLZCHomePageCell>(), &TLZCHomePageCell::btnMapClick, UIControlEvents::TouchUpInside);
    content.addSubview(btnMap);

    viewDivider = std::make_shared<UIView>();
    viewDivider->initWithFrame(CGRectZero);
    viewDivider->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    content.addSubview(viewDivider);

    imgvNotice = std::make_shared<UIImageView>();
    imgvNotice->initWithFrame(CGRectZero);
    content.addSubview(imgvNotice);
    // Both notice labels sit inside imgvNotice, so their frames in layoutSubviews count from the
    // badge's corner, not from the card's.
    labNoticeNum = cardLabel(*imgvNotice, UIFont::fontWithName("Arial", 10), 0.4, NSTextAlignment::Right);
    labNotice = cardLabel(*imgvNotice, UIFont::systemFontOfSize(9), 0.4, NSTextAlignment::Right);
    labNotice->setText("关注");

    auto figure = UIFont::fontWithName("Arial", 15);
    labSupNumber = cardLabel(content, figure, 0.2, NSTextAlignment::Left);
    labRaiseNumber = cardLabel(content, figure, 0.2, NSTextAlignment::Center);
    labLeftDays = cardLabel(content, figure, 0.2, NSTextAlignment::Right);
    auto caption = UIFont::systemFontOfSize(12);
    labSupport = cardLabel(content, caption, 0.6, NSTextAlignment::Left);
    labRaise = cardLabel(content, caption, 0.6, NSTextAlignment::Center);
    labLeft = cardLabel(content, caption, 0.6, NSTextAlignment::Right);
}

void TLZCHomePageCell::setModelPageList(const Ref<TLZCHPPageListModel>& model)
{
    modelPageList = model;
    // Must be renewed with the project, or a reused card would show the previous project's units
    // and captions.
    modelShowMsg = model ? model->showInfo : nullptr;
    setSubViewsValue();
}

void TLZCHomePageCell::setSubViewsValue()
{
    // Without a project a blank one stands in, so a reused card loses its old texts. Its
    // enumShowMap is 0, which also hides the button and closes the bubble.
    auto project = modelPageList ? modelPageList : std::make_shared<TLZCHPPageListModel>();
    imgv->setImageURL(project->imgPath);
    imgvHot->setHidden(project->packageStat != "020");
    labName->setText(project->packageSnm);
    if (project->enumShowMap == 0) {
        btnMap->setHidden(true);
        showViewMap(false);
    } else {
        btnMap->setHidden(false);
        // modelPageList is already the new project here. Closing the old bubble therefore writes
        // no state into the previous project, which keeps its 1 and opens again when it is next
        // shown.
        showViewMap(project->enumShowMap == 1);
    }
    // layoutSubviews may have put a stretched picture here for a longer count, so each project
    // starts again from the plain one.
    imgvNotice->setImage(UIImage::imageNamed("Crowdfunding_Btn_Add01"));
    labNoticeNum->setText(project->attentionCount);
    // A project without captions shows its bare figures and no captions.
    auto captions = modelShowMsg ? modelShowMsg : std::make_shared<TLZCHPShowMsgModel>();
    labSupNumber->setText(project->packagePro + captions->packageProUnit);
    // The unit stands before the raised amount, but after the other two figures.
    labRaiseNumber->setText(captions->packageFinishAmountUnit + project->packageFinishAmount);
    labLeftDays->setText(project->leftTm + captions->leftTmUnit);
    labSupport->setText(captions->packageProTitle);
    labRaise->setText(captions->packageFinishAmountTitle);
    labLeft->setText(captions->leftTmTitle);
    // The badge's width depends on the count and the name's left edge on the button, so new values
    // need a new layout.
    setNeedsLayout();
}

void TLZCHomePageCell::layoutSubviews()
{
    TLFZCHomePageBaseCell::layoutSubviews();
    auto width = layoutWidth();
    // All the rows below hang on this height. At a width of 345 the picture is 207 high, the
    // divider lies at 252, the figures start at 262 and the captions at 284.
    auto pictureHeight = width * 0.6;
    imgv->setFrame(CGRect { 0, 0, width, pictureHeight });
    // The button covers 7 to 35, so the name starts at 35 beside it and moves back to 10 when it
    // is hidden.
    double nameX = btnMap->isHidden() ? 10 : 35;
    labName->setFrame(CGRect { nameX, pictureHeight, width - nameX, 45 });
    btnMap->setFrame(CGRect { 7, pictureHeight + 9, 28, 28 });
    viewDivider->setFrame(CGRect { 0, pictureHeight + 45, width, 0.5 });

    auto count = TLBExtension::tlSizeWithFont(labNoticeNum->text(), labNoticeNum->font(), CGSize { 10000, 10000 }, 0);
    auto badge = UIImage::imageNamed("Crowdfunding_Btn_Add01");
    CGSize badgeSize = badge ? badge->size() : CGSize { 0, 0 };
    double badgeWidth = badgeSize.width;
    // The count needs its own width plus 15. A count 30 wide on a badge picture 40 wide stretches
    // the badge to 45; a picture of 45 or more stays as it is.
    if (badge && badgeSize.width < count.width + 15) {
        imgvNotice->setImage(badge->stretchableImageWithLeftCapWidth(35, 20));
        badgeWidth = count.width + 15;
    }
    imgvNotice->setFrame(CGRect { width - badgeWidth, 10, badgeWidth, badgeSize.height });
    // The count ends 5 before the badge's right edge, whatever its width.
    labNoticeNum->setFrame(CGRect { badgeWidth - 5 - count.width, 7, count.width, count.height });
    // Text and font repeat those given to labNotice in initSubviews; change them together, or the
    // measured size no longer fits the label.
    auto noticeSize = TLBExtension::tlSizeWithFont("关注", UIFont::systemFontOfSize(9), CGSize { 10000, 10000 }, 0);
    // Lines up the right edge of the word with that of the count above it.
    labNotice->setFrame(CGRect { CGRectGetMaxX(labNoticeNum->frame()) - noticeSize.width,
        CGRectGetMaxY(labNoticeNum->frame()), noticeSize.width, noticeSize.height });

    // Three equal columns between margins of 10: a width of 345 gives about 108.3 each, starting
    // at 10, 118.3 and 226.7.
    auto column = (width - 20) / 3;
    Ref<TLBLabel> figures[] = { labSupNumber, labRaiseNumber, labLeftDays };
    Ref<TLBLabel> captions[] = { labSupport, labRaise, labLeft };
    for (int index = 0; index < 3; ++index) {
        figures[index]->setFrame(CGRect { 10 + column * index, pictureHeight + 55, column, 22 });
        captions[index]->setFrame(CGRect { 10 + column * index, pictureHeight + 77, column, 22 });
    }
}

void TLZCHomePageCell::btnMapClick(UIControl&)
{
    // The button's selected state is the switch: it is flipped first, and showViewMap then follows
    // it.
    btnMap->setSelected(!btnMap->isSelected());
    showViewMap(btnMap->isSelected());
}

void TLZCHomePageCell::showViewMap(bool show)
{
    if (show) {
        btnMap->setSelected(true);
        // Opening while a bubble is already there replaces it, so the card does not collect
        // bubbles.
        if (viewMap)
            viewMap->close();
        auto button = btnMap->frame();
        viewMap = std::make_shared<TLFZCListMapView>();
        // Placed from the button's frame: with the button at x 7 and 28 wide, its middle is 21 and
        // the bubble starts at 12, overlapping the button's bottom by 5.
        viewMap->initWithFrame(CGRect { CGRectGetMidX(button) - 9, CGRectGetMaxY(button) - 5, 0, 24 });
        viewMap->setTitle(modelPageList ? modelPageList->supportCity : std::string());
        viewMap->model = modelPageList;
        viewMap->btnMap = btnMap;
        if (modelPageList)
            modelPageList->enumShowMap = 1;
        contentView()->addSubview(viewMap);
        return;
    }
    btnMap->setSelected(false);
    // State 0 has to stay 0. Turning it into 2 would bring the button back for a project without
    // cities.
    if (modelPageList && modelPageList->enumShowMap != 0)
        modelPageList->enumShowMap = 2;
    if (viewMap) {
        viewMap->close();
        viewMap = nullptr;
    }
}
