/*
 * Puts a submit button on a full-width band and hands its tap to the screen that owns the form.
 * The cell does no checking and sends nothing itself: btnClickSubmit just forwards to the screen's
 * method of the same name.
 */
#include "src/orders/returns/TLFWdtlTHHCashBackSubmit.h"

#include "src/orders/returns/THHProgressRowSupport.h"
#include "src/orders/returns/TLFWdtlTHHCashBackVC.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLFWdtlTHHCashBackSubmit)

void TLFWdtlTHHCashBackSubmit::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = THHProgressRow::width();
    auto band = TLBView::getWithFrame(CGRectMake(0, 0, width, rowHeight));
    band->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    contentView()->addSubview(band);
    // 5 above, 36 of button and 5 below add up to the rowHeight of 46.
    btnSubmit = TLBButton::getTypeB20WithFrame(CGRectMake(15, 5, width - 30, 36),
        { self<TLFWdtlTHHCashBackSubmit>(), &TLFWdtlTHHCashBackSubmit::btnClickSubmit }, "提交");
    btnSubmit->titleLabel()->setFont(UIFont::systemFontOfSize(16));
    band->addSubview(btnSubmit);
}

void TLFWdtlTHHCashBackSubmit::btnClickSubmit(UIControl& sender)
{
    auto protectedSelf = self<TLFWdtlTHHCashBackSubmit>();
    // The screen is held weakly because it owns the table that shows this cell; once it is gone, a
    // tap does nothing.
    if (auto screen = superVC.lock())
        screen->btnClickSubmit(&sender);
}
