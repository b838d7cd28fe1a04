/*
 * Shows one row of value buttons per sales attribute and works out which SKU the chosen values
 * make. A new dictionary is parsed into one blank-separated key per SKU, such as "Red S", with one
 * part per attribute in the order of nameArray. Each accepted tap changes curValueArray, from
 * which the candidate keys, the SKU and the visible rows are derived in turn before the table is
 * reloaded. Each reload ends in blockButtonClick, which gets the SKU id, the chosen values, the
 * attribute still to choose and the table height. The arrays starting with "cur" and indexed by
 * row cover visible attributes only.
 */
#include "src/product/TLCSkuView.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>

TULO_REGISTER_CLASS(TLCSkuView)

namespace {

// Stands for "no value" in keys and in the chosen values alike. A real value with this text would
// therefore count as not chosen.
constexpr const char* skuNoValue = "*";
constexpr double skuRowLeft = 13; // Points.
constexpr double skuButtonTop = 37;
constexpr double skuButtonHeight = 24;
constexpr double skuLineStep = 36;
constexpr double skuButtonGap = 12;
constexpr double skuRowBottom = 12;

// Keys are split at blanks, so a value must not contain one: "Dark Red" becomes "DarkRed", both in
// the button titles and in the keys, which keeps the two comparable.
std::string skuWithoutBlanks(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// A value title: a text without its blanks; anything else the empty text.
std::string skuTitle(const Json& entry)
{
    if (!entry.is_object())
        return {};
    auto found = entry.find("title");
    return found != entry.end() && found->is_string() ? skuWithoutBlanks(found->get<std::string>()) : std::string();
}

// A non-empty text of the object, else "*".
std::string skuTextOrNoValue(const Json& object, const char* key)
{
    auto text = JsonField::text(object, key);
    return text.empty() ? skuNoValue : text;
}

// Splits a key at each blank, the reverse of skuJoined: "Red * M" gives three parts. The loop
// yields one empty part for an empty key, which is cleared afterwards so that the empty key has no
// parts.
std::vector<std::string> skuParts(const std::string& key)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= key.size()) {
        auto end = key.find(' ', start);
        if (end == std::string::npos)
            end = key.size();
        parts.push_back(key.substr(start, end - start));
        start = end + 1;
    }
    if (key.empty())
        parts.clear();
    return parts;
}

std::string skuJoined(const std::vector<std::string>& parts)
{
    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i)
        joined += (i ? " " : "") + parts[i];
    return joined;
}

// Compares whole parts, so "XL" is not found in "Red XXL". The position is ignored: a value shared
// by two attributes matches at either of them.
bool skuKeyContainsValue(const std::string& key, const std::string& value)
{
    auto parts = skuParts(key);
    return std::find(parts.begin(), parts.end(), value) != parts.end();
}

// An empty set is contained in no key.
bool skuKeyContainsAll(const std::string& key, const std::vector<std::string>& values)
{
    // Without this check all_of would be true for an empty set, and every key would count as
    // matching when nothing is chosen.
    if (values.empty())
        return false;
    auto parts = skuParts(key);
    return std::all_of(values.begin(), values.end(),
        [&](const std::string& value) { return std::find(parts.begin(), parts.end(), value) != parts.end(); });
}

std::vector<std::string> skuWithoutNoValue(std::vector<std::string> values)
{
    values.erase(std::remove(values.begin(), values.end(), skuNoValue), values.end());
    return values;
}

bool skuContains(const std::vector<std::string>& values, const std::string& value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

double skuScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

double skuButtonWidth(const std::string& title)
{
    auto size = TLBUITools::getTextFrameWithText(
        title, UIFont::systemFontOfSize(14), CGSizeMake(10000, 15), NSLineBreakMode::ByWordWrapping);
    return size.width + 25;
}

// The frames of a row's value buttons, flowing from the left in lines 36 points apart.
std::vector<CGRect> skuButtonFrames(const std::vector<std::string>& titles)
{
    // On a 320-point screen the right limit is 310. Three buttons 120 wide start at 13, at 145
    // and, as only 33 points are left after the second, at 13 again one line down (y 73 instead of
    // 37). A title too wide for a whole line is cut to the line's width.
    double right = skuScreenWidth() - 10;
    double x = skuRowLeft;
    double y = skuButtonTop;
    std::vector<CGRect> frames;
    for (size_t i = 0; i < titles.size(); ++i) {
        double width = skuButtonWidth(titles[i]);
        if (i == 0) {
            if (width > right - x)
                width = right - x;
        } else if (width > right - x) {
            y += skuLineStep;
            x = skuRowLeft;
            width = std::min(width, right - skuRowLeft);
        }
        frames.push_back(CGRectMake(x, y, width, skuButtonHeight));
        x = x + width + skuButtonGap;
    }
    return frames;
}

}

