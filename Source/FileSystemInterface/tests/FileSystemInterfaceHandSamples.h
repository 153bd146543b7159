#ifndef FILESYSTEMINTERFACE_HANDSAMPLES_H
#define FILESYSTEMINTERFACE_HANDSAMPLES_H

namespace FileSystemInterface
{
    inline void FillSample(CMetaFileDataResponse& roMessage)
    {
        roMessage.SetFileType(g_ucFileTypeShow);
        roMessage.SetDeviceID(3);
        roMessage.GetFileDetail().SetFilename("a.show");
        roMessage.GetFileDetail().SetDetailText("detail");
        roMessage.GetFileDetail().SetSize(1234);
        roMessage.GetFileDetail().SetFileFlag(true);
        roMessage.GetFileDetail().SetTimestamp(0x5F000000UL);
        roMessage.GetFileDetail().SetDetailValue4(9);
    }
}

#endif
