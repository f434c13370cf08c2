#pragma once

#include <optional>

#include "content/cast/modelling/Sculpture.h"
#include "engine/animation/Curve.h"

namespace trevant::cast {

/// The runners differ only in girth, so that all of them share their clips.
struct Build {
  float chest = 0.225F;
  float waist = 0.21F;
  /// The thickness of arms and legs.
  float limbs = 1;
};

Rig runnerRig(const Build& build = {});

struct Outfit {
  Color skin;
  Color top;
  /// The share of the arm that is covered.
  float sleeves = 0.3F;
  std::optional<Color> sleeveColor;
  std::optional<Color> gloves;
  Color bottom;
  /// The share of the leg that is covered, and how much wider than the leg the cloth hangs.
  float legs = 1;
  float baggy = 0;
  std::optional<Color> socks;
  Color shoes;
  Color soles = rgb(0xFFFFFF);
  bool boots = false;
};

struct Face {
  enum class Mouth { grin, smile, smirk, none };

  Color skin;
  Color iris = rgb(0x6B3F1D);
  Color brows = rgb(0x3A2418);
  /// Above 0 the brows are fierce, below 0 gentle.
  float scowl = 0;
  Mouth mouth = Mouth::grin;
  std::optional<Color> lips;
  bool lashes = false;
  bool freckles = false;
  bool ears = true;
  float nose = 1;
};

/// Where hair or a hood ends, in degrees above the middle of the head.
struct Hairline {
  float front = 38;
  float side = 4;
  float back = -48;
  float thickness = 0.035F;
  /// Degrees by which its edge zigzags.
  float jag = 0;
  /// The depth of the grooves between its strands, as a share of its thickness.
  float grooves = 0.75F;
};

/// A runner being modelled. Heights on the body: soles 0, knees 0.37, belt 0.7, elbows 0.85, neck 1.14.
class Figure : public Sculpture {
 public:
  /// In the space of `onHead`.
  static constexpr float headRadius = 0.36F;
  static constexpr Vec3 headCentre{0, 1.49F, 0};
  static constexpr Vec3 headScale{1.1F, 1, 1.02F};

  explicit Figure(const Build& build);

  // FigureBody.cpp
  /// The whole body below the head.
  void dress(const Outfit& outfit);
  /// A band round the trunk, standing `proud` of it.
  void girdle(Color color, float from, float to, float proud = 0.012F);
  void belt(Color color, Color buckle);
  void skirt(Color color, float hem, float flare, std::optional<Color> trim = {});
  void collar(Color color, float thickness = 0.045F);
  void cape(Color color, float hem = 0.42F);
  void backpack(Color color, Color pocket);
  /// Bands round both arms or both legs.
  void cuffs(Color color, float y, float height = 0.05F, float proud = 0.016F);
  void legBands(Color color, float y, float height = 0.05F, float proud = 0.014F);
  /// x is measured round the trunk, and y is the height.
  Decals front() { return trunk(0); }
  Decals back() { return trunk(180); }
  /// The point of the trunk at that `heading` and height.
  Vec3 onTrunk(float yaw, float y, float lift = 0) const;

  // FigureHead.cpp
  /// Draws with the origin in the middle of the head, which is a ball there.
  void onHead(const Shapes& shapes);
  /// The point of the head at that `heading`, in the space of `onHead`.
  static Vec3 scalp(float yaw, float pitch, float lift = 0) { return heading(yaw, pitch) * (headRadius + lift); }
  /// The head with its features.
  void face(const Face& face);
  void skull(Color skin);
  /// Paint on the head, or on what covers it by `lift`; eyes are at x 0.145 and y -0.02.
  Decals headPaint(float yaw = 0, float lift = 0);
  void eyes(const Face& face);
  void mouth(const Face& face);
  void hair(Color color, const Hairline& line = {});
  /// A row of locks that hang from the hairline between two headings, their tips swept aside by `sweep` degrees.
  void fringe(Color color, float fromYaw, float toYaw, int locks, float tipPitch, float sweep = 0);
  /// Hair that hangs round the back of the head, `length` below its middle.
  void bob(Color color, float length, float flare = 0.03F);
  void headband(Color color, float pitch, float thickness = 0.035F);
  void glasses(Color frame, std::optional<Color> lenses);
  void beard(Color color, float length);

  const Build build;

 private:
  Decals trunk(float yaw);
  void arms(const Outfit& outfit);
  void legs(const Outfit& outfit);
  void shoes(const Outfit& outfit);
  /// A stretch of a limb whose radius follows `shape`, widened by `proud` at its top and at its foot.
  void limb(Color color, const Curve& shape, float from, float to, Vec2 proud);

  Curve trunkShape_;
  Curve armShape_;
  Curve legShape_;
};

}  // namespace trevant::cast