void TLCSkuView::setSkuBackDict(const TLSkuDict& dictionary)
{
    // An equal dictionary is ignored, so passing the same data again keeps the user's choices and
    // does not run blockButtonClick.
    if (!dictionary.is_object() || dictionary.empty() || dictionary == _skuBackDict)
        return;
    _skuBackDict = dictionary;
    parseDictionary();
}

double TLCSkuView::getTableHeightWithSkuDic(const TLSkuDict& dictionary)
{
    // With a dictionary the result is 0 and the real height arrives through blockButtonClick:
    // parsing ends in updateTableView, which calls this method again without a dictionary. Only
    // that second form measures the rows and refills cellHeightArray.
    if (dictionary.is_object() && !dictionary.empty()) {
        setSkuBackDict(dictionary);
        return 0;
    }
    cellHeightArray.clear();
    double height = 0;
    for (long row = 0; row < static_cast<long>(curNameArray.size()); ++row) {
        cellHeightArray.push_back(getHeightForTableViewAtIndexPath(row));
        height += cellHeightArray.back();
    }
    return height;
}

void TLCSkuView::parseDictionary()
{
    // All derived state goes first, the last tapped value included, because the steps below append
    // to these arrays and nothing of the former goods may remain.
    nameArray.clear();
    showValueMArray.clear();
    curValueArray.clear();
    skuId_LogicMArray.clear();
    value_skuId_LogicMArray.clear();
    keXuan_Value_SkuId_LogicMArray.clear();
    recordNoHiddenIndexArray.clear();
    curShowValueMArray.clear();
    curNameArray.clear();
    curCurValueArray.clear();
    curSeletedAttributesArray.clear();
    cellHeightArray.clear();
    curSelectedValue.reset();

    auto chosenId = _skuBackDict.find("skuID");
    bool hasChosenId = chosenId != _skuBackDict.end() && chosenId->is_string();
    // Only a wish at this point: it picks the initial values below, and resolveSkuId then replaces
    // it with the id that belongs to them.
    _currentSkuId = hasChosenId ? std::optional<std::string>(chosenId->get<std::string>()) : std::nullopt;

    auto properties = _skuBackDict.value("salesPropertyList", Json::array());
    if (properties.is_array()) {
        for (const auto& property : properties) {
            nameArray.push_back(skuTextOrNoValue(property, "attrName"));
            std::vector<std::string> titles;
            auto values = property.is_object() ? property.value("attrList", Json::array()) : Json::array();
            if (values.is_array()) {
                for (const auto& value : values)
                    titles.push_back(skuTitle(value));
            }
            showValueMArray.push_back(std::move(titles));
        }
    }

    auto skus = _skuBackDict.value("skuList", Json::array());
    if (skus.is_array()) {
        for (const auto& sku : skus) {
            // One id and one key are added per entry, even for a malformed one, because the two
            // arrays are read by the same index.
            skuId_LogicMArray.push_back(skuTextOrNoValue(sku, "skuID"));
            auto attributes = sku.is_object() ? sku.value("attributeList", Json::array()) : Json::array();
            std::string key;
            // Walks the attribute names and not the SKU's own list, so the parts follow nameArray
            // whatever the order of the reply. With the names Color and Size, a SKU that only has
            // Size M gives "* M".
            for (const auto& name : nameArray) {
                std::string part = skuNoValue;
                if (attributes.is_array()) {
                    for (const auto& attribute : attributes) {
                        if (attribute.is_object() && attribute.value("saName", Json()) == Json(name)) {
                            auto value = attribute.value("saValue", Json());
                            auto text = value.is_string() ? skuWithoutBlanks(value.get<std::string>()) : "";
                            part = text.empty() ? skuNoValue : text;
                            break;
                        }
                    }
                }
                key += " " + part;
            }
            if (!key.empty())
                key.erase(0, 1);
            while (skuParts(key).size() < nameArray.size())
                key += " *";
            value_skuId_LogicMArray.push_back(key);
        }
    }

    std::optional<size_t> initial;
    if (_currentSkuId && !_currentSkuId->empty()) {
        for (size_t i = 0; i < skuId_LogicMArray.size(); ++i) {
            if (skuId_LogicMArray[i] == *_currentSkuId)
                initial = i;
        }
    }
    // An id that is absent or matches no SKU falls back to the first SKU, so the view opens with a
    // full choice where that SKU has one.
    if (!initial && !value_skuId_LogicMArray.empty())
        initial = 0;
    if (initial)
        curValueArray = skuParts(value_skuId_LogicMArray[*initial]);
    // Without SKUs the list would be empty; the filling keeps one entry per attribute, as the code
    // that indexes it by attribute expects.
    while (curValueArray.size() < nameArray.size())
        curValueArray.push_back(skuNoValue);

    // The order matters: the candidates depend on curValueArray, the visible rows on the
    // candidates, and the table on the visible rows.
    resolveSkuId();
    getkeXuanValueSkuIdLogicMArray();
    updateArraySource();
    updateTableView();
}

