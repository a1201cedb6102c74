/*
 * Keeps the highest open slot, Total_OpenLevel, in step with its stored copy and steps over the
 * slots the map hides. Reading at start-up and winning a level both go through playable(), so
 * neither leaves a hidden slot as the highest open one.
 */
#include "core/progress.h"

#include <string>

#include "core/free_play.h"
#include "core/globals.h"
#include "core/selection.h"
#include "engine/services.h"
#include "engine/store.h"
#include "engine/trace.h"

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
  // A stored -3 becomes 0, which counts as hidden, and so ends as 1 and is written back.
  if (Total_OpenLevel < 0) {
    engine::error("stored " + std::string(level_open_key) + " " + std::to_string(Total_OpenLevel) +
                  " is below 1; level 1 is open");
    Total_OpenLevel = 0;  // healed below as the hidden slot 0 is
  }
  if (!is_hidden_slot(Total_OpenLevel)) return;
  Total_OpenLevel = playable(Total_OpenLevel);
  store_progress();
}

bool apply_unlock_rule() {
  // Winning a lower slot again fails the comparison and leaves progress alone.
  if (in_free_play() || Total_OpenLevel != isSelected_Challehge) return false;
  // With slot 9 just won, 10 is hidden, so 11 opens; after slot 99 the value is 100, which is past
  // the hidden range and stays.
  Total_OpenLevel = playable(Total_OpenLevel + 1);
  store_progress();
  return true;
}

void reset_progress() {
  Total_OpenLevel = 1;
  engine::Store& store = engine::store();
  // A plain set_int() would not lower this key, because read_progress() marked it as one that only
  // grows.
  store.reset_int(level_open_key, Total_OpenLevel);
  store.set_bool(first_install_key, false);
  store.flush();
}

}  // namespace core
