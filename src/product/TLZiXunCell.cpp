/*
 * Shows one asked question in a row whose lower part moves with the heights of its texts.
 * initViews creates the views, with fixed frames for the header and the goods and provisional ones
 * below them. setCellDict only stores the question and asks for a layout; layoutSubviews then
 * fills in the texts and stacks them downwards from y 140. heightOfCell adds up the same offsets
 * from the JSON alone, so a gap, font size or text width changed in one must change in the other,
 * or the row and its content no longer fit.
 */
#include "src/product/TLZiXunCell.h"

#include "src/product/ProductRequestSupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"

#include <cmath>

TULO_REGISTER_CLASS(TLZiXunCell)

namespace {

// The header's 44 points, the goods area's 84 and a gap of 12.
constexpr double myConsultTextTop = 140; // Points.
// The icon's left edge at 14, its 15 points and a gap of 10. The texts are the screen's width less
// 54 wide: these 39 and a right margin of 15.
constexpr double myConsultTextX = 39;
constexpr double myConsultIcon = 15;

double myConsultWidth() { return UIScreen::mainScreen()->bounds().size.width; }

// The height of one line of 14-point text, to centre the icons on the first line.
double myConsultFirstLine() { return TLZiXunCell::textHeight("测试", 14, myConsultWidth()); }

Ref<TLBLabel> myConsultLabel(const Ref<UIView>& host, const CGRect& frame, int grey, double fontSize)
{
    auto label = TLBLabel::getWithFrame(
        frame, "", ControlStyle::rgbColor(grey, grey, grey), UIFont::systemFontOfSize(fontSize));
    label->numberOfLines = 0;
    host->addSubview(label);
    return label;
}

Ref<UIImageView> myConsultImage(const Ref<UIView>& host, const char* name, const CGRect& frame)
{
    auto image = std::make_shared<UIImageView>();
    image->initWithFrame(frame);
    image->setImage(UIImage::imageNamed(name));
    host->addSubview(image);
    return image;
}

}

double TLZiXunCell::textHeight(const std::string& text, double fontSize, double width)
{
    // An empty text measures 0, which callers detect with their "> 10" tests: a line of 12- or
    // 14-point text is taller than that, so failing the test means there is no text and a fixed
    // height is used instead.
    if (text.empty())
        return 0;
    auto style = NSParagraphStyle::defaultParagraphStyle()->mutableCopy();
    style->lineBreakMode = NSLineBreakMode::ByCharWrapping;
    NSAttributes attributes { { NSFontAttributeName, Value(UIFont::systemFontOfSize(fontSize)) },
        { NSParagraphStyleAttributeName, Value(style) } };
    // The line-fragment option makes the text wrap at the width instead of being measured as one
    // line. The height is bounded at 1000 points.
    return TextMetrics::boundingRectWithSize(text, CGSize { width, 1000 },
        NSStringDrawingUsesLineFragmentOrigin | NSStringDrawingUsesFontLeading, attributes)
        .size.height;
}

void TLZiXunCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    isFirstCellFltX0 = false;
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    initViews();
}

// Must run once per cell, since each call adds a further set of views. It also needs
// contentView(), hence its place after the base class's initWithStyle.
void TLZiXunCell::initViews()
{
    double width = myConsultWidth();
    auto content = contentView();
    setBackgroundColor(UIColor::whiteColor());
    labZiXunType = myConsultLabel(content, CGRect { 14, 14, width / 2, 16 }, 102, 14);
    labZiXunType->numberOfLines = 1;
    labHuiFuType = TLBLabel::getWithFrame(CGRect { width / 2, 14, width / 2 - 15, 16 }, "",
        ControlStyle::rgbColor(239, 48, 48), UIFont::systemFontOfSize(14), NSTextAlignment::Right);
    content->addSubview(labHuiFuType);
    myConsultImage(content, "line", CGRect { 14, 43, width - 14, 1 });

    // One button spans the goods area from y 44 to 128 and hosts the picture, name and arrow,
    // whose frames are therefore relative to it.
    auto goodsArea = std::make_shared<UIButton>();
    goodsArea->initWithFrame(CGRect { 0, 44, width, 84 });
    // While this button tracks a touch, other views in the window get none, so two rows' goods
    // can't be opened at once.
    goodsArea->exclusiveTouch = true;
    goodsArea->addTarget(self<TLZiXunCell>(), &TLZiXunCell::lookGoodsClick, UIControlEvents::TouchUpInside);
    content->addSubview(goodsArea);
    goodsPicImgV = TLBImageView::getWithFrame(CGRect { 14, 12, 60, 60 });
    goodsPicImgV->layer()->borderWidth = 1;
    goodsPicImgV->layer()->borderColor = ControlStyle::rgbColor(229, 229, 229);
    goodsPicImgV->setBackgroundColor(UIColor::clearColor());
    goodsArea->addSubview(goodsPicImgV);
    labGoodsName = myConsultLabel(goodsArea, CGRect { 84, 12, width - 113, 60 }, 102, 14);
    myConsultImage(goodsArea, "goodsDetail_jiantou", CGRect { width - 24, 32, 9, 19 });
    myConsultImage(goodsArea, "line", CGRect { 14, 83, width - 14, 1 });

    // Half the difference between line and icon centres the icon on the question's first line: a
    // 17-point line puts it at 140 + 1 = 141.
    imgvQuestion = myConsultImage(content, "Details_question",
        CGRect { 14, myConsultTextTop + (myConsultFirstLine() - myConsultIcon) / 2, myConsultIcon, myConsultIcon });
    // The zero heights and zero y values from here on are placeholders that layoutSubviews
    // replaces.
    labZiXunQuestion = myConsultLabel(content, CGRect { myConsultTextX, myConsultTextTop, width - 54, 0 }, 102, 14);
    labZiXunQuestionDate = myConsultLabel(content, CGRect { myConsultTextX, 0, width - 54, 0 }, 153, 12);
    imgvAnswer = myConsultImage(content, "Details_answer", CGRect { 14, 0, myConsultIcon, myConsultIcon });
    labAnswer = myConsultLabel(content, CGRect { myConsultTextX, 0, width - 54, 0 }, 102, 14);
    labAnswerDate = myConsultLabel(content, CGRect { myConsultTextX, 0, width - 54, 0 }, 153, 12);
    footerView = std::make_shared<UIView>();
    footerView->initWithFrame(CGRect { 0, 0, width, 10 });
    footerView->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    content->addSubview(footerView);
}

