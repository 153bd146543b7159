#include "SystemInterfaceServices.h"

#include "ConsoleSimulator.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <atomic>
#include <chrono>
#include <ctime>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <deque>
#include <dirent.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "CAutomationSystemInterfaceRequestHandler.h"
#include "CConsoleInterfaceRequestHandler.h"
#include "CControlManagerInterfaceRequestHandler.h"
#include "CFileSystemInterfaceRequestHandler.h"
#include "CMCStreamCommon.h"
#include "CMulticastStreamLog.h"
#include "ILog.h"
#include "CMulticastStreamServer.h"
#include "CPresetLibrarySystemInterfaceRequestHandler.h"
#include "MIDIStorage.h"

namespace
{
    using MulticastStream::CIPString;
    typedef std::unique_ptr<Messaging::CMessage> TAnswer;
    typedef PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long> TWord32;

    std::string Encode(Messaging::CMessage& roMessage)
    {
        std::stringstream oStream(std::ios::in | std::ios::out | std::ios::binary);
        oStream << roMessage;
        return oStream.str();
    }

    std::string Text(PortableTypes::CData const& roData)
    {
        return std::string(reinterpret_cast<char const*>(roData.GetData()), roData.GetNumberOfBytes());
    }

    PortableTypes::CData Data(std::string const& roBytes)
    {
        unsigned char* pucBytes = new unsigned char[roBytes.size() + 1];
        std::memcpy(pucBytes, roBytes.data(), roBytes.size());
        PortableTypes::CDataPointer oPointer(pucBytes, static_cast<unsigned long>(roBytes.size()), true);
        return PortableTypes::CData(oPointer);
    }

    // The stream's warnings and failures on standard error; its debug and information lines are dropped.
    class CStreamLog : public Logging::ILog
    {
    public:
        void LogDebug(const char*, ...) override {}
        void LogInformation(const char*, ...) override {}
        void LogWarning(const char* pszFormat, ...) override
        {
            va_list a;
            va_start(a, pszFormat);
            Print(pszFormat, a);
            va_end(a);
        }
        void LogCritical(const char* pszFormat, ...) override
        {
            va_list a;
            va_start(a, pszFormat);
            Print(pszFormat, a);
            va_end(a);
        }
        void LogRaw(const char*, ...) override {}
        void va_LogDebug(const char*, va_list) override {}
        void va_LogInformation(const char*, va_list) override {}
        void va_LogWarning(const char* pszFormat, va_list a) override { Print(pszFormat, a); }
        void va_LogCritical(const char* pszFormat, va_list a) override { Print(pszFormat, a); }

    private:
        static void Print(const char* pszFormat, va_list a)
        {
            // The stream's warnings are mostly about what peers sent: bounded like other bad input.
            char acText[1024];
            std::vsnprintf(acText, sizeof(acText), pszFormat, a);
            ReportBadInput("stream: %s", acText);
        }
    };

    CStreamLog g_oStreamLog;

