/*
 * Shows one province as a grid. setProvince stores the node and reloads an inner table, whose data
 * source methods read the province through cityAt: one section per city, with a header and at most
 * one row. That row's cell lays the city's districts out as buttons. A press travels from the
 * button's tag through the press block to pickDistrict, which saves the pick, passes on the region
 * name and then tells the delegate. initWithStyle has to run before setProvince, because it
 * creates the inner table.
 */
#include "src/checkout/area/TLNewSendToCityCell.h"

#include "src/checkout/area/TLSendToCityModel.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/ReusableCell.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/core/Value.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <cmath>

TULO_REGISTER_CLASS(TLNewLevelSectionView)
TULO_REGISTER_CLASS(TLNewSendToCitySubCell)
TULO_REGISTER_CLASS(TLNewSendToCityCell)

namespace {

constexpr double gridThinLine = 0.5;

Ref<UIView> gridLine(const CGRect& frame, const char* hex)
{
    auto line = std::make_shared<UIView>();
    line->initWithFrame(frame);
    line->setBackgroundColor(TLBExtension::tlColorWithHexString(hex));
    return line;
}

}

// The city header.

void TLNewLevelSectionView::initWithLevel(long sectionLevel, long section, const Ref<TLSendToCityModel>& sectionNode,
    bool isDark, const WeakRef<NSObject>& by)
{
    // The base runs first, so the colours and frames set below win over its own.
    TLLevelSectionView::initWithLevel(sectionLevel, section, sectionNode, isDark, by);
    double width = DeviceProfile::shared().screenWidth;
    setBackgroundColor(TLBExtension::tlColorWithHexString("F9F9F9"));
    titleLabel->setFrame(CGRect { 60, 13, 200, 16 });
    titleLabel->setTextColor(UIColor::colorWithRed(102.0 / 255, 102.0 / 255, 102.0 / 255, 1));
    // The arrow is created once and kept when the header is set up again. It goes below tapButton,
    // so the button stays on top for touches.
    if (!arrow) {
        arrow = std::make_shared<UIImageView>();
        arrow->initWithFrame(CGRect {});
        arrow->setImage(UIImage::imageNamed("shaixuanXia"));
        insertSubviewBelowSubview(arrow, tapButton);
    }
    arrow->setFrame(CGRect { width - 30, 21, 11, 7 });
    // 44.5 plus the 0.5 thickness ends the rule at 45 points.
    lineView->setFrame(CGRect { 0, 44.5, width, gridThinLine });
}

// The district buttons.

double TLNewSendToCitySubCell::heightForDistrictCount(size_t count)
{
    // The division is done in floating point, so an odd last district still gets a line: 5
    // districts give 2.5, rounded up to 3 lines, or 135 points. No districts give 0.
    return lineHeight * std::ceil(static_cast<double>(count) / 2);
}

void TLNewSendToCitySubCell::setDistricts(const std::vector<Ref<TLSendToCityModel>>& districts, PressBlock press)
{
    pressBlock = std::move(press);
    // A reused cell still shows the previous city's buttons and rules. They must leave the view
    // before the vectors are cleared, since afterwards nothing here could reach them.
    for (auto& button : buttons)
        button->removeFromSuperview();
    for (auto& line : _lines)
        line->removeFromSuperview();
    buttons.clear();
    _lines.clear();
    selectionStyle = UITableViewCellSelectionStyle::None;
    double half = DeviceProfile::shared().screenWidth / 2;
    // Even indexes go left and odd ones right, and the integer division index / 2 gives the line.
    // On a screen 320 points wide, index 3 lands at x 167, y 45, with a width of 146.
    for (size_t index = 0; index < districts.size(); ++index) {
        double x = index % 2 == 0 ? 7 : half + 7;
        double y = lineHeight * static_cast<double>(index / 2);
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        button->setFrame(CGRect { x, y, half - 14, lineHeight });
        // The tag carries the district's index back to buttonPressed.
        button->tag = static_cast<long long>(index);
        button->setBackgroundColor(TLBExtension::tlColorWithHexString("F0F0F0"));
        button->setTitle(districts[index] ? districts[index]->divisionName : std::string(), UIControlState::Normal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(13));
        button->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
        button->setTitleEdgeInsets(UIEdgeInsets { 0, 30, 0, 0 });
        button->setTitleColor(UIColor::colorWithRed(153.0 / 255, 153.0 / 255, 153.0 / 255, 1), UIControlState::Normal);
        auto red = UIColor::colorWithRed(239.0 / 255, 48.0 / 255, 48.0 / 255, 1);
        button->setTitleColor(red, UIControlState::Selected);
        button->setTitleColor(red, UIControlState::Highlighted);
        button->addTarget(
            self<TLNewSendToCitySubCell>(), &TLNewSendToCitySubCell::buttonPressed, UIControlEvents::TouchUpInside);
        contentView()->addSubview(button);
        buttons.push_back(button);
        _lines.push_back(gridLine(CGRect { x, y + lineHeight - gridThinLine, half - 14, gridThinLine }, "cccccc"));
        // The right-hand button of a pair adds the vertical rule, so an unpaired last district has
        // none.
        if (index % 2 == 1)
            _lines.push_back(gridLine(CGRect { half, y, gridThinLine, lineHeight }, "cccccc"));
    }
    // The bottom rules lie inside the button frames, so they are added after the buttons;
    // otherwise the grey backgrounds would cover them.
    for (auto& line : _lines)
        contentView()->addSubview(line);
}

