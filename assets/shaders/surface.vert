// Light and fog are worked out for each vertex, which leaves a software renderer next to nothing to do per pixel.

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texturePlace;
layout(location = 2) in vec3 normal;
layout(location = 3) in vec4 vertexColor;
// Two bones, the share of the second, and the glow; all 0 to 255.
layout(location = 4) in vec4 extras;
layout(location = 5) in vec4 rowX;
layout(location = 6) in vec4 rowY;
layout(location = 7) in vec4 rowZ;
layout(location = 8) in vec4 tint;

// Zero for a camera with perspective.
uniform vec3 towardsViewer;
uniform vec3 sunDirection;
uniform vec2 fogRange;
uniform vec4 materialColor;
uniform vec2 textureOffset;
// The shift in x and y for each squared unit of distance, and the distance at which it starts.
uniform vec3 bend;
// Switches, 0 or 1.
uniform float lit;
uniform float fogged;
uniform float opaque;
uniform float additive;
#ifdef SKINNED
uniform vec4 bones[96];
#endif

// Colours are multiplied by their alpha.
centroid out vec4 color;
#ifdef TEXTURED
out vec3 haze;
#endif
#if defined(TEXTURED) || defined(CUT)
out vec2 uv;
#endif

vec3 lighted(vec3 base, vec3 facing, vec3 viewer) {
  float sunward = dot(facing, sunDirection);
  float sunlit = 0.72 * smoothstep(-0.05, 0.3, sunward) + 0.28 * max(sunward, 0.0);
  vec3 light = mix(shadeColor * (1.1 + 0.16 * facing.y), sunColor * 1.05, sunlit);
  // Floors and the walls along a street are always seen at a slant, and would be all rim.
  vec3 square = facing * facing;
  float rounded = min(4.0 * (1.0 - max(square.x, max(square.y, square.z))), 1.0);
  float rim = smoothstep(0.55, 1.0, 1.0 - abs(dot(facing, viewer))) * rounded;
  return base * light + (base * 0.6 + 0.4) * horizonColor * (0.2 * rim);
}

void main() {
  vec4 local = vec4(position, 1.0);
  vec3 facing = normal;
#ifdef SKINNED
  ivec2 first = ivec2(extras.xy) * 3;
  float share = extras.z / 255.0;
  mat3x4 bone = mat3x4(mix(bones[first.x], bones[first.y], share), mix(bones[first.x + 1], bones[first.y + 1], share),
                       mix(bones[first.x + 2], bones[first.y + 2], share));
  local.xyz = local * bone;
  facing = vec4(facing, 0.0) * bone;
#endif
  mat3x4 placement = mat3x4(rowX, rowY, rowZ);
  vec3 place = local * placement;
  vec3 squaredScale = rowX.xyz * rowX.xyz + rowY.xyz * rowY.xyz + rowZ.xyz * rowZ.xyz;
  facing = vec4(facing / max(squaredScale, 1e-12), 0.0) * placement;
  facing *= inversesqrt(max(dot(facing, facing), 1e-12));

  float fog = fogged * smoothstep(fogRange.x, fogRange.y, length(place.xz));
  float ahead = max(place.z - bend.z, 0.0);
  place.xy += bend.xy * ahead * ahead;
  gl_Position = viewProjection * vec4(place, 1.0);

  vec3 direction = place * inversesqrt(max(dot(place, place), 1e-12));
  vec3 viewer = towardsViewer == vec3(0.0) ? -direction : towardsViewer;
  vec4 base = vertexColor * tint * materialColor;
  vec3 surface = mix(base.rgb, lighted(base.rgb, facing, viewer), lit * (1.0 - extras.w / 255.0));

  // Blended things fade out in the fog. Solid ones take its colour, and at last let the clouds through.
  float cover = mix(base.a * (1.0 - fog), 1.0, opaque);
  float veil = fog * opaque;
  float solid = 1.0 - smoothstep(0.8, 1.0, veil);
  color = vec4(surface * (1.0 - veil) * cover, cover * solid * (1.0 - additive));
#ifdef TEXTURED
  haze = skyAt(direction) * veil;
#else
  color.rgb += skyAt(direction) * veil;
#endif
#if defined(TEXTURED) || defined(CUT)
  uv = texturePlace + textureOffset;
#endif
}