    // A file name from a client names one file of its folder and nothing else: not empty, not "."
    // or "..", no path separator and no control character.
    bool SafeFileName(std::string const& roName)
    {
        if (roName.empty() || roName.size() > 255 || roName == "." || roName == "..")
            return false;
        for (unsigned char c : roName)
            if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F)
                return false;
        return true;
    }

    // Where the services' notifications go: to every subscriber, or to one.
    class INotifier
    {
    public:
        virtual ~INotifier() = default;
        virtual void Broadcast(Messaging::CMessage& roMessage) = 0;
        virtual void SendTo(std::string const& roVirtualIP, Messaging::CMessage& roMessage) = 0;
        virtual std::string const& CurrentClient() const = 0;
    };

    // ---------------------------------------------------------------------------------------------
    // Show automation (4)

    namespace AS = AutomationSystemInterface;

    unsigned long const g_ulNoShow = 0x04020008UL;
    unsigned long const g_ulSceneEmpty = 0x0402000DUL;
    unsigned long const g_ulSourceFastEmpty = 0x0402000AUL;
    unsigned long const g_ulSourcePointEmpty = 0x0402000BUL;
    unsigned long const g_ulReadOnly = 0x04050019UL;
    unsigned long const g_ulDuplicateSource = 0x04050014UL;
    unsigned long const g_ulTooManyScenes = 0x04050036UL;
    unsigned long const g_ulNoSuchShow = 0x0402000EUL;
    unsigned long const g_ulShowExists = 0x04020021UL;
    unsigned long const g_ulNoSuchRecord = 0x0403000FUL;

    // Internal trigger events: bit 0 scene entry, bit 2 scene recall.
    unsigned long const g_ulSceneEntry = 1;
    unsigned long const g_ulSceneRecall = 4;
    // Scene trigger ids have a range of their own, apart from the global triggers'.
    unsigned long const g_ulFirstSceneTriggerID = 1000;

    unsigned long SceneNumber(unsigned uiWhole, unsigned uiHundredths)
    {
        return (static_cast<unsigned long>(uiWhole) << 16) | uiHundredths;
    }

    class CAutomationService : public AS::CAutomationSystemInterfaceRequestHandler
    {
    public:
        explicit CAutomationService(INotifier& roNotifier) : m_roNotifier(roNotifier)
        {
            m_oShows.insert("Demo.show");
            LoadDemo();
        }

        // What a fresh console pushes to a client that subscribes.
        void Welcome(std::string const& roClient)
        {
            AS::CAutomationStateUpdateNotification oState(m_oShowName, m_bSaved, m_ucNavigationMode, m_ucDefaultStoreOption);
            m_roNotifier.SendTo(roClient, oState);
            AS::CPointSceneIndexUpdateNotification oIndex;
            FillIndex(oIndex, true, true, true, true, true);
            m_roNotifier.SendTo(roClient, oIndex);
            AS::CFastSceneIndexUpdateNotification oFast;
            FillFast(oFast.GetSceneList());
            m_roNotifier.SendTo(roClient, oFast);
            AS::CMidiNavigationUpdateNotification oMidi;
            m_roNotifier.SendTo(roClient, oMidi);
            AS::CControlAreaGroupsUpdateNotification oGroups;
            FillGroups(oGroups.GetControlAreaGroupList());
            m_roNotifier.SendTo(roClient, oGroups);
            AS::CGlobalTriggersUpdateNotification oTriggers;
            FillTriggers(oTriggers.GetGlobalTriggerList());
            m_roNotifier.SendTo(roClient, oTriggers);
        }

        static unsigned MemberCount(StorageUtilities::CControlAreaGroup const& roGroup)
        {
            unsigned uiCount = 0;
            for (int iArea = StorageUtilities::CControlAreaGroup::ECONTROL_AREA_INPUT_CHANNEL;
                 iArea <= StorageUtilities::CControlAreaGroup::ECONTROL_AREA_VCA_GROUPS; ++iArea)
                for (unsigned short usMember = 1; usMember <= 144; ++usMember)
                    uiCount += roGroup.GetInclusion(static_cast<StorageUtilities::CControlAreaGroup::EControlArea>(iArea), usMember) ? 1 : 0;
            return uiCount;
        }

        // The scenes, groups and global triggers of the loaded show:
        // "scenes [1.0 Opening, 3.50 Bridge] groups [1 Drums (8)] triggers [1 Go]".
        std::string DescribeShow() const
        {
            std::string oText = "scenes [";
            for (auto const& roScene : m_oScenes)
                oText += (oText.back() == '[' ? "" : ", ") + std::to_string(roScene.first >> 16) + "." +
                         std::to_string(roScene.first & 0xFFFFUL) + " " + roScene.second.oName;
            oText += "] groups [";
            for (auto const& roGroup : m_oGroups)
                oText += (oText.back() == '[' ? "" : ", ") + std::to_string(roGroup.first) + " " + roGroup.second.GetName() + " (" +
                         std::to_string(MemberCount(roGroup.second)) + ")";
            oText += "] triggers [";
            for (auto const& roTrigger : m_oTriggers)
            {
                std::string oName;
                roTrigger.second.GetName(oName);
                oText += (oText.back() == '[' ? "" : ", ") + std::to_string(roTrigger.first) + " " + oName;
            }
            return oText + "]";
        }

        std::string Describe() const
        {
            return "show \"" + m_oShowName + "\" with " + std::to_string(m_oScenes.size()) + " scenes, " + std::to_string(m_ulKeepAlives) +
                   " store keep-alives (last " + (m_bLastKeepAliveValid ? "valid" : "not valid") + ")";
        }

        TAnswer Handle(AS::CCreateShowRequest const& roRequest) override
        {
            std::string const oName = roRequest.GetName();
            if (!SafeFileName(oName))
                return std::make_unique<AS::CCreateShowNAK>(g_ulNoSuchShow);
            if (ShowKnown(oName) && !roRequest.GetOverwrite())
                return std::make_unique<AS::CCreateShowNAK>(g_ulShowExists);
            m_oShows.insert(oName);
            Clear();
            m_bLoaded = true;
            m_oShowName = oName;
            m_bSaved = false;
            WriteShowFile();
            ShowChanged();
            return std::make_unique<AS::CCreateShowResponse>();
        }
        TAnswer Handle(AS::CLoadShowRequest const& roRequest) override
        {
            if (!ShowKnown(roRequest.GetName()))
                return std::make_unique<AS::CLoadShowNAK>(g_ulNoSuchShow);
            if (roRequest.GetName() == "Demo.show")
                LoadDemo();
            else
            {
                Clear();
                m_bLoaded = true;
                m_oShowName = roRequest.GetName();
            }
            m_bSaved = true;
            ShowChanged();
            return std::make_unique<AS::CLoadShowResponse>(AS::CLoadShowResponse::m_ucStatusAutoSaveEnabled);
        }
        TAnswer Handle(AS::CSaveShowRequest const&) override
        {
            if (!m_bLoaded)
                return std::make_unique<AS::CSaveShowNAK>(g_ulNoShow);
            m_bSaved = true;
            WriteShowFile();
            StateChanged();
            return std::make_unique<AS::CSaveShowResponse>();
        }
        TAnswer Handle(AS::CSaveShowAsRequest const& roRequest) override
        {
            if (!m_bLoaded)
                return std::make_unique<AS::CSaveShowAsNAK>(g_ulNoShow);
            if (!SafeFileName(roRequest.GetNewName()) || (ShowKnown(roRequest.GetNewName()) && !roRequest.GetOverwrite()))
                return std::make_unique<AS::CSaveShowAsNAK>(g_ulShowExists);
            m_oShows.insert(roRequest.GetNewName());
            m_oShowName = roRequest.GetNewName();
            m_bSaved = true;
            WriteShowFile();
            StateChanged();
            return std::make_unique<AS::CSaveShowAsResponse>();
        }
        // The show files of the internal storage, set by the services: whether one exists, and
        // writing one. A show is known when it has a file there or was made during this run.
        std::function<bool(std::string const&)> m_fShowFileExists;
        // Writes a console parameter (message type, path type, path, parameter, value as text).
        std::function<bool(int, int, int, int, std::string const&)> m_fSetParameter;
        std::function<bool(int, int, int, int, std::string&)> m_fReadParameter;
        std::string m_oLastTransform = "none";
        static std::string Hex(unsigned long ulValue)
        {
            char acText[16];
            std::snprintf(acText, sizeof acText, "%08lx", ulValue & 0xFFFFFFFFul);
            return acText;
        }
        std::function<bool(std::string const&, std::string const&)> m_fWriteShowFile;

        bool ShowKnown(std::string const& roName) const
        {
            return m_oShows.count(roName) != 0 || (m_fShowFileExists && m_fShowFileExists(roName));
        }

        // The loaded show written to its file (its name and scene count: enough to be listed).
        void WriteShowFile()
        {
            if (m_fWriteShowFile && m_bLoaded)
                m_fWriteShowFile(m_oShowName, "consolesim show\nname " + m_oShowName + "\nscenes " + std::to_string(m_oScenes.size()) + "\n");
        }

        TAnswer Handle(AS::CUnloadShowRequest const&) override
        {
            if (!m_bLoaded)
                return std::make_unique<AS::CUnloadShowNAK>(g_ulNoShow);
            Clear();
            ShowChanged();
            return std::make_unique<AS::CUnloadShowResponse>();
        }
        TAnswer Handle(AS::CAutomationStateRequest const&) override
        {
            return std::make_unique<AS::CAutomationStateResponse>(m_oShowName, m_bSaved, m_ucNavigationMode, m_ucDefaultStoreOption);
        }
        TAnswer Handle(AS::CAssignNavigationModeRequest const& roRequest) override
        {
            if (!m_bLoaded)
                return std::make_unique<AS::CAssignNavigationModeNAK>(g_ulNoShow);
            m_ucNavigationMode = roRequest.GetNavigationMode();
            StateChanged();
            return std::make_unique<AS::CAssignNavigationModeResponse>();
        }
        TAnswer Handle(AS::CAssignRehearsalModeStatusRequest const& roRequest) override
        {
            SScene* poScene = Find(roRequest.GetSceneNumber());
            if (poScene == nullptr)
                return std::make_unique<AS::CAssignRehearsalModeStatusNAK>(m_bLoaded ? g_ulSceneEmpty : g_ulNoShow);
            poScene->bRehearsal = roRequest.GetInclude();
            IndexChanged();
            return std::make_unique<AS::CAssignRehearsalModeStatusResponse>();
        }
        TAnswer Handle(AS::CAssignDefaultStoreOptionRequest const& roRequest) override
        {
            if (!m_bLoaded)
                return std::make_unique<AS::CAssignDefaultStoreOptionNAK>(g_ulNoShow);
            m_ucDefaultStoreOption = roRequest.GetDefaultStoreOption();
            StateChanged();
            return std::make_unique<AS::CAssignDefaultStoreOptionResponse>();
        }
        TAnswer Handle(AS::CAssignRehearsalModeStatusAllRequest const& roRequest) override
        {
            if (!m_bLoaded)
                return std::make_unique<AS::CAssignRehearsalModeStatusAllNAK>(g_ulNoShow);
            for (auto& roEntry : m_oScenes)
                roEntry.second.bRehearsal = roRequest.GetInclude();
            IndexChanged();
            return std::make_unique<AS::CAssignRehearsalModeStatusAllResponse>();
        }
        TAnswer Handle(AS::CAssignSceneListModeRequest const& roRequest) override
        {
            if (!m_bLoaded)
                return std::make_unique<AS::CAssignSceneListModeNAK>(g_ulNoShow);
            m_ucSceneListMode = roRequest.GetSceneListMode();
            IndexChanged();
            return std::make_unique<AS::CAssignSceneListModeResponse>();
        }
        TAnswer Handle(AS::CListFastSceneIndexRequest const&) override
        {
            auto spoResponse = std::make_unique<AS::CListFastSceneIndexResponse>();
            FillFast(spoResponse->GetSceneList());
            return spoResponse;
        }
        TAnswer Handle(AS::CRecallFastSceneRequest const& roRequest) override
        {
            if (m_oFastScenes.count(roRequest.GetFastSceneNumber()) == 0)
                return std::make_unique<AS::CRecallFastSceneNAK>(m_bLoaded ? g_ulSourceFastEmpty : g_ulNoShow);
            return std::make_unique<AS::CRecallFastSceneResponse>();
        }
        TAnswer Handle(AS::CStoreFastSceneRequest const& roRequest) override
        {
            if (!m_bLoaded)
                return std::make_unique<AS::CStoreFastSceneNAK>(g_ulNoShow);
            m_oFastScenes[roRequest.GetSceneNumber()] = roRequest.GetSceneName();
            FastChanged();
            return std::make_unique<AS::CStoreFastSceneResponse>();
        }
        TAnswer Handle(AS::CRenameFastSceneRequest const& roRequest) override
        {
            auto oFound = m_oFastScenes.find(roRequest.GetSceneNumber());
            if (oFound == m_oFastScenes.end())
                return std::make_unique<AS::CRenameFastSceneNAK>(m_bLoaded ? g_ulSceneEmpty : g_ulNoShow);
            oFound->second = roRequest.GetSceneName();
            FastChanged();
            return std::make_unique<AS::CRenameFastSceneResponse>();
        }
        TAnswer Handle(AS::CDeleteFastSceneRequest const& roRequest) override
        {
            if (m_oFastScenes.erase(roRequest.GetSceneNumber()) == 0)
                return std::make_unique<AS::CDeleteFastSceneNAK>(m_bLoaded ? g_ulSceneEmpty : g_ulNoShow);
            FastChanged();
            return std::make_unique<AS::CDeleteFastSceneResponse>();
        }
        TAnswer Handle(AS::CListPointSceneIndexRequest const& roRequest) override
        {
            auto spoResponse = std::make_unique<AS::CListPointSceneIndexResponse>(
                roRequest.GetIncludeSceneNotes(), roRequest.GetIncludeSceneMidi(), roRequest.GetIncludeSceneMutability(),
                roRequest.GetIncludeGlobalTriggerExclusions(), roRequest.GetIncludeSceneTriggers(), m_ucSceneListMode);
            FillNodes(spoResponse->GetSceneList(), roRequest.GetIncludeSceneNotes(), roRequest.GetIncludeSceneMidi(),
                      roRequest.GetIncludeSceneMutability(), roRequest.GetIncludeGlobalTriggerExclusions(),
                      roRequest.GetIncludeSceneTriggers());
            return spoResponse;
        }
        TAnswer Handle(AS::CRecallLastSceneRequest const&) override { return Recall<AS::CRecallLastSceneResponse, AS::CRecallLastSceneNAK>(-1); }
        TAnswer Handle(AS::CRecallNowSceneRequest const&) override { return Recall<AS::CRecallNowSceneResponse, AS::CRecallNowSceneNAK>(0); }
        TAnswer Handle(AS::CRecallNextSceneRequest const&) override { return Recall<AS::CRecallNextSceneResponse, AS::CRecallNextSceneNAK>(1); }

        TAnswer Handle(AS::CInitiateStorePointSceneRequest const&) override
        {
            if (!m_bLoaded)
                return std::make_unique<AS::CInitiateStorePointSceneNAK>(g_ulNoShow);
            auto spoResponse = std::make_unique<AS::CInitiateStorePointSceneResponse>();
            FillStoreOptions(*spoResponse);
            AS::CStoreInitiatedNotification oInitiated(m_roNotifier.CurrentClient());
            FillStoreOptions(oInitiated);
            m_roNotifier.Broadcast(oInitiated);
            return spoResponse;
        }
        TAnswer Handle(AS::CStorePointSceneRequest const& roRequest) override
        {
            if (!m_bLoaded)
                return std::make_unique<AS::CStorePointSceneNAK>(g_ulNoShow);
            unsigned long ulTarget = roRequest.GetStoreToNext() ? NextFreeWhole() : EmptyScene();
            if (ulTarget == 0)
                ulTarget = m_ulNow;
            SScene* poExisting = Find(ulTarget);
            if (poExisting != nullptr && poExisting->ulMutability == 0)
                return std::make_unique<AS::CStorePointSceneNAK>(g_ulReadOnly);
            SScene& roScene = m_oScenes[ulTarget];
            roScene.oName = roRequest.GetSceneName();
            roScene.oNotes = roRequest.GetSceneNotes();
            roScene.oMidi = Text(roRequest.GetSceneMidi());
            m_ucPreviousOption = roRequest.GetStoreToNext() ? AS::g_ucStoreOptionStoreToNext
                                 : poExisting != nullptr && !poExisting->oName.empty() ? AS::g_ucStoreOptionOverstore
                                                                                         : AS::g_ucStoreOptionStoreToEmpty;
            m_ulNow = ulTarget;
            SceneStored();
            return std::make_unique<AS::CStorePointSceneResponse>();
        }
        TAnswer Handle(AS::CInsertPointSceneRequest const& roRequest) override
        {
            if (!m_bLoaded)
                return std::make_unique<AS::CInsertPointSceneNAK>(g_ulNoShow);
            unsigned long ulPrevious = 0;
            for (auto const& roEntry : m_oScenes)
                if (roEntry.first < m_ulNow)
                    ulPrevious = roEntry.first;
            unsigned long ulTarget = ulPrevious + (m_ulNow - ulPrevious) / 2;
            if ((ulTarget & 0xFFFF) > 99)
                ulTarget = (ulPrevious & 0xFFFF0000UL) + 50;
            if (ulTarget <= ulPrevious || ulTarget >= m_ulNow || m_oScenes.count(ulTarget) != 0)
                return std::make_unique<AS::CInsertPointSceneNAK>(g_ulTooManyScenes);
            SScene& roScene = m_oScenes[ulTarget];
            roScene.oName = roRequest.GetSceneName();
            roScene.oNotes = roRequest.GetSceneNotes();
            roScene.oMidi = Text(roRequest.GetSceneMidi());
            m_ucPreviousOption = AS::g_ucStoreOptionInsertBefore;
            SceneStored();
            return std::make_unique<AS::CInsertPointSceneResponse>();
        }
        TAnswer Handle(AS::CRenamePointSceneRequest const& roRequest) override
        {
            SScene* poScene = Find(roRequest.GetSceneNumber());
            if (poScene == nullptr || poScene->oName.empty())
                return std::make_unique<AS::CRenamePointSceneNAK>(m_bLoaded ? g_ulSceneEmpty : g_ulNoShow);
            if (poScene->ulMutability == 0)
                return std::make_unique<AS::CRenamePointSceneNAK>(g_ulReadOnly);
            poScene->oName = roRequest.GetSceneName();
            IndexChanged();
            return std::make_unique<AS::CRenamePointSceneResponse>();
        }
        TAnswer Handle(AS::CDeletePointSceneRequest const& roRequest) override
        {
            if (Find(roRequest.GetSceneNumber()) == nullptr)
                return std::make_unique<AS::CDeletePointSceneNAK>(m_bLoaded ? g_ulSceneEmpty : g_ulNoShow);
            m_oScenes.erase(roRequest.GetSceneNumber());
            IndexChanged();
            return std::make_unique<AS::CDeletePointSceneResponse>();
        }
        TAnswer Handle(AS::CDeleteMultiplePointSceneRequest const& roRequest) override
        {
            if (!m_bLoaded)
                return std::make_unique<AS::CDeleteMultiplePointSceneNAK>(g_ulNoShow);
            for (auto const& roSpecification : roRequest.GetSceneDeleteList())
                if (Find(roSpecification.GetSceneNumber()) == nullptr)
                    return std::make_unique<AS::CDeleteMultiplePointSceneNAK>(g_ulSceneEmpty);
            for (auto const& roSpecification : roRequest.GetSceneDeleteList())
                m_oScenes.erase(roSpecification.GetSceneNumber());
            IndexChanged();
            return std::make_unique<AS::CDeleteMultiplePointSceneResponse>();
        }
        TAnswer Handle(AS::CCopyPointToPointRequest const& roRequest) override
        {
            SScene* poSource = Find(roRequest.GetSourceSceneNumber());
            if (poSource == nullptr || poSource->oName.empty())
                return std::make_unique<AS::CCopyPointToPointNAK>(m_bLoaded ? g_ulSourcePointEmpty : g_ulNoShow);
            SScene oCopy = *poSource;
            oCopy.oName = roRequest.GetTargetSceneName();
            m_oScenes[roRequest.GetTargetSceneNumber()] = oCopy;
            IndexChanged();
            return std::make_unique<AS::CCopyPointToPointResponse>();
        }
        TAnswer Handle(AS::CRemapPointSceneIndexRequest const& roRequest) override
        {
            if (!m_bLoaded)
                return std::make_unique<AS::CRemapPointSceneIndexNAK>(g_ulNoShow);
            std::set<unsigned long> oSources;
            for (auto const& roRelocation : roRequest.GetSceneRemappingList())
                if (!oSources.insert(roRelocation.GetSourceSceneNumber()).second)
                    return std::make_unique<AS::CRemapPointSceneIndexNAK>(g_ulDuplicateSource);
            std::map<unsigned long, SScene> oRemapped;
            for (auto const& roEntry : m_oScenes)
                if (oSources.count(roEntry.first) == 0)
                    oRemapped[roEntry.first] = roEntry.second;
            for (auto const& roRelocation : roRequest.GetSceneRemappingList())
            {
                SScene* poScene = Find(roRelocation.GetSourceSceneNumber());
                if (poScene != nullptr)
                    oRemapped[roRelocation.GetTargetSceneNumber()] = *poScene;
            }
            m_oScenes.swap(oRemapped);
            IndexChanged();
            return std::make_unique<AS::CRemapPointSceneIndexResponse>();
        }

        TAnswer Handle(AS::CSetSceneNotesRequest const& roRequest) override
        {
            SScene* poScene = Find(roRequest.GetSceneNumber());
            if (poScene == nullptr)
                return std::make_unique<AS::CSetSceneNotesNAK>(m_bLoaded ? g_ulSceneEmpty : g_ulNoShow);
            if (poScene->ulMutability == 0)
                return std::make_unique<AS::CSetSceneNotesNAK>(g_ulReadOnly);
            poScene->oNotes = roRequest.GetSceneNotes();
            AS::CSceneNotesUpdateNotification oUpdate(roRequest.GetSceneNumber(), poScene->oNotes);
            m_roNotifier.Broadcast(oUpdate);
            return std::make_unique<AS::CSetSceneNotesResponse>();
        }
        TAnswer Handle(AS::CGetSceneNotesRequest const& roRequest) override
        {
            SScene* poScene = Find(roRequest.GetSceneNumber());
            if (poScene == nullptr)
                return std::make_unique<AS::CGetSceneNotesNAK>(m_bLoaded ? g_ulSceneEmpty : g_ulNoShow);
            return std::make_unique<AS::CGetSceneNotesResponse>(roRequest.GetSceneNumber(), poScene->oNotes);
        }
        TAnswer Handle(AS::CSetSceneMidiRequest const& roRequest) override
        {
            SScene* poScene = Find(roRequest.GetSceneNumber());
            if (poScene == nullptr)
                return std::make_unique<AS::CSetSceneMidiNAK>(m_bLoaded ? g_ulSceneEmpty : g_ulNoShow);
            if (poScene->ulMutability == 0)
                return std::make_unique<AS::CSetSceneMidiNAK>(g_ulReadOnly);
            poScene->oMidi = Text(roRequest.GetSceneMidi());
            AS::CSceneMidiUpdateNotification oUpdate(roRequest.GetSceneNumber(), roRequest.GetSceneMidi());
            m_roNotifier.Broadcast(oUpdate);
            return std::make_unique<AS::CSetSceneMidiResponse>();
        }
        TAnswer Handle(AS::CGetSceneMidiRequest const& roRequest) override
        {
            SScene* poScene = Find(roRequest.GetSceneNumber());
            if (poScene == nullptr)
                return std::make_unique<AS::CGetSceneMidiNAK>(m_bLoaded ? g_ulSceneEmpty : g_ulNoShow);
            return std::make_unique<AS::CGetSceneMidiResponse>(roRequest.GetSceneNumber(), Data(poScene->oMidi));
        }
        TAnswer Handle(AS::CSetSceneMutabilityRequest const& roRequest) override
        {
            SScene* poScene = Find(roRequest.GetSceneNumber());
            if (poScene == nullptr)
                return std::make_unique<AS::CSetSceneMutabilityNAK>(m_bLoaded ? g_ulSceneEmpty : g_ulNoShow);
            poScene->ulMutability = roRequest.GetSceneMutability();
            AS::CSceneMutabilityUpdateNotification oUpdate(roRequest.GetSceneNumber(), poScene->ulMutability);
            m_roNotifier.Broadcast(oUpdate);
            return std::make_unique<AS::CSetSceneMutabilityResponse>();
        }
        TAnswer Handle(AS::CGetSceneMutabilityRequest const& roRequest) override
        {
            SScene* poScene = Find(roRequest.GetSceneNumber());
            if (poScene == nullptr)
                return std::make_unique<AS::CGetSceneMutabilityNAK>(m_bLoaded ? g_ulSceneEmpty : g_ulNoShow);
            return std::make_unique<AS::CGetSceneMutabilityResponse>(roRequest.GetSceneNumber(), poScene->ulMutability);
        }
        TAnswer Handle(AS::CApplySceneTransformationRequest const& roRequest) override
        {
            if (!m_bLoaded)
                return std::make_unique<AS::CApplySceneTransformationNAK>(g_ulNoShow);
            // Kept for the "transform" command, with the copy masks the console reads for it.
            std::string oText = "type " + std::to_string(roRequest.GetSceneTransformationType()) + " scenes [";
            for (auto const& roScene : roRequest.GetSceneList())
                oText += (oText.back() == '[' ? "" : " ") + Hex(roScene.GetValue());
            oText += "] data [";
            PortableTypes::CData const& roData = roRequest.GetTransformationControlData();
            unsigned char const* pucBytes = roData.GetData();
            for (unsigned long i = 0; pucBytes != nullptr && i + 4 <= roData.GetNumberOfBytes(); i += 4)
                oText += (oText.back() == '[' ? "" : " ") +
                         Hex(static_cast<unsigned long>(pucBytes[i]) | static_cast<unsigned long>(pucBytes[i + 1]) << 8 |
                             static_cast<unsigned long>(pucBytes[i + 2]) << 16 | static_cast<unsigned long>(pucBytes[i + 3]) << 24);
            oText += "] masks";
            for (int iMask : {114, 215})
            {
                std::string oValue = "?";
                if (m_fReadParameter)
                    m_fReadParameter(2, 0, 0, iMask, oValue);
                oText += " " + std::to_string(iMask) + "=" + oValue;
            }
            m_oLastTransform = oText;
            auto spoResponse = std::make_unique<AS::CApplySceneTransformationResponse>(roRequest.GetSceneTransformationType(),
                                                                                      AS::g_usTransformationRequestSuccess);
            for (auto const& roScene : roRequest.GetSceneList())
                spoResponse->GetSceneList().push_back(AS::CApplySceneTransformationResponse::CSceneTransformationStatus(
                    roScene.GetValue(), Find(roScene.GetValue()) != nullptr ? 0 : 1));
            return spoResponse;
        }
        TAnswer Handle(AS::CAdjustJogRequest const& roRequest) override
        {
            if (!m_bLoaded || m_oScenes.empty())
                return std::make_unique<AS::CAdjustJogNAK>(m_bLoaded ? g_ulSceneEmpty : g_ulNoShow);
            std::vector<unsigned long> oNumbers;
            for (auto const& roEntry : m_oScenes)
                oNumbers.push_back(roEntry.first);
            long lIndex = std::lower_bound(oNumbers.begin(), oNumbers.end(), m_ulJog) - oNumbers.begin();
            lIndex = std::max(0L, std::min(static_cast<long>(oNumbers.size()) - 1, lIndex + roRequest.GetJogClicks()));
            m_ulJog = oNumbers[static_cast<size_t>(lIndex)];
            PublishPositions();
            return std::make_unique<AS::CAdjustJogResponse>(m_ulJog);
        }

        // Expanding a scene adds the empty point slots under it (a whole scene: .1 to .9; a scene
        // with one minor digit: its second digits 1 to 9); un-expanding removes the empty ones.
        TAnswer Handle(AS::CExpandPointSceneRequest const& roRequest) override
        {
            unsigned long const ulScene = roRequest.GetSceneNumber();
            unsigned long const ulMinor = ulScene & 0xFFFF;
            if (Find(ulScene) == nullptr || ulMinor % 10 != 0 || ulMinor > 90)
                return std::make_unique<AS::CExpandPointSceneNAK>(m_bLoaded ? g_ulSceneEmpty : g_ulNoShow);
            unsigned long const ulStep = ulMinor == 0 ? 10 : 1;
            for (unsigned long k = 1; k <= 9; ++k)
                m_oScenes.emplace(ulScene + k * ulStep, SScene());
            IndexChanged();
            return std::make_unique<AS::CExpandPointSceneResponse>();
        }
        TAnswer Handle(AS::CUnExpandPointSceneRequest const& roRequest) override
        {
            unsigned long const ulScene = roRequest.GetSceneNumber();
            unsigned long const ulMinor = ulScene & 0xFFFF;
            if (Find(ulScene) == nullptr || ulMinor % 10 != 0 || ulMinor > 90)
                return std::make_unique<AS::CUnExpandPointSceneNAK>(m_bLoaded ? g_ulSceneEmpty : g_ulNoShow);
            unsigned long const ulEnd = ulMinor == 0 ? (ulScene | 0xFFFF) : ulScene + 9;
            for (auto itScene = m_oScenes.upper_bound(ulScene); itScene != m_oScenes.end() && itScene->first <= ulEnd;)
                itScene = itScene->second.oName.empty() && itScene->first != m_ulJog && itScene->first != m_ulNow ? m_oScenes.erase(itScene)
                                                                                                                     : std::next(itScene);
            IndexChanged();
            return std::make_unique<AS::CUnExpandPointSceneResponse>();
        }

        // The scene positions as the console publishes them (path type 33: switches 0 Last, 1 Now,
        // 2 Next, 3 Store available; integers 10 last, 11 now, 12 next, 13 jog scene, packed; 0 for
        // none), the console clock (globals, integer 126) and the time since the last recall in
        // milliseconds (line I/O CPU, integer 32).
        void PublishPositions()
        {
            if (!m_fSetParameter)
                return;
            unsigned long ulLast = 0, ulNow = 0, ulNext = 0;
            auto const itNow = m_bLoaded ? m_oScenes.find(m_ulNow) : m_oScenes.end();
            if (itNow != m_oScenes.end())
            {
                ulNow = itNow->first;
                if (itNow != m_oScenes.begin())
                    ulLast = std::prev(itNow)->first;
                if (std::next(itNow) != m_oScenes.end())
                    ulNext = std::next(itNow)->first;
            }
            auto const set = [this](int iType, int iPathType, int iParameter, long lValue) {
                m_fSetParameter(iType, iPathType, 0, iParameter, std::to_string(lValue));
            };
            set(2, 33, 0, ulLast != 0);
            set(2, 33, 1, m_bLoaded);
            set(2, 33, 2, ulNext != 0);
            set(2, 33, 3, m_bLoaded);
            set(3, 33, 10, static_cast<long>(ulLast));
            set(3, 33, 11, static_cast<long>(ulNow));
            set(3, 33, 12, static_cast<long>(ulNext));
            set(3, 33, 13, m_bLoaded ? static_cast<long>(m_ulJog) : 0);
            set(3, 0, 126, static_cast<long>(std::time(nullptr)));
            set(3, 14, 32,
                static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_oRecalled).count()));
        }

        TAnswer Handle(AS::CAddControlAreaGroupRequest const& roRequest) override
        {
            if (!m_bLoaded || roRequest.GetControlAreaGroup() == nullptr)
                return std::make_unique<AS::CAddControlAreaGroupNAK>(m_bLoaded ? g_ulNoSuchRecord : g_ulNoShow);
            unsigned long const ulID = m_ulNextGroupID++;
            m_oGroups[ulID] = *roRequest.GetControlAreaGroup();
            m_oGroups[ulID].SetID(ulID);
            GroupsChanged();
            return std::make_unique<AS::CAddControlAreaGroupResponse>(ulID);
        }
        TAnswer Handle(AS::CUpdateControlAreaGroupRequest const& roRequest) override
        {
            StorageUtilities::CControlAreaGroup const* poGroup = roRequest.GetControlAreaGroup();
            if (poGroup == nullptr || m_oGroups.count(poGroup->GetID()) == 0)
                return std::make_unique<AS::CUpdateControlAreaGroupNAK>(m_bLoaded ? g_ulNoSuchRecord : g_ulNoShow);
            m_oGroups[poGroup->GetID()] = *poGroup;
            GroupsChanged();
            return std::make_unique<AS::CUpdateControlAreaGroupResponse>(poGroup->GetID());
        }
        TAnswer Handle(AS::CRemoveControlAreaGroupRequest const& roRequest) override
        {
            if (m_oGroups.erase(roRequest.GetControlAreaGroupID()) == 0)
                return std::make_unique<AS::CRemoveControlAreaGroupNAK>(m_bLoaded ? g_ulNoSuchRecord : g_ulNoShow);
            GroupsChanged();
            return std::make_unique<AS::CRemoveControlAreaGroupResponse>(roRequest.GetControlAreaGroupID());
        }
        TAnswer Handle(AS::CListControlAreaGroupsRequest const&) override
        {
            auto spoResponse = std::make_unique<AS::CListControlAreaGroupsResponse>();
            FillGroups(spoResponse->GetControlAreaGroupList());
            return spoResponse;
        }
        TAnswer Handle(AS::CAddGlobalTriggerRequest const& roRequest) override
        {
            if (!m_bLoaded || roRequest.GetGlobalTrigger() == nullptr)
                return std::make_unique<AS::CAddGlobalTriggerNAK>(m_bLoaded ? g_ulNoSuchRecord : g_ulNoShow);
            unsigned long const ulID = m_ulNextTriggerID++;
            m_oTriggers[ulID] = *roRequest.GetGlobalTrigger();
            m_oTriggers[ulID].SetID(ulID);
            TriggersChanged();
            return std::make_unique<AS::CAddGlobalTriggerResponse>(ulID);
        }
        TAnswer Handle(AS::CUpdateGlobalTriggerRequest const& roRequest) override
        {
            StorageUtilities::CGlobalTrigger const* poTrigger = roRequest.GetGlobalTrigger();
            unsigned long ulID = 0;
            if (poTrigger == nullptr || !poTrigger->GetID(ulID) || m_oTriggers.count(ulID) == 0)
                return std::make_unique<AS::CUpdateGlobalTriggerNAK>(m_bLoaded ? g_ulNoSuchRecord : g_ulNoShow);
            m_oTriggers[ulID] = *poTrigger;
            TriggersChanged();
            return std::make_unique<AS::CUpdateGlobalTriggerResponse>(ulID);
        }
        TAnswer Handle(AS::CRemoveGlobalTriggerRequest const& roRequest) override
        {
            if (m_oTriggers.erase(roRequest.GetGlobalTriggerID()) == 0)
                return std::make_unique<AS::CRemoveGlobalTriggerNAK>(m_bLoaded ? g_ulNoSuchRecord : g_ulNoShow);
            TriggersChanged();
            return std::make_unique<AS::CRemoveGlobalTriggerResponse>(roRequest.GetGlobalTriggerID());
        }
        TAnswer Handle(AS::CListGlobalTriggersRequest const&) override
        {
            auto spoResponse = std::make_unique<AS::CListGlobalTriggersResponse>();
            FillTriggers(spoResponse->GetGlobalTriggerList());
            return spoResponse;
        }
        TAnswer Handle(AS::CListSceneGlobalTriggerExcludesRequest const& roRequest) override
        {
            SScene* poScene = Find(roRequest.GetSceneNumber());
            if (poScene == nullptr)
                return std::make_unique<AS::CListSceneGlobalTriggerExcludesNAK>(m_bLoaded ? g_ulSceneEmpty : g_ulNoShow);
            auto spoResponse = std::make_unique<AS::CListSceneGlobalTriggerExcludesResponse>(roRequest.GetSceneNumber());
            for (unsigned long ulID : poScene->oExcludes)
                spoResponse->GetGlobalTriggerExcludes().push_back(TWord32(ulID));
            return spoResponse;
        }
        TAnswer Handle(AS::CListSceneTriggersRequest const& roRequest) override
        {
            SScene* poScene = Find(roRequest.GetSceneNumber());
            if (poScene == nullptr)
                return std::make_unique<AS::CListSceneTriggersNAK>(m_bLoaded ? g_ulSceneEmpty : g_ulNoShow);
            auto spoResponse = std::make_unique<AS::CListSceneTriggersResponse>(roRequest.GetSceneNumber());
            FillSceneTriggers(spoResponse->GetSceneTriggerList(), *poScene);
            return spoResponse;
        }
        TAnswer Handle(AS::CAddSceneTriggerRequest const& roRequest) override
        {
            SScene* poScene = Find(roRequest.GetSceneNumber());
            if (poScene == nullptr || roRequest.GetSceneTrigger() == nullptr)
                return std::make_unique<AS::CAddSceneTriggerNAK>(m_bLoaded ? g_ulSceneEmpty : g_ulNoShow);
            unsigned long const ulID = m_ulNextSceneTriggerID++;
            poScene->oTriggers[ulID] = *roRequest.GetSceneTrigger();
            poScene->oTriggers[ulID].SetID(ulID);
            SceneTriggersChanged(roRequest.GetSceneNumber(), *poScene);
            return std::make_unique<AS::CAddSceneTriggerResponse>(roRequest.GetSceneNumber(), ulID);
        }
        TAnswer Handle(AS::CUpdateSceneTriggerRequest const& roRequest) override
        {
            SScene* poScene = Find(roRequest.GetSceneNumber());
            StorageUtilities::CSceneTrigger const* poTrigger = roRequest.GetSceneTrigger();
            unsigned long ulID = 0;
            if (poScene == nullptr || poTrigger == nullptr || !poTrigger->GetID(ulID) || poScene->oTriggers.count(ulID) == 0)
                return std::make_unique<AS::CUpdateSceneTriggerNAK>(m_bLoaded ? g_ulNoSuchRecord : g_ulNoShow);
            poScene->oTriggers[ulID] = *poTrigger;
            SceneTriggersChanged(roRequest.GetSceneNumber(), *poScene);
            return std::make_unique<AS::CUpdateSceneTriggerResponse>(roRequest.GetSceneNumber(), ulID);
        }
        TAnswer Handle(AS::CRemoveSceneTriggerRequest const& roRequest) override
        {
            SScene* poScene = Find(roRequest.GetSceneNumber());
            if (poScene == nullptr || poScene->oTriggers.erase(roRequest.GetSceneTriggerID()) == 0)
                return std::make_unique<AS::CRemoveSceneTriggerNAK>(m_bLoaded ? g_ulNoSuchRecord : g_ulNoShow);
            SceneTriggersChanged(roRequest.GetSceneNumber(), *poScene);
            return std::make_unique<AS::CRemoveSceneTriggerResponse>(roRequest.GetSceneNumber(), roRequest.GetSceneTriggerID());
        }
        void Handle(AS::CStoreKeepAliveIndication const& roIndication) override
        {
            ++m_ulKeepAlives;
            m_bLastKeepAliveValid = roIndication.GetValidStoreOptionSelected();
        }

        // A surface control of the console redirected to the editors (the store dialog's keys).
        void Redirect(int iParameter, int iValue)
        {
            AS::CPPCRedirectionNotification oRedirection(3, 0, 0, iParameter, iValue);
            m_roNotifier.Broadcast(oRedirection);
        }

    private:
        struct SScene
        {
            std::string oName;
            std::string oNotes;
            std::string oMidi;
            unsigned long ulMutability = 0xFFFFFFFFUL;
            bool bRehearsal = true;
            std::vector<unsigned long> oExcludes;
            std::map<unsigned long, StorageUtilities::CSceneTrigger> oTriggers;
        };

        void Clear()
        {
            m_bLoaded = false;
            m_oShowName.clear();
            m_bSaved = true;
            m_oScenes.clear();
            m_oFastScenes.clear();
            m_oGroups.clear();
            m_oTriggers.clear();
            m_ulNow = m_ulJog = 0;
        }

        void LoadDemo()
        {
            Clear();
            m_bLoaded = true;
            m_oShowName = "Demo.show";
            m_bSaved = true;
            char const* const apszNames[] = {"Opening", "Verse", "Chorus", "", "Finale"};
            for (unsigned uiWhole = 1; uiWhole <= 5; ++uiWhole)
                m_oScenes[SceneNumber(uiWhole, 0)].oName = apszNames[uiWhole - 1];
            m_oScenes[SceneNumber(3, 50)].oName = "Bridge";
            m_oScenes[SceneNumber(1, 0)].oNotes = "House lights down";
            m_oScenes[SceneNumber(5, 0)].ulMutability = 0;
            m_oFastScenes[1] = "Fast A";
            m_ulNow = m_ulJog = SceneNumber(2, 0);
            StorageUtilities::CControlAreaGroup oDrums;
            oDrums.SetID(1);
            oDrums.SetName("Drums");
            for (unsigned short usChannel = 1; usChannel <= 8; ++usChannel)
                oDrums.SetInclusion(StorageUtilities::CControlAreaGroup::ECONTROL_AREA_INPUT_CHANNEL, usChannel, true);
            m_oGroups[1] = oDrums;
            m_ulNextGroupID = 2;
            // "Go": on entering any scene, show a note.
            StorageUtilities::CInternalEvent oEntry;
            oEntry.SetEventMask(g_ulSceneEntry);
            StorageUtilities::CInternalAutomationNoteAction oGoNote;
            oGoNote.SetNoteText("Go");
            m_oTriggers[1] = StorageUtilities::CGlobalTrigger("Go", true, oEntry, oGoNote);
            m_oTriggers[1].SetID(1);
            m_ulNextTriggerID = 2;
            // Scene 3 sends a program change to the horns' box when it is entered.
            StorageUtilities::CTxMIDIAction oHorns;
            oHorns.SetLineIOBox(1);
            oHorns.SetMidiChannel(StorageUtilities::C8BitActionParameter(static_cast<unsigned char>(1)));
            oHorns.SetMidiStatusByte(StorageUtilities::C8BitActionParameter(static_cast<unsigned char>(0x0C)));
            StorageUtilities::T8BitActionParameterList oProgram;
            oProgram.push_back(StorageUtilities::C8BitActionParameter(static_cast<unsigned char>(5)));
            oHorns.SetMidiDataBytes(oProgram);
            oHorns.SetDelay(250);
            StorageUtilities::CSceneTrigger oHornsCue("Horns", true, oEntry, oHorns);
            oHornsCue.SetID(g_ulFirstSceneTriggerID);
            m_oScenes[SceneNumber(3, 0)].oTriggers[g_ulFirstSceneTriggerID] = oHornsCue;
            m_ulNextSceneTriggerID = g_ulFirstSceneTriggerID + 1;
            // Scene 1 sends a note on and a program change on box 1.
            m_oScenes[SceneNumber(1, 0)].oMidi = DemoMidi();
        }

        SScene* Find(unsigned long ulNumber)
        {
            if (!m_bLoaded)
                return nullptr;
            auto oFound = m_oScenes.find(ulNumber);
            return oFound == m_oScenes.end() ? nullptr : &oFound->second;
        }

        unsigned long NextFreeWhole() const
        {
            unsigned long const ulLast = m_oScenes.empty() ? 0 : m_oScenes.rbegin()->first;
            return ((ulLast >> 16) + 1) << 16;
        }

        unsigned long EmptyScene() const
        {
            for (auto const& roEntry : m_oScenes)
                if (roEntry.second.oName.empty())
                    return roEntry.first;
            return 0;
        }

        template <typename TMessage>
        void FillStoreOptions(TMessage& roMessage)
        {
            roMessage.SetPreviousOption(m_ucPreviousOption);
            roMessage.SetDefaultOption(m_ucDefaultStoreOption);
            roMessage.GetInsertBeforeOperation().SetPointSceneNumber(m_ulNow);
            roMessage.GetInsertBeforeOperation().SetIsValidOperation(m_ulNow != 0);
            unsigned long const ulEmpty = EmptyScene();
            roMessage.GetStoreToEmptyOperation().SetPointSceneNumber(ulEmpty);
            roMessage.GetStoreToEmptyOperation().SetIsValidOperation(ulEmpty != 0);
            auto oNow = m_oScenes.find(m_ulNow);
            AS::COverstoreOperationInformation& roOverstore = roMessage.GetOverstoreOperation();
            roOverstore.SetPointSceneNumber(m_ulNow);
            bool const bOverstore = oNow != m_oScenes.end() && !oNow->second.oName.empty() && oNow->second.ulMutability != 0;
            roOverstore.SetIsValidOperation(bOverstore);
            if (oNow != m_oScenes.end())
            {
                roOverstore.SetExistingSceneName(oNow->second.oName);
                roOverstore.SetExistingSceneNotes(oNow->second.oNotes);
                roOverstore.SetExistingSceneMidi(Data(oNow->second.oMidi));
            }
            roMessage.GetStoreToNextOperation().SetPointSceneNumber(NextFreeWhole());
            roMessage.GetStoreToNextOperation().SetIsValidOperation(true);
        }

        void FillNodes(std::list<AS::CPointSceneIndexNode>& roList, bool bNotes, bool bMidi, bool bMutability, bool bExcludes, bool bTriggers)
        {
            for (auto const& roEntry : m_oScenes)
            {
                if (m_ucSceneListMode == AS::g_ucSceneListModeCompressed && roEntry.second.oName.empty())
                    continue;
                AS::CPointSceneIndexNode oNode(roEntry.first, roEntry.second.oName, roEntry.second.bRehearsal,
                                               bNotes ? roEntry.second.oNotes : std::string(),
                                               bMidi ? Data(roEntry.second.oMidi) : PortableTypes::CData(),
                                               bMutability ? roEntry.second.ulMutability : 0xFFFFFFFFUL);
                if (bExcludes)
                    for (unsigned long ulID : roEntry.second.oExcludes)
                        oNode.GetGlobalTriggerExcludes().push_back(TWord32(ulID));
                if (bTriggers)
                    FillSceneTriggers(oNode.GetSceneTriggers(), roEntry.second);
                roList.push_back(oNode);
            }
        }

        template <typename TMessage>
        void FillIndex(TMessage& roMessage, bool bNotes, bool bMidi, bool bMutability, bool bExcludes, bool bTriggers)
        {
            roMessage.SetIncludeSceneNotes(bNotes);
            roMessage.SetIncludeSceneMidi(bMidi);
            roMessage.SetIncludeSceneMutability(bMutability);
            roMessage.SetIncludeGlobalTriggerExclusions(bExcludes);
            roMessage.SetIncludeSceneTriggers(bTriggers);
            roMessage.SetSceneListMode(m_ucSceneListMode);
            FillNodes(roMessage.GetSceneList(), bNotes, bMidi, bMutability, bExcludes, bTriggers);
        }

        static void FillSceneTriggers(std::list<PortableTypes::CPointer<StorageUtilities::CSceneTrigger>>& roList, SScene const& roScene)
        {
            for (auto const& roEntry : roScene.oTriggers)
                roList.push_back(PortableTypes::CPointer<StorageUtilities::CSceneTrigger>(new StorageUtilities::CSceneTrigger(roEntry.second)));
        }

        void SceneTriggersChanged(unsigned long ulScene, SScene const& roScene)
        {
            m_bSaved = false;
            AS::CSceneTriggersUpdateNotification oUpdate;
            oUpdate.SetSceneNumber(ulScene);
            FillSceneTriggers(oUpdate.GetSceneTriggerList(), roScene);
            m_roNotifier.Broadcast(oUpdate);
            StateChanged();
        }

        // A recall enters a scene: the triggers that wait for a scene entry or recall fire, and
        // their note actions are shown.
        void FireSceneTriggers(SScene const& roScene)
        {
            AS::CFiredTriggersNotification oFired;
            oFired.SetEventType(0);
            std::vector<std::string> oNotes;
            auto Consider = [&](unsigned long ulID, StorageUtilities::CTriggerBase const& roTrigger) {
                StorageUtilities::CTriggerEvent oEvent(roTrigger.GetTriggerEvent());
                unsigned long ulMask = 0;
                bool bEnabled = false;
                roTrigger.GetEnabled(bEnabled);
                if (!bEnabled || !StorageUtilities::CInternalEventReference(oEvent).GetEventMask(ulMask) || (ulMask & (g_ulSceneEntry | g_ulSceneRecall)) == 0)
                    return;
                oFired.GetFiredTriggers().push_back(TWord32(ulID));
                StorageUtilities::CTriggeredAction oAction(roTrigger.GetTriggeredAction());
                std::string oText;
                if (StorageUtilities::CInternalAutomationNoteActionReference(oAction).GetNoteText(oText))
                    oNotes.push_back(oText);
            };
            for (auto const& roEntry : m_oTriggers)
                Consider(roEntry.first, roEntry.second);
            for (auto const& roEntry : roScene.oTriggers)
                Consider(roEntry.first, roEntry.second);
            if (oFired.GetFiredTriggers().empty())
                return;
            m_roNotifier.Broadcast(oFired);
            for (std::string const& roText : oNotes)
            {
                AS::CNoteActionExecuteNotification oNote(roText);
                m_roNotifier.Broadcast(oNote);
            }
        }

        static std::string DemoMidi()
        {
            CMIDIStorage oStorage;
            oStorage.AddMessage(0, 0, 0x90, 60, 100, 0);
            oStorage.AddMessage(0, 1, 0xC0, 5, 0, 500);
            std::string oBlob(static_cast<size_t>(oStorage.GetSaveLength()), '\0');
            oStorage.Save(reinterpret_cast<uint8_t*>(&oBlob[0]), static_cast<int>(oBlob.size()));
            return oBlob;
        }

        void FillFast(std::list<AS::CFastSceneIndexNode>& roList)
        {
            for (auto const& roEntry : m_oFastScenes)
                roList.push_back(AS::CFastSceneIndexNode(roEntry.first, roEntry.second));
        }

        void FillGroups(std::list<PortableTypes::CPointer<StorageUtilities::CControlAreaGroup>>& roList)
        {
            for (auto const& roEntry : m_oGroups)
                roList.push_back(PortableTypes::CPointer<StorageUtilities::CControlAreaGroup>(new StorageUtilities::CControlAreaGroup(roEntry.second)));
        }

        void FillTriggers(std::list<PortableTypes::CPointer<StorageUtilities::CGlobalTrigger>>& roList)
        {
            for (auto const& roEntry : m_oTriggers)
                roList.push_back(PortableTypes::CPointer<StorageUtilities::CGlobalTrigger>(new StorageUtilities::CGlobalTrigger(roEntry.second)));
        }

        template <typename TResponse, typename TNAK>
        TAnswer Recall(int iStep)
        {
            if (!m_bLoaded || m_oScenes.empty())
                return std::make_unique<TNAK>(m_bLoaded ? g_ulSceneEmpty : g_ulNoShow);
            auto oNow = m_oScenes.find(m_ulNow);
            if (oNow == m_oScenes.end())
                oNow = m_oScenes.begin();
            if (iStep < 0 && oNow != m_oScenes.begin())
                --oNow;
            else if (iStep > 0 && std::next(oNow) != m_oScenes.end())
                ++oNow;
            else if (iStep != 0)
                return std::make_unique<TNAK>(g_ulSceneEmpty);
            m_ulNow = m_ulJog = oNow->first;
            m_oRecalled = std::chrono::steady_clock::now();
            FireSceneTriggers(oNow->second);
            PublishPositions();
            return std::make_unique<TResponse>();
        }

        void StateChanged()
        {
            AS::CAutomationStateUpdateNotification oState(m_oShowName, m_bSaved, m_ucNavigationMode, m_ucDefaultStoreOption);
            m_roNotifier.Broadcast(oState);
            PublishPositions();
        }
        void BroadcastIndex()
        {
            AS::CPointSceneIndexUpdateNotification oIndex;
            FillIndex(oIndex, true, true, true, true, true);
            m_roNotifier.Broadcast(oIndex);
        }
        void BroadcastFast()
        {
            AS::CFastSceneIndexUpdateNotification oFast;
            FillFast(oFast.GetSceneList());
            m_roNotifier.Broadcast(oFast);
        }
        void BroadcastGroups()
        {
            AS::CControlAreaGroupsUpdateNotification oGroups;
            FillGroups(oGroups.GetControlAreaGroupList());
            m_roNotifier.Broadcast(oGroups);
        }
        void BroadcastTriggers()
        {
            AS::CGlobalTriggersUpdateNotification oTriggers;
            FillTriggers(oTriggers.GetGlobalTriggerList());
            m_roNotifier.Broadcast(oTriggers);
        }
        // A change to the show marks it unsaved and announces what changed and the state.
        void IndexChanged()
        {
            m_bSaved = false;
            BroadcastIndex();
            StateChanged();
        }
        void SceneStored() { IndexChanged(); }
        void FastChanged()
        {
            m_bSaved = false;
            BroadcastFast();
            StateChanged();
        }
        void GroupsChanged()
        {
            m_bSaved = false;
            BroadcastGroups();
            StateChanged();
        }
        void TriggersChanged()
        {
            m_bSaved = false;
            BroadcastTriggers();
            StateChanged();
        }
        // Another show (or none): everything is announced again, the saved flag as it stands.
        void ShowChanged()
        {
            BroadcastIndex();
            BroadcastFast();
            BroadcastGroups();
            BroadcastTriggers();
            StateChanged();
        }

        INotifier& m_roNotifier;
        std::set<std::string> m_oShows;
        bool m_bLoaded = false;
        std::string m_oShowName;
        bool m_bSaved = true;
        unsigned char m_ucNavigationMode = AS::g_ucNavigationModeStandard;
        unsigned char m_ucDefaultStoreOption = AS::g_ucStoreOptionNone;
        unsigned char m_ucPreviousOption = AS::g_ucStoreOptionNone;
        unsigned char m_ucSceneListMode = AS::g_ucSceneListModeStandard;
        std::map<unsigned long, SScene> m_oScenes;
        std::map<unsigned char, std::string> m_oFastScenes;
        unsigned long m_ulNow = 0;
        unsigned long m_ulJog = 0;
        std::chrono::steady_clock::time_point m_oRecalled = std::chrono::steady_clock::now();
        std::map<unsigned long, StorageUtilities::CControlAreaGroup> m_oGroups;
        unsigned long m_ulNextGroupID = 1;
        std::map<unsigned long, StorageUtilities::CGlobalTrigger> m_oTriggers;
        unsigned long m_ulNextTriggerID = 1;
        unsigned long m_ulNextSceneTriggerID = g_ulFirstSceneTriggerID;
        unsigned long m_ulKeepAlives = 0;
        bool m_bLastKeepAliveValid = false;
    };

    // ---------------------------------------------------------------------------------------------
    // File system (1): the internal storage is a folder of the simulator's own.

    namespace FS = FileSystemInterface;

    unsigned long const g_ulUnknownDevice = 0x01020001UL;
    unsigned long const g_ulNotRemovable = 0x01020002UL;
    unsigned long const g_ulBadFileName = 0x01030001UL;
    unsigned long const g_ulNoSuchFile = 0x01030002UL;
    unsigned long const g_ulFileExists = 0x01030003UL;
    unsigned long const g_ulFileOperationFailed = 0x01050001UL;
    unsigned long const g_ulBadFileType = 0x01030004UL;

    // Device 0 is the internal storage; a removable device, when one is plugged in, has this id.
    unsigned long const g_ulRemovableDevice = 1;

    class CFileSystemService : public FS::CFileSystemInterfaceRequestHandler
    {
    public:
        CFileSystemService(INotifier& roNotifier, std::string const& roFolder, std::string const& roRemovableFolder)
            : m_roNotifier(roNotifier), m_oFolder(roFolder), m_oRemovableFolder(roRemovableFolder)
        {
        }

        bool Prepare()
        {
            for (std::string const& roFolder : {m_oFolder, m_oRemovableFolder})
            {
                if (roFolder.empty())
                    continue;
                if (!MakeFolder(roFolder))
                    return false;
                for (unsigned char ucType = 0; ucType <= FS::g_ucFileTypeShow; ++ucType)
                    if (!MakeFolder(roFolder + "/" + TypeFolderName(ucType)))
                        return false;
            }
            m_bRemovablePresent = !m_oRemovableFolder.empty();
            return true;
        }

        void Welcome(std::string const& roClient)
        {
            FS::CDeviceListUpdateNotification oDevices;
            oDevices.GetDeviceList() = Devices();
            m_roNotifier.SendTo(roClient, oDevices);
        }

        // Plugs the removable device in or pulls it out; false when there is none to plug.
        bool SetRemovablePresent(bool bPresent)
        {
            if (m_oRemovableFolder.empty())
                return false;
            if (m_bRemovablePresent != bPresent)
            {
                m_bRemovablePresent = bPresent;
                FS::CDeviceListUpdateNotification oDevices;
                oDevices.GetDeviceList() = Devices();
                m_roNotifier.Broadcast(oDevices);
            }
            return true;
        }

        // A show name that the removable medium lists although no file of this machine can carry it
        // (a '/' in it, say): listed with the medium's shows, never found by a request.
        bool AddStrayRemovableShow(std::string const& roName)
        {
            if (m_oRemovableFolder.empty())
                return false;
            m_oStrayShows.push_back(roName);
            if (m_bRemovablePresent)
                FilesChanged(g_ulRemovableDevice);
            return true;
        }

        // A file of the internal storage: whether it exists, and its whole content read or written.
        // The name is one plain name inside its type's folder, or the answer is false.
        bool Exists(unsigned char ucType, std::string const& roName) const
        {
            std::string oPath;
            return PathOf(ucType, 0, roName, oPath) == 0 && IsFile(oPath);
        }
        bool Read(unsigned char ucType, std::string const& roName, std::string& roContent) const
        {
            std::string oPath;
            if (PathOf(ucType, 0, roName, oPath) != 0 || !IsFile(oPath))
                return false;
            std::ifstream oIn(oPath, std::ios::binary);
            roContent.assign(std::istreambuf_iterator<char>(oIn), std::istreambuf_iterator<char>());
            return !oIn.bad();
        }
        bool Write(unsigned char ucType, std::string const& roName, std::string const& roContent, bool bAnnounce = true)
        {
            std::string oPath;
            if (PathOf(ucType, 0, roName, oPath) != 0)
                return false;
            {
                std::ofstream oOut(oPath, std::ios::binary | std::ios::trunc);
                oOut << roContent;
                if (!oOut)
                    return false;
            }
            if (bAnnounce)
                FilesChanged(0);
            return true;
        }

        TAnswer Handle(FS::CListDevicesRequest const&) override
        {
            auto spoResponse = std::make_unique<FS::CListDevicesResponse>();
            spoResponse->GetDeviceList() = Devices();
            return spoResponse;
        }
        TAnswer Handle(FS::CAnalyseDeviceRequest const& roRequest) override
        {
            if (!Known(roRequest.GetDeviceID()))
                return std::make_unique<FS::CAnalyseDeviceNAK>(g_ulUnknownDevice);
            auto spoResponse = std::make_unique<FS::CAnalyseDeviceResponse>();
            spoResponse->SetDeviceID(roRequest.GetDeviceID());
            FillDetails(roRequest.GetDeviceID(), spoResponse->GetPreferencesList(), spoResponse->GetPresetsList(),
                        spoResponse->GetShowList());
            return spoResponse;
        }
        TAnswer Handle(FS::CCorrectDeviceRequest const& roRequest) override
        {
            if (!Known(roRequest.GetDeviceID()))
                return std::make_unique<FS::CCorrectDeviceNAK>(g_ulUnknownDevice);
            return std::make_unique<FS::CCorrectDeviceResponse>();
        }
        TAnswer Handle(FS::CListFilesRequest const& roRequest) override
        {
            if (!Known(roRequest.GetDeviceID()))
                return std::make_unique<FS::CListFilesNAK>(g_ulUnknownDevice);
            if (roRequest.GetFileType() > FS::g_ucFileTypeShow)
                return std::make_unique<FS::CListFilesNAK>(g_ulBadFileType);
            auto spoResponse = std::make_unique<FS::CListFilesResponse>(roRequest.GetFileType(), roRequest.GetDeviceID());
            for (SFile const& roFile : Files(roRequest.GetDeviceID(), roRequest.GetFileType()))
            {
                FS::CFileDescription oFile;
                oFile.SetFilename(roFile.oName);
                oFile.SetSize(roFile.ulSize);
                oFile.SetTimestamp(roFile.ulTime);
                spoResponse->GetFileList().push_back(oFile);
            }
            return spoResponse;
        }
        TAnswer Handle(FS::CCopyFileRequest const& roRequest) override
        {
            unsigned long const ulError = Copy(roRequest.GetFileType(), roRequest.GetSourceDeviceID(), roRequest.GetSourceFilename(),
                                               roRequest.GetTargetDeviceID(), roRequest.GetTargetFilename(), roRequest.GetOverwrite());
            if (ulError != 0)
                return std::make_unique<FS::CCopyFileNAK>(ulError);
            FilesChanged(roRequest.GetTargetDeviceID());
            return std::make_unique<FS::CCopyFileResponse>();
        }
        TAnswer Handle(FS::CRenameFileRequest const& roRequest) override
        {
            std::string oOld, oNew;
            unsigned long ulError = PathOf(roRequest.GetFileType(), roRequest.GetDeviceID(), roRequest.GetOldFilename(), oOld);
            if (ulError == 0)
                ulError = PathOf(roRequest.GetFileType(), roRequest.GetDeviceID(), roRequest.GetNewFilename(), oNew);
            if (ulError == 0 && !IsFile(oOld))
                ulError = g_ulNoSuchFile;
            if (ulError == 0 && Exists(oNew) && !roRequest.GetOverwrite())
                ulError = g_ulFileExists;
            if (ulError == 0 && std::rename(oOld.c_str(), oNew.c_str()) != 0)
                ulError = g_ulFileOperationFailed;
            if (ulError != 0)
                return std::make_unique<FS::CRenameFileNAK>(ulError);
            FilesChanged(roRequest.GetDeviceID());
            return std::make_unique<FS::CRenameFileResponse>();
        }
        TAnswer Handle(FS::CDeleteFileRequest const& roRequest) override
        {
            std::string oPath;
            unsigned long ulError = PathOf(roRequest.GetFileType(), roRequest.GetDeviceID(), roRequest.GetFilename(), oPath);
            if (ulError == 0 && !IsFile(oPath))
                ulError = g_ulNoSuchFile;
            if (ulError == 0 && std::remove(oPath.c_str()) != 0)
                ulError = g_ulFileOperationFailed;
            if (ulError != 0)
                return std::make_unique<FS::CDeleteFileNAK>(ulError);
            FilesChanged(roRequest.GetDeviceID());
            return std::make_unique<FS::CDeleteFileResponse>();
        }
        TAnswer Handle(FS::CMetaFileDataRequest const& roRequest) override
        {
            std::string oPath;
            unsigned long ulError = PathOf(roRequest.GetFileType(), roRequest.GetDeviceID(), roRequest.GetFilename(), oPath);
            struct stat oStat;
            if (ulError == 0 && (::stat(oPath.c_str(), &oStat) != 0 || !S_ISREG(oStat.st_mode)))
                ulError = g_ulNoSuchFile;
            if (ulError != 0)
                return std::make_unique<FS::CMetaFileDataNAK>(ulError);
            return std::make_unique<FS::CMetaFileDataResponse>(roRequest.GetFileType(), roRequest.GetDeviceID(), roRequest.GetFilename(),
                                                               "", 0, static_cast<unsigned long>(oStat.st_size), 0, 0,
                                                               static_cast<unsigned long>(oStat.st_mtime), 0);
        }
        TAnswer Handle(FS::CSetRemovableDeviceNameRequest const&) override { return std::make_unique<FS::CSetRemovableDeviceNameNAK>(g_ulNotRemovable); }
        TAnswer Handle(FS::CEraseRemovableDeviceRequest const&) override { return std::make_unique<FS::CEraseRemovableDeviceNAK>(g_ulNotRemovable); }
        TAnswer Handle(FS::CInitialiseRemovableDeviceRequest const&) override
        {
            return std::make_unique<FS::CInitialiseRemovableDeviceNAK>(g_ulNotRemovable);
        }

        std::string Describe() const
        {
            return "files under " + m_oFolder +
                   (m_oRemovableFolder.empty() ? std::string() : ", removable " + m_oRemovableFolder + (m_bRemovablePresent ? " in" : " out"));
        }

    private:
        struct SFile
        {
            std::string oName;
            unsigned long ulSize;
            unsigned long ulTime;
        };

        // Creates the folder and any missing folder above it.
        static bool MakeFolder(std::string const& roPath)
        {
            for (size_t uiSlash = roPath.find('/', 1); uiSlash != std::string::npos; uiSlash = roPath.find('/', uiSlash + 1))
                ::mkdir(roPath.substr(0, uiSlash).c_str(), 0755);
            if (::mkdir(roPath.c_str(), 0755) == 0 || errno == EEXIST)
                return true;
            std::fprintf(stderr, "consolesim: cannot create %s: %s\n", roPath.c_str(), std::strerror(errno));
            return false;
        }

        static char const* TypeFolderName(unsigned char ucType)
        {
            static char const* const s_apszFolders[] = {"Preferences", "Presets", "Shows"};
            return s_apszFolders[ucType];
        }

        bool Known(unsigned long ulDevice) const { return ulDevice == 0 || (ulDevice == g_ulRemovableDevice && m_bRemovablePresent); }

        std::string TypeFolder(unsigned long ulDevice, unsigned char ucType) const
        {
            return (ulDevice == 0 ? m_oFolder : m_oRemovableFolder) + "/" + TypeFolderName(ucType);
        }

        unsigned long PathOf(unsigned char ucType, unsigned long ulDevice, std::string const& roName, std::string& roPath) const
        {
            if (!Known(ulDevice))
                return g_ulUnknownDevice;
            if (ucType > FS::g_ucFileTypeShow)
                return g_ulBadFileType;
            if (!SafeFileName(roName))
                return g_ulBadFileName;
            roPath = TypeFolder(ulDevice, ucType) + "/" + roName;
            return 0;
        }

        static bool Exists(std::string const& roPath)
        {
            struct stat oStat;
            return ::stat(roPath.c_str(), &oStat) == 0;
        }
        static bool IsFile(std::string const& roPath)
        {
            struct stat oStat;
            return ::stat(roPath.c_str(), &oStat) == 0 && S_ISREG(oStat.st_mode);
        }

        unsigned long Copy(unsigned char ucType, unsigned long ulSourceDevice, std::string const& roSource, unsigned long ulTargetDevice,
                           std::string const& roTarget, bool bOverwrite)
        {
            std::string oSource, oTarget;
            unsigned long ulError = PathOf(ucType, ulSourceDevice, roSource, oSource);
            if (ulError == 0)
                ulError = PathOf(ucType, ulTargetDevice, roTarget, oTarget);
            if (ulError != 0)
                return ulError;
            if (!IsFile(oSource))
                return g_ulNoSuchFile;
            if (oSource == oTarget)
                return 0;
            if (Exists(oTarget) && !bOverwrite)
                return g_ulFileExists;
            std::ifstream oIn(oSource, std::ios::binary);
            std::ofstream oOut(oTarget, std::ios::binary | std::ios::trunc);
            oOut << oIn.rdbuf();
            return oIn && oOut ? 0 : g_ulFileOperationFailed;
        }

        std::vector<SFile> Files(unsigned long ulDevice, unsigned char ucType) const
        {
            std::vector<SFile> oFiles;
            if (!Known(ulDevice))
                return oFiles;
            DIR* poFolder = ::opendir(TypeFolder(ulDevice, ucType).c_str());
            if (poFolder == nullptr)
                return oFiles;
            while (dirent* poEntry = ::readdir(poFolder))
            {
                std::string const oName = poEntry->d_name;
                struct stat oStat;
                if (!SafeFileName(oName) || ::stat((TypeFolder(ulDevice, ucType) + "/" + oName).c_str(), &oStat) != 0 || !S_ISREG(oStat.st_mode))
                    continue;
                oFiles.push_back(SFile{oName, static_cast<unsigned long>(oStat.st_size), static_cast<unsigned long>(oStat.st_mtime)});
            }
            ::closedir(poFolder);
            if (ulDevice == g_ulRemovableDevice && ucType == FS::g_ucFileTypeShow)
                for (std::string const& roStray : m_oStrayShows)
                    oFiles.push_back(SFile{roStray, 0, 0});
            std::sort(oFiles.begin(), oFiles.end(), [](SFile const& roA, SFile const& roB) { return roA.oName < roB.oName; });
            return oFiles;
        }

        void FillDetails(unsigned long ulDevice, std::list<FS::CFileDetailDescription>& roPreferences,
                         std::list<FS::CFileDetailDescription>& roPresets, std::list<FS::CFileDetailDescription>& roShows) const
        {
            std::list<FS::CFileDetailDescription>* apoLists[] = {&roPreferences, &roPresets, &roShows};
            for (unsigned char ucType = 0; ucType <= FS::g_ucFileTypeShow; ++ucType)
                for (SFile const& roFile : Files(ulDevice, ucType))
                {
                    FS::CFileDetailDescription oDetail;
                    oDetail.SetFilename(roFile.oName);
                    oDetail.SetSize(roFile.ulSize);
                    oDetail.SetTimestamp(roFile.ulTime);
                    apoLists[ucType]->push_back(oDetail);
                }
        }

        FS::CDeviceDescription Device(unsigned long ulDevice) const
        {
            unsigned long ulUsed = 0;
            for (unsigned char ucType = 0; ucType <= FS::g_ucFileTypeShow; ++ucType)
                for (SFile const& roFile : Files(ulDevice, ucType))
                    ulUsed += (roFile.ulSize + 1023) / 1024;
            FS::CDeviceDescription oDevice;
            oDevice.SetDeviceID(ulDevice);
            oDevice.SetDeviceName(ulDevice == 0 ? "Internal" : "USB");
            oDevice.SetDeviceType(ulDevice == 0 ? FS::g_ucDeviceTypeInternal : FS::g_ucDeviceTypeRemovable);
            // For the internal storage the flag says the device is valid; for a removable device that
            // it is being analysed, which it never is here.
            oDevice.SetValid(ulDevice == 0);
            oDevice.SetCapacity(ulDevice == 0 ? 4194304 : 1048576);
            oDevice.SetUsedCapacity(ulUsed);
            return oDevice;
        }

        std::list<FS::CDeviceDescription> Devices() const
        {
            std::list<FS::CDeviceDescription> oDevices;
            oDevices.push_back(Device(0));
            if (m_bRemovablePresent)
                oDevices.push_back(Device(g_ulRemovableDevice));
            return oDevices;
        }

        void FilesChanged(unsigned long ulDevice)
        {
            FS::CFileListUpdateNotification oUpdate;
            oUpdate.SetDeviceID(ulDevice);
            FillDetails(ulDevice, oUpdate.GetPreferencesList(), oUpdate.GetPresetsList(), oUpdate.GetShowList());
            m_roNotifier.Broadcast(oUpdate);
        }

        INotifier& m_roNotifier;
        std::string m_oFolder;
        std::string m_oRemovableFolder;
        bool m_bRemovablePresent = false;
        std::vector<std::string> m_oStrayShows;
    };

    // ---------------------------------------------------------------------------------------------
    // Preset library (5)

    namespace PL = PresetLibrarySystemInterface;

    unsigned long const g_ulLibraryExists = 0x05020021UL;
    unsigned long const g_ulAlreadyLoaded = 0x05020004UL;
    unsigned long const g_ulNoLibrary = 0x05020008UL;
    unsigned long const g_ulNoPreset = 0x0505000FUL;
    unsigned long const g_ulPresetExists = 0x05030001UL;
    unsigned long const g_ulBadLibraryName = 0x05030002UL;
    unsigned long const g_ulLibraryWriteFailed = 0x05050001UL;

    class CPresetLibraryService : public PL::CPresetLibrarySystemInterfaceRequestHandler
    {
    public:
        // Library files live in the Presets folder of the internal storage.
        CPresetLibraryService(INotifier& roNotifier, CFileSystemService& roFiles) : m_roNotifier(roNotifier), m_roFiles(roFiles) {}

        // The default library is loaded at start, made empty when it has no file yet.
        bool Prepare()
        {
            m_oName = "Default.prs";
            std::string oContent;
            if (!m_roFiles.Read(FS::g_ucFileTypePreset, m_oName, oContent))
                return m_roFiles.Write(FS::g_ucFileTypePreset, m_oName, Serialise(), false);
            if (!Parse(oContent, m_oPresets))
                std::fprintf(stderr, "consolesim: the library file %s cannot be read; it starts empty\n", m_oName.c_str());
            return true;
        }

        void Welcome(std::string const& roClient)
        {
            PL::CPresetLibraryStateUpdateNotification oState(Name(), m_bSaved);
            m_roNotifier.SendTo(roClient, oState);
            PL::CPresetTypeListUpdateNotification oTypes;
            FillTypes(oTypes.GetPresetTypeList());
            m_roNotifier.SendTo(roClient, oTypes);
        }

        std::string Describe() const { return "preset library \"" + Name() + "\" with " + std::to_string(m_oPresets.size()) + " presets"; }

        TAnswer Handle(PL::CCreatePresetLibraryRequest const& roRequest) override
        {
            if (!SafeFileName(roRequest.GetName()))
                return std::make_unique<PL::CCreatePresetLibraryNAK>(g_ulBadLibraryName);
            if (roRequest.GetName() == m_oName)
                return std::make_unique<PL::CCreatePresetLibraryNAK>(g_ulAlreadyLoaded);
            if (m_roFiles.Exists(FS::g_ucFileTypePreset, roRequest.GetName()) && !roRequest.GetOverwrite())
                return std::make_unique<PL::CCreatePresetLibraryNAK>(g_ulLibraryExists);
            TPresets const oEmpty;
            if (!m_roFiles.Write(FS::g_ucFileTypePreset, roRequest.GetName(), Serialise(oEmpty)))
                return std::make_unique<PL::CCreatePresetLibraryNAK>(g_ulLibraryWriteFailed);
            m_oName = roRequest.GetName();
            m_oPresets.clear();
            m_bSaved = false;
            LibraryChanged(true);
            return std::make_unique<PL::CCreatePresetLibraryResponse>();
        }
        TAnswer Handle(PL::CLoadPresetLibraryRequest const& roRequest) override
        {
            if (roRequest.GetName() == m_oName)
                return std::make_unique<PL::CLoadPresetLibraryNAK>(g_ulAlreadyLoaded);
            std::string oContent;
            TPresets oPresets;
            if (!m_roFiles.Read(FS::g_ucFileTypePreset, roRequest.GetName(), oContent) || !Parse(oContent, oPresets))
                return std::make_unique<PL::CLoadPresetLibraryNAK>(g_ulNoLibrary);
            m_oName = roRequest.GetName();
            m_oPresets = oPresets;
            m_bSaved = true;
            LibraryChanged(true);
            return std::make_unique<PL::CLoadPresetLibraryResponse>();
        }
        TAnswer Handle(PL::CSavePresetLibraryRequest const&) override
        {
            if (m_oName.empty())
                return std::make_unique<PL::CSavePresetLibraryNAK>(g_ulNoLibrary);
            if (!m_roFiles.Write(FS::g_ucFileTypePreset, m_oName, Serialise()))
                return std::make_unique<PL::CSavePresetLibraryNAK>(g_ulLibraryWriteFailed);
            m_bSaved = true;
            LibraryChanged(false);
            return std::make_unique<PL::CSavePresetLibraryResponse>();
        }
        TAnswer Handle(PL::CSavePresetLibraryAsRequest const& roRequest) override
        {
            if (m_oName.empty())
                return std::make_unique<PL::CSavePresetLibraryAsNAK>(g_ulNoLibrary);
            if (!SafeFileName(roRequest.GetNewName()))
                return std::make_unique<PL::CSavePresetLibraryAsNAK>(g_ulBadLibraryName);
            if (m_roFiles.Exists(FS::g_ucFileTypePreset, roRequest.GetNewName()) && !roRequest.GetOverwrite())
                return std::make_unique<PL::CSavePresetLibraryAsNAK>(g_ulLibraryExists);
            if (!m_roFiles.Write(FS::g_ucFileTypePreset, roRequest.GetNewName(), Serialise()))
                return std::make_unique<PL::CSavePresetLibraryAsNAK>(g_ulLibraryWriteFailed);
            m_oName = roRequest.GetNewName();
            m_bSaved = true;
            LibraryChanged(false);
            return std::make_unique<PL::CSavePresetLibraryAsResponse>();
        }
        TAnswer Handle(PL::CUnloadPresetLibraryRequest const&) override
        {
            if (m_oName.empty())
                return std::make_unique<PL::CUnloadPresetLibraryNAK>(g_ulNoLibrary);
            m_oName.clear();
            m_oPresets.clear();
            m_bSaved = true;
            LibraryChanged(true);
            return std::make_unique<PL::CUnloadPresetLibraryResponse>();
        }
        TAnswer Handle(PL::CPresetLibraryStateRequest const&) override
        {
            return std::make_unique<PL::CPresetLibraryStateResponse>(Name(), m_bSaved);
        }
        TAnswer Handle(PL::CListPresetTypesRequest const&) override
        {
            if (m_oName.empty())
                return std::make_unique<PL::CListPresetTypesNAK>(g_ulNoLibrary);
            auto spoResponse = std::make_unique<PL::CListPresetTypesResponse>();
            FillTypes(spoResponse->GetPresetTypeList());
            return spoResponse;
        }
        TAnswer Handle(PL::CRetrievePresetRequest const& roRequest) override
        {
            if (m_oName.empty())
                return std::make_unique<PL::CRetrievePresetNAK>(g_ulNoLibrary);
            auto oFound = m_oPresets.find(std::make_pair(roRequest.GetPresetTypeID(), roRequest.GetPresetName()));
            if (oFound == m_oPresets.end())
                return std::make_unique<PL::CRetrievePresetNAK>(g_ulNoPreset);
            return std::make_unique<PL::CRetrievePresetResponse>(roRequest.GetPresetTypeID(), roRequest.GetPresetName(),
                                                                 Data(oFound->second.oBytes));
        }
        TAnswer Handle(PL::CStorePresetRequest const& roRequest) override
        {
            if (m_oName.empty())
                return std::make_unique<PL::CStorePresetNAK>(g_ulNoLibrary);
            auto const oKey = std::make_pair(roRequest.GetPresetTypeID(), roRequest.GetPresetName());
            if (m_oPresets.count(oKey) != 0 && !roRequest.GetOverwrite())
                return std::make_unique<PL::CStorePresetNAK>(g_ulPresetExists);
            m_oPresets[oKey] = SPreset{Text(roRequest.GetPreset()), roRequest.GetFactoryDefault()};
            m_bSaved = false;
            LibraryChanged(true);
            return std::make_unique<PL::CStorePresetResponse>();
        }
        TAnswer Handle(PL::CRenamePresetRequest const& roRequest) override
        {
            auto const oOld = std::make_pair(roRequest.m_oPresetTypeID.GetValue(), std::string(roRequest.m_oPresetName));
            auto const oNew = std::make_pair(roRequest.m_oPresetTypeID.GetValue(), std::string(roRequest.m_oNewPresetName));
            auto oFound = m_oPresets.find(oOld);
            if (oFound == m_oPresets.end())
                return std::make_unique<PL::CRenamePresetNAK>(m_oName.empty() ? g_ulNoLibrary : g_ulNoPreset);
            if (m_oPresets.count(oNew) != 0 && !roRequest.m_oOverwrite.GetValue())
                return std::make_unique<PL::CRenamePresetNAK>(g_ulPresetExists);
            SPreset oPreset = oFound->second;
            oPreset.bFactory = roRequest.m_oFactoryDefault.GetValue();
            m_oPresets.erase(oFound);
            m_oPresets[oNew] = oPreset;
            m_bSaved = false;
            LibraryChanged(true);
            return std::make_unique<PL::CRenamePresetResponse>();
        }
        TAnswer Handle(PL::CDeletePresetRequest const& roRequest) override
        {
            if (m_oPresets.erase(std::make_pair(roRequest.GetPresetTypeID(), roRequest.GetPresetName())) == 0)
                return std::make_unique<PL::CDeletePresetNAK>(m_oName.empty() ? g_ulNoLibrary : g_ulNoPreset);
            m_bSaved = false;
            LibraryChanged(true);
            return std::make_unique<PL::CDeletePresetResponse>();
        }
        TAnswer Handle(PL::CDeletePresetTypeRequest const& roRequest) override
        {
            if (m_oName.empty())
                return std::make_unique<PL::CDeletePresetTypeNAK>(g_ulNoLibrary);
            for (auto oIt = m_oPresets.begin(); oIt != m_oPresets.end();)
                oIt = oIt->first.first == roRequest.GetPresetTypeID() ? m_oPresets.erase(oIt) : std::next(oIt);
            m_bSaved = false;
            LibraryChanged(true);
            return std::make_unique<PL::CDeletePresetTypeResponse>();
        }
        TAnswer Handle(PL::CDeleteAllPresetTypesRequest const&) override
        {
            if (m_oName.empty())
                return std::make_unique<PL::CDeleteAllPresetTypesNAK>(g_ulNoLibrary);
            m_oPresets.clear();
            m_bSaved = false;
            LibraryChanged(true);
            return std::make_unique<PL::CDeleteAllPresetTypesResponse>();
        }
        TAnswer Handle(PL::CQueryPresetTypesRequest const& roRequest) override
        {
            return std::make_unique<PL::CQueryPresetTypesNAK>(g_ulNoLibrary, roRequest.GetDeviceID(), roRequest.GetFilename());
        }
        TAnswer Handle(PL::CImportPresetRequest const&) override { return std::make_unique<PL::CImportPresetNAK>(g_ulNoLibrary); }
        TAnswer Handle(PL::CMergePresetTypeRequest const&) override { return std::make_unique<PL::CMergePresetTypeNAK>(g_ulNoLibrary); }
        TAnswer Handle(PL::CMergeAllPresetTypesRequest const&) override { return std::make_unique<PL::CMergeAllPresetTypesNAK>(g_ulNoLibrary); }

    private:
        struct SPreset
        {
            std::string oBytes;
            bool bFactory;
        };
        typedef std::map<std::pair<unsigned long, std::string>, SPreset> TPresets;

        // A library file: a first line naming the format, then per preset one line
        // "type factory name-length value-length" followed by the name and the value bytes.
        static constexpr char const* g_pszLibraryFormat = "consolesim preset library 1";

        std::string Serialise() const { return Serialise(m_oPresets); }
        static std::string Serialise(TPresets const& roPresets)
        {
            std::string oText = std::string(g_pszLibraryFormat) + "\n";
            for (auto const& roEntry : roPresets)
                oText += std::to_string(roEntry.first.first) + " " + (roEntry.second.bFactory ? "1" : "0") + " " +
                         std::to_string(roEntry.first.second.size()) + " " + std::to_string(roEntry.second.oBytes.size()) + "\n" +
                         roEntry.first.second + roEntry.second.oBytes;
            return oText;
        }
        // Every length is held to the bytes of the file; a file that does not add up is refused.
        static bool Parse(std::string const& roText, TPresets& roPresets)
        {
            roPresets.clear();
            std::string const oFirst = std::string(g_pszLibraryFormat) + "\n";
            if (roText.compare(0, oFirst.size(), oFirst) != 0)
                return false;
            size_t uiAt = oFirst.size();
            while (uiAt < roText.size())
            {
                size_t const uiEnd = roText.find('\n', uiAt);
                if (uiEnd == std::string::npos || uiEnd - uiAt > 64)
                    return false;
                unsigned long ulType = 0, ulFactory = 0, ulNameBytes = 0, ulValueBytes = 0;
                char cExtra = 0;
                if (std::sscanf(roText.substr(uiAt, uiEnd - uiAt).c_str(), "%lu %lu %lu %lu%c", &ulType, &ulFactory, &ulNameBytes,
                                &ulValueBytes, &cExtra) != 4)
                    return false;
                uiAt = uiEnd + 1;
                if (ulNameBytes > roText.size() - uiAt || ulValueBytes > roText.size() - uiAt - ulNameBytes)
                    return false;
                roPresets[std::make_pair(ulType, roText.substr(uiAt, ulNameBytes))] =
                    SPreset{roText.substr(uiAt + ulNameBytes, ulValueBytes), ulFactory != 0};
                uiAt += ulNameBytes + ulValueBytes;
            }
            return true;
        }

        std::string Name() const { return m_oName.empty() ? std::string("<<none>>") : m_oName; }

        void FillTypes(std::list<PL::CPresetTypeDescription>& roList) const
        {
            for (auto const& roEntry : m_oPresets)
            {
                if (roList.empty() || roList.back().m_oPresetTypeID.GetValue() != roEntry.first.first)
                    roList.push_back(PL::CPresetTypeDescription(roEntry.first.first));
                roList.back().m_oPresetList.push_back(PL::CPresetDescription(roEntry.first.second, roEntry.second.bFactory));
            }
        }

        void LibraryChanged(bool bTypes)
        {
            PL::CPresetLibraryStateUpdateNotification oState(Name(), m_bSaved);
            m_roNotifier.Broadcast(oState);
            if (!bTypes)
                return;
            PL::CPresetTypeListUpdateNotification oTypes;
            FillTypes(oTypes.GetPresetTypeList());
            m_roNotifier.Broadcast(oTypes);
        }

        INotifier& m_roNotifier;
        CFileSystemService& m_roFiles;
        std::string m_oName;
        bool m_bSaved = true;
        TPresets m_oPresets;
    };

    // ---------------------------------------------------------------------------------------------
    // Console commands (16)

    namespace CI = ConsoleInterface;

    class CConsoleService : public CI::CConsoleInterfaceRequestHandler
    {
    public:
        explicit CConsoleService(INotifier& roNotifier) : m_roNotifier(roNotifier) {}

        void Welcome(std::string const& roClient)
        {
            CI::COutputNotification oOutput("console simulator: services ready");
            m_roNotifier.SendTo(roClient, oOutput);
        }

        TAnswer Handle(CI::CCommandRequest const& roRequest) override
        {
            std::string const oCommand = roRequest.m_oCommand;
            if (oCommand == "help")
                return std::make_unique<CI::CCommandResponse>(
                    "help\nrestart\nlog=debug|info|warning|critical\ndump-sys-info\nppc-debug=on|off");
            if (oCommand == "dump-sys-info")
                return std::make_unique<CI::CCommandResponse>("console simulator\nservices: 1 4 5 16 17\nvirtual address: 0.0.0.1");
            if (oCommand == "restart" || oCommand.rfind("log=", 0) == 0 || oCommand.rfind("ppc-debug=", 0) == 0)
                return std::make_unique<CI::CCommandResponse>("ok: " + oCommand);
            return std::make_unique<CI::CCommandNAK>(0x10030002UL, "unknown command: " + oCommand.substr(0, 200));
        }

    private:
        INotifier& m_roNotifier;
    };

    // ---------------------------------------------------------------------------------------------
    // Control manager (17)

    namespace CM = ControlManagerInterface;

    unsigned long const g_ulBadParameterArray = 0x10030001UL;
    unsigned long const g_ulBadMIDI = 0x10030003UL;

    class CControlManagerService : public CM::CControlManagerInterfaceRequestHandler
    {
    public:
        explicit CControlManagerService(std::function<bool(int, int, int, int, const std::string&)> fApply) : m_fApply(std::move(fApply)) {}

        TAnswer Handle(CM::CApplyPPCsRequest const& roRequest) override
        {
            unsigned long const ulCount = roRequest.GetNumberOfPPCs();
            PortableTypes::CData const& roBlock = roRequest.GetPPCArray();
            if (ulCount == 0 || ulCount > 100000 || roBlock.GetNumberOfBytes() != ulCount * 36UL)
                return std::make_unique<CM::CApplyPPCsNAK>(g_ulBadParameterArray);
            bool bAllApplied = true;
            for (unsigned long ulIndex = 0; ulIndex < ulCount; ++ulIndex)
            {
                unsigned char const* pucRecord = roBlock.GetData() + ulIndex * 36UL;
                int32_t aiFields[4];
                std::memcpy(aiFields, pucRecord, sizeof(aiFields));
                std::string oValue;
                if (aiFields[0] == 1 || aiFields[0] == 4)
                {
                    float fValue;
                    std::memcpy(&fValue, pucRecord + 16, sizeof(fValue));
                    oValue = std::to_string(fValue);
                }
                else if (aiFields[0] == 0)
                    oValue.assign(reinterpret_cast<char const*>(pucRecord + 16), strnlen(reinterpret_cast<char const*>(pucRecord + 16), 13));
                else if (aiFields[0] == 6)
                    oValue = std::to_string(pucRecord[16]);
                else
                {
                    int32_t iValue;
                    std::memcpy(&iValue, pucRecord + 16, sizeof(iValue));
                    oValue = std::to_string(iValue);
                }
                if (m_fApply && !m_fApply(aiFields[0], aiFields[1], aiFields[2], aiFields[3], oValue))
                    bAllApplied = false;
            }
            if (!bAllApplied && roRequest.GetApplyAtomically())
                return std::make_unique<CM::CApplyPPCsNAK>(g_ulBadParameterArray);
            ++m_ulApplied;
            m_ulAppliedRecords += ulCount;
            return std::make_unique<CM::CApplyPPCsResponse>();
        }
        // The applied requests and the records they carried, for the summary line.
        std::string Describe() const
        {
            std::string oLine = "control manager " + std::to_string(m_ulApplied) + " applied, " + std::to_string(m_ulAppliedRecords) + " records, " +
                                std::to_string(m_ulMidiSent) + " MIDI sent";
            if (m_ulMidiSent > 0)
                oLine += " (last to box " + std::to_string(m_ulLastMidiBox) + ":" + m_oLastMidi + ")";
            return oLine;
        }
        TAnswer Handle(CM::CTransmitMIDIRequest const& roRequest) override
        {
            unsigned long const ulBytes = roRequest.GetMIDIStream().GetNumberOfBytes();
            if (roRequest.GetLineIOBox() < 1 || roRequest.GetLineIOBox() > 18 || ulBytes < 1 || ulBytes > 3 ||
                (roRequest.GetMIDIStream().GetData()[0] & 0x80) == 0)
                return std::make_unique<CM::CTransmitMIDINAK>(g_ulBadMIDI);
            // Kept for the summary line: how many were sent, and the last one's box and bytes.
            ++m_ulMidiSent;
            m_ulLastMidiBox = roRequest.GetLineIOBox();
            m_oLastMidi.clear();
            char acByte[4];
            for (unsigned long ulIndex = 0; ulIndex < ulBytes; ++ulIndex)
            {
                std::snprintf(acByte, sizeof(acByte), " %02X", static_cast<unsigned>(roRequest.GetMIDIStream().GetData()[ulIndex]));
                m_oLastMidi += acByte;
            }
            return std::make_unique<CM::CTransmitMIDIResponse>();
        }

    private:
        std::function<bool(int, int, int, int, const std::string&)> m_fApply;
        unsigned long m_ulApplied = 0;
        unsigned long m_ulAppliedRecords = 0;
        unsigned long m_ulMidiSent = 0;
        unsigned long m_ulLastMidiBox = 0;
        std::string m_oLastMidi;
    };
}

