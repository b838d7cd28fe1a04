/*
 * Registers the reusable view class and leaves its reuse hook empty by default.
 */
#include "platform/ui/UICollectionReusableView.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(UICollectionReusableView)

void UICollectionReusableView::prepareForReuse() { }
