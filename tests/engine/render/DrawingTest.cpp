/*
 * Draws small scenes offscreen and checks single pixels or the counts from measure(). The fixture
 * sets its video options before SetUp launches the engine, then adds a camera and one unlit
 * material that the squares share. With a field of view of 90 degrees, a point x to the side at
 * depth d lands on pixel 50 + 50 * x / d, and nearly all expected positions follow from that.
 * pixel() runs a frame before it reads, so changes made just before it are visible.
 */
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Overlay.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScatterRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace trevant {
namespace {

constexpr Color black = rgb(0x000000);
constexpr Color red = rgb(0xFF0000);
constexpr Color green = rgb(0x00FF00);
constexpr Color blue = rgb(0x0000FF);
constexpr Color white = rgb(0xFFFFFF);

MATCHER_P(IsColor, expected, "") {
  *result_listener << "which is " << arg.r << " " << arg.g << " " << arg.b;
  // Alpha is left out. The limit holds for the three channels together and is about 8 steps of
  // 255.
  return glm::distance(Vec3(arg), Vec3(expected)) < 0.03F;
}

/// Two units wide, facing a camera that looks along z.
MeshPtr square() {
  // One mesh serves all callers, which lets the tests on shared draw calls work.
  static const MeshPtr mesh = [] {
    Mesh built{.indices = {0, 1, 2, 0, 2, 3}, .bounds = {{-1, -1, 0}, {1, 1, 0}}};
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
      // Texture coordinates run downwards: (0, 0) becomes the upper left corner (-1, 1). The
      // normal is stored in signed bytes, so -127 stands for -1, towards the camera.
      built.vertices.push_back({.position = {2 * uv.x - 1, 1 - 2 * uv.y, 0}, .uv = uv, .normal = {0, 0, -127, 0}});
    }
    return std::make_shared<Mesh>(built);
  }();
  return mesh;
}

class Veil final : public Overlay {
 public:
  void paint(Painter& painter) override {
    // The quad below covers the whole screen, so the clip alone keeps the green to one half.
    // Painter coordinates count from the bottom, as those of pixel() do.
    painter.setClip(Rect{{0, 0}, {100, 50}});
    const std::array<PaintVertex, 4> corners{
        {{{0, 0}, {}, green}, {{0, 100}, {}, green}, {{100, 100}, {}, green}, {{100, 0}, {}, green}}};
    painter.quads(nullptr, corners);
  }
};

/// A camera at the origin sees, on 100 by 100 pixels, as far to each side as it sees ahead.
class DrawingTest : public EngineTest {
 protected:
  DrawingTest() {
    options.video = VideoOutput::offscreen;
    options.size = {100, 100};
  }
  void SetUp() override {
    launch();
    camera = addCamera();
    camera->clear = Camera::Clear::color;
    material->shading = Shading::unlit;
  }
  static Camera& addCamera() {
    Camera& added = createObject("Camera").add<Camera>();
    added.fieldOfView = 90;
    return added;
  }
  MeshRenderer& addSquare(Vec3 at, Color tint, float scale = 1) {
    auto& renderer = createObject("Square").setPosition(at).setLocalScale(scale).add<MeshRenderer>(square(), material);
    renderer.tint = tint;
    return renderer;
  }
  Color pixel(int x, int y) {
    frames(1);
    // Pictures count rows from the top, while the tests count from the bottom like the world's y.
    return Color(graphics().capture().at(x, 99 - y)) / 255.0F;
  }

  Handle<Camera> camera;
  MaterialPtr material = std::make_shared<Material>();
};

TEST_F(DrawingTest, ThingsShowWhereTheCameraSaysEvenFarFromTheOrigin) {
  camera->object().setPosition({0, 0, 100'000});
  // 4 and 6 at depth 10 give pixel (70, 80). The blue square has the same centre on screen at
  // twice the depth, but reaches 10 pixels to each side against 5 for the red one, so it shows at
  // 78.
  addSquare({4, 6, 100'010}, red);
  addSquare({8, 12, 100'020}, blue, 4);

  const Vec3 onScreen = camera->worldToScreen({4, 6, 100'010});
  EXPECT_LT(glm::distance(onScreen, Vec3(70, 80, 10)), 0.01F);
  EXPECT_LT(glm::distance(camera->screenToWorld(onScreen), Vec3(4, 6, 100'010)), 0.01F);
  EXPECT_THAT(pixel(70, 80), IsColor(red));
  EXPECT_THAT(pixel(78, 80), IsColor(blue));
  EXPECT_THAT(pixel(30, 80), IsColor(black));
}

TEST_F(DrawingTest, TheBendCarriesAThingFromOutsideTheViewIntoIt) {
  addSquare({-60, 0, 50}, red, 3);
  EXPECT_EQ(graphics().measure().drawCalls, 0);

  // At depth 50 the view ends at x -50 and the square at -57, so it is culled at first. To show at
  // (70, 30) it must move about 80 right and 20 down. Culling has to reckon with the bend, or the
  // square would never be drawn.
  material->setVector("_curveAxis", {20, -5, 0, 0});
  material->setFloat("_distanceFactor", 20);
  EXPECT_THAT(pixel(70, 30), IsColor(red));
}

TEST_F(DrawingTest, CamerasAndOverlaysStackAndEachCameraSeesItsOwnLayers) {
  camera->cullingMask = maskOf(0);
  addSquare({0, 0, 5}, red, 5);
  addSquare({0, 0, 20}, blue, 4).object().setLayer(13);
  addSquare({0, 0, 1}, white).object().setLayer(14);
  createObject("Veil").add<Veil>().sortingOrder = 1;
  // The second camera draws above the overlay: the blue square covers pixels 40 to 60 and shows at
  // y 45, where the veil is green. The red at (10, 90) shows that this camera leaves the picture
  // below it standing.
  Camera& upper = addCamera();
  upper.depth = 2;
  upper.cullingMask = maskOf(13);

  EXPECT_THAT(pixel(10, 90), IsColor(red));
  EXPECT_THAT(pixel(10, 10), IsColor(green));
  EXPECT_THAT(pixel(50, 45), IsColor(blue));
}

TEST_F(DrawingTest, BlendedThingsGoFromBackToFrontUnlessAQueueSaysOtherwise) {
  material->blending = Blending::alpha;
  addSquare({0, 0, 5}, withAlpha(red, 0.5F));
  MeshRenderer& far = addSquare({0, 0, 6}, blue);
  EXPECT_THAT(pixel(50, 50), IsColor(Color(0.5F, 0, 0.5F, 1)));

  // ownMaterial() changes this square alone; the red one keeps the shared material. The later
  // queue draws blue last although it is farther away. The additive case needs that queue to be
  // kept by the second call: half red plus full blue gives (0.5, 0, 1).
  far.ownMaterial().renderQueue = Material::transparentQueue + 1;
  EXPECT_THAT(pixel(50, 50), IsColor(blue));
  far.ownMaterial().blending = Blending::additive;
  EXPECT_THAT(pixel(50, 50), IsColor(Color(0.5F, 0, 1, 1)));
}

TEST_F(DrawingTest, WhatTheFogSwallowsLeavesNoTraceInSkyOrClouds) {
  camera->clear = Camera::Clear::sky;
  camera->fieldOfView = 30;
  const Picture open = graphics().capture();
  material->fog = true;
  for (int step = 0; step < 12; ++step) addSquare({0, 2.0F * static_cast<float>(step), 114.9F}, red);
  // Without this count, the comparison below would also pass if the squares were not drawn at all.
  ASSERT_EQ(graphics().measure().drawCalls, 3);

  const Picture fogged = graphics().capture();
  for (int y = 0; y < 100; ++y) EXPECT_THAT(Color(fogged.at(50, y)) / 255.0F, IsColor(Color(open.at(50, y)) / 255.0F));
}

TEST_F(DrawingTest, TheSunLightsFacesThatTurnToItAndBacksAreLeftOut) {
  material->shading = Shading::lit;
  Object& face = addSquare({0, 0, 5}, white).object();
  // The face's normal points back, so this setting lights it fully: the vector points to the sun,
  // not along its rays.
  camera->atmosphere.sunDirection = axis::back;
  const float sunny = pixel(50, 50).r;
  camera->atmosphere.sunDirection = axis::forward;
  EXPECT_LT(pixel(50, 50).r, sunny - 0.2F);

  // A negative scale reverses the winding of the triangles, which must not turn the face into a
  // back.
  face.setLocalScale({-1, 1, 1});
  EXPECT_GT(pixel(50, 50).r, 0.3F) << "a mirror image keeps its front";
  face.setEuler({0, 180, 0});
  EXPECT_THAT(pixel(50, 50), IsColor(black));
}

TEST_F(DrawingTest, EdgesAreSmoothed) {
  addSquare({0.1F, 0, 10}, white);
  // The right edge lies at 1.1 / 10, which is pixel 55.5, so this pixel is half covered. A hard
  // edge would give 0 or 1, and both fall outside the tolerance.
  EXPECT_NEAR(pixel(55, 50).r, 0.5F, 0.26F);
}

TEST_F(DrawingTest, CopiesOfAMeshShareADrawCallAndHiddenOnesCostNothing) {
  auto scatter = std::make_shared<Scatter>();
  for (const float z : {-10.0F, 10.0F, 200.0F}) scatter->add({.mesh = square(), .at = {0, 0, z}});
  createObject("Scatter").setPosition({0, 6, 0}).add<ScatterRenderer>(scatter, material);
  addSquare({-4, 0, 10}, red);
  addSquare({4, 0, 10}, green);
  addSquare({0, 0, 10}, blue).setEnabled(false);

  // Of the three scattered copies, the one behind the camera and the one at 200 are dropped. The
  // remaining copy and two enabled squares make 3 times 2 triangles, in one call despite their
  // different tints.
  EXPECT_EQ(graphics().measure().drawCalls, 1);
  EXPECT_EQ(graphics().measure().triangles, 6);
  EXPECT_THAT(pixel(30, 50), IsColor(red));
  EXPECT_THAT(pixel(70, 50), IsColor(green));
  EXPECT_THAT(pixel(50, 80), IsColor(white));
}

TEST_F(DrawingTest, ASkinFollowsItsBone) {
  Object& body = createObject("Body").setPosition({0, 0, 10});
  Object& bone = body.child("Bone", {3, 0, 0});
  body.add<SkinnedMeshRenderer>(square(), material, body, std::vector<Handle<Object>>{bone});
  EXPECT_THAT(pixel(50, 50), IsColor(white));

  // The square's centre is 3 to the left of the bone. Turned by -90 degrees about it, the centre
  // goes to 3 above the bone, at (3, 3), which is pixel (65, 65).
  bone.setLocalEuler({0, 0, -90});
  EXPECT_THAT(pixel(50, 50), IsColor(black));
  EXPECT_THAT(pixel(65, 65), IsColor(white));
}

TEST_F(DrawingTest, ATextureStandsUprightScrollsTakesWritesAndIsCutAtItsWidth) {
  const auto texture = std::make_shared<Texture>(
      Picture{{2, 2}, {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}}},
      Texture::Sampling{.repeat = true, .smooth = false});
  material->setTexture("_MainTex", texture);
  addSquare({0, 0, 1}, white);
  EXPECT_THAT(pixel(25, 75), IsColor(red));

  material->setFloat("_Width", 0.7F);
  EXPECT_THAT(pixel(65, 75), IsColor(green));
  EXPECT_THAT(pixel(75, 75), IsColor(black));
  material->setFloat("_Width", 2);
  // Half the texture's width is one texel here, so the green one moves to where red was. The write
  // then replaces that texel in a texture that has already been drawn.
  material->textureOffset = {0.5F, 0};
  EXPECT_THAT(pixel(25, 75), IsColor(green));
  texture->write({1, 0}, {{1, 1}, {Pixel(255)}});
  EXPECT_THAT(pixel(25, 75), IsColor(white));
}

TEST_F(DrawingTest, SpritesOfOnePictureShareADrawCall) {
  const SpritePtr art = svgSprite("Top", R"(<svg width="8" height="8"><rect width="8" height="4" fill="#fff"/></svg>)");
  for (const float x : {-1.0F, 1.0F}) createObject("Sprite").setPosition({x, 0, 2}).add<SpriteRenderer>(art).tint = red;
  EXPECT_EQ(graphics().measure().drawCalls, 1);
  EXPECT_THAT(pixel(75, 56), IsColor(red));
  EXPECT_THAT(pixel(75, 44), IsColor(black));
}

TEST_F(DrawingTest, ParticlesCanStayBehindAndDieOut) {
  const Emitter puff{
      .rate = 0, .burst = 5, .loop = false, .duration = 0, .worldSpace = true, .startSpeed = 0, .size = 2};
  auto& particles = createObject("Puff").setPosition({0, 0, 10}).add<ParticleSystem>(puff, material);
  // The burst has to leave before the emitter moves away. With world space and no speed the five
  // particles stay at the origin, and they must not be culled by the emitter's new place.
  frames(1);
  particles.object().translate({50, 0, 0});
  EXPECT_EQ(graphics().measure().triangles, 10);
  EXPECT_THAT(pixel(50, 50), IsColor(white));

  seconds(1.5);
  EXPECT_FALSE(particles.isPlaying());
  EXPECT_THAT(pixel(50, 50), IsColor(black));
}

}  // namespace
}  // namespace trevant
