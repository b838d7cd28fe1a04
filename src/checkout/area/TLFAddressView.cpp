/*
 * Loads delivery-area lists level by level and shows them as tabs over one table per level.
 * drawAddressView sends the first request, and its reply fills _levels, from which the tab bar,
 * the tables and the pager are built. A tapped row marks the item, sends its code, and
 * pickAnswered either opens the next level or ends the choice through address4Data. An index into
 * _levels is also the tab's index, the pager's page and the table's tag offset, so these must
 * change together. _request holds the newest request, and answers are matched against it.
 */
#include "src/checkout/area/TLFAddressView.h"

#include "src/checkout/area/TLSelecterToolsAddressView.h"
#include "src/network/RequestFailure.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableViewCell.h"

#include <sstream>

TULO_REGISTER_CLASS(TLFAddressGetCascadeAreaRq)
TULO_REGISTER_CLASS(TLFAddressView)

namespace {

constexpr const char* cascadeCellIdentifier = "TLFAddressViewCell";
constexpr double cascadeTabBarHeight = 34;
constexpr long cascadeNameLabelTag = 101;
constexpr long cascadeLineTag = 102;

// Takes channels from 0 to 255, as UIColor wants fractions: 51 becomes 0.2.
Ref<UIColor> cascadeRGB(double red, double green, double blue)
{
    return UIColor::colorWithRed(red / 255, green / 255, blue / 255, 1);
}

// "current" read as a boolean: true, a non-zero number, or a text the platform reads as true.
bool isCurrentItem(const Json& item)
{
    // Rows without an item pass a null Json, which has no find result to read and counts as not
    // current.
    if (!item.is_object())
        return false;
    auto found = item.find("current");
    if (found == item.end())
        return false;
    if (found->is_boolean())
        return found->get<bool>();
    if (found->is_number())
        return found->get<double>() != 0;
    if (!found->is_string())
        return false;
    // Leading blanks, signs and zeros are skipped and the next character decides. "01" reaches '1'
    // and is true, "no" stops at 'n' and is false, and "0" or an empty text runs out and is false.
    for (char c : found->get<std::string>()) {
        if (c == ' ' || c == '+' || c == '-' || c == '0')
            continue;
        return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
    }
    return false;
}

// The reply names its levels in one comma-separated text: "1,2,3" gives "1", "2" and "3" in that
// order, and an empty text gives no numbers.
std::vector<std::string> cascadeLevelNumbers(const Json& reply)
{
    std::vector<std::string> numbers;
    auto text = JsonField::textOrJson(reply, "levels");
    std::stringstream stream(text);
    std::string number;
    while (std::getline(stream, number, ','))
        numbers.push_back(number);
    return numbers;
}

// The number is appended to the key, so "2" reads "areaLv2". A missing key or a value that is no
// array becomes an empty list, which callers treat as a level without items.
Json cascadeList(const Json& reply, const std::string& number)
{
    auto found = reply.find("areaLv" + number);
    return found != reply.end() && found->is_array() ? *found : Json::array();
}

}

TLFAddressView::~TLFAddressView()
{
    // The newest request may still be running when the view goes away.
    if (_request)
        _request->cancelRequest();
}

void TLFAddressView::initWithFrame(const CGRect& frame) { UIView::initWithFrame(frame); }

// An empty path is the sign to send nothing, which drawAddressView checks. The row tap does not
// check again, because its tables exist only after a first load that had a path.
std::string TLFAddressView::requestPath() const
{
    if (addressRequestType == 1)
        return "/productUrl/getCascadeDeliveryArea.jsp";
    if (addressRequestType == 2)
        return "/productUrl/getCascadeArea.jsp";
    return {};
}

Json TLFAddressView::baseParams() const
{
    // The origin travels as text, and origins other than 1 and 2 are sent as "0".
    return Json { { "type", address4FormVC == 1 ? "1" : address4FormVC == 2 ? "2" : "0" } };
}

