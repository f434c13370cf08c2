#pragma once

#include <map>

#include "engine/render/gl/Program.h"
#include "engine/render/gl/Uploads.h"

namespace trevant {

/// Carries out planned frames in the current GL context and framebuffer.
class FrameDrawer {
 public:
  FrameDrawer();

  void draw(const Frame& frame);

 private:
  void drawPass(const Frame& frame, const Pass& pass);
  void drawSky(const Frame& frame, const Pass& pass);
  void drawBatch(const Frame& frame, const Pass& pass, const Batch& batch);
  void drawMesh(const MeshPtr& mesh, std::size_t firstInstance, std::size_t count);
  /// The surface shader with just the features that the batch needs, in use and knowing the pass.
  Program& programFor(const Pass& pass, const Batch& batch);

  Uploads uploads_;
  Program sky_;
  std::map<unsigned, Program> surfaces_;
  Program* current_ = nullptr;
};

}  // namespace trevant
