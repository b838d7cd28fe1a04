#pragma once

#include "src/checkout/Forward.h"
#include "src/checkout/area/TLSendToCityCell.h"

#include <functional>
#include <vector>

class UIButton;
class UIControl;

// The grid form's city header: a lighter bar with the title further in and an arrow.
class TLNewLevelSectionView final : public TLLevelSectionView {
    TULO_OBJECT(TLNewLevelSectionView, TLLevelSectionView)
public:
    void initWithLevel(long level, long section, const Ref<TLSendToCityModel>& node, bool isDark,
        const WeakRef<NSObject>& owner) override;
};

// One city's districts as buttons, two per 45-point line; a press reports the button's index.
class TLNewSendToCitySubCell final : public UITableViewCell {
    TULO_OBJECT(TLNewSendToCitySubCell, UITableViewCell)
public:
    using PressBlock = std::function<void(long row)>;

    static constexpr double lineHeight = 45;
    // 45 points per started pair of districts.
    static double heightForDistrictCount(size_t count);

    void setDistricts(const std::vector<Ref<TLSendToCityModel>>& districts, PressBlock press);

    std::vector<Ref<UIButton>> buttons;
    PressBlock pressBlock;

private:
    void buttonPressed(UIControl& sender);

    std::vector<Ref<UIView>> _lines;
};

// The grid form of a province row: one section per city (its header) holding one row of district buttons. A
// press picks the district as the tree's row does and also sets the goods-list query's region name. Not used by
// the picker's own table.
class TLNewSendToCityCell final : public UITableViewCell, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLNewSendToCityCell, UITableViewCell)
public:
    static constexpr const char* reuseIdentifierText = "NewSendToCityCell";

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setProvince(const Ref<TLSendToCityModel>& province, double rowHeight,
        const WeakRef<TLSendToCityCellDelegate>& delegate, const WeakRef<NSObject>& owner);
    // Ignored when the city or the district is out of range.
    void pickDistrict(long row, long section);

    Ref<TLSendToCityModel> province;
    WeakRef<TLSendToCityCellDelegate> delegate;
    Ref<UITableView> innerTable;

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;

private:
    Ref<TLSendToCityModel> cityAt(long section) const;

    WeakRef<NSObject> _owner;
};
