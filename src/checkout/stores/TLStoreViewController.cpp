/*
 * Lists hot cities and provinces in a two-section table and shows search results in their place
 * while a search is on. divisionArray is the source for the provinces: each entry holds its
 * isExpanded flag and, once fetched, its cities under divisionList. updateData flattens it into
 * tempArray, which feeds section 1, and reloadTable then takes a snapshot of the search state and
 * redraws, so a province change needs both calls in that order. Replies are acted on only if
 * current() still yields the controller. Tapping a city pushes its store list.
 */
#include "src/checkout/stores/TLStoreViewController.h"

#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/checkout/stores/TLNearestStoreViewController.h"
#include "src/checkout/stores/TLStoreListViewController.h"
#include "src/checkout/stores/TLStoreRecord.h"
#include "src/network/LatestRequest.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLSearchBar.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UITextField.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLStoreViewController, TULO_PROPERTY(prop27))

namespace {

// Points.
constexpr double finderStripTop = 64;
constexpr double finderStripHeight = 45;
// Finds the picture again in a reused cell, whose content view has other subviews too.
constexpr long long finderRowPictureTag = 601;

// Tells the two kinds of row in tempArray apart: updateData writes isExpanded into every province
// row, while city rows are copied as they were received.
bool isProvinceRow(const Json& row) { return row.is_object() && row.contains("isExpanded"); }

// Returns a copy, so changing the result does not change the list. A row that is negative or past
// the end gives an empty object instead of an invalid access.
Json finderRowAt(const Json& rows, long row)
{
    return row >= 0 && static_cast<size_t>(row) < rows.size() ? rows[static_cast<size_t>(row)] : Json::object();
}

// Visits the whole tree below the view, depth first, because the text field may be nested at any
// depth inside the search bar. The starting view itself is not tested.
void finderFindTextFields(const Ref<UIView>& view, const std::function<void(UITextField&)>& apply)
{
    for (auto& subview : view->subviews()) {
        if (auto field = dynamicCast<UITextField>(subview))
            apply(*field);
        finderFindTextFields(subview, apply);
    }
}

}

// Requests still running end with the screen. The null check covers those never started or already
// forgotten.
TLStoreViewController::~TLStoreViewController()
{
    for (auto& request : { reqStore, reqDivision, reqSearch }) {
        if (request)
            request->cancelRequest();
    }
}

// prop27 and isOptional are read here, so the opener has to set them before the view loads. The
// table is not built yet; firstListArrived creates it when the first reply comes.
void TLStoreViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    TLMyTuloBCL::sendMaiMaMenDianChaXunWithProp27(prop27, "城市列表");
    createNavBarViewWithTitle("城市列表");
    createNavLeftBtnWithItem(std::string(), { self<TLStoreViewController>(), &TLStoreViewController::backTapped });
    if (!isOptional) {
        createNavRightBtnWithItem(
            std::string("附近门店"), { self<TLStoreViewController>(), &TLStoreViewController::rightBtnClick });
    }
    auto width = DeviceProfile::shared().screenWidth;
    auto strip = std::make_shared<UIImageView>();
    strip->initWithFrame(CGRectMake(0, finderStripTop, width, finderStripHeight));
    strip->setImage(UIImage::imageNamed("c1"));
    // An image view ignores touches by default, and its subviews with it, so the search bar could
    // not be used without this.
    strip->userInteractionEnabled = true;
    view()->addSubview(strip);
    searchBar = std::make_shared<TLSearchBar>();
    searchBar->initWithFrame(CGRectMake(0, 0, width, finderStripHeight));
    searchBar->setCancelBtnColor(UIColor::colorWithRed(73 / 255.0, 77 / 255.0, 85 / 255.0, 1));
    searchBar->setPlaceholder("输入城市名或首字母查询");
    finderFindTextFields(searchBar, [](UITextField& field) { field.keyboardType = UIKeyboardType::NamePhonePad; });
    searchBar->delegate = std::static_pointer_cast<UISearchBarDelegate>(self<TLStoreViewController>());
    strip->addSubview(searchBar);
    requestDivisionListInfo();
}

void TLStoreViewController::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

// Prepares a request but installs no handlers; the caller registers it with keepAsLatestRequest
// and then passes its handlers to reqSuccess. The path needs its leading slash, as it is appended
// directly after "/mobile".
Ref<SBRequest> TLStoreViewController::makeRequest(const std::string& path, const Json& params)
{
    auto request = std::make_shared<SBRequest>();
    request->setReqUrl(TLComUtilReqURL::getDefaultUrl() + "/mobile" + path);
    request->setReqParams(params);
    request->setNetHUDShowView(view());
    return request;
}

