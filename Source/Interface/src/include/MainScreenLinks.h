#pragma once
// What the service clients hand to the main console screen, and the client's own address.
#include "CIPString.h"
#include "StdStr.h"

// This editor's own virtual address on the multicast stream; set at start-up when the messaging
// client is made, read by the notification handlers that act only for this editor.
extern MulticastStream::CIPString k_ipLocal;

// OnNotify(1): an automation error to show in the main window's error box.
struct tAutomationErrorRecord
{
    long lUnused;
    bool bError;
    CStdStr<char> strText;
};

// OnNotify(30): an error text to show in a message box at once.
struct tMainScreenErrorBoxRecord
{
    long lUnused;
    CStdStr<char> strText;
};

// OnNotify(2) takes a menu option as its first long (11: the show automation page); OnNotify(4)
// opens the dialog named by its second long (3: the scene store dialog).
enum : long
{
    g_lMainScreenNotifyAutomationError = 1,
    g_lMainScreenNotifyMenuOption = 2,
    g_lMainScreenNotifyOpenDialog = 4,
    g_lMainScreenNotifyShowError = 30,
    // No data: the editor's preset library was replaced or merged; the preset page re-reads it.
    g_lMainScreenNotifyPresetsChanged = 37,
    g_lMenuOptionShowAutomation = 11,
    g_lOpenDialogStoreScene = 3
};
