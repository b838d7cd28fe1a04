#pragma once

#include "platform/ui/UIView.h"

#include <string>

enum class UITableViewCellStyle { Default = 0, Value1 = 1, Value2 = 2, Subtitle = 3 };
enum class UITableViewCellAccessoryType { None, DisclosureIndicator, DetailDisclosureButton, Checkmark, DetailButton };
enum class UITableViewCellSelectionStyle { None = 0, Blue = 1, Gray = 2, Default = 3 };

// The view that holds a cell's content; its own class so that code can tell it from the cell's other parts.
class UITableViewCellContentView : public UIView {
    TULO_OBJECT(UITableViewCellContentView, UIView)
};

// A row of a table. Its parts, laid out by layoutSubviews (in points):
// - contentView fills the cell, less 33 on the right for a standard accessory or the accessory view's width
//   plus 25 for an accessory view, which sits 15 from the right edge, centred vertically;
// - inside the content view: the image view at x 15, centred, at its image's size; the labels from 15 after
//   the image (or x 15) to 15 before the right edge: Default one label over the full height, Subtitle the text
//   and detail stacked and centred, Value1 the text at the left and the detail at the right, Value2 the text
//   67 wide, right aligned, and the detail after it.
// textLabel, detailTextLabel and imageView are made on first use (a Default cell has no detail label), so a
// cell shows only the parts its owner touched. While the cell is selected or highlighted (and its selection
// style is not None) its labels and image view show their highlighted state and its selected background view
// shows.
class UITableViewCell : public UIView {
    TULO_OBJECT(UITableViewCell, UIView)
public:
    UITableViewCell();
    ~UITableViewCell() override;

    // Subclasses override it to build their parts and call this first. The cell starts as wide as the main
    // screen and 44 points high; the table gives it its row's frame.
    virtual void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier);
    // A Default cell without a reuse identifier.
    void initWithFrame(const CGRect& frame) override;

    UITableViewCellStyle style() const { return _style; }
    const std::string& reuseIdentifier() const { return _reuseIdentifier; }

    const Ref<UIView>& contentView() const { return _contentView; }
    Ref<UILabel> textLabel();
    // Nothing for a Default cell.
    Ref<UILabel> detailTextLabel();
    Ref<UIImageView> imageView();

    UITableViewCellAccessoryType accessoryType() const { return _accessoryType; }
    void setAccessoryType(UITableViewCellAccessoryType type);
    // While a swipe shows the row's delete button, the content slides left by the button's width (points) so that
    // the button covers none of it; the table sets it, and 0 once the button has gone.
    bool showingDeleteConfirmation() const { return _deleteConfirmationWidth > 0; }
    void setDeleteConfirmationWidth(CGFloat width);
    // Shown in place of the standard accessory; the cell owns it.
    const Ref<UIView>& accessoryView() const { return _accessoryView; }
    void setAccessoryView(const Ref<UIView>& view);
    UITableViewCellSelectionStyle selectionStyle { UITableViewCellSelectionStyle::Blue };
    // Behind the content, filling the cell; the selected one shows only while selected or highlighted.
    const Ref<UIView>& backgroundView() const { return _backgroundView; }
    void setBackgroundView(const Ref<UIView>& view);
    const Ref<UIView>& selectedBackgroundView() const { return _selectedBackgroundView; }
    void setSelectedBackgroundView(const Ref<UIView>& view);

    bool isSelected() const { return _selected; }
    bool isHighlighted() const { return _highlighted; }
    // The table calls these as rows are selected and touched; subclasses override them to restyle and call
    // the base.
    virtual void setSelected(bool selected, bool animated);
    virtual void setHighlighted(bool highlighted, bool animated);
    bool isEditing() const { return _editing; }
    virtual void setEditing(bool editing, bool animated);

    // Called on a cell that a table hands out again from its reuse queue, before the data source fills it.
    // The base clears selection and highlight.
    virtual void prepareForReuse();

    void layoutSubviews() override;

private:
    void updateHighlightedParts();
    void layoutStandardParts();

    UITableViewCellStyle _style { UITableViewCellStyle::Default };
    std::string _reuseIdentifier;
    Ref<UIView> _contentView;
    Ref<UILabel> _textLabel;
    Ref<UILabel> _detailTextLabel;
    Ref<UIImageView> _imageView;
    UITableViewCellAccessoryType _accessoryType { UITableViewCellAccessoryType::None };
    CGFloat _deleteConfirmationWidth { 0 };
    Ref<UIView> _accessoryView;
    Ref<UIView> _backgroundView;
    Ref<UIView> _selectedBackgroundView;
    bool _selected { false };
    bool _highlighted { false };
    bool _editing { false };
};
