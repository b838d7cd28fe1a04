#pragma once

#include "src/product/GoodsSummaryScreen.h"

// The details page beside the goods page, reached through its "详情" title. The goods page sets the inputs after
// every inventory reply and sends the request; each answer rebuilds the rows from the values held, returning to the
// introduction. A back-to-top button shows once the HTML text has scrolled past its own height. Main thread.
class TLFPTGDGoodsInfoVC : public GoodsSummaryScreen {
    TULO_OBJECT(TLFPTGDGoodsInfoVC, GoodsSummaryScreen)
public:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    // Builds the table the first time; later calls reload it.
    void initTableView() override;
    void backToTopClick(UIControl& sender);

    Ref<TLBTableView> tabvMain_;

protected:
    Ref<UITableView> summaryTable() const override;
    double webRowHeight() const override;
    double htmlViewHeight() const override;
    bool rebuildsRows() const override { return true; }
    void htmlViewDidScroll() override;

private:
    void initVariable();
};