// -------------------------------------------------------------------------------------------------
// The five services and their dispatch: requests in, answers and notifications out through the sink.

class CSystemInterfaceServiceSet::CImplementation : public INotifier
{
public:
    CImplementation(CSystemInterfaceServices::Options const& roOptions, ISink& roSink)
        : m_roSink(roSink), m_oFileSystem(*this, roOptions.filesFolder, roOptions.removableFolder), m_oAutomation(*this),
          m_oPresets(*this, m_oFileSystem), m_oConsole(*this), m_oControlManager(roOptions.applyParameter),
          m_fApplyParameter(roOptions.applyParameter)
    {
        m_oAutomation.m_fReadParameter = roOptions.readParameter;
    }

    bool Prepare()
    {
        if (!m_oFileSystem.Prepare() || !m_oPresets.Prepare())
            return false;
        // Shows are files of the internal storage's Shows folder; the demonstration show has one.
        m_oAutomation.m_fShowFileExists = [this](std::string const& roName) {
            return m_oFileSystem.Exists(FS::g_ucFileTypeShow, roName);
        };
        m_oAutomation.m_fWriteShowFile = [this](std::string const& roName, std::string const& roContent) {
            return m_oFileSystem.Write(FS::g_ucFileTypeShow, roName, roContent);
        };
        m_oAutomation.m_fSetParameter = m_fApplyParameter;
        m_oAutomation.PublishPositions();
        return m_oFileSystem.Exists(FS::g_ucFileTypeShow, "Demo.show") ||
               m_oFileSystem.Write(FS::g_ucFileTypeShow, "Demo.show", "consolesim show\nname Demo.show\n", false);
    }

