/*
 * Draws the inner part of the city tree and stores a district pick. A province row holds a table
 * of its own, with cities as sections and districts as rows, read live from the province node's
 * nextArray, so a change to that node shows only after a reload. City headers carry the picker as
 * their owner and report taps by notification, which leaves folding to the picker. District taps
 * are handled here: the pick is saved first and then passed to the delegate.
 */
#include "src/checkout/area/TLSendToCityCell.h"

#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/area/TLLocationManager.h"
#include "src/checkout/area/TLSendToCityModel.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/controls/ReusableCell.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/Value.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <cmath>

TULO_REGISTER_CLASS(TLLevelSectionView)
TULO_REGISTER_CLASS(TLSendToCitySubCell)
TULO_REGISTER_CLASS(TLSendToCityCell)

namespace {

// Has to equal the row unit the picker adds up for a province row: the inner table cannot scroll,
// so taller rows here would push the last districts out of reach.
constexpr double cityRowHeight = 45;

// Takes components from 0 to 255; as they are doubles the division keeps its fraction, so 229
// becomes about 0.898.
Ref<UIColor> cityTreeRGB(double red, double green, double blue)
{
    return UIColor::colorWithRed(red / 255, green / 255, blue / 255, 1);
}

// The light style's thin grey line, or the dark style's stretched line image.
Ref<UIView> cityTreeLine(bool isDark, double x)
{
    double width = DeviceProfile::shared().screenWidth;
    if (isDark) {
        auto line = std::make_shared<UIImageView>();
        // Two points from y 43 end exactly at the 45-point edge. The dark line ignores x and spans
        // the whole width.
        line->initWithFrame(CGRect { 0, 43, width, 2 });
        line->setImage(UIImage::imageNamed("shaixuan-xian"));
        return line;
    }
    auto line = std::make_shared<UIView>();
    // Half a point from 44.5 also ends at 45. The width shrinks by x so that the line stops at the
    // screen's edge: with x 38 on a 320-point screen it is 282 wide.
    line->initWithFrame(CGRect { x, 44.5, width - x, 0.5 });
    line->setBackgroundColor(cityTreeRGB(200, 200, 200));
    return line;
}

Ref<UILabel> cityTreeLabel(const CGRect& frame, bool isDark)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setFont(UIFont::systemFontOfSize(14));
    label->setTextColor(isDark ? UIColor::whiteColor() : cityTreeRGB(102, 102, 102));
    return label;
}

}

// Headers.

void TLLevelSectionView::initWithLevel(long sectionLevel, long section, const Ref<TLSendToCityModel>& sectionNode,
    bool isDark, const WeakRef<NSObject>& by)
{
    double width = DeviceProfile::shared().screenWidth;
    initWithFrame(CGRect { 0, 0, width, height });
    level = sectionLevel;
    tag = section;
    // Kept so that the picker can tell whether this header still belongs to its current tree.
    node = sectionNode;
    owner = by;
    bool isProvince = level == 1;
    if (isProvince)
        setBackgroundColor(isDark ? cityTreeRGB(60, 60, 60) : UIColor::whiteColor());
    else
        setBackgroundColor(isDark ? UIColor::clearColor() : cityTreeRGB(229, 229, 229));
    // The indent shows the depth: 18 for a province, 38 for a city, 78 for a district. On a
    // 320-point screen a province title is 200 wide and ends at 218, clear of the arrow at 280.
    titleLabel = cityTreeLabel(
        isProvince ? CGRect { 18, 13, width - 120, 16 } : CGRect { 38, 13, isDark ? 200 : width - 120, 16 }, isDark);
    titleLabel->setText(node ? node->divisionName : std::string());
    addSubview(titleLabel);
    if (isProvince) {
        arrow = std::make_shared<UIImageView>();
        arrow->initWithFrame(CGRect { width - 40, 21, 11, 7 });
        arrow->setImage(UIImage::imageNamed("shaixuanXia"));
        // A header built for an unfolded node starts with its arrow already turned, which matches
        // the turn made in tapped.
        if (node && node->isUnfolded())
            arrow->setTransform(CGAffineTransformMakeRotation(M_PI));
        addSubview(arrow);
    }
    lineView = cityTreeLine(isDark, isProvince ? 18 : 38);
    addSubview(lineView);
    // Added last and as large as the header, so it lies over the title, arrow and line and takes a
    // touch anywhere on them. Its frame comes from bounds, which initWithFrame has set above.
    tapButton = UIButton::buttonWithType(UIButtonType::Custom);
    tapButton->setFrame(bounds());
    tapButton->addTarget(self<TLLevelSectionView>(), &TLLevelSectionView::tapped, UIControlEvents::TouchUpInside);
    addSubview(tapButton);
}

void TLLevelSectionView::tapped(UIControl&)
{
    // An observer may reload the table and let go of this header while the notification is being
    // posted; this reference keeps it alive for the arrow step below.
    auto protectedSelf = self<TLLevelSectionView>();
    // Has to be read before posting: the picker empties nextArray when it folds a node, so
    // afterwards an unfolded node would look folded and its arrow would be turned. A header
    // without a node counts as folded.
    bool wasFolded = !node || !node->isUnfolded();
    NSNotificationCenter::defaultCenter().postNotificationName(
        clickNotification, protectedSelf, Json { { "level", level }, { "section", tag } });
    if (wasFolded && arrow)
        arrow->setTransform(CGAffineTransformMakeRotation(M_PI));
}

// District rows.

void TLSendToCitySubCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    // The light style is only a starting value; setDistrict sets the colour for each use of the
    // row.
    nameLabel = cityTreeLabel(CGRect { 78, 13, 200, 16 }, false);
    contentView()->addSubview(nameLabel);
}

