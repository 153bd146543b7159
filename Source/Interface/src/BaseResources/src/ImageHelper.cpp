#include "ImageHelper.h"

#include "GlobalResourcePool.h"

CImageHelper::CImageHelper() = default;

CImageHelper::CImageHelper(const CImageHelper& other)
{
    LoadImageArray(other.m_apImages, other.m_anImageIDs);
}

CImageHelper& CImageHelper::operator=(const CImageHelper& other)
{
    if (this != &other) {
        Clear();
        LoadImageArray(other.m_apImages, other.m_anImageIDs);
    }
    return *this;
}

CImageHelper::~CImageHelper() = default;

int CImageHelper::GetSize() const
{
    return m_apImages.GetSize();
}

void CImageHelper::AddImage(int imageID)
{
    m_apImages.push_back(nullptr);
    m_anImageIDs.push_back(imageID);
}

void CImageHelper::AddImage(DFBImage* image)
{
    m_apImages.push_back(image);
    m_anImageIDs.push_back(-1);
}

void CImageHelper::LoadImageArray(const CArray<DFBImage*, DFBImage*>& images, const CArray<int, int>& ids)
{
    // Reserve first so that passing this list's own arrays cannot read moved storage.
    const int count = images.GetSize();
    const int idCount = ids.GetSize();
    CArray<DFBImage*, DFBImage*> newImages(images);
    CArray<int, int> newIDs(ids);
    for (int i = 0; i < count; ++i) {
        int id = -1;
        if (i < idCount) {
            id = newIDs[i];
        } else {
            // A short ID array is the caller's error: report it and append the entry without an ID.
            (void)ids[i];
        }
        m_apImages.push_back(newImages[i]);
        m_anImageIDs.push_back(id);
    }
}

void CImageHelper::Clear()
{
    m_apImages.clear();
    m_anImageIDs.clear();
}

int CImageHelper::GetImageID(int index)
{
    return static_cast<const CImageHelper&>(*this).GetImageID(index);
}

int CImageHelper::GetImageID(int index) const
{
    if (index < 0 || index >= m_anImageIDs.GetSize()) {
        return -1;
    }
    return m_anImageIDs[index];
}

DFBImage* CImageHelper::operator[](int index)
{
    CGlobalResourcePool* pool = GetGlobalResourcePool();
    int id = -1;
    if (index >= 0 && index < m_anImageIDs.GetSize()) {
        id = m_anImageIDs[index];
    } else {
        // Reported by the array's index operator; the pool then answers ID -1, which is never
        // registered, with its fail-safe image instead of anything read beyond the list.
        (void)m_anImageIDs[index];
    }
    return pool ? pool->GetImageFromID(id) : nullptr;
}

DFBImage* CImageHelper::GetImage(int index)
{
    return (*this)[index];
}

bool CImageHelper::ValidImages() const
{
    if (m_apImages.empty()) {
        return false;
    }
    for (DFBImage* image : m_apImages) {
        if (!image) {
            return false;
        }
    }
    return true;
}