    void Broadcast(Messaging::CMessage& roMessage) override { m_roSink.Broadcast(Encode(roMessage)); }

    void SendTo(std::string const& roVirtualIP, Messaging::CMessage& roMessage) override { m_roSink.SendTo(roVirtualIP, Encode(roMessage)); }

    std::string const& CurrentClient() const override { return m_oCurrentClient; }

    void Welcome(std::string const& roClient)
    {
        m_oFileSystem.Welcome(roClient);
        m_oAutomation.Welcome(roClient);
        m_oPresets.Welcome(roClient);
        m_oConsole.Welcome(roClient);
    }

    // Splits the received bytes into messages by their size words and answers each request.
    void ServeBuffer(std::string const& roClient, std::string const& roBytes)
    {
        m_oCurrentClient = roClient;
        size_t uiOffset = 0;
        while (roBytes.size() - uiOffset >= Messaging::CMessage::HEADER_SIZE)
        {
            unsigned char const* pucHeader = reinterpret_cast<unsigned char const*>(roBytes.data() + uiOffset);
            uint32_t const ulSize = (static_cast<uint32_t>(pucHeader[0]) << 24) | (static_cast<uint32_t>(pucHeader[1]) << 16) |
                                    (static_cast<uint32_t>(pucHeader[2]) << 8) | pucHeader[3];
            if (ulSize < Messaging::CMessage::HEADER_SIZE || ulSize > roBytes.size() - uiOffset)
            {
                ReportBadInput("services: dropped %zu bytes from %s with a bad message size (%u)",
                             roBytes.size() - uiOffset, roClient.c_str(), ulSize);
                return;
            }
            ServeMessage(roClient, roBytes.substr(uiOffset, ulSize));
            uiOffset += ulSize;
        }
    }

