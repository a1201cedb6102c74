/*
 * Gives each test its own store, audio and host, installs them as the engine's services, and puts
 * the director and globals back to their starting state before and after the test.
 */
#pragma once

#include <gtest/gtest.h>

#include "core/globals.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/host.h"
#include "engine/recording_audio.h"
#include "engine/services.h"
#include "engine/store.h"
#include "engine/trace.h"

// Fresh globals, director and services (a memory store, recording audio, an empty host table).
class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::set_quiet(true);
    engine::director().reset();
    core::reset_globals();
    engine::install_services({&store, &audio, &host, nullptr});
  }
  void TearDown() override {
    // The services point at members of this fixture, so they are uninstalled before those members
    // are destroyed.
    engine::install_services({});
    engine::director().reset();
    core::reset_globals();
  }

  engine::Store store;
  engine::RecordingAudio audio_device;
  // Built on audio_device, which therefore has to be declared before it.
  engine::Audio audio{audio_device};
  engine::Host host;
};
