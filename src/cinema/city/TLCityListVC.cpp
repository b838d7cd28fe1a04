/*
 * Shows a sectioned city list with a search over it and hands the chosen city to the opener. A
 * reply is parsed into tableViewKeys, which fixes the section order, and cities, which holds the
 * rows under each key; the table callbacks take a key from the first and look it up in the second.
 * When a fetch fails or is refused, the last stored reply is shown instead. Taps on hot buttons,
 * list rows and search results all end in selectCity. The keyboard's appearance starts search
 * mode, which slides the search band up, and cancelSearch ends it.
 */
#include "src/cinema/city/TLCityListVC.h"

#include "src/cinema/api/JSON.h"
#include "src/cinema/api/TLCityListItem.h"
#include "src/cinema/api/TLCityListModel.h"
#include "src/cinema/api/TLCityListRequest.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UITextField.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLMovieCityListCell)
TULO_REGISTER_CLASS(TLMoiveSearchResaultView)
TULO_REGISTER_CLASS(TLCityListVC, TULO_PROPERTY(cityName))

namespace {

constexpr double bandHeight = 44;
constexpr double navigationBottom = 64;
constexpr double slideSeconds = 0.5;
// Both are compared with whole section keys from the model; a key spelled otherwise gets the plain
// row layout.
constexpr const char* hotKey = "热";
constexpr const char* currentKey = "当";

CGSize cityScreenSize() { return UIScreen::mainScreen()->bounds().size; }

Ref<UIView> plainLine(const CGRect& frame)
{
    auto line = std::make_shared<UIView>();
    line->initWithFrame(frame);
    line->setBackgroundColor(ControlStyle::rgbColor(224, 224, 224));
    return line;
}

std::string upperASCII(std::string text)
{
    // Only the bytes a to z change. The bytes of Chinese characters in UTF-8 lie above that range,
    // so "bj北" becomes "BJ北" with the character intact.
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); });
    return text;
}

}

// MARK: - Hot-city row

void TLMovieCityListCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    // Leaves 25 points free at the right: on a 375-point screen each button is (375 - 25) / 3,
    // about 116.7 points wide.
    double width = (cityScreenSize().width - 25) / 3;
    for (long index = 0; index < 3; ++index) {
        auto button = std::make_shared<UIButton>();
        button->initWithFrame(CGRectMake(width * index, 0, width, 44));
        button->setTitleColor(ControlStyle::rgbColor(51, 51, 51), UIControlState::Normal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(15));
        // cityClick uses the tag as the index into cityArray, so the buttons must keep the order
        // of the cities.
        button->tag = index;
        button->addTarget(self<TLMovieCityListCell>(), &TLMovieCityListCell::cityClick, UIControlEvents::TouchUpInside);
        if (index < 2)
            button->addSubview(plainLine(CGRectMake(width - 1, 0, 1, 44)));
        contentView()->addSubview(button);
        buttonArray.push_back(button);
    }
    footLayer = plainLine(CGRectMake(0, 43, cityScreenSize().width, 1));
    contentView()->addSubview(footLayer);
}

void TLMovieCityListCell::setContentArray(const std::vector<Ref<TLCityListItem>>& slice)
{
    // Kept for cityClick, so that a tap finds the cities of the row's latest filling.
    cityArray = slice;
    for (size_t index = 0; index < buttonArray.size(); ++index) {
        bool present = index < slice.size();
        // Set in both directions, because a reused row may have shown a different number of
        // cities: two cities hide the third button, and a later full row must bring it back.
        buttonArray[index]->setHidden(!present);
        if (present)
            buttonArray[index]->setTitle(slice[index]->regionName, UIControlState::Normal);
    }
}

void TLMovieCityListCell::setlineHidden(bool hidden) { footLayer->setHidden(hidden); }

