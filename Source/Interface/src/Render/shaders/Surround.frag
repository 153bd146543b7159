// Surround field: the glow colour fading from the centre.
#version 110
uniform vec4 audioColor;
void main()
{
    vec2 d = gl_TexCoord[0].st * 2.0 - 1.0;
    float fade = clamp(1.0 - dot(d, d), 0.0, 1.0);
    gl_FragColor = vec4(audioColor.rgb, audioColor.a * fade);
}
