/*
 * Puts one ticket card into a table cell: the card is created with the cell, refilled by each
 * setContent, and its resulting height is handed back for the row.
 */
#include "src/cinema/orders/TLTodayMyMovieCell.h"

#include "src/cinema/orders/TLWodeDianYingPiaoXinXiView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLTodayMyMovieCell)

void TLTodayMyMovieCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::Gray;
    movieDetailView = std::make_shared<TLWodeDianYingPiaoXinXiView>();
    // The 220 is only a starting height; filling the card replaces it with the height of its
    // content.
    movieDetailView->initWithFrame(CGRectMake(0, 0, UIScreen::mainScreen()->bounds().size.width, 220));
    contentView()->addSubview(movieDetailView);
}

double TLTodayMyMovieCell::setContent(const Ref<TLOrderListItem>& order)
{
    movieDetailView->setContent(order);
    return movieDetailView->frame().size.height;
}

void TLTodayMyMovieCell::setBackgroundViewColor(const Ref<UIColor>& color)
{
    movieDetailView->setBackgroundViewColor(color);
}