void TLMovieCityListCell::cityClick(UIControl& sender)
{
    auto index = static_cast<size_t>(sender.tag);
    if (index >= cityArray.size())
        return;
    auto city = cityArray[index];
    // Climbs the responder chain to the nearest city screen, so the row needs no reference to its
    // owner. In a row outside such a screen the tap has no effect.
    for (auto responder = nextResponder(); responder; responder = responder->nextResponder()) {
        if (auto screen = std::dynamic_pointer_cast<TLCityListVC>(responder)) {
            screen->selectCity(city);
            return;
        }
    }
}

// MARK: - Search results

void TLMoiveSearchResaultView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    tableView = TLBTableView::getWithFrame(CGRectMake(0, 0, frame.size.width, frame.size.height),
        self<TLMoiveSearchResaultView>(), UITableViewStyle::Plain);
    tableView->setBackgroundColor(UIColor::whiteColor());
    addSubview(tableView);
}

void TLMoiveSearchResaultView::setFrame(const CGRect& frame)
{
    UIView::setFrame(frame);
    // The table does not exist until initWithFrame has built it, so a frame set earlier goes to
    // the view alone.
    if (tableView)
        tableView->setFrame(CGRectMake(0, 0, frame.size.width, frame.size.height));
}

void TLMoiveSearchResaultView::setTableViewHidden(bool hidden) { tableView->setHidden(hidden); }

void TLMoiveSearchResaultView::reloadTableView(const std::vector<Ref<TLCityListItem>>& found)
{
    // The rows are replaced before the reload, since the table callbacks read aryData.
    aryData = found;
    tableView->reloadData();
}

Ref<UITableViewCell> TLMoiveSearchResaultView::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    auto cell = table.dequeueReusableCellWithIdentifier("cell");
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "cell");
    }
    auto city = objectAtindex::objectAtIndexOverstep(aryData, indexPath.row());
    // Without a city the text is emptied, so a reused cell does not keep its former name.
    cell->textLabel()->setText(city ? city->regionName : std::string());
    return cell;
}

void TLMoiveSearchResaultView::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    table.deselectRowAtIndexPath(indexPath, true);
    auto city = objectAtindex::objectAtIndexOverstep(aryData, indexPath.row());
    // The block may close the screen that owns this view, so the view holds itself until the block
    // returns.
    auto protectedSelf = self<TLMoiveSearchResaultView>();
    if (city && resaultSelectBlock)
        resaultSelectBlock(city);
}

// MARK: - The screen

TLCityListVC::~TLCityListVC()
{
    NSNotificationCenter::defaultCenter().removeObserver(this);
    if (cityListRequest)
        cityListRequest->cancelRequest();
}

