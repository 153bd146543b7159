#include "CSceneData.h"

#include <cstring>

namespace StorageUtilities
{
    namespace
    {
        // Writes a list's encoding into a new array stored under the key; the caller's list and
        // what it points to stay as they were.
        template <typename TList>
        bool SetList(CIndexedData& roRecord, unsigned long ulKey, TList const& roList, char const* pszContext)
        {
            char* pcBytes = nullptr;
            try
            {
                TList& roWritable = const_cast<TList&>(roList);
                unsigned long const ulLength = roWritable.GetSize();
                pcBytes = new char[ulLength];
                std::stringstream oStream(std::ios::in | std::ios::out | std::ios::binary);
                oStream << roWritable;
                std::string const oBytes = oStream.str();
                std::memcpy(pcBytes, oBytes.data(), ulLength);
                char* pcStored = pcBytes;
                pcBytes = nullptr;
                return roRecord.SetData(ulKey, pcStored, ulLength);
            }
            catch (PortableTypes::CPortableTypeException& roException)
            {
                delete[] pcBytes;
                roException.PushContext(pszContext);
                throw;
            }
            catch (...)
            {
                delete[] pcBytes;
                throw;
            }
        }

        template <typename TList>
        void GetList(CIndexedData const& roRecord, unsigned long ulKey, TList& roList, char const* pszContext)
        {
            unsigned long ulLength = 0;
            char const* pcBytes = roRecord.GetData(ulKey, ulLength);
            if (pcBytes == nullptr || ulLength == 0)
                return;
            try
            {
                std::istringstream oStream(std::string(pcBytes, ulLength), std::ios::in | std::ios::binary);
                oStream >> roList;
            }
            catch (PortableTypes::CPortableTypeException& roException)
            {
                roException.PushContext(pszContext);
                throw;
            }
        }
    }

    bool CSceneData::SetMutability(unsigned long ulMask)
    {
        return SetPrimitive(EKEY_MUTABILITY, PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long>(ulMask));
    }

    unsigned long CSceneData::GetMutability() const
    {
        PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long> oMask(g_ulSceneMutabilityMaskFullyWritable);
        if (!GetPrimitive(EKEY_MUTABILITY, oMask))
            return g_ulSceneMutabilityMaskFullyWritable;
        return oMask.GetValue();
    }

    bool CSceneData::SetGlobalTriggerExclusionList(TExclusionList const& roList)
    {
        return SetList(*this, EKEY_GLOBAL_TRIGGER_EXCLUSIONS, roList, "[CSceneData::SetGlobalTriggerExclusionList]");
    }

    void CSceneData::GetGlobalTriggerExclusionList(TExclusionList& roList) const
    {
        roList.clear();
        GetList(*this, EKEY_GLOBAL_TRIGGER_EXCLUSIONS, roList, "[CSceneData::GetGlobalTriggerExclusionList]");
    }

    bool CSceneData::SetSceneTriggers(TSceneTriggerList const& roList)
    {
        return SetList(*this, EKEY_SCENE_TRIGGERS, roList, "[CSceneData::SetSceneTriggers]");
    }

    void CSceneData::GetSceneTriggers(TSceneTriggerList& roList) const
    {
        for (auto& roElement : roList)
        {
            delete roElement.Get();
            roElement.Set(nullptr);
        }
        roList.clear();
        GetList(*this, EKEY_SCENE_TRIGGERS, roList, "[CSceneData::GetSceneTriggers]");
    }
}