    void ServeMessage(std::string const& roClient, std::string const& roMessage)
    {
        unsigned char const ucType = Messaging::CMessage::ExtractMessageType(static_cast<uint8_t>(roMessage[4]));
        uint8_t const ucNumber = static_cast<uint8_t>(roMessage[5]);
        uint8_t const ucInterface = static_cast<uint8_t>(roMessage[6]);
        uint8_t const ucID = static_cast<uint8_t>(roMessage[7]);
        if (ucType != Messaging::CMessage::EMESSAGE_TYPE_REQUEST && ucType != Messaging::CMessage::EMESSAGE_TYPE_INDICATION)
            return;
        std::istringstream oStream(roMessage, std::ios::in | std::ios::binary);
        TAnswer spoAnswer;
        try
        {
            if (ucType == Messaging::CMessage::EMESSAGE_TYPE_INDICATION)
            {
                if (ucInterface == AS::CAutomationSystemInterfaceRequestHandler::g_ucInterface)
                    m_oAutomation.DispatchIndication(ucID, oStream);
                return;
            }
            switch (ucInterface)
            {
            case FS::CFileSystemInterfaceRequestHandler::g_ucInterface:
                spoAnswer = m_oFileSystem.DispatchRequest(ucID, oStream);
                break;
            case AS::CAutomationSystemInterfaceRequestHandler::g_ucInterface:
                spoAnswer = m_oAutomation.DispatchRequest(ucID, oStream);
                break;
            case PL::CPresetLibrarySystemInterfaceRequestHandler::g_ucInterface:
                spoAnswer = m_oPresets.DispatchRequest(ucID, oStream);
                break;
            case CI::CConsoleInterfaceRequestHandler::g_ucInterface:
                spoAnswer = m_oConsole.DispatchRequest(ucID, oStream);
                break;
            case CM::CControlManagerInterfaceRequestHandler::g_ucInterface:
                spoAnswer = m_oControlManager.DispatchRequest(ucID, oStream);
                break;
            default:
                ReportBadInput("services: request for interface %u from %s not served", ucInterface, roClient.c_str());
                return;
            }
            if (!spoAnswer)
                // An id that the interface does not define: refused with an error of the whole service.
                spoAnswer = std::make_unique<Messaging::CNAK>(ucInterface, ucID, (static_cast<uint32_t>(ucInterface) << 24) | 0x00020001UL);
        }
        catch (PortableTypes::CPortableTypeException const&)
        {
            ReportBadInput("services: undecodable request %u/%u from %s refused", ucInterface, ucID, roClient.c_str());
            spoAnswer = std::make_unique<Messaging::CNAK>(ucInterface, ucID, (static_cast<uint32_t>(ucInterface) << 24) | 0x00020002UL);
        }
        spoAnswer->SetMessageNumber(ucNumber);
        ++m_ulRequests;
        SendTo(roClient, *spoAnswer);
    }

