// Textured blit: texel modulated by the current colour, as the fixed pipeline does.
#version 110
uniform sampler2D image;
void main()
{
    gl_FragColor = texture2D(image, gl_TexCoord[0].st) * gl_Color;
}
