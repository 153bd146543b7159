#ifndef MESSAGING_CMEMORYINPUTBUFFER_H
#define MESSAGING_CMEMORYINPUTBUFFER_H

#include <streambuf>

namespace Messaging
{
    // An input stream buffer directly over caller-owned bytes (no copy), with positioning, so a
    // received buffer can be decoded in place and a message read again from its first byte.
    class CMemoryInputBuffer : public std::streambuf
    {
    public:
        CMemoryInputBuffer(char* pcBytes, unsigned long ulLength) { setg(pcBytes, pcBytes, pcBytes + ulLength); }

    protected:
        pos_type seekoff(off_type oOffset, std::ios_base::seekdir eDirection, std::ios_base::openmode eMode) override
        {
            if ((eMode & std::ios_base::in) == 0)
                return pos_type(off_type(-1));
            off_type oBase = 0;
            if (eDirection == std::ios_base::cur)
                oBase = gptr() - eback();
            else if (eDirection == std::ios_base::end)
                oBase = egptr() - eback();
            off_type const oTarget = oBase + oOffset;
            if (oTarget < 0 || oTarget > egptr() - eback())
                return pos_type(off_type(-1));
            setg(eback(), eback() + oTarget, egptr());
            return pos_type(oTarget);
        }

        pos_type seekpos(pos_type oPosition, std::ios_base::openmode eMode) override
        {
            return seekoff(off_type(oPosition), std::ios_base::beg, eMode);
        }
    };
}

#endif