    ISink& m_roSink;
    CFileSystemService m_oFileSystem;
    CAutomationService m_oAutomation;
    CPresetLibraryService m_oPresets;
    CConsoleService m_oConsole;
    CControlManagerService m_oControlManager;
    // The console's parameter writer: the scene positions that the show automation publishes.
    std::function<bool(int, int, int, int, const std::string&)> m_fApplyParameter;
    std::string m_oCurrentClient;
    unsigned long m_ulRequests = 0;
};

CSystemInterfaceServiceSet::CSystemInterfaceServiceSet(CSystemInterfaceServices::Options const& roOptions, ISink& roSink)
    : m_spoImplementation(std::make_unique<CImplementation>(roOptions, roSink))
{
}

CSystemInterfaceServiceSet::~CSystemInterfaceServiceSet() = default;

bool CSystemInterfaceServiceSet::Prepare() { return m_spoImplementation->Prepare(); }

void CSystemInterfaceServiceSet::Welcome(std::string const& roClient) { m_spoImplementation->Welcome(roClient); }

void CSystemInterfaceServiceSet::ServeBuffer(std::string const& roClient, std::string const& roBytes)
{
    m_spoImplementation->ServeBuffer(roClient, roBytes);
}

void CSystemInterfaceServiceSet::Redirect(int iParameter, int iValue) { m_spoImplementation->m_oAutomation.Redirect(iParameter, iValue); }