// Replaces the running request, so a quick second pick wins over the first. The answer blocks
// compare their request with _request, and a late answer of a replaced one is dropped there.
Ref<TLFAddressGetCascadeAreaRq> TLFAddressView::startRequest()
{
    if (_request)
        _request->cancelRequest();
    _request = std::make_shared<TLFAddressGetCascadeAreaRq>();
    return _request;
}

void TLFAddressView::drawAddressView(const Json& codes)
{
    auto path = requestPath();
    if (path.empty())
        return;
    auto params = baseParams();
    // With no codes the "areas" key is left out altogether. Otherwise each position yields an
    // entry, numbered from 0, and an empty or non-text code leaves an entry with its level alone:
    // codes "A", "" give level "0" with code "A" and level "1" without one.
    if (codes.is_array() && !codes.empty()) {
        Json areas = Json::array();
        for (size_t index = 0; index < codes.size(); ++index) {
            Json entry { { "level", std::to_string(index) } };
            if (codes[index].is_string() && !codes[index].get_ref<const std::string&>().empty())
                entry["code"] = codes[index];
            areas.push_back(std::move(entry));
        }
        params["areas"] = std::move(areas);
    }
    auto request = startRequest();
    // The blocks hold the view and the request weakly, so a pending answer keeps neither alive.
    WeakRef<TLFAddressView> weakSelf = self<TLFAddressView>();
    WeakRef<TLFAddressGetCascadeAreaRq> weakRequest = request;
    request->reqWithViewParamsUrl(
        self<TLFAddressView>(), params, TLComUtilReqURL::getDefaultUrl() + "/mobile" + path,
        [weakSelf, weakRequest](TLBaseDataRequest& finished) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || strongSelf->_request != weakRequest.lock())
                return;
            strongSelf->_request = nullptr;
            strongSelf->firstLoadSucceeded(finished.idHandleredResult);
        },
        [weakSelf, weakRequest](TLBaseDataRequest&) {
            // A failed first load just frees the slot; tabs and lists from an earlier load stay on
            // screen.
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->_request == weakRequest.lock())
                strongSelf->_request = nullptr;
        });
}

// Builds the levels in a local list and swaps them in once at least one has items, so an unusable
// reply leaves the present state alone.
void TLFAddressView::firstLoadSucceeded(const Json& reply)
{
    if (!reply.is_object())
        return;
    std::vector<Level> levels;
    for (auto& number : cascadeLevelNumbers(reply)) {
        auto list = cascadeList(reply, number);
        // Levels with an empty list get no tab. Numbers "1,2,3" with nothing under "areaLv3" give
        // two tabs, and the second is shown.
        if (list.empty())
            continue;
        Level level;
        level.items = list;
        level.title = unchosenTitle;
        for (auto& item : list) {
            // The first current item names the tab; without one the tab keeps the unchosen title
            // and the level has no code.
            if (isCurrentItem(item)) {
                level.title = JsonField::textOrJson(item, "name");
                level.code = JsonField::textOrJson(item, "code");
                break;
            }
        }
        levels.push_back(std::move(level));
    }
    if (levels.empty())
        return;
    _levels = std::move(levels);
    _lastPickedLevel = 0;
    // The views are made from _levels, and showTab needs the pager, so this order must stay.
    buildTabsAndPages();
    showTab(static_cast<long>(_levels.size()) - 1);
}

std::vector<Ref<TLChangeBtnModel>> TLFAddressView::tabModels() const
{
    std::vector<Ref<TLChangeBtnModel>> models;
    for (size_t index = 0; index < _levels.size(); ++index) {
        auto model = std::make_shared<TLChangeBtnModel>();
        model->name = _levels[index].title;
        // Marks the last tab as selected, three levels giving "N", "N", "Y". This agrees with the
        // callers, which go on to show the last level.
        model->selected = index + 1 == _levels.size() ? "Y" : "N";
        models.push_back(std::move(model));
    }
    return models;
}

