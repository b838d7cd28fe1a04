#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class TLBLabel;
class TLMQGDetailFrame;

// Row 2 of the rush-buy goods page: "送至 : " with the preferred area and the stock and freight tip for it, the
// stock word and the free-delivery note in red. Main thread.
class TLFQGDetailDiZhiCell : public SBTableViewCell {
    TULO_OBJECT(TLFQGDetailDiZhiCell, SBTableViewCell)
public:
    static Ref<TLFQGDetailDiZhiCell> qgDetailDiZhiCellInTableView(UITableView& tableView);
    static std::string identifier() { return staticClassName(); }

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModelDetailFrame(const Ref<TLMQGDetailFrame>& frame);

    Ref<TLMQGDetailFrame> modelDetailFrame;
    Ref<TLBLabel> labAddress;
    Ref<TLBLabel> labTiShiYu;
};
