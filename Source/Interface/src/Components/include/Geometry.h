#pragma once
// CPoint and CRect.
#include "Point.h"
#include "Rect.h"