void TLCityListVC::viewDidLoad()
{
    TLBaseMovieVC::viewDidLoad();
    auto size = cityScreenSize();
    createNavBarViewWithTitle("选择城市");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLCityListVC>(), &TLCityListVC::btnClickBack });

    searchBand = std::make_shared<UIView>();
    searchBand->initWithFrame(CGRectMake(0, navigationBottom, size.width, bandHeight));
    searchBand->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    auto hairline = std::make_shared<UIView>();
    // Fills the last half point inside the band, from 43.5 to 44.
    hairline->initWithFrame(CGRectMake(0, bandHeight - 0.5, size.width, 0.5));
    hairline->setBackgroundColor(ControlStyle::rgbColor(204, 204, 204));
    searchBand->addSubview(hairline);
    sBar = std::make_shared<TLCommonSearchBar>();
    sBar->initWithFrame(CGRectMake(17, 7, size.width - 34, 30),
        std::static_pointer_cast<TLCommonSearchBarDelegate>(self<TLCityListVC>()));
    sBar->searchTextField->setPlaceholder("北京/BJ");
    sBar->searchTextField->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    if (sBar->mask) {
        sBar->mask->removeFromSuperview();
        sBar->mask = nullptr;
    }
    searchBand->addSubview(sBar);
    btnCancel = std::make_shared<UIButton>();
    btnCancel->initWithFrame(CGRectMake(size.width - 56, 0, 56, bandHeight));
    btnCancel->setTitle("取消", UIControlState::Normal);
    btnCancel->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    btnCancel->setTitleColor(ControlStyle::rgbColor(73, 77, 85), UIControlState::Normal);
    btnCancel->addTarget(self<TLCityListVC>(), &TLCityListVC::cancelBtnClick, UIControlEvents::TouchUpInside);
    // Shown by keyboardWillShow, which also narrows the bar to make room for it.
    btnCancel->setHidden(true);
    searchBand->addSubview(btnCancel);

    double tableTop = navigationBottom + bandHeight;
    createTableViewWithFrame(CGRectMake(0, tableTop, size.width, size.height - tableTop), UITableViewStyle::Plain);
    view()->addSubview(searchBand);

    imgViewCenter = std::make_shared<UIImageView>();
    imgViewCenter->initWithFrame(CGRectMake((size.width - 60) / 2, size.height / 2, 60, 60));
    imgViewCenter->setBackgroundColor(ControlStyle::rgbColor(255, 128, 0));
    // Half of the 60-point side, which makes the square a circle.
    imgViewCenter->layer()->cornerRadius = 30;
    // Stays invisible until scrollViewDidScroll flashes it during an index jump.
    imgViewCenter->setAlpha(0);
    labCenter = std::make_shared<UILabel>();
    labCenter->initWithFrame(CGRectMake(0, 0, 60, 60));
    labCenter->setFont(UIFont::boldSystemFontOfSize(23));
    labCenter->setTextColor(UIColor::whiteColor());
    labCenter->setTextAlignment(NSTextAlignment::Center);
    imgViewCenter->addSubview(labCenter);
    view()->addSubview(imgViewCenter);

    viewSearchResault = std::make_shared<TLMoiveSearchResaultView>();
    viewSearchResault->initWithFrame(CGRectMake(0, tableTop, size.width, size.height - tableTop));
    // While the inner table is hidden, this translucent grey dims the list behind; that is why the
    // view and its table are hidden separately.
    viewSearchResault->setBackgroundColor(UIColor::colorWithWhite(0.4, 0.7));
    viewSearchResault->setHidden(true);
    viewSearchResault->setTableViewHidden(true);
    // The screen owns the results view and thus its block. A strong capture would close a cycle
    // and keep the destructor from running, so the block and both keyboard observers hold the
    // screen weakly.
    WeakRef<TLCityListVC> weakSelf = self<TLCityListVC>();
    viewSearchResault->resaultSelectBlock = [weakSelf](const Ref<TLCityListItem>& city) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->selectCity(city);
    };
    view()->addSubview(viewSearchResault);
    tapGes = std::make_shared<UITapGestureRecognizer>();
    // Only created here; searchTextChange attaches and detaches it.
    tapGes->initWithTarget(self<TLCityListVC>(), &TLCityListVC::vailTapped);

    auto& center = NSNotificationCenter::defaultCenter();
    center.addObserver(
        self<TLCityListVC>(), UIKeyboardWillShowNotification, nullptr, [weakSelf](const NSNotification& notification) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->keyboardWillShow(notification);
        });
    center.addObserver(
        self<TLCityListVC>(), UIKeyboardWillHideNotification, nullptr, [weakSelf](const NSNotification& notification) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->keyboardWillHide(notification);
        });
    // Comes last because a reply fills the table and places views built above.
    initRequest();
}

