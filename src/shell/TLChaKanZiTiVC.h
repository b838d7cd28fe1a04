#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>
#include <vector>

class UILabel;

// The installed fonts ("查看字体"): every font name of every family, family by family, each row set in its own
// font; a row opens the font's sample. Main thread.
class TLChaKanZiTiVC final : public SBViewController {
    TULO_OBJECT(TLChaKanZiTiVC, SBViewController)
public:
    void viewDidLoad() override;

    long tableViewNumberOfRowsInSection(UITableView&, long) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override { return 45; }
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::vector<std::string> fontMArray;

private:
    void back(UIControl&);
};

// One font's sample ("查看字体"): its name, Chinese characters, the digits and the Latin alphabet at 30 points.
class TLChaKanZiTi_ShowVC final : public SBViewController {
    TULO_OBJECT(TLChaKanZiTi_ShowVC, SBViewController)
public:
    void viewDidLoad() override;
    void setFontName(const std::string& name) { fontName = name; }

    std::string fontName;
    Ref<UILabel> sampleLabel;

private:
    void back(UIControl&);
};
