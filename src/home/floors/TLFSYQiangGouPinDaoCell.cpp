#include "src/home/floors/TLFSYQiangGouPinDaoCell.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"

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
    return dynamic_cast<TLDSYCellDelegate*>(_pinDaoView.get());
}

void TLFSYQiangGouPinDaoCell::handleModel(const Ref<NSObject>& model)
{
    TLFSYBaseCell::handleModel(model);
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
    return sizeOfCellClass(viewClassName, model);
}
