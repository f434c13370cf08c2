layout(location = 0) in vec3 position;
// How sunlit a cloud is, how much of a hill this is, nothing, and how much of a cloud.
layout(location = 3) in vec4 parts;

uniform float clouds;
uniform float drift;

centroid out vec3 color;

void main() {
  float turn = parts.a > 0.0 ? drift : 0.0;
  vec3 direction = position;
  direction.xz *= mat2(cos(turn), sin(turn), -sin(turn), cos(turn));

  vec3 underside = mix(horizonColor, skyColor, 0.25) * 0.6 + sunColor * 0.42;
  vec3 cloudColor = mix(underside, sunColor * 0.6 + 0.5, parts.r);
  vec3 hillColor = mix(horizonColor, mix(skyColor, shadeColor, 0.35) * 0.9, 0.62);
  color = mix(mix(skyAt(direction), hillColor, parts.g * clouds), cloudColor, parts.a * clouds);
  gl_Position = viewProjection * vec4(direction, 0.0);
  gl_Position.z = gl_Position.w * 0.999999;
}
