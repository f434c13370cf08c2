precision highp float;

centroid in vec4 color;
#ifdef TEXTURED
in vec3 haze;
uniform sampler2D mainTexture;
// Keeps the larger of two mipmaps until it is twice the size that is shown.
const float sharpness = -0.5;
#endif
#if defined(TEXTURED) || defined(CUT)
in vec2 uv;
uniform float width;
#endif

out vec4 pixel;

void main() {
#ifdef TEXTURED
  pixel = texture(mainTexture, uv, sharpness) * color + vec4(haze, 0.0);
#else
  pixel = color;
#endif
#ifdef CUT
  if (uv.x > width) discard;
#endif
}