void TLZiXunCell::setCellDict(const Json& question)
{
    // Anything but an object becomes an empty one, so the lookups in layoutSubviews always work on
    // an object.
    cellDict = question.is_object() ? question : Json::object();
    setNeedsLayout();
}

void TLZiXunCell::lookGoodsClick(UIControl&)
{
    // Hands over the whole question, not just its goods; without a handler the tap does nothing.
    if (lookGoods)
        lookGoods(cellDict);
}

void TLZiXunCell::layoutSubviews()
{
    SBTableViewCell::layoutSubviews();
    double width = myConsultWidth();
    double textWidth = width - 54;
    labZiXunType->setText(JsonField::textOrNumber(cellDict, "category"));
    auto status = JsonField::textOrNumber(cellDict, "returnStatus");
    labHuiFuType->setText(status == "Y" ? "已回复" : "未回复");
    auto picture = cellDict.find("skuThumbImgUrl");
    if (picture != cellDict.end() && picture->is_string() && !picture->get<std::string>().empty())
        goodsPicImgV->setImageURL(picture->get<std::string>());
    labGoodsName->setText(JsonField::textOrNumber(cellDict, "skuName"));
    labZiXunQuestion->setText(JsonField::textOrNumber(cellDict, "questionContent"));
    labZiXunQuestionDate->setText(JsonField::textOrNumber(cellDict, "questionTime"));
    labAnswer->setText(JsonField::textOrNumber(cellDict, "returnArray"));
    labAnswerDate->setText(JsonField::textOrNumber(cellDict, "replyTime"));

    double question = textHeight(labZiXunQuestion->text(), 14, textWidth);
    labZiXunQuestion->setFrame(CGRect { myConsultTextX, myConsultTextTop, textWidth, std::ceil(question) });
    // Places the date 11 points below the question. A question 33.4 high is rounded to 34, giving
    // 140 + 34 + 11 = 185; without text, 166 stands for a 15-point line.
    double y = question > 10 ? myConsultTextTop + std::ceil(question) + 11 : 166;
    double date = std::ceil(textHeight(labZiXunQuestionDate->text(), 12, textWidth));
    labZiXunQuestionDate->setFrame(CGRect { myConsultTextX, y, textWidth, date });
    y += date;

    // An unanswered question skips this block, so the footer follows the question's date directly.
    bool answered = status != "N";
    imgvAnswer->setHidden(!answered);
    labAnswer->setHidden(!answered);
    labAnswerDate->setHidden(!answered);
    if (answered) {
        y += 15;
        imgvAnswer->setFrame(
            CGRect { 14, y + (myConsultFirstLine() - myConsultIcon) / 2, myConsultIcon, myConsultIcon });
        double answer = textHeight(labAnswer->text(), 14, textWidth);
        labAnswer->setFrame(CGRect { myConsultTextX, y, textWidth, std::ceil(answer) });
        // Continuing from 185: a 15-point date leads to 200 and the gap to 215, a 17-point answer
        // to 243, and a 15-point reply time to 258. The footer then covers 270 to 280.
        y += (answer > 10 ? std::ceil(answer) : 15) + 11;
        double reply = textHeight(labAnswerDate->text(), 12, textWidth);
        labAnswerDate->setFrame(CGRect { myConsultTextX, y, textWidth, std::ceil(reply) });
        y += reply > 10 ? std::ceil(reply) : 15;
    }
    footerView->setFrame(CGRect { 0, y + 12, width, 10 });
}

// Needs no cell, so a list can ask for the height before building one.
double TLZiXunCell::heightOfCell(const Json& question)
{
    Json dict = question.is_object() ? question : Json::object();
    double textWidth = myConsultWidth() - 54;
    double asked = textHeight(JsonField::textOrNumber(dict, "questionContent"), 14, textWidth);
    double height = asked > 10 ? std::ceil(asked) + 151 : 166;
    double date = textHeight(JsonField::textOrNumber(dict, "questionTime"), 12, textWidth);
    height += date > 10 ? std::ceil(date) : 15;
    if (JsonField::textOrNumber(dict, "returnStatus") != "N") {
        double answer = textHeight(JsonField::textOrNumber(dict, "returnArray"), 14, textWidth);
        double reply = textHeight(JsonField::textOrNumber(dict, "replyTime"), 12, textWidth);
        // The reply time is added unrounded, as the final ceil rounds it. With the heights traced
        // in layoutSubviews and a reply time of 14.3: 200 + 15 + 17 + 11 + 14.3 + 22 = 279.3, so
        // 280, where the footer ends.
        height += 15 + (answer > 10 ? std::ceil(answer) : 15) + 11 + (reply > 10 ? reply : 15);
    }
    return std::ceil(height + 12 + 10);
}
