// The string and array templates are header templates; this unit instantiates the string type once
// so that its members are compiled and checked with the project's warnings.
#include "Array.h"
#include "StdStr.h"

template class CStdStr<char>;
template class CArray<int, int>;
template class CArray<CStdStr<char>, CStdStr<char> >;
