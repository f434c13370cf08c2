/*
 * Turns a planned frame into GL calls: the frame's data is uploaded first, then each pass sets its
 * viewport, clears and draws its batches in the order given. A batch picks a shader by its
 * features, sets its uniforms and GL state, and draws either instances of a mesh or quads from the
 * frame's corners. Blending, depth writes and scissor are left as the last draw set them, so
 * whatever depends on them sets them anew.
 */
#include "engine/render/gl/FrameDrawer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/Sky.h"

namespace trevant {
namespace {

enum Feature : unsigned { textured = 1, skinned = 2, cut = 4 };

// The result is the key of a shader variant: a textured batch with bones but no width gives 1 | 2
// = 3. The width counts by being present, whatever its value.
unsigned featuresOf(const Batch& batch) {
  return (batch.texture ? textured : 0U) | (batch.boneCount > 0 ? skinned : 0U) | (batch.material->width() ? cut : 0U);
}

std::string definesOf(unsigned features) {
  std::string defines;
  if ((features & textured) != 0) defines += "#define TEXTURED\n";
  if ((features & skinned) != 0) defines += "#define SKINNED\n";
  if ((features & cut) != 0) defines += "#define CUT\n";
  return defines;
}

void enable(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void setRect(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& pixels) {
  // Both edges are rounded, not the size, so rectangles that share an edge meet without a gap:
  // 10.4 to 20.6 becomes corner 10 and size 11. GL rejects negative sizes, hence the 0.
  const IVec2 corner = glm::round(pixels.min);
  const IVec2 size = glm::max(IVec2(glm::round(pixels.max)) - corner, 0);
  set(corner.x, corner.y, size.x, size.y);
}

void clearTo(Color color) {
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

/// The frame's alpha tells the clouds how much of a pixel is solid rather than sky or fog.
void clearFor(const Pass& pass) {
  if (pass.flat) return;
  // glClear obeys the depth mask, which the sky or a blended batch may have left off.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  if (pass.clear == Camera::Clear::sky) clearTo(withAlpha(pass.atmosphere.horizonColor, 0));
  if (pass.clear == Camera::Clear::color) clearTo(pass.background);
}

void describePass(Program& program, const Pass& pass) {
  const Atmosphere& air = pass.atmosphere;
  program.use();
  program.set("viewProjection", pass.viewProjection);
  program.set("towardsViewer", pass.towardsViewer.value_or(Vec3(0)));
  program.set("sunDirection", glm::normalize(air.sunDirection));
  program.set("sunColor", Vec3(air.sunColor));
  program.set("shadeColor", Vec3(air.shadeColor));
  program.set("skyColor", Vec3(air.skyColor));
  program.set("horizonColor", Vec3(air.horizonColor));
  // The end stays at least 1 beyond the start, so a start and end of 50 give 50 to 51 and not an
  // empty range.
  program.set("fogRange", Vec2(air.fogStart, std::max(air.fogEnd, air.fogStart + 1)));
  program.set("clouds", air.clouds);
}

void describeMaterial(Program& program, const Material& material, const Atmosphere& air) {
  program.set("materialColor", material.color);
  // Whole turns of a repeating texture look alike, so 3.25 is sent as 0.25 and precision does not
  // fade as the offset grows.
  program.set("textureOffset", glm::fract(material.textureOffset));
  program.set("bend", Vec3(air.bends ? material.bend() : Vec2(0), Material::bendStart));
  program.set("lit", material.shading == Shading::lit ? 1.0F : 0.0F);
  program.set("fogged", material.fog ? 1.0F : 0.0F);
  program.set("opaque", material.blending == Blending::opaque ? 1.0F : 0.0F);
  program.set("additive", material.blending == Blending::additive ? 1.0F : 0.0F);
  program.set("width", material.width().value_or(1));
}

}  // namespace

// Fragments at exactly the cleared depth of 1 pass too, which the default GL_LESS would reject.
FrameDrawer::FrameDrawer() : sky_("sky", "") { glDepthFunc(GL_LEQUAL); }

void FrameDrawer::draw(const Frame& frame) {
  uploads_.beginFrame(frame);
  // Done before the scissor test is on, so that it also blackens what no pass covers.
  clearTo({0, 0, 0, 1});
  glEnable(GL_SCISSOR_TEST);
  for (const Pass& pass : frame.passes) drawPass(frame, pass);
  glDisable(GL_SCISSOR_TEST);
}

void FrameDrawer::drawPass(const Frame& frame, const Pass& pass) {
  setRect(glViewport, pass.viewport);
  setRect(glScissor, pass.viewport);
  clearFor(pass);
  enable(GL_DEPTH_TEST, !pass.flat);
  // Programs keep their uniforms between passes; forgetting the last one makes the first batch
  // send this pass's values.
  current_ = nullptr;

  // The sky comes after everything solid, so that only the pixels which show it are filled.
  const auto blended = std::ranges::find_if(
      pass.batches, [](const Batch& batch) { return batch.material->blending != Blending::opaque; });
  // The split is at the first blended batch, so opaque ones have to come before it to be drawn
  // ahead of the sky.
  std::for_each(pass.batches.begin(), blended, [&](const Batch& batch) { drawBatch(frame, pass, batch); });
  if (pass.clear == Camera::Clear::sky) drawSky(frame, pass);
  std::for_each(blended, pass.batches.end(), [&](const Batch& batch) { drawBatch(frame, pass, batch); });
}

void FrameDrawer::drawSky(const Frame& frame, const Pass& pass) {
  describePass(sky_, pass);
  sky_.set("drift", frame.cloudDrift);
  // The next batch then sees a different program and puts its own back in use.
  current_ = &sky_;
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_FALSE);
  drawMesh(skyDome(), 0, 1);
  if (pass.atmosphere.clouds <= 0) return;

  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  // The cloud fills what the pixel's alpha leaves open: at alpha 0.25 it counts for 75% and the
  // old colour for 25%. The alpha itself is kept.
  glBlendFuncSeparate(GL_ONE_MINUS_DST_ALPHA, GL_DST_ALPHA, GL_ZERO, GL_ONE);
  drawMesh(skyClouds(), 0, 1);
  // drawPass sets this once a pass, and the blended batches that follow still need it.
  glEnable(GL_DEPTH_TEST);
}

Program& FrameDrawer::programFor(const Pass& pass, const Batch& batch) {
  const unsigned features = featuresOf(batch);
  auto found = surfaces_.find(features);
  // Built in place because a Program cannot be copied, and the map never moves its entries, so
  // current_ stays valid.
  if (found == surfaces_.end()) found = surfaces_.try_emplace(features, "surface", definesOf(features)).first;
  if (current_ != &found->second) describePass(found->second, pass);
  current_ = &found->second;
  return *current_;
}

void FrameDrawer::drawBatch(const Frame& frame, const Pass& pass, const Batch& batch) {
  const Material& material = *batch.material;
  Program& program = programFor(pass, batch);
  describeMaterial(program, material, pass.atmosphere);
  // A bone takes three vectors, so 20 bones send 60.
  if (batch.boneCount > 0) program.set("bones", frame.bones[batch.firstBone].data(), batch.boneCount * 3);
  if (batch.texture) uploads_.bindTexture(batch.texture);

  const bool opaque = material.blending == Blending::opaque;
  enable(GL_BLEND, !opaque);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Blended surfaces are still tested against depth but do not hide what is drawn after them.
  glDepthMask(opaque ? GL_TRUE : GL_FALSE);
  enable(GL_CULL_FACE, batch.mesh && !material.twoSided);
  // Mirroring reverses the winding of triangles, so culling would otherwise remove the wrong side.
  glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
  setRect(glScissor, batch.clip.value_or(pass.viewport));

  if (batch.mesh) return drawMesh(batch.mesh, batch.first, batch.count);
  uploads_.bindCorners();
  // Four corners become six indices: first 8 and count 12 skip two quads, or 48 bytes, and draw 18
  // indices.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count / 4 * indicesPerQuad), GL_UNSIGNED_INT,
                 bufferOffset(batch.first / 4 * indicesPerQuad * sizeof(std::uint32_t)));
}

void FrameDrawer::drawMesh(const MeshPtr& mesh, std::size_t firstInstance, std::size_t count) {
  uploads_.bindMesh(mesh, firstInstance);
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh->indices.size()), GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(count));
}

}  // namespace trevant
