// Button glow: the glow image tinted with the glow colour, its strength
// following the pulse value "time" (0.3 at rest, up to 1.5 at the pulse peak).
#version 110
uniform sampler2D glowImage;
uniform vec4 GlowColor;
uniform float time;
void main()
{
    vec4 texel = texture2D(glowImage, gl_TexCoord[0].st);
    float strength = clamp(time, 0.0, 1.5);
    gl_FragColor = vec4(GlowColor.rgb, texel.a * GlowColor.a * strength);
}
