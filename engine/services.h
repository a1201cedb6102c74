#pragma once

namespace engine {

class Audio;
class Files;
class Host;
class Store;

// The services a platform provides to the game for one run: it installs them before the start-up
// handler and keeps them alive until it installs others (or none) after the run.
struct Services {
  Store* store = nullptr;
  Audio* audio = nullptr;
  Host* host = nullptr;
  Files* files = nullptr;
};

// Installs the platform's services; a null member falls back to the default below.
void install_services(const Services& services);

// The installed services. Without a platform (unit tests) each is a process-wide default: a store kept
// in memory, silent recording audio, a host table without handlers, and files under the build's asset
// folder with the per-user data folder.
Store& store();
Audio& audio();
Host& host();
Files& files();

}  // namespace engine
