/*
 * Shows one shop in a row whose subviews are created once, with empty frames, and filled again for
 * each model the row is given. Positions come from layoutSubviews alone, which setModelDPSearch
 * requests after changing the content.
 */
#include "src/shops/TLFDPSearchCell.h"

#include "src/shops/ShopValues.h"
#include "src/shops/TLMDPSearch.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/QXLikeStarView.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFDPSearchCell)

float TLFDPSearchCell::starsForScore(const std::string& score)
{
    // A shop without a score gets full stars, not none.
    if (score.empty() || score == "null")
        return 5;
    // The text is wrapped as a JSON string, not parsed as a JSON document. The number read from it
    // is then clamped: 7 gives 5 stars, -1 gives 0.
    float value = JsonDescription::floatValue(Json(score));
    if (value < 0)
        return 0;
    return value > 5 ? 5 : value;
}

void TLFDPSearchCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    imgv = TLBImageView::getWithFrame(CGRect {});
    contentView()->addSubview(imgv);
    labName = TLBLabel::getWithFrame(CGRect {});
    labName->setTextColor(ControlStyle::darkGrey());
    labName->setFont(UIFont::systemFontOfSize(15));
    contentView()->addSubview(labName);
    // The address and the grade are asides under the dark name, in the store's secondary grey: the paler grey of a
    // disabled control cannot be read on the white row.
    labAddress = TLBLabel::getWithFrame(CGRect {});
    labAddress->setTextColor(ControlStyle::placeholderGrey());
    labAddress->setFont(UIFont::systemFontOfSize(13));
    contentView()->addSubview(labAddress);
    viewStar = std::make_shared<QXLikeStarView>();
    viewStar->initWithPoint(CGPoint {}, 5, "movie_star", "movie_starBack");
    viewStar->showStarNum(0);
    contentView()->addSubview(viewStar);
    labGrade = TLBLabel::getWithFrame(CGRect {});
    labGrade->setTextColor(ControlStyle::placeholderGrey());
    labGrade->setFont(UIFont::systemFontOfSize(11));
    contentView()->addSubview(labGrade);
}

void TLFDPSearchCell::layoutSubviews()
{
    SBTableViewCell::layoutSubviews();
    double width = ShopValues::screenWidth();
    imgv->setFrame(CGRectMake(10, 15, width * 0.3125, 50));
    // On a screen 320 wide the logo takes 100 points, so the text column starts at 120 and is 200
    // wide.
    double x = 10 + width * 0.3125 + 10;
    labName->setFrame(CGRectMake(x, 15, width - x, 20));
    labAddress->setFrame(CGRectMake(x, 15 + 20 + 6, width - x, 17));
    // The star view keeps the size it has and is only moved; the grade then starts 5 points after
    // its right edge.
    CGRect star = viewStar->frame();
    star.origin = CGPoint { x, 41 + 17 + 6 };
    viewStar->setFrame(star);
    double gradeX = star.origin.x + star.size.width + 5;
    labGrade->setFrame(CGRectMake(gradeX, star.origin.y, width - gradeX, 14));
}

void TLFDPSearchCell::setModelDPSearch(const Ref<TLMDPSearch>& model)
{
    modelDPSearch = model;
    // A null model is stored, but the subviews keep what they showed before.
    if (!model)
        return;
    imgv->setImageURL(model->icon);
    labName->setText(model->name);
    labAddress->setText(model->addr);
    viewStar->showStarNum(starsForScore(model->score));
    // The text carries the score as received, without the clamping of the stars: a score of 7
    // reads 7 beside five stars.
    labGrade->setText(model->score + "分");
    setNeedsLayout();
}
