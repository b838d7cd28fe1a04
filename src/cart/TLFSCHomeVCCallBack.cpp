#include "src/cart/TLFSCHomeVC.h"

// FIXME: placeholder bodies so that the screen links; the row events replace them.

void TLFSCHomeVC::funcCellResponseToEvents(
    const Ref<TLCSCHomeCell>&, const NSIndexPath&, const Ref<TLFSCGoodsPlugModel>&)
{
}
void TLFSCHomeVC::funcPromCellResponseToEvents(const Ref<TLCSCHomePromCell>&, const NSIndexPath&) { }
void TLFSCHomeVC::funcFreightCellResponseToEvents(const Ref<TLCSCHomeDefaultCell>&) { }
void TLFSCHomeVC::funcHeaderViewResponseToEvents(const Ref<TLCSCHomeCellHeaderView>&, long) { }
void TLFSCHomeVC::funcZongJiViewResponseToEvents() { }
void TLFSCHomeVC::funcHomeEmptyCellResponseToEvents(const Ref<TLCSCHomeCartEmptyCell>&) { }
void TLFSCHomeVC::funcHomeGuessLikeViewResponseToEvents(const Ref<TLCSCHomeGuessLikeView>&) { }