void TLNewSendToCitySubCell::buttonPressed(UIControl& sender)
{
    // The block runs the owner's code, which may drop the last reference to this cell. The local
    // one keeps it alive until the call returns.
    auto protectedSelf = self<TLNewSendToCitySubCell>();
    if (pressBlock)
        pressBlock(static_cast<long>(sender.tag));
}

// The province row.

void TLNewSendToCityCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    innerTable = std::make_shared<UITableView>();
    innerTable->initWithFrame(CGRect { 0, 0, DeviceProfile::shared().screenWidth, 0 });
    // With scrolling off, anything below the rowHeight given to setProvince is out of reach. The
    // caller has to pass the full height of all headers and district rows.
    innerTable->scrollEnabled = false;
    innerTable->separatorStyle = UITableViewCellSeparatorStyle::None;
    innerTable->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLNewSendToCityCell>()));
    innerTable->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLNewSendToCityCell>()));
    contentView()->addSubview(innerTable);
}

void TLNewSendToCityCell::setProvince(const Ref<TLSendToCityModel>& node, double rowHeight,
    const WeakRef<TLSendToCityCellDelegate>& cellDelegate, const WeakRef<NSObject>& owner)
{
    // The fields are set before reloadData, because the table's callbacks read province and
    // _owner.
    province = node;
    delegate = cellDelegate;
    _owner = owner;
    innerTable->setFrame(CGRect { 0, 0, DeviceProfile::shared().screenWidth, rowHeight });
    innerTable->reloadData();
}

Ref<TLSendToCityModel> TLNewSendToCityCell::cityAt(long section) const
{
    // The one range check for sections: without a province, or outside its cities, the answer is
    // null, which the callers below handle.
    if (!province || section < 0 || static_cast<size_t>(section) >= province->nextArray.size())
        return nullptr;
    return province->nextArray[static_cast<size_t>(section)];
}

std::optional<long> TLNewSendToCityCell::numberOfSectionsInTableView(UITableView&)
{
    return province ? static_cast<long>(province->nextArray.size()) : 0;
}

long TLNewSendToCityCell::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    auto city = cityAt(section);
    // All districts of a city share a single row. A city without districts has no row and shows
    // its header alone.
    return city && !city->nextArray.empty() ? 1 : 0;
}

std::optional<CGFloat> TLNewSendToCityCell::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto city = cityAt(indexPath.section());
    // Uses the same line height as setDistricts, so the buttons fill the row exactly: 3 districts
    // give 90 points.
    return TLNewSendToCitySubCell::heightForDistrictCount(city ? city->nextArray.size() : 0);
}

std::optional<CGFloat> TLNewSendToCityCell::tableViewHeightForHeaderInSection(UITableView&, long)
{
    return TLLevelSectionView::height;
}

Ref<UIView> TLNewSendToCityCell::tableViewViewForHeaderInSection(UITableView&, long section)
{
    // Each request builds a new header, so nothing carries over from another section.
    auto header = std::make_shared<TLNewLevelSectionView>();
    header->initWithLevel(2, section, cityAt(section), false, _owner);
    return header;
}

Ref<UITableViewCell> TLNewSendToCityCell::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    auto cell = reusableCell<TLNewSendToCitySubCell>(table, reuseIdentifierText);
    auto city = cityAt(indexPath.section());
    // The inner table holds the sub cell, which holds this block. A strong reference back to this
    // cell would close a cycle and keep them all alive.
    WeakRef<TLNewSendToCityCell> weakSelf = self<TLNewSendToCityCell>();
    long section = indexPath.section();
    cell->setDistricts(city ? city->nextArray : std::vector<Ref<TLSendToCityModel>> {}, [weakSelf, section](long row) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->pickDistrict(row, section);
    });
    return cell;
}

void TLNewSendToCityCell::pickDistrict(long row, long section)
{
    auto protectedSelf = self<TLNewSendToCityCell>();
    // The indexes date from when the buttons were laid out, so they are checked again against the
    // province as it is now.
    auto city = cityAt(section);
    if (!city || row < 0 || static_cast<size_t>(row) >= city->nextArray.size())
        return;
    auto district = city->nextArray[static_cast<size_t>(row)];
    // The save and the region name come before the delegate call, so both have been passed on by
    // the time the delegate reacts.
    TLSendToCityCell::saveDistrictPick(*province, *city, *district);
    // The class and the operation are found by name at run time, so the compiler does not notice
    // if either is renamed.
    ClassRegistry::shared().perform("TLGLParameterModel", "setRegionAddress:", { Value(district->divisionName) });
    if (auto strongDelegate = delegate.lock())
        strongDelegate->sendToCitySelectFinishWithModel(district);
}
