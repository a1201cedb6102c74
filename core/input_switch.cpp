/*
 * Sets the director's one input switch, the same one that GameView's functions of these names use.
 */
#include "core/input_switch.h"

#include "engine/director.h"

namespace core {

void Touch_Disable() { engine::director().input().set_enabled(false); }
void Touch_Enable() { engine::director().input().set_enabled(true); }

}  // namespace core
