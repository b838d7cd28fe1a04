/*
 * Shows the cities in sections for picking, searches them, and hands the picked one to
 * selectCityBlock before the screen pops. The list request ends in cityListArrived, which takes
 * the fresh reply or the cached one and passes it to useCities; sortByCityletter then builds
 * dicCity and aryKeyList, from which the table callbacks read. The location reply may come before
 * or after the list, so both paths look for the current city. Search works on dicStaticCity, a
 * copy of the sections, and shows its results in a view laid over the table. The history is loaded
 * first and written on closing.
 */
#include "src/airtickets/search/TLFJPSearchCityVC.h"

#include "src/airtickets/api/TLFJPCityListRequest.h"
#include "src/airtickets/api/TLFJPGetCityInfoByLocationRequest.h"
#include "src/airtickets/search/TLFJPCitySearchResaultView.h"
#include "src/airtickets/search/TLFJPSearchCityListModel.h"
#include "src/checkout/area/TLLocationManager.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/ViewController.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/NSFileManager.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/Sandbox.h"
#include "platform/core/Text.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/NSKeyedArchiver.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

TULO_REGISTER_CLASS(TLJPSearchCurrentCityCell)
TULO_REGISTER_CLASS(TLJPSearchHistoryAndHotCityCell)
TULO_REGISTER_CLASS(TLJPSearchSectionCityCell)
TULO_REGISTER_CLASS(TLFJPSearchCityVC, TULO_PROPERTY(style),
    TULO_METHOD("hotAndHistoryCity:", [](TLFJPSearchCityVC& screen, const Values& arguments) -> Value {
        // This is the entry the button rows reach by name. Without an argument the city is null,
        // and selectCity then closes the screen without handing anything back.
        screen.hotAndHistoryCity(arguments.empty() ? nullptr : arguments[0].objectAs<TLFJPSearchCityListModel>());
        return {};
    }))

namespace {

// These three keys share dicCity with the letters "A" to "Z". They also appear as they are in the
// index strip, while the headers replace the history and hot keys by longer titles.
constexpr const char* currentKey = "当";
constexpr const char* historyKey = "历";
constexpr const char* hotKey = "热";
constexpr double stripHeight = 44;

double cityScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }
double cityScreenHeight() { return UIScreen::mainScreen()->bounds().size.height; }

Ref<UIColor> cityDarkGrey() { return ControlStyle::rgbColor(51, 51, 51); }
Ref<UIColor> cityLineGrey() { return ControlStyle::rgbColor(224, 224, 224); }

std::string cityLowercase(std::string text)
{
    // Works byte by byte. The parameter is unsigned char because std::tolower must not be given a
    // negative value, which the bytes of Chinese text in UTF-8 would be as a signed char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool cityStartsWith(const std::string& text, const std::string& prefix)
{
    // An empty prefix counts as no match, although compare alone would accept it for every text.
    return !prefix.empty() && text.compare(0, prefix.size(), prefix) == 0;
}

bool cityContains(const std::string& text, const std::string& part)
{
    // Both sides must be non-empty, since find reports an empty part in any text. Without this,
    // isCurrentCity would match the first city of the list while no location is known yet.
    return !text.empty() && !part.empty() && text.find(part) != std::string::npos;
}

// The located city's name and the list's name of it may differ by a suffix ("北京市" and "北京"): either holding
// the other is a match, whichever of the two replies came first.
bool isCurrentCity(const TLFJPSearchCityListModel& city, const std::string& currentName)
{
    return cityContains(city.cn, currentName) || cityContains(currentName, city.cn);
}

Ref<UILabel> cityLabel(const CGRect& frame, double size, const Ref<UIColor>& colour)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setFont(UIFont::systemFontOfSize(size));
    label->setTextColor(colour);
    return label;
}

Ref<UIView> cityLine(const CGRect& frame)
{
    auto line = std::make_shared<UIView>();
    line->initWithFrame(frame);
    line->setBackgroundColor(cityLineGrey());
    return line;
}

std::string cityCachePath(const std::string& name) { return Sandbox::documentsPath() + "/" + name + ".plist"; }

}

// MARK: - Rows

void TLJPSearchCurrentCityCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    auto icon = std::make_shared<UIImageView>();
    icon->initWithFrame(CGRectMake(17, 10, 15, 21));
    icon->setImage(UIImage::imageNamed("FJP_GPRS"));
    contentView()->addSubview(icon);
    labName = cityLabel(CGRectMake(45, 0, cityScreenWidth() - 60, 44), 15, cityDarkGrey());
    contentView()->addSubview(labName);
}

void TLJPSearchCurrentCityCell::setContentModel(const Ref<TLFJPSearchCityListModel>& city)
{
    labName->setText(city ? city->cn : std::string());
}

void TLJPSearchHistoryAndHotCityCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = cityScreenWidth();
    double buttonWidth = (width - 20) / 3;
    for (long index = 0; index < 3; ++index) {
        auto button = std::make_shared<UIButton>();
        // The step is 5/3 points smaller than the button width, so neighbours overlap slightly. On
        // a screen 320 wide the buttons are 100 wide and start at 0, 98.3 and 196.7, which leaves
        // about 23 points free at the right edge.
        button->initWithFrame(CGRectMake(index * (width - 25) / 3, 0, buttonWidth, 44));
        button->titleLabel()->setFont(UIFont::systemFontOfSize(15));
        button->setTitleColor(cityDarkGrey(), UIControlState::Normal);
        button->setBackgroundImage(UIImage::imageNamed("bj_1sanjiao")
                ? UIImage::imageNamed("bj_1sanjiao")->stretchableImageWithLeftCapWidth(160, 17)
                : nullptr,
            UIControlState::Highlighted);
        // The tag is the button's place in the row, and cityButtonClick uses it as the index into
        // cities.
        button->tag = index;
        button->addTarget(self<TLJPSearchHistoryAndHotCityCell>(), &TLJPSearchHistoryAndHotCityCell::cityButtonClick,
            UIControlEvents::TouchUpInside);
        if (index < 2)
            button->addSubview(cityLine(CGRectMake(buttonWidth - 1, 0, 1, 44)));
        contentView()->addSubview(button);
        buttons.push_back(button);
    }
    bottomLine = cityLine(CGRectMake(0, 43, width, 1));
    contentView()->addSubview(bottomLine);
}

void TLJPSearchHistoryAndHotCityCell::setContentArray(const std::vector<Ref<TLFJPSearchCityListModel>>& list)
{
    cities = list;
    // Rows are reused, so each button is set again on every call, including those without a city:
    // with two cities the third button is hidden and its old title cleared.
    for (size_t index = 0; index < buttons.size(); ++index) {
        bool has = index < list.size() && list[index];
        buttons[index]->setHidden(!has);
        buttons[index]->setTitle(has ? list[index]->cn : std::string(), UIControlState::Normal);
    }
}

void TLJPSearchHistoryAndHotCityCell::setlineHidden(bool hidden) { bottomLine->setHidden(hidden); }

void TLJPSearchHistoryAndHotCityCell::cityButtonClick(UIControl& sender)
{
    // The row does not know the type of its screen: it looks up the owning controller and sends
    // the selector by name, which is why the screen registers "hotAndHistoryCity:". Renaming it in
    // only one of the two places makes the buttons do nothing.
    auto index = static_cast<size_t>(sender.tag);
    auto owner = ViewController::viewController(*this);
    if (index < cities.size() && owner && owner->respondsToSelector("hotAndHistoryCity:"))
        owner->performSelector("hotAndHistoryCity:", { Value(cities[index]) });
}

void TLJPSearchSectionCityCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    double width = cityScreenWidth();
    labName = cityLabel(CGRectMake(17, 0, width - 34, 44), 15, cityDarkGrey());
    contentView()->addSubview(labName);
    bottomLine = cityLine(CGRectMake(17, 43, width - 17, 1));
    contentView()->addSubview(bottomLine);
}

void TLJPSearchSectionCityCell::setConentModel(const Ref<TLFJPSearchCityListModel>& city)
{
    labName->setText(city ? city->cn : std::string());
}

void TLJPSearchSectionCityCell::setLineHidden(bool hidden) { bottomLine->setHidden(hidden); }

// MARK: - The screen

TLFJPSearchCityVC::~TLFJPSearchCityVC()
{
    // The status bar is restored here as well as in closeScreen, so a screen that goes away
    // without closeScreen also puts it back.
    NSNotificationCenter::defaultCenter().removeObserver(this);
    TLBTool::recoverStatusBarStyle();
}

void TLFJPSearchCityVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    view()->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    // The history must be loaded before the list arrives, because sortByCityletter copies
    // aryHistoryCitys into its section.
    fanxuliehua();
    locationManager = std::make_shared<TLLocationManager>();
    locationManager->setIsGetAddress(true);
    // The screen owns the location manager and the manager keeps this block, so a strong reference
    // would make a cycle and the destructor would not run.
    WeakRef<TLFJPSearchCityVC> weakSelf = self<TLFJPSearchCityVC>();
    locationManager->setGpsLocation([weakSelf](const Json& location, TLLocationManager&) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf || !location.is_object() || !location.contains("gpsLongitude")
            || !location.contains("gpsLatitude"))
            return;
        // The coordinates may come as strings or as numbers; the request takes text, so a number
        // is converted.
        auto text = [&](const char* key) {
            auto& value = location[key];
            return value.is_string() ? value.get<std::string>() : JsonDescription::describe(value);
        };
        strongSelf->req_CityInfoByLocation_URL(text("gpsLongitude"), text("gpsLatitude"));
    });
    locationManager->turningOnLocation();
    // The views have to exist before the list is asked for, since useCities reloads tableCity. A
    // location reply that comes earlier does not reach the table, because aryTotalCity is still
    // empty.
    createView();
    req_CityList_URL();
}

void TLFJPSearchCityVC::createView()
{
    // Style 1 picks the arrival city; every other value gets the title of the departure city.
    createNavBarViewWithTitle(style == 1 ? "到达城市" : "出发城市");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLFJPSearchCityVC>(), &TLFJPSearchCityVC::btnClickBack });
    double width = cityScreenWidth();
    viewSearch = std::make_shared<UIView>();
    viewSearch->initWithFrame(CGRectMake(0, 64, width, stripHeight));
    viewSearch->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    auto hairline = std::make_shared<UIView>();
    hairline->initWithFrame(CGRectMake(0, stripHeight - 0.5, width, 0.5));
    hairline->setBackgroundColor(ControlStyle::rgbColor(204, 204, 204));
    viewSearch->addSubview(hairline);
    sBar = std::make_shared<TLCommonSearchBar>();
    sBar->initWithFrame(
        CGRectMake(17, (stripHeight - TLCommonSearchBar::barHeight) / 2, width - 34, TLCommonSearchBar::barHeight),
        std::static_pointer_cast<TLCommonSearchBarDelegate>(self<TLFJPSearchCityVC>()));
    sBar->searchTextField->setPlaceholder("北京/beijing/bj");
    sBar->searchTextField->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    if (sBar->mask) {
        sBar->mask->removeFromSuperview();
        sBar->mask = nullptr;
    }
    viewSearch->addSubview(sBar);
    // The button takes the last 56 points of the strip, which the search bar partly covers at its
    // resting width. It therefore stays hidden until keyboardWasShown makes the bar narrower.
    btnCancel = std::make_shared<UIButton>();
    btnCancel->initWithFrame(CGRectMake(width - 56, 0, 56, stripHeight));
    btnCancel->setTitle("取消", UIControlState::Normal);
    btnCancel->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    btnCancel->setTitleColor(ControlStyle::rgbColor(73, 77, 85), UIControlState::Normal);
    btnCancel->addTarget(self<TLFJPSearchCityVC>(), &TLFJPSearchCityVC::cancelBtnClick, UIControlEvents::TouchUpInside);
    btnCancel->setHidden(true);
    viewSearch->addSubview(btnCancel);
    view()->addSubview(viewSearch);

    double top = 64 + stripHeight;
    tableCity = std::make_shared<UITableView>();
    tableCity->initWithFrame(CGRectMake(0, top, width, cityScreenHeight() - top), UITableViewStyle::Plain);
    tableCity->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLFJPSearchCityVC>()));
    tableCity->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLFJPSearchCityVC>()));
    tableCity->separatorStyle = UITableViewCellSeparatorStyle::None;
    view()->addSubview(tableCity);

    viewSearchResault = std::make_shared<TLFJPCitySearchResaultView>();
    // The results lie exactly over the table and are added after it, so they cover it when shown.
    // navgationBarIsShow keeps the two frames equal.
    viewSearchResault->initWithFrame(tableCity->frame());
    viewSearchResault->setHidden(true);
    WeakRef<TLFJPSearchCityVC> weakSelf = self<TLFJPSearchCityVC>();
    viewSearchResault->resaultSelectBlock = [weakSelf](const Ref<TLFJPSearchCityListModel>& city) {
        if (auto strongSelf = weakSelf.lock()) {
            // The order matters: selectCity closes the screen, and closing writes the history to
            // disk, so a city added afterwards would be lost. Of the ways to pick in this file,
            // only a search result enters the history.
            strongSelf->addHistoryCity(city);
            strongSelf->selectCity(city);
        }
    };
    view()->addSubview(viewSearchResault);

    auto& center = NSNotificationCenter::defaultCenter();
    center.addObserver(self<TLFJPSearchCityVC>(), UIKeyboardWillShowNotification, nullptr,
        [weakSelf](const NSNotification& notification) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->keyboardWasShown(notification);
        });
    center.addObserver(self<TLFJPSearchCityVC>(), UIKeyboardWillHideNotification, nullptr,
        [weakSelf](const NSNotification& notification) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->keyboardWillHide(notification);
        });
}

