#pragma once
// What the service clients hand to the main console screen through its OnNotify(type, data, null),
// the data pointer pointing at one of these records.
#include "StdStr.h"

enum : unsigned
{
    // tMainScreenErrorRecord: an error text that the main screen shows on its next frame.
    g_uMainScreenNotifyPostError = 1,
    // tMainScreenErrorBoxRecord: an error text to show in a message box at once.
    g_uMainScreenNotifyShowError = 30,
    // No data: the editor's preset library was replaced or merged; the preset page re-reads it.
    g_uMainScreenNotifyPresetsChanged = 37
};

struct tMainScreenErrorRecord
{
    long lUnused;
    bool bError;
    CStdStr<char> strText;
};

struct tMainScreenErrorBoxRecord
{
    long lUnused;
    CStdStr<char> strText;
};