Ref<UITableView> TLFAddressView::makeTable(size_t level)
{
    auto table = std::make_shared<UITableView>();
    auto size = frame().size;
    // The page is the view's height less the tab bar and one point for the hairline: a 400-point
    // view leaves 365.
    table->initWithFrame(CGRect { 0, 0, size.width, size.height - (cascadeTabBarHeight + 1) });
    // The tag is the table's link to its level, 4002 for level 2, and levelOfTable turns it back.
    // A table must therefore stay at the index it was made for.
    table->tag = tableTagBase + static_cast<long long>(level);
    table->separatorStyle = UITableViewCellSeparatorStyle::None;
    table->showsVerticalScrollIndicator = false;
    table->showsHorizontalScrollIndicator = false;
    table->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLFAddressView>()));
    table->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLFAddressView>()));
    return table;
}

void TLFAddressView::buildTabsAndPages()
{
    // A repeated load builds everything anew, so the former views leave first and do not pile up
    // under the new ones.
    for (Ref<UIView> old : { Ref<UIView>(_tabBar), _hairline, Ref<UIView>(_pager) }) {
        if (old)
            old->removeFromSuperview();
    }
    auto size = frame().size;
    // The view owns the tab bar and the pager, which receive these blocks; strong captures could
    // form a cycle that keeps all of them alive.
    WeakRef<TLFAddressView> weakSelf = self<TLFAddressView>();

    _tabBar = std::make_shared<TLSelecterToolsAddressView>();
    _tabBar->initWithSeleterConditionTitleArr(
        tabModels(),
        [weakSelf](UIButton& button) {
            // The button's tag is taken as the level index.
            if (auto strongSelf = weakSelf.lock())
                strongSelf->showTab(static_cast<long>(button.tag));
        },
        CGRect { 0, 0, size.width, cascadeTabBarHeight });
    addSubview(_tabBar);

    auto& device = DeviceProfile::shared();
    _hairline = std::make_shared<UIView>();
    // One device pixel high, a third of a point at scale 3, so it fits in the one-point gap above
    // the pager.
    _hairline->initWithFrame(CGRect { 0, cascadeTabBarHeight, device.screenWidth, 1 / device.screenScale });
    _hairline->setBackgroundColor(cascadeRGB(230, 230, 230));
    addSubview(_hairline);

    // The tables are recreated in level order, so that _tables and _levels share their indexes.
    _tables.clear();
    std::vector<Ref<UIView>> pages;
    for (size_t index = 0; index < _levels.size(); ++index) {
        _tables.push_back(makeTable(index));
        pages.push_back(_tables.back());
    }
    _pager = std::make_shared<TLSelecterContentAddressView>();
    _pager->initWithSeleterConditionTitleArr(
        pages,
        [weakSelf](long page) {
            // Keeps the tab bar in step with the page the pager reports, while the second block
            // centres that page's chosen row.
            if (auto strongSelf = weakSelf.lock())
                strongSelf->_tabBar->updateSelecterToolsIndex(page);
        },
        [weakSelf](long page) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->scrollToCurrentRow(page);
        },
        CGRect { 0, cascadeTabBarHeight + 1, size.width, size.height - (cascadeTabBarHeight + 1) });
    addSubview(_pager);
}

void TLFAddressView::showTab(long level)
{
    // There is no pager until a first load has brought a level with items.
    if (!_pager)
        return;
    _pager->updateVCViewFromIndex(level);
    WeakRef<TLFAddressView> weakSelf = self<TLFAddressView>();
    // By the time this runs the view may be gone or the levels cut, hence the weak reference here
    // and the range checks in scrollToCurrentRow.
    DispatchQueue::main()->async([weakSelf, level] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->scrollToCurrentRow(level);
    });
}

void TLFAddressView::scrollToCurrentRow(long level)
{
    // Both lists are checked because a completed choice shortens _levels and leaves _tables as it
    // was.
    if (level < 0 || static_cast<size_t>(level) >= _levels.size() || static_cast<size_t>(level) >= _tables.size())
        return;
    auto& items = _levels[static_cast<size_t>(level)].items;
    for (size_t row = 0; row < items.size(); ++row) {
        if (isCurrentItem(items[row])) {
            _tables[static_cast<size_t>(level)]->scrollToRowAtIndexPath(
                NSIndexPath::indexPathForRow(static_cast<long>(row), 0), UITableViewScrollPosition::Middle, false);
            // The first current item wins; a list without one keeps its scroll position.
            return;
        }
    }
}

