#pragma once
#include "platform/core/Registration.h"
