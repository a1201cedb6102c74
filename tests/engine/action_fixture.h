#pragma once

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/node.h"
#include "engine/progressable.h"
#include "engine/scene.h"

namespace engine::test {

// A node with a percentage, standing in for a progress bar.
class Bar : public Node, public Progressable {
 public:
  float percentage() const override { return percent_; }
  void set_percentage(float p) override { percent_ = std::clamp(p, 0.0f, 100.0f); }

 private:
  float percent_ = 0;
};

// A running scene with one node in it, stepped at 1/60 s by the real director.
class ActionFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    director().reset();
    auto scene = make<Scene>();
    scene_ = scene.get();
    director().run(std::move(scene));
    node_ = scene_->add(make<Bar>());
  }
  void TearDown() override { director().reset(); }

  static void frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) director().step(dt);
  }

  Scene* scene_ = nullptr;
  Bar* node_ = nullptr;
};

}  // namespace engine::test
