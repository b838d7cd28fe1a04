// Switching the goods page's pager from the rows.
#include "src/product/TLFPTGoodsDetailController.h"

// FIXME: the page is built as one page here, without the paged frame around it, so there is no pager to switch.
void TLFPTGoodsDetailController::scrollViewBaseWithIndex(long long) { }