// Finds nothing for a table whose level has been cut from _levels. Such a table then reports zero
// rows and ignores taps.
std::optional<size_t> TLFAddressView::levelOfTable(const UITableView& tableView) const
{
    long long level = tableView.tag - tableTagBase;
    if (level < 0 || static_cast<size_t>(level) >= _levels.size())
        return std::nullopt;
    return static_cast<size_t>(level);
}

long TLFAddressView::tableViewNumberOfRowsInSection(UITableView& tableView, long)
{
    auto level = levelOfTable(tableView);
    return level ? static_cast<long>(_levels[*level].items.size()) : 0;
}

std::optional<CGFloat> TLFAddressView::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return rowHeight;
}

Ref<UITableViewCell> TLFAddressView::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = tableView.dequeueReusableCellWithIdentifier(cascadeCellIdentifier);
    // The subviews are added to new cells only; a reused cell already has them, and its label is
    // found again by tag.
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, cascadeCellIdentifier);
        cell->selectionStyle = UITableViewCellSelectionStyle::Gray;
        auto label = std::make_shared<UILabel>();
        label->initWithFrame(CGRect { 12, 15, 260, 13 });
        label->setFont(UIFont::systemFontOfSize(13));
        label->tag = cascadeNameLabelTag;
        cell->contentView()->addSubview(label);
        auto line = std::make_shared<UIView>();
        // At y 43 the line sits at the bottom of the 44-point row.
        line->initWithFrame(
            CGRect { 12, 43, DeviceProfile::shared().screenWidth, 1 / DeviceProfile::shared().screenScale });
        line->setBackgroundColor(cascadeRGB(230, 230, 230));
        line->tag = cascadeLineTag;
        cell->contentView()->addSubview(line);
    }
    auto label = dynamicCast<UILabel>(cell->contentView()->viewWithTag(cascadeNameLabelTag));
    auto level = levelOfTable(tableView);
    // Stays null when the row is out of range, and the cell is then drawn as an ordinary unchosen
    // one.
    Json item;
    if (level && indexPath.row() >= 0 && static_cast<size_t>(indexPath.row()) < _levels[*level].items.size())
        item = _levels[*level].items[static_cast<size_t>(indexPath.row())];
    bool isCurrent = isCurrentItem(item);
    if (label) {
        label->setText(JsonField::textOrJson(item, "name"));
        // Both the colour and the accessory are set on either branch, because a reused cell may
        // come from the chosen row.
        label->setTextColor(isCurrent ? cascadeRGB(239, 48, 48) : cascadeRGB(51, 51, 51));
    }
    if (isCurrent) {
        auto mark = std::make_shared<UIImageView>();
        mark->initWithImage(UIImage::imageNamed("image_choose"));
        cell->setAccessoryView(mark);
    } else {
        cell->setAccessoryView(nullptr);
    }
    return cell;
}

