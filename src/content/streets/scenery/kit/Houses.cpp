/*
 * Assembles houses from a table of sizes, roofs and colours. A town house gets its body first,
 * then windows, a shop, a balcony or a sign, and a roof lifted to the top of the walls; a back
 * house is a plainer build from the same table. The body extends from z 0 towards positive z, so
 * whatever stands out from a wall has a negative z. The finished lists are built on first use and
 * kept.
 */
#include "content/streets/scenery/kit/Houses.h"

#include "content/streets/scenery/kit/Palette.h"

namespace trevant::streets::scenery {
namespace {

using namespace palette;

constexpr float depth = 8;
constexpr float shopHeight = 3.4F;
constexpr float storeyHeight = 2.6F;
constexpr float windowStep = 2.3F;

enum class Roof { gable, mansard, flat, turret };

struct House {
  float width;
  /// Above the shop.
  int storeys;
  Roof roof;
  Color wall;
  Color tiles;
  Color accent;
  bool balcony = false;

  // One storey gives 3.4 + 2.6 = 6; with none, only the shop is left.
  float height() const { return shopHeight + storeyHeight * storeys; }
};

constexpr std::array<House, 8> houses{{
    {7, 1, Roof::gable, rgb(0xFFD98A), rgb(0xE8684A), teal},
    {8, 2, Roof::flat, rgb(0xFF9E8F), rgb(0xB9A9C4), blue, true},
    {7.5F, 1, Roof::mansard, rgb(0x8FE0CB), rgb(0x4F6FB8), berry},
    {6, 2, Roof::gable, rgb(0x9CCBFF), rgb(0xF08A4E), coral},
    {8.5F, 0, Roof::flat, rgb(0xFFC2DA), rgb(0xC9BBD2), violet},
    {7, 2, Roof::turret, rgb(0xC9B2FA), rgb(0x2FA9A8), lemon, true},
    {8, 1, Roof::mansard, rgb(0xFFEFCF), rgb(0xD9566B), leaf, true},
    {6.5F, 1, Roof::gable, rgb(0xFFB374), rgb(0x6C63B8), blue},
}};

void addPane(MeshBuilder& mesh, Vec2 size, Vec2 middle) {
  // The frame is 0.18 wider than the glass on each side. Each layer lies a little further out than
  // the one behind it, so that they do not flicker through each other.
  panel(mesh.paint(white), size + 0.36F, {middle, -0.05F});
  panel(mesh.paint(deepGlass, paleGlass).glow(0.5F), size, {middle, -0.1F});
  // Glow stays set on the builder, so it is switched off before the caller adds more shapes.
  mesh.glow(0);
}

// `middle` is measured on the wall being dressed, with negative z pointing out of it, so the same
// code serves the front and the sides. Bars go on every window, but the ledge and flower box only
// on the front.
void addWindow(MeshBuilder& mesh, const House& house, Vec2 middle, bool front) {
  addPane(mesh, {1, 1.35F}, middle);
  panel(mesh.paint(white), {0.09F, 1.35F}, {middle, -0.14F});
  panel(mesh, {1, 0.09F}, {middle + Vec2(0, 0.2F), -0.14F});
  if (!front) return;
  block(mesh, {1.55F, 0.16F, 0.3F}, {middle.x, middle.y + 0.85F, -0.15F});
  // A house with a balcony has no flower boxes at all, not just on the storey behind the railing.
  if (house.balcony) return;
  block(mesh.paint(house.accent), {1.3F, 0.3F, 0.4F}, {middle.x, middle.y - 1, -0.2F});
  hipRoof(mesh.paint(leaf, lawn), {1.3F, 0.5F}, {1, 0.2F}, 0.25F, {middle.x, middle.y - 0.7F, -0.2F});
}

void addBalcony(MeshBuilder& mesh, float width, float y) {
  block(mesh.paint(white), {width, 0.2F, 1}, {0, y, -0.5F});
  block(mesh, {width, 0.1F, 0.12F}, {0, y + 0.95F, -0.94F});
  // The number of bars follows from the width: 5.6 / 0.55 gives 10, centred on the balcony.
  spaced(static_cast<int>(width / 0.55F), 0.55F, [&](float x) { panel(mesh, {0.12F, 0.8F}, {x, y + 0.6F, -0.94F}); });
  mesh.mirrored([&] {
    block(mesh, {0.12F, 0.1F, 1}, {width / 2 - 0.06F, y + 0.95F, -0.5F});
    for (const float z : {-0.94F, -0.5F}) block(mesh, {0.12F, 0.8F, 0.12F}, {width / 2 - 0.06F, y + 0.2F, z});
  });
}

void addShop(MeshBuilder& mesh, const House& house) {
  // Door and window are both tied to the right edge of the house. At width 7 the door's frame
  // spans 1.45 to 2.95 and the glass -2.65 to 0.75, and the gap between them stays the same at
  // other widths.
  const float door = house.width / 2 - 1.3F;
  addPane(mesh, {house.width - 3.6F, 1.6F}, {-0.95F, 1.5F});
  panel(mesh.paint(white), {1.5F, 2.4F}, {door, 1.2F, -0.05F});
  panel(mesh.paint(shaded(house.accent, 0.75F), house.accent), {1.15F, 2.2F}, {door, 1.1F, -0.1F});
  awning(mesh, house.width - 1, 1.4F, house.accent, white, {0, shopHeight - 0.05F, -0.02F});
}

/// It stands out from the wall, where a runner sees it face on.
void addHangingSign(MeshBuilder& mesh, const House& house) {
  const Vec3 middle{0.35F - house.width / 2, shopHeight + 1.1F, -1};
  mesh.paint(iron).box({0.08F, 0.08F, 1.5F}, {.at = middle + Vec3(0, 0.7F, 0.25F)});
  mesh.paint(white).cylinder(0.62F, 0.12F, {.at = middle, .turn = {0, 0, 90}});
  // Thicker than the white disc, so the emblem shows on both faces. The width picks its number of
  // sides, from 3 to 6: a width of 7 gives 3 + 3 = 6, and 6.5 gives 5.
  mesh.paint(house.accent)
      .cylinder(0.44F, 0.18F, {.at = middle, .turn = {0, 0, 90}}, 3 + static_cast<int>(house.width) % 4);
}

void addGable(MeshBuilder& mesh, const House& house) {
  const float half = house.width / 2;
  const float rise = 0.8F * half;
  mesh.paint(house.wall).extrude({{-half, 0}, {0, rise}, {half, 0}}, depth, {.at = {0, 0, depth / 2}});
  constexpr int courses = 4;
  mesh.mirrored([&] {
    for (int course = 0; course < courses; ++course) {
      // Courses climb from the eaves to the ridge at 0.125, 0.375, 0.625 and 0.875 of the slope,
      // each a little lighter than the last.
      const float along = (course + 0.5F) / courses;
      mesh.paint(shaded(house.tiles, 0.92F + 0.06F * course));
      // The slope is about 39 degrees but the tiles lie at 33, so the lower edge of each course
      // stands proud. A quarter of the slope is 0.32 of `half`, so at 0.37 the courses overlap.
      mesh.box({0.37F * half, 0.24F, depth + 0.9F},
               {.at = {half * (1 - along), rise * along + 0.18F, depth / 2}, .turn = {0, 0, -33}});
    }
  });
  mesh.paint(white).cylinder(0.6F, 0.1F, {.at = {0, 0.38F * rise, -0.03F}, .turn = {90, 0, 0}}, 8);
  mesh.paint(deepGlass, paleGlass).cylinder(0.42F, 0.1F, {.at = {0, 0.38F * rise, -0.08F}, .turn = {90, 0, 0}}, 8);
}

void addMansard(MeshBuilder& mesh, const House& house) {
  const Vec2 eaves{house.width + 0.3F, depth + 0.6F};
  // The steep lower part draws in by 1 on each side. The flatter part above starts 0.15 wider than
  // that on each side, so it covers the joint.
  hipRoof(mesh.paint(shaded(house.tiles, 0.85F), house.tiles), eaves, eaves - 2.0F, 2.1F, {0, 0, depth / 2});
  hipRoof(mesh.paint(shaded(house.tiles, 1.12F)), eaves - 1.7F, {1.5F, 2}, 0.8F, {0, 2.1F, depth / 2});
  onWalls(mesh, {house.width, depth}, [&](float, bool) {
    spaced(2, 3, [&](float x) {
      mesh.paint(white).extrude({{-0.65F, 0}, {-0.65F, 1.2F}, {0, 1.7F}, {0.65F, 1.2F}, {0.65F, 0}}, 1,
                                {.at = {x, 0.2F, 0.5F}});
      panel(mesh.paint(deepGlass, paleGlass), {0.8F, 0.85F}, {x, 0.9F, -0.05F});
    });
  });
}

void addRoofTerrace(MeshBuilder& mesh, const House& house) {
  block(mesh.paint(house.tiles), {house.width - 0.4F, 0.1F, depth - 0.4F}, {0, 0, depth / 2});
  onWalls(mesh, {house.width, depth}, [&](float width, bool) {
    block(mesh.paint(house.wall, white), {width, 0.6F, 0.3F}, {0, 0, 0.15F});
  });
  post(mesh.paint(white), 0.06F, 2.4F, {-1.2F, 0, 2.2F}, 4);
  // The underside meets the pole at 2.2 and the tip is at 2.8, so the pole, 2.4 high, ends inside
  // the canopy.
  stripedLathe(mesh, {{0, 0.2F}, {1.7F, 0}, {0, 0.8F}}, house.accent, white, {-1.2F, 2, 2.2F}, 8);
  mesh.paint(leaf, lawn).sphere(0.8F, {.at = {house.width / 2 - 1.2F, 0.8F, 1.2F}}, 6);
}

void addTurret(MeshBuilder& mesh, const House& house) {
  hipRoof(mesh.paint(shaded(house.tiles, 0.85F), house.tiles), {house.width + 0.3F, depth + 0.6F}, {2, 3}, 1.8F,
          {0, 0, depth / 2});
  block(mesh.paint(house.wall), {2.6F, 3, 2.6F}, {0, 0, 1.35F});
  // An empty ridge brings the roof to a point.
  hipRoof(mesh.paint(house.tiles, shaded(house.tiles, 1.25F)), {3.3F, 3.3F}, {}, 2.6F, {0, 3, 1.35F});
  // The tower's front lies near z 0 like that of the house, so the same wall helper puts a clock
  // on its front and both sides.
  onWalls(mesh, {2.6F, 2.6F}, [&](float, bool) {
    mesh.paint(white).cylinder(0.85F, 0.12F, {.at = {0, 1.95F, 0}, .turn = {90, 0, 0}});
    panel(mesh.paint(iron), {0.12F, 0.65F}, {0, 2.2F, -0.1F});
    panel(mesh, {0.5F, 0.12F}, {0.2F, 1.95F, -0.1F});
  });
}

void addRoof(MeshBuilder& mesh, const House& house) {
  switch (house.roof) {
    case Roof::gable: addGable(mesh, house); break;
    case Roof::mansard: addMansard(mesh, house); break;
    // Returning here, and for the turret, skips the chimney that the two pitched roofs share.
    case Roof::flat: return addRoofTerrace(mesh, house);
    case Roof::turret: return addTurret(mesh, house);
  }
  block(mesh.paint(rgb(0xC9705A)), {0.8F, 3.2F, 0.8F}, {1.4F, 0.4F, 5});
  block(mesh.paint(cream), {1.05F, 0.25F, 1.05F}, {1.4F, 3.6F, 5});
}

Model townHouse(const House& house) {
  MeshBuilder mesh;
  const Vec3 middle{0, 0, depth / 2};
  block(mesh.paint(house.wall * Color(0.86F, 0.82F, 0.86F, 1), house.wall), {house.width, house.height(), depth},
        middle);
  for (const float y : {shopHeight - 0.05F, house.height() - 0.24F}) {
    block(mesh.paint(white), {house.width + 0.3F, 0.26F, depth + 0.4F}, middle + axis::up * y);
  }
  onWalls(mesh, {house.width, depth}, [&](float width, bool front) {
    // The front starts above the shop, while the sides start one storey lower, at street level.
    // Storey 0 puts the middle of a window at 3.4 + 1.3 = 4.7, and storey -1 at 0.8 + 1 = 1.8.
    for (int storey = front ? 0 : -1; storey < house.storeys; ++storey) {
      const float y = shopHeight + storeyHeight * storey + (storey < 0 ? 1 : 1.3F);
      spaced(static_cast<int>(width / windowStep), windowStep, [&](float x) { addWindow(mesh, house, {x, y}, front); });
    }
  });
  addShop(mesh, house);
  // The balcony belongs to the top storey. A sign needs a wall above the shop to hang from, so a
  // house without storeys gets neither.
  if (house.balcony) {
    addBalcony(mesh, house.width - 1.4F, house.height() - storeyHeight + 0.2F);
  } else if (house.storeys > 0) {
    addHangingSign(mesh, house);
  }
  mesh.group({.at = {0, house.height(), 0}}, [&] { addRoof(mesh, house); });
  return modelOf(mesh);
}

void addBackHouse(MeshBuilder& mesh, const House& house) {
  const float height = house.height() + storeyHeight;
  block(mesh.paint(shaded(house.wall, 0.8F), house.wall), {house.width, height, depth}, {0, 0, depth / 2});
  hipRoof(mesh.paint(shaded(house.tiles, 0.9F), shaded(house.tiles, 1.1F)), {house.width + 0.8F, depth + 0.8F},
          {0, 3.5F}, 2.8F, {0, height, depth / 2});
  mesh.paint(deepGlass, paleGlass);
  onWalls(mesh, {house.width, depth}, [&](float, bool) {
    // Rows are counted down from the eaves and stop at a height of 3. For a height of 8.6 they lie
    // at 7.1 and 4.5, and 1.9 is left out.
    for (float y = height - 1.5F; y > 3; y -= storeyHeight) {
      spaced(2, 3, [&](float x) { panel(mesh, {1.3F, 1.4F}, {x, y, -0.08F}); });
    }
  });
}

Model backRow(std::size_t first) {
  MeshBuilder mesh;
  std::size_t next = first;
  // The widest house with its eaves measures 9.3, so at 9.5 neighbours do not touch.
  spaced(3, 9.5F, [&](float x) {
    const House& house = houses[next++ % houses.size()];
    // `next` has already moved on, so a row starting at 0 sets its houses back by 2, 0 and 2. The
    // index wraps, and a row starting at 6 takes houses 6, 7 and 0.
    mesh.group({.at = {x, 0, next % 2 * 2.0F}}, [&] { addBackHouse(mesh, house); });
  });
  return modelOf(mesh, noShadow);
}

}  // namespace

const Models& townHouses() {
  static const Models models = [] {
    Models built;
    for (const House& house : houses) built.push_back(townHouse(house));
    return built;
  }();
  return models;
}

const Models& backHouses() {
  static const Models models{backRow(0), backRow(2), backRow(6)};
  return models;
}

}  // namespace trevant::streets::scenery
