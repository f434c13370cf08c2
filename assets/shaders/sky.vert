layout(location = 0) in vec3 direction;
layout(location = 3) in vec4 cloud;

uniform float clouds;

out vec3 color;

void main() {
  vec3 shaded = mix(horizonColor, shadeColor, 0.15) * 0.4 + sunColor * 0.58;
  vec3 cloudColor = mix(shaded, sunColor * 0.6 + 0.5, cloud.r);
  color = mix(skyAt(direction), cloudColor, cloud.a * clouds);
  gl_Position = viewProjection * vec4(direction, 0.0);
  gl_Position.z = gl_Position.w * 0.999999;
}