// MARK: - Picking and closing

void TLFJPSearchCityVC::selectCity(const Ref<TLFJPSearchCityListModel>& city)
{
    // The pop is animated, so a second tap can still arrive while the screen slides away. The flag
    // set by closeScreen keeps the block from being called twice.
    if (_isClosed)
        return;
    if (selectCityBlock && city)
        selectCityBlock(city);
    closeScreen();
}

void TLFJPSearchCityVC::hotAndHistoryCity(const Ref<TLFJPSearchCityListModel>& city) { selectCity(city); }

void TLFJPSearchCityVC::btnClickBack(UIControl&) { closeScreen(); }

void TLFJPSearchCityVC::closeScreen()
{
    if (_isClosed)
        return;
    // Set before anything else, so that a repeated call from the back button or a late tap neither
    // writes the history again nor pops a second screen.
    _isClosed = true;
    xuliehua();
    // Both requests are cancelled because their replies would only update a list that is about to
    // disappear.
    if (requestCityList)
        requestCityList->cancelRequest();
    if (requestCityInfo)
        requestCityInfo->cancelRequest();
    TLBTool::recoverStatusBarStyle();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// MARK: - The city list

bool TLFJPSearchCityVC::saveDataInFileName(const std::string& name, const Json& data)
{
    // The name serves twice, as the key inside the archive and as the file name, so
    // getDataInFileName must be given the same one.
    return NSKeyedArchiver::archiveRootObjectToFile(data, name, cityCachePath(name));
}

std::optional<Json> TLFJPSearchCityVC::getDataInFileName(const std::string& name)
{
    return NSKeyedUnarchiver::unarchiveObjectWithFile(cityCachePath(name), name);
}

void TLFJPSearchCityVC::req_CityList_URL()
{
    // This also runs as the reload action after a failure and once more from cityListArrived, so
    // an earlier request may still be there; cancelling it leaves one list request at a time.
    if (requestCityList)
        requestCityList->cancelRequest();
    requestCityList = std::make_shared<TLFJPCityListRequest>();
    requestCityList->setIsNotShowToastView(true);
    WeakRef<TLFJPSearchCityVC> weakSelf = self<TLFJPSearchCityVC>();
    requestCityList->reqVirtualWithView(
        view(), 0,
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->cityListArrived(true);
        },
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->cityListArrived(false);
        });
}

