/*
 * Loads one film by firmId and builds its page from the reply, top to bottom: poster with grade
 * and facts, a strip of stills, the synopsis, and a fixed bar with one button. The details and
 * both favourite requests answer to requestFinished, which sorts them by request object. fromVc
 * decides whether there is a bar and what its button does. When a favourite is saved or cancelled,
 * the page updates its own count and heart, then calls the block its opener supplied. A user who
 * isn't logged in is sent to the login screen first, and the save resumes from the login callback.
 */
#include "src/cinema/films/TLMovieDetailVC.h"

#include "src/ShareModule/TLShareHelper.h"
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/cinema/api/TLHomeMovieListModel.h"
#include "src/cinema/api/TLMovieDetailModel.h"
#include "src/cinema/api/TLMovieDetailRequest.h"
#include "src/cinema/api/TLMoviePhotoListModel.h"
#include "src/cinema/core/MovieScreens.h"
#include "src/cinema/core/TLMovieBCLCode.h"
#include "src/cinema/core/TLMovieTabBarC.h"
#include "src/cinema/core/TLMultipleTextLabel.h"
#include "src/cinema/films/MovieToast.h"
#include "src/cinema/films/TLJuZhaoVC.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLLsitLabel.h"

#include "platform/core/NSBundle.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

TULO_REGISTER_CLASS(TLStarNumsShowView)
TULO_REGISTER_CLASS(TLMovieDetailVC, TULO_PROPERTY(firmId), TULO_PROPERTY(fromVc), TULO_PROPERTY(strPageName),
    TULO_PROPERTY(strLastVPageName), TULO_PROPERTY(detailItem),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss",
        [](TLMovieDetailVC& screen, const Values&) -> Value {
            screen.tldOp_loginSuccessAndWillDismiss();
            return {};
        }),
    TULO_METHOD("tldOp_noLoginAndCancel", [](TLMovieDetailVC& screen, const Values&) -> Value {
        screen.tldOp_noLoginAndCancel();
        return {};
    }))

namespace {

CGSize detailScreenSize() { return UIScreen::mainScreen()->bounds().size; }

// The format must take exactly one double. Longer results are cut to 63 characters.
std::string formatted(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

Ref<UIImageView> lineImage(const CGRect& frame)
{
    auto line = std::make_shared<UIImageView>();
    line->initWithFrame(frame);
    line->setImage(UIImage::imageNamed("movie_tableViewImageLine"));
    return line;
}

}

// MARK: - The grade

void TLStarNumsShowView::setNums(float grade)
{
    // A grade the reply gives as "NaN" fills no star: clamping passes NaN through, and NaN has no whole stars.
    double half = std::isnan(grade) ? 0 : std::clamp(static_cast<double>(grade), 0.0, 10.0) * 0.5;
    // Two grade points make one star. A grade of 7.5 gives half 3.75 and full 3: three whole
    // stars, a fourth cut to 0.75 * 12 = 9 wide, and a fifth left as background.
    int full = static_cast<int>(half);
    for (int position = 0; position < 5; ++position) {
        // Each call adds new views and removes none, so an instance is meant to be filled once;
        // createUpView makes a new one for every page it builds.
        auto back = std::make_shared<UIImageView>();
        back->initWithFrame(CGRectMake(position * 17, 4, 12, 12));
        back->setImage(UIImage::imageNamed("movie_starBack"));
        addSubview(back);
        // The star at position full is the partial one. For an even grade such as 8 its width
        // comes out as 0, so nothing of it shows.
        if (position > full)
            continue;
        double width = position < full ? 12 : (half - full) * 12;
        auto star = std::make_shared<UIImageView>();
        star->initWithFrame(CGRectMake(position * 17, 4, width, 12));
        star->setImage(UIImage::imageNamed("movie_star"));
        // Left alignment with clipping cuts the star off at the given width; a scaling mode would
        // squeeze the whole star into it.
        star->contentMode = UIViewContentMode::Left;
        star->setClipsToBounds(true);
        addSubview(star);
    }
    auto red = ControlStyle::rgbColor(239, 48, 48);
    auto label = std::make_shared<TLMultipleTextLabel>();
    label->initWithFrame(CGRectMake(93, 0, frame().size.width - 93, 21));
    label->setText(formatted("%.1f分", grade), UIFont::systemFontOfSize(18), red);
    label->setKeyWordTextArray({ "分" }, UIFont::systemFontOfSize(10), red);
    addSubview(label);
}

// MARK: - The screen

TLMovieDetailVC::~TLMovieDetailVC()
{
    // The requests report to this screen, so its observer entry and any request still running go
    // with it.
    NSNotificationCenter::defaultCenter().removeObserver(this);
    for (const Ref<TLFMovieBaseReq>& request :
        std::initializer_list<Ref<TLFMovieBaseReq>> { movieDetailRequest, saveFavoriteRequest, cancelFavoriteRequest })
        if (request)
            request->cancelRequest();
}

void TLMovieDetailVC::viewDidLoad()
{
    TLBaseMovieVC::viewDidLoad();
    // The scroll view has to exist before the request starts, because the reply builds the page
    // inside it.
    initNecessaryViews();
    initRequest();
}

void TLMovieDetailVC::viewWillAppear(bool animated)
{
    TLBaseMovieVC::viewWillAppear(animated);
    // Done on each appearance, not once at load, so it also applies on the way back from a pushed
    // screen.
    TLBUITools::showBottomView(false);
}

void TLMovieDetailVC::initNecessaryViews()
{
    auto size = detailScreenSize();
    view()->setBackgroundColor(UIColor::whiteColor());
    createNavBarViewWithTitle(std::string());
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLMovieDetailVC>(), &TLMovieDetailVC::btnClickBack });
    createNavRightBtnWithItem(SBNavItem(UIImage::imageNamed("nav_btn_share")),
        TLBControlAction { self<TLMovieDetailVC>(), &TLMovieDetailVC::shareBtnClicked });
    scrollView = std::make_shared<UIScrollView>();
    scrollView->initWithFrame(CGRectMake(0, 64, size.width, size.height - 64));
    scrollView->showsVerticalScrollIndicator = false;
    // Stands until the details arrive; createDetailLAbel then sets the height from the real
    // content.
    scrollView->setContentSize(CGSizeMake(size.width, 1000));
    view()->addSubview(scrollView);
}

void TLMovieDetailVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLMovieDetailVC::initRequest()
{
    // A new request object each time, so a late reply to the earlier one fails the address
    // comparison in requestFinished.
    if (movieDetailRequest)
        movieDetailRequest->cancelRequest();
    movieDetailRequest = std::make_shared<TLMovieDetailRequest>();
    movieDetailRequest->setNetHUDShowView(view());
    movieDetailRequest->filmId = firmId;
    movieDetailRequest->startFor(std::static_pointer_cast<TLFMovieRequestOwner>(self<TLMovieDetailVC>()));
}

void TLMovieDetailVC::requestFinished(const Json& result, TLFMovieBaseReq& request)
{
    auto protectedSelf = self<TLMovieDetailVC>();
    request.isLoading = false;
    // The two favourite requests are handled first because they leave the page standing; the rest
    // of the method replaces detailItem and rebuilds the page.
    if (&request == saveFavoriteRequest.get()) {
        handleFavoriteReply(result, true);
        return;
    }
    if (&request == cancelFavoriteRequest.get()) {
        handleFavoriteReply(result, false);
        return;
    }
    if (&request != movieDetailRequest.get())
        return;
    hiddenNoNetView();
    auto model = std::make_shared<TLMovieDetailModel>();
    model->initWithJSON(result);
    detailItem = model->detailItem;
    auto size = detailScreenSize();
    // A reply without a film leads to the empty view, and none of the build methods runs: they all
    // read detailItem unchecked.
    if (!detailItem) {
        showEmptyViewForText("暂无电影详情", CGRectMake(0, 64, size.width, size.height - 64));
        return;
    }
    hiddenEmptyView();
    buildPage();
}

void TLMovieDetailVC::requestFail(const Json&, TLFMovieBaseReq& request)
{
    auto protectedSelf = self<TLMovieDetailVC>();
    request.isLoading = false;
    reLoadButtonClicked = false;
    // The film's details are the page: one that got nothing shows the network view with its 重新加载.
    if (&request == movieDetailRequest.get())
        tellLoadFailure(request, detailItem != nullptr);
}

