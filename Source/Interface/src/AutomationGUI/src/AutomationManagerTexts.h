#pragma once
// The texts with which the automation client reports each request message on its status record
// and in the parent window, by message id: a string-table id (looked up in the current language)
// or a fixed English text.
#include "StdStr.h"

namespace AutomationManagerTexts
{
    struct SText
    {
        int nStringID;         // 0: none, or the literal
        char const* pszText;   // the literal; null with id 0: no text

        bool IsSet() const { return nStringID != 0 || pszText != nullptr; }
        CStdStr<char> Resolve() const;
    };

    enum ENAKKind
    {
        ENAK_WINDOW,
        ENAK_WINDOW_SUFFIX,
        ENAK_LOG,
        ENAK_COMPOSED,
        ENAK_RESET
    };

    struct SMessage
    {
        unsigned char ucID;
        SText oTransmitted;
        SText oFailedToSend;
        SText oFailedNoLink;  // when it differs from oFailedToSend
        SText oCompleted;
        SText oTimedOut;
        SText oRefused;
        ENAKKind eNAKKind;
        char const* pszFailureMessage;  // null: none
        char const* pszNAKClass;
    };

    // The row of a message id, or null for ids without one.
    SMessage const* Find(unsigned char ucID);
}
