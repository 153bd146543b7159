#include "AutomationManagerTexts.h"

#include "UTF8StringTable.h"

namespace AutomationManagerTexts
{
    CStdStr<char> SText::Resolve() const
    {
        if (nStringID != 0)
        {
            CUTF8StringTable const* poTable = GetUTFTable();
            return poTable != nullptr ? poTable->LookupMapping(poTable->m_nLanguage, nStringID) : CStdStr<char>();
        }
        return pszText != nullptr ? CStdStr<char>(pszText) : CStdStr<char>();
    }

    namespace
    {
        // The status texts of the three typos are the console's own and stay as they are.
        SMessage const g_aoMessages[] = {
        {17, {4015, nullptr}, {4016, nullptr}, {0, nullptr}, {4016, nullptr}, {4016, nullptr}, {4016, nullptr}, ENAK_WINDOW, "Failed to request new show", "CCreateShowNAK"},
        {18, {4033, nullptr}, {4034, nullptr}, {0, nullptr}, {4034, nullptr}, {4034, nullptr}, {4034, nullptr}, ENAK_WINDOW, "Failed to request load show", "CLoadShowNAK"},
        {19, {4043, nullptr}, {4044, nullptr}, {0, nullptr}, {4044, nullptr}, {4044, nullptr}, {4044, nullptr}, ENAK_WINDOW, "Failed to request save show", "CSaveShowNAK"},
        {20, {4045, nullptr}, {4046, nullptr}, {0, nullptr}, {4046, nullptr}, {4046, nullptr}, {4046, nullptr}, ENAK_WINDOW, "Failed to request save show as", "CSaveShowAsNAK"},
        {21, {4063, nullptr}, {4064, nullptr}, {0, nullptr}, {4064, nullptr}, {4064, nullptr}, {4064, nullptr}, ENAK_WINDOW, "Failed to request unload show", "CUnloadShowNAK"},
        {22, {4007, nullptr}, {4008, nullptr}, {4007, nullptr}, {4008, nullptr}, {4007, nullptr}, {4007, nullptr}, ENAK_LOG, nullptr, "CAutomationStateNAK"},
        {23, {4009, nullptr}, {4010, nullptr}, {0, nullptr}, {4010, nullptr}, {4010, nullptr}, {4010, nullptr}, ENAK_WINDOW, "Failed request navigation mode change", "CAssignNavigationModeNAK"},
        {24, {4011, nullptr}, {4012, nullptr}, {0, nullptr}, {4012, nullptr}, {4012, nullptr}, {4012, nullptr}, ENAK_WINDOW, "Failed to request reheasal mode assignment", "CAssignRehearsalModeStatusNAK"},
        {25, {4003, nullptr}, {4004, nullptr}, {0, nullptr}, {4004, nullptr}, {4004, nullptr}, {4004, nullptr}, ENAK_WINDOW, "Failed to request default store option change", "CAssignDefaultStoreOptionNAK"},
        {26, {0, "Assign rehearsal mode all request"}, {0, "Assign rehearsal mode all requested"}, {0, nullptr}, {0, nullptr}, {0, "Assign rehearsal mode all requested"}, {0, "Assign rehearsal mode all requested"}, ENAK_WINDOW, "Failed to request reheasal mode all assignment", "CAssignRehearsalModeStatusAllNAK"},
        {27, {4005, nullptr}, {4006, nullptr}, {0, nullptr}, {4006, nullptr}, {4006, nullptr}, {4006, nullptr}, ENAK_COMPOSED, "Failed to request scene list mode change", "CAssignSceneListModeNAK"},
        {28, {0, "Midi navigation request"}, {0, "Midi navigation requested"}, {0, nullptr}, {0, nullptr}, {0, "Midi navigation requested"}, {0, "Midi navigation requested"}, ENAK_WINDOW, "Failed to request MIDI navigation", "CMidiNavigationNAK"},
        {29, {4021, nullptr}, {4022, nullptr}, {0, nullptr}, {4022, nullptr}, {4022, nullptr}, {4022, nullptr}, ENAK_WINDOW, "Failed to request MIDI navigation (out) enabled", "CEnableMidiNavigationOutNAK"},
        {30, {4025, nullptr}, {4026, nullptr}, {0, nullptr}, {4026, nullptr}, {4026, nullptr}, {4026, nullptr}, ENAK_WINDOW, "Failed to request MIDI navigation (out) disabled", "CDisableMidiNavigationOutNAK"},
        {31, {4019, nullptr}, {4020, nullptr}, {0, nullptr}, {4020, nullptr}, {4020, nullptr}, {4020, nullptr}, ENAK_WINDOW, "Failed to request MIDI navigation (in) enabled", "CEnableMidiNavigationInNAK"},
        {32, {4023, nullptr}, {4024, nullptr}, {0, nullptr}, {4024, nullptr}, {4024, nullptr}, {4024, nullptr}, ENAK_WINDOW, "Failed to request MIDI navigation (in) disabled", "CDisableMidiNavigationInNAK"},
        {33, {0, "List fast scene request"}, {0, "List fast scene requested"}, {0, nullptr}, {0, nullptr}, {0, "List fast scene requested"}, {0, "List fast scene requested"}, ENAK_WINDOW, nullptr, "CListFastSceneIndexNAK"},
        {34, {0, "Recall fast scene request"}, {0, "Recall fast scene requesedt"}, {0, "Recall fast scene requested"}, {0, nullptr}, {0, "Recall fast scene requested"}, {0, "Recall fast scene requested"}, ENAK_WINDOW, "Failed to request fast scene recall", "CRecallFastSceneNAK"},
        {35, {0, "Store fast scene request"}, {0, "Store fast scene requested"}, {0, nullptr}, {0, nullptr}, {0, "Store fast scene requested"}, {0, "Store fast scene requested"}, ENAK_WINDOW, "Failed to request fast scene store", "CStoreFastSceneNAK"},
        {36, {0, "Rename fast scene request"}, {0, "Rename fast scene requested"}, {0, nullptr}, {0, nullptr}, {0, "Rename fast scene requested"}, {0, "Rename fast scene requested"}, ENAK_WINDOW, "Failed to request fast scene rename", "CRenameFastSceneNAK"},
        {37, {0, "Delete fast scene request"}, {0, "Delete fast scene requested"}, {0, nullptr}, {0, nullptr}, {0, "Delete fast scene requested"}, {0, "Delete fast scene requested"}, ENAK_WINDOW, "Failed to request fast scene delete", "CDeleteFastSceneNAK"},
        {38, {0, "Copy fast to fast request"}, {0, "Copy fast to fast requested"}, {0, nullptr}, {0, nullptr}, {0, "Copy fast to fast requested"}, {0, "Copy fast to fast requested"}, ENAK_WINDOW, "Failed to request fast to fast copy", "CCopyFastToFastNAK"},
        {39, {0, "Copy point to fast request"}, {0, "Copy point to fast requested"}, {0, nullptr}, {0, nullptr}, {0, "Copy point to fast requested"}, {0, "Copy point to fast requested"}, ENAK_WINDOW, "Failed to request point to fast copy", "CCopyPointToFastNAK"},
        {40, {4031, nullptr}, {4032, nullptr}, {0, nullptr}, {4032, nullptr}, {4032, nullptr}, {4032, nullptr}, ENAK_RESET, nullptr, "CListPointSceneIndexNAK"},
        {41, {4035, nullptr}, {4036, nullptr}, {0, nullptr}, {4036, nullptr}, {4036, nullptr}, {4036, nullptr}, ENAK_WINDOW, "Failed to request last scene recall", "CRecallLastSceneNAK"},
        {42, {4039, nullptr}, {4039, nullptr}, {0, nullptr}, {4039, nullptr}, {4039, nullptr}, {4039, nullptr}, ENAK_WINDOW, "Failed to request now scene recall", "CRecallNowSceneNAK"},
        {43, {4037, nullptr}, {4038, nullptr}, {0, nullptr}, {4038, nullptr}, {4038, nullptr}, {4038, nullptr}, ENAK_WINDOW, "Failed to request next scene", "CRecallNextSceneNAK"},
        {44, {4001, nullptr}, {4002, nullptr}, {0, nullptr}, {4002, nullptr}, {4002, nullptr}, {4002, nullptr}, ENAK_WINDOW, "Failed to request initiate store scene", "CInitiateStorePointSceneNAK"},
        {45, {4059, nullptr}, {4060, nullptr}, {0, nullptr}, {4060, nullptr}, {4060, nullptr}, {4060, nullptr}, ENAK_WINDOW, "Failed to request store scene", "CStorePointSceneNAK"},
        {46, {4029, nullptr}, {4030, nullptr}, {0, nullptr}, {4030, nullptr}, {4030, nullptr}, {4030, nullptr}, ENAK_WINDOW, "Failed to request insert scene", "CInsertPointSceneNAK"},
        {47, {4041, nullptr}, {4042, nullptr}, {0, nullptr}, {4042, nullptr}, {4042, nullptr}, {4042, nullptr}, ENAK_WINDOW, "Failed to request scene rename", "CRenamePointSceneNAK"},
        {48, {4017, nullptr}, {4018, nullptr}, {0, nullptr}, {4018, nullptr}, {4018, nullptr}, {4018, nullptr}, ENAK_WINDOW_SUFFIX, "Failed to request scene delete", "CDeletePointSceneNAK"},
        {49, {4097, nullptr}, {4098, nullptr}, {0, nullptr}, {4098, nullptr}, {4098, nullptr}, {4098, nullptr}, ENAK_WINDOW, "Failed to request delete multiple scenes", "CDeleteMultiplePointSceneNAK"},
        {50, {4013, nullptr}, {4014, nullptr}, {0, nullptr}, {4014, nullptr}, {4014, nullptr}, {4014, nullptr}, ENAK_WINDOW, "Failed to request point to point copy", "CCopyPointToPointNAK"},
        {51, {0, "Copy fast to point request"}, {0, "Copy fast to point requested"}, {0, nullptr}, {0, nullptr}, {0, "Copy fast to point requested"}, {0, "Copy fast to point requested"}, ENAK_WINDOW, "Failed to request fast to point copy", "CCopyFastToPointNAK"},
        {52, {4027, nullptr}, {4028, nullptr}, {0, nullptr}, {4028, nullptr}, {4028, nullptr}, {4028, nullptr}, ENAK_WINDOW, "Failed to request expand index", "CExpandPointSceneNAK"},
        {53, {4061, nullptr}, {4062, nullptr}, {0, nullptr}, {4062, nullptr}, {4062, nullptr}, {4062, nullptr}, ENAK_WINDOW, "Failed to request unexpand index", "CUnExpandPointSceneNAK"},
        {54, {4067, nullptr}, {4068, nullptr}, {0, nullptr}, {4068, nullptr}, {4068, nullptr}, {4068, nullptr}, ENAK_LOG, "Failed to request scene notes assignment", "CSetSceneNotesNAK"},
        {55, {4065, nullptr}, {4066, nullptr}, {0, nullptr}, {4066, nullptr}, {4066, nullptr}, {0, nullptr}, ENAK_LOG, "Failed to request scene notes retrieval", "CGetSceneNotesNAK"},
        {56, {4051, nullptr}, {4052, nullptr}, {0, nullptr}, {4052, nullptr}, {4052, nullptr}, {4052, nullptr}, ENAK_WINDOW, "Failed to request scene MIDI assignemnt", "CSetSceneMidiNAK"},
        {57, {4049, nullptr}, {4050, nullptr}, {0, nullptr}, {4050, nullptr}, {4050, nullptr}, {4050, nullptr}, ENAK_WINDOW, "Failed to request sscne MIDI retrieval", "CGetSceneMidiNAK"},
        {58, {0, nullptr}, {0, nullptr}, {0, nullptr}, {0, "Set scene mutability requested"}, {0, nullptr}, {0, "Set scene mutability requested"}, ENAK_LOG, nullptr, "CSetSceneMutabilityNAK"},
        {59, {0, nullptr}, {0, nullptr}, {0, nullptr}, {0, nullptr}, {0, nullptr}, {0, "Get scene mutability requested"}, ENAK_WINDOW, nullptr, "CGetSceneMutabilityNAK"},
        {60, {4053, nullptr}, {4054, nullptr}, {0, nullptr}, {4054, nullptr}, {4054, nullptr}, {4054, nullptr}, ENAK_WINDOW, "Failed to request scene transformation", "CApplySceneTransformationNAK"},
        {61, {8409, nullptr}, {8410, nullptr}, {0, nullptr}, {8410, nullptr}, {8410, nullptr}, {8410, nullptr}, ENAK_WINDOW, "Failed to request control group assignment", "CAddControlAreaGroupNAK"},
        {62, {8406, nullptr}, {8407, nullptr}, {0, nullptr}, {8407, nullptr}, {8407, nullptr}, {8407, nullptr}, ENAK_WINDOW, "Failed to request control group update", "CUpdateControlAreaGroupNAK"},
        {63, {8403, nullptr}, {8404, nullptr}, {0, nullptr}, {8404, nullptr}, {8404, nullptr}, {8404, nullptr}, ENAK_WINDOW, "Failed to request control group deletion", "CRemoveControlAreaGroupNAK"},
        {64, {8400, nullptr}, {8401, nullptr}, {0, nullptr}, {8401, nullptr}, {8401, nullptr}, {8401, nullptr}, ENAK_COMPOSED, "Failed to request control group list", "CListControlAreaGroupsNAK"},
        {65, {4083, nullptr}, {4084, nullptr}, {0, nullptr}, {4084, nullptr}, {4084, nullptr}, {4084, nullptr}, ENAK_WINDOW, "Failed to request global trigger assignment", "CAddGlobalTriggerNAK"},
        {66, {4081, nullptr}, {4082, nullptr}, {0, nullptr}, {4082, nullptr}, {4082, nullptr}, {4082, nullptr}, ENAK_WINDOW, "Failed to request global trigger update", "CUpdateGlobalTriggerNAK"},
        {67, {4077, nullptr}, {4078, nullptr}, {0, nullptr}, {4078, nullptr}, {4078, nullptr}, {4078, nullptr}, ENAK_WINDOW, "Failed to request global trigger deletion", "CRemoveGlobalTriggerNAK"},
        {68, {4079, nullptr}, {4080, nullptr}, {0, nullptr}, {4080, nullptr}, {4080, nullptr}, {4080, nullptr}, ENAK_WINDOW, "Failed to request global trigger list", "CListGlobalTriggersNAK"},
        {69, {0, "Add scene global trigger exclude request"}, {0, "Add scene global trigger exclude requested"}, {0, nullptr}, {0, nullptr}, {0, "Add scene global trigger exclude requested"}, {0, "Add scene global trigger exclude requested"}, ENAK_WINDOW, "Failed to request global trigger exclusion assignement", "CAddSceneGlobalTriggerExcludeNAK"},
        {70, {0, "Remove scene global trigger exclude request"}, {0, "Remove scene global trigger exclude requested"}, {0, nullptr}, {0, nullptr}, {0, "Remove scene global trigger exclude requested"}, {0, "Remove scene global trigger exclude requested"}, ENAK_WINDOW, "Failed to request global trigger exclusion deletion", "CRemoveSceneGlobalTriggerExcludeNAK"},
        {71, {0, "List scene global trigger exclude request"}, {0, "List scene global trigger exclude requested"}, {0, nullptr}, {0, nullptr}, {0, "List scene global trigger exclude requested"}, {0, "List scene global trigger exclude requested"}, ENAK_WINDOW, "Failed to request global trigger exclusion list", "CListSceneGlobalTriggerExcludesNAK"},
        {72, {4089, nullptr}, {4093, nullptr}, {0, nullptr}, {4093, nullptr}, {4093, nullptr}, {4093, nullptr}, ENAK_WINDOW, "Failed to request scene trigger assignment", "CAddSceneTriggerNAK"},
        {73, {4090, nullptr}, {4094, nullptr}, {0, nullptr}, {4094, nullptr}, {4094, nullptr}, {4094, nullptr}, ENAK_WINDOW, "Failed to request scene trigger update", "CUpdateSceneTriggerNAK"},
        {74, {4091, nullptr}, {4095, nullptr}, {0, nullptr}, {4095, nullptr}, {4095, nullptr}, {4095, nullptr}, ENAK_WINDOW, "Failed to request scene trigger deletion", "CRemoveSceneTriggerNAK"},
        {75, {0, "List scene trigger request"}, {0, "List scene trigger requested"}, {0, nullptr}, {0, nullptr}, {0, "List scene trigger requested"}, {0, "List scene trigger requested"}, ENAK_WINDOW, "Failed to request scene trigger list", "CListSceneTriggersNAK"},
        {76, {0, "Remap scenes request"}, {0, "Remap scenes requested"}, {0, nullptr}, {0, "Remap scenes requested"}, {0, "Remap scenes requested"}, {0, "Remap scenes requested"}, ENAK_WINDOW, "Failed to request scene index remap", "CRemapPointSceneIndexNAK"},
        {80, {4069, nullptr}, {4070, nullptr}, {0, nullptr}, {4070, nullptr}, {4070, nullptr}, {4070, nullptr}, ENAK_WINDOW, "Failed to request jog adjustment", "CAdjustJogNAK"},
        };
    }

    SMessage const* Find(unsigned char ucID)
    {
        for (SMessage const& roMessage : g_aoMessages)
            if (roMessage.ucID == ucID)
                return &roMessage;
        return nullptr;
    }
}
