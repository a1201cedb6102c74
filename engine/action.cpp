/*
 * Binds an action to its node and clears done_, so a finished action can run again.
 */
#include "engine/action.h"

namespace engine {

void Action::start(Node* target) {
  target_ = target;
  done_ = false;
}

}  // namespace engine
