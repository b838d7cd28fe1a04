/*
 * Turns the ordinary goods row into an accessory row by adjusting its subviews once, right after
 * the inherited set-up.
 */
#include "src/cart/views/TLCSCHomeDaPeiCell.h"

#include "src/cart/views/CartViewSupport.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UITableView.h"

TULO_REGISTER_CLASS(TLCSCHomeDaPeiCell)

Ref<TLCSCHomeDaPeiCell> TLCSCHomeDaPeiCell::scHomeDaPeiCellInTableView(UITableView& tableView)
{
    // A reused row is returned without running initWithStyle again; an empty queue or a cell of
    // another class leads to a new one.
    if (auto cell
        = std::dynamic_pointer_cast<TLCSCHomeDaPeiCell>(tableView.dequeueReusableCellWithIdentifier(identifier())))
        return cell;
    auto cell = std::make_shared<TLCSCHomeDaPeiCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, identifier());
    return cell;
}

void TLCSCHomeDaPeiCell::initWithStyle(UITableViewCellStyle cellStyle, const std::string& reuseIdentifier)
{
    // Has to come first, because modifySubViews dereferences the fixed subviews.
    TLCSCHomeCell::initWithStyle(cellStyle, reuseIdentifier);
    modifySubViews();
}

void TLCSCHomeDaPeiCell::modifySubViews()
{
    btnSelection->setHidden(true);
    imgvSelectionIcon->setHidden(true);
    auto picture = imgvProdIcon->frame();
    picture.origin.x = 54;
    imgvProdIcon->setFrame(picture);
    // The accessor makes the label if it doesn't exist yet, so it can be moved and hidden here.
    auto info = labWarrantyAndPromInfo();
    auto infoFrame = info->frame();
    infoFrame.origin.x = 54;
    info->setFrame(infoFrame);
    info->setHidden(true);
    updateChangeCountBtnWithImage(false);
}