void TLCityListVC::btnClickBack(UIControl&)
{
    // Search mode may have changed the status bar style, so it is restored before the screen goes.
    TLBTool::recoverStatusBarStyle();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLCityListVC::initRequest()
{
    // A retry also comes through here. The old request is cancelled and replaced, and both reply
    // handlers compare the sender with cityListRequest, so an answer from a replaced request is
    // ignored.
    if (cityListRequest)
        cityListRequest->cancelRequest();
    cityListRequest = std::make_shared<TLCityListRequest>();
    cityListRequest->setNetHUDShowView(view());
    cityListRequest->param->regionLevel = 2;
    cityListRequest->tag = 1;
    cityListRequest->startFor(std::static_pointer_cast<TLFMovieRequestOwner>(self<TLCityListVC>()));
}

void TLCityListVC::showReply(const Json& reply)
{
    auto model = std::make_shared<TLCityListModel>();
    model->initWithJSON(reply);
    // Keys and cities come from the same model and are both set before the reload; the callbacks
    // pair them by key.
    cities = model->cityDic;
    tableViewKeys = model->keysArray;
    sbTableView->reloadData();
    auto size = cityScreenSize();
    double top = navigationBottom + bandHeight;
    // The notice starts at 64 + 44 = 108 points, below the search band, which stays visible.
    if (tableViewKeys.empty())
        showEmptyViewForText("暂无城市列表", CGRectMake(0, top, size.width, size.height - top));
    else
        hiddenEmptyView();
}

bool TLCityListVC::showCachedList()
{
    // With nothing stored the screen is left as it is and the caller gets false.
    auto cached = getDataInFileName(cacheName);
    if (!cached)
        return false;
    showReply(*cached);
    hiddenNoNetView();
    return true;
}

void TLCityListVC::requestFinished(const Json& result, TLFMovieBaseReq& request)
{
    if (&request != cityListRequest.get())
        return;
    auto protectedSelf = self<TLCityListVC>();
    hiddenNoNetView();
    // Success needs an object whose isSuccess is exactly "Y". The type is tested first because
    // value() throws on JSON that is no object; a missing field becomes null and counts as no
    // success.
    if (result.is_object() && result.value("isSuccess", Json()) == "Y") {
        showReply(result);
        // showReply keeps only the keys and the dictionary, so the reply is parsed again to reach
        // itemArray.
        auto model = std::make_shared<TLCityListModel>();
        model->initWithJSON(result);
        // An empty list never replaces the kept one.
        if (!model->itemArray.empty())
            saveDataInFileName(cacheName, result);
        return;
    }
    // An answer without success is handled like a failed fetch: the stored list is shown if there
    // is one.
    showCachedList();
}

void TLCityListVC::requestFail(const Json&, TLFMovieBaseReq& request)
{
    if (&request != cityListRequest.get())
        return;
    showCachedList();
    reLoadButtonClicked = false;
}

void TLCityListVC::selectCity(const Ref<TLCityListItem>& city)
{
    if (!city)
        return;
    // The opener's block and the pop can each release the screen, so it holds itself until the
    // method ends.
    auto protectedSelf = self<TLCityListVC>();
    cityName = city->regionName;
    // The two defaults keys begin differently, "LastRegionName" and "lastRegionID"; a reader must
    // use exactly these spellings.
    TLBTool::setNSUserDefaultsValue(city->regionName, "LastRegionName");
    TLBTool::setNSUserDefaultsValue(city->regionID, "lastRegionID");
    if (citySelectBlock)
        citySelectBlock(city);
    // A search result can be chosen while the band is still up, and cancelSearch does not run on
    // that path, so the status bar is restored here.
    TLBTool::recoverStatusBarStyle();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// MARK: - The table

std::optional<long> TLCityListVC::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(tableViewKeys.size());
}

long TLCityListVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    auto key = objectAtindex::objectAtIndexOverstep(tableViewKeys, section);
    // find, unlike the index operator, adds no entry for an unknown key; such a section has no
    // rows.
    auto found = cities.find(key);
    if (found == cities.end())
        return 0;
    auto count = static_cast<long>(found->second.size());
    // Rounds up to whole rows of three: 6 hot cities give 8 / 3 = 2 rows, 7 give 9 / 3 = 3.
    return key == hotKey ? (count + 2) / 3 : count;
}

