#pragma once
// The numbered notifications that pages, areas and dialogs send to the main console screen
// (AfxGetMainWindow()->OnNotify(type, block, out)), with the typed blocks of those that carry more
// than a single word. A block is an array of longs, so it keeps its layout on 32- and 64-bit
// builds alike.

#include "Wnd.h"

enum enMainWindowNotification : unsigned
{
    // Show the page of an option id, block element 0 (104: the patching page).
    enMainNotifyShowOption = 2,
    // Open a dialog of the main screen; block element 1 names it (2: the graphic-EQ unit dialog on
    // path type, channel, parameter and GEQ in elements 2-5).
    enMainNotifyOpenDialog = 4,
    // Dial a channel on the bay's numeric keypad (SKeyPadDialRequest).
    enMainNotifyKeyPadDial = 11,
    // Pass a repatch request to the patching page (SRepatchRequest).
    enMainNotifyRepatch = 12,
};

// The option id of the patching page.
constexpr long kPatchingPageOption = 104;

// The block of enMainNotifyRepatch: which routing point of which channel the patching page is to
// open on. Element 0 carries nothing.
struct SRepatchRequest
{
    long words[4] = {0, 0, 0, 0};

    static SRepatchRequest Make(long kind, long pathType, long channel)
    {
        SRepatchRequest r;
        r.words[1] = kind;
        r.words[2] = pathType;
        r.words[3] = channel;
        return r;
    }
    static SRepatchRequest FromBlock(const long* block)
    {
        SRepatchRequest r;
        for (int i = 0; block && i < 4; ++i)
            r.words[i] = block[i];
        return r;
    }
    long Kind() const { return words[1]; }
    long PathType() const { return words[2]; }
    long Channel() const { return words[3]; }
    const long* Block() const { return words; }
};

// The block of enMainNotifyKeyPadDial, the one layout that every sender and the main screen share:
// element 0 the sender's word (nothing reads it), then the kind letter ('i' input, 'r' aux return,
// 's' sub-mix, 'x' matrix output, 'm' master), the channel number counted from 1 and the bay.
struct SKeyPadDialRequest
{
    long words[4] = {0, 0, 0, 0};

    static SKeyPadDialRequest Make(char letter, int number, int bay, long sender = 0)
    {
        SKeyPadDialRequest r;
        r.words[0] = sender;
        r.words[1] = static_cast<unsigned char>(letter);
        r.words[2] = number;
        r.words[3] = bay;
        return r;
    }
    static SKeyPadDialRequest FromBlock(const long* block)
    {
        SKeyPadDialRequest r;
        for (int i = 0; block && i < 4; ++i)
            r.words[i] = block[i];
        return r;
    }
    char Letter() const { return static_cast<char>(words[1] & 0xFF); }
    int Number() const { return static_cast<int>(words[2]); }
    int Bay() const { return static_cast<int>(words[3]); }
    const long* Block() const { return words; }
};

// Asks the main window to dial a channel on a bay's keypad; nothing without a main window.
inline void NotifyMainWindowKeyPadDial(const SKeyPadDialRequest& request)
{
    if (CWnd* main = AfxGetMainWindow())
        main->OnNotify(enMainNotifyKeyPadDial, request.Block(), nullptr);
}

// Asks the main window to show the page of an option id; nothing without a main window.
inline void NotifyMainWindowShowOption(long option)
{
    if (CWnd* main = AfxGetMainWindow())
    {
        const long block[1] = {option};
        main->OnNotify(enMainNotifyShowOption, block, nullptr);
    }
}

// Passes a repatch request to the main window; nothing without a main window.
inline void NotifyMainWindowRepatch(const SRepatchRequest& request)
{
    if (CWnd* main = AfxGetMainWindow())
        main->OnNotify(enMainNotifyRepatch, request.Block(), nullptr);
}