void TLMovieDetailVC::buildPage()
{
    // Walks a copy of the list, as removing a subview changes the scroll view's own list during
    // the loop.
    for (auto& subview : std::vector<Ref<UIView>>(scrollView->subviews()))
        subview->removeFromSuperview();
    superNavBarView->setIdNavTitle(detailItem->filmName);
    double factsBottom = createUpView();
    // The poster ends at 10 + 153 = 163, and the next block starts 10 below whichever column is
    // longer. Facts ending at 150 give 173, facts ending at 200 give 210.
    double top = factsBottom > 163 ? factsBottom + 10 : 173;
    // The strip reports a height of 0 when there are no stills, which tells createDetailLAbel to
    // draw a divider instead.
    double strip = setPhoneImages(top);
    createFooterView();
    createDetailLAbel(top, strip > 0);
}

// Builds the poster, the grade and the facts, and returns the bottom of the facts, from which
// buildPage places what follows.
double TLMovieDetailVC::createUpView()
{
    double width = detailScreenSize().width;
    auto poster
        = TLBImageView::getWithFrame(CGRectMake(10, 10, 103, 153), UIImage::imageNamed("moren-RectangleImage.png"));
    poster->setPlaceholderImage(UIImage::imageNamed("moren-RectangleImage"));
    poster->setCommonContentMode(UIViewContentMode::ScaleAspectFill);
    poster->setClipsToBounds(true);
    poster->setImageURL(detailItem->filmMiddlePhoto);
    // No trailer list has a source, so the poster takes no taps.
    scrollView->addSubview(poster);
    if (MovieCodes::contains(detailItem->filmDimensional, "4")) {
        auto imax = std::make_shared<UIImageView>();
        imax->initWithFrame(CGRectMake(-2, -2, 33, 33));
        imax->setImage(UIImage::imageNamed("movie_imax"));
        poster->addSubview(imax);
    }

    auto grade = std::make_shared<TLStarNumsShowView>();
    grade->initWithFrame(CGRectMake(121, 10, width - 131, 21));
    grade->setNums(static_cast<float>(detailItem->filmGrade));
    scrollView->addSubview(grade);

    auto facts = std::make_shared<TLLsitLabel>();
    facts->initWithFrame(CGRectMake(121, 36, width - 131, 100));
    facts->titleFont = UIFont::systemFontOfSize(14);
    facts->contentFont = UIFont::systemFontOfSize(14);
    facts->titleColor = ControlStyle::rgbColor(51, 51, 51);
    facts->contentColor = ControlStyle::rgbColor(102, 102, 102);
    facts->numberOfLines = 2;
    // Points at the strings in detailItem, which stays put for the length of this method, so
    // nothing is copied until a fact is used.
    std::pair<const char*, const std::string*> pairs[]
        = { { "导演:", &detailItem->filmDirector }, { "主演:", &detailItem->filmActor },
              { "类型:", &detailItem->filmCategory }, { "地区:", &detailItem->filmCountry } };
    for (auto& [title, content] : pairs) {
        // A missing fact is skipped in both arrays at once. They are matched by position, so
        // adding to just one would put later contents under the wrong titles.
        if (TLModel::isempty(*content))
            continue;
        facts->titleArray.push_back(title);
        facts->contentArray.push_back(*content);
    }
    facts->titleArray.push_back("时长:");
    facts->contentArray.push_back(detailItem->filmDuration + "分钟");
    // Comes after the fonts, colours and arrays are set, and before the frame is read for the
    // returned bottom edge.
    facts->setLabelList();
    scrollView->addSubview(facts);
    return CGRectGetMaxY(facts->frame());
}