std::optional<CGFloat> TLCityListVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) { return 44; }

std::optional<CGFloat> TLCityListVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // The first section gets a height too small to see, matching the null header view returned for
    // it below.
    return section == 0 ? 0.01 : 35;
}

Ref<UIView> TLCityListVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    if (section == 0)
        return nullptr;
    auto key = objectAtindex::objectAtIndexOverstep(tableViewKeys, section);
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 0, cityScreenSize().width, 35));
    header->setBackgroundColor(ControlStyle::rgbColor(239, 239, 239));
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectMake(13, 0, cityScreenSize().width - 26, 35));
    label->setFont(UIFont::systemFontOfSize(14));
    label->setTextColor(ControlStyle::rgbColor(153, 153, 153));
    // Completes the hot key to "热门城市"; a letter such as "A" is shown as it is.
    label->setText(key.find(hotKey) != std::string::npos ? key + "门城市" : key);
    header->addSubview(label);
    return header;
}

Ref<UITableViewCell> TLCityListVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto key = objectAtindex::objectAtIndexOverstep(tableViewKeys, indexPath.section());
    // An unknown key gets an empty list in the map, so the reference is valid and the code below
    // shows an empty cell.
    const auto& list = cities[key];
    if (key == hotKey) {
        auto cell = std::dynamic_pointer_cast<TLMovieCityListCell>(table.dequeueReusableCellWithIdentifier("hotCell"));
        if (!cell) {
            cell = std::make_shared<TLMovieCityListCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "hotCell");
        }
        // Row 2 starts at city 6. With 7 cities the slice runs from 6 to min(9, 7) = 7 and holds
        // one city; limiting both ends keeps the iterators inside the list even for a row past its
        // end.
        auto first = static_cast<size_t>(indexPath.row()) * 3;
        std::vector<Ref<TLCityListItem>> slice(list.begin() + static_cast<long>(std::min(first, list.size())),
            list.begin() + static_cast<long>(std::min(first + 3, list.size())));
        cell->setContentArray(slice);
        cell->setlineHidden(indexPath.row() + 1 == tableViewNumberOfRowsInSection(table, indexPath.section()));
        return cell;
    }
    bool isCurrent = key == currentKey;
    // The current city's cell has an icon and a name shifted to the right. Its own identifier
    // keeps such cells from being reused for plain rows, and the reverse.
    auto identifier = isCurrent ? "currentCell" : "Cell";
    auto cell = table.dequeueReusableCellWithIdentifier(identifier);
    // The subviews are built once per cell; the tags are how a reused cell finds its label and
    // line again.
    constexpr long nameTag = 11;
    constexpr long lineTag = 12;
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        double left = isCurrent ? 45 : 26;
        if (isCurrent) {
            auto icon = std::make_shared<UIImageView>();
            icon->initWithFrame(CGRectMake(17, 11.5, 15, 21));
            icon->setImage(UIImage::imageNamed("FJP_GPRS"));
            cell->contentView()->addSubview(icon);
        }
        auto name = std::make_shared<UILabel>();
        name->initWithFrame(CGRectMake(left, 0, cityScreenSize().width - left - 30, 44));
        name->setFont(UIFont::systemFontOfSize(15));
        name->setTextColor(ControlStyle::rgbColor(51, 51, 51));
        name->tag = nameTag;
        cell->contentView()->addSubview(name);
        auto line = plainLine(CGRectMake(17, 43, cityScreenSize().width - 17, 1));
        line->tag = lineTag;
        cell->contentView()->addSubview(line);
    }
    auto city = objectAtindex::objectAtIndexOverstep(list, indexPath.row());
    if (auto name = std::dynamic_pointer_cast<UILabel>(cell->contentView()->viewWithTag(nameTag)))
        name->setText(city ? city->regionName : std::string());
    // Set for each row, because a reused cell may come from the end of a section, where the line
    // is hidden.
    if (auto line = cell->contentView()->viewWithTag(lineTag))
        line->setHidden(indexPath.row() + 1 == static_cast<long>(list.size()));
    return cell;
}

