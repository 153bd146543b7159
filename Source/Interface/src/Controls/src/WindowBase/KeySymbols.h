#pragma once
// Key symbols as the drawing layer's input devices deliver them: printable ASCII as itself, the
// control keys as their ASCII codes, cursor and paging keys in the private range. Any other int
// value may arrive too, so the type has a fixed underlying type.

enum DFBInputDeviceKeySymbol : int {
    DIKS_NULL = 0,
    DIKS_BACKSPACE = 8,
    DIKS_TAB = 9,
    DIKS_RETURN = 13,
    DIKS_CANCEL = 24,
    DIKS_ESCAPE = 27,
    DIKS_DELETE = 127,
    DIKS_CURSOR_LEFT = 0xF000,
    DIKS_CURSOR_RIGHT = 0xF001,
    DIKS_CURSOR_UP = 0xF002,
    DIKS_CURSOR_DOWN = 0xF003,
    DIKS_INSERT = 0xF004,
    DIKS_HOME = 0xF005,
    DIKS_END = 0xF006,
    DIKS_PAGE_UP = 0xF007,
    DIKS_PAGE_DOWN = 0xF008,
    DIKS_PRINT = 0xF009,
    // Modifier keys (0xF200 + the modifier bit) and lock keys.
    DIKS_SHIFT = 0xF201,
    DIKS_CONTROL = 0xF202,
    DIKS_ALT = 0xF204,
    DIKS_ALTGR = 0xF208,
    DIKS_META = 0xF210,
    DIKS_SUPER = 0xF220,
    DIKS_CAPS_LOCK = 0xF300,
    DIKS_NUM_LOCK = 0xF301,
    DIKS_SCROLL_LOCK = 0xF302
};

// Modifier bits that come with a key.
enum : int { DIMM_SHIFT = 0x01, DIMM_CONTROL = 0x02, DIMM_ALT = 0x04 };
