#include "PostRenderParameters.h"

CArray<CPostRenderParameters, CPostRenderParameters> g_prpRenderEffects;
