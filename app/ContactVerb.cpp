/*
 * Fills the shared device profile's address book and acts for the person in the contact picker.
 * The verb works on the frontmost controller only and changes nothing when that is no picker.
 * Seeding replaces the whole list, so contacts set earlier are dropped.
 */
#include "app/ContactVerb.h"

#include "platform/core/DeviceProfile.h"
#include "platform/ui/ABPeoplePickerNavigationController.h"
#include "platform/ui/UIWindow.h"

void seedDeviceContacts()
{
    DeviceProfile::shared().contacts = {
        { "张", "三", { { "mobile", "+86 139-0000-5555" }, { "home", "010-66660000" } } },
        { "李", "四", { { "mobile", "138 0013 8000" } } },
        { "王", "五", { { "iPhone", "18600001111" } } },
        { "赵", "六", { { "work", "010-88886666" } } },
    };
}

std::string contactVerb(std::string_view action, const UIWindow& window)
{
    auto controller = window.rootViewController();
    // Climbs to the end of the presentation chain; a picker with another controller presented over
    // it does not count.
    while (controller && controller->presentedViewController())
        controller = controller->presentedViewController();
    auto picker = std::dynamic_pointer_cast<ABPeoplePickerNavigationController>(controller);
    if (!picker)
        return "no contact picker shows";
    if (action == "cancel") {
        picker->cancel();
        return {};
    }
    if (action.empty())
        return "contact needs a name or cancel";
    return picker->selectPerson(std::string(action)) ? std::string() : "the address book has no such person";
}