void TLCityListVC::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    table.deselectRowAtIndexPath(indexPath, false);
    auto key = objectAtindex::objectAtIndexOverstep(tableViewKeys, indexPath.section());
    // Hot rows are chosen through their buttons, so selecting the row itself does nothing.
    if (key == hotKey)
        return;
    auto found = cities.find(key);
    if (found != cities.end())
        selectCity(objectAtindex::objectAtIndexOverstep(found->second, indexPath.row()));
}

std::optional<std::vector<std::string>> TLCityListVC::sectionIndexTitlesForTableView(UITableView&)
{
    // The titles are the section keys unchanged, so a title's position is also its section number;
    // chooseIndexTitle relies on this.
    return tableViewKeys;
}

void TLCityListVC::chooseIndexTitle(long index)
{
    if (index < 0 || index >= static_cast<long>(tableViewKeys.size()))
        return;
    // Set before the scroll, because scrollViewDidScroll shows the key overlay only while this
    // flag is on.
    isIndexScroll = true;
    sbTableView->scrollToRowAtIndexPath(NSIndexPath::indexPathForRow(0, index), UITableViewScrollPosition::Top, false);
}

// Dragging the list by hand ends the index jump, so ordinary scrolling shows no overlay.
void TLCityListVC::scrollViewWillBeginDragging(UIScrollView&) { isIndexScroll = false; }

void TLCityListVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    if (&scrollView != sbTableView.get() || tableViewKeys.empty() || !isIndexScroll)
        return;
    // Converts a point 14 above the overlay's centre from screen to content coordinates. On a
    // 667-point screen the centre is at 363.5, so with the table at 108 and an offset of 1000 the
    // point is 1000 + 363.5 - 14 - 108 = 1241.5.
    auto point = CGPointMake(cityScreenSize().width / 2,
        scrollView.contentOffset().y + imgViewCenter->center().y - 14 - scrollView.frame().origin.y);
    auto row = sbTableView->indexPathForRowAtPoint(point);
    // The point may fall on a header or past the rows, where there is no index path; the first key
    // is used then.
    auto key = row ? objectAtindex::objectAtIndexOverstep(tableViewKeys, row->section()) : tableViewKeys.front();
    // The hot key is replaced by the first key that differs from it, and stays only when there is
    // no other.
    if (key == hotKey) {
        auto next = std::find_if(
            tableViewKeys.begin(), tableViewKeys.end(), [](const auto& other) { return other != hotKey; });
        if (next != tableViewKeys.end())
            key = *next;
    }
    labCenter->setText(key);
    imgViewCenter->setAlpha(0.7);
    // Captures the overlay alone, so a running fade does not keep the screen alive.
    UIView::animateWithDuration(1.0, [overlay = imgViewCenter] { overlay->setAlpha(0); });
}

// MARK: - Search

std::vector<Ref<TLCityListItem>> TLCityListVC::matches(
    const std::map<std::string, std::vector<Ref<TLCityListItem>>>& all, const std::vector<std::string>& keys,
    const std::string& text)
{
    auto wanted = upperASCII(text);
    std::vector<Ref<TLCityListItem>> found;
    // Walking A to Z puts the results in letter order whatever the order of keys. It also passes
    // over the hot and current sections, whose cities could otherwise appear twice.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        std::string key(1, letter);
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            continue;
        auto section = all.find(key);
        if (section == all.end())
            continue;
        // Either the name or the letters may match: "北" is found through the name, while "bj"
        // becomes "BJ" and is found through a regionLetter that starts with it in either case. A
        // city is added once even when both match.
        for (const auto& city : section->second)
            if (Text::hasPrefix(city->regionName, wanted) || Text::hasPrefix(upperASCII(city->regionLetter), wanted))
                found.push_back(city);
    }
    return found;
}