// Returns the height taken up, or 0 when the film has no stills.
double TLMovieDetailVC::setPhoneImages(double top)
{
    if (detailItem->photoList.empty())
        return 0;
    double width = detailScreenSize().width;
    // Scales with the screen: 62 at a width of 320, 72.65 at 375. createDetailLAbel repeats this
    // formula to find the strip's bottom, so the two must change together.
    double side = width * 62 / 320;
    auto strip = std::make_shared<UIView>();
    strip->initWithFrame(CGRectMake(0, top, width, side + 20));
    strip->setBackgroundColor(ControlStyle::rgbColor(239, 239, 239));
    strip->addSubview(lineImage(CGRectMake(0, 0, width, 1)));
    strip->addSubview(lineImage(CGRectMake(0, side + 19, width, 1)));
    // Spreads four stills between a left margin of 10 and 50 kept free on the right for the count
    // and arrow. At a width of 320 the gap is (320 - 60 - 248) / 3 = 4, so the stills start at 10,
    // 76, 142 and 208 and end at 270.
    double gap = (width - 60 - 4 * side) / 3;
    double x = 10;
    // At most four stills are shown; fewer keep the same spacing and leave the rest of the strip
    // empty.
    for (size_t index = 0; index < std::min<size_t>(4, detailItem->photoList.size()); ++index) {
        auto still = TLBImageView::getWithFrame(CGRectMake(x, 9, side, side));
        still->setPlaceholderImage(UIImage::imageNamed("moren_SquareImage"));
        still->setCommonContentMode(UIViewContentMode::ScaleAspectFill);
        still->setClipsToBounds(true);
        still->setImageURL(detailItem->photoList[index]->filmPhotoUrl);
        strip->addSubview(still);
        x += side + gap;
    }
    auto count
        = TLBLabel::getWithFrame(CGRectMake(width - 42, 0, 25, side + 20), std::to_string(detailItem->photoTotalNums),
            ControlStyle::rgbColor(115, 115, 115), UIFont::systemFontOfSize(14), NSTextAlignment::Right);
    strip->addSubview(count);
    auto arrow = std::make_shared<UIImageView>();
    arrow->initWithFrame(CGRectMake(width - 16, (side + 20 - 15) / 2, 15, 15));
    arrow->setImage(UIImage::imageNamed("icon_charge_jiantou_small"));
    strip->addSubview(arrow);
    // One recogniser for the whole strip, so a tap on any still, the count or the arrow opens the
    // same screen.
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLMovieDetailVC>(), &TLMovieDetailVC::briefImagesTap);
    strip->addGestureRecognizer(tap);
    scrollView->addSubview(strip);
    return side + 20;
}

void TLMovieDetailVC::createDetailLAbel(double top, bool hasStrip)
{
    double width = detailScreenSize().width;
    double side = width * 62 / 320;
    // The strip is side + 20 high and the text starts 10 below it. With top at 173 and side 62
    // that is 265; without a strip it is 183, below the divider drawn at 173.
    double labelTop = hasStrip ? top + side + 30 : top + 10;
    if (!hasStrip)
        scrollView->addSubview(lineImage(CGRectMake(0, top, width, 1)));
    auto synopsis = TLBLabel::getWithFrame(CGRectMake(12, labelTop, width - 24, 0), detailItem->filmDescription,
        ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(14), NSTextAlignment::Left);
    // Zero means no limit on lines. The label starts with no height and gets it from sizeThatFits,
    // so line break mode and spacing must be set before measuring.
    synopsis->numberOfLines = 0;
    synopsis->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    synopsis->setLineSpace(25);
    auto fitted = synopsis->sizeThatFits(CGSizeMake(width - 24, 100000));
    synopsis->setFrame(CGRectMake(12, labelTop, width - 24, fitted.height));
    scrollView->addSubview(synopsis);
    // The extra 50 is the height of the fixed bar, which covers the lower end of the scroll view;
    // without it the last lines of the synopsis couldn't be scrolled clear. With fromVc 3 there is
    // no bar and no extra.
    double contentHeight = CGRectGetMaxY(synopsis->frame()) + 5 + (fromVc == 3 ? 0 : 50);
    scrollView->setContentSize(CGSizeMake(width, contentHeight));
}

void TLMovieDetailVC::createFooterView()
{
    if (fromVc == 3)
        return;
    auto size = detailScreenSize();
    auto bar = std::make_shared<UIImageView>();
    bar->initWithFrame(CGRectMake(0, size.height - 50, size.width, 50));
    if (auto image = UIImage::imageNamed("goodsDetail_bottom"))
        bar->setImage(image->stretchableImageWithLeftCapWidth(5, 0));
    // Image views ignore touches by default, and that would cut off the button inside as well.
    bar->userInteractionEnabled = true;
    // Added to the screen's view, not to the scroll view, so it stays in place while the page
    // scrolls.
    view()->addSubview(bar);
    TLBControlAction action { self<TLMovieDetailVC>(), &TLMovieDetailVC::buyTicketBtnClicked };
    // Status 1 gets the purchase button and leaves wantButton unset; every other status gets the
    // heart. Both buttons lead to buyTicketBtnClicked, which checks the status again.
    if (detailItem->filmShowStatus == 1) {
        bar->addSubview(TLBButton::getTypeB20WithFrame(CGRectMake(91, 7, size.width - 182, 36), action, "立即购票"));
        return;
    }
    wantButton = std::make_shared<UIButton>();
    wantButton->initWithFrame(CGRectMake(91, 10, size.width - 182, 35));
    wantButton->setImage(UIImage::imageNamed("Film_Fav02"), UIControlState::Normal);
    wantButton->setImage(UIImage::imageNamed("Film_Fav"), UIControlState::Selected);
    wantButton->addTarget(
        self<TLMovieDetailVC>(), &TLMovieDetailVC::buyTicketBtnClicked, UIControlEvents::TouchUpInside);
    // The selected state is what initFavoriteRequest reads to choose between saving and
    // cancelling, so it has to start from the server's value.
    wantButton->setSelected(detailItem->filmFavoriteStatus);
    bar->addSubview(wantButton);
    showPeopleNumber();
}

