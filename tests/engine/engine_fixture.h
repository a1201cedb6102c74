/*
 * Resets the shared director before and after each test, so no state carries over, and offers
 * helpers to step time and add nodes.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/scene.h"
#include "engine/trace.h"

// A fresh director with one running scene, stepped in frames of 1/60 s.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::set_quiet(true);
    engine::director().reset();
    scene = engine::make<engine::Scene>();
    engine::director().run(scene);
  }
  void TearDown() override { engine::director().reset(); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine::director().step(1.0 / 60);
  }
  // The scene owns the new node; the plain pointer is good only while it does.
  template <class T = engine::Node>
  T* add(int z = 0) {
    return scene->add(engine::make<T>(), z);
  }

  // A share of its own keeps the scene valid for checks after a replacement.
  std::shared_ptr<engine::Scene> scene;
};
