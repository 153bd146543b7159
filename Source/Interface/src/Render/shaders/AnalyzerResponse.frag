// Filled response curve: the glow colour, solid at the curve (t = 1) and
// fading towards the base line (t = 0); "audiotime" pulses it gently and
// "AudioLevel" sets how far the fill reaches.
#version 120
uniform vec4 audioColor;
uniform float audiotime;
uniform float AudioLevel;
void main()
{
    float t = gl_TexCoord[0].t;
    float reach = 0.2 + 0.8 * clamp(AudioLevel, 0.0, 1.0);
    float fill = 0.35 + 0.65 * smoothstep(1.0 - reach, 1.0, t);
    float pulse = 0.85 + 0.15 * clamp(audiotime, 0.0, 1.5);
    vec3 colour = mix(gl_Color.rgb, audioColor.rgb, 0.5);
    gl_FragColor = vec4(colour, audioColor.a * fill * pulse);
}
