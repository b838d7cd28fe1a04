/*
 * Draws the delivery-time options as radio rows and reports the index of the tapped one. The table
 * asks getCellHeight first and passes the same height to setupCell, which adds the rows below the
 * title made in initWithStyle; both go by deliveryOptions, so height and rows agree. A row's tag
 * carries its index from setupCell to optionTapped and on to indexBlock.
 */
#include "src/orders/modify/TLFXGDD_PeiSongCell.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFXGDD_PeiSongCell, TULO_CLASS_METHOD("getCellHeight:", [](const Values& arguments) {
    // Called by name without an argument, it measures a null value and gives 0.
    return Value(TLFXGDD_PeiSongCell::getCellHeight(arguments.empty() ? Json() : arguments[0].jsonOr(Json())));
}))

namespace {

// Shared by getCellHeight and initWithStyle, so the title takes up exactly the height that was
// counted for it.
double deliveryTitleHeight()
{
    using namespace OrderDetailLayout;
    return measureCeil("配送", systemFont(14), screenWidth() - 30, 20).height;
}

// Gives null for a missing, wrongly typed or empty list, so callers have one case to test. The
// pointer refers into editInfo.
const Json* deliveryOptions(const Json& editInfo)
{
    if (!editInfo.is_object() || editInfo.empty())
        return nullptr;
    auto found = editInfo.find("deliverTimeOptions");
    return found != editInfo.end() && found->is_array() && !found->empty() ? &*found : nullptr;
}

}

bool TLFXGDD_PeiSongCell::isOptionSelected(const Json& option)
{
    auto found = option.is_object() ? option.find("selected") : option.end();
    if (!option.is_object() || found == option.end())
        return false;
    // Text such as "true" does not count as selected.
    return found->is_boolean() ? found->get<bool>() : found->is_number() && found->get<double>() != 0;
}

double TLFXGDD_PeiSongCell::getCellHeight(const Json& editInfo)
{
    auto* options = deliveryOptions(editInfo);
    if (!options)
        return 0;
    // With a title 17 high and three options: 17 + 15 + 25 + 96 + 10 = 163.
    return deliveryTitleHeight() + 15 + 25 + optionHeight * static_cast<double>(options->size()) + 10;
}

void TLFXGDD_PeiSongCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLFTableViewCell::initWithStyle(style, reuseIdentifier);
    using namespace OrderDetailLayout;
    double width = screenWidth();
    labTitle
        = label(CGRectMake(10, 15, width - 30, deliveryTitleHeight()), "配送时间", UIColor::colorWithWhite(0.2, 1), 14);
    contentView()->addSubview(labTitle);
    // Starts with no height, since the number of options is not known until setupCell.
    viewBtn = plainView(CGRectMake(0, CGRectGetMaxY(labTitle->frame()) + 25, width, 0), UIColor::clearColor());
    contentView()->addSubview(viewBtn);
}

void TLFXGDD_PeiSongCell::setupCell(const Json& editInfo, double height)
{
    // A height of 0 is what getCellHeight gives when there is nothing to choose, so the cell is
    // emptied.
    if (height == 0) {
        removeSubViews();
        viewHui = nullptr;
        return;
    }
    // viewHui doubles as the mark that the rows exist. Filling again would put the selection back
    // to the store's choice.
    if (!editInfo.is_object() || editInfo.empty() || viewHui)
        return;
    using namespace OrderDetailLayout;
    double width = screenWidth();
    // The grey strip takes the last 10 points: at a height of 163 it starts at 153.
    viewHui = plainView(CGRectMake(0, height - 10, width, 10), rgb(242, 242, 242));
    contentView()->addSubview(viewHui);
    removeAllSubviews(*viewBtn);
    auto* options = deliveryOptions(editInfo);
    if (!options)
        return;
    auto frame = viewBtn->frame();
    // Three options need 96 points. The height matters for touch as well as looks: taps outside a
    // parent's bounds don't reach its subviews.
    frame.size.height = optionHeight * static_cast<double>(options->size());
    viewBtn->setFrame(frame);
    for (size_t index = 0; index < options->size(); ++index) {
        const auto& option = (*options)[index];
        auto row
            = TLBButton::getWithFrame(CGRectMake(0, optionHeight * static_cast<double>(index), width, optionHeight),
                TLBControlAction { self<TLFXGDD_PeiSongCell>(), &TLFXGDD_PeiSongCell::optionTapped });
        row->setTitle(JsonField::textOrNumber(option, "label"), UIControlState::Normal);
        row->setTitleColor(UIColor::colorWithWhite(0.2, 1), UIControlState::Normal);
        row->titleLabel()->setFont(systemFont(13));
        row->setImage(UIImage::imageNamed("weixuanzhong"), UIControlState::Normal);
        row->setImage(UIImage::imageNamed("xuanzhong"), UIControlState::Selected);
        row->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
        row->setContentEdgeInsets(UIEdgeInsets { 0, 10, 0, 0 });
        // The third row gets 12300 + 2 = 12302.
        row->tag = optionTagBase + static_cast<long long>(index);
        row->setSelected(TLFXGDD_PeiSongCell::isOptionSelected(option));
        viewBtn->addSubview(row);
    }
}

void TLFXGDD_PeiSongCell::optionTapped(TLBButton& sender)
{
    // The block runs foreign code that might let go of this cell while it is still in use.
    auto protectedSelf = self<TLFXGDD_PeiSongCell>();
    if (!sender.isSelected()) {
        // Clears the other rows first, so that one row at most is marked.
        for (auto& each : viewBtn->subviews())
            if (auto row = std::dynamic_pointer_cast<UIButton>(each))
                row->setSelected(false);
        sender.setSelected(true);
    }
    if (indexBlock)
        indexBlock(static_cast<long>(sender.tag - optionTagBase));
}
