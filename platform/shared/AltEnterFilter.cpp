/*
 * Masks Enter, and no other key, while it is held back.
 */
#include "platform/shared/AltEnterFilter.h"

#include "platform/VirtualKeys.h"

bool TAltEnterFilter::Counts(int VirtualKey, bool Down) const { return Down && !(VirtualKey == vkReturn && FHeldBack); }