void TLCSkuView::resolveSkuId()
{
    // The whole key must match, "*" included: "Red *" finds a SKU without a size but not "Red S".
    // Of several equal keys the first one gives the id, and no match leaves the id unset.
    auto joined = skuJoined(curValueArray);
    for (size_t i = 0; i < value_skuId_LogicMArray.size(); ++i) {
        if (value_skuId_LogicMArray[i] == joined) {
            _currentSkuId = skuId_LogicMArray[i];
            return;
        }
    }
    _currentSkuId.reset();
}

void TLCSkuView::getkeXuanValueSkuIdLogicMArray()
{
    keXuan_Value_SkuId_LogicMArray.clear();
    // Normally the candidates are the keys holding all chosen values. If no key does, those
    // holding the last tapped value take their place. With the keys "Red S" and "Blue M" and the
    // choice Red and M, M tapped last, the only candidate is "Blue M".
    auto chosen = skuWithoutNoValue(curValueArray);
    bool anyContains = std::any_of(value_skuId_LogicMArray.begin(), value_skuId_LogicMArray.end(),
        [&](const std::string& key) { return skuKeyContainsAll(key, chosen); });
    for (const auto& key : value_skuId_LogicMArray) {
        if (key.empty())
            continue;
        if (anyContains ? skuKeyContainsAll(key, chosen)
                        : curSelectedValue && skuKeyContainsValue(key, *curSelectedValue))
            keXuan_Value_SkuId_LogicMArray.push_back(key);
    }
}

void TLCSkuView::updateArraySource()
{
    curShowValueMArray.clear();
    curNameArray.clear();
    curCurValueArray.clear();
    recordNoHiddenIndexArray.clear();
    // The attribute of the last tapped value, used when there are no candidates: its row is then
    // the only one shown. With no tap yet, no row is shown in that case.
    std::optional<size_t> selectedIndex;
    if (curSelectedValue) {
        auto found = std::find(curValueArray.begin(), curValueArray.end(), *curSelectedValue);
        if (found != curValueArray.end())
            selectedIndex = static_cast<size_t>(found - curValueArray.begin());
    }
    for (size_t i = 0; i < nameArray.size(); ++i) {
        bool shown;
        if (!keXuan_Value_SkuId_LogicMArray.empty()) {
            // An attribute stays visible as long as one candidate has a real value for it. With
            // only "Red *" left, the second attribute's row disappears.
            shown = std::any_of(keXuan_Value_SkuId_LogicMArray.begin(), keXuan_Value_SkuId_LogicMArray.end(),
                [&](const std::string& key) {
                    auto parts = skuParts(key);
                    return i < parts.size() && parts[i] != skuNoValue;
                });
        } else {
            shown = selectedIndex == i;
        }
        if (!shown)
            continue;
        // The four arrays grow together, so a row number indexes each of them;
        // recordNoHiddenIndexArray leads back from the row to the attribute.
        recordNoHiddenIndexArray.push_back(static_cast<long>(i));
        curShowValueMArray.push_back(i < showValueMArray.size() ? showValueMArray[i] : std::vector<std::string>());
        curNameArray.push_back(nameArray[i]);
        curCurValueArray.push_back(i < curValueArray.size() ? curValueArray[i] : skuNoValue);
    }
    if (curSelectedValue)
        getCurSeletedAttributesArrayByCurSelectedValue(*curSelectedValue);
}

