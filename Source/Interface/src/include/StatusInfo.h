#pragma once
// The status-bar record of a service client: what the main screen draws for it once per frame.
#include "StdStr.h"

class CStatusInfo
{
public:
    CStatusInfo()
        : m_strStatusRequestText("one"),
          m_strStatusRequestText2("two"),
          m_strProgressText("Waiting"),
          m_fProgressPercentDone(10.0f),
          m_bFlag(true),
          m_iGeneralCommsState(0)
    {
    }

    CStdStr<char> m_strStatusRequestText;
    CStdStr<char> m_strStatusRequestText2;
    CStdStr<char> m_strProgressText;
    float m_fProgressPercentDone;
    bool m_bFlag;
    int m_iGeneralCommsState;
};
