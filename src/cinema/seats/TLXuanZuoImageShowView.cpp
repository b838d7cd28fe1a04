/*
 * Fetches a cinema's films page by page and lays them out as rows of a rotated table, so that rows
 * become columns of posters. initWithFrame builds the views, puts the start film into items and
 * sends the first request; requestFinished appends each page to items, which the data source
 * methods read directly, so a change to items needs a reloadData. A tap and the first reply both
 * go through chooseRow, which records selectIndex, tells the delegate and scrolls. The scroll
 * callbacks lead to loadMoreWhenAtTheEnd. Only the request held in movieListRequest counts:
 * replies to another one are dropped.
 */
#include "src/cinema/seats/TLXuanZuoImageShowView.h"

#include "src/cinema/api/JSON.h"
#include "src/cinema/api/TLHomeMovieListModel.h"
#include "src/cinema/api/TLMovieDetailModel.h"
#include "src/cinema/api/TLMovieHomePageRequest.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIActivityIndicatorView.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

TULO_REGISTER_CLASS(TLXuanZuoImageShowView, TULO_PROPERTY(cinameID), TULO_PROPERTY(cityRegionId))

namespace {

constexpr const char* noFilmNotice = "scllorViewMovieEmtpy";
// Tags by which the poster and the badge of a reused cell are found again. They must differ from
// each other and from 0, the tag a view has by default.
constexpr long posterTag = 11;
constexpr long badgeTag = 12;

// Turns the detail model into a list item, so that the start film can stand in items beside the
// films from the server. Fields not copied here keep the list item's defaults, the grade is
// narrowed to float, and filmFavoriteStatus arrives as hasColect.
Ref<TLHomeMovieListItem> stripFilmOf(const TLMovieDetailItem& film)
{
    auto item = std::make_shared<TLHomeMovieListItem>();
    item->filmName = film.filmName;
    item->filmID = film.filmID;
    item->filmSmallPhoto = film.filmSmallPhoto;
    item->filmMiddlePhoto = film.filmMiddlePhoto;
    item->filmLargePhoto = film.filmLargePhoto;
    item->filmGrade = static_cast<float>(film.filmGrade);
    item->filmReview = film.filmReview;
    item->filmDimensional = film.filmDimensional;
    item->filmType = film.filmType;
    item->filmShowStatus = film.filmShowStatus;
    item->filmShowDate = film.filmShowDate;
    item->filmFavoriteCount = film.filmFavoriteCount;
    item->hasColect = film.filmFavoriteStatus;
    return item;
}

}

TLXuanZuoImageShowView::~TLXuanZuoImageShowView()
{
    // An unanswered request is cancelled along with the strip that would have taken its reply.
    if (movieListRequest)
        movieListRequest->cancelRequest();
}

void TLXuanZuoImageShowView::initWithFrame(
    const CGRect& frame, const std::string& cinema, const std::string& city, const Ref<TLMovieDetailItem>& firstFilm)
{
    UIView::initWithFrame(frame);
    cinameID = cinema;
    cityRegionId = city;
    double width = frame.size.width;
    double height = frame.size.height;
    // A table as high as the strip is wide, turned a quarter to the left and moved so that its centre falls on the
    // strip's: its rows run from left to right.
    tableView = std::make_shared<UITableView>();
    // A strip of 355 by 105 gets a table 105 wide and 355 high, centred at (52.5, 177.5); the
    // shift of (125, -125) brings that centre to (177.5, 52.5). The rotation comes first in the
    // concatenation, so the shift runs along the strip's own axes.
    tableView->initWithFrame(CGRectMake(0, 0, height, width), UITableViewStyle::Plain);
    tableView->setTransform(CGAffineTransformConcat(CGAffineTransformMakeRotation(-std::numbers::pi / 2),
        CGAffineTransformMakeTranslation((width - height) / 2, -(width - height) / 2)));
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    tableView->showsVerticalScrollIndicator = false;
    tableView->showsHorizontalScrollIndicator = false;
    tableView->bounces = true;
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLXuanZuoImageShowView>()));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLXuanZuoImageShowView>()));
    addSubview(tableView);

    double screenWidth = UIScreen::mainScreen()->bounds().size.width;
    indicator = std::make_shared<UIActivityIndicatorView>();
    indicator->initWithActivityIndicatorStyle(UIActivityIndicatorViewStyle::Gray);
    indicator->setCenter(CGPointMake(screenWidth - 20, height / 2));
    addSubview(indicator);
    loadingLabel = std::make_shared<UILabel>();
    loadingLabel->initWithFrame(CGRectMake(0, 0, 60, 30));
    loadingLabel->setCenter(CGPointMake(screenWidth - 30, width / 2));
    loadingLabel->setText("加载中...");
    loadingLabel->setFont(UIFont::systemFontOfSize(13));
    loadingLabel->setTextColor(UIColor::colorWithWhite(0.6, 1));
    loadingLabel->setHidden(true);
    addSubview(loadingLabel);

    selectIndex = 0;
    // The start film is in items before any reply, so it takes row 0 and the pages are added
    // behind it. Without one, items stays empty until the server answers.
    if (firstFilm) {
        firstFilmDetail = stripFilmOf(*firstFilm);
        items = { firstFilmDetail };
    }
    firstComeIn = true;
    // Comes last, because the reply uses the table, the loading views and the flags set above.
    initRequest();
}

