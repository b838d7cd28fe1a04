/*
 * Hosts a view created from its class name and passes it the model and the tap block through the
 * TLDSYCellDelegate interface. When the class cannot be created, the cell stays without content
 * and those calls do nothing.
 */
#include "src/home/floors/TLFSYQiangGouPinDaoCell.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"

#include <algorithm>

TLFSY_REGISTER_FLOOR_CELL(TLFSYQiangGouPinDaoCell)

void TLFSYQiangGouPinDaoCell::initWithFrame(const CGRect& frame)
{
    TLFSYBaseCell::initWithFrame(frame);
    _pinDaoView = std::dynamic_pointer_cast<UIView>(ClassRegistry::shared().create(viewClassName));
    if (!_pinDaoView)
        return;
    _pinDaoView->initWithFrame(bounds());
    contentView()->addSubview(_pinDaoView);
}

TLDSYCellDelegate* TLFSYQiangGouPinDaoCell::hostedDelegate() const
{
    // Gives null both without a view and for a view that lacks the interface; the callers test for
    // it.
    return dynamic_cast<TLDSYCellDelegate*>(_pinDaoView.get());
}

void TLFSYQiangGouPinDaoCell::handleModel(const Ref<NSObject>& model)
{
    TLFSYBaseCell::handleModel(model);
    // The session and its countdown stand below the floor's header, as every floor's content does.
    if (_pinDaoView) {
        double band = headerBand(model);
        // In a cell 200 high a band of 40 leaves 160; a band taller than the cell gives height 0,
        // not a negative one.
        _pinDaoView->setFrame(CGRectMake(0, band, bounds().size.width, std::max(0.0, bounds().size.height - band)));
    }
    if (auto* view = hostedDelegate())
        view->handleModel(model);
}

void TLFSYQiangGouPinDaoCell::setTapViewBlock(TapViewBlock block)
{
    if (auto* view = hostedDelegate())
        view->setTapViewBlock(std::move(block));
}

CGSize TLFSYQiangGouPinDaoCell::sizeWithModel(const Ref<NSObject>& model)
{
    auto size = sizeOfCellClass(viewClassName, model);
    size.height += headerBand(model);
    return size;
}
