/*
 * Drives three dependent picker wheels from one nested booking answer: product types hold periods,
 * and periods hold yields. Control runs from left to right: a row settles in one wheel, the next
 * list is refilled from that entry, its wheel is reloaded and moved to its default, and so on. The
 * code getters and the refills read the wheels' current rows, so these rows have to stay in the
 * middle band for the conversion back to an entry to hold. initWithStyle must come first, since it
 * creates the picker.
 */
#include "src/finance/centre/TLCJRPickVCell.h"

#include "src/finance/bookings/TLMJRBookInf.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLCJRPickVCell)

namespace {

// The band in the middle of an endless wheel where its entries sit, and the rows per entry.
constexpr long middleBand = 50;
// Twice middleBand, which leaves about as many rows above the starting band as below it.
constexpr long rowsPerEntry = 100;

template <class Entry> long defaultRowOf(const std::vector<Ref<Entry>>& entries)
{
    // With three entries and the second marked as default the row is 1 + 3 × 50 = 151; with none
    // marked it is 150. An empty list gives 0. If several are marked, the first one wins.
    auto count = static_cast<long>(entries.size());
    if (count == 1)
        return 0;
    for (long index = 0; index < count; ++index) {
        if (entries[static_cast<size_t>(index)] && entries[static_cast<size_t>(index)]->isDefault == "1")
            return index + count * middleBand;
    }
    return count * middleBand;
}

}

