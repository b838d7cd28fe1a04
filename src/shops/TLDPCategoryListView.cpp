/*
 * Shows a two-level category tree as a sectioned table and passes each choice to a delegate.
 * Section n is entry n of _categoryArray, and the flag at the same index of _openArray says
 * whether its rows show. A tapped header flips its own flag and calls the panel, which stores the
 * flag and reloads the section, or reports the category itself when it has no children. Headers
 * are built anew on request, so the lasting open state is the panel's, not the header's.
 */
#include "src/shops/TLDPCategoryListView.h"

#include "src/shops/ShopValues.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLDPCategorySectionView)
TULO_REGISTER_CLASS(TLCategoryCell)
TULO_REGISTER_CLASS(TLDPCategoryListView)

namespace {

constexpr const char* cellIdentifier = "CategoryCell";
constexpr double rowHeight = 44; // Points.

Ref<UIColor> panelColor() { return ControlStyle::rgbColor(29, 31, 35); }

Ref<UIView> hairline(double y, double width)
{
    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRectMake(0, y, width, 0.5));
    line->setBackgroundColor(ControlStyle::rgbColor(50, 52, 55));
    return line;
}

Ref<UILabel> whiteLabel(const CGRect& frame, const std::string& text)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setText(text);
    label->setTextColor(UIColor::whiteColor());
    label->setFont(UIFont::systemFontOfSize(15));
    label->setBackgroundColor(UIColor::clearColor());
    return label;
}

Ref<UIButton> coveringButton(const CGRect& frame)
{
    auto button = std::make_shared<UIButton>();
    button->initWithFrame(frame);
    button->setBackgroundColor(UIColor::clearColor());
    return button;
}

}

void TLDPCategorySectionView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(panelColor());
    // The title and the arrow lie in the button that covers the header, so a tap on either opens it.
    auto button = coveringButton(bounds());
    button->addTarget(
        self<TLDPCategorySectionView>(), &TLDPCategorySectionView::openClick, UIControlEvents::TouchUpInside);
    addSubview(button);
    secTitleLabel = whiteLabel(CGRectMake(25, 12, 200, 20), {});
    button->addSubview(secTitleLabel);
    imgView = std::make_shared<UIImageView>();
    imgView->initWithFrame(CGRectMake(243, 16, 7, 11));
    imgView->setImage(UIImage::imageNamed("shaixuan-jt.png"));
    button->addSubview(imgView);
    // The line's 0.5 points end at 44, the bottom edge of a header of rowHeight.
    addSubview(hairline(43.5, frame.size.width));
}

// Needs initWithFrame to have run, since imgView is used unchecked once the flag changes. It does
// not call the delegate, so the panel can restore a stored state with it.
void TLDPCategorySectionView::setIsOpen(bool open)
{
    if (open == _isOpen)
        return;
    _isOpen = open;
    if (open) {
        imgView->setImage(UIImage::imageNamed("shaixuan-jt1.png"));
        // The open arrow swaps width and height, and its top moves from 16 to 18 so that its
        // middle stays level: 16 + 5.5 and 18 + 3.5 are both 21.5.
        imgView->setFrame(CGRectMake(243, 18, 11, 7));
    } else {
        imgView->setImage(UIImage::imageNamed("shaixuan-jt.png"));
        imgView->setFrame(CGRectMake(243, 16, 7, 11));
    }
}

void TLDPCategorySectionView::openClick(UIControl&)
{
    // The listener may reload the section and so let go of this header; the reference keeps it
    // alive until the method returns.
    auto protectedSelf = self<TLDPCategorySectionView>();
    // Flipped before the call, because the panel reads isOpen() from the header it is given.
    setIsOpen(!_isOpen);
    if (auto listener = delegate.lock())
        listener->categorySectionView(*this);
}

// Creates titleLabel, so it must run before a text is set. The text starts at 44 points against
// the header's 25, which indents rows under their category.
void TLCategoryCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    setBackgroundColor(panelColor());
    contentView()->setBackgroundColor(panelColor());
    titleLabel = whiteLabel(CGRectMake(44, 15, 200, 20), {});
    titleLabel->setTextColor(ControlStyle::rgbColor(153, 153, 153));
    contentView()->addSubview(titleLabel);
    contentView()->addSubview(hairline(43.5, TLDPCategoryListView::panelWidth));
}

void TLDPCategoryListView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(ControlStyle::rgbColor(4, 4, 4));
    auto title = whiteLabel(CGRectMake(0, 20, panelWidth, 44), "店铺商品分类");
    title->setTextAlignment(NSTextAlignment::Center);
    addSubview(title);

    tableView = std::make_shared<UITableView>();
    // Starts where the title ends, at 20 + 44 = 64, and fills the rest of the screen rather than
    // of the frame: 504 points on a 568-point screen.
    tableView->initWithFrame(CGRectMake(0, 64, panelWidth, ShopValues::screenHeight() - 64), UITableViewStyle::Plain);
    tableView->setBackgroundColor(panelColor());
    // The cells and headers draw their own hairlines.
    tableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLDPCategoryListView>()));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLDPCategoryListView>()));

    // The row for the whole shop is the table's header view, not a section, so section numbers
    // match category indexes without an offset.
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 0, panelWidth, 44));
    header->setBackgroundColor(panelColor());
    auto all = coveringButton(header->bounds());
    all->addTarget(self<TLDPCategoryListView>(), &TLDPCategoryListView::allCategory, UIControlEvents::TouchUpInside);
    all->addSubview(whiteLabel(CGRectMake(25, 12, 200, 20), "全部分类"));
    header->addSubview(all);
    header->addSubview(hairline(43.5, panelWidth));
    tableView->setTableHeaderView(header);
    addSubview(tableView);
}

