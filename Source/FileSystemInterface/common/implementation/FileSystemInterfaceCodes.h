#ifndef FILESYSTEMINTERFACE_CODES_H
#define FILESYSTEMINTERFACE_CODES_H

namespace FileSystemInterface
{
    // File types: the values of every FileType field.
    static const unsigned char g_ucFileTypePreferences = 0;
    static const unsigned char g_ucFileTypePreset = 1;
    static const unsigned char g_ucFileTypeShow = 2;

    // Device types: the values of DeviceType in a device description.
    static const unsigned char g_ucDeviceTypeInternal = 0;
    static const unsigned char g_ucDeviceTypeRemovable = 1;
}

#endif
