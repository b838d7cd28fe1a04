/*
 * Registers the cell class and gives awakeFromNib an empty default.
 */
#include "src/ui/base/TLTableViewCellBase.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLTableViewCellBase)

void TLTableViewCellBase::awakeFromNib() { }
