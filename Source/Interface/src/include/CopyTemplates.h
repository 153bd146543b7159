#pragma once
// The parameter templates of section copy and paste and of the presets: one template per section
// of each kind of channel, and one per whole-console data set, registered by preset type and path
// type in the global template registry. The main screen owns one set and fills it at start-up.
#include "PPCArray.h"

#include <string>
#include <vector>

class CCopyTemplates
{
public:
    enum
    {
        // Section templates.
        ConfigIn, CompressorIn, GateIn, EQIn, FaderIn, SafesIn, BusSendsIn,
        ConfigAR, EQAR, FaderAR, SafesAR, MatrixSendsAR, SubSendsAR,
        ConfigSub, DynamicsSub, OutputEQSub, FaderSub, SafesSub, BusSendsSub,
        ConfigMain, DynamicsMain, OutputEQMain, FaderMain, SafesMain,
        ConfigMaster, DynamicsMaster, OutputEQMaster, FaderMaster, SafesMaster, BusSendsMaster,
        SafesVCA, SafesMute, SafesFX, FxUnit, GEQUnit,
        // Channel scope templates: inputs, aux returns, sub-mixes, main outs, masters, VCA groups,
        // mute groups, internal effects, GEQ pool.
        RecallScopeFirst, RecallScopeLast = RecallScopeFirst + 8,
        StoreScopeFirst, StoreScopeLast = StoreScopeFirst + 8,
        // Whole-console templates.
        RecallScope, StoreScope, WholeFXRack, WholeGEQRack, ChannelNameSheet, OutputNameSheet, GroupNameSheet,
        GEQNameSheet, DropDownPreset, FaderMacro, SurroundMacro, SystemPatching, ConfigPreferences,
        ShowPreferences, UserPreferences, LinkingPreferences, CompensationPreferences,
        // Nothing fills these three.
        Preferences, Custom, InsertPreset,
        Count
    };

    // Appends every entry of every template (once).
    void Fill();
    // Registers the templates in the registry.
    void Register(CPPCArrayHelper& helper);

    CPPCArray& operator[](int index) { return m_aArrays[index]; }
    // Names that no parameter table knows (empty when every entry resolved).
    const std::vector<std::string>& GetUnknownNames() const { return m_astrUnknown; }
    int GetTotalEntries() const;

private:
    CPPCArray m_aArrays[Count];
    std::vector<std::string> m_astrUnknown;
};