void TLDPCategoryListView::setCategoryArray(const Json& categories)
{
    Json array = categories.is_array() ? categories : Json::array();
    // Returning here keeps the open sections open when the same categories are handed over again.
    if (array == _categoryArray)
        return;
    _categoryArray = std::move(array);
    // The flags are replaced together with the array, because both are indexed by section.
    _openArray.assign(_categoryArray.size(), false);
}

void TLDPCategoryListView::allCategory(UIControl&) { report("0", "全部商品", "全部商品"); }

// A category with children only opens or closes; one without children is itself the choice and is
// reported.
void TLDPCategoryListView::categorySectionView(TLDPCategorySectionView& header)
{
    // Keeps the panel alive should the listener release it while handling the report.
    auto protectedSelf = self<TLDPCategoryListView>();
    // The header carries the section number it was built with, and the array may have been
    // replaced by a shorter one since.
    if (header.section < 0 || static_cast<size_t>(header.section) >= _categoryArray.size())
        return;
    const Json& category = _categoryArray[static_cast<size_t>(header.section)];
    if (!ShopValues::array(category, "goodsTypeList").empty()) {
        // Stored before the reload, which asks for the row count and a new header, both read from
        // this flag.
        if (static_cast<size_t>(header.section) < _openArray.size())
            _openArray[static_cast<size_t>(header.section)] = header.isOpen();
        tableView->beginUpdates();
        tableView->reloadSections({ header.section }, UITableViewRowAnimation::None);
        tableView->endUpdates();
        return;
    }
    auto name = JsonField::text(category, "goodsTypeName");
    // There is no parent to name, so the category's name also serves as the label.
    report(JsonField::text(category, "goodsTypeId"), name, name);
}

std::optional<long> TLDPCategoryListView::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(_categoryArray.size());
}

long TLDPCategoryListView::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    // A closed section reports no rows, which is what hides its children. With 3 and 4 children
    // and only the second category open, the counts are 0 and 4.
    if (section < 0 || static_cast<size_t>(section) >= _openArray.size() || !_openArray[static_cast<size_t>(section)]
        || static_cast<size_t>(section) >= _categoryArray.size())
        return 0;
    return static_cast<long>(ShopValues::array(_categoryArray[static_cast<size_t>(section)], "goodsTypeList").size());
}

Ref<UITableViewCell> TLDPCategoryListView::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    // The cast gives null both when no cell is free for reuse and when it has another type; either
    // way a new cell is made.
    auto cell = std::dynamic_pointer_cast<TLCategoryCell>(table.dequeueReusableCellWithIdentifier(cellIdentifier));
    if (!cell) {
        cell = std::make_shared<TLCategoryCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, cellIdentifier);
    }
    auto children = ShopValues::array(_categoryArray[static_cast<size_t>(indexPath.section())], "goodsTypeList");
    if (indexPath.row() >= 0 && static_cast<size_t>(indexPath.row()) < children.size())
        cell->titleLabel->setText(JsonField::text(children[static_cast<size_t>(indexPath.row())], "goodsTypeName"));
    return cell;
}

std::optional<CGFloat> TLDPCategoryListView::tableViewHeightForHeaderInSection(UITableView&, long) { return rowHeight; }

Ref<UIView> TLDPCategoryListView::tableViewViewForHeaderInSection(UITableView&, long section)
{
    auto header = std::make_shared<TLDPCategorySectionView>();
    header->initWithFrame(CGRectMake(0, 0, panelWidth, rowHeight));
    header->delegate = std::static_pointer_cast<TLDPCategorySectionViewDelegate>(self<TLDPCategoryListView>());
    // The number by which categorySectionView finds the category once the header is tapped.
    header->section = section;
    // Puts the stored state on the new header, which starts out closed.
    if (section >= 0 && static_cast<size_t>(section) < _openArray.size())
        header->setIsOpen(_openArray[static_cast<size_t>(section)]);
    if (section >= 0 && static_cast<size_t>(section) < _categoryArray.size())
        header->secTitleLabel->setText(JsonField::text(_categoryArray[static_cast<size_t>(section)], "goodsTypeName"));
    return header;
}

void TLDPCategoryListView::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto protectedSelf = self<TLDPCategoryListView>();
    // Comes before the range checks, so the row loses its highlight even when nothing is reported.
    table.deselectRowAtIndexPath(indexPath, true);
    if (indexPath.section() < 0 || static_cast<size_t>(indexPath.section()) >= _categoryArray.size())
        return;
    const Json& category = _categoryArray[static_cast<size_t>(indexPath.section())];
    auto children = ShopValues::array(category, "goodsTypeList");
    if (indexPath.row() < 0 || static_cast<size_t>(indexPath.row()) >= children.size())
        return;
    const Json& child = children[static_cast<size_t>(indexPath.row())];
    auto name = JsonField::text(child, "goodsTypeName");
    // The label joins both levels: child "B" of category "A" is recorded as "A:B", while the name
    // passed on is "B".
    report(JsonField::text(child, "goodsTypeId"), name, JsonField::text(category, "goodsTypeName") + ":" + name);
}

// The one way out for all choices: the whole shop, a category without children and a row. Once the
// listener is gone, the choice is dropped.
void TLDPCategoryListView::report(
    const std::string& goodsTypeId, const std::string& goodsTypeName, const std::string& bclTypeName)
{
    if (auto listener = delegate.lock())
        listener->tldCategoryListView(*this, goodsTypeId, goodsTypeName, bclTypeName);
}