void TLCSkuView::getCurSeletedAttributesArrayByCurSelectedValue(const std::string& value)
{
    if (value.empty())
        return;
    auto found = std::find(curValueArray.begin(), curValueArray.end(), value);
    if (found == curValueArray.end())
        return;
    // Finds the values this attribute can take while the other visible choices stay. With the keys
    // "Red S", "Red M" and "Blue S" and the choice Red and S, the value S gives S and M, and Red
    // gives Red and Blue. With no other choice, all titles of the attribute qualify.
    auto attribute = static_cast<size_t>(found - curValueArray.begin());
    std::vector<std::string> others = curCurValueArray;
    others.erase(std::remove(others.begin(), others.end(), value), others.end());
    auto chosenOthers = skuWithoutNoValue(others);
    if (chosenOthers.empty()) {
        curSeletedAttributesArray
            = attribute < showValueMArray.size() ? showValueMArray[attribute] : std::vector<std::string>();
        return;
    }
    std::vector<std::string> available;
    for (const auto& key : value_skuId_LogicMArray) {
        if (!skuKeyContainsAll(key, chosenOthers))
            continue;
        auto parts = skuParts(key);
        if (attribute < parts.size() && !skuContains(available, parts[attribute]))
            available.push_back(parts[attribute]);
    }
    curSeletedAttributesArray = available;
}

std::string TLCSkuView::chosenValuesText() const
{
    std::string text;
    for (const auto& value : curValueArray) {
        if (value == skuNoValue)
            continue;
        text += (text.empty() ? "" : ",") + value;
    }
    // Replaces commas inside the values as well: Red and "S,M" give "Red S M".
    std::replace(text.begin(), text.end(), ',', ' ');
    return text;
}

std::string TLCSkuView::missingAttributeName() const
{
    // A resolved SKU lacks nothing, even if its key contains "*". Otherwise the first visible
    // attribute without a value is named; hidden ones are skipped because the user has no row to
    // choose them in.
    if (_currentSkuId && !_currentSkuId->empty())
        return {};
    for (size_t i = 0; i < curValueArray.size(); ++i) {
        if (curValueArray[i] != skuNoValue || i >= nameArray.size())
            continue;
        if (std::find(recordNoHiddenIndexArray.begin(), recordNoHiddenIndexArray.end(), static_cast<long>(i))
            != recordNoHiddenIndexArray.end())
            return nameArray[i];
    }
    return {};
}

void TLCSkuView::updateTableView()
{
    // Keeps the view alive to the end of the method, as blockButtonClick may drop the last other
    // reference to it.
    auto protectedSelf = self<TLCSkuView>();
    // Must come before reloadData, since the row heights are served from the cellHeightArray it
    // refills.
    double height = getTableHeightWithSkuDic();
    if (!tabv) {
        tabv = std::make_shared<UITableView>();
        tabv->initWithFrame(bounds(), UITableViewStyle::Plain);
        // The table gets the full height of its rows below and so has nothing to scroll itself.
        tabv->scrollEnabled = false;
        tabv->separatorStyle = UITableViewCellSeparatorStyle::None;
        auto footer = std::make_shared<UIView>();
        footer->initWithFrame(CGRectMake(0, 0, 0, 0.1));
        tabv->setTableFooterView(footer);
        tabv->setDataSource(self<TLCSkuView>());
        tabv->setDelegate(self<TLCSkuView>());
        addSubview(tabv);
    }
    tabv->reloadData();
    tabv->setFrame(CGRectMake(0, 0, skuScreenWidth(), height));
    if (blockButtonClick) {
        // The copy keeps the running callback intact if it assigns a new one to blockButtonClick.
        auto block = blockButtonClick;
        block(_currentSkuId, chosenValuesText(), missingAttributeName(), height);
    }
}

