/*
 * Finds the bones, slots and animations of loaded skeleton data by name. index() builds a sorted
 * array of names and indices for each kind, and the lookups binary-search those arrays, so they
 * find nothing until it has run. Attachments are not indexed and are searched in order.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>

#include "engine/trace.h"

namespace engine {

int Timeline::width() const {
  switch (kind) {
    case TimelineKind::rotate:
      return 1;
    case TimelineKind::translate:
    case TimelineKind::scale:
      return 2;
    case TimelineKind::color:
      return 4;
    case TimelineKind::attachment:
    case TimelineKind::draw_order:
      return 0;
  }
  return 0;
}

SkeletonData::Names SkeletonData::sorted(Names names) {
  std::sort(names.begin(), names.end());
  return names;
}

// The entries are views into the name strings themselves, so renaming an element or growing one of
// these vectors afterwards leaves views dangling.
void SkeletonData::index() {
  Names bones_found, slots_found, animations_found;
  for (size_t i = 0; i < bones.size(); ++i) bones_found.emplace_back(bones[i].name, static_cast<int>(i));
  for (size_t i = 0; i < slots.size(); ++i) slots_found.emplace_back(slots[i].name, static_cast<int>(i));
  for (size_t i = 0; i < animations.size(); ++i) animations_found.emplace_back(animations[i].name, static_cast<int>(i));
  bone_names_ = sorted(std::move(bones_found));
  slot_names_ = sorted(std::move(slots_found));
  animation_names_ = sorted(std::move(animations_found));
}

int SkeletonData::find(const Names& names, std::string_view name) {
  auto it = std::lower_bound(names.begin(), names.end(), name,
                             [](auto& entry, std::string_view n) { return entry.first < n; });
  // With no match, lower_bound stops at the next larger name or the end, hence both tests. Pairs
  // sort by name and then index, so of ("arm", 2) and ("arm", 5) the 2 is found.
  return it != names.end() && it->first == name ? it->second : -1;
}

const Animation* SkeletonData::find_animation(std::string_view name) const {
  int i = find(animation_names_, name);
  return i < 0 ? nullptr : &animations[static_cast<size_t>(i)];
}

int SkeletonData::find_attachment(int slot, std::string_view name) const {
  for (size_t i = 0; i < attachments.size(); ++i)
    if (attachments[i].slot == slot && attachments[i].name == name) return static_cast<int>(i);
  return -1;
}

void SkeletonData::report_unknown(NameKind kind, std::string_view name) const {
  // NameKind indexes both this table and `reported_`, so a new kind needs an entry in each.
  static constexpr const char* kinds[] = {"bone", "slot", "animation"};
  auto& seen = reported_[static_cast<size_t>(kind)];
  if (seen.find(name) != seen.end()) return;
  seen.emplace(name);
  log("skeleton \"" + file + "\": no " + kinds[static_cast<size_t>(kind)] + " named \"" + std::string(name) + "\"");
}

}  // namespace engine
