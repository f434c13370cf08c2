// Put before every vertex shader. Positions are along the world's axes, with the camera at the origin.

uniform mat4 viewProjection;
uniform vec3 sunColor;
uniform vec3 shadeColor;
uniform vec3 skyColor;
uniform vec3 horizonColor;

// Fog takes this colour too, so that what it swallows leaves no outline against the sky.
vec3 skyAt(vec3 direction) {
  float height = clamp(direction.y * 2.9 + 0.05, 0.0, 1.0);
  vec3 zenith = 1.0 - vec3(0.7, 0.45, 0.12) * max(direction.y - 0.3, 0.0);
  return mix(horizonColor, skyColor, height * (2.0 - height)) * zenith;
}
