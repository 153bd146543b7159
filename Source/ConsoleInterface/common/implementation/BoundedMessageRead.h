#ifndef SYSTEMINTERFACES_BOUNDEDMESSAGEREAD_H
#define SYSTEMINTERFACES_BOUNDEDMESSAGEREAD_H

#include <cstdint>
#include <istream>
#include <sstream>
#include <string>

#include "CPortableType.h"

namespace SystemInterfaces
{
    // Reads one message from the stream, which stands at the first byte of its header, so that no
    // field can read past the message's own bytes: a received buffer may hold further messages
    // behind it, and a length word that lies must fail on this message's bytes alone. The bytes
    // that the size word announces are read into a stream of their own and the message is decoded
    // from it; the outer stream is then left behind the message. A size word below the header's
    // 8 bytes or beyond the stream's end is read as it stands, so that the message's own guards
    // report it.
    inline void ReadBoundedMessage(std::istream& roStream, PortableTypes::CPortableType& roMessage)
    {
        std::streampos const oStart = roStream.tellg();
        if (roStream.good() && oStart != std::streampos(-1))
        {
            unsigned char aucSize[4] = {0, 0, 0, 0};
            roStream.read(reinterpret_cast<char*>(aucSize), sizeof(aucSize));
            bool const bHaveSize = roStream.gcount() == static_cast<std::streamsize>(sizeof(aucSize));
            roStream.clear();
            roStream.seekg(0, std::ios::end);
            std::streamoff const oAvailable = roStream.tellg() - oStart;
            roStream.seekg(oStart);
            uint32_t const ulSize = (static_cast<uint32_t>(aucSize[0]) << 24) | (static_cast<uint32_t>(aucSize[1]) << 16) |
                                    (static_cast<uint32_t>(aucSize[2]) << 8) | static_cast<uint32_t>(aucSize[3]);
            if (bHaveSize && ulSize >= 8 && static_cast<std::streamoff>(ulSize) <= oAvailable)
            {
                std::string oBytes(ulSize, '\0');
                roStream.read(&oBytes[0], static_cast<std::streamsize>(ulSize));
                std::istringstream oMessageStream(oBytes, std::ios::in | std::ios::binary);
                oMessageStream >> roMessage;
                return;
            }
        }
        roStream >> roMessage;
    }
}

#endif
