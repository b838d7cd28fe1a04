#pragma once

#include "src/product/Forward.h"

#include "platform/core/Json.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIView.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class TLCButton;

// The SKU dictionary goods pages hand to TLCSkuView: "skuID" (the SKU shown as chosen), "skuList" (each SKU's
// "skuID" and "attributeList" of {"saName", "saValue"}) and "salesPropertyList" (each attribute's "attrName" and
// "attrList" of {"title"}), in display order. Other keys are ignored.
using TLSkuDict = Json;

// One row per sales attribute with its name and a wrapping set of value buttons: the shopper picks one value per
// attribute, the view works out from the SKU list which values still combine, resolves a complete choice to a SKU
// and reports every redraw through one block. "*" stands for "no value" throughout, and blanks are taken out of
// every value because a blank separates the values of a SKU's combination key. Main thread only.
class TLCSkuView : public UIView, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLCSkuView, UIView)
public:
    // SKU id (nothing when the choice resolves to none), the chosen values joined by blanks, the first attribute
    // still needing a value ("" for none) and the view's height in points.
    using ButtonClickBlock = std::function<void(
        const std::optional<std::string>& skuId, const std::string& values, const std::string& missing, double height)>;

    static constexpr long long valueButtonBaseTag = 1405060118;

    // Parses the dictionary and redraws (which reports when a block is set). A dictionary equal to the one shown
    // changes nothing; one without keys changes nothing either.
    void setSkuBackDict(const TLSkuDict& dictionary);
    const TLSkuDict& skuBackDict() const { return _skuBackDict; }
    // Hosts set it after the dictionary, so the first report comes with the first tap.
    void setBlockButtonClick(ButtonClickBlock block) { blockButtonClick = std::move(block); }
    // A dictionary with keys is stored as setSkuBackDict stores it, answering 0; nothing or an empty one answers the
    // height of the shown rows, caching each row's height.
    double getTableHeightWithSkuDic(const TLSkuDict& dictionary = Json());
    const std::optional<std::string>& currentSkuId() const { return _currentSkuId; }

    // A tap on a value button.
    void attributesBtnClick(UIControl& sender);

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    ButtonClickBlock blockButtonClick;
    Ref<UITableView> tabv;
    std::vector<std::string> nameArray;
    std::vector<std::vector<std::string>> showValueMArray;
    std::vector<std::string> curValueArray;
    std::vector<std::string> skuId_LogicMArray;
    std::vector<std::string> value_skuId_LogicMArray;
    std::vector<std::string> keXuan_Value_SkuId_LogicMArray;
    std::optional<std::string> curSelectedValue;
    std::vector<long> recordNoHiddenIndexArray;
    std::vector<std::vector<std::string>> curShowValueMArray;
    std::vector<std::string> curNameArray;
    std::vector<std::string> curCurValueArray;
    std::vector<std::string> curSeletedAttributesArray;
    std::vector<double> cellHeightArray;

private:
    void parseDictionary();
    void resolveSkuId();
    void getkeXuanValueSkuIdLogicMArray();
    void updateArraySource();
    void getCurSeletedAttributesArrayByCurSelectedValue(const std::string& value);
    void updateTableView();
    void updateCurValueArrayWithCurIndex(size_t index);
    double getHeightForTableViewAtIndexPath(long row) const;
    void buildRow(UITableViewCell& cell, long row);
    std::string chosenValuesText() const;
    std::string missingAttributeName() const;

    TLSkuDict _skuBackDict;
    std::optional<std::string> _currentSkuId;
};