// Runs when the bar is built and again after each successful change, since a different count can
// change the width of the text and of the button around it.
void TLMovieDetailVC::showPeopleNumber()
{
    if (!wantButton)
        return;
    auto font = UIFont::systemFontOfSize(15);
    // Created on the first call and reused afterwards, so updates don't stack labels on the
    // button.
    if (!peopleNumberLabel) {
        peopleNumberLabel = std::make_shared<TLMultipleTextLabel>();
        peopleNumberLabel->initWithFrame(CGRectMake(27, 8, 75, 18));
        peopleNumberLabel->setFont(font);
        wantButton->addSubview(peopleNumberLabel);
    }
    auto count = std::to_string(detailItem->filmFavoriteCount);
    auto text = count + "人想看";
    peopleNumberLabel->setText(text, font, ControlStyle::rgbColor(153, 153, 153));
    peopleNumberLabel->setKeyWordTextArray({ count }, font, ControlStyle::rgbColor(239, 48, 48));
    // Rounded up so that a fraction of a point doesn't cut off the last character.
    double textWidth = std::ceil(TextMetrics::widthOfText(text, *font));
    auto labelFrame = peopleNumberLabel->frame();
    peopleNumberLabel->setFrame(
        CGRectMake(labelFrame.origin.x, labelFrame.origin.y, textWidth, labelFrame.size.height));
    // The 27 is the label's left offset, the room for the heart. Text 74 wide gives a button 101
    // wide, placed at (320 - 101) / 2 = 109.5 on a screen 320 wide.
    double buttonWidth = textWidth + 27;
    wantButton->setFrame(CGRectMake((detailScreenSize().width - buttonWidth) / 2, 8, buttonWidth, 35));
    // A button centres its image, so the negative left inset pulls the heart out from under the
    // text to its left side.
    wantButton->setImageEdgeInsets(UIEdgeInsets { 0, -(buttonWidth / 2 + 17), 0, 0 });
}

void TLMovieDetailVC::buyTicketBtnClicked(UIControl&)
{
    if (!detailItem || fromVc == 3)
        return;
    auto protectedSelf = self<TLMovieDetailVC>();
    bool nowShowing = detailItem->filmShowStatus == 1;
    // For these two origins the button works the favourite: a logged-in user's request goes out at
    // once, anyone else is sent to the login screen with this object as its delegate.
    if (fromVc == 0 || fromVc == 1) {
        if (nowShowing)
            return;
        auto info = TLFBaseUserInfo::shared();
        if (info && info->isLogined)
            initFavoriteRequest();
        else
            TLFLoginTool::toLoginVCWithCurrentVC(self<TLMovieDetailVC>(), self<TLMovieDetailVC>(), Json(), [] {});
        return;
    }
    // For the remaining origins a film of status 2 stops here, and any other goes on to the cinema
    // choice with the loaded details.
    if (detailItem->filmShowStatus == 2)
        return;
    TLMovieBCLCode::movieDetailButtonName("立即购票", strPageName);
    MovieScreens::push(navigationController(), "TLChooseMovieVC",
        { { "filmDetail", Value(detailItem) }, { "strLastVPageName", Value(strPageName) } });
}