void TLSendToCitySubCell::setDistrict(const Ref<TLSendToCityModel>& district, bool isDark)
{
    setBackgroundColor(isDark ? UIColor::clearColor() : cityTreeRGB(229, 229, 229));
    nameLabel->setTextColor(isDark ? UIColor::whiteColor() : cityTreeRGB(102, 102, 102));
    nameLabel->setText(district ? district->divisionName : std::string());
    // The two styles use different view types, so the line is replaced and not restyled. Without
    // the removal a reused row would gather one more line each time.
    if (lineView)
        lineView->removeFromSuperview();
    lineView = cityTreeLine(isDark, 78);
    contentView()->addSubview(lineView);
}

// Province rows.

void TLSendToCityCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    innerTable = std::make_shared<UITableView>();
    // Has no height until setProvince passes in the one worked out by the picker.
    innerTable->initWithFrame(CGRect { 0, 0, DeviceProfile::shared().screenWidth, 0 });
    innerTable->scrollEnabled = false;
    innerTable->separatorStyle = UITableViewCellSeparatorStyle::None;
    innerTable->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLSendToCityCell>()));
    innerTable->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLSendToCityCell>()));
    contentView()->addSubview(innerTable);
}

// Refills a new or reused row. The reload comes last because the data source methods it sets off
// read province, _isDark and _owner.
void TLSendToCityCell::setProvince(const Ref<TLSendToCityModel>& node, double rowHeight, bool isDark,
    const WeakRef<TLSendToCityCellDelegate>& cellDelegate, const WeakRef<NSObject>& owner)
{
    province = node;
    _isDark = isDark;
    delegate = cellDelegate;
    _owner = owner;
    auto color = isDark ? UIColor::clearColor() : cityTreeRGB(229, 229, 229);
    setBackgroundColor(color);
    innerTable->setBackgroundColor(isDark ? UIColor::clearColor() : color);
    innerTable->setFrame(CGRect { 0, 0, DeviceProfile::shared().screenWidth, rowHeight });
    innerTable->reloadData();
}

// Gives null without a province or for a section outside its cities, so callers need only one
// check. With three cities, sections 0 to 2 are valid.
Ref<TLSendToCityModel> TLSendToCityCell::cityAt(long section) const
{
    if (!province || section < 0 || static_cast<size_t>(section) >= province->nextArray.size())
        return nullptr;
    return province->nextArray[static_cast<size_t>(section)];
}

std::optional<long> TLSendToCityCell::numberOfSectionsInTableView(UITableView&)
{
    return province ? static_cast<long>(province->nextArray.size()) : 0;
}

long TLSendToCityCell::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    // A folded city has an empty nextArray, so it reports no rows and only its header shows.
    auto city = cityAt(section);
    return city ? static_cast<long>(city->nextArray.size()) : 0;
}

std::optional<CGFloat> TLSendToCityCell::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return cityRowHeight;
}

std::optional<CGFloat> TLSendToCityCell::tableViewHeightForHeaderInSection(UITableView&, long)
{
    return TLLevelSectionView::height;
}

Ref<UIView> TLSendToCityCell::tableViewViewForHeaderInSection(UITableView&, long section)
{
    auto header = std::make_shared<TLLevelSectionView>();
    // The section becomes the header's tag, and the picker uses it as an index into the same
    // nextArray. The owner is the picker, not this cell, because only the picker can load or fold
    // a city.
    header->initWithLevel(2, section, cityAt(section), _isDark, _owner);
    return header;
}

Ref<UITableViewCell> TLSendToCityCell::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto cell = reusableCell<TLSendToCitySubCell>(table, reuseIdentifierText);
    auto city = cityAt(indexPath.section());
    Ref<TLSendToCityModel> district;
    // An index outside the city's districts leaves the district null, which setDistrict shows as
    // an empty title.
    if (city && indexPath.row() >= 0 && static_cast<size_t>(indexPath.row()) < city->nextArray.size())
        district = city->nextArray[static_cast<size_t>(indexPath.row())];
    cell->setDistrict(district, _isDark);
    return cell;
}

void TLSendToCityCell::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    // Keeps the cell alive through the delegate call, which may lead to the row being dropped.
    auto protectedSelf = self<TLSendToCityCell>();
    table.deselectRowAtIndexPath(indexPath, true);
    auto city = cityAt(indexPath.section());
    // Past this check province is set as well, since cityAt gives null without one; the
    // dereferences below rely on that.
    if (!city || indexPath.row() < 0 || static_cast<size_t>(indexPath.row()) >= city->nextArray.size())
        return;
    // A counted reference of its own, so the district outlives a rebuild of the tree during the
    // delegate call.
    auto district = city->nextArray[static_cast<size_t>(indexPath.row())];
    saveDistrictPick(*province, *city, *district);
    if (auto strongDelegate = delegate.lock())
        strongDelegate->sendToCitySelectFinishWithModel(district);
}

// Works from its arguments alone, so it can be called without a cell. The address gets all three
// levels, while the goods-list query gets only the district's code.
void TLSendToCityCell::saveDistrictPick(
    const TLSendToCityModel& provinceNode, const TLSendToCityModel& city, const TLSendToCityModel& district)
{
    TLAddressModel address;
    address.setLevel(1, provinceNode.divisionCode, provinceNode.divisionName);
    address.setLevel(2, city.divisionCode, city.divisionName);
    address.setLevel(3, district.divisionCode, district.divisionName);
    TLLocationManager::addressSaveWithModel(address, true);
    TLBTool::setNSUserDefaultsValue("Y", "isUserChangeAreaInfo");
    // The goods-list query belongs to the goods lists; it is reached by name.
    ClassRegistry::shared().perform("TLGLParameterModel", "setRegionID:", { Value(district.divisionCode) });
}
