#pragma once

namespace core {

// The one switch shared by every layer: while off, no touch and no key reaches any listener.
void Touch_Disable();
void Touch_Enable();

}  // namespace core
