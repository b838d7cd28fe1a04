/*
 * Shows and removes a picker whose reference the calling form holds, and shortens waybill text in
 * place. show() fills that reference when it is null, and drop() clears it.
 */
#include "src/orders/returns/THHCompanyPicker.h"

#include "src/ui/base/ScreenCover.h"
#include "src/ui/controls/CustomPickerView.h"

#include "platform/core/Text.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIWindow.h"

namespace THHCompanyPicker {

void show(const Ref<NSObject>& owner, Ref<CustomPickerView>& picker, const std::vector<std::string>& names,
    const std::string& chosen, const WeakRef<CustomPickerViewDelegate>& delegate)
{
    // The delegate is set only on creation; one passed later is ignored until drop() has cleared
    // the picker.
    if (!picker) {
        picker = std::make_shared<CustomPickerView>();
        picker->initWithFrame(UIScreen::mainScreen()->bounds());
        picker->setDelegate(delegate);
    }
    ScreenCover::showOnKeyWindow(owner, picker);
    picker->setDataList({ names });
    if (!chosen.empty()) {
        picker->setSelectedValue({ chosen });
        picker->updatePickerView();
    }
}

void drop(Ref<CustomPickerView>& picker)
{
    if (!picker)
        return;
    picker->removeFromSuperview();
    picker = nullptr;
}

void cutWaybill(UITextField& field)
{
    // Text is written back only when it is too long: 16 units are cut, 15 stay untouched.
    if (Text::utf16Length(field.text()) > maximumWaybillLength)
        field.setText(Text::substringToIndex(field.text(), maximumWaybillLength));
}

}
