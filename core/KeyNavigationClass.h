#pragma once
// The keyboard navigation object belongs to the window framework; core's windows name it here.
#include "platform/framework/key_navigation.h"

namespace qal::core {

using framework::KeyNavigationClass;

}  // namespace qal::core
