#ifndef AUTOMATIONSYSTEMINTERFACE_HANDSAMPLES_H
#define AUTOMATIONSYSTEMINTERFACE_HANDSAMPLES_H

// Sample values for the records and classes written by hand; the generated fillers use them.
namespace StorageUtilities
{
    inline void FillTriggerSample(CTriggerBase& roTrigger)
    {
        roTrigger.SetID(17);
        roTrigger.SetName("trigger");
        roTrigger.SetEnabled(true);
        roTrigger.GetTriggerEvent().Store(1UL, 3UL);
        roTrigger.GetTriggeredAction().Store(2UL, std::string("note text"));
    }
    inline void FillSample(CGlobalTrigger& roTrigger) { FillTriggerSample(roTrigger); }
    inline void FillSample(CSceneTrigger& roTrigger) { FillTriggerSample(roTrigger); }
    inline void FillSample(CControlAreaGroup& roGroup)
    {
        roGroup.SetID(4);
        roGroup.SetName("Drums");
        for (unsigned short usArea = 0; usArea <= 5; ++usArea)
            roGroup.SetInclusion(static_cast<CControlAreaGroup::EControlArea>(usArea), static_cast<unsigned short>(usArea + 1), true);
    }
}

namespace AutomationSystemInterface
{
    inline void FillSample(COverstoreOperationInformation& roRecord)
    {
        roRecord.SetPointSceneNumber(0x00050000UL);
        roRecord.SetIsValidOperation(true);
        roRecord.SetExistingSceneName("old");
        roRecord.SetExistingSceneNotes("notes");
        roRecord.SetExistingSceneMidi(SystemInterfaces::SampleData(9));
    }

    template <typename TMessage>
    void FillStoreOptionsSample(TMessage& roMessage)
    {
        roMessage.SetPreviousOption(g_ucStoreOptionOverstore);
        roMessage.SetDefaultOption(g_ucStoreOptionStoreToNext);
        roMessage.GetInsertBeforeOperation().SetPointSceneNumber(1);
        roMessage.GetStoreToEmptyOperation().SetIsValidOperation(true);
        FillSample(roMessage.GetOverstoreOperation());
        roMessage.GetStoreToNextOperation().SetPointSceneNumber(0x00060000UL);
    }
    inline void FillSample(CInitiateStorePointSceneResponse& roMessage) { FillStoreOptionsSample(roMessage); }
    inline void FillSample(CStoreInitiatedNotification& roMessage)
    {
        roMessage.SetTargetVirtualIPAddress("127.0.0.1");
        FillStoreOptionsSample(roMessage);
    }

    inline void FillSample(CPointSceneIndexNode& roNode)
    {
        roNode.SetSceneNumber(0x0005000AUL);
        roNode.SetSceneName("Scene 5.1");
        roNode.SetRehearsalModeInclude(false);
        roNode.SetSceneNotes("notes");
        roNode.SetSceneMidi(SystemInterfaces::SampleData(4));
        roNode.SetSceneMutability(0xFFFFFFFFUL);
        roNode.GetGlobalTriggerExcludes().push_back(PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long>(3UL));
        auto* poTrigger = new StorageUtilities::CSceneTrigger();
        StorageUtilities::FillSample(*poTrigger);
        roNode.GetSceneTriggers().push_back(CPointSceneIndexNode::TSceneTriggerEntry(poTrigger));
        roNode.GetSceneTriggers().push_back(CPointSceneIndexNode::TSceneTriggerEntry());
    }

    inline void FillSample(CApplySceneTransformationResponse& roMessage)
    {
        roMessage.SetSceneTransformationType(2);
        roMessage.SetRequestResult(5);
        roMessage.GetSceneList().push_back(CApplySceneTransformationResponse::CSceneTransformationStatus(0x00010000UL, 1));
        roMessage.GetSceneList().push_back(CApplySceneTransformationResponse::CSceneTransformationStatus(0x00020032UL, 0));
    }

    inline void FillSample(CPPCRedirectionNotification& roMessage)
    {
        roMessage.SetPPCMessageType(3);
        roMessage.SetVirtualPathType(33);
        roMessage.SetPath(-1);
        roMessage.SetParameter(9);
        roMessage.SetValue(0.25f);
        roMessage.SetValue(-3);
        roMessage.SetValue(static_cast<unsigned char>(200));
        roMessage.SetValue(1.5);
        roMessage.SetValue(std::string("text"));
    }
}

#endif
