#pragma once

#include "src/ui/controls/TLBTableViewCell.h"

#include <string>

class UILabel;
class UITableView;

// One redirect of the proxy list: the original address over the address it goes to.
class TLFPGCell final : public TLBTableViewCell {
    TULO_OBJECT(TLFPGCell, TLBTableViewCell)
public:
    static Ref<TLFPGCell> pgCell(UITableView& tableView);
    // Makes the labels on first use.
    void setTile1(const std::string& title1, const std::string& title2);

    Ref<UILabel> label1;
    Ref<UILabel> label2;
};
