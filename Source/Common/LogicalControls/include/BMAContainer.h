// The console parameter store: one value array per message type, four scope masks, a send queue of
// raw parameter messages (inherited from the PPC transport) and an attachment to the shared
// parameter memory.
//
// Until the main screen has initialised, SetPPC writes the store's own cells ("local" mode). From
// then on the store is live: SetPPC only queues the change, SendAll sends it, and the new value
// comes back through the shared parameter memory (UpdateZAR).
#pragma once

#include "ClientMsgHandler.h"
#include "ParameterArray.h"
#include "ScopeMask.h"
#include "SharedParameterLayout.h"

class SharedMemoryComms;
class SimpleUDPPPCSender;
struct tPPCPacket;

class CBMAContainer : public CClientMsgHandler {
public:
    CBMAContainer();
    CBMAContainer(const CBMAContainer& other);
    CBMAContainer& operator=(const CBMAContainer& other);
    ~CBMAContainer() override;

    void SetPPC(tagenPPCMessageType type, tagenVirtualPathType pt, int path, int param, float value, bool bLite,
                bool bNoLocalWrite);
    void SetPPC(tagenPPCMessageType type, tagenVirtualPathType pt, int path, int param, int value, bool bLite,
                bool bNoLocalWrite);
    void SetPPC(tagenPPCMessageType type, tagenVirtualPathType pt, int path, int param, ZevGConsoleString& value,
                bool bLite, bool bNoLocalWrite);
    void SetPPC(tagenPPCMessageType type, tagenVirtualPathType pt, int path, int param, unsigned char value,
                bool bLite, bool bNoLocalWrite);
    // No parameter has this type: calling it is a programming error.
    void SetPPC(tagenPPCMessageType type, tagenVirtualPathType pt, int path, int param, double value, bool bLite,
                bool bNoLocalWrite);

    void GetPPC(tagenPPCMessageType type, tagenVirtualPathType pt, int path, int param, int& value);
    void GetPPC(tagenPPCMessageType type, tagenVirtualPathType pt, int path, int param, float& value);
    void GetPPC(tagenPPCMessageType type, tagenVirtualPathType pt, int path, int param, ZevGConsoleString& value);
    void GetPPC(tagenPPCMessageType type, tagenVirtualPathType pt, int path, int param, unsigned char& value);
    void GetPPC(tagenPPCMessageType type, tagenVirtualPathType pt, int path, int param, double& value);

    int GetCommonParamTypePPC(tagenVirtualPathType pt, int path, enCommonParamTypes common);

    void StartComms(bool senderThread, char* interfaceAddress);
    void FlushPPCs() { SendAll(); }
    int UpdateZAR() override;
    int ProcessMCUpdate(const CMCUpdateMsg& msg) override;

    void GetMessageMemory(tagenPPCMessageType type, void*& memory, long& bytes);
    void GetOwnCopyMessageMemory(tagenPPCMessageType type, void* destination);
    void GetRotaryMemory(void*& memory, long& bytes) { GetMessageMemory(enPPCRotaryMessage, memory, bytes); }
    void GetSwitchMemory(void*& memory, long& bytes) { GetMessageMemory(enPPCSwitchMessage, memory, bytes); }
    void GetIntegerMemory(void*& memory, long& bytes) { GetMessageMemory(enPPCIntegerMessage, memory, bytes); }
    void GetFaderMemory(void*& memory, long& bytes) { GetMessageMemory(enPPCFaderMessage, memory, bytes); }
    void GetStringMemory(void*& memory, long& bytes) { GetMessageMemory(enPPCStringMessage, memory, bytes); }
    void GetMeterMemory(void*& memory, long& bytes) { GetMessageMemory(enPPCMeterMessage, memory, bytes); }
    void* GetCParamArray(tagenPPCMessageType type);