void TLFJPSearchCityVC::cityListArrived(bool succeeded)
{
    // The local reference keeps this request alive to the end of the method, even when
    // req_CityList_URL puts a new one into requestCityList.
    auto request = requestCityList;
    if (!request)
        return;
    if (succeeded && !request->aryCityList.empty()) {
        // The version is kept only once the list is on disk. If it were kept after a failed write,
        // the next request would name a version whose cities are not in the cache.
        if (saveDataInFileName(cacheName, request->idHandleredResult))
            request->keepVersion();
        useCities(request->aryCityList);
        return;
    }
    // The service's list is the one cached, or the service could not be reached: the cache stands.
    auto cached = getDataInFileName(cacheName);
    if (cached) {
        // The cached value is the raw reply, not a list of cities. It is put back into the request
        // and goes through the same handler as a fresh reply, so both sources give aryCityList in
        // the same form.
        request->idHandleredResult = *cached;
        request->handleReqSuccResult();
        useCities(request->aryCityList);
        return;
    }
    // The store has nothing newer than the version kept, but the file it belongs to cannot be read (gone, damaged):
    // the file and its version are dropped and every city is asked for afresh, once.
    if (succeeded && !_hasAskedForEveryCity) {
        // The flag is not reset in this file. If the second request again succeeds without cities,
        // the code goes on to the empty list below instead of asking in a loop.
        _hasAskedForEveryCity = true;
        NSFileManager::defaultManager()->removeItemAtPath(cityCachePath(cacheName));
        TLFJPCityListRequest::forgetVersion();
        req_CityList_URL();
        return;
    }
    if (succeeded) {
        // An empty list still goes through useCities, so the history section is shown even when
        // there are no cities.
        useCities({});
        return;
    }
    // Only a failed request with no readable cache gets here. The reload action starts the list
    // request again.
    showNoNetOnSelfWithReload(&TLFJPSearchCityVC::req_CityList_URL);
}

void TLFJPSearchCityVC::useCities(const Cities& cities)
{
    // The whole list is kept next to the sections because a later location reply searches it for
    // the current city.
    aryTotalCity = cities;
    sortByCityletter(aryTotalCity);
    tableCity->reloadData();
}

void TLFJPSearchCityVC::sortByCityletter(const Cities& cities)
{
    dicCity.clear();
    Cities hot;
    Ref<TLFJPSearchCityListModel> current;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        std::string key(1, letter);
        Cities section;
        for (auto& city : cities) {
            if (!city)
                continue;
            // The first pass over the letters also does the work that needs the whole list once:
            // it takes the first hotLimit cities, in the order of the list, as the hot ones, and
            // the first city that matches the located name as the current one.
            if (letter == 'A') {
                if (static_cast<long>(hot.size()) < hotLimit)
                    hot.push_back(city);
                if (!current && isCurrentCity(*city, strCurrentCityName))
                    current = city;
            }
            // Only an exact capital letter counts. A city whose ch is empty or lowercase gets no
            // letter section, and so is not found by the search either, but it can still be hot or
            // current.
            if (city->ch == key)
                section.push_back(city);
        }
        if (!section.empty())
            dicCity[key] = section;
    }
    std::vector<std::string> keys;
    for (auto& [key, section] : dicCity)
        keys.push_back(key);
    std::sort(
        keys.begin(), keys.end(), [](const auto& a, const auto& b) { return cityLowercase(a) < cityLowercase(b); });
    // Each special section is put at the front, so the last one inserted ends up first. With all
    // three present the order is 当, 历, 热, A, B and so on; a section without cities gets no key,
    // and thus no empty header.
    if (!hot.empty()) {
        dicCity[hotKey] = hot;
        keys.insert(keys.begin(), hotKey);
    }
    if (!aryHistoryCitys.empty()) {
        dicCity[historyKey] = aryHistoryCitys;
        keys.insert(keys.begin(), historyKey);
    }
    if (current) {
        dicCity[currentKey] = { current };
        keys.insert(keys.begin(), currentKey);
    }
    aryKeyList = keys;
    // The search reads these copies, so they have to be renewed whenever the sections change, as
    // the location reply also does.
    aryStaticKeyList = keys;
    dicStaticCity = dicCity;
}