// Uses the same path as requestCityListInfo. Here the divisionList of the reply is read as
// provinces, there as the cities of one province.
void TLStoreViewController::requestDivisionListInfo()
{
    auto request = makeRequest("/store/division.jsp", { { "parentDivisionCode", "" } });
    auto current = keepAsLatestRequest(self<TLStoreViewController>(), &TLStoreViewController::reqStore, request);
    request->reqSuccess(
        [current](TLBaseDataRequest& done, long long) {
            if (auto strongSelf = current())
                strongSelf->firstListArrived(done.idHandleredResult);
        },
        [current](TLBaseDataRequest&, long long) {
            // No provinces to choose from: say why and offer the read again rather than an empty page.
            if (auto strongSelf = current())
                strongSelf->showLoadDataFailedOnSelfAndReload(
                    reloadWhileAlive(strongSelf, &TLStoreViewController::requestDivisionListInfo));
        },
        [](TLBaseDataRequest&) {});
}

void TLStoreViewController::firstListArrived(const Json& reply)
{
    // This may be the reply to a reload started from the failure view, which has to go before the
    // table is shown.
    hiddenWarningView();
    if (reply.is_object() && !reply.empty()) {
        auto hot = JsonField::array(reply, "hotDivisionList");
        // An empty list does not overwrite what an earlier reply delivered; the same holds for the
        // provinces below.
        if (!hot.empty())
            hotCityArray = hot;
        auto provinces = JsonField::array(reply, "divisionList");
        if (!provinces.empty()) {
            divisionArray = provinces;
            for (auto& province : divisionArray) {
                // Every province starts shut, whatever the reply says. The flag is text, "0" or
                // "1", and is compared as text throughout.
                if (province.is_object())
                    province["isExpanded"] = "0";
            }
            tempArray = divisionArray;
        }
    }
    // Built on the first reply only, even if that reply is empty; a later reply reuses the table
    // and just reloads it.
    if (!tableView) {
        auto width = DeviceProfile::shared().screenWidth;
        double top = finderStripTop + finderStripHeight;
        tableView = std::make_shared<UITableView>();
        tableView->initWithFrame(
            CGRectMake(0, top, width, DeviceProfile::shared().screenHeight - top), UITableViewStyle::Grouped);
        tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLStoreViewController>()));
        tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLStoreViewController>()));
        view()->addSubview(tableView);
    }
    // Needed after the assignment to tempArray above, because it reduces the provinces to row form
    // and also covers a reply that brought no new provinces.
    updateData();
    reloadTable();
}

void TLStoreViewController::requestCityListInfo(const std::string& provinceCode)
{
    auto request = makeRequest("/store/division.jsp", { { "parentDivisionCode", provinceCode } });
    auto current = keepAsLatestRequest(self<TLStoreViewController>(), &TLStoreViewController::reqDivision, request);
    // Both handlers capture the province's code, so the result goes to the province that was asked
    // about and not to whichever row was tapped last.
    request->reqSuccess(
        [current, provinceCode](TLBaseDataRequest& done, long long) {
            if (auto strongSelf = current())
                strongSelf->citiesArrived(provinceCode, done.idHandleredResult);
        },
        [current, provinceCode](TLBaseDataRequest&, long long) {
            if (auto strongSelf = current())
                strongSelf->citiesFailed(provinceCode);
        },
        [](TLBaseDataRequest&) {});
}

// Stores the cities inside their province, where toggleProvince finds them, so opening it again
// needs no request. An empty reply stores nothing, and a province still without a list is asked
// for again the next time it is opened.
void TLStoreViewController::citiesArrived(const std::string& provinceCode, const Json& reply)
{
    auto cities = JsonField::array(reply, "divisionList");
    if (!cities.empty()) {
        for (auto& province : divisionArray) {
            if (JsonField::plainDescription(province, "divisionCode") == provinceCode)
                province["divisionList"] = cities;
        }
    }
    updateData();
    reloadTable();
}

void TLStoreViewController::citiesFailed(const std::string& provinceCode)
{
    // The row was never rebuilt and still shows the province shut; the flag follows it, so the next tap asks again.
    for (auto& province : divisionArray) {
        if (JsonField::plainDescription(province, "divisionCode") == provinceCode)
            province["isExpanded"] = "0";
    }
}

// Example: with province A open holding a1 and a2, and province B shut, the rows become A, a1, a2,
// B. Entries that are not objects are left out.
void TLStoreViewController::updateData()
{
    tempArray = Json::array();
    for (auto& province : divisionArray) {
        if (!province.is_object())
            continue;
        // Only the three fields a row needs are copied; the nested city list stays behind in
        // divisionArray.
        tempArray.push_back({ { "divisionCode", province.value("divisionCode", Json("")) },
            { "divisionName", province.value("divisionName", Json("")) },
            { "isExpanded", province.value("isExpanded", Json("0")) } });
        auto cities = province.find("divisionList");
        // Both tests are needed: a province that was shut keeps its fetched cities, and one that
        // was opened may not have any yet.
        if (JsonField::plainDescription(province, "isExpanded") == "1" && cities != province.end()
            && cities->is_array()) {
            for (auto& city : *cities)
                tempArray.push_back(city);
        }
    }
}

