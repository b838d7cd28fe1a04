/*
 * Prepares the ticket views once in the usable look and fills them from a model whenever one is
 * set; building and filling have to use the same look.
 */
#include "src/account/prepaid/TLFXDKAvaliableCell.h"

#include "src/account/prepaid/TLMXDKItemModel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

TULO_REGISTER_CLASS(TLFXDKAvaliableCell)

void TLFXDKAvaliableCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    XDKCardCell::initWithStyle(style, reuseIdentifier);
    setBackgroundColor(UIColor::clearColor());
    selectionStyle = UITableViewCellSelectionStyle::None;
    setIsDivider(false);
    initChildViews();
}

void TLFXDKAvaliableCell::initChildViews() { buildTicket(Look::Usable); }

void TLFXDKAvaliableCell::setModelAvaliableXDK(const Ref<TLMXDKItemModel>& model)
{
    // A null model is stored, but the ticket keeps the contents it had.
    modelAvaliableXDK = model;
    if (model)
        fillTicket(*model, Look::Usable);
}