long long TLXuanZuoImageShowView::pageAfter(size_t films)
{
    auto shown = static_cast<long long>(films);
    // Rounds the count up to full pages and goes one further: 20 films give 39 / 20 + 1 = 2, 21
    // give 40 / 20 + 1 = 3, and none gives 19 / 20 + 1 = 1.
    return (shown + filmsPerPage - 1) / filmsPerPage + 1;
}

// With a start film the size of items cannot name the page, since that film is there before page 1
// has been fetched: a count of one would already give page 2.
void TLXuanZuoImageShowView::initRequest() { sendPage(firstFilmDetail ? 1 : pageAfter(items.size())); }

void TLXuanZuoImageShowView::sendPage(long long page)
{
    // Each page gets a new request object. The reply handlers compare its address with the
    // caller's, so a late answer to the old request changes nothing.
    if (movieListRequest)
        movieListRequest->cancelRequest();
    movieListRequest = std::make_shared<TLMovieListRequest>();
    movieListRequest->tag = listTag;
    movieListRequest->param->cityRegionID = cityRegionId;
    movieListRequest->param->filmShowStatus = 1;
    movieListRequest->param->pageNum = page;
    movieListRequest->param->pageSize = requestPageSize;
    movieListRequest->param->cinemaID = cinameID;
    movieListRequest->setNetHUDShowView(self<TLXuanZuoImageShowView>());
    movieListRequest->startFor(std::static_pointer_cast<TLFMovieRequestOwner>(self<TLXuanZuoImageShowView>()));
}

// Works on a fetched page before it is added to items, and needs firstFilmDetail to be set. If
// page 1 is A, B, C without the start film and more pages follow, A and B are shown and C waits in
// lastFilm; a page 2 of D, E then becomes C, D, E. Once the start film turns up it is removed, the
// rest of that page is kept whole, and hasFindTheFirstFilm ends these calls.
void TLXuanZuoImageShowView::findFirstFilm(std::vector<Ref<TLHomeMovieListItem>>& films, bool more)
{
    if (lastFilm)
        films.insert(films.begin(), lastFilm);
    lastFilm = films.empty() ? nullptr : films.back();
    auto found = std::find_if(films.begin(), films.end(),
        [&](const Ref<TLHomeMovieListItem>& film) { return film && film->filmID == firstFilmDetail->filmID; });
    if (found != films.end()) {
        films.erase(found);
        hasFindTheFirstFilm = true;
        return;
    }
    // The page's last film comes back in front of the next page.
    if (more && !films.empty())
        films.pop_back();
}

void TLXuanZuoImageShowView::stopLoadingLook()
{
    loadingLabel->setHidden(true);
    indicator->stopAnimating();
}

void TLXuanZuoImageShowView::requestFinished(const Json& result, TLFMovieBaseReq& request)
{
    if (&request != movieListRequest.get())
        return;
    // The delegate is called further down and may let go of the strip, so the strip holds itself
    // until the method ends.
    auto protectedSelf = self<TLXuanZuoImageShowView>();
    // loadMoreWhenAtTheEnd asks for nothing while this flag is set, so success and failure both
    // have to clear it.
    request.isLoading = false;
    auto model = std::make_shared<TLHomeMovieListModel>();
    model->initWithJSON(result);
    hasMore = model->hasMore;
    auto films = model->itemArray;
    if (!films.empty()) {
        if (firstFilmDetail && !hasFindTheFirstFilm)
            findFirstFilm(films, hasMore);
        items.insert(items.end(), films.begin(), films.end());
    } else if (items.empty()) {
        // Nothing came and nothing is shown. The method leaves before firstComeIn is cleared, so a
        // later reply with films still makes the first choice.
        NSNotificationCenter::defaultCenter().postNotificationName(noFilmNotice);
        return;
    }
    stopLoadingLook();
    tableView->reloadData();
    if (firstComeIn) {
        firstComeIn = false;
        if (!items.empty()) {
            // Selecting a row in code only marks it and does not call the table's delegate, hence
            // the separate chooseRow, which reports the film.
            tableView->selectRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0), false, UITableViewScrollPosition::None);
            chooseRow(0);
        }
        return;
    }
    // reloadData drops the table's selection, so the chosen row is marked again. The delegate is
    // not told, as the choice has not changed.
    if (selectIndex >= 0 && static_cast<size_t>(selectIndex) < items.size())
        tableView->selectRowAtIndexPath(
            NSIndexPath::indexPathForRow(selectIndex, 0), false, UITableViewScrollPosition::None);
}

