#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Picture.h"
#include "engine/scene/Template.h"

namespace trevant::sheets {

/// An empty world with a camera, in which one sheet is taken cell by cell:
///
///     studio.frame(studio.place(props::coin()));
///     studio.snap();
///     studio.clear();
class Studio {
 public:
  /// A launched game needs none.
  void addCamera();
  /// It sees every layer in front of a plain backdrop, and may be moved and set up freely.
  Camera& camera() const { return *camera_; }
  Object& place(const Template& source, Vec3 at = {});
  /// With the world's material.
  Object& place(const MeshPtr& mesh, Vec3 at = {});
  /// Fills the view with everything that is drawn under `subject`, seen from that direction.
  void frame(const Object& subject, Vec3 from = {0.5F, 0.35F, 1});
  void look(Vec3 from, Vec3 at);
  /// Lets the world run.
  void advance(double seconds);
  /// Takes the next cell.
  void snap();
  /// Destroys what was placed.
  void clear();

  /// All cells in rows of `columns`.
  Picture sheet(int columns) const;

 private:
  Handle<Camera> camera_;
  std::vector<Handle<Object>> placed_;
  std::vector<Picture> cells_;
};

}  // namespace trevant::sheets
