#pragma once

#include "src/checkout/Forward.h"

#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UIView.h"

class UIControl;
class UIImageView;
class UILabel;

// What a province row tells its picker: the district that was picked (after it was saved).
class TLSendToCityCellDelegate {
public:
    virtual ~TLSendToCityCellDelegate() = default;
    virtual void sendToCitySelectFinishWithModel(const Ref<TLSendToCityModel>& district) { }
};

// The 45-point header of a province (level 1) or a city (level 2) in the city tree. A tap posts "ClickSection"
// with the header as its object and {"level", "section"} (the section is the header's tag), then turns a folded
// header's arrow by half a turn. Only the picker named as owner acts on it.
class TLLevelSectionView : public UIView {
    TULO_OBJECT(TLLevelSectionView, UIView)
public:
    static constexpr const char* clickNotification = "ClickSection";
    static constexpr double height = 45;

    virtual void initWithLevel(
        long level, long section, const Ref<TLSendToCityModel>& node, bool isDark, const WeakRef<NSObject>& owner);

    long level { 1 };
    Ref<TLSendToCityModel> node;
    WeakRef<NSObject> owner;
    Ref<UILabel> titleLabel;
    Ref<UIImageView> arrow; // Provinces only.
    Ref<UIView> lineView;
    Ref<UIButton> tapButton;

private:
    void tapped(UIControl&);
};

// A district's row inside a province row.
class TLSendToCitySubCell final : public UITableViewCell {
    TULO_OBJECT(TLSendToCitySubCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setDistrict(const Ref<TLSendToCityModel>& district, bool isDark);

    Ref<UILabel> nameLabel;
    Ref<UIView> lineView;
};

// The row under an unfolded province: an inner table with one section per city (its header) and one row per
// district of an unfolded city. A tapped district is saved as the preferred area (province, city, district,
// with the notice), marked as the user's choice and set as the goods-list query's region, then reported.
class TLSendToCityCell final : public UITableViewCell, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLSendToCityCell, UITableViewCell)
public:
    static constexpr const char* reuseIdentifierText = "SendToCityCell";

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // The province node and its height; the owner is the picker that acts on the city headers.
    void setProvince(const Ref<TLSendToCityModel>& province, double rowHeight, bool isDark,
        const WeakRef<TLSendToCityCellDelegate>& delegate, const WeakRef<NSObject>& owner);

    // What every district pick does: saves province, city and district as the preferred area with the notice,
    // marks it as the user's choice and makes the district the goods-list query's region.
    static void saveDistrictPick(
        const TLSendToCityModel& province, const TLSendToCityModel& city, const TLSendToCityModel& district);

    Ref<TLSendToCityModel> province;
    WeakRef<TLSendToCityCellDelegate> delegate;
    Ref<UITableView> innerTable;

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

private:
    Ref<TLSendToCityModel> cityAt(long section) const;

    bool _isDark { false };
    WeakRef<NSObject> _owner;
};