void TLXuanZuoImageShowView::requestFail(const Json&, TLFMovieBaseReq& request)
{
    if (&request != movieListRequest.get())
        return;
    auto protectedSelf = self<TLXuanZuoImageShowView>();
    request.isLoading = false;
    stopLoadingLook();
    // Films already shown stay, and hasMore keeps its value, so the next scroll to the end asks
    // for the same page again.
    if (items.empty())
        NSNotificationCenter::defaultCenter().postNotificationName(noFilmNotice);
}

void TLXuanZuoImageShowView::chooseRow(long row)
{
    auto protectedSelf = self<TLXuanZuoImageShowView>();
    selectIndex = row;
    if (auto listener = delegate.lock())
        listener->imageViewDidSelectItemAtIndex(*this, row);
    // The turned table scrolls along its own y axis: row 3 goes to offset 255, which brings its
    // poster to the strip's left edge. The end of the animation calls
    // scrollViewDidEndScrollingAnimation, so a choice near the end can load the next page too.
    tableView->setContentOffset(CGPointMake(0, row * rowWidth), true);
}

long TLXuanZuoImageShowView::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(items.size());
}

Ref<UITableViewCell> TLXuanZuoImageShowView::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    auto cell = table.dequeueReusableCellWithIdentifier("cell");
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "cell");
        cell->setBackgroundColor(UIColor::clearColor());
        // Turns the content a quarter back to the right, so that posters stand upright in the
        // turned table.
        cell->contentView()->setTransform(CGAffineTransformMakeRotation(std::numbers::pi / 2));
        auto poster = TLBImageView::getWithFrame(CGRectMake(2, 2, 73, 96));
        poster->setPlaceholderImage(UIImage::imageNamed("moren-RectangleImage"));
        poster->setCommonContentMode(UIViewContentMode::ScaleAspectFill);
        poster->setClipsToBounds(true);
        poster->tag = posterTag;
        auto badge = TLBImageView::getWithFrame(CGRectMake(-2, -2, 33, 33), UIImage::imageNamed("movie_imax.png"));
        badge->tag = badgeTag;
        cell->contentView()->addSubview(poster);
        cell->contentView()->addSubview(badge);
        auto selected = std::make_shared<UIView>();
        selected->initWithFrame(CGRectMake(0, 0, 77, 103));
        selected->setBackgroundColor(UIColor::whiteColor());
        auto frameImage = std::make_shared<UIImageView>();
        frameImage->initWithFrame(CGRectMake(0, 1, 77, 103));
        if (auto image = UIImage::imageNamed("movie_selectMovie.png"))
            frameImage->setImage(image->stretchableImageWithLeftCapWidth(38, 6));
        selected->addSubview(frameImage);
        cell->setSelectedBackgroundView(selected);
    }
    // Poster and badge are set on every use, because a reused cell still carries those of the film
    // it showed before.
    auto film = objectAtindex::objectAtIndexOverstep(items, indexPath.row());
    if (auto poster = std::dynamic_pointer_cast<TLBImageView>(cell->contentView()->viewWithTag(posterTag)))
        poster->setImageURL(film ? film->filmSmallPhoto : std::string());
    if (auto badge = cell->contentView()->viewWithTag(badgeTag))
        badge->setHidden(!(film && MovieCodes::contains(film->filmDimensional, "4")));
    return cell;
}

void TLXuanZuoImageShowView::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    chooseRow(indexPath.row());
}

void TLXuanZuoImageShowView::loadMoreWhenAtTheEnd(UIScrollView& scrollView)
{
    if (&scrollView != tableView.get() || !hasMore || (movieListRequest && movieListRequest->isLoading))
        return;
    double screenWidth = UIScreen::mainScreen()->bounds().size.width;
    // Measured with the screen's width: 20 films are 1700 points long, so on a screen 375 wide the
    // next page is asked for from offset 1325.
    if (scrollView.contentOffset().y + screenWidth < static_cast<double>(items.size()) * rowWidth)
        return;
    sendPage(pageAfter(items.size()));
    loadingLabel->setHidden(false);
    indicator->startAnimating();
}

void TLXuanZuoImageShowView::scrollViewDidEndDragging(UIScrollView& scrollView, bool decelerate)
{
    // A drag that ends with speed left goes on to scrollViewDidEndDecelerating, and the check
    // waits for that.
    if (!decelerate)
        loadMoreWhenAtTheEnd(scrollView);
}

void TLXuanZuoImageShowView::scrollViewDidEndDecelerating(UIScrollView& scrollView)
{
    loadMoreWhenAtTheEnd(scrollView);
}

void TLXuanZuoImageShowView::scrollViewDidEndScrollingAnimation(UIScrollView& scrollView)
{
    loadMoreWhenAtTheEnd(scrollView);
}