std::string CSystemInterfaceServiceSet::Describe() const
{
    CImplementation const& roServices = *m_spoImplementation;
    return roServices.m_oAutomation.Describe() + ", " + roServices.m_oPresets.Describe() + ", " + roServices.m_oFileSystem.Describe() + ", " +
           roServices.m_oControlManager.Describe() + ", " + std::to_string(roServices.m_ulRequests) + " requests answered";
}

std::string CSystemInterfaceServiceSet::DescribeShow() const { return m_spoImplementation->m_oAutomation.DescribeShow(); }

std::string CSystemInterfaceServiceSet::DescribeTransform() const { return m_spoImplementation->m_oAutomation.m_oLastTransform; }

bool CSystemInterfaceServiceSet::SetRemovablePresent(bool bPresent) { return m_spoImplementation->m_oFileSystem.SetRemovablePresent(bPresent); }

bool CSystemInterfaceServiceSet::AddStrayRemovableShow(std::string const& roName)
{
    return m_spoImplementation->m_oFileSystem.AddStrayRemovableShow(roName);
}

// -------------------------------------------------------------------------------------------------
// The stream server: every request is answered on the server's own worker thread, in arrival order;
// notifications go to every subscriber or to one.

class CSystemInterfaceServices::CImplementation : public MulticastStream::CMulticastStreamServer, public CSystemInterfaceServiceSet::ISink
{
public:
    CImplementation(CSystemInterfaceServices::Options const& roOptions, CIPString const& roVirtualIP)
        : MulticastStream::CMulticastStreamServer(Messaging::CMCStreamCommon::GetServerTxGroupIP(),
                                                  Messaging::CMCStreamCommon::GetServerTxGroupPort(roVirtualIP),
                                                  Messaging::CMCStreamCommon::GetServerRxGroupIP(),
                                                  Messaging::CMCStreamCommon::GetServerRxGroupPort(roVirtualIP), roVirtualIP, false),
          m_oServices(roOptions, *this), m_oBuffer(MulticastStream::CMulticastStreamBase::g_ulMaxMessageSize)
    {
    }

