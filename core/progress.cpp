#include "core/progress.h"

#include "core/globals.h"
#include "engine/services.h"
#include "engine/store.h"

namespace core {

void read_progress() { Total_OpenLevel = engine::store().get_int(level_open_key, 1); }

bool apply_unlock_rule() {
  if (Total_OpenLevel != isSelected_Challehge) return false;
  Total_OpenLevel += 1;
  engine::store().set_int(level_open_key, Total_OpenLevel);
  return true;
}

}  // namespace core