// Runs for every change of the text, and reqSearch keeps the latest request. The results on screen
// stay until a reply replaces them; a failed search changes nothing in the table.
void TLStoreViewController::searchDivision(const std::string& keyword)
{
    auto request = makeRequest("/store/divisionSearch.jsp", { { "keyword", keyword } });
    auto current = keepAsLatestRequest(self<TLStoreViewController>(), &TLStoreViewController::reqSearch, request);
    request->reqSuccess(
        [current](TLBaseDataRequest& done, long long) {
            if (auto strongSelf = current()) {
                strongSelf->searchCityArray = JsonField::array(done.idHandleredResult, "divisionList");
                strongSelf->reloadTable();
            }
        },
        [current](TLBaseDataRequest&, long long) { current(); }, [](TLBaseDataRequest&) {});
}

void TLStoreViewController::reloadTable()
{
    // The snapshot is taken before reloadData, because the table answers the reload by asking the
    // methods below for counts and cells, and these read the snapshot. Before the first reply
    // there is no table and only the snapshot is updated.
    _isShowingSearch = isSearch;
    _shownSearchCities = searchCityArray;
    if (tableView)
        tableView->reloadData();
}

std::optional<long> TLStoreViewController::numberOfSectionsInTableView(UITableView&)
{
    return _isShowingSearch ? 1 : 2;
}

// During a search the section number plays no part, as there is only one section. Otherwise the
// counts must match the lists that the cell and tap methods read for the same section.
long TLStoreViewController::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    if (_isShowingSearch)
        return static_cast<long>(_shownSearchCities.size());
    return static_cast<long>(section == 0 ? hotCityArray.size() : tempArray.size());
}

std::optional<CGFloat> TLStoreViewController::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return rowHeight;
}

std::optional<CGFloat> TLStoreViewController::tableViewHeightForHeaderInSection(UITableView&, long)
{
    return sectionHeaderHeight;
}

Ref<UIView> TLStoreViewController::tableViewViewForHeaderInSection(UITableView& table, long section)
{
    auto width = DeviceProfile::shared().screenWidth;
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 0, width, sectionHeaderHeight));
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectMake(15, 0, width - 30, sectionHeaderHeight));
    label->setFont(UIFont::boldSystemFontOfSize(17));
    label->setTextColor(UIColor::colorWithWhite(0.2, 1));
    // A section without rows keeps its header height but gets no title, so no heading stands over
    // an empty list.
    if (tableViewNumberOfRowsInSection(table, section) > 0)
        label->setText(_isShowingSearch ? "相关城市" : section == 0 ? "热门城市" : "按省份选择城市");
    header->addSubview(label);
    return header;
}

Ref<UITableViewCell> TLStoreViewController::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    static const std::string identifier = "TLStoreFinderCell";
    auto width = DeviceProfile::shared().screenWidth;
    auto cell = table.dequeueReusableCellWithIdentifier(identifier);
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        cell->selectionStyle = UITableViewCellSelectionStyle::Gray;
        cell->textLabel()->setFont(UIFont::boldSystemFontOfSize(15));
        cell->textLabel()->setTextColor(UIColor::colorWithWhite(0.4, 1));
        auto picture = std::make_shared<UIImageView>();
        // Starts without a size; the branches for provinces and their cities below give it a frame
        // together with its image.
        picture->initWithFrame(CGRectZero);
        picture->tag = finderRowPictureTag;
        cell->contentView()->addSubview(picture);
    }
    // A reused cell is reset to the kind of row it now shows.
    auto picture = dynamicCast<UIImageView>(cell->contentView()->viewWithTag(finderRowPictureTag));
    picture->clearImage();
    cell->setAccessoryType(UITableViewCellAccessoryType::None);
    cell->setBackgroundView(nullptr);
    Json row;
    // Search results and hot cities are plain city rows and use the system's arrow; section 1
    // draws its own pictures instead.
    if (_isShowingSearch || indexPath.section() == 0) {
        row = finderRowAt(_isShowingSearch ? _shownSearchCities : hotCityArray, indexPath.row());
        cell->setAccessoryType(UITableViewCellAccessoryType::DisclosureIndicator);
    } else {
        row = finderRowAt(tempArray, indexPath.row());
        if (isProvinceRow(row)) {
            picture->setImage(
                UIImage::imageNamed(JsonField::plainDescription(row, "isExpanded") == "1" ? "sanjiao3" : "sanjiao1"));
            // Centred in the row: (45 - 8) / 2 puts the 8-point-high triangle at y 18.5, and on a
            // screen 320 points wide it starts at x 280.
            picture->setFrame(CGRectMake(width - 40, (rowHeight - 8) / 2, 10, 8));
        } else {
            // The grey background sets the cities of an opened province apart from the province
            // rows around them.
            auto background = std::make_shared<UIView>();
            background->initWithFrame(CGRectZero);
            background->setBackgroundColor(UIColor::colorWithWhite(0.9, 1));
            cell->setBackgroundView(background);
            picture->setImage(UIImage::imageNamed("you"));
            picture->setFrame(CGRectMake(width - 30 - 8, (rowHeight - 13) / 2, 8, 13));
        }
    }
    cell->textLabel()->setText(JsonField::plainDescription(row, "divisionName"));
    return cell;
}

