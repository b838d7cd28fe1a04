/*
 * Makes a floor cell from its class name and sets it up in a fixed order: the base cell, the
 * selection style, the screen, then the subclass's own subviews.
 */
#include "src/promotions/groupbuy/TLFTGSYBaseCell.h"

#include "src/ui/base/SBViewController.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFTGSYBaseCell)
TULO_REGISTER_CLASS(TLFTGSYBaseSubCell)

Ref<TLFTGSYBaseCell> TLFTGSYBaseCell::getCellWithStyle(
    UITableViewCellStyle style, const std::string& reuseIdentifierType, const Ref<SBViewController>& root)
{
    auto cell = std::dynamic_pointer_cast<TLFTGSYBaseCell>(ClassRegistry::shared().create(reuseIdentifierType));
    if (cell)
        cell->initWithStyle(style, reuseIdentifierType, root);
    return cell;
}

void TLFTGSYBaseCell::initWithStyle(
    UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<SBViewController>& root)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    rootVC = root;
    // Runs last, so an override finds rootVC set and the base cell ready.
    initSubviews();
}
