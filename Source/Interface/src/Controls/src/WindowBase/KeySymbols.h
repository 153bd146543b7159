#pragma once
// Key symbols as the drawing layer's input devices deliver them: printable ASCII as itself, the
// control keys as their ASCII codes, cursor and paging keys in the private range. Any other int
// value may arrive too, so the type has a fixed underlying type.

enum DFBInputDeviceKeySymbol : int {
    DIKS_BACKSPACE = 8,
    DIKS_TAB = 9,
    DIKS_RETURN = 13,
    DIKS_ESCAPE = 27,
    DIKS_DELETE = 127,
    DIKS_CURSOR_LEFT = 0xF000,
    DIKS_CURSOR_RIGHT = 0xF001,
    DIKS_CURSOR_UP = 0xF002,
    DIKS_CURSOR_DOWN = 0xF003,
    DIKS_PAGE_UP = 0xF007,
    DIKS_PAGE_DOWN = 0xF008
};