void TLFJPSearchCityVC::req_CityInfoByLocation_URL(const std::string& strLongitude, const std::string& strLatitude)
{
    // The location manager may report more than once; only the newest position is of interest.
    if (requestCityInfo)
        requestCityInfo->cancelRequest();
    requestCityInfo = std::make_shared<TLFJPGetCityInfoByLocationRequest>();
    requestCityInfo->strLongitude = strLongitude;
    requestCityInfo->strLatitude = strLatitude;
    WeakRef<TLFJPSearchCityVC> weakSelf = self<TLFJPSearchCityVC>();
    // The request keeps its blocks: they reach it through their argument, never by holding it.
    requestCityInfo->reqVirtualWithView(
        nullptr, 0,
        [weakSelf](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            auto* request = dynamic_cast<TLFJPGetCityInfoByLocationRequest*>(&answered);
            if (!strongSelf || !request || !request->model)
                return;
            // The name is stored even if no city matches. When the list has not arrived yet, the
            // loop below finds nothing, and sortByCityletter uses the stored name later.
            strongSelf->strCurrentCityName = request->model->cn;
            auto& name = strongSelf->strCurrentCityName;
            for (auto& city : strongSelf->aryTotalCity) {
                if (!city || !isCurrentCity(*city, name))
                    continue;
                if (strongSelf->aryKeyList.empty())
                    return;
                strongSelf->dicCity[currentKey] = { city };
                // A second location reply replaces the city in the section but must not add the
                // key again, or the table would have two current sections. Looking at the front is
                // enough because sortByCityletter also puts the key there.
                if (strongSelf->aryKeyList.front() != currentKey)
                    strongSelf->aryKeyList.insert(strongSelf->aryKeyList.begin(), currentKey);
                strongSelf->aryStaticKeyList = strongSelf->aryKeyList;
                strongSelf->dicStaticCity = strongSelf->dicCity;
                strongSelf->tableCity->reloadData();
                return;
            }
        },
        [](TLBaseDataRequest&) {});
}

// MARK: - Search

bool TLFJPSearchCityVC::compareCity(TLFJPSearchCityListModel& city, const std::string& text)
{
    // The text may be the start of the Chinese name, the start of the full pinyin, or the complete
    // initials. For a city with pinyin "beijing" and initials "bj", both "bei" and "bj" match,
    // while "bji" does not. Empty text matches nothing.
    auto lower = cityLowercase(text);
    if (lower.empty())
        return false;
    auto fullPinyin = cityLowercase(city.fp);
    return cityStartsWith(city.cn, lower) || fullPinyin == lower || cityLowercase(city.sp) == lower
        || cityStartsWith(fullPinyin, lower);
}

// Goes through the letter sections only. The current, history and hot sections repeat cities that
// also stand under a letter, and including them would show the same city twice. The pairs come in
// the order of the alphabet, and no match at all gives nullopt.
std::optional<std::vector<std::pair<std::string, TLFJPSearchCityVC::Cities>>> TLFJPSearchCityVC::searchCitytext(
    const std::string& text)
{
    std::vector<std::pair<std::string, Cities>> found;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        auto section = dicStaticCity.find(std::string(1, letter));
        if (section == dicStaticCity.end())
            continue;
        Cities kept;
        for (auto& city : section->second)
            if (city && compareCity(*city, text))
                kept.push_back(city);
        if (!kept.empty())
            found.emplace_back(section->first, kept);
    }
    if (found.empty())
        return std::nullopt;
    return found;
}

void TLFJPSearchCityVC::searchTextChange(TLCommonSearchBar&, const std::string& text)
{
    // Cleared text leads to an empty result, not to the full list, and the view is reloaded in
    // that case too, so that old results do not stay on screen.
    Cities results;
    if (!text.empty()) {
        if (auto found = searchCitytext(text))
            for (auto& [key, cities] : *found)
                results.insert(results.end(), cities.begin(), cities.end());
    }
    viewSearchResault->reloadTableView(results);
}

void TLFJPSearchCityVC::searchTextFinish(TLCommonSearchBar&, const std::string&)
{
    if (sBar && sBar->searchTextField)
        sBar->searchTextField->resignFirstResponder();
}

// MARK: - History

void TLFJPSearchCityVC::addHistoryCity(const Ref<TLFJPSearchCityListModel>& city)
{
    if (!city)
        return;
    // Cities are compared by Chinese name. One already in the history keeps its place and is not
    // moved to the front.
    for (auto& entry : aryHistoryCitys)
        if (entry && entry->cn == city->cn)
            return;
    // New cities enter at the front, so the one dropped from a full history is the one added
    // longest ago.
    if (static_cast<long>(aryHistoryCitys.size()) >= historyLimit)
        aryHistoryCitys.pop_back();
    aryHistoryCitys.insert(aryHistoryCitys.begin(), city);
}

std::string TLFJPSearchCityVC::dataFilePath() { return Sandbox::documentsPath() + "/" + historyName + ".txt"; }

void TLFJPSearchCityVC::xuliehua()
{
    // The archiver takes plain NSObject references, hence the copy. The key "historyCitys" is the
    // one fanxuliehua reads with.
    std::vector<Ref<NSObject>> objects(aryHistoryCitys.begin(), aryHistoryCitys.end());
    NSKeyedArchiver::archiveRootObjectsToFile(objects, "historyCitys", dataFilePath());
}

