#include "src/account/favourites/TLFShouCangCell.h"

#include "src/account/favourites/TLFDianPuCell.h"
#include "src/account/favourites/TLFShangPingCell.h"
#include "src/foundation/SBModel.h"
#include "src/ui/base/ViewController.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIActivityIndicatorView.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"

TULO_REGISTER_CLASS(TLFShouCangCell)

std::string TLFShouCangCell::reuseIdentifierOfType(long cellType)
{
    switch (cellType) {
    case 1:
        return goodsIdentifier;
    case 2:
        return shopIdentifier;
    case 3:
        return loadingIdentifier;
    default:
        return emptyIdentifier;
    }
}

Ref<TLFShouCangCell> TLFShouCangCell::getShouCangCellFromTableView(UITableView& tableView, long cellType)
{
    auto identifier = reuseIdentifierOfType(cellType);
    auto cell = std::dynamic_pointer_cast<TLFShouCangCell>(tableView.dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        if (cellType == 1)
            cell = std::make_shared<TLFShangPingCell>();
        else if (cellType == 2)
            cell = std::make_shared<TLFDianPuCell>();
        else
            cell = std::make_shared<TLFShouCangCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        if (cellType == 3) {
            auto spinner = std::make_shared<UIActivityIndicatorView>();
            spinner->initWithActivityIndicatorStyle(UIActivityIndicatorViewStyle::Gray);
            spinner->setCenter(cell->center());
            auto frame = spinner->frame();
            frame.origin.x = 50;
            spinner->setFrame(frame);
            spinner->tag = indicatorTag;
            cell->addSubview(spinner);
            cell->selectionStyle = UITableViewCellSelectionStyle::None;
            auto background = std::make_shared<UIView>();
            background->initWithFrame(CGRectZero);
            cell->setBackgroundView(background);
            auto label = cell->textLabel();
            label->setBackgroundColor(UIColor::clearColor());
            label->setFont(UIFont::systemFontOfSize(15));
            label->setTextColor(UIColor::colorWithRed(153 / 255.0, 153 / 255.0, 153 / 255.0, 1));
            label->setTextAlignment(NSTextAlignment::Center);
            label->setText("加载中");
        }
    }
    if (cellType == 3) {
        if (auto spinner = std::dynamic_pointer_cast<UIActivityIndicatorView>(cell->viewWithTag(indicatorTag)))
            spinner->startAnimating();
    }
    return cell;
}

void TLFShouCangCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setIsDivider(true);
}

void TLFShouCangCell::setModel(const Ref<SBModel>& newModel) { model = newModel; }

void TLFShouCangCell::animateCell(bool editing)
{
    if (isAnimationing || !viewBack)
        return;
    auto transform = editing ? CGAffineTransformMakeTranslation(editSlide, 0) : CGAffineTransformIdentity;
    if (!isAnimation) {
        viewBack->setTransform(transform);
        return;
    }
    isAnimationing = true;
    WeakRef<TLFShouCangCell> weakSelf = self<TLFShouCangCell>();
    auto card = viewBack;
    UIView::animateWithDuration(
        slideSeconds, [card, transform] { card->setTransform(transform); },
        [weakSelf](bool) {
            if (auto strongSelf = weakSelf.lock()) {
                strongSelf->isAnimation = false;
                strongSelf->isAnimationing = false;
            }
        });
}

void TLFShouCangCell::reportSelection(bool& isSelect, UIImageView& checkBox)
{
    auto protectedSelf = self<TLFShouCangCell>();
    isSelect = !isSelect;
    checkBox.setImage(UIImage::imageNamed(isSelect ? "icon_duigou0102" : "icon_duigou0101"));
    if (auto listener = delegateShouCangEdit.lock())
        listener->didClickedShouCangCell(*this);
}

void TLFShouCangCell::pushFromRow(const Ref<UIViewController>& screen) const
{
    auto owner = ViewController::viewController(*this);
    auto navigation = owner ? owner->navigationController() : nullptr;
    if (navigation && screen)
        navigation->pushViewController(screen, true);
}