// Records the pick at once and then asks the service what lies below it. Lists of lower levels
// remain until pickAnswered opens a new level or completes the choice.
void TLFAddressView::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    auto level = levelOfTable(tableView);
    if (!level || indexPath.row() < 0 || static_cast<size_t>(indexPath.row()) >= _levels[*level].items.size())
        return;
    // For origin 2 the first list can be read but not changed.
    if (address4FormVC == 2 && *level == 0)
        return;
    auto& items = _levels[*level].items;
    auto& picked = items[static_cast<size_t>(indexPath.row())];
    auto code = JsonField::textOrJson(picked, "code");
    // An item without a code cannot be asked about, so the tap ends before any state changes.
    if (code.empty())
        return;
    // picked refers into items, so clearing has to come before marking; the other way round would
    // wipe the new mark.
    for (auto& item : items) {
        if (item.is_object())
            item["current"] = "0";
    }
    if (picked.is_object())
        picked["current"] = "1";
    _levels[*level].title = JsonField::textOrJson(picked, "name");
    _levels[*level].code = code;
    _lastPickedLevel = static_cast<long>(*level);
    tableView.reloadData();

    auto params = baseParams();
    // A pick sends its own level alone, numbered from 1: a tap in the first tab sends level "1".
    // The first load numbers its entries from 0.
    params["areas"] = Json::array({ Json { { "level", std::to_string(*level + 1) }, { "code", code } } });
    auto request = startRequest();
    // Set for picks because pickAnswered deals with failed answers itself, and one kind of them is
    // a normal ending.
    request->setIsNotShowToastView(true);
    WeakRef<TLFAddressView> weakSelf = self<TLFAddressView>();
    WeakRef<TLFAddressGetCascadeAreaRq> weakRequest = request;
    // Serves both outcomes, and acts only if its request is still the current one.
    auto answer = [weakSelf, weakRequest, pickedLevel = *level](bool isSuccess) {
        auto strongSelf = weakSelf.lock();
        // The strong copy keeps the request alive after _request is cleared, since pickAnswered
        // reads the reply by reference from it.
        auto strongRequest = weakRequest.lock();
        if (!strongSelf || !strongRequest || strongSelf->_request != strongRequest)
            return;
        strongSelf->_request = nullptr;
        strongSelf->pickAnswered(pickedLevel, strongRequest, isSuccess);
    };
    request->reqWithViewParamsUrl(
        superview(), params, TLComUtilReqURL::getDefaultUrl() + "/mobile" + requestPath(),
        [answer](TLBaseDataRequest&) { answer(true); }, [answer](TLBaseDataRequest&) { answer(false); });
}

// Success with a list opens the level below. A failed answer whose "isSuccess" is "N" means there
// is no lower level and completes the choice, while a failed answer that is no object brings up an
// alert.
void TLFAddressView::pickAnswered(size_t level, const Ref<TLFAddressGetCascadeAreaRq>& request, bool isSuccess)
{
    // address4Data may lead to the panel's removal, so the view holds itself until the method
    // returns.
    auto protectedSelf = self<TLFAddressView>();
    const Json& reply = request->idHandleredResult;
    if (level >= _levels.size())
        return;
    if (isSuccess) {
        auto numbers = cascadeLevelNumbers(reply);
        // The last number named is the newly opened level: "1,2" reads "areaLv2". A successful
        // reply without items there changes nothing.
        auto children = numbers.empty() ? Json::array() : cascadeList(reply, numbers.back());
        if (children.empty())
            return;
        // A pick higher up invalidates everything below it. With four levels open, a pick at index
        // 1 keeps indexes 0 and 1 and adds the new list at index 2.
        _levels.resize(level + 1);
        _levels.push_back(Level { children, unchosenTitle, std::nullopt });
        // Tables are cut and extended exactly like the levels, and the tab bar and pager follow
        // before showTab moves to the new page.
        _tables.resize(level + 1);
        _tables.push_back(makeTable(level + 1));
        if (_tabBar)
            _tabBar->initAryTitle(tabModels());
        if (_pager)
            _pager->initAryVC(_tables.back(), static_cast<long>(level) + 1);
        showTab(static_cast<long>(level) + 1);
        return;
    }
    if (!reply.is_object()) {
        TLBUITools::showAlertWithTitle("", RequestFailure::ofAnswer(reply).message());
        return;
    }
    if (JsonField::textOrJson(reply, "isSuccess") != "N")
        return;
    // Drops levels left from an earlier choice, so that the result ends with the item just picked.
    _levels.resize(level + 1);
    if (address4Data)
        address4Data(resultPairs());
}

Json TLFAddressView::resultPairs() const
{
    Json pairs = Json::array();
    // An unchosen level would appear with the placeholder title and an empty code.
    for (auto& level : _levels)
        pairs.push_back(Json { { "name", level.title }, { "code", level.code.value_or("") } });
    return pairs;
}
