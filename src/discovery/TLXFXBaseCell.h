#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include "platform/core/Json.h"

#include <string>

class SBModel;
class SBViewController;
class TLBLabel;
class TLXFXCtrol;
class UIFont;
class UITableView;

// The base of the new-discovery rows: picks the row kind of a record, measures every row height, and opens the
// block pages on the discovery tab's navigation controller. A row keeps the tab screen weakly; rows are made
// by the factory and refilled by setModel on reuse. Main thread.
class TLXFXBaseCell : public SBTableViewCell {
    TULO_OBJECT(TLXFXBaseCell, SBTableViewCell)
public:
    // The row of the record's kind: the record's class name without "Model" is the reuse identifier, and with
    // "Cell" appended the row class; a reused row when the table has one. Nothing for a record of no row kind.
    static Ref<TLXFXBaseCell> creatTableViewCellWithModel(
        const Ref<SBModel>& model, const Ref<SBViewController>& rootVC, UITableView& tableView);
    // Points; 0 for a record of no row kind.
    static double getCellHeightWithSBModel(const Ref<SBModel>& model);
    // The width of the text on one line in the font, within a box 10000 points wide and 20 high.
    static double getFontWidthWithText(const std::string& text, const Ref<UIFont>& font);
    // Whether the gift-shopping tags need a second line (see TLXFXLiWuTaoCell).
    static bool tagsNeedSecondLine(const Json& tags);

    virtual void initWithStyleReuseIdentifierRootVC(
        UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<SBViewController>& rootVC);
    // Does nothing for the record already shown.
    virtual void setModel(const Ref<SBModel>& model);

    Ref<SBViewController> vcRoot() const { return _vcRoot.lock(); }
    // The action of the row's link and pictures.
    virtual void ctrlClicked(UIControl& sender) { }

    Ref<SBModel> model;
    Ref<TLBLabel> labTitle;
    Ref<TLXFXCtrol> ctrlSbTitle;

protected:
    // The common header of the four block rows: the title and the link with its arrow, on the row's colour.
    void createHeader(int red, int green, int blue);
    // Fills the header from the record, with the row kind's defaults for a missing or empty name and link text;
    // the link hides without a page to open unless `linkAlwaysShown`.
    void fillHeader(const std::string& name, const std::string& inTip, const std::string& url,
        const std::string& defaultTitle, const std::string& defaultLink, bool linkAlwaysShown);
    // Records the tap with the block's name and the position or text tapped.
    static void trackTap(const std::string& blockName, const std::string& position);
    // Opens the page through the app's page opener on the tab's navigation controller; nothing for an empty URL.
    void openPage(const std::string& url, const std::string& title, const Json& pageView);

private:
    WeakRef<SBViewController> _vcRoot;
};