void TLFJPSearchCityVC::fanxuliehua()
{
    aryHistoryCitys.clear();
    // The class name in the list has to match the registered model class. A file that cannot be
    // read leaves the history empty, and an object of another type is left out.
    auto objects
        = NSKeyedUnarchiver::unarchiveObjectsWithFile(dataFilePath(), "historyCitys", { "TLFJPSearchCityListModel" });
    if (!objects)
        return;
    for (auto& object : *objects)
        if (auto city = std::dynamic_pointer_cast<TLFJPSearchCityListModel>(object))
            aryHistoryCitys.push_back(city);
}

// MARK: - Search mode

void TLFJPSearchCityVC::keyboardWasShown(const NSNotification&)
{
    double width = cityScreenWidth();
    auto frame = sBar->frame();
    // The bar starts at 17, so it now ends at width - 56, exactly where the cancel button begins.
    // On a screen 375 wide the bar is 302 wide and ends at 319.
    frame.size.width = width - 73;
    sBar->setFrame(frame);
    btnCancel->setHidden(false);
    viewSearchResault->setHidden(false);
    navgationBarIsShow(false);
}

void TLFJPSearchCityVC::keyboardWillHide(const NSNotification&)
{
    // The search key closes the keyboard but not the search: its dimmed results still cover the list and the
    // navigation bar is still up, so 取消 stays as the way out.
    if (!viewSearchResault->isHidden())
        return;
    auto frame = sBar->frame();
    frame.size.width = cityScreenWidth() - 34;
    sBar->setFrame(frame);
    btnCancel->setHidden(true);
}

void TLFJPSearchCityVC::cancelBtnClick(UIControl&)
{
    navgationBarIsShow(true);
    viewSearchResault->setTableViewHidden(true);
    // The results are hidden before the keyboard is dismissed, so keyboardWillHide does not return
    // early. It then sets the same width as the lines below, and doing this twice changes nothing.
    viewSearchResault->setHidden(true);
    sBar->searchTextField->resignFirstResponder();
    sBar->searchTextField->setText("");
    // The keyboard may already be gone (the search key closed it): the strip takes its resting width at once.
    auto frame = sBar->frame();
    frame.size.width = cityScreenWidth() - 34;
    sBar->setFrame(frame);
    btnCancel->setHidden(true);
}

void TLFJPSearchCityVC::navgationBarIsShow(bool show)
{
    auto bar = superNavBarView;
    // With the bar shown, the strip lies at 64 and the table starts at 108. In search mode the
    // strip moves up to 20 and the table starts at 64, so on a screen 667 high the table grows
    // from 559 to 603.
    double stripTop = show ? 64 : 20;
    WeakRef<TLFJPSearchCityVC> weakSelf = self<TLFJPSearchCityVC>();
    // The first block captures local variables by reference and therefore has to run before this
    // method returns. The completion block runs after the animation and takes its own copy of
    // show.
    UIView::animateWithDuration(
        0.5,
        [&] {
            if (bar)
                bar->setCenter(CGPointMake(bar->center().x, show ? 32 : -32));
            auto strip = viewSearch->frame();
            strip.origin.y = stripTop;
            viewSearch->setFrame(strip);
            double top = stripTop + stripHeight;
            tableCity->setFrame(CGRectMake(0, top, cityScreenWidth(), cityScreenHeight() - top));
            viewSearchResault->setFrame(tableCity->frame());
        },
        [show](bool) {
            if (show)
                TLBTool::recoverStatusBarStyle();
            else
                TLBTool::setStatusBarStyle(UIStatusBarStyle::Default, true);
        });
}

// MARK: - The list

const TLFJPSearchCityVC::Cities* TLFJPSearchCityVC::citiesOfSection(long section) const
{
    // Returns null for a section outside the key list or a key without cities. The pointer leads
    // into dicCity and must not be kept across a change of the sections.
    if (section < 0 || section >= static_cast<long>(aryKeyList.size()))
        return nullptr;
    auto found = dicCity.find(aryKeyList[static_cast<size_t>(section)]);
    return found == dicCity.end() ? nullptr : &found->second;
}

std::optional<long> TLFJPSearchCityVC::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(aryKeyList.size());
}

long TLFJPSearchCityVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    auto* cities = citiesOfSection(section);
    if (!cities)
        return 0;
    auto& key = aryKeyList[static_cast<size_t>(section)];
    long count = static_cast<long>(cities->size());
    // Button rows hold three cities, so the count is rounded up: seven cities give (7 + 2) / 3 = 3
    // rows, six give 2 and none gives 0.
    return key == historyKey || key == hotKey ? (count + 2) / 3 : count;
}

Ref<UITableViewCell> TLFJPSearchCityVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto* cities = citiesOfSection(indexPath.section());
    // The section is used as an index directly, so it has to be one that
    // numberOfSectionsInTableView counted. After a change to aryKeyList the table must be reloaded
    // before it asks for rows again.
    auto& key = aryKeyList[static_cast<size_t>(indexPath.section())];
    long rows = tableViewNumberOfRowsInSection(table, indexPath.section());
    bool isLast = indexPath.row() == rows - 1;
    // A reused cell skips initWithStyle, which would add its subviews a second time. It still
    // carries the content of its former row, so the code below sets the city and the line on each
    // call.
    auto make = [&]<class Cell>(const char* identifier) {
        auto cell = std::dynamic_pointer_cast<Cell>(table.dequeueReusableCellWithIdentifier(identifier));
        if (!cell) {
            cell = std::make_shared<Cell>();
            cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        }
        return cell;
    };
    if (key == currentKey) {
        auto cell = make.template operator()<TLJPSearchCurrentCityCell>("当");
        cell->setContentModel(cities && !cities->empty() ? cities->front() : nullptr);
        return cell;
    }
    if (key == historyKey || key == hotKey) {
        auto cell = make.template operator()<TLJPSearchHistoryAndHotCityCell>("City_HistoryAndHot");
        // Row r shows the cities from r * 3 on. With seven cities, row 2 starts at index 6 and
        // gets a single one, and the row hides its other two buttons.
        Cities three;
        for (size_t index = static_cast<size_t>(indexPath.row()) * 3;
             cities && index < cities->size() && three.size() < 3; ++index)
            three.push_back((*cities)[index]);
        cell->setContentArray(three);
        cell->setlineHidden(isLast);
        return cell;
    }
    auto cell = make.template operator()<TLJPSearchSectionCityCell>("City_section");
    auto row = static_cast<size_t>(indexPath.row());
    cell->setConentModel(cities && row < cities->size() ? (*cities)[row] : nullptr);
    cell->setLineHidden(isLast);
    return cell;
}

std::optional<CGFloat> TLFJPSearchCityVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // The current city has no visible header. Its key can only be the first one, so checking
    // section 0 is enough.
    if (section == 0 && !aryKeyList.empty() && aryKeyList.front() == currentKey)
        return 0;
    return 28;
}

Ref<UIView> TLFJPSearchCityVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    if (section < 0 || section >= static_cast<long>(aryKeyList.size()))
        return nullptr;
    auto& key = aryKeyList[static_cast<size_t>(section)];
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 0, cityScreenWidth(), 28));
    header->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    // Letter sections use their key as the title.
    auto title = key == historyKey ? std::string("历史选择") : key == hotKey ? std::string("热门城市") : key;
    auto label = cityLabel(CGRectMake(17, 0, cityScreenWidth() - 34, 28), 14, ControlStyle::rgbColor(153, 153, 153));
    label->setText(title);
    header->addSubview(label);
    return header;
}

std::optional<std::vector<std::string>> TLFJPSearchCityVC::sectionIndexTitlesForTableView(UITableView&)
{
    // The titles are the section keys in the same order, so the position of a title in the strip
    // is also its section number.
    return aryKeyList;
}

void TLFJPSearchCityVC::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    table.deselectRowAtIndexPath(indexPath, true);
    auto* cities = citiesOfSection(indexPath.section());
    auto& key = aryKeyList[static_cast<size_t>(indexPath.section())];
    // The button rows pick through their buttons; a tap beside them picks nothing.
    if (!cities || key == historyKey || key == hotKey)
        return;
    // The row is the index into the section only for the current city and the letters, where each
    // row holds one city.
    auto row = static_cast<size_t>(indexPath.row());
    if (row < cities->size())
        selectCity((*cities)[row]);
}