long TLCSkuView::tableViewNumberOfRowsInSection(UITableView&, long) { return static_cast<long>(curNameArray.size()); }

std::optional<CGFloat> TLCSkuView::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto row = indexPath.row();
    if (row >= 0 && row < static_cast<long>(cellHeightArray.size()))
        return cellHeightArray[static_cast<size_t>(row)];
    return getHeightForTableViewAtIndexPath(row);
}

double TLCSkuView::getHeightForTableViewAtIndexPath(long row) const
{
    if (row < 0 || row >= static_cast<long>(curShowValueMArray.size()))
        return 0;
    // The last button's line decides the height: 37 + 24 + 12 = 73 points for one line, 109 for
    // two. A row without values is as high as one with a single line.
    auto frames = skuButtonFrames(curShowValueMArray[static_cast<size_t>(row)]);
    double lastTop = frames.empty() ? skuButtonTop : frames.back().origin.y;
    return lastTop + skuButtonHeight + skuRowBottom;
}

Ref<UITableViewCell> TLCSkuView::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    char identifier[64];
    std::snprintf(identifier, sizeof identifier, "%ld%ld", indexPath.section(), indexPath.row());
    auto cell = table.dequeueReusableCellWithIdentifier(identifier);
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->setBackgroundColor(UIColor::clearColor());
    }
    // A reused cell still holds the buttons of its last build. The list is copied first because
    // removing a view changes the cell's own list.
    for (const auto& subview : std::vector<Ref<UIView>>(cell->contentView()->subviews()))
        subview->removeFromSuperview();
    buildRow(*cell, indexPath.row());
    return cell;
}

void TLCSkuView::buildRow(UITableViewCell& cell, long row)
{
    if (row < 0 || row >= static_cast<long>(curNameArray.size()))
        return;
    auto index = static_cast<size_t>(row);
    auto label = TLBLabel::getWithFrame(CGRectMake(skuRowLeft, 12, bounds().size.width - 26, 18), curNameArray[index],
        ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(13));
    label->numberOfLines = 0;
    label->setBackgroundColor(UIColor::clearColor());
    cell.contentView()->addSubview(label);

    const auto& chosen = curCurValueArray[index];
    std::vector<std::string> pool;
    // The pool holds the keys this row's titles are checked against. With a value chosen here,
    // that value is left out of the filter, so its alternatives are judged by the other rows
    // alone: with "Red S", "Red M" and "Blue S" and the choice Red and M, only "Red M" remains and
    // Blue is marked.
    if (chosen == skuNoValue) {
        pool = keXuan_Value_SkuId_LogicMArray;
    } else {
        std::vector<std::string> others;
        for (size_t i = 0; i < curCurValueArray.size(); ++i) {
            if (i != index && curCurValueArray[i] != skuNoValue)
                others.push_back(curCurValueArray[i]);
        }
        for (const auto& key : value_skuId_LogicMArray) {
            if (skuKeyContainsAll(key, others))
                pool.push_back(key);
        }
    }
    // Refills curSeletedAttributesArray for this row; it must run before the buttons are built, as
    // the last tapped row reads it there and an earlier row may have left its own values in it.
    getCurSeletedAttributesArrayByCurSelectedValue(chosen);

    std::optional<size_t> selectedRow;
    if (curSelectedValue) {
        auto found = std::find(curCurValueArray.begin(), curCurValueArray.end(), *curSelectedValue);
        if (found != curCurValueArray.end())
            selectedRow = static_cast<size_t>(found - curCurValueArray.begin());
    }
    bool isLastTappedRow = selectedRow == index || nameArray.size() == 1;

    const auto& titles = curShowValueMArray[index];
    auto frames = skuButtonFrames(titles);
    for (size_t i = 0; i < titles.size(); ++i) {
        const auto& title = titles[i];
        auto button = TLCButton::getTypeB32WithFrame(
            frames[i], TLBControlAction { self<TLCSkuView>(), &TLCSkuView::attributesBtnClick }, title);
        // Encodes row and value: row 2, value 3 gives the base plus 20003. attributesBtnClick
        // takes it apart with the same factor, so both must change together.
        button->tag = valueButtonBaseTag + row * 10000 + static_cast<long long>(i);
        button->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Center);
        bool selected = title == chosen;
        // Highlighted marks a title that does not go with the other choices. It can still be
        // tapped, and isLighted tells attributesBtnClick to drop those choices.
        bool highlighted = false;
        if (!selected) {
            if (isLastTappedRow) {
                highlighted = !curSeletedAttributesArray.empty() && !skuContains(curSeletedAttributesArray, title);
            } else {
                highlighted = std::none_of(
                    pool.begin(), pool.end(), [&](const std::string& key) { return skuKeyContainsValue(key, title); });
            }
        }
        button->setSelected(selected);
        button->setHighlighted(highlighted);
        button->isLighted = highlighted;
        cell.contentView()->addSubview(button);
    }
}

