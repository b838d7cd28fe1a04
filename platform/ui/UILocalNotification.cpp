/*
 * Registers UILocalNotification under its class name, exposing five of its fields as named
 * properties.
 */
#include "platform/ui/UILocalNotification.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(UILocalNotification, TULO_PROPERTY(alertBody), TULO_PROPERTY(alertAction), TULO_PROPERTY(soundName),
    TULO_PROPERTY(applicationIconBadgeNumber), TULO_PROPERTY_CLASS(userInfo, "NSDictionary"))