    // Scope operations.
    void SetPPCStoreScope(tagenPPCMessageType type, tagenVirtualPathType pt, int path, int param, int value);
    void SetPPCRecallScope(tagenPPCMessageType type, tagenVirtualPathType pt, int path, int param, int value);
    void SetPPCGlobalScope(tagenPPCMessageType type, tagenVirtualPathType pt, int path, int param, int value);
    void SetPPCSafeScope(tagenPPCMessageType type, tagenVirtualPathType pt, int path, int param, int value);
    void GetPPCStoreScope(tagenPPCMessageType type, tagenVirtualPathType pt, int path, int param, int& value);
    void GetPPCRecallScope(tagenPPCMessageType type, tagenVirtualPathType pt, int path, int param, int& value);
    void GetPPCGlobalScope(tagenPPCMessageType type, tagenVirtualPathType pt, int path, int param, int& value);
    void GetPPCSafeScope(tagenPPCMessageType type, tagenVirtualPathType pt, int path, int param, int& value);
    void DumpStoreScopeParams(const tPPCPacket* list, int path);
    void DumpRecallScopeParams(const tPPCPacket* list, int path);
    void DumpGlobalScopeParams(const tPPCPacket* list, int path);
    void DumpSafeScopeParams(const tPPCPacket* list, int path);

    void ExportStoreScope(CBMAContainer& other, CCBMAContainerScopeMask* filter);
    void ExportRecallScope(CBMAContainer& other, CCBMAContainerScopeMask* filter);
    void ImportGlobalParameters(const CBMAContainer& other);
    void ExportGlobalParameters(CBMAContainer& other);
    void ImportScopedParameters(const CBMAContainer& other, bool bStore, bool bRecall);
    void ExportScopedParameters(CBMAContainer& other, bool bStore, bool bRecall, CCBMAContainerScopeMask* filter);

    // Mode and attachment.
    bool IsWritingLocally() const { return m_bWriteLocally; }
    void SetWriteLocally(bool local) { m_bWriteLocally = local; }
    SharedMemoryComms* GetSharedMemory() const { return m_pSharedMemory; }
    bool CommsStarted() const { return m_bCommsStarted; }

    // Result of UpdateZAR when the published buffer is shorter than the layout: a communication
    // failure, like a missing shared memory object.
    static constexpr int kUpdateShortSegment = 2;

    bool m_bWriteLocally;
    bool m_bDirectSend;
    SimpleUDPPPCSender* m_pDirectSender;
    CParameterArray<float, enPPCRotaryMessage, false> m_RotaryArray;
    CParameterArray<int, enPPCSwitchMessage, true> m_SwitchArray;
    CParameterArray<int, enPPCIntegerMessage, false> m_IntegerArray;
    CParameterArray<float, enPPCFaderMessage, false> m_FaderArray;
    CParameterArray<ZevGConsoleString, enPPCStringMessage, false> m_StringArray;
    CParameterArray<unsigned char, enPPCMeterMessage, false> m_MeterArray;
    CParameterArray<int, enPPCOtherMessage, false> m_OtherArray;
    CCBMAContainerScopeMask m_StoreScope;
    CCBMAContainerScopeMask m_RecallScope;
    CCBMAContainerScopeMask m_GlobalScope;
    CCBMAContainerScopeMask m_SafeScope;
    bool m_bCommsStarted;
    SharedMemoryComms* m_pSharedMemory;

private:
    template <typename T>
    void QueueChange(tagenPPCMessageType type, tagenVirtualPathType pt, int path, int param, const T& value);
    template <typename T>
    void SetValue(T* cell, const T& value, tagenPPCMessageType type, tagenVirtualPathType pt, int path, int param,
                  bool bLite, bool rangeOk);
    void CopyUnderMask(const CBMAContainer& from, CBMAContainer& to, const CCBMAContainerScopeMask& a,
                       const CCBMAContainerScopeMask* b);
    void DumpScope(const char* name, const CCBMAContainerScopeMask& mask, const tPPCPacket* list, int path,
                   bool endLine);
};

// The editor's one store, created during static initialisation and never deleted.
extern CBMAContainer* m_cbaConsoleData;
