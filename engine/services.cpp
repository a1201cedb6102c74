/*
 * Hands out the four engine services by reference. Each accessor returns the installed service, or
 * a default built on first use when the installed pointer is null.
 */
#include "engine/services.h"

#include "engine/audio.h"
#include "engine/files.h"
#include "engine/host.h"
#include "engine/recording_audio.h"
#include "engine/store.h"

namespace engine {
namespace {

Services installed;

// Never destroyed: nodes and game globals may use them during static destruction.
Store& default_store() {
  static Store* s = new Store;
  return *s;
}
Audio& default_audio() {
  static RecordingAudio* device = new RecordingAudio;
  static Audio* a = new Audio(*device);
  return *a;
}
Host& default_host() {
  static Host* h = new Host;
  return *h;
}
Files& default_files() {
  static Files* f = new Files(Files::default_asset_folder(), Files::default_writable_folder());
  return *f;
}

}  // namespace

// Replaces the four pointers together, so a null member drops back to the default even if a
// service was installed before. The pointed-to objects stay owned by the caller.
void install_services(const Services& services) { installed = services; }

Store& store() { return installed.store ? *installed.store : default_store(); }
Audio& audio() { return installed.audio ? *installed.audio : default_audio(); }
Host& host() { return installed.host ? *installed.host : default_host(); }
Files& files() { return installed.files ? *installed.files : default_files(); }

}  // namespace engine