void TLCSkuView::attributesBtnClick(UIControl& sender)
{
    auto* button = dynamic_cast<TLCButton*>(&sender);
    // A tap on the chosen value changes nothing; a choice cannot be taken back by tapping it
    // again.
    if (!button || button->isSelected())
        return;
    auto protectedSelf = self<TLCSkuView>();
    std::optional<NSIndexPath> indexPath;
    for (auto view = button->superview(); view && tabv; view = view->superview()) {
        if (auto cell = std::dynamic_pointer_cast<UITableViewCell>(view)) {
            indexPath = tabv->indexPathForCell(*cell);
            break;
        }
    }
    // The button no longer belongs to a row of the table, so its tag cannot be resolved; the table
    // is only rebuilt from the present state.
    if (!indexPath) {
        updateTableView();
        return;
    }
    long row = indexPath->row();
    if (row < 0 || row >= static_cast<long>(curShowValueMArray.size()))
        return;
    long long valueIndex = button->tag - valueButtonBaseTag - row * 10000;
    const auto& values = curShowValueMArray[static_cast<size_t>(row)];
    if (valueIndex < 0 || valueIndex >= static_cast<long long>(values.size()))
        return;
    std::string title = values[static_cast<size_t>(valueIndex)];
    curSelectedValue = title;

    // Row and attribute numbers agree only while no attribute is hidden. Otherwise the first
    // visible attribute offering the title is taken: with attribute 1 of three hidden, a title
    // found only in attribute 2 is tapped in row 1 and gives target 2.
    size_t target = static_cast<size_t>(row);
    if (recordNoHiddenIndexArray.size() < nameArray.size()) {
        for (auto attribute : recordNoHiddenIndexArray) {
            auto index = static_cast<size_t>(attribute);
            if (index < showValueMArray.size() && skuContains(showValueMArray[index], title)) {
                target = index;
                break;
            }
        }
    }
    if (target >= curValueArray.size())
        return;
    curValueArray[target] = title;
    // The title did not go with the other choices, so it becomes the only one: tapping a marked
    // Blue turns "Red M" into "Blue *".
    if (button->isLighted) {
        for (size_t i = 0; i < curValueArray.size(); ++i) {
            if (i != target)
                curValueArray[i] = skuNoValue;
        }
    }
    // updateCurValueArrayWithCurIndex reads both the candidates and the SKU id, so these two come
    // first. The visible rows follow it because they copy the values it may reset.
    getkeXuanValueSkuIdLogicMArray();
    resolveSkuId();
    updateCurValueArrayWithCurIndex(target);
    updateArraySource();
    updateTableView();
}

void TLCSkuView::updateCurValueArrayWithCurIndex(size_t index)
{
    if (_currentSkuId && !_currentSkuId->empty())
        return;
    auto chosen = skuWithoutNoValue(curValueArray);
    bool noCandidateHasAll = std::none_of(keXuan_Value_SkuId_LogicMArray.begin(), keXuan_Value_SkuId_LogicMArray.end(),
        [&](const std::string& key) { return skuKeyContainsAll(key, chosen); });
    // A partial choice that a candidate can still complete is kept. If no candidate holds it, or
    // every attribute has a value and yet no SKU was resolved, only the value at the given index
    // survives and the user chooses the rest again.
    bool noneUnchosen = !skuContains(curValueArray, skuNoValue);
    if (!noCandidateHasAll && !noneUnchosen)
        return;
    for (size_t i = 0; i < curValueArray.size(); ++i) {
        if (i != index)
            curValueArray[i] = skuNoValue;
    }
}