void TLMovieDetailVC::initFavoriteRequest()
{
    // The button is missing for films of status 1 and for fromVc 3, and then there is no state to
    // toggle.
    if (!wantButton)
        return;
    auto owner = std::static_pointer_cast<TLFMovieRequestOwner>(self<TLMovieDetailVC>());
    if (wantButton->isSelected()) {
        // The request object is made once and used again for later taps, so the address check in
        // requestFinished keeps matching it.
        if (!cancelFavoriteRequest)
            cancelFavoriteRequest = std::make_shared<TLCancelFavoriteMovieRequest>();
        cancelFavoriteRequest->setNetHUDShowView(view());
        cancelFavoriteRequest->filmID = firmId;
        cancelFavoriteRequest->startFor(owner);
        return;
    }
    // Recorded for adding, not for cancelling, and just for this one origin.
    if (fromVc == 0)
        TLMovieBCLCode::movieDetailButtonName("想看", strPageName);
    if (!saveFavoriteRequest)
        saveFavoriteRequest = std::make_shared<TLSaveFavoriteMovieRequest>();
    saveFavoriteRequest->setNetHUDShowView(view());
    saveFavoriteRequest->filmID = firmId;
    saveFavoriteRequest->startFor(owner);
}

void TLMovieDetailVC::handleFavoriteReply(const Json& result, bool isSave)
{
    // Read before the flag is cleared below: it picks the block to call. Clearing it ahead of the
    // result check means a failed save uses it up too.
    bool afterLogin = isSave && fromLogin;
    if (isSave)
        fromLogin = false;
    // The two services name their result field differently. On failure the count, the heart and
    // the opener are left as they were.
    if (!MovieFavorite::isDone(result, isSave ? "saveResult" : "cancelResult")) {
        MovieToast::show(isSave ? "收藏失败" : "取消收藏失败");
        return;
    }
    // The count is adjusted here instead of loading the page again: 12 becomes 13 after a save and
    // 11 after a cancel.
    detailItem->filmFavoriteCount += isSave ? 1 : -1;
    showPeopleNumber();
    wantButton->setSelected(isSave);
    // A save that followed a login has its own block, so the opener can treat it differently. Any
    // of the three may be unset, and then nothing is called.
    auto& block = isSave ? (afterLogin ? favouriteMovieClickForLoginBlock : favouriteMovieClickBlock)
                         : favouriteMovieCancelClickBlock;
    if (block)
        block();
}

void TLMovieDetailVC::tldOp_loginSuccessAndWillDismiss()
{
    // Must be set before the request starts, as the reply reads it to recognise a save made after
    // login.
    fromLogin = true;
    initFavoriteRequest();
    NSNotificationCenter::defaultCenter().postNotificationName(TLMovieTabBarC::loginNotification);
}

void TLMovieDetailVC::briefImagesTap(UIGestureRecognizer&)
{
    // The strip exists only on a built page, but the film's id is read from the details, so they
    // are checked first.
    if (!detailItem)
        return;
    auto stills = std::make_shared<TLJuZhaoVC>();
    stills->firmID = detailItem->filmID;
    if (auto navigation = navigationController())
        navigation->pushViewController(stills, true);
}

std::string TLMovieDetailVC::shareLink() const
{
    auto host = NSBundle::mainBundle()->setting("TLMovieDetailVC.shareHost");
    // Falls back to the id the screen was opened with, so a link can be made before the details
    // have arrived.
    auto filmID = detailItem ? detailItem->filmID : firmId;
    // The type check matters because get<std::string> throws on a JSON value of another kind; such
    // a setting counts as an empty host.
    return "http://" + (host.is_string() ? host.get<std::string>() : std::string()) + "/film_detail-" + filmID
        + ".html";
}

Json TLMovieDetailVC::shareBody() const
{
    auto name = detailItem ? detailItem->filmName : std::string();
    auto photo = detailItem ? detailItem->filmMiddlePhoto : std::string();
    auto filmID = detailItem ? detailItem->filmID : std::string();
    auto link = shareLink();
    // A brace list of pairs that each begin with a string becomes a JSON object. The picture entry
    // uses Json::array explicitly, so it stays a list with one address, or none when the film has
    // no photo.
    return { { "title", "普通商品" },
        { "placeHolder",
            "推荐一个非常好看的电影《" + name + "》" + link + "，@途洛在线 APP可以直接选座买票，快去看吧骚年" },
        { "shareUrl", link }, { "goodName", name },
        { "thumbImgUrlSet", TLModel::isempty(photo) ? Json::array() : Json::array({ photo }) },
        { "productId", filmID } };
}

void TLMovieDetailVC::shareBtnClicked(UIControl&)
{
    shareDesc = shareLink();
    // Kept in a member so the helper outlives this method while its panel is open; the next tap
    // replaces it.
    share = std::make_shared<TLShareHelper>();
    share->initWithRootVC(self<TLMovieDetailVC>(), shareBody());
    share->show();
}