void TLCJRPickVCell::initWithStyle(UITableViewCellStyle, const std::string& reuseIdentifier)
{
    // The caller's style is ignored; the cell is built as Value1.
    TLBTableViewCell::initWithStyle(UITableViewCellStyle::Value1, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = financeScreenWidth();
    auto grey = ControlStyle::rgbColor(114, 114, 114);
    auto font = UIFont::systemFontOfSize(13);
    // The middle title is centred. At width 320 it spans 125 to 195, and the right one fills 195
    // to 300.
    auto middle = (width - 70) / 2;
    contentView()->addSubview(TLBLabel::getWithFrame(CGRect { 20, 15, 70, 14 }, "预约产品", grey, font));
    contentView()->addSubview(
        TLBLabel::getWithFrame(CGRect { middle, 15, 70, 14 }, "理财期限", grey, font, NSTextAlignment::Center));
    contentView()->addSubview(TLBLabel::getWithFrame(CGRect { middle + 70, 15, width - 20 - (middle + 70), 14 },
        "预期年化收益率", grey, font, NSTextAlignment::Right));
    pickV = std::make_shared<UIPickerView>();
    pickV->initWithFrame(CGRect { 0, 29, width, 140 });
    pickV->showsSelectionIndicator = true;
    pickV->delegate = std::static_pointer_cast<UIPickerViewDelegate>(self<TLCJRPickVCell>());
    pickV->dataSource = std::static_pointer_cast<UIPickerViewDataSource>(self<TLCJRPickVCell>());
    contentView()->addSubview(pickV);
}

long TLCJRPickVCell::entryCount(long component) const
{
    switch (component) {
    case 0:
        return static_cast<long>(aryList.size());
    case 1:
        return static_cast<long>(aryTime.size());
    case 2:
        return static_cast<long>(arySYL.size());
    default:
        return 0;
    }
}

long TLCJRPickVCell::selectedEntry(long component)
{
    // Only valid for a row in the middle band: with three entries row 151 gives 1, but row 160
    // gives 10, which objFromAry answers with nothing. A single entry gives 0 - 50 = -50, which it
    // reads as entry 0.
    return pickV->selectedRowInComponent(component) - entryCount(component) * middleBand;
}

void TLCJRPickVCell::refillPeriods()
{
    // Reads the type wheel, so that wheel has to be on its final row before this runs. A missing
    // type empties the periods.
    auto type = objFromAry(aryList, selectedEntry(0));
    aryTime = type ? type->periodList : std::vector<Ref<TLMBookTimeInf>> {};
}

void TLCJRPickVCell::refillYields()
{
    auto period = objFromAry(aryTime, selectedEntry(1));
    arySYL = period ? period->ratioList : std::vector<Ref<TLMBookSYLInf>> {};
}

long TLCJRPickVCell::intSelected1() { return defaultRowOf(aryList); }

long TLCJRPickVCell::intSelected2()
{
    // Asking for the default row also replaces aryTime, so this is more than a getter. The same
    // goes for intSelected3 and arySYL.
    refillPeriods();
    return defaultRowOf(aryTime);
}

long TLCJRPickVCell::intSelected3()
{
    refillYields();
    return defaultRowOf(arySYL);
}

void TLCJRPickVCell::setModBookInf(const Ref<TLMJRBookInf>& bookInf)
{
    modBookInf = bookInf;
    aryList = bookInf ? bookInf->packageList : std::vector<Ref<TLMBookGoodInf>> {};
    if (aryList.empty()) {
        pickV->setHidden(true);
        return;
    }
    pickV->setHidden(false);
    // Each wheel is reloaded after its list changes and before a row is selected, because the row
    // count comes from the list.
    pickV->reloadComponent(0);
    auto typeRow = intSelected1();
    pickV->selectRow(typeRow, 0, false);

    auto type = objFromAry(aryList, typeRow - entryCount(0) * middleBand);
    aryTime = type ? type->periodList : std::vector<Ref<TLMBookTimeInf>> {};
    pickV->reloadComponent(1);
    // A wheel with one entry has only row 0, so there is nothing to select.
    if (aryTime.size() > 1)
        pickV->selectRow(intSelected2(), 1, false);

    // The row is read back from the wheel, since the selection above may have been skipped. For a
    // single period this gives 0 - 50, read as entry 0.
    auto period = objFromAry(aryTime, pickV->selectedRowInComponent(1) - entryCount(1) * middleBand);
    arySYL = period ? period->ratioList : std::vector<Ref<TLMBookSYLInf>> {};
    pickV->reloadComponent(2);
    if (arySYL.size() > 1)
        pickV->selectRow(intSelected3(), 2, false);
}

std::optional<std::string> TLCJRPickVCell::strPackage()
{
    auto type = objFromAry(aryList, selectedEntry(0));
    return type ? std::optional(type->packageType) : std::nullopt;
}

std::optional<std::string> TLCJRPickVCell::strTime()
{
    auto period = objFromAry(aryTime, selectedEntry(1));
    return period ? std::optional(period->period) : std::nullopt;
}

std::optional<std::string> TLCJRPickVCell::strSYL()
{
    auto yield = objFromAry(arySYL, selectedEntry(2));
    return yield ? std::optional(yield->userYield) : std::nullopt;
}

// MARK: - The wheels

long TLCJRPickVCell::numberOfComponentsInPickerView(UIPickerView&) { return 3; }

long TLCJRPickVCell::pickerViewNumberOfRowsInComponent(UIPickerView&, long component)
{
    auto count = entryCount(component);
    // Three entries make 300 rows; one entry or none is not repeated.
    return count > 1 ? count * rowsPerEntry : count;
}

std::optional<double> TLCJRPickVCell::pickerViewRowHeightForComponent(UIPickerView&, long) { return rowHeight; }

std::optional<double> TLCJRPickVCell::pickerViewWidthForComponent(UIPickerView& picker, long)
{
    return picker.frame().size.width / 3;
}

Ref<UIView> TLCJRPickVCell::pickerViewViewForRowForComponentReusingView(
    UIPickerView& picker, long row, long component, const Ref<UIView>&)
{
    auto third = picker.frame().size.width / 3;
    auto count = entryCount(component);
    // Rows repeat the entries, so row 151 of three entries shows entry 1. The check avoids a
    // division by zero on an empty wheel.
    auto entry = count > 0 ? row % count : 0;
    std::string name;
    CGRect frame { 0, 0, third, rowHeight };
    auto alignment = NSTextAlignment::Center;
    if (component == 0) {
        if (auto type = objFromAry(aryList, entry))
            name = type->packageNm;
        frame = CGRect { 20, 0, third - 30, rowHeight };
        alignment = NSTextAlignment::Left;
    } else if (component == 1) {
        if (auto period = objFromAry(aryTime, entry))
            name = period->periodNm;
    } else {
        if (auto yield = objFromAry(arySYL, entry))
            name = yield->userYieldNm;
        frame = CGRect { 0, 0, third - 30, rowHeight };
        alignment = NSTextAlignment::Right;
    }
    auto container = std::make_shared<UIView>();
    container->initWithFrame(CGRect { 0, 0, third, rowHeight });
    container->addSubview(TLBLabel::getWithFrame(
        frame, name, ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(16), alignment));
    return container;
}

void TLCJRPickVCell::pickerViewDidSelectRowInComponent(UIPickerView& picker, long row, long component)
{
    auto count = entryCount(component);
    // Guards the remainder below against an empty wheel.
    if (count == 0)
        return;
    auto entry = row % count;
    // Back to the middle band, so the wheel never runs out of rows.
    picker.selectRow(count == 1 ? 0 : entry + count * middleBand, component, false);
    if (component == 1) {
        // The wheel was moved to the middle band first because intSelected3 converts its row back
        // to an entry. The next wheel is handled by calling this method directly, not by waiting
        // for selectRow to report a change.
        auto period = objFromAry(aryTime, entry);
        arySYL = period ? period->ratioList : std::vector<Ref<TLMBookSYLInf>> {};
        picker.reloadComponent(2);
        if (!arySYL.empty())
            pickerViewDidSelectRowInComponent(picker, intSelected3(), 2);
    } else if (component == 0) {
        auto type = objFromAry(aryList, entry);
        aryTime = type ? type->periodList : std::vector<Ref<TLMBookTimeInf>> {};
        picker.reloadComponent(1);
        if (aryTime.empty()) {
            // No periods leaves no yields either.
            arySYL.clear();
            picker.reloadComponent(2);
            return;
        }
        // The nested call recentres the period wheel and goes on to refill the yields, so one
        // change of type settles all three wheels.
        pickerViewDidSelectRowInComponent(picker, intSelected2(), 1);
        picker.selectRow(intSelected2(), 1, false);
    }
}
