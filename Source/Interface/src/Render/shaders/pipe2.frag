// Textured blit that drops nearly transparent texels instead of blending them.
#version 110
uniform sampler2D image;
void main()
{
    vec4 c = texture2D(image, gl_TexCoord[0].st) * gl_Color;
    if (c.a < 0.02)
        discard;
    gl_FragColor = c;
}
