#pragma once
// The image list of a control or layout record: image IDs (each with a decoded-image slot beside
// it) that are resolved through the resource pool's cache on every lookup. A caller uses the image
// it gets for the current paint only, because the pool may free it when it clears its cache.

#include "Array.h"

class DFBImage;

class CImageHelper
{
public:
    CImageHelper();
    CImageHelper(const CImageHelper& other);
    CImageHelper& operator=(const CImageHelper& other);
    ~CImageHelper();

    int GetSize() const;
    // Appends an entry by image ID, with an empty slot.
    void AddImage(int imageID);
    // Appends an entry for an image owned by the caller, with ID -1.
    void AddImage(DFBImage* image);
    // Appends (images[i], ids[i]) for every element of `images`, after the entries already held.
    void LoadImageArray(const CArray<DFBImage*, DFBImage*>& images, const CArray<int, int>& ids);
    void Clear();

    // The ID of an entry; -1 at or past the end.
    int GetImageID(int index);
    int GetImageID(int index) const;
    // The image of an entry's ID from the resource pool: never null once the pool exists. An index
    // at or past the end is reported and answered with the pool's fail-safe image.
    DFBImage* operator[](int index);
    DFBImage* GetImage(int index);
    // True when the list is not empty and every entry has a decoded-image slot.
    bool ValidImages() const;

    CArray<DFBImage*, DFBImage*> m_apImages;
    CArray<int, int> m_anImageIDs;
};
