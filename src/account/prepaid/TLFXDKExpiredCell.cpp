/*
 * Builds the greyed card on the shared card cell and lays a status stamp over it. The views are
 * made once at initialisation; each later model refills the labels and swaps the stamp image.
 */
#include "src/account/prepaid/TLFXDKExpiredCell.h"

#include "src/account/prepaid/TLMXDKItemModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFXDKExpiredCell)

namespace {

// The stamp of a card's status; nothing for a status that has none.
const char* stampImageName(long long status)
{
    switch (status) {
    case 2:
        return "xingdianka_yidongjie";
    case 3:
        return "xingdianka_yiyongguang";
    case 4:
        return "xingdianka_yiguoqi";
    default:
        return nullptr;
    }
}

}

void TLFXDKExpiredCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    XDKCardCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setIsDivider(false);
    initChildViews();
}

void TLFXDKExpiredCell::initChildViews()
{
    // The ticket comes first, because the stamp is added to the view that holds lblYuE.
    buildTicket(Look::Spent);
    double width = ControlStyle::screenWidth() - 20;
    double height = cardHeight(ControlStyle::screenWidth());
    // On a 320-point screen width is 300, so the stamp starts at x 197 and ends 30 points short of
    // the right edge.
    img = TLBImageView::getWithFrame(CGRectMake(width - 30 - 73, height - 51, 73, 51));
    if (auto card = lblYuE->superview())
        card->addSubview(img);
    layoutTitlePill();
}

void TLFXDKExpiredCell::setModelExpiredXDK(const Ref<TLMXDKItemModel>& model)
{
    modelExpiredXDK = model;
    // A null model is stored, but the labels and the stamp stay as they were.
    if (!model)
        return;
    fillTicket(*model, Look::Spent);
    auto* stamp = stampImageName(model->status);
    // The image is set for every status, even one without a stamp, since a reused cell still holds
    // that of its previous card.
    img->setImageNamed(stamp ? stamp : "");
}
