#include "core/progress.h"

#include "core/globals.h"
#include "core/selection.h"
#include "engine/services.h"
#include "engine/store.h"

namespace core {
namespace {

// The slot itself, or the one after it when the map hides it.
int playable(int slot) { return is_hidden_slot(slot) ? slot + 1 : slot; }

void store_progress() { engine::store().set_int(level_open_key, Total_OpenLevel); }

}  // namespace

bool is_hidden_slot(int slot) { return slot >= 0 && slot < slot_count && slot % 10 == 0; }

void read_progress() {
  engine::store().keep_growing(level_open_key);
  Total_OpenLevel = engine::store().get_int(level_open_key, 1);
  if (!is_hidden_slot(Total_OpenLevel)) return;
  Total_OpenLevel = playable(Total_OpenLevel);
  store_progress();
}

void reset_progress() {
  Total_OpenLevel = 1;
  engine::store().reset_int(level_open_key, Total_OpenLevel);
}

bool apply_unlock_rule() {
  if (Total_OpenLevel != isSelected_Challehge) return false;
  Total_OpenLevel = playable(Total_OpenLevel + 1);
  store_progress();
  return true;
}

}  // namespace core
