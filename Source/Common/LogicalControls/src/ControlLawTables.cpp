// The law of every rotary and fader parameter and the bounds of every integer parameter, by path type.
//
// Each path type's tables live in a namespace named after the path type and hold one entry per
// parameter of that kind (as many as the capacity tables give). Integer parameters without an
// enumerated range have the full signed 32-bit range, so clamping leaves them unchanged.
#include <cstdint>

#include "ControlLaws.h"
#include "PPCPacket.h"

// 0 enGlobals
namespace GlobalsParameters {
const tControlLaw catRotaryConversions[7] = {
    &CControlLaws::KnobPosToMeterDelay,  // 0
    &CControlLaws::KnobPosToMeterAttack,  // 1
    &CControlLaws::KnobPosToMeterDecay,  // 2
    &CControlLaws::KnobPosToPeakHoldTime,  // 3
    &CControlLaws::KnobPosToDSPMuteTimeout,  // 4
    &CControlLaws::PosToFloat,  // 5
    &CControlLaws::PosToFloat,  // 6
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[147] = {
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[147] = {
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX,
};
}  // namespace GlobalsParameters

// 1 enVirtualMicInputs
namespace MicInputParameters {
const tControlLaw catRotaryConversions[280] = {
    &CControlLaws::KnobPosToMicSplitGain,  // 0
    &CControlLaws::KnobPosToMicSplitGain,  // 1
    &CControlLaws::KnobPosToGainTrim,  // 2
    &CControlLaws::KnobPosToInputDelay,  // 3
    &CControlLaws::FaderPosToLevel,  // 4
    &CControlLaws::PosToFloat,  // 5
    &CControlLaws::PosToFloat,  // 6
    &CControlLaws::PosToFloat,  // 7
    &CControlLaws::PosToFloat,  // 8
    &CControlLaws::PosToFloat,  // 9
    &CControlLaws::PosToFloat,  // 10
    &CControlLaws::KnobPosToSubLevel,  // 11
    &CControlLaws::KnobPosToHPFreq,  // 12
    &CControlLaws::KnobPosToLPFreq,  // 13
    &CControlLaws::KnobPosToEQGain,  // 14
    &CControlLaws::KnobPosToEQGain,  // 15
    &CControlLaws::KnobPosToEQGain,  // 16
    &CControlLaws::KnobPosToEQGain,  // 17
    &CControlLaws::KnobPosToEQBassFreq,  // 18
    &CControlLaws::KnobPosToEQLowMidFreq,  // 19
    &CControlLaws::KnobPosToEQUpperMidFreq,  // 20
    &CControlLaws::KnobPosToEQTrebleFreq,  // 21
    &CControlLaws::KnobPosToEQBandwidth,  // 22
    &CControlLaws::KnobPosToEQBandwidth,  // 23
    &CControlLaws::KnobPosToEQBandwidth,  // 24
    &CControlLaws::KnobPosToEQBandwidth,  // 25
    &CControlLaws::KnobPosToMakeUpGain,  // 26
    &CControlLaws::KnobPosToCompThreshold,  // 27
    &CControlLaws::KnobPosToRatio,  // 28
    &CControlLaws::KnobPosToCompAttackTime,  // 29
    &CControlLaws::KnobPosToCompReleaseTime,  // 30
    &CControlLaws::KnobPosToSidechainFreq,  // 31
    &CControlLaws::KnobPosToPresence,  // 32
    &CControlLaws::KnobPosToGateThreshold,  // 33
    &CControlLaws::KnobPosToGateAttackTime,  // 34
    &CControlLaws::KnobPosToHoldTime,  // 35
    &CControlLaws::KnobPosToGateReleaseTime,  // 36
    &CControlLaws::KnobPosToRange,  // 37
    &CControlLaws::KnobPosToSidechainFreq,  // 38
    &CControlLaws::KnobPosToTransient,  // 39
    &CControlLaws::KnobPosToSendLevel,  // 40
    &CControlLaws::KnobPosToSendLevel,  // 41
    &CControlLaws::KnobPosToSendLevel,  // 42
    &CControlLaws::KnobPosToSendLevel,  // 43
    &CControlLaws::KnobPosToSendLevel,  // 44
    &CControlLaws::KnobPosToSendLevel,  // 45
    &CControlLaws::KnobPosToSendLevel,  // 46
    &CControlLaws::KnobPosToSendLevel,  // 47
    &CControlLaws::KnobPosToSendLevel,  // 48
    &CControlLaws::KnobPosToSendLevel,  // 49
    &CControlLaws::KnobPosToSendLevel,  // 50
    &CControlLaws::KnobPosToSendLevel,  // 51
    &CControlLaws::KnobPosToSendLevel,  // 52
    &CControlLaws::KnobPosToSendLevel,  // 53
    &CControlLaws::KnobPosToSendLevel,  // 54
    &CControlLaws::KnobPosToSendLevel,  // 55
    &CControlLaws::KnobPosToSendLevel,  // 56
    &CControlLaws::KnobPosToSendLevel,  // 57
    &CControlLaws::KnobPosToSendLevel,  // 58
    &CControlLaws::KnobPosToSendLevel,  // 59
    &CControlLaws::KnobPosToSendLevel,  // 60
    &CControlLaws::KnobPosToSendLevel,  // 61
    &CControlLaws::KnobPosToSendLevel,  // 62
    &CControlLaws::KnobPosToSendLevel,  // 63
    &CControlLaws::KnobPosToSendLevel,  // 64
    &CControlLaws::KnobPosToSendLevel,  // 65
    &CControlLaws::KnobPosToSendLevel,  // 66
    &CControlLaws::KnobPosToSendLevel,  // 67
    &CControlLaws::KnobPosToSendLevel,  // 68
    &CControlLaws::KnobPosToSendLevel,  // 69
    &CControlLaws::KnobPosToSendLevel,  // 70
    &CControlLaws::KnobPosToSendLevel,  // 71
    &CControlLaws::KnobPosToSendLevel,  // 72
    &CControlLaws::KnobPosToSendLevel,  // 73
    &CControlLaws::KnobPosToSendLevel,  // 74
    &CControlLaws::KnobPosToSendLevel,  // 75
    &CControlLaws::KnobPosToSendLevel,  // 76
    &CControlLaws::KnobPosToSendLevel,  // 77
    &CControlLaws::KnobPosToSendLevel,  // 78
    &CControlLaws::KnobPosToSendLevel,  // 79
    &CControlLaws::KnobPosToSendLevel,  // 80
    &CControlLaws::KnobPosToSendLevel,  // 81
    &CControlLaws::KnobPosToSendLevel,  // 82
    &CControlLaws::KnobPosToSendLevel,  // 83
    &CControlLaws::KnobPosToSendLevel,  // 84
    &CControlLaws::KnobPosToSendLevel,  // 85
    &CControlLaws::KnobPosToSendLevel,  // 86
    &CControlLaws::KnobPosToSendLevel,  // 87
    &CControlLaws::KnobPosToSendLevel,  // 88
    &CControlLaws::KnobPosToSendLevel,  // 89
    &CControlLaws::KnobPosToSendLevel,  // 90
    &CControlLaws::KnobPosToSendLevel,  // 91
    &CControlLaws::KnobPosToSendLevel,  // 92
    &CControlLaws::KnobPosToSendLevel,  // 93
    &CControlLaws::KnobPosToSendLevel,  // 94
    &CControlLaws::KnobPosToSendLevel,  // 95
    &CControlLaws::KnobPosToSendLevel,  // 96
    &CControlLaws::KnobPosToSendLevel,  // 97
    &CControlLaws::KnobPosToSendLevel,  // 98
    &CControlLaws::KnobPosToSendLevel,  // 99
    &CControlLaws::KnobPosToSendLevel,  // 100
    &CControlLaws::KnobPosToSendLevel,  // 101
    &CControlLaws::KnobPosToSendLevel,  // 102
    &CControlLaws::KnobPosToSendLevel,  // 103
    &CControlLaws::KnobPosToSendLevel,  // 104
    &CControlLaws::KnobPosToSendLevel,  // 105
    &CControlLaws::KnobPosToSendLevel,  // 106
    &CControlLaws::KnobPosToSendLevel,  // 107
    &CControlLaws::KnobPosToSendLevel,  // 108
    &CControlLaws::KnobPosToSendLevel,  // 109
    &CControlLaws::KnobPosToSendLevel,  // 110
    &CControlLaws::KnobPosToSendLevel,  // 111
    &CControlLaws::KnobPosToSendLevel,  // 112
    &CControlLaws::KnobPosToSendLevel,  // 113
    &CControlLaws::KnobPosToSendLevel,  // 114
    &CControlLaws::KnobPosToSendLevel,  // 115
    &CControlLaws::KnobPosToSendLevel,  // 116
    &CControlLaws::KnobPosToSendLevel,  // 117
    &CControlLaws::KnobPosToSendLevel,  // 118
    &CControlLaws::KnobPosToSendLevel,  // 119
    &CControlLaws::KnobPosToSendLevel,  // 120
    &CControlLaws::KnobPosToSendLevel,  // 121
    &CControlLaws::KnobPosToSendLevel,  // 122
    &CControlLaws::KnobPosToSendLevel,  // 123
    &CControlLaws::KnobPosToSendLevel,  // 124
    &CControlLaws::KnobPosToSendLevel,  // 125
    &CControlLaws::KnobPosToSendLevel,  // 126
    &CControlLaws::KnobPosToSendLevel,  // 127
    &CControlLaws::KnobPosToSendLevel,  // 128
    &CControlLaws::KnobPosToSendLevel,  // 129
    &CControlLaws::KnobPosToSendLevel,  // 130
    &CControlLaws::KnobPosToSendLevel,  // 131
    &CControlLaws::KnobPosToSendLevel,  // 132
    &CControlLaws::KnobPosToSendLevel,  // 133
    &CControlLaws::KnobPosToSendLevel,  // 134
    &CControlLaws::KnobPosToSendLevel,  // 135
    &CControlLaws::PosToFloat,  // 136
    &CControlLaws::PosToFloat,  // 137
    &CControlLaws::PosToFloat,  // 138
    &CControlLaws::PosToFloat,  // 139
    &CControlLaws::PosToFloat,  // 140
    &CControlLaws::PosToFloat,  // 141
    &CControlLaws::PosToFloat,  // 142
    &CControlLaws::PosToFloat,  // 143
    &CControlLaws::PosToFloat,  // 144
    &CControlLaws::PosToFloat,  // 145
    &CControlLaws::PosToFloat,  // 146
    &CControlLaws::PosToFloat,  // 147
    &CControlLaws::PosToFloat,  // 148
    &CControlLaws::PosToFloat,  // 149
    &CControlLaws::PosToFloat,  // 150
    &CControlLaws::PosToFloat,  // 151
    &CControlLaws::PosToFloat,  // 152
    &CControlLaws::PosToFloat,  // 153
    &CControlLaws::PosToFloat,  // 154
    &CControlLaws::PosToFloat,  // 155
    &CControlLaws::PosToFloat,  // 156
    &CControlLaws::PosToFloat,  // 157
    &CControlLaws::PosToFloat,  // 158
    &CControlLaws::PosToFloat,  // 159
    &CControlLaws::PosToFloat,  // 160
    &CControlLaws::PosToFloat,  // 161
    &CControlLaws::PosToFloat,  // 162
    &CControlLaws::PosToFloat,  // 163
    &CControlLaws::PosToFloat,  // 164
    &CControlLaws::PosToFloat,  // 165
    &CControlLaws::PosToFloat,  // 166
    &CControlLaws::PosToFloat,  // 167
    &CControlLaws::PosToFloat,  // 168
    &CControlLaws::PosToFloat,  // 169
    &CControlLaws::PosToFloat,  // 170
    &CControlLaws::PosToFloat,  // 171
    &CControlLaws::PosToFloat,  // 172
    &CControlLaws::PosToFloat,  // 173
    &CControlLaws::PosToFloat,  // 174
    &CControlLaws::PosToFloat,  // 175
    &CControlLaws::PosToFloat,  // 176
    &CControlLaws::PosToFloat,  // 177
    &CControlLaws::PosToFloat,  // 178
    &CControlLaws::PosToFloat,  // 179
    &CControlLaws::PosToFloat,  // 180
    &CControlLaws::PosToFloat,  // 181
    &CControlLaws::PosToFloat,  // 182
    &CControlLaws::PosToFloat,  // 183
    &CControlLaws::FaderPosToLevel,  // 184
    &CControlLaws::FaderPosToLevel,  // 185
    &CControlLaws::FaderPosToLevel,  // 186
    &CControlLaws::FaderPosToLevel,  // 187
    &CControlLaws::FaderPosToLevel,  // 188
    &CControlLaws::FaderPosToLevel,  // 189
    &CControlLaws::FaderPosToLevel,  // 190
    &CControlLaws::FaderPosToLevel,  // 191
    &CControlLaws::FaderPosToLevel,  // 192
    &CControlLaws::FaderPosToLevel,  // 193
    &CControlLaws::FaderPosToLevel,  // 194
    &CControlLaws::FaderPosToLevel,  // 195
    &CControlLaws::FaderPosToLevel,  // 196
    &CControlLaws::FaderPosToLevel,  // 197
    &CControlLaws::FaderPosToLevel,  // 198
    &CControlLaws::FaderPosToLevel,  // 199
    &CControlLaws::FaderPosToLevel,  // 200
    &CControlLaws::FaderPosToLevel,  // 201
    &CControlLaws::FaderPosToLevel,  // 202
    &CControlLaws::FaderPosToLevel,  // 203
    &CControlLaws::FaderPosToLevel,  // 204
    &CControlLaws::FaderPosToLevel,  // 205
    &CControlLaws::FaderPosToLevel,  // 206
    &CControlLaws::FaderPosToLevel,  // 207
    &CControlLaws::FaderPosToLevel,  // 208
    &CControlLaws::FaderPosToLevel,  // 209
    &CControlLaws::FaderPosToLevel,  // 210
    &CControlLaws::FaderPosToLevel,  // 211
    &CControlLaws::FaderPosToLevel,  // 212
    &CControlLaws::FaderPosToLevel,  // 213
    &CControlLaws::FaderPosToLevel,  // 214
    &CControlLaws::FaderPosToLevel,  // 215
    &CControlLaws::FaderPosToLevel,  // 216
    &CControlLaws::FaderPosToLevel,  // 217
    &CControlLaws::FaderPosToLevel,  // 218
    &CControlLaws::FaderPosToLevel,  // 219
    &CControlLaws::FaderPosToLevel,  // 220
    &CControlLaws::FaderPosToLevel,  // 221
    &CControlLaws::FaderPosToLevel,  // 222
    &CControlLaws::FaderPosToLevel,  // 223
    &CControlLaws::FaderPosToLevel,  // 224
    &CControlLaws::FaderPosToLevel,  // 225
    &CControlLaws::FaderPosToLevel,  // 226
    &CControlLaws::FaderPosToLevel,  // 227
    &CControlLaws::FaderPosToLevel,  // 228
    &CControlLaws::FaderPosToLevel,  // 229
    &CControlLaws::FaderPosToLevel,  // 230
    &CControlLaws::FaderPosToLevel,  // 231
    &CControlLaws::FaderPosToLevel,  // 232
    &CControlLaws::FaderPosToLevel,  // 233
    &CControlLaws::FaderPosToLevel,  // 234
    &CControlLaws::FaderPosToLevel,  // 235
    &CControlLaws::FaderPosToLevel,  // 236
    &CControlLaws::FaderPosToLevel,  // 237
    &CControlLaws::FaderPosToLevel,  // 238
    &CControlLaws::FaderPosToLevel,  // 239
    &CControlLaws::FaderPosToLevel,  // 240
    &CControlLaws::FaderPosToLevel,  // 241
    &CControlLaws::FaderPosToLevel,  // 242
    &CControlLaws::FaderPosToLevel,  // 243
    &CControlLaws::FaderPosToLevel,  // 244
    &CControlLaws::FaderPosToLevel,  // 245
    &CControlLaws::FaderPosToLevel,  // 246
    &CControlLaws::FaderPosToLevel,  // 247
    &CControlLaws::FaderPosToLevel,  // 248
    &CControlLaws::FaderPosToLevel,  // 249
    &CControlLaws::FaderPosToLevel,  // 250
    &CControlLaws::FaderPosToLevel,  // 251
    &CControlLaws::FaderPosToLevel,  // 252
    &CControlLaws::FaderPosToLevel,  // 253
    &CControlLaws::FaderPosToLevel,  // 254
    &CControlLaws::FaderPosToLevel,  // 255
    &CControlLaws::FaderPosToLevel,  // 256
    &CControlLaws::FaderPosToLevel,  // 257
    &CControlLaws::FaderPosToLevel,  // 258
    &CControlLaws::FaderPosToLevel,  // 259
    &CControlLaws::FaderPosToLevel,  // 260
    &CControlLaws::FaderPosToLevel,  // 261
    &CControlLaws::FaderPosToLevel,  // 262
    &CControlLaws::FaderPosToLevel,  // 263
    &CControlLaws::FaderPosToLevel,  // 264
    &CControlLaws::FaderPosToLevel,  // 265
    &CControlLaws::FaderPosToLevel,  // 266
    &CControlLaws::FaderPosToLevel,  // 267
    &CControlLaws::FaderPosToLevel,  // 268
    &CControlLaws::FaderPosToLevel,  // 269
    &CControlLaws::FaderPosToLevel,  // 270
    &CControlLaws::FaderPosToLevel,  // 271
    &CControlLaws::FaderPosToLevel,  // 272
    &CControlLaws::FaderPosToLevel,  // 273
    &CControlLaws::FaderPosToLevel,  // 274
    &CControlLaws::FaderPosToLevel,  // 275
    &CControlLaws::FaderPosToLevel,  // 276
    &CControlLaws::FaderPosToLevel,  // 277
    &CControlLaws::FaderPosToLevel,  // 278
    &CControlLaws::FaderPosToLevel,  // 279
};
const tControlLaw catFaderConversions[2] = {
    &CControlLaws::FaderPosToLevel,  // 0
    &CControlLaws::FaderPosToLevel,  // 1
};
const int32_t cnIntegerParamMinValues[23] = {
    INT32_MIN, INT32_MIN, 0, INT32_MIN, INT32_MIN, INT32_MIN,
    0, INT32_MIN, INT32_MIN, INT32_MIN, 0, -1,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    0, INT32_MIN, 0, 0, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[23] = {
    INT32_MAX, INT32_MAX, 3, INT32_MAX, INT32_MAX, INT32_MAX,
    4, INT32_MAX, INT32_MAX, INT32_MAX, 2, 31,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    5, INT32_MAX, 2, 3, INT32_MAX,
};
}  // namespace MicInputParameters

// 2 enVirtualAuxReturns
namespace AuxReturnParameters {
const tControlLaw catRotaryConversions[264] = {
    &CControlLaws::PosToFloat,  // 0
    &CControlLaws::PosToFloat,  // 1
    &CControlLaws::PosToFloat,  // 2
    &CControlLaws::PosToFloat,  // 3
    &CControlLaws::PosToFloat,  // 4
    &CControlLaws::PosToFloat,  // 5
    &CControlLaws::KnobPosToSubLevel,  // 6
    &CControlLaws::KnobPosToSendLevel,  // 7
    &CControlLaws::KnobPosToSendLevel,  // 8
    &CControlLaws::KnobPosToSendLevel,  // 9
    &CControlLaws::KnobPosToSendLevel,  // 10
    &CControlLaws::KnobPosToSendLevel,  // 11
    &CControlLaws::KnobPosToSendLevel,  // 12
    &CControlLaws::KnobPosToSendLevel,  // 13
    &CControlLaws::KnobPosToSendLevel,  // 14
    &CControlLaws::KnobPosToSendLevel,  // 15
    &CControlLaws::KnobPosToSendLevel,  // 16
    &CControlLaws::KnobPosToSendLevel,  // 17
    &CControlLaws::KnobPosToSendLevel,  // 18
    &CControlLaws::KnobPosToSendLevel,  // 19
    &CControlLaws::KnobPosToSendLevel,  // 20
    &CControlLaws::KnobPosToSendLevel,  // 21
    &CControlLaws::KnobPosToSendLevel,  // 22
    &CControlLaws::KnobPosToSendLevel,  // 23
    &CControlLaws::KnobPosToSendLevel,  // 24
    &CControlLaws::KnobPosToSendLevel,  // 25
    &CControlLaws::KnobPosToSendLevel,  // 26
    &CControlLaws::KnobPosToSendLevel,  // 27
    &CControlLaws::KnobPosToSendLevel,  // 28
    &CControlLaws::KnobPosToSendLevel,  // 29
    &CControlLaws::KnobPosToSendLevel,  // 30
    &CControlLaws::KnobPosToSendLevel,  // 31
    &CControlLaws::KnobPosToSendLevel,  // 32
    &CControlLaws::KnobPosToSendLevel,  // 33
    &CControlLaws::KnobPosToSendLevel,  // 34
    &CControlLaws::KnobPosToSendLevel,  // 35
    &CControlLaws::KnobPosToSendLevel,  // 36
    &CControlLaws::KnobPosToSendLevel,  // 37
    &CControlLaws::KnobPosToSendLevel,  // 38
    &CControlLaws::KnobPosToSendLevel,  // 39
    &CControlLaws::KnobPosToSendLevel,  // 40
    &CControlLaws::KnobPosToSendLevel,  // 41
    &CControlLaws::KnobPosToSendLevel,  // 42
    &CControlLaws::KnobPosToSendLevel,  // 43
    &CControlLaws::KnobPosToSendLevel,  // 44
    &CControlLaws::KnobPosToSendLevel,  // 45
    &CControlLaws::KnobPosToSendLevel,  // 46
    &CControlLaws::KnobPosToSendLevel,  // 47
    &CControlLaws::KnobPosToSendLevel,  // 48
    &CControlLaws::KnobPosToSendLevel,  // 49
    &CControlLaws::KnobPosToSendLevel,  // 50
    &CControlLaws::KnobPosToSendLevel,  // 51
    &CControlLaws::KnobPosToSendLevel,  // 52
    &CControlLaws::KnobPosToSendLevel,  // 53
    &CControlLaws::KnobPosToSendLevel,  // 54
    &CControlLaws::KnobPosToSendLevel,  // 55
    &CControlLaws::KnobPosToSendLevel,  // 56
    &CControlLaws::KnobPosToSendLevel,  // 57
    &CControlLaws::KnobPosToSendLevel,  // 58
    &CControlLaws::KnobPosToSendLevel,  // 59
    &CControlLaws::KnobPosToSendLevel,  // 60
    &CControlLaws::KnobPosToSendLevel,  // 61
    &CControlLaws::KnobPosToSendLevel,  // 62
    &CControlLaws::KnobPosToSendLevel,  // 63
    &CControlLaws::KnobPosToSendLevel,  // 64
    &CControlLaws::KnobPosToSendLevel,  // 65
    &CControlLaws::KnobPosToSendLevel,  // 66
    &CControlLaws::KnobPosToSendLevel,  // 67
    &CControlLaws::KnobPosToSendLevel,  // 68
    &CControlLaws::KnobPosToSendLevel,  // 69
    &CControlLaws::KnobPosToSendLevel,  // 70
    &CControlLaws::KnobPosToSendLevel,  // 71
    &CControlLaws::KnobPosToSendLevel,  // 72
    &CControlLaws::KnobPosToSendLevel,  // 73
    &CControlLaws::KnobPosToSendLevel,  // 74
    &CControlLaws::KnobPosToSendLevel,  // 75
    &CControlLaws::KnobPosToSendLevel,  // 76
    &CControlLaws::KnobPosToSendLevel,  // 77
    &CControlLaws::KnobPosToSendLevel,  // 78
    &CControlLaws::KnobPosToSendLevel,  // 79
    &CControlLaws::KnobPosToSendLevel,  // 80
    &CControlLaws::KnobPosToSendLevel,  // 81
    &CControlLaws::KnobPosToSendLevel,  // 82
    &CControlLaws::KnobPosToSendLevel,  // 83
    &CControlLaws::KnobPosToSendLevel,  // 84
    &CControlLaws::KnobPosToSendLevel,  // 85
    &CControlLaws::KnobPosToSendLevel,  // 86
    &CControlLaws::KnobPosToSendLevel,  // 87
    &CControlLaws::KnobPosToSendLevel,  // 88
    &CControlLaws::KnobPosToSendLevel,  // 89
    &CControlLaws::KnobPosToSendLevel,  // 90
    &CControlLaws::KnobPosToSendLevel,  // 91
    &CControlLaws::KnobPosToSendLevel,  // 92
    &CControlLaws::KnobPosToSendLevel,  // 93
    &CControlLaws::KnobPosToSendLevel,  // 94
    &CControlLaws::KnobPosToSendLevel,  // 95
    &CControlLaws::KnobPosToSendLevel,  // 96
    &CControlLaws::KnobPosToSendLevel,  // 97
    &CControlLaws::KnobPosToSendLevel,  // 98
    &CControlLaws::KnobPosToSendLevel,  // 99
    &CControlLaws::KnobPosToSendLevel,  // 100
    &CControlLaws::KnobPosToSendLevel,  // 101
    &CControlLaws::KnobPosToSendLevel,  // 102
    &CControlLaws::PosToFloat,  // 103
    &CControlLaws::PosToFloat,  // 104
    &CControlLaws::PosToFloat,  // 105
    &CControlLaws::PosToFloat,  // 106
    &CControlLaws::PosToFloat,  // 107
    &CControlLaws::PosToFloat,  // 108
    &CControlLaws::PosToFloat,  // 109
    &CControlLaws::PosToFloat,  // 110
    &CControlLaws::PosToFloat,  // 111
    &CControlLaws::PosToFloat,  // 112
    &CControlLaws::PosToFloat,  // 113
    &CControlLaws::PosToFloat,  // 114
    &CControlLaws::PosToFloat,  // 115
    &CControlLaws::PosToFloat,  // 116
    &CControlLaws::PosToFloat,  // 117
    &CControlLaws::PosToFloat,  // 118
    &CControlLaws::PosToFloat,  // 119
    &CControlLaws::PosToFloat,  // 120
    &CControlLaws::PosToFloat,  // 121
    &CControlLaws::PosToFloat,  // 122
    &CControlLaws::PosToFloat,  // 123
    &CControlLaws::PosToFloat,  // 124
    &CControlLaws::PosToFloat,  // 125
    &CControlLaws::PosToFloat,  // 126
    &CControlLaws::PosToFloat,  // 127
    &CControlLaws::PosToFloat,  // 128
    &CControlLaws::PosToFloat,  // 129
    &CControlLaws::PosToFloat,  // 130
    &CControlLaws::PosToFloat,  // 131
    &CControlLaws::PosToFloat,  // 132
    &CControlLaws::PosToFloat,  // 133
    &CControlLaws::PosToFloat,  // 134
    &CControlLaws::PosToFloat,  // 135
    &CControlLaws::PosToFloat,  // 136
    &CControlLaws::PosToFloat,  // 137
    &CControlLaws::PosToFloat,  // 138
    &CControlLaws::PosToFloat,  // 139
    &CControlLaws::PosToFloat,  // 140
    &CControlLaws::PosToFloat,  // 141
    &CControlLaws::PosToFloat,  // 142
    &CControlLaws::PosToFloat,  // 143
    &CControlLaws::PosToFloat,  // 144
    &CControlLaws::PosToFloat,  // 145
    &CControlLaws::PosToFloat,  // 146
    &CControlLaws::PosToFloat,  // 147
    &CControlLaws::PosToFloat,  // 148
    &CControlLaws::PosToFloat,  // 149
    &CControlLaws::PosToFloat,  // 150
    &CControlLaws::KnobPosToMicSplitGain,  // 151
    &CControlLaws::KnobPosToMicSplitGain,  // 152
    &CControlLaws::KnobPosToGainTrim,  // 153
    &CControlLaws::KnobPosToInputDelay,  // 154
    &CControlLaws::KnobPosToEQGain,  // 155
    &CControlLaws::KnobPosToEQGain,  // 156
    &CControlLaws::KnobPosToEQGain,  // 157
    &CControlLaws::KnobPosToEQGain,  // 158
    &CControlLaws::KnobPosToEQBassFreq,  // 159
    &CControlLaws::KnobPosToEQLowMidFreq,  // 160
    &CControlLaws::KnobPosToEQUpperMidFreq,  // 161
    &CControlLaws::KnobPosToEQTrebleFreq,  // 162
    &CControlLaws::KnobPosToEQBandwidth,  // 163
    &CControlLaws::KnobPosToEQBandwidth,  // 164
    &CControlLaws::KnobPosToEQBandwidth,  // 165
    &CControlLaws::KnobPosToEQBandwidth,  // 166
    &CControlLaws::FaderPosToLevel,  // 167
    &CControlLaws::FaderPosToLevel,  // 168
    &CControlLaws::FaderPosToLevel,  // 169
    &CControlLaws::FaderPosToLevel,  // 170
    &CControlLaws::FaderPosToLevel,  // 171
    &CControlLaws::FaderPosToLevel,  // 172
    &CControlLaws::FaderPosToLevel,  // 173
    &CControlLaws::FaderPosToLevel,  // 174
    &CControlLaws::FaderPosToLevel,  // 175
    &CControlLaws::FaderPosToLevel,  // 176
    &CControlLaws::FaderPosToLevel,  // 177
    &CControlLaws::FaderPosToLevel,  // 178
    &CControlLaws::FaderPosToLevel,  // 179
    &CControlLaws::FaderPosToLevel,  // 180
    &CControlLaws::FaderPosToLevel,  // 181
    &CControlLaws::FaderPosToLevel,  // 182
    &CControlLaws::FaderPosToLevel,  // 183
    &CControlLaws::FaderPosToLevel,  // 184
    &CControlLaws::FaderPosToLevel,  // 185
    &CControlLaws::FaderPosToLevel,  // 186
    &CControlLaws::FaderPosToLevel,  // 187
    &CControlLaws::FaderPosToLevel,  // 188
    &CControlLaws::FaderPosToLevel,  // 189
    &CControlLaws::FaderPosToLevel,  // 190
    &CControlLaws::FaderPosToLevel,  // 191
    &CControlLaws::FaderPosToLevel,  // 192
    &CControlLaws::FaderPosToLevel,  // 193
    &CControlLaws::FaderPosToLevel,  // 194
    &CControlLaws::FaderPosToLevel,  // 195
    &CControlLaws::FaderPosToLevel,  // 196
    &CControlLaws::FaderPosToLevel,  // 197
    &CControlLaws::FaderPosToLevel,  // 198
    &CControlLaws::FaderPosToLevel,  // 199
    &CControlLaws::FaderPosToLevel,  // 200
    &CControlLaws::FaderPosToLevel,  // 201
    &CControlLaws::FaderPosToLevel,  // 202
    &CControlLaws::FaderPosToLevel,  // 203
    &CControlLaws::FaderPosToLevel,  // 204
    &CControlLaws::FaderPosToLevel,  // 205
    &CControlLaws::FaderPosToLevel,  // 206
    &CControlLaws::FaderPosToLevel,  // 207
    &CControlLaws::FaderPosToLevel,  // 208
    &CControlLaws::FaderPosToLevel,  // 209
    &CControlLaws::FaderPosToLevel,  // 210
    &CControlLaws::FaderPosToLevel,  // 211
    &CControlLaws::FaderPosToLevel,  // 212
    &CControlLaws::FaderPosToLevel,  // 213
    &CControlLaws::FaderPosToLevel,  // 214
    &CControlLaws::FaderPosToLevel,  // 215
    &CControlLaws::FaderPosToLevel,  // 216
    &CControlLaws::FaderPosToLevel,  // 217
    &CControlLaws::FaderPosToLevel,  // 218
    &CControlLaws::FaderPosToLevel,  // 219
    &CControlLaws::FaderPosToLevel,  // 220
    &CControlLaws::FaderPosToLevel,  // 221
    &CControlLaws::FaderPosToLevel,  // 222
    &CControlLaws::FaderPosToLevel,  // 223
    &CControlLaws::FaderPosToLevel,  // 224
    &CControlLaws::FaderPosToLevel,  // 225
    &CControlLaws::FaderPosToLevel,  // 226
    &CControlLaws::FaderPosToLevel,  // 227
    &CControlLaws::FaderPosToLevel,  // 228
    &CControlLaws::FaderPosToLevel,  // 229
    &CControlLaws::FaderPosToLevel,  // 230
    &CControlLaws::FaderPosToLevel,  // 231
    &CControlLaws::FaderPosToLevel,  // 232
    &CControlLaws::FaderPosToLevel,  // 233
    &CControlLaws::FaderPosToLevel,  // 234
    &CControlLaws::FaderPosToLevel,  // 235
    &CControlLaws::FaderPosToLevel,  // 236
    &CControlLaws::FaderPosToLevel,  // 237
    &CControlLaws::FaderPosToLevel,  // 238
    &CControlLaws::FaderPosToLevel,  // 239
    &CControlLaws::FaderPosToLevel,  // 240
    &CControlLaws::FaderPosToLevel,  // 241
    &CControlLaws::FaderPosToLevel,  // 242
    &CControlLaws::FaderPosToLevel,  // 243
    &CControlLaws::FaderPosToLevel,  // 244
    &CControlLaws::FaderPosToLevel,  // 245
    &CControlLaws::FaderPosToLevel,  // 246
    &CControlLaws::FaderPosToLevel,  // 247
    &CControlLaws::FaderPosToLevel,  // 248
    &CControlLaws::FaderPosToLevel,  // 249
    &CControlLaws::FaderPosToLevel,  // 250
    &CControlLaws::FaderPosToLevel,  // 251
    &CControlLaws::FaderPosToLevel,  // 252
    &CControlLaws::FaderPosToLevel,  // 253
    &CControlLaws::FaderPosToLevel,  // 254
    &CControlLaws::FaderPosToLevel,  // 255
    &CControlLaws::FaderPosToLevel,  // 256
    &CControlLaws::FaderPosToLevel,  // 257
    &CControlLaws::FaderPosToLevel,  // 258
    &CControlLaws::FaderPosToLevel,  // 259
    &CControlLaws::FaderPosToLevel,  // 260
    &CControlLaws::FaderPosToLevel,  // 261
    &CControlLaws::FaderPosToLevel,  // 262
    &CControlLaws::FaderPosToLevel,  // 263
};
const tControlLaw catFaderConversions[2] = {
    &CControlLaws::FaderPosToLevel,  // 0
    &CControlLaws::FaderPosToLevel,  // 1
};
const int32_t cnIntegerParamMinValues[17] = {
    0, INT32_MIN, INT32_MIN, INT32_MIN, -1, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, 0, INT32_MIN, INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[17] = {
    3, INT32_MAX, INT32_MAX, INT32_MAX, 31, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, 5, INT32_MAX, INT32_MAX, INT32_MAX,
};
}  // namespace AuxReturnParameters

// 3 enVirtualSubMixes
namespace SubMixParameters {
const tControlLaw catRotaryConversions[102] = {
    &CControlLaws::KnobPosToBusTrim,  // 0
    &CControlLaws::FaderPosToLevel,  // 1
    &CControlLaws::KnobPosToBusDelay,  // 2
    &CControlLaws::PosToFloat,  // 3
    &CControlLaws::PosToFloat,  // 4
    &CControlLaws::PosToFloat,  // 5
    &CControlLaws::PosToFloat,  // 6
    &CControlLaws::PosToFloat,  // 7
    &CControlLaws::PosToFloat,  // 8
    &CControlLaws::KnobPosToSubLevel,  // 9
    &CControlLaws::KnobPosToMakeUpGain,  // 10
    &CControlLaws::KnobPosToCompThreshold,  // 11
    &CControlLaws::KnobPosToRatio,  // 12
    &CControlLaws::KnobPosToCompAttackTime,  // 13
    &CControlLaws::KnobPosToCompReleaseTime,  // 14
    &CControlLaws::KnobPosToSidechainFreq,  // 15
    &CControlLaws::KnobPosToRange,  // 16
    &CControlLaws::KnobPosToSoftClip,  // 17
    &CControlLaws::KnobPosToEQGain,  // 18
    &CControlLaws::KnobPosToEQGain,  // 19
    &CControlLaws::KnobPosToEQGain,  // 20
    &CControlLaws::KnobPosToEQGain,  // 21
    &CControlLaws::KnobPosToEQGain,  // 22
    &CControlLaws::KnobPosToEQGain,  // 23
    &CControlLaws::KnobPosToOutputEQFreq,  // 24
    &CControlLaws::KnobPosToOutputEQFreq,  // 25
    &CControlLaws::KnobPosToOutputEQFreq,  // 26
    &CControlLaws::KnobPosToOutputEQFreq,  // 27
    &CControlLaws::KnobPosToOutputEQFreq,  // 28
    &CControlLaws::KnobPosToOutputEQFreq,  // 29
    &CControlLaws::KnobPosToEQBandwidth,  // 30
    &CControlLaws::KnobPosToEQBandwidth,  // 31
    &CControlLaws::KnobPosToEQBandwidth,  // 32
    &CControlLaws::KnobPosToEQBandwidth,  // 33
    &CControlLaws::KnobPosToEQBandwidth,  // 34
    &CControlLaws::KnobPosToEQBandwidth,  // 35
    &CControlLaws::KnobPosToSendLevel,  // 36
    &CControlLaws::KnobPosToSendLevel,  // 37
    &CControlLaws::KnobPosToSendLevel,  // 38
    &CControlLaws::KnobPosToSendLevel,  // 39
    &CControlLaws::KnobPosToSendLevel,  // 40
    &CControlLaws::KnobPosToSendLevel,  // 41
    &CControlLaws::KnobPosToSendLevel,  // 42
    &CControlLaws::KnobPosToSendLevel,  // 43
    &CControlLaws::KnobPosToSendLevel,  // 44
    &CControlLaws::KnobPosToSendLevel,  // 45
    &CControlLaws::KnobPosToSendLevel,  // 46
    &CControlLaws::KnobPosToSendLevel,  // 47
    &CControlLaws::KnobPosToSendLevel,  // 48
    &CControlLaws::KnobPosToSendLevel,  // 49
    &CControlLaws::KnobPosToSendLevel,  // 50
    &CControlLaws::KnobPosToSendLevel,  // 51
    &CControlLaws::KnobPosToSendLevel,  // 52
    &CControlLaws::KnobPosToSendLevel,  // 53
    &CControlLaws::KnobPosToSendLevel,  // 54
    &CControlLaws::KnobPosToSendLevel,  // 55
    &CControlLaws::KnobPosToSendLevel,  // 56
    &CControlLaws::KnobPosToSendLevel,  // 57
    &CControlLaws::KnobPosToSendLevel,  // 58
    &CControlLaws::KnobPosToSendLevel,  // 59
    &CControlLaws::PosToFloat,  // 60
    &CControlLaws::PosToFloat,  // 61
    &CControlLaws::PosToFloat,  // 62
    &CControlLaws::PosToFloat,  // 63
    &CControlLaws::PosToFloat,  // 64
    &CControlLaws::PosToFloat,  // 65
    &CControlLaws::PosToFloat,  // 66
    &CControlLaws::PosToFloat,  // 67
    &CControlLaws::PosToFloat,  // 68
    &CControlLaws::PosToFloat,  // 69
    &CControlLaws::PosToFloat,  // 70
    &CControlLaws::PosToFloat,  // 71
    &CControlLaws::FaderPosToLevel,  // 72
    &CControlLaws::KnobPosToGEQLPFreq,  // 73
    &CControlLaws::KnobPosToGEQHPFreq,  // 74
    &CControlLaws::KnobPosToGEQLowNotchFreq,  // 75
    &CControlLaws::KnobPosToGEQHighNotchFreq,  // 76
    &CControlLaws::FaderPosToLevel,  // 77
    &CControlLaws::FaderPosToLevel,  // 78
    &CControlLaws::FaderPosToLevel,  // 79
    &CControlLaws::FaderPosToLevel,  // 80
    &CControlLaws::FaderPosToLevel,  // 81
    &CControlLaws::FaderPosToLevel,  // 82
    &CControlLaws::FaderPosToLevel,  // 83
    &CControlLaws::FaderPosToLevel,  // 84
    &CControlLaws::FaderPosToLevel,  // 85
    &CControlLaws::FaderPosToLevel,  // 86
    &CControlLaws::FaderPosToLevel,  // 87
    &CControlLaws::FaderPosToLevel,  // 88
    &CControlLaws::FaderPosToLevel,  // 89
    &CControlLaws::FaderPosToLevel,  // 90
    &CControlLaws::FaderPosToLevel,  // 91
    &CControlLaws::FaderPosToLevel,  // 92
    &CControlLaws::FaderPosToLevel,  // 93
    &CControlLaws::FaderPosToLevel,  // 94
    &CControlLaws::FaderPosToLevel,  // 95
    &CControlLaws::FaderPosToLevel,  // 96
    &CControlLaws::FaderPosToLevel,  // 97
    &CControlLaws::FaderPosToLevel,  // 98
    &CControlLaws::FaderPosToLevel,  // 99
    &CControlLaws::FaderPosToLevel,  // 100
    &CControlLaws::FaderPosToLevel,  // 101
};
const tControlLaw catFaderConversions[2] = {
    &CControlLaws::FaderPosToLevel,  // 0
    &CControlLaws::FaderPosToLevel,  // 1
};
const int32_t cnIntegerParamMinValues[16] = {
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, -1, INT32_MIN,
    0, INT32_MIN, 0, 0,
};
const int32_t cnIntegerParamMaxValues[16] = {
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, 35, INT32_MAX,
    5, INT32_MAX, 2, 3,
};
}  // namespace SubMixParameters

// 4 enVirtualMasters
namespace MasterParameters {
const tControlLaw catRotaryConversions[101] = {
    &CControlLaws::KnobPosToBusTrim,  // 0
    &CControlLaws::FaderPosToLevel,  // 1
    &CControlLaws::KnobPosToBusDelay,  // 2
    &CControlLaws::PosToFloat,  // 3
    &CControlLaws::PosToFloat,  // 4
    &CControlLaws::PosToFloat,  // 5
    &CControlLaws::PosToFloat,  // 6
    &CControlLaws::PosToFloat,  // 7
    &CControlLaws::PosToFloat,  // 8
    &CControlLaws::KnobPosToSubLevel,  // 9
    &CControlLaws::KnobPosToEQGain,  // 10
    &CControlLaws::KnobPosToEQGain,  // 11
    &CControlLaws::KnobPosToEQGain,  // 12
    &CControlLaws::KnobPosToEQGain,  // 13
    &CControlLaws::KnobPosToEQGain,  // 14
    &CControlLaws::KnobPosToEQGain,  // 15
    &CControlLaws::KnobPosToOutputEQFreq,  // 16
    &CControlLaws::KnobPosToOutputEQFreq,  // 17
    &CControlLaws::KnobPosToOutputEQFreq,  // 18
    &CControlLaws::KnobPosToOutputEQFreq,  // 19
    &CControlLaws::KnobPosToOutputEQFreq,  // 20
    &CControlLaws::KnobPosToOutputEQFreq,  // 21
    &CControlLaws::KnobPosToEQBandwidth,  // 22
    &CControlLaws::KnobPosToEQBandwidth,  // 23
    &CControlLaws::KnobPosToEQBandwidth,  // 24
    &CControlLaws::KnobPosToEQBandwidth,  // 25
    &CControlLaws::KnobPosToEQBandwidth,  // 26
    &CControlLaws::KnobPosToEQBandwidth,  // 27
    &CControlLaws::KnobPosToMakeUpGain,  // 28
    &CControlLaws::KnobPosToCompThreshold,  // 29
    &CControlLaws::KnobPosToRatio,  // 30
    &CControlLaws::KnobPosToCompAttackTime,  // 31
    &CControlLaws::KnobPosToCompReleaseTime,  // 32
    &CControlLaws::KnobPosToSidechainFreq,  // 33
    &CControlLaws::KnobPosToRange,  // 34
    &CControlLaws::KnobPosToSoftClip,  // 35
    &CControlLaws::FaderPosToLevel,  // 36
    &CControlLaws::KnobPosToGEQLPFreq,  // 37
    &CControlLaws::KnobPosToGEQHPFreq,  // 38
    &CControlLaws::KnobPosToGEQLowNotchFreq,  // 39
    &CControlLaws::KnobPosToGEQHighNotchFreq,  // 40
    &CControlLaws::KnobPosToSendLevel,  // 41
    &CControlLaws::KnobPosToSendLevel,  // 42
    &CControlLaws::KnobPosToSendLevel,  // 43
    &CControlLaws::KnobPosToSendLevel,  // 44
    &CControlLaws::KnobPosToSendLevel,  // 45
    &CControlLaws::KnobPosToSendLevel,  // 46
    &CControlLaws::KnobPosToSendLevel,  // 47
    &CControlLaws::KnobPosToSendLevel,  // 48
    &CControlLaws::KnobPosToSendLevel,  // 49
    &CControlLaws::KnobPosToSendLevel,  // 50
    &CControlLaws::KnobPosToSendLevel,  // 51
    &CControlLaws::KnobPosToSendLevel,  // 52
    &CControlLaws::KnobPosToSendLevel,  // 53
    &CControlLaws::KnobPosToSendLevel,  // 54
    &CControlLaws::KnobPosToSendLevel,  // 55
    &CControlLaws::KnobPosToSendLevel,  // 56
    &CControlLaws::KnobPosToSendLevel,  // 57
    &CControlLaws::KnobPosToSendLevel,  // 58
    &CControlLaws::KnobPosToSendLevel,  // 59
    &CControlLaws::KnobPosToSendLevel,  // 60
    &CControlLaws::KnobPosToSendLevel,  // 61
    &CControlLaws::KnobPosToSendLevel,  // 62
    &CControlLaws::KnobPosToSendLevel,  // 63
    &CControlLaws::KnobPosToSendLevel,  // 64
    &CControlLaws::PosToFloat,  // 65
    &CControlLaws::PosToFloat,  // 66
    &CControlLaws::PosToFloat,  // 67
    &CControlLaws::PosToFloat,  // 68
    &CControlLaws::PosToFloat,  // 69
    &CControlLaws::PosToFloat,  // 70
    &CControlLaws::PosToFloat,  // 71
    &CControlLaws::PosToFloat,  // 72
    &CControlLaws::PosToFloat,  // 73
    &CControlLaws::PosToFloat,  // 74
    &CControlLaws::PosToFloat,  // 75
    &CControlLaws::PosToFloat,  // 76
    &CControlLaws::FaderPosToLevel,  // 77
    &CControlLaws::FaderPosToLevel,  // 78
    &CControlLaws::FaderPosToLevel,  // 79
    &CControlLaws::FaderPosToLevel,  // 80
    &CControlLaws::FaderPosToLevel,  // 81
    &CControlLaws::FaderPosToLevel,  // 82
    &CControlLaws::FaderPosToLevel,  // 83
    &CControlLaws::FaderPosToLevel,  // 84
    &CControlLaws::FaderPosToLevel,  // 85
    &CControlLaws::FaderPosToLevel,  // 86
    &CControlLaws::FaderPosToLevel,  // 87
    &CControlLaws::FaderPosToLevel,  // 88
    &CControlLaws::FaderPosToLevel,  // 89
    &CControlLaws::FaderPosToLevel,  // 90
    &CControlLaws::FaderPosToLevel,  // 91
    &CControlLaws::FaderPosToLevel,  // 92
    &CControlLaws::FaderPosToLevel,  // 93
    &CControlLaws::FaderPosToLevel,  // 94
    &CControlLaws::FaderPosToLevel,  // 95
    &CControlLaws::FaderPosToLevel,  // 96
    &CControlLaws::FaderPosToLevel,  // 97
    &CControlLaws::FaderPosToLevel,  // 98
    &CControlLaws::FaderPosToLevel,  // 99
    &CControlLaws::FaderPosToLevel,  // 100
};
const tControlLaw catFaderConversions[2] = {
    &CControlLaws::FaderPosToLevel,  // 0
    &CControlLaws::FaderPosToLevel,  // 1
};
const int32_t cnIntegerParamMinValues[15] = {
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, -1, INT32_MIN,
    0, INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[15] = {
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, 35, INT32_MAX,
    5, INT32_MAX, INT32_MAX,
};
}  // namespace MasterParameters

// 5 enVirtualMainOuts
namespace MainOutParameters {
const tControlLaw catRotaryConversions[35] = {
    &CControlLaws::KnobPosToBusTrim,  // 0
    &CControlLaws::FaderPosToLevel,  // 1
    &CControlLaws::KnobPosToBusDelay,  // 2
    &CControlLaws::KnobPosToEQGain,  // 3
    &CControlLaws::KnobPosToEQGain,  // 4
    &CControlLaws::KnobPosToEQGain,  // 5
    &CControlLaws::KnobPosToEQGain,  // 6
    &CControlLaws::KnobPosToEQGain,  // 7
    &CControlLaws::KnobPosToEQGain,  // 8
    &CControlLaws::KnobPosToOutputEQFreq,  // 9
    &CControlLaws::KnobPosToOutputEQFreq,  // 10
    &CControlLaws::KnobPosToOutputEQFreq,  // 11
    &CControlLaws::KnobPosToOutputEQFreq,  // 12
    &CControlLaws::KnobPosToOutputEQFreq,  // 13
    &CControlLaws::KnobPosToOutputEQFreq,  // 14
    &CControlLaws::KnobPosToEQBandwidth,  // 15
    &CControlLaws::KnobPosToEQBandwidth,  // 16
    &CControlLaws::KnobPosToEQBandwidth,  // 17
    &CControlLaws::KnobPosToEQBandwidth,  // 18
    &CControlLaws::KnobPosToEQBandwidth,  // 19
    &CControlLaws::KnobPosToEQBandwidth,  // 20
    &CControlLaws::KnobPosToMakeUpGain,  // 21
    &CControlLaws::KnobPosToCompThreshold,  // 22
    &CControlLaws::KnobPosToRatio,  // 23
    &CControlLaws::KnobPosToCompAttackTime,  // 24
    &CControlLaws::KnobPosToCompReleaseTime,  // 25
    &CControlLaws::KnobPosToSidechainFreq,  // 26
    &CControlLaws::KnobPosToRange,  // 27
    &CControlLaws::KnobPosToSoftClip,  // 28
    &CControlLaws::FaderPosToLevel,  // 29
    &CControlLaws::KnobPosToGEQLPFreq,  // 30
    &CControlLaws::KnobPosToGEQHPFreq,  // 31
    &CControlLaws::KnobPosToGEQLowNotchFreq,  // 32
    &CControlLaws::KnobPosToGEQHighNotchFreq,  // 33
    &CControlLaws::FaderPosToLevel,  // 34
};
const tControlLaw catFaderConversions[2] = {
    &CControlLaws::FaderPosToLevel,  // 0
    &CControlLaws::FaderPosToLevel,  // 1
};
const int32_t cnIntegerParamMinValues[13] = {
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, -1, INT32_MIN,
    0,
};
const int32_t cnIntegerParamMaxValues[13] = {
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, 35, INT32_MAX,
    5,
};
}  // namespace MainOutParameters

// 6 enVirtualMonitors
namespace MonitorsParameters {
const tControlLaw catRotaryConversions[112] = {
    &CControlLaws::FaderPosToLevel,  // 0
    &CControlLaws::FaderPosToLevel,  // 1
    &CControlLaws::FaderPosToLevel,  // 2
    &CControlLaws::KnobPosToTalkMicComp,  // 3
    &CControlLaws::FaderPosToLevel,  // 4
    &CControlLaws::FaderPosToLevel,  // 5
    &CControlLaws::KnobPosToTGFrequency,  // 6
    &CControlLaws::KnobPosToBusDelay,  // 7
    &CControlLaws::KnobPosToBusDelay,  // 8
    &CControlLaws::KnobPosToGEQGain,  // 9
    &CControlLaws::KnobPosToGEQGain,  // 10
    &CControlLaws::KnobPosToGEQGain,  // 11
    &CControlLaws::KnobPosToGEQGain,  // 12
    &CControlLaws::KnobPosToGEQGain,  // 13
    &CControlLaws::KnobPosToGEQGain,  // 14
    &CControlLaws::KnobPosToGEQGain,  // 15
    &CControlLaws::KnobPosToGEQGain,  // 16
    &CControlLaws::KnobPosToGEQGain,  // 17
    &CControlLaws::KnobPosToGEQGain,  // 18
    &CControlLaws::KnobPosToGEQGain,  // 19
    &CControlLaws::KnobPosToGEQGain,  // 20
    &CControlLaws::KnobPosToGEQGain,  // 21
    &CControlLaws::KnobPosToGEQGain,  // 22
    &CControlLaws::KnobPosToGEQGain,  // 23
    &CControlLaws::KnobPosToGEQGain,  // 24
    &CControlLaws::KnobPosToGEQGain,  // 25
    &CControlLaws::KnobPosToGEQGain,  // 26
    &CControlLaws::KnobPosToGEQGain,  // 27
    &CControlLaws::KnobPosToGEQGain,  // 28
    &CControlLaws::KnobPosToGEQGain,  // 29
    &CControlLaws::KnobPosToGEQGain,  // 30
    &CControlLaws::KnobPosToGEQGain,  // 31
    &CControlLaws::KnobPosToGEQGain,  // 32
    &CControlLaws::KnobPosToGEQGain,  // 33
    &CControlLaws::KnobPosToGEQGain,  // 34
    &CControlLaws::KnobPosToGEQGain,  // 35
    &CControlLaws::KnobPosToGEQGain,  // 36
    &CControlLaws::KnobPosToGEQGain,  // 37
    &CControlLaws::KnobPosToGEQGain,  // 38
    &CControlLaws::KnobPosToGEQGain,  // 39
    &CControlLaws::KnobPosToGEQLPFreq,  // 40
    &CControlLaws::KnobPosToGEQHPFreq,  // 41
    &CControlLaws::KnobPosToGEQLowNotchFreq,  // 42
    &CControlLaws::KnobPosToGEQHighNotchFreq,  // 43
    &CControlLaws::KnobPosToGEQGain,  // 44
    &CControlLaws::KnobPosToGEQGain,  // 45
    &CControlLaws::KnobPosToGEQGain,  // 46
    &CControlLaws::KnobPosToGEQGain,  // 47
    &CControlLaws::KnobPosToGEQGain,  // 48
    &CControlLaws::KnobPosToGEQGain,  // 49
    &CControlLaws::KnobPosToGEQGain,  // 50
    &CControlLaws::KnobPosToGEQGain,  // 51
    &CControlLaws::KnobPosToGEQGain,  // 52
    &CControlLaws::KnobPosToGEQGain,  // 53
    &CControlLaws::KnobPosToGEQGain,  // 54
    &CControlLaws::KnobPosToGEQGain,  // 55
    &CControlLaws::KnobPosToGEQGain,  // 56
    &CControlLaws::KnobPosToGEQGain,  // 57
    &CControlLaws::KnobPosToGEQGain,  // 58
    &CControlLaws::KnobPosToGEQGain,  // 59
    &CControlLaws::KnobPosToGEQGain,  // 60
    &CControlLaws::KnobPosToGEQGain,  // 61
    &CControlLaws::KnobPosToGEQGain,  // 62
    &CControlLaws::KnobPosToGEQGain,  // 63
    &CControlLaws::KnobPosToGEQGain,  // 64
    &CControlLaws::KnobPosToGEQGain,  // 65
    &CControlLaws::KnobPosToGEQGain,  // 66
    &CControlLaws::KnobPosToGEQGain,  // 67
    &CControlLaws::KnobPosToGEQGain,  // 68
    &CControlLaws::KnobPosToGEQGain,  // 69
    &CControlLaws::KnobPosToGEQGain,  // 70
    &CControlLaws::KnobPosToGEQGain,  // 71
    &CControlLaws::KnobPosToGEQGain,  // 72
    &CControlLaws::KnobPosToGEQGain,  // 73
    &CControlLaws::KnobPosToGEQGain,  // 74
    &CControlLaws::KnobPosToGEQLPFreq,  // 75
    &CControlLaws::KnobPosToGEQHPFreq,  // 76
    &CControlLaws::KnobPosToGEQLowNotchFreq,  // 77
    &CControlLaws::KnobPosToGEQHighNotchFreq,  // 78
    &CControlLaws::FaderPosToLevel,  // 79
    &CControlLaws::LogFaderPosToLevel,  // 80
    &CControlLaws::PosToFloat,  // 81
    &CControlLaws::PosToFloat,  // 82
    &CControlLaws::PosToFloat,  // 83
    &CControlLaws::PosToFloat,  // 84
    &CControlLaws::PosToFloat,  // 85
    &CControlLaws::PosToFloat,  // 86
    &CControlLaws::PosToFloat,  // 87
    &CControlLaws::PosToFloat,  // 88
    &CControlLaws::PosToFloat,  // 89
    &CControlLaws::PosToFloat,  // 90
    &CControlLaws::PosToFloat,  // 91
    &CControlLaws::PosToFloat,  // 92
    &CControlLaws::PosToFloat,  // 93
    &CControlLaws::PosToFloat,  // 94
    &CControlLaws::PosToFloat,  // 95
    &CControlLaws::PosToFloat,  // 96
    &CControlLaws::PosToFloat,  // 97
    &CControlLaws::PosToFloat,  // 98
    &CControlLaws::PosToFloat,  // 99
    &CControlLaws::PosToFloat,  // 100
    &CControlLaws::PosToFloat,  // 101
    &CControlLaws::PosToFloat,  // 102
    &CControlLaws::PosToFloat,  // 103
    &CControlLaws::PosToFloat,  // 104
    &CControlLaws::KnobPosToMicSplitGain,  // 105
    &CControlLaws::KnobPosToMicSplitGain,  // 106
    &CControlLaws::KnobPosToMicSplitGain,  // 107
    &CControlLaws::KnobPosToMicSplitGain,  // 108
    &CControlLaws::KnobPosToMicSplitGain,  // 109
    &CControlLaws::KnobPosToMicSplitGain,  // 110
    &CControlLaws::KnobPosToMicSplitGain,  // 111
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[212] = {
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[212] = {
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX,
};
}  // namespace MonitorsParameters

// 7 enVirtualInternalFX
namespace InternalFXParameters {
const tControlLaw catRotaryConversions[350] = {
    &CControlLaws::RotaryToIFXParam,  // 0
    &CControlLaws::RotaryToIFXParam,  // 1
    &CControlLaws::RotaryToIFXParam,  // 2
    &CControlLaws::RotaryToIFXParam,  // 3
    &CControlLaws::RotaryToIFXParam,  // 4
    &CControlLaws::RotaryToIFXParam,  // 5
    &CControlLaws::RotaryToIFXParam,  // 6
    &CControlLaws::RotaryToIFXParam,  // 7
    &CControlLaws::RotaryToIFXParam,  // 8
    &CControlLaws::RotaryToIFXParam,  // 9
    &CControlLaws::RotaryToIFXParam,  // 10
    &CControlLaws::RotaryToIFXParam,  // 11
    &CControlLaws::RotaryToIFXParam,  // 12
    &CControlLaws::RotaryToIFXParam,  // 13
    &CControlLaws::RotaryToIFXParam,  // 14
    &CControlLaws::RotaryToIFXParam,  // 15
    &CControlLaws::RotaryToIFXParam,  // 16
    &CControlLaws::RotaryToIFXParam,  // 17
    &CControlLaws::RotaryToIFXParam,  // 18
    &CControlLaws::RotaryToIFXParam,  // 19
    &CControlLaws::RotaryToIFXParam,  // 20
    &CControlLaws::RotaryToIFXParam,  // 21
    &CControlLaws::RotaryToIFXParam,  // 22
    &CControlLaws::RotaryToIFXParam,  // 23
    &CControlLaws::RotaryToIFXParam,  // 24
    &CControlLaws::RotaryToIFXParam,  // 25
    &CControlLaws::RotaryToIFXParam,  // 26
    &CControlLaws::RotaryToIFXParam,  // 27
    &CControlLaws::RotaryToIFXParam,  // 28
    &CControlLaws::RotaryToIFXParam,  // 29
    &CControlLaws::RotaryToIFXParam,  // 30
    &CControlLaws::RotaryToIFXParam,  // 31
    &CControlLaws::RotaryToIFXParam,  // 32
    &CControlLaws::RotaryToIFXParam,  // 33
    &CControlLaws::RotaryToIFXParam,  // 34
    &CControlLaws::RotaryToIFXParam,  // 35
    &CControlLaws::RotaryToIFXParam,  // 36
    &CControlLaws::RotaryToIFXParam,  // 37
    &CControlLaws::RotaryToIFXParam,  // 38
    &CControlLaws::RotaryToIFXParam,  // 39
    &CControlLaws::RotaryToIFXParam,  // 40
    &CControlLaws::RotaryToIFXParam,  // 41
    &CControlLaws::RotaryToIFXParam,  // 42
    &CControlLaws::RotaryToIFXParam,  // 43
    &CControlLaws::RotaryToIFXParam,  // 44
    &CControlLaws::RotaryToIFXParam,  // 45
    &CControlLaws::RotaryToIFXParam,  // 46
    &CControlLaws::RotaryToIFXParam,  // 47
    &CControlLaws::RotaryToIFXParam,  // 48
    &CControlLaws::RotaryToIFXParam,  // 49
    &CControlLaws::RotaryToIFXParam,  // 50
    &CControlLaws::RotaryToIFXParam,  // 51
    &CControlLaws::RotaryToIFXParam,  // 52
    &CControlLaws::RotaryToIFXParam,  // 53
    &CControlLaws::RotaryToIFXParam,  // 54
    &CControlLaws::RotaryToIFXParam,  // 55
    &CControlLaws::RotaryToIFXParam,  // 56
    &CControlLaws::RotaryToIFXParam,  // 57
    &CControlLaws::RotaryToIFXParam,  // 58
    &CControlLaws::RotaryToIFXParam,  // 59
    &CControlLaws::RotaryToIFXParam,  // 60
    &CControlLaws::RotaryToIFXParam,  // 61
    &CControlLaws::RotaryToIFXParam,  // 62
    &CControlLaws::RotaryToIFXParam,  // 63
    &CControlLaws::RotaryToIFXParam,  // 64
    &CControlLaws::RotaryToIFXParam,  // 65
    &CControlLaws::RotaryToIFXParam,  // 66
    &CControlLaws::RotaryToIFXParam,  // 67
    &CControlLaws::RotaryToIFXParam,  // 68
    &CControlLaws::RotaryToIFXParam,  // 69
    &CControlLaws::RotaryToIFXParam,  // 70
    &CControlLaws::RotaryToIFXParam,  // 71
    &CControlLaws::RotaryToIFXParam,  // 72
    &CControlLaws::RotaryToIFXParam,  // 73
    &CControlLaws::RotaryToIFXParam,  // 74
    &CControlLaws::RotaryToIFXParam,  // 75
    &CControlLaws::RotaryToIFXParam,  // 76
    &CControlLaws::RotaryToIFXParam,  // 77
    &CControlLaws::RotaryToIFXParam,  // 78
    &CControlLaws::RotaryToIFXParam,  // 79
    &CControlLaws::RotaryToIFXParam,  // 80
    &CControlLaws::RotaryToIFXParam,  // 81
    &CControlLaws::RotaryToIFXParam,  // 82
    &CControlLaws::RotaryToIFXParam,  // 83
    &CControlLaws::RotaryToIFXParam,  // 84
    &CControlLaws::RotaryToIFXParam,  // 85
    &CControlLaws::RotaryToIFXParam,  // 86
    &CControlLaws::RotaryToIFXParam,  // 87
    &CControlLaws::RotaryToIFXParam,  // 88
    &CControlLaws::RotaryToIFXParam,  // 89
    &CControlLaws::RotaryToIFXParam,  // 90
    &CControlLaws::RotaryToIFXParam,  // 91
    &CControlLaws::RotaryToIFXParam,  // 92
    &CControlLaws::RotaryToIFXParam,  // 93
    &CControlLaws::RotaryToIFXParam,  // 94
    &CControlLaws::RotaryToIFXParam,  // 95
    &CControlLaws::RotaryToIFXParam,  // 96
    &CControlLaws::RotaryToIFXParam,  // 97
    &CControlLaws::RotaryToIFXParam,  // 98
    &CControlLaws::RotaryToIFXParam,  // 99
    &CControlLaws::RotaryToIFXParam,  // 100
    &CControlLaws::RotaryToIFXParam,  // 101
    &CControlLaws::RotaryToIFXParam,  // 102
    &CControlLaws::RotaryToIFXParam,  // 103
    &CControlLaws::RotaryToIFXParam,  // 104
    &CControlLaws::RotaryToIFXParam,  // 105
    &CControlLaws::RotaryToIFXParam,  // 106
    &CControlLaws::RotaryToIFXParam,  // 107
    &CControlLaws::RotaryToIFXParam,  // 108
    &CControlLaws::RotaryToIFXParam,  // 109
    &CControlLaws::RotaryToIFXParam,  // 110
    &CControlLaws::RotaryToIFXParam,  // 111
    &CControlLaws::RotaryToIFXParam,  // 112
    &CControlLaws::RotaryToIFXParam,  // 113
    &CControlLaws::RotaryToIFXParam,  // 114
    &CControlLaws::RotaryToIFXParam,  // 115
    &CControlLaws::RotaryToIFXParam,  // 116
    &CControlLaws::RotaryToIFXParam,  // 117
    &CControlLaws::RotaryToIFXParam,  // 118
    &CControlLaws::RotaryToIFXParam,  // 119
    &CControlLaws::RotaryToIFXParam,  // 120
    &CControlLaws::RotaryToIFXParam,  // 121
    &CControlLaws::RotaryToIFXParam,  // 122
    &CControlLaws::RotaryToIFXParam,  // 123
    &CControlLaws::RotaryToIFXParam,  // 124
    &CControlLaws::RotaryToIFXParam,  // 125
    &CControlLaws::RotaryToIFXParam,  // 126
    &CControlLaws::RotaryToIFXParam,  // 127
    &CControlLaws::RotaryToIFXParam,  // 128
    &CControlLaws::RotaryToIFXParam,  // 129
    &CControlLaws::RotaryToIFXParam,  // 130
    &CControlLaws::RotaryToIFXParam,  // 131
    &CControlLaws::RotaryToIFXParam,  // 132
    &CControlLaws::RotaryToIFXParam,  // 133
    &CControlLaws::RotaryToIFXParam,  // 134
    &CControlLaws::RotaryToIFXParam,  // 135
    &CControlLaws::RotaryToIFXParam,  // 136
    &CControlLaws::RotaryToIFXParam,  // 137
    &CControlLaws::RotaryToIFXParam,  // 138
    &CControlLaws::RotaryToIFXParam,  // 139
    &CControlLaws::RotaryToIFXParam,  // 140
    &CControlLaws::RotaryToIFXParam,  // 141
    &CControlLaws::RotaryToIFXParam,  // 142
    &CControlLaws::RotaryToIFXParam,  // 143
    &CControlLaws::RotaryToIFXParam,  // 144
    &CControlLaws::RotaryToIFXParam,  // 145
    &CControlLaws::RotaryToIFXParam,  // 146
    &CControlLaws::RotaryToIFXParam,  // 147
    &CControlLaws::RotaryToIFXParam,  // 148
    &CControlLaws::RotaryToIFXParam,  // 149
    &CControlLaws::RotaryToIFXParam,  // 150
    &CControlLaws::RotaryToIFXParam,  // 151
    &CControlLaws::RotaryToIFXParam,  // 152
    &CControlLaws::RotaryToIFXParam,  // 153
    &CControlLaws::RotaryToIFXParam,  // 154
    &CControlLaws::RotaryToIFXParam,  // 155
    &CControlLaws::RotaryToIFXParam,  // 156
    &CControlLaws::RotaryToIFXParam,  // 157
    &CControlLaws::RotaryToIFXParam,  // 158
    &CControlLaws::RotaryToIFXParam,  // 159
    &CControlLaws::RotaryToIFXParam,  // 160
    &CControlLaws::RotaryToIFXParam,  // 161
    &CControlLaws::RotaryToIFXParam,  // 162
    &CControlLaws::RotaryToIFXParam,  // 163
    &CControlLaws::RotaryToIFXParam,  // 164
    &CControlLaws::RotaryToIFXParam,  // 165
    &CControlLaws::RotaryToIFXParam,  // 166
    &CControlLaws::RotaryToIFXParam,  // 167
    &CControlLaws::RotaryToIFXParam,  // 168
    &CControlLaws::RotaryToIFXParam,  // 169
    &CControlLaws::RotaryToIFXParam,  // 170
    &CControlLaws::RotaryToIFXParam,  // 171
    &CControlLaws::RotaryToIFXParam,  // 172
    &CControlLaws::RotaryToIFXParam,  // 173
    &CControlLaws::RotaryToIFXParam,  // 174
    &CControlLaws::RotaryToIFXParam,  // 175
    &CControlLaws::RotaryToIFXParam,  // 176
    &CControlLaws::RotaryToIFXParam,  // 177
    &CControlLaws::RotaryToIFXParam,  // 178
    &CControlLaws::RotaryToIFXParam,  // 179
    &CControlLaws::RotaryToIFXParam,  // 180
    &CControlLaws::RotaryToIFXParam,  // 181
    &CControlLaws::RotaryToIFXParam,  // 182
    &CControlLaws::RotaryToIFXParam,  // 183
    &CControlLaws::RotaryToIFXParam,  // 184
    &CControlLaws::RotaryToIFXParam,  // 185
    &CControlLaws::RotaryToIFXParam,  // 186
    &CControlLaws::RotaryToIFXParam,  // 187
    &CControlLaws::RotaryToIFXParam,  // 188
    &CControlLaws::RotaryToIFXParam,  // 189
    &CControlLaws::RotaryToIFXParam,  // 190
    &CControlLaws::RotaryToIFXParam,  // 191
    &CControlLaws::RotaryToIFXParam,  // 192
    &CControlLaws::RotaryToIFXParam,  // 193
    &CControlLaws::RotaryToIFXParam,  // 194
    &CControlLaws::RotaryToIFXParam,  // 195
    &CControlLaws::RotaryToIFXParam,  // 196
    &CControlLaws::RotaryToIFXParam,  // 197
    &CControlLaws::RotaryToIFXParam,  // 198
    &CControlLaws::RotaryToIFXParam,  // 199
    &CControlLaws::RotaryToIFXParam,  // 200
    &CControlLaws::RotaryToIFXParam,  // 201
    &CControlLaws::RotaryToIFXParam,  // 202
    &CControlLaws::RotaryToIFXParam,  // 203
    &CControlLaws::RotaryToIFXParam,  // 204
    &CControlLaws::RotaryToIFXParam,  // 205
    &CControlLaws::RotaryToIFXParam,  // 206
    &CControlLaws::RotaryToIFXParam,  // 207
    &CControlLaws::RotaryToIFXParam,  // 208
    &CControlLaws::RotaryToIFXParam,  // 209
    &CControlLaws::RotaryToIFXParam,  // 210
    &CControlLaws::RotaryToIFXParam,  // 211
    &CControlLaws::RotaryToIFXParam,  // 212
    &CControlLaws::RotaryToIFXParam,  // 213
    &CControlLaws::RotaryToIFXParam,  // 214
    &CControlLaws::RotaryToIFXParam,  // 215
    &CControlLaws::RotaryToIFXParam,  // 216
    &CControlLaws::RotaryToIFXParam,  // 217
    &CControlLaws::RotaryToIFXParam,  // 218
    &CControlLaws::RotaryToIFXParam,  // 219
    &CControlLaws::RotaryToIFXParam,  // 220
    &CControlLaws::RotaryToIFXParam,  // 221
    &CControlLaws::RotaryToIFXParam,  // 222
    &CControlLaws::RotaryToIFXParam,  // 223
    &CControlLaws::RotaryToIFXParam,  // 224
    &CControlLaws::RotaryToIFXParam,  // 225
    &CControlLaws::RotaryToIFXParam,  // 226
    &CControlLaws::RotaryToIFXParam,  // 227
    &CControlLaws::RotaryToIFXParam,  // 228
    &CControlLaws::RotaryToIFXParam,  // 229
    &CControlLaws::RotaryToIFXParam,  // 230
    &CControlLaws::RotaryToIFXParam,  // 231
    &CControlLaws::RotaryToIFXParam,  // 232
    &CControlLaws::RotaryToIFXParam,  // 233
    &CControlLaws::RotaryToIFXParam,  // 234
    &CControlLaws::RotaryToIFXParam,  // 235
    &CControlLaws::RotaryToIFXParam,  // 236
    &CControlLaws::RotaryToIFXParam,  // 237
    &CControlLaws::RotaryToIFXParam,  // 238
    &CControlLaws::RotaryToIFXParam,  // 239
    &CControlLaws::RotaryToIFXParam,  // 240
    &CControlLaws::RotaryToIFXParam,  // 241
    &CControlLaws::RotaryToIFXParam,  // 242
    &CControlLaws::RotaryToIFXParam,  // 243
    &CControlLaws::RotaryToIFXParam,  // 244
    &CControlLaws::RotaryToIFXParam,  // 245
    &CControlLaws::RotaryToIFXParam,  // 246
    &CControlLaws::RotaryToIFXParam,  // 247
    &CControlLaws::RotaryToIFXParam,  // 248
    &CControlLaws::RotaryToIFXParam,  // 249
    &CControlLaws::RotaryToIFXParam,  // 250
    &CControlLaws::RotaryToIFXParam,  // 251
    &CControlLaws::RotaryToIFXParam,  // 252
    &CControlLaws::RotaryToIFXParam,  // 253
    &CControlLaws::RotaryToIFXParam,  // 254
    &CControlLaws::RotaryToIFXParam,  // 255
    &CControlLaws::RotaryToIFXParam,  // 256
    &CControlLaws::RotaryToIFXParam,  // 257
    &CControlLaws::RotaryToIFXParam,  // 258
    &CControlLaws::RotaryToIFXParam,  // 259
    &CControlLaws::RotaryToIFXParam,  // 260
    &CControlLaws::RotaryToIFXParam,  // 261
    &CControlLaws::RotaryToIFXParam,  // 262
    &CControlLaws::RotaryToIFXParam,  // 263
    &CControlLaws::RotaryToIFXParam,  // 264
    &CControlLaws::RotaryToIFXParam,  // 265
    &CControlLaws::RotaryToIFXParam,  // 266
    &CControlLaws::RotaryToIFXParam,  // 267
    &CControlLaws::RotaryToIFXParam,  // 268
    &CControlLaws::RotaryToIFXParam,  // 269
    &CControlLaws::RotaryToIFXParam,  // 270
    &CControlLaws::RotaryToIFXParam,  // 271
    &CControlLaws::RotaryToIFXParam,  // 272
    &CControlLaws::RotaryToIFXParam,  // 273
    &CControlLaws::RotaryToIFXParam,  // 274
    &CControlLaws::RotaryToIFXParam,  // 275
    &CControlLaws::RotaryToIFXParam,  // 276
    &CControlLaws::RotaryToIFXParam,  // 277
    &CControlLaws::RotaryToIFXParam,  // 278
    &CControlLaws::RotaryToIFXParam,  // 279
    &CControlLaws::RotaryToIFXParam,  // 280
    &CControlLaws::RotaryToIFXParam,  // 281
    &CControlLaws::RotaryToIFXParam,  // 282
    &CControlLaws::RotaryToIFXParam,  // 283
    &CControlLaws::RotaryToIFXParam,  // 284
    &CControlLaws::RotaryToIFXParam,  // 285
    &CControlLaws::RotaryToIFXParam,  // 286
    &CControlLaws::RotaryToIFXParam,  // 287
    &CControlLaws::RotaryToIFXParam,  // 288
    &CControlLaws::RotaryToIFXParam,  // 289
    &CControlLaws::RotaryToIFXParam,  // 290
    &CControlLaws::RotaryToIFXParam,  // 291
    &CControlLaws::RotaryToIFXParam,  // 292
    &CControlLaws::RotaryToIFXParam,  // 293
    &CControlLaws::RotaryToIFXParam,  // 294
    &CControlLaws::RotaryToIFXParam,  // 295
    &CControlLaws::RotaryToIFXParam,  // 296
    &CControlLaws::RotaryToIFXParam,  // 297
    &CControlLaws::RotaryToIFXParam,  // 298
    &CControlLaws::RotaryToIFXParam,  // 299
    &CControlLaws::RotaryToIFXParam,  // 300
    &CControlLaws::RotaryToIFXParam,  // 301
    &CControlLaws::RotaryToIFXParam,  // 302
    &CControlLaws::RotaryToIFXParam,  // 303
    &CControlLaws::RotaryToIFXParam,  // 304
    &CControlLaws::RotaryToIFXParam,  // 305
    &CControlLaws::RotaryToIFXParam,  // 306
    &CControlLaws::RotaryToIFXParam,  // 307
    &CControlLaws::RotaryToIFXParam,  // 308
    &CControlLaws::RotaryToIFXParam,  // 309
    &CControlLaws::RotaryToIFXParam,  // 310
    &CControlLaws::RotaryToIFXParam,  // 311
    &CControlLaws::RotaryToIFXParam,  // 312
    &CControlLaws::RotaryToIFXParam,  // 313
    &CControlLaws::RotaryToIFXParam,  // 314
    &CControlLaws::RotaryToIFXParam,  // 315
    &CControlLaws::RotaryToIFXParam,  // 316
    &CControlLaws::RotaryToIFXParam,  // 317
    &CControlLaws::RotaryToIFXParam,  // 318
    &CControlLaws::RotaryToIFXParam,  // 319
    &CControlLaws::RotaryToIFXParam,  // 320
    &CControlLaws::RotaryToIFXParam,  // 321
    &CControlLaws::RotaryToIFXParam,  // 322
    &CControlLaws::RotaryToIFXParam,  // 323
    &CControlLaws::RotaryToIFXParam,  // 324
    &CControlLaws::RotaryToIFXParam,  // 325
    &CControlLaws::RotaryToIFXParam,  // 326
    &CControlLaws::RotaryToIFXParam,  // 327
    &CControlLaws::RotaryToIFXParam,  // 328
    &CControlLaws::RotaryToIFXParam,  // 329
    &CControlLaws::RotaryToIFXParam,  // 330
    &CControlLaws::RotaryToIFXParam,  // 331
    &CControlLaws::RotaryToIFXParam,  // 332
    &CControlLaws::RotaryToIFXParam,  // 333
    &CControlLaws::RotaryToIFXParam,  // 334
    &CControlLaws::RotaryToIFXParam,  // 335
    &CControlLaws::RotaryToIFXParam,  // 336
    &CControlLaws::RotaryToIFXParam,  // 337
    &CControlLaws::RotaryToIFXParam,  // 338
    &CControlLaws::RotaryToIFXParam,  // 339
    &CControlLaws::RotaryToIFXParam,  // 340
    &CControlLaws::RotaryToIFXParam,  // 341
    &CControlLaws::RotaryToIFXParam,  // 342
    &CControlLaws::RotaryToIFXParam,  // 343
    &CControlLaws::RotaryToIFXParam,  // 344
    &CControlLaws::RotaryToIFXParam,  // 345
    &CControlLaws::RotaryToIFXParam,  // 346
    &CControlLaws::RotaryToIFXParam,  // 347
    &CControlLaws::RotaryToIFXParam,  // 348
    &CControlLaws::RotaryToIFXParam,  // 349
};
const tControlLaw catFaderConversions[2] = {
    &CControlLaws::FaderPosToLevel,  // 0
    &CControlLaws::FaderPosToLevel,  // 1
};
const int32_t cnIntegerParamMinValues[30] = {
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[30] = {
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
};
}  // namespace InternalFXParameters

// 8 enVirtualGEQPool
namespace GEQPoolParameters {
const tControlLaw catRotaryConversions[35] = {
    &CControlLaws::KnobPosToGEQGain,  // 0
    &CControlLaws::KnobPosToGEQGain,  // 1
    &CControlLaws::KnobPosToGEQGain,  // 2
    &CControlLaws::KnobPosToGEQGain,  // 3
    &CControlLaws::KnobPosToGEQGain,  // 4
    &CControlLaws::KnobPosToGEQGain,  // 5
    &CControlLaws::KnobPosToGEQGain,  // 6
    &CControlLaws::KnobPosToGEQGain,  // 7
    &CControlLaws::KnobPosToGEQGain,  // 8
    &CControlLaws::KnobPosToGEQGain,  // 9
    &CControlLaws::KnobPosToGEQGain,  // 10
    &CControlLaws::KnobPosToGEQGain,  // 11
    &CControlLaws::KnobPosToGEQGain,  // 12
    &CControlLaws::KnobPosToGEQGain,  // 13
    &CControlLaws::KnobPosToGEQGain,  // 14
    &CControlLaws::KnobPosToGEQGain,  // 15
    &CControlLaws::KnobPosToGEQGain,  // 16
    &CControlLaws::KnobPosToGEQGain,  // 17
    &CControlLaws::KnobPosToGEQGain,  // 18
    &CControlLaws::KnobPosToGEQGain,  // 19
    &CControlLaws::KnobPosToGEQGain,  // 20
    &CControlLaws::KnobPosToGEQGain,  // 21
    &CControlLaws::KnobPosToGEQGain,  // 22
    &CControlLaws::KnobPosToGEQGain,  // 23
    &CControlLaws::KnobPosToGEQGain,  // 24
    &CControlLaws::KnobPosToGEQGain,  // 25
    &CControlLaws::KnobPosToGEQGain,  // 26
    &CControlLaws::KnobPosToGEQGain,  // 27
    &CControlLaws::KnobPosToGEQGain,  // 28
    &CControlLaws::KnobPosToGEQGain,  // 29
    &CControlLaws::KnobPosToGEQGain,  // 30
    &CControlLaws::KnobPosToGEQLPFreq,  // 31
    &CControlLaws::KnobPosToGEQHPFreq,  // 32
    &CControlLaws::KnobPosToGEQLowNotchFreq,  // 33
    &CControlLaws::KnobPosToGEQHighNotchFreq,  // 34
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[5] = {
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[5] = {
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
};
}  // namespace GEQPoolParameters

// 9 enVirtualSmib
namespace SmibParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[1] = {
    INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[1] = {
    INT32_MAX,
};
}  // namespace SmibParameters

// 10 enVirtualVCAGroups
namespace VCAGroupParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[97] = {
    &CControlLaws::FaderPosToLevel,  // 0
    &CControlLaws::FaderPosToLevel,  // 1
    &CControlLaws::FaderPosToLevel,  // 2
    &CControlLaws::FaderPosToLevel,  // 3
    &CControlLaws::FaderPosToLevel,  // 4
    &CControlLaws::FaderPosToLevel,  // 5
    &CControlLaws::FaderPosToLevel,  // 6
    &CControlLaws::FaderPosToLevel,  // 7
    &CControlLaws::FaderPosToLevel,  // 8
    &CControlLaws::FaderPosToLevel,  // 9
    &CControlLaws::FaderPosToLevel,  // 10
    &CControlLaws::FaderPosToLevel,  // 11
    &CControlLaws::FaderPosToLevel,  // 12
    &CControlLaws::FaderPosToLevel,  // 13
    &CControlLaws::FaderPosToLevel,  // 14
    &CControlLaws::FaderPosToLevel,  // 15
    &CControlLaws::FaderPosToLevel,  // 16
    &CControlLaws::FaderPosToLevel,  // 17
    &CControlLaws::FaderPosToLevel,  // 18
    &CControlLaws::FaderPosToLevel,  // 19
    &CControlLaws::FaderPosToLevel,  // 20
    &CControlLaws::FaderPosToLevel,  // 21
    &CControlLaws::FaderPosToLevel,  // 22
    &CControlLaws::FaderPosToLevel,  // 23
    &CControlLaws::FaderPosToLevel,  // 24
    &CControlLaws::FaderPosToLevel,  // 25
    &CControlLaws::FaderPosToLevel,  // 26
    &CControlLaws::FaderPosToLevel,  // 27
    &CControlLaws::FaderPosToLevel,  // 28
    &CControlLaws::FaderPosToLevel,  // 29
    &CControlLaws::FaderPosToLevel,  // 30
    &CControlLaws::FaderPosToLevel,  // 31
    &CControlLaws::FaderPosToLevel,  // 32
    &CControlLaws::FaderPosToLevel,  // 33
    &CControlLaws::FaderPosToLevel,  // 34
    &CControlLaws::FaderPosToLevel,  // 35
    &CControlLaws::FaderPosToLevel,  // 36
    &CControlLaws::FaderPosToLevel,  // 37
    &CControlLaws::FaderPosToLevel,  // 38
    &CControlLaws::FaderPosToLevel,  // 39
    &CControlLaws::FaderPosToLevel,  // 40
    &CControlLaws::FaderPosToLevel,  // 41
    &CControlLaws::FaderPosToLevel,  // 42
    &CControlLaws::FaderPosToLevel,  // 43
    &CControlLaws::FaderPosToLevel,  // 44
    &CControlLaws::FaderPosToLevel,  // 45
    &CControlLaws::FaderPosToLevel,  // 46
    &CControlLaws::FaderPosToLevel,  // 47
    &CControlLaws::FaderPosToLevel,  // 48
    &CControlLaws::FaderPosToLevel,  // 49
    &CControlLaws::FaderPosToLevel,  // 50
    &CControlLaws::FaderPosToLevel,  // 51
    &CControlLaws::FaderPosToLevel,  // 52
    &CControlLaws::FaderPosToLevel,  // 53
    &CControlLaws::FaderPosToLevel,  // 54
    &CControlLaws::FaderPosToLevel,  // 55
    &CControlLaws::FaderPosToLevel,  // 56
    &CControlLaws::FaderPosToLevel,  // 57
    &CControlLaws::FaderPosToLevel,  // 58
    &CControlLaws::FaderPosToLevel,  // 59
    &CControlLaws::FaderPosToLevel,  // 60
    &CControlLaws::FaderPosToLevel,  // 61
    &CControlLaws::FaderPosToLevel,  // 62
    &CControlLaws::FaderPosToLevel,  // 63
    &CControlLaws::FaderPosToLevel,  // 64
    &CControlLaws::FaderPosToLevel,  // 65
    &CControlLaws::FaderPosToLevel,  // 66
    &CControlLaws::FaderPosToLevel,  // 67
    &CControlLaws::FaderPosToLevel,  // 68
    &CControlLaws::FaderPosToLevel,  // 69
    &CControlLaws::FaderPosToLevel,  // 70
    &CControlLaws::FaderPosToLevel,  // 71
    &CControlLaws::FaderPosToLevel,  // 72
    &CControlLaws::FaderPosToLevel,  // 73
    &CControlLaws::FaderPosToLevel,  // 74
    &CControlLaws::FaderPosToLevel,  // 75
    &CControlLaws::FaderPosToLevel,  // 76
    &CControlLaws::FaderPosToLevel,  // 77
    &CControlLaws::FaderPosToLevel,  // 78
    &CControlLaws::FaderPosToLevel,  // 79
    &CControlLaws::FaderPosToLevel,  // 80
    &CControlLaws::FaderPosToLevel,  // 81
    &CControlLaws::FaderPosToLevel,  // 82
    &CControlLaws::FaderPosToLevel,  // 83
    &CControlLaws::FaderPosToLevel,  // 84
    &CControlLaws::FaderPosToLevel,  // 85
    &CControlLaws::FaderPosToLevel,  // 86
    &CControlLaws::FaderPosToLevel,  // 87
    &CControlLaws::FaderPosToLevel,  // 88
    &CControlLaws::FaderPosToLevel,  // 89
    &CControlLaws::FaderPosToLevel,  // 90
    &CControlLaws::FaderPosToLevel,  // 91
    &CControlLaws::FaderPosToLevel,  // 92
    &CControlLaws::FaderPosToLevel,  // 93
    &CControlLaws::FaderPosToLevel,  // 94
    &CControlLaws::FaderPosToLevel,  // 95
    &CControlLaws::FaderPosToLevel,  // 96
};
const int32_t cnIntegerParamMinValues[28] = {
    INT32_MIN, 0, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[28] = {
    INT32_MAX, 5, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
};
}  // namespace VCAGroupParameters

// 11 enVirtualTalkGroups
namespace TalkGroupParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[1] = {
    INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[1] = {
    INT32_MAX,
};
}  // namespace TalkGroupParameters

// 12 enVirtualMuteGroups
namespace MuteGroupParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[2] = {
    INT32_MIN, 0,
};
const int32_t cnIntegerParamMaxValues[2] = {
    INT32_MAX, 5,
};
}  // namespace MuteGroupParameters

// 13 enVirtualLineIOModule
namespace LineIOModuleParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[23] = {
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[23] = {
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
};
}  // namespace LineIOModuleParameters

// 14 enVirtualLineIOCPU
namespace LineIOCPUParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[60] = {
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[60] = {
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
};
}  // namespace LineIOCPUParameters

// 15 enVirtualMicSplitCPU
namespace MicSplitCPUParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[109] = {
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[109] = {
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX,
};
}  // namespace MicSplitCPUParameters

// 16 enInputBayStripArea
namespace InputBayStripAreaParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[2] = {
    &CControlLaws::PosToFloat,  // 0
    &CControlLaws::FaderPosToLevel,  // 1
};
const int32_t cnIntegerParamMinValues[11] = {
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[11] = {
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
};
}  // namespace InputBayStripAreaParameters

// 17 enInputBayDetailArea
namespace InputBayDetailAreaParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[29] = {
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[29] = {
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
};
}  // namespace InputBayDetailAreaParameters

// 18 enOutputBayStripArea
namespace OutputBayStripAreaParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[3] = {
    INT32_MIN, INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[3] = {
    INT32_MAX, INT32_MAX, INT32_MAX,
};
}  // namespace OutputBayStripAreaParameters

// 19 enOutputBayDetailArea
namespace OutputBayDetailAreaParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[24] = {
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[24] = {
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
};
}  // namespace OutputBayDetailAreaParameters

// 20 enMasterBayStripArea
namespace MasterBayStripAreaParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[2] = {
    INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[2] = {
    INT32_MAX, INT32_MAX,
};
}  // namespace MasterBayStripAreaParameters

// 21 enMasterBayDetailArea
namespace MasterBayDetailAreaParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[22] = {
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[22] = {
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
};
}  // namespace MasterBayDetailAreaParameters

// 22 enCommandPathType
namespace CommandParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[3] = {
    INT32_MIN, INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[3] = {
    INT32_MAX, INT32_MAX, INT32_MAX,
};
}  // namespace CommandParameters

// 23 enVirtualFOHRouterPathType
namespace FOHRouterParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[2] = {
    INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[2] = {
    INT32_MAX, INT32_MAX,
};
}  // namespace FOHRouterParameters

// 24 enVirtualStageRouterPathType
namespace StageRouterParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[2] = {
    INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[2] = {
    INT32_MAX, INT32_MAX,
};
}  // namespace StageRouterParameters

// 25 enVirtualSystemDevicesPathType
namespace SystemDeviceParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[27] = {
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[27] = {
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX,
};
}  // namespace SystemDeviceParameters

// 26 enVirtualGenericAES50Device
namespace GenericAES50DeviceParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[1] = {
    INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[1] = {
    INT32_MAX,
};
}  // namespace GenericAES50DeviceParameters

// 27 enVirtualMR33Device
namespace MR33DeviceParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[1] = {
    INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[1] = {
    INT32_MAX,
};
}  // namespace MR33DeviceParameters

// 28 enVX4InputBayStripArea
namespace VX4InputBayStripAreaParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[2] = {
    &CControlLaws::PosToFloat,  // 0
    &CControlLaws::FaderPosToLevel,  // 1
};
const int32_t cnIntegerParamMinValues[8] = {
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[8] = {
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX,
};
}  // namespace VX4InputBayStripAreaParameters

// 29 enVX4InputBayDetailArea
namespace VX4InputBayDetailAreaParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[26] = {
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[26] = {
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX,
};
}  // namespace VX4InputBayDetailAreaParameters

// 30 enVX4OutputBayStripArea
namespace VX4OutputBayStripAreaParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[2] = {
    &CControlLaws::PosToFloat,  // 0
    &CControlLaws::PosToFloat,  // 1
};
const int32_t cnIntegerParamMinValues[3] = {
    INT32_MIN, INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[3] = {
    INT32_MAX, INT32_MAX, INT32_MAX,
};
}  // namespace VX4OutputBayStripAreaParameters

// 31 enVX4OutputBayDetailArea
namespace VX4OutputBayDetailAreaParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[22] = {
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[22] = {
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
};
}  // namespace VX4OutputBayDetailAreaParameters

// 32 enVX4MasterBayStripArea
namespace VX4MasterBayStripAreaParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[2] = {
    INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[2] = {
    INT32_MAX, INT32_MAX,
};
}  // namespace VX4MasterBayStripAreaParameters

// 33 enVX4MasterBayDetailArea
namespace VX4MasterBayDetailAreaParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[22] = {
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[22] = {
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
};
}  // namespace VX4MasterBayDetailAreaParameters

// 34 enVirtualSB81Module
namespace SB81ModuleParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[21] = {
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[21] = {
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX,
};
}  // namespace SB81ModuleParameters

// 35 enVirtualSB81CPU
namespace SB81CPUParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[57] = {
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[57] = {
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX,
};
}  // namespace SB81CPUParameters

// 36 enVirtualVX4SurfaceMonitorIO
namespace VX4SurfaceMonitorIOParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[1] = {
    INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[1] = {
    INT32_MAX,
};
}  // namespace VX4SurfaceMonitorIOParameters

// 37 enVirtualQuenta
namespace QuentaParameters {
const tControlLaw catRotaryConversions[35] = {
    &CControlLaws::KnobPosToGEQGain,  // 0
    &CControlLaws::KnobPosToGEQGain,  // 1
    &CControlLaws::KnobPosToGEQGain,  // 2
    &CControlLaws::KnobPosToGEQGain,  // 3
    &CControlLaws::KnobPosToGEQGain,  // 4
    &CControlLaws::KnobPosToGEQGain,  // 5
    &CControlLaws::KnobPosToGEQGain,  // 6
    &CControlLaws::KnobPosToGEQGain,  // 7
    &CControlLaws::KnobPosToGEQGain,  // 8
    &CControlLaws::KnobPosToGEQGain,  // 9
    &CControlLaws::KnobPosToGEQGain,  // 10
    &CControlLaws::KnobPosToGEQGain,  // 11
    &CControlLaws::KnobPosToGEQGain,  // 12
    &CControlLaws::KnobPosToGEQGain,  // 13
    &CControlLaws::KnobPosToGEQGain,  // 14
    &CControlLaws::KnobPosToGEQGain,  // 15
    &CControlLaws::KnobPosToGEQGain,  // 16
    &CControlLaws::KnobPosToGEQGain,  // 17
    &CControlLaws::KnobPosToGEQGain,  // 18
    &CControlLaws::KnobPosToGEQGain,  // 19
    &CControlLaws::KnobPosToGEQGain,  // 20
    &CControlLaws::KnobPosToGEQGain,  // 21
    &CControlLaws::KnobPosToGEQGain,  // 22
    &CControlLaws::KnobPosToGEQGain,  // 23
    &CControlLaws::KnobPosToGEQGain,  // 24
    &CControlLaws::KnobPosToGEQGain,  // 25
    &CControlLaws::KnobPosToGEQGain,  // 26
    &CControlLaws::KnobPosToGEQGain,  // 27
    &CControlLaws::KnobPosToGEQGain,  // 28
    &CControlLaws::KnobPosToGEQGain,  // 29
    &CControlLaws::KnobPosToGEQGain,  // 30
    &CControlLaws::KnobPosToGEQLPFreq,  // 31
    &CControlLaws::KnobPosToGEQHPFreq,  // 32
    &CControlLaws::KnobPosToGEQLowNotchFreq,  // 33
    &CControlLaws::KnobPosToGEQHighNotchFreq,  // 34
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[12] = {
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[12] = {
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
};
}  // namespace QuentaParameters

// 38 enVX2ChannelStripArea
namespace VX2ChannelStripAreaParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[2] = {
    &CControlLaws::PosToFloat,  // 0
    &CControlLaws::FaderPosToLevel,  // 1
};
const int32_t cnIntegerParamMinValues[8] = {
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[8] = {
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX,
};
}  // namespace VX2ChannelStripAreaParameters

// 39 enVX2DetailArea
namespace VX2DetailAreaParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[44] = {
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[44] = {
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX,
};
}  // namespace VX2DetailAreaParameters

// 40 enVX2OutputStripArea
namespace VX2OutputStripAreaParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[2] = {
    INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[2] = {
    INT32_MAX, INT32_MAX,
};
}  // namespace VX2OutputStripAreaParameters

// 41 enVX2MixStripArea
namespace VX2MixStripAreaParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[3] = {
    INT32_MIN, INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[3] = {
    INT32_MAX, INT32_MAX, INT32_MAX,
};
}  // namespace VX2MixStripAreaParameters

// 42 enVirtualSB73CPU
namespace SB73CPUParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[90] = {
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[90] = {
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
};
}  // namespace SB73CPUParameters

// 43 enVirtualVX2SurfaceMonitorIO
namespace VX2SurfaceMonitorIOParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[5] = {
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[5] = {
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
};
}  // namespace VX2SurfaceMonitorIOParameters

// 44 enVX1ChannelStripArea
namespace VX1ChannelStripAreaParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[2] = {
    &CControlLaws::PosToFloat,  // 0
    &CControlLaws::FaderPosToLevel,  // 1
};
const int32_t cnIntegerParamMinValues[8] = {
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[8] = {
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX,
};
}  // namespace VX1ChannelStripAreaParameters

// 45 enVX1DetailArea
namespace VX1DetailAreaParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[44] = {
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[44] = {
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX,
};
}  // namespace VX1DetailAreaParameters

// 46 enVX1OutputStripArea
namespace VX1OutputStripAreaParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[2] = {
    INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[2] = {
    INT32_MAX, INT32_MAX,
};
}  // namespace VX1OutputStripAreaParameters

// 47 enVX1MixStripArea
namespace VX1MixStripAreaParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[3] = {
    INT32_MIN, INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[3] = {
    INT32_MAX, INT32_MAX, INT32_MAX,
};
}  // namespace VX1MixStripAreaParameters

// 48 enVirtualVX1SurfaceMonitorIO
namespace VX1SurfaceMonitorIOParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[5] = {
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[5] = {
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
};
}  // namespace VX1SurfaceMonitorIOParameters

// 49 enVirtualSB61CPU
namespace SB61CPUParameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[95] = {
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[95] = {
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
};
}  // namespace SB61CPUParameters

// 50 enVirtualNB5PathType
namespace NB5Parameters {
const tControlLaw catRotaryConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const tControlLaw catFaderConversions[1] = {
    &CControlLaws::PosToFloat,  // 0
};
const int32_t cnIntegerParamMinValues[69] = {
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
    INT32_MIN, INT32_MIN, INT32_MIN,
};
const int32_t cnIntegerParamMaxValues[69] = {
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
    INT32_MAX, INT32_MAX, INT32_MAX,
};
}  // namespace NB5Parameters

const tControlLaw* const cpatRotaryConversions[51] = {
    GlobalsParameters::catRotaryConversions,
    MicInputParameters::catRotaryConversions,
    AuxReturnParameters::catRotaryConversions,
    SubMixParameters::catRotaryConversions,
    MasterParameters::catRotaryConversions,
    MainOutParameters::catRotaryConversions,
    MonitorsParameters::catRotaryConversions,
    InternalFXParameters::catRotaryConversions,
    GEQPoolParameters::catRotaryConversions,
    SmibParameters::catRotaryConversions,
    VCAGroupParameters::catRotaryConversions,
    TalkGroupParameters::catRotaryConversions,
    MuteGroupParameters::catRotaryConversions,
    LineIOModuleParameters::catRotaryConversions,
    LineIOCPUParameters::catRotaryConversions,
    MicSplitCPUParameters::catRotaryConversions,
    InputBayStripAreaParameters::catRotaryConversions,
    InputBayDetailAreaParameters::catRotaryConversions,
    OutputBayStripAreaParameters::catRotaryConversions,
    OutputBayDetailAreaParameters::catRotaryConversions,
    MasterBayStripAreaParameters::catRotaryConversions,
    MasterBayDetailAreaParameters::catRotaryConversions,
    CommandParameters::catRotaryConversions,
    FOHRouterParameters::catRotaryConversions,
    StageRouterParameters::catRotaryConversions,
    SystemDeviceParameters::catRotaryConversions,
    GenericAES50DeviceParameters::catRotaryConversions,
    MR33DeviceParameters::catRotaryConversions,
    VX4InputBayStripAreaParameters::catRotaryConversions,
    VX4InputBayDetailAreaParameters::catRotaryConversions,
    VX4OutputBayStripAreaParameters::catRotaryConversions,
    VX4OutputBayDetailAreaParameters::catRotaryConversions,
    VX4MasterBayStripAreaParameters::catRotaryConversions,
    VX4MasterBayDetailAreaParameters::catRotaryConversions,
    SB81ModuleParameters::catRotaryConversions,
    SB81CPUParameters::catRotaryConversions,
    VX4SurfaceMonitorIOParameters::catRotaryConversions,
    QuentaParameters::catRotaryConversions,
    VX2ChannelStripAreaParameters::catRotaryConversions,
    VX2DetailAreaParameters::catRotaryConversions,
    VX2OutputStripAreaParameters::catRotaryConversions,
    VX2MixStripAreaParameters::catRotaryConversions,
    SB73CPUParameters::catRotaryConversions,
    VX2SurfaceMonitorIOParameters::catRotaryConversions,
    VX1ChannelStripAreaParameters::catRotaryConversions,
    VX1DetailAreaParameters::catRotaryConversions,
    VX1OutputStripAreaParameters::catRotaryConversions,
    VX1MixStripAreaParameters::catRotaryConversions,
    VX1SurfaceMonitorIOParameters::catRotaryConversions,
    SB61CPUParameters::catRotaryConversions,
    NB5Parameters::catRotaryConversions,
};

const tControlLaw* const cpatFaderConversions[51] = {
    GlobalsParameters::catFaderConversions,
    MicInputParameters::catFaderConversions,
    AuxReturnParameters::catFaderConversions,
    SubMixParameters::catFaderConversions,
    MasterParameters::catFaderConversions,
    MainOutParameters::catFaderConversions,
    MonitorsParameters::catFaderConversions,
    InternalFXParameters::catFaderConversions,
    GEQPoolParameters::catFaderConversions,
    SmibParameters::catFaderConversions,
    VCAGroupParameters::catFaderConversions,
    TalkGroupParameters::catFaderConversions,
    MuteGroupParameters::catFaderConversions,
    LineIOModuleParameters::catFaderConversions,
    LineIOCPUParameters::catFaderConversions,
    MicSplitCPUParameters::catFaderConversions,
    InputBayStripAreaParameters::catFaderConversions,
    InputBayDetailAreaParameters::catFaderConversions,
    OutputBayStripAreaParameters::catFaderConversions,
    OutputBayDetailAreaParameters::catFaderConversions,
    MasterBayStripAreaParameters::catFaderConversions,
    MasterBayDetailAreaParameters::catFaderConversions,
    CommandParameters::catFaderConversions,
    FOHRouterParameters::catFaderConversions,
    StageRouterParameters::catFaderConversions,
    SystemDeviceParameters::catFaderConversions,
    GenericAES50DeviceParameters::catFaderConversions,
    MR33DeviceParameters::catFaderConversions,
    VX4InputBayStripAreaParameters::catFaderConversions,
    VX4InputBayDetailAreaParameters::catFaderConversions,
    VX4OutputBayStripAreaParameters::catFaderConversions,
    VX4OutputBayDetailAreaParameters::catFaderConversions,
    VX4MasterBayStripAreaParameters::catFaderConversions,
    VX4MasterBayDetailAreaParameters::catFaderConversions,
    SB81ModuleParameters::catFaderConversions,
    SB81CPUParameters::catFaderConversions,
    VX4SurfaceMonitorIOParameters::catFaderConversions,
    QuentaParameters::catFaderConversions,
    VX2ChannelStripAreaParameters::catFaderConversions,
    VX2DetailAreaParameters::catFaderConversions,
    VX2OutputStripAreaParameters::catFaderConversions,
    VX2MixStripAreaParameters::catFaderConversions,
    SB73CPUParameters::catFaderConversions,
    VX2SurfaceMonitorIOParameters::catFaderConversions,
    VX1ChannelStripAreaParameters::catFaderConversions,
    VX1DetailAreaParameters::catFaderConversions,
    VX1OutputStripAreaParameters::catFaderConversions,
    VX1MixStripAreaParameters::catFaderConversions,
    VX1SurfaceMonitorIOParameters::catFaderConversions,
    SB61CPUParameters::catFaderConversions,
    NB5Parameters::catFaderConversions,
};

const int32_t* const capanMinIntegerParamValue[51] = {
    GlobalsParameters::cnIntegerParamMinValues,
    MicInputParameters::cnIntegerParamMinValues,
    AuxReturnParameters::cnIntegerParamMinValues,
    SubMixParameters::cnIntegerParamMinValues,
    MasterParameters::cnIntegerParamMinValues,
    MainOutParameters::cnIntegerParamMinValues,
    MonitorsParameters::cnIntegerParamMinValues,
    InternalFXParameters::cnIntegerParamMinValues,
    GEQPoolParameters::cnIntegerParamMinValues,
    SmibParameters::cnIntegerParamMinValues,
    VCAGroupParameters::cnIntegerParamMinValues,
    TalkGroupParameters::cnIntegerParamMinValues,
    MuteGroupParameters::cnIntegerParamMinValues,
    LineIOModuleParameters::cnIntegerParamMinValues,
    LineIOCPUParameters::cnIntegerParamMinValues,
    MicSplitCPUParameters::cnIntegerParamMinValues,
    InputBayStripAreaParameters::cnIntegerParamMinValues,
    InputBayDetailAreaParameters::cnIntegerParamMinValues,
    OutputBayStripAreaParameters::cnIntegerParamMinValues,
    OutputBayDetailAreaParameters::cnIntegerParamMinValues,
    MasterBayStripAreaParameters::cnIntegerParamMinValues,
    MasterBayDetailAreaParameters::cnIntegerParamMinValues,
    CommandParameters::cnIntegerParamMinValues,
    FOHRouterParameters::cnIntegerParamMinValues,
    StageRouterParameters::cnIntegerParamMinValues,
    SystemDeviceParameters::cnIntegerParamMinValues,
    GenericAES50DeviceParameters::cnIntegerParamMinValues,
    MR33DeviceParameters::cnIntegerParamMinValues,
    VX4InputBayStripAreaParameters::cnIntegerParamMinValues,
    VX4InputBayDetailAreaParameters::cnIntegerParamMinValues,
    VX4OutputBayStripAreaParameters::cnIntegerParamMinValues,
    VX4OutputBayDetailAreaParameters::cnIntegerParamMinValues,
    VX4MasterBayStripAreaParameters::cnIntegerParamMinValues,
    VX4MasterBayDetailAreaParameters::cnIntegerParamMinValues,
    SB81ModuleParameters::cnIntegerParamMinValues,
    SB81CPUParameters::cnIntegerParamMinValues,
    VX4SurfaceMonitorIOParameters::cnIntegerParamMinValues,
    QuentaParameters::cnIntegerParamMinValues,
    VX2ChannelStripAreaParameters::cnIntegerParamMinValues,
    VX2DetailAreaParameters::cnIntegerParamMinValues,
    VX2OutputStripAreaParameters::cnIntegerParamMinValues,
    VX2MixStripAreaParameters::cnIntegerParamMinValues,
    SB73CPUParameters::cnIntegerParamMinValues,
    VX2SurfaceMonitorIOParameters::cnIntegerParamMinValues,
    VX1ChannelStripAreaParameters::cnIntegerParamMinValues,
    VX1DetailAreaParameters::cnIntegerParamMinValues,
    VX1OutputStripAreaParameters::cnIntegerParamMinValues,
    VX1MixStripAreaParameters::cnIntegerParamMinValues,
    VX1SurfaceMonitorIOParameters::cnIntegerParamMinValues,
    SB61CPUParameters::cnIntegerParamMinValues,
    NB5Parameters::cnIntegerParamMinValues,
};

const int32_t* const capanMaxIntegerParamValue[51] = {
    GlobalsParameters::cnIntegerParamMaxValues,
    MicInputParameters::cnIntegerParamMaxValues,
    AuxReturnParameters::cnIntegerParamMaxValues,
    SubMixParameters::cnIntegerParamMaxValues,
    MasterParameters::cnIntegerParamMaxValues,
    MainOutParameters::cnIntegerParamMaxValues,
    MonitorsParameters::cnIntegerParamMaxValues,
    InternalFXParameters::cnIntegerParamMaxValues,
    GEQPoolParameters::cnIntegerParamMaxValues,
    SmibParameters::cnIntegerParamMaxValues,
    VCAGroupParameters::cnIntegerParamMaxValues,
    TalkGroupParameters::cnIntegerParamMaxValues,
    MuteGroupParameters::cnIntegerParamMaxValues,
    LineIOModuleParameters::cnIntegerParamMaxValues,
    LineIOCPUParameters::cnIntegerParamMaxValues,
    MicSplitCPUParameters::cnIntegerParamMaxValues,
    InputBayStripAreaParameters::cnIntegerParamMaxValues,
    InputBayDetailAreaParameters::cnIntegerParamMaxValues,
    OutputBayStripAreaParameters::cnIntegerParamMaxValues,
    OutputBayDetailAreaParameters::cnIntegerParamMaxValues,
    MasterBayStripAreaParameters::cnIntegerParamMaxValues,
    MasterBayDetailAreaParameters::cnIntegerParamMaxValues,
    CommandParameters::cnIntegerParamMaxValues,
    FOHRouterParameters::cnIntegerParamMaxValues,
    StageRouterParameters::cnIntegerParamMaxValues,
    SystemDeviceParameters::cnIntegerParamMaxValues,
    GenericAES50DeviceParameters::cnIntegerParamMaxValues,
    MR33DeviceParameters::cnIntegerParamMaxValues,
    VX4InputBayStripAreaParameters::cnIntegerParamMaxValues,
    VX4InputBayDetailAreaParameters::cnIntegerParamMaxValues,
    VX4OutputBayStripAreaParameters::cnIntegerParamMaxValues,
    VX4OutputBayDetailAreaParameters::cnIntegerParamMaxValues,
    VX4MasterBayStripAreaParameters::cnIntegerParamMaxValues,
    VX4MasterBayDetailAreaParameters::cnIntegerParamMaxValues,
    SB81ModuleParameters::cnIntegerParamMaxValues,
    SB81CPUParameters::cnIntegerParamMaxValues,
    VX4SurfaceMonitorIOParameters::cnIntegerParamMaxValues,
    QuentaParameters::cnIntegerParamMaxValues,
    VX2ChannelStripAreaParameters::cnIntegerParamMaxValues,
    VX2DetailAreaParameters::cnIntegerParamMaxValues,
    VX2OutputStripAreaParameters::cnIntegerParamMaxValues,
    VX2MixStripAreaParameters::cnIntegerParamMaxValues,
    SB73CPUParameters::cnIntegerParamMaxValues,
    VX2SurfaceMonitorIOParameters::cnIntegerParamMaxValues,
    VX1ChannelStripAreaParameters::cnIntegerParamMaxValues,
    VX1DetailAreaParameters::cnIntegerParamMaxValues,
    VX1OutputStripAreaParameters::cnIntegerParamMaxValues,
    VX1MixStripAreaParameters::cnIntegerParamMaxValues,
    VX1SurfaceMonitorIOParameters::cnIntegerParamMaxValues,
    SB61CPUParameters::cnIntegerParamMaxValues,
    NB5Parameters::cnIntegerParamMaxValues,
};

// Lengths of the tables above, for checks against the capacity tables.
const int32_t canRotaryConversionCounts[51] = {
    static_cast<int32_t>(sizeof GlobalsParameters::catRotaryConversions / sizeof GlobalsParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof MicInputParameters::catRotaryConversions / sizeof MicInputParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof AuxReturnParameters::catRotaryConversions / sizeof AuxReturnParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof SubMixParameters::catRotaryConversions / sizeof SubMixParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof MasterParameters::catRotaryConversions / sizeof MasterParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof MainOutParameters::catRotaryConversions / sizeof MainOutParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof MonitorsParameters::catRotaryConversions / sizeof MonitorsParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof InternalFXParameters::catRotaryConversions / sizeof InternalFXParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof GEQPoolParameters::catRotaryConversions / sizeof GEQPoolParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof SmibParameters::catRotaryConversions / sizeof SmibParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof VCAGroupParameters::catRotaryConversions / sizeof VCAGroupParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof TalkGroupParameters::catRotaryConversions / sizeof TalkGroupParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof MuteGroupParameters::catRotaryConversions / sizeof MuteGroupParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof LineIOModuleParameters::catRotaryConversions / sizeof LineIOModuleParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof LineIOCPUParameters::catRotaryConversions / sizeof LineIOCPUParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof MicSplitCPUParameters::catRotaryConversions / sizeof MicSplitCPUParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof InputBayStripAreaParameters::catRotaryConversions / sizeof InputBayStripAreaParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof InputBayDetailAreaParameters::catRotaryConversions / sizeof InputBayDetailAreaParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof OutputBayStripAreaParameters::catRotaryConversions / sizeof OutputBayStripAreaParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof OutputBayDetailAreaParameters::catRotaryConversions / sizeof OutputBayDetailAreaParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof MasterBayStripAreaParameters::catRotaryConversions / sizeof MasterBayStripAreaParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof MasterBayDetailAreaParameters::catRotaryConversions / sizeof MasterBayDetailAreaParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof CommandParameters::catRotaryConversions / sizeof CommandParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof FOHRouterParameters::catRotaryConversions / sizeof FOHRouterParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof StageRouterParameters::catRotaryConversions / sizeof StageRouterParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof SystemDeviceParameters::catRotaryConversions / sizeof SystemDeviceParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof GenericAES50DeviceParameters::catRotaryConversions / sizeof GenericAES50DeviceParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof MR33DeviceParameters::catRotaryConversions / sizeof MR33DeviceParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof VX4InputBayStripAreaParameters::catRotaryConversions / sizeof VX4InputBayStripAreaParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof VX4InputBayDetailAreaParameters::catRotaryConversions / sizeof VX4InputBayDetailAreaParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof VX4OutputBayStripAreaParameters::catRotaryConversions / sizeof VX4OutputBayStripAreaParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof VX4OutputBayDetailAreaParameters::catRotaryConversions / sizeof VX4OutputBayDetailAreaParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof VX4MasterBayStripAreaParameters::catRotaryConversions / sizeof VX4MasterBayStripAreaParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof VX4MasterBayDetailAreaParameters::catRotaryConversions / sizeof VX4MasterBayDetailAreaParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof SB81ModuleParameters::catRotaryConversions / sizeof SB81ModuleParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof SB81CPUParameters::catRotaryConversions / sizeof SB81CPUParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof VX4SurfaceMonitorIOParameters::catRotaryConversions / sizeof VX4SurfaceMonitorIOParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof QuentaParameters::catRotaryConversions / sizeof QuentaParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof VX2ChannelStripAreaParameters::catRotaryConversions / sizeof VX2ChannelStripAreaParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof VX2DetailAreaParameters::catRotaryConversions / sizeof VX2DetailAreaParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof VX2OutputStripAreaParameters::catRotaryConversions / sizeof VX2OutputStripAreaParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof VX2MixStripAreaParameters::catRotaryConversions / sizeof VX2MixStripAreaParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof SB73CPUParameters::catRotaryConversions / sizeof SB73CPUParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof VX2SurfaceMonitorIOParameters::catRotaryConversions / sizeof VX2SurfaceMonitorIOParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof VX1ChannelStripAreaParameters::catRotaryConversions / sizeof VX1ChannelStripAreaParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof VX1DetailAreaParameters::catRotaryConversions / sizeof VX1DetailAreaParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof VX1OutputStripAreaParameters::catRotaryConversions / sizeof VX1OutputStripAreaParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof VX1MixStripAreaParameters::catRotaryConversions / sizeof VX1MixStripAreaParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof VX1SurfaceMonitorIOParameters::catRotaryConversions / sizeof VX1SurfaceMonitorIOParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof SB61CPUParameters::catRotaryConversions / sizeof SB61CPUParameters::catRotaryConversions[0]),
    static_cast<int32_t>(sizeof NB5Parameters::catRotaryConversions / sizeof NB5Parameters::catRotaryConversions[0]),
};

const int32_t canFaderConversionCounts[51] = {
    static_cast<int32_t>(sizeof GlobalsParameters::catFaderConversions / sizeof GlobalsParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof MicInputParameters::catFaderConversions / sizeof MicInputParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof AuxReturnParameters::catFaderConversions / sizeof AuxReturnParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof SubMixParameters::catFaderConversions / sizeof SubMixParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof MasterParameters::catFaderConversions / sizeof MasterParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof MainOutParameters::catFaderConversions / sizeof MainOutParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof MonitorsParameters::catFaderConversions / sizeof MonitorsParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof InternalFXParameters::catFaderConversions / sizeof InternalFXParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof GEQPoolParameters::catFaderConversions / sizeof GEQPoolParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof SmibParameters::catFaderConversions / sizeof SmibParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof VCAGroupParameters::catFaderConversions / sizeof VCAGroupParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof TalkGroupParameters::catFaderConversions / sizeof TalkGroupParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof MuteGroupParameters::catFaderConversions / sizeof MuteGroupParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof LineIOModuleParameters::catFaderConversions / sizeof LineIOModuleParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof LineIOCPUParameters::catFaderConversions / sizeof LineIOCPUParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof MicSplitCPUParameters::catFaderConversions / sizeof MicSplitCPUParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof InputBayStripAreaParameters::catFaderConversions / sizeof InputBayStripAreaParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof InputBayDetailAreaParameters::catFaderConversions / sizeof InputBayDetailAreaParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof OutputBayStripAreaParameters::catFaderConversions / sizeof OutputBayStripAreaParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof OutputBayDetailAreaParameters::catFaderConversions / sizeof OutputBayDetailAreaParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof MasterBayStripAreaParameters::catFaderConversions / sizeof MasterBayStripAreaParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof MasterBayDetailAreaParameters::catFaderConversions / sizeof MasterBayDetailAreaParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof CommandParameters::catFaderConversions / sizeof CommandParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof FOHRouterParameters::catFaderConversions / sizeof FOHRouterParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof StageRouterParameters::catFaderConversions / sizeof StageRouterParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof SystemDeviceParameters::catFaderConversions / sizeof SystemDeviceParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof GenericAES50DeviceParameters::catFaderConversions / sizeof GenericAES50DeviceParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof MR33DeviceParameters::catFaderConversions / sizeof MR33DeviceParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof VX4InputBayStripAreaParameters::catFaderConversions / sizeof VX4InputBayStripAreaParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof VX4InputBayDetailAreaParameters::catFaderConversions / sizeof VX4InputBayDetailAreaParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof VX4OutputBayStripAreaParameters::catFaderConversions / sizeof VX4OutputBayStripAreaParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof VX4OutputBayDetailAreaParameters::catFaderConversions / sizeof VX4OutputBayDetailAreaParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof VX4MasterBayStripAreaParameters::catFaderConversions / sizeof VX4MasterBayStripAreaParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof VX4MasterBayDetailAreaParameters::catFaderConversions / sizeof VX4MasterBayDetailAreaParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof SB81ModuleParameters::catFaderConversions / sizeof SB81ModuleParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof SB81CPUParameters::catFaderConversions / sizeof SB81CPUParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof VX4SurfaceMonitorIOParameters::catFaderConversions / sizeof VX4SurfaceMonitorIOParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof QuentaParameters::catFaderConversions / sizeof QuentaParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof VX2ChannelStripAreaParameters::catFaderConversions / sizeof VX2ChannelStripAreaParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof VX2DetailAreaParameters::catFaderConversions / sizeof VX2DetailAreaParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof VX2OutputStripAreaParameters::catFaderConversions / sizeof VX2OutputStripAreaParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof VX2MixStripAreaParameters::catFaderConversions / sizeof VX2MixStripAreaParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof SB73CPUParameters::catFaderConversions / sizeof SB73CPUParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof VX2SurfaceMonitorIOParameters::catFaderConversions / sizeof VX2SurfaceMonitorIOParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof VX1ChannelStripAreaParameters::catFaderConversions / sizeof VX1ChannelStripAreaParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof VX1DetailAreaParameters::catFaderConversions / sizeof VX1DetailAreaParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof VX1OutputStripAreaParameters::catFaderConversions / sizeof VX1OutputStripAreaParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof VX1MixStripAreaParameters::catFaderConversions / sizeof VX1MixStripAreaParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof VX1SurfaceMonitorIOParameters::catFaderConversions / sizeof VX1SurfaceMonitorIOParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof SB61CPUParameters::catFaderConversions / sizeof SB61CPUParameters::catFaderConversions[0]),
    static_cast<int32_t>(sizeof NB5Parameters::catFaderConversions / sizeof NB5Parameters::catFaderConversions[0]),
};

const int32_t canIntegerBoundCounts[51] = {
    static_cast<int32_t>(sizeof GlobalsParameters::cnIntegerParamMinValues / sizeof GlobalsParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof MicInputParameters::cnIntegerParamMinValues / sizeof MicInputParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof AuxReturnParameters::cnIntegerParamMinValues / sizeof AuxReturnParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof SubMixParameters::cnIntegerParamMinValues / sizeof SubMixParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof MasterParameters::cnIntegerParamMinValues / sizeof MasterParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof MainOutParameters::cnIntegerParamMinValues / sizeof MainOutParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof MonitorsParameters::cnIntegerParamMinValues / sizeof MonitorsParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof InternalFXParameters::cnIntegerParamMinValues / sizeof InternalFXParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof GEQPoolParameters::cnIntegerParamMinValues / sizeof GEQPoolParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof SmibParameters::cnIntegerParamMinValues / sizeof SmibParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof VCAGroupParameters::cnIntegerParamMinValues / sizeof VCAGroupParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof TalkGroupParameters::cnIntegerParamMinValues / sizeof TalkGroupParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof MuteGroupParameters::cnIntegerParamMinValues / sizeof MuteGroupParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof LineIOModuleParameters::cnIntegerParamMinValues / sizeof LineIOModuleParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof LineIOCPUParameters::cnIntegerParamMinValues / sizeof LineIOCPUParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof MicSplitCPUParameters::cnIntegerParamMinValues / sizeof MicSplitCPUParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof InputBayStripAreaParameters::cnIntegerParamMinValues / sizeof InputBayStripAreaParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof InputBayDetailAreaParameters::cnIntegerParamMinValues / sizeof InputBayDetailAreaParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof OutputBayStripAreaParameters::cnIntegerParamMinValues / sizeof OutputBayStripAreaParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof OutputBayDetailAreaParameters::cnIntegerParamMinValues / sizeof OutputBayDetailAreaParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof MasterBayStripAreaParameters::cnIntegerParamMinValues / sizeof MasterBayStripAreaParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof MasterBayDetailAreaParameters::cnIntegerParamMinValues / sizeof MasterBayDetailAreaParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof CommandParameters::cnIntegerParamMinValues / sizeof CommandParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof FOHRouterParameters::cnIntegerParamMinValues / sizeof FOHRouterParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof StageRouterParameters::cnIntegerParamMinValues / sizeof StageRouterParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof SystemDeviceParameters::cnIntegerParamMinValues / sizeof SystemDeviceParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof GenericAES50DeviceParameters::cnIntegerParamMinValues / sizeof GenericAES50DeviceParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof MR33DeviceParameters::cnIntegerParamMinValues / sizeof MR33DeviceParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof VX4InputBayStripAreaParameters::cnIntegerParamMinValues / sizeof VX4InputBayStripAreaParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof VX4InputBayDetailAreaParameters::cnIntegerParamMinValues / sizeof VX4InputBayDetailAreaParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof VX4OutputBayStripAreaParameters::cnIntegerParamMinValues / sizeof VX4OutputBayStripAreaParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof VX4OutputBayDetailAreaParameters::cnIntegerParamMinValues / sizeof VX4OutputBayDetailAreaParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof VX4MasterBayStripAreaParameters::cnIntegerParamMinValues / sizeof VX4MasterBayStripAreaParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof VX4MasterBayDetailAreaParameters::cnIntegerParamMinValues / sizeof VX4MasterBayDetailAreaParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof SB81ModuleParameters::cnIntegerParamMinValues / sizeof SB81ModuleParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof SB81CPUParameters::cnIntegerParamMinValues / sizeof SB81CPUParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof VX4SurfaceMonitorIOParameters::cnIntegerParamMinValues / sizeof VX4SurfaceMonitorIOParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof QuentaParameters::cnIntegerParamMinValues / sizeof QuentaParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof VX2ChannelStripAreaParameters::cnIntegerParamMinValues / sizeof VX2ChannelStripAreaParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof VX2DetailAreaParameters::cnIntegerParamMinValues / sizeof VX2DetailAreaParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof VX2OutputStripAreaParameters::cnIntegerParamMinValues / sizeof VX2OutputStripAreaParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof VX2MixStripAreaParameters::cnIntegerParamMinValues / sizeof VX2MixStripAreaParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof SB73CPUParameters::cnIntegerParamMinValues / sizeof SB73CPUParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof VX2SurfaceMonitorIOParameters::cnIntegerParamMinValues / sizeof VX2SurfaceMonitorIOParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof VX1ChannelStripAreaParameters::cnIntegerParamMinValues / sizeof VX1ChannelStripAreaParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof VX1DetailAreaParameters::cnIntegerParamMinValues / sizeof VX1DetailAreaParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof VX1OutputStripAreaParameters::cnIntegerParamMinValues / sizeof VX1OutputStripAreaParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof VX1MixStripAreaParameters::cnIntegerParamMinValues / sizeof VX1MixStripAreaParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof VX1SurfaceMonitorIOParameters::cnIntegerParamMinValues / sizeof VX1SurfaceMonitorIOParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof SB61CPUParameters::cnIntegerParamMinValues / sizeof SB61CPUParameters::cnIntegerParamMinValues[0]),
    static_cast<int32_t>(sizeof NB5Parameters::cnIntegerParamMinValues / sizeof NB5Parameters::cnIntegerParamMinValues[0]),
};

namespace {

void ConvertRecord(tPPCPacket& record, bool inverse)
{
    const int pathType = record.m_enPathType;
    const int parameter = record.m_nParameter;
    // Records come from presets and the console: an address outside the capacity tables is left
    // unchanged rather than used to index the law tables.
    const int messageType = record.m_enMessageType;
    if (messageType < 0 || messageType >= canNumMessageTypes || pathType < 0 || pathType >= canNumPathTypes ||
        parameter < 0 || parameter >= canMaxParams[pathType][messageType])
        return;
    switch (record.m_enMessageType) {
    case enPPCRotaryMessage:
    case enPPCFaderMessage: {
        const tControlLaw* laws = record.m_enMessageType == enPPCRotaryMessage ? cpatRotaryConversions[pathType]
                                                                                : cpatFaderConversions[pathType];
        const tControlLaw law = laws[parameter];
        if (law != nullptr)
            record.SetFloat(law(record.GetFloat(), inverse));
        break;
    }
    case enPPCIntegerMessage: {
        const int32_t value = record.GetInt();
        const int32_t maxValue = capanMaxIntegerParamValue[pathType][parameter];
        const int32_t minValue = capanMinIntegerParamValue[pathType][parameter];
        if (value > maxValue)
            record.SetInt(maxValue);
        else if (value < minValue)
            record.SetInt(minValue);
        break;
    }
    default:
        break;
    }
}

}  // namespace

void CControlLaws::ConvertToStandardUnits(tPPCPacket& record) { ConvertRecord(record, false); }

void CControlLaws::ConvertFromStandardUnits(tPPCPacket& record) { ConvertRecord(record, true); }