void TLStoreViewController::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    table.deselectRowAtIndexPath(indexPath, true);
    if (_isShowingSearch) {
        openCity(finderRowAt(_shownSearchCities, indexPath.row()));
        return;
    }
    if (indexPath.section() == 0) {
        openCity(finderRowAt(hotCityArray, indexPath.row()));
        return;
    }
    // Only section 1 mixes provinces and cities, so only here does the kind of row decide between
    // opening in place and leaving for the store list.
    auto row = finderRowAt(tempArray, indexPath.row());
    if (isProvinceRow(row)) {
        currentRow = indexPath.row();
        toggleProvince(row);
    } else {
        openCity(row);
    }
}

// The row is a copy out of tempArray, so the flag has to be changed on the matching entry of
// divisionArray, which is looked up by its code. The first match is used, and without a match the
// tap has no effect.
void TLStoreViewController::toggleProvince(const Json& row)
{
    bool wasExpanded = JsonField::plainDescription(row, "isExpanded") == "1";
    auto code = JsonField::plainDescription(row, "divisionCode");
    Json* province = nullptr;
    for (auto& entry : divisionArray) {
        if (JsonField::plainDescription(entry, "divisionCode") == code) {
            province = &entry;
            break;
        }
    }
    if (!province)
        return;
    (*province)["isExpanded"] = JsonField::plainDescription(*province, "isExpanded") == "1" ? "0" : "1";
    // Shutting a province, or opening one whose cities are already stored, needs no network and is
    // drawn at once. Otherwise the table stays as it is until citiesArrived rebuilds it or
    // citiesFailed takes the flag back.
    if (wasExpanded || province->contains("divisionList")) {
        updateData();
        reloadTable();
        return;
    }
    requestCityListInfo(code);
}

void TLStoreViewController::openCity(const Json& city)
{
    auto list = std::make_shared<TLStoreListViewController>();
    // The fields are filled before the push, so they are in place when the new screen loads its
    // view.
    list->parentDivisionCode = JsonField::plainDescription(city, "divisionCode");
    list->cityName = JsonField::plainDescription(city, "divisionName");
    list->prop27 = "我的途洛:城市列表";
    if (auto navigation = navigationController())
        navigation->pushViewController(list, true);
}

void TLStoreViewController::rightBtnClick(UIControl&)
{
    auto nearby = std::make_shared<TLNearestStoreViewController>();
    nearby->prop27 = "我的途洛:城市列表";
    nearby->isLocation = false;
    if (auto navigation = navigationController())
        navigation->pushViewController(nearby, true);
}

void TLStoreViewController::searchBarTextDidBeginEditing(UISearchBar& bar) { bar.setShowsCancelButton(true, true); }

void TLStoreViewController::searchBarTextDidChange(UISearchBar&, const std::string& searchText)
{
    // Clearing the text ends the search: a pending request is cancelled and the city lists come
    // back at once from the data already held.
    if (searchText.empty()) {
        if (reqSearch) {
            reqSearch->cancelRequest();
            reqSearch = nullptr;
        }
        isSearch = false;
        reloadTable();
        return;
    }
    // Only the flag changes now. The table reads its own copy of it and goes on showing the old
    // rows until the next reloadTable, normally the one made by the search reply.
    isSearch = true;
    searchDivision(searchText);
}

// The search already ran as the text changed, so the search key only has to put the keyboard away.
void TLStoreViewController::searchBarSearchButtonClicked(UISearchBar& bar) { closeKeyboard(bar); }

void TLStoreViewController::searchBarCancelButtonClicked(UISearchBar& bar) { closeKeyboard(bar); }

// Leaves isSearch and the results alone, so closing the keyboard does not by itself leave the
// search.
void TLStoreViewController::closeKeyboard(UISearchBar& bar)
{
    bar.setShowsCancelButton(false, true);
    bar.endEditing(true);
}

void TLStoreViewController::backTapped(UIControl&)
{
    // Keeps the controller alive past the pop, as isOptional is still read afterwards.
    auto protectedSelf = self<TLStoreViewController>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
    if (!isOptional)
        TLBUITools::showBottomView(true);
}
