// Dynamics ribbon: glow colour with a Gaussian cross-section, pulsing with
// "audiotime" and widening with the audio level.
#version 120
uniform vec4 audioColor;
uniform float audiotime;
uniform float AudioLevel;
void main()
{
    float d = 2.0 * gl_TexCoord[0].t - 1.0;
    float sigma = 0.35 + 0.4 * clamp(AudioLevel, 0.0, 1.0);
    float g = exp(-(d * d) / (2.0 * sigma * sigma));
    float pulse = 0.75 + 0.25 * clamp(audiotime, 0.0, 1.5);
    gl_FragColor = vec4(audioColor.rgb, audioColor.a * g * pulse);
}
