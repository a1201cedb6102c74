#pragma once

#include <memory>

#include "engine/scene.h"

namespace core {

// A new scene holding one new layer of type L, whose init() has run: the layer is added when init()
// succeeds and destroyed otherwise (the scene is then returned empty).
template <class L>
std::shared_ptr<engine::Scene> scene_with_layer() {
  auto scene = engine::make<engine::Scene>();
  auto layer = engine::make<L>();
  if (layer->init()) scene->add(std::move(layer));
  return scene;
}

}  // namespace core