void TLCityListVC::searchTextChange(TLCommonSearchBar&, const std::string& text)
{
    // With no results on show, a tap on the dimmed area cancels the search. Both early returns
    // below therefore leave the recognizer attached.
    viewSearchResault->addGestureRecognizer(tapGes);
    if (text.empty()) {
        viewSearchResault->setTableViewHidden(true);
        return;
    }
    auto found = matches(cities, tableViewKeys, text);
    if (found.empty()) {
        viewSearchResault->setTableViewHidden(true);
        return;
    }
    // Detached while results are shown, so that a tap reaches the rows and does not cancel the
    // search.
    viewSearchResault->removeGestureRecognizer(tapGes);
    viewSearchResault->setTableViewHidden(false);
    viewSearchResault->reloadTableView(found);
}

void TLCityListVC::searchTextFinish(TLCommonSearchBar&, const std::string&) { sBar->searchTextField->endEditing(true); }

void TLCityListVC::moveSearchBand(bool toTop)
{
    auto size = cityScreenSize();
    // In search mode the band starts at 20 and the list at 64; otherwise they start at 64 and 108.
    double bandTop = toTop ? 20 : navigationBottom;
    double listTop = bandTop + bandHeight;
    // The views are copied into locals so that the animation captures them and not the screen
    // itself; using the members inside the lambda would capture this.
    auto navigationBar = superNavBarView;
    auto band = searchBand;
    auto table = sbTableView;
    auto results = viewSearchResault;
    UIView::animateWithDuration(
        slideSeconds,
        [=] {
            // Moving the centre from 32 to -32 shifts the bar up by 64 points, the height above
            // the band, and so off the screen.
            if (navigationBar)
                navigationBar->setCenter(CGPointMake(navigationBar->center().x, toTop ? -32 : 32));
            band->setFrame(CGRectMake(0, bandTop, size.width, bandHeight));
            table->setFrame(CGRectMake(0, listTop, size.width, size.height - listTop));
            results->setFrame(CGRectMake(0, listTop, size.width, size.height - listTop));
        },
        [toTop](bool) {
            // The style follows the end of the slide, when the area under the status bar has its
            // final look.
            if (toTop)
                TLBTool::setStatusBarStyle(UIStatusBarStyle::Default, false);
            else
                TLBTool::recoverStatusBarStyle();
        });
}

void TLCityListVC::keyboardWillShow(const NSNotification&)
{
    auto size = cityScreenSize();
    // The bar now ends at size.width - 56, where the cancel button begins: on 375 points it is 302
    // wide and ends at 319. The frames set here are absolute, so a repeated notification gives the
    // same layout.
    sBar->setFrame(CGRectMake(17, 7, size.width - 17 - 56, 30));
    btnCancel->setHidden(false);
    viewSearchResault->setHidden(false);
    // Raises the results view above the list and the key overlay.
    view()->bringSubviewToFront(viewSearchResault);
    moveSearchBand(true);
}

void TLCityListVC::keyboardWillHide(const NSNotification&)
{
    // Restores only the bar's width and the button. The band stays up and the results stay open,
    // so a finished search can still be browsed; cancelSearch puts those back.
    sBar->setFrame(CGRectMake(17, 7, cityScreenSize().width - 34, 30));
    btnCancel->setHidden(true);
}

void TLCityListVC::cancelBtnClick(UIControl&) { cancelSearch(); }

void TLCityListVC::cancelSearch()
{
    moveSearchBand(false);
    // Ending the editing dismisses the keyboard, and keyboardWillHide then widens the bar and
    // hides the button.
    sBar->searchTextField->endEditing(true);
    // Hidden directly, so closing does not depend on a text-change call when the field is emptied
    // below. The next search then starts with the dimmed area and no old rows.
    viewSearchResault->setTableViewHidden(true);
    viewSearchResault->setHidden(true);
    sBar->searchTextField->setText("");
}