    ~CImplementation() override
    {
        Close();
        Stop();
        {
            std::lock_guard<std::mutex> oLock(m_oMutex);
            m_bRunning = false;
        }
        m_oCondition.notify_all();
        if (m_oWorker.joinable())
            m_oWorker.join();
    }

    bool Prepare()
    {
        if (!m_oServices.Prepare())
            return false;
        m_oWorker = std::thread([this] { ServeEvents(); });
        // The stream calls this object's handlers, so it serves only once the object is whole.
        Start();
        return true;
    }

    void OnPayloadReceived(CIPString const& roSource) override { Queue(SEvent{false, roSource}); }

    // What a console pushes to a new subscriber goes out shortly after the subscription.
    void OnSubscribed(CIPString const& roVirtualIP) override
    {
        MulticastStream::CMulticastStreamServer::OnSubscribed(roVirtualIP);
        Queue(SEvent{true, roVirtualIP});
    }

    void Broadcast(std::string const& roBytes) override
    {
        std::string oBytes = roBytes;
        Send(&oBytes[0], static_cast<unsigned int>(oBytes.size()), true);
    }

    void SendTo(std::string const& roVirtualIP, std::string const& roBytes) override
    {
        std::string oBytes = roBytes;
        Send(CIPString(roVirtualIP), &oBytes[0], static_cast<unsigned int>(oBytes.size()), true);
    }

    void Redirect(int iParameter, int iValue)
    {
        std::lock_guard<std::mutex> oLock(m_oStateMutex);
        m_oServices.Redirect(iParameter, iValue);
    }

    std::string DescribeShow()
    {
        std::lock_guard<std::mutex> oLock(m_oStateMutex);
        return m_oServices.DescribeShow();
    }

    std::string DescribeTransform()
    {
        std::lock_guard<std::mutex> oLock(m_oStateMutex);
        return m_oServices.DescribeTransform();
    }

    bool SetRemovablePresent(bool bPresent)
    {
        std::lock_guard<std::mutex> oLock(m_oStateMutex);
        return m_oServices.SetRemovablePresent(bPresent);
    }

    bool AddStrayRemovableShow(std::string const& roName)
    {
        std::lock_guard<std::mutex> oLock(m_oStateMutex);
        return m_oServices.AddStrayRemovableShow(roName);
    }

    std::string Describe()
    {
        std::lock_guard<std::mutex> oLock(m_oStateMutex);
        return "services at " + std::string(GetLocalVirtualIPAddress().c_str()) + ": subscribers [" + GetSubscribers() + "], " +
               m_oServices.Describe();
    }

private:
    struct SEvent
    {
        bool bSubscribed;
        CIPString oClient;
    };

    void Queue(SEvent const& roEvent)
    {
        {
            std::lock_guard<std::mutex> oLock(m_oMutex);
            m_oEvents.push_back(roEvent);
        }
        m_oCondition.notify_one();
    }

    void ServeEvents()
    {
        typedef std::chrono::steady_clock TClock;
        for (;;)
        {
            SEvent oEvent;
            bool bHaveEvent = false;
            {
                std::unique_lock<std::mutex> oLock(m_oMutex);
                TClock::time_point oWake = TClock::now() + std::chrono::hours(1);
                for (auto const& roPending : m_oNewClients)
                    oWake = std::min(oWake, roPending.second);
                m_oCondition.wait_until(oLock, oWake, [this] { return !m_bRunning || !m_oEvents.empty(); });
                if (!m_bRunning)
                    return;
                if (!m_oEvents.empty())
                {
                    oEvent = m_oEvents.front();
                    m_oEvents.pop_front();
                    bHaveEvent = true;
                }
            }
            std::lock_guard<std::mutex> oLock(m_oStateMutex);
            if (bHaveEvent)
            {
                std::string const oClient = oEvent.oClient.c_str();
                if (oEvent.bSubscribed)
                    m_oNewClients[oClient] = TClock::now() + std::chrono::milliseconds(500);
                else
                {
                    int const iRead = RecvFrom(oEvent.oClient, m_oBuffer.data(), static_cast<unsigned int>(m_oBuffer.size()));
                    if (iRead > 0)
                        m_oServices.ServeBuffer(oClient, std::string(m_oBuffer.data(), static_cast<size_t>(iRead)));
                    // A subscriber that has sent its first request is greeted at once.
                    auto oPending = m_oNewClients.find(oClient);
                    if (oPending != m_oNewClients.end())
                        oPending->second = TClock::now();
                }
            }
            for (auto oIt = m_oNewClients.begin(); oIt != m_oNewClients.end();)
            {
                if (oIt->second > TClock::now())
                {
                    ++oIt;
                    continue;
                }
                m_oServices.Welcome(oIt->first);
                oIt = m_oNewClients.erase(oIt);
            }
        }
    }

    CSystemInterfaceServiceSet m_oServices;
    std::vector<char> m_oBuffer;
    // Subscribers not yet greeted, with the time by which they are: half a second after they
    // subscribed (their proxies register with their messaging manager once the connection stands),
    // or at once after their first request.
    std::map<std::string, std::chrono::steady_clock::time_point> m_oNewClients;
    std::mutex m_oMutex;
    std::mutex m_oStateMutex;
    std::condition_variable m_oCondition;
    std::deque<SEvent> m_oEvents;
    bool m_bRunning = true;
    std::thread m_oWorker;
};

CSystemInterfaceServices::CSystemInterfaceServices() = default;

CSystemInterfaceServices::~CSystemInterfaceServices()
{
    Stop();
}

bool CSystemInterfaceServices::Start(const Options& roOptions)
{
    if (roOptions.filesFolder.empty())
    {
        std::fprintf(stderr, "consolesim: services need a files folder\n");
        return false;
    }
    MulticastStream::CMulticastStreamLog::Register(g_oStreamLog);
    m_spoImplementation = std::make_unique<CImplementation>(roOptions, CIPString(roOptions.virtualAddress));
    if (!m_spoImplementation->Prepare())
    {
        m_spoImplementation.reset();
        return false;
    }
    return true;
}

void CSystemInterfaceServices::Stop()
{
    if (!m_spoImplementation)
        return;
    m_spoImplementation.reset();
    MulticastStream::CMulticastStreamLog::Deregister();
}

void CSystemInterfaceServices::Redirect(int iParameter, int iValue)
{
    if (m_spoImplementation)
        m_spoImplementation->Redirect(iParameter, iValue);
}

bool CSystemInterfaceServices::SetRemovablePresent(bool bPresent)
{
    return m_spoImplementation && m_spoImplementation->SetRemovablePresent(bPresent);
}

bool CSystemInterfaceServices::AddStrayRemovableShow(std::string const& roName)
{
    return m_spoImplementation && m_spoImplementation->AddStrayRemovableShow(roName);
}

std::string CSystemInterfaceServices::DescribeShow()
{
    return m_spoImplementation ? m_spoImplementation->DescribeShow() : std::string("services not running");
}

std::string CSystemInterfaceServices::DescribeTransform()
{
    return m_spoImplementation ? m_spoImplementation->DescribeTransform() : std::string("services not running");
}

std::string CSystemInterfaceServices::Describe()
{
    return m_spoImplementation ? m_spoImplementation->Describe() : std::string("services not running");
}
