#include "PPCPreset.h"

#include <zlib.h>

#include <pugixml.hpp>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <string>

#include "BMAContainer.h"
#include "ControlLaws.h"
#include "DeferredLogger.h"
#include "LogicalControls/ParameterNames.h"
#include "ParameterAddressing.h"

namespace
{

constexpr int kPreset = CDeferredLogger::enPreset;
constexpr int kGateModeParameter = 10;            // enGateMode, integer of enVirtualMicInputs
constexpr int kSystemClockParameter = 126;        // enGlobalSystemClock, integer of enGlobals
constexpr int kMaxNameSuggestions = 1000;

// A decimal text as the console's files hold it: leading blanks and a sign allowed, digits up to the
// first other character, 0 when there are none; values beyond 32 bits are held at the limits.
long DecimalValue(const char* text)
{
    errno = 0;
    long long value = std::strtoll(text, nullptr, 10);
    if (value > INT32_MAX)
        value = INT32_MAX;
    if (value < INT32_MIN)
        value = INT32_MIN;
    return static_cast<long>(value);
}

// The value text of a record already converted to standard units.
bool ValueText(const tPPCPacket& record, CStdStr<char>& value)
{
    switch (record.m_enMessageType) {
    case enPPCStringMessage: {
        const ZevGConsoleString text = record.GetString();
        value = CStdStr<char>(text.m_szString, strnlen(text.m_szString, sizeof text.m_szString));
        return true;
    }
    case enPPCRotaryMessage:
    case enPPCFaderMessage:
        value.Format("%f", static_cast<double>(record.GetFloat()));
        return true;
    case enPPCSwitchMessage:
    case enPPCIntegerMessage:
    case enPPCOtherMessage:
        value.Format("%d", static_cast<int>(record.GetInt()));
        return true;
    case enPPCMeterMessage:
        value.Format("%d", static_cast<int>(record.GetMeter()));
        return true;
    }
    return false;
}

// The three names of an address; null for a part outside the tables.
const char* MessageTypeName(int type)
{
    return type >= 0 && type < canNumMessageTypes ? pchMessageTypeNames[type] : nullptr;
}
const char* PathTypeName(int pathType)
{
    return pathType >= 0 && pathType < canNumPathTypes ? pachPathTypeNames[pathType] : nullptr;
}
const char* ParameterName(int type, int pathType, int parameter)
{
    if (MessageTypeName(type) == nullptr || PathTypeName(pathType) == nullptr || parameter < 0 ||
        parameter >= canMaxParams[pathType][type])
        return nullptr;
    return pachControlNames[pathType][type][parameter];
}

std::shared_ptr<const CPPCPresetLibrary::TKeyTable> BuildKeyTable()
{
    auto table = std::make_shared<CPPCPresetLibrary::TKeyTable>();
    const CMaxPathParameterArray capacities;
    for (int type = 0; type < canNumMessageTypes; ++type) {
        auto& byPathType = (*table)[pchMessageTypeNames[type]];
        for (int pathType = 0; pathType < canNumPathTypes; ++pathType) {
            auto& byParameter = byPathType[pachPathTypeNames[pathType]];
            for (int parameter = 0; parameter < capacities.m_anMaxParams[type][pathType]; ++parameter)
                byParameter[pachControlNames[pathType][type][parameter]] = stXXXParamHashKey(type, pathType, parameter);
        }
    }
    return table;
}

// The table is the same for every library: it is built once and shared.
std::shared_ptr<const CPPCPresetLibrary::TKeyTable> SharedKeyTable()
{
    static const std::shared_ptr<const CPPCPresetLibrary::TKeyTable> table = BuildKeyTable();
    return table;
}

void PutWord(unsigned char* out, uint32_t word)
{
    out[0] = static_cast<unsigned char>(word);
    out[1] = static_cast<unsigned char>(word >> 8);
    out[2] = static_cast<unsigned char>(word >> 16);
    out[3] = static_cast<unsigned char>(word >> 24);
}

uint32_t GetWord(const unsigned char* in)
{
    return static_cast<uint32_t>(in[0]) | (static_cast<uint32_t>(in[1]) << 8) | (static_cast<uint32_t>(in[2]) << 16) |
           (static_cast<uint32_t>(in[3]) << 24);
}

class CStringWriter : public pugi::xml_writer
{
public:
    std::string m_strText;
    void write(const void* data, size_t size) override { m_strText.append(static_cast<const char*>(data), size); }
};

CStdStr<char> Attribute(const pugi::xml_node& node, const char* name, const char* missing = "")
{
    const pugi::xml_attribute attribute = node.attribute(name);
    return CStdStr<char>(attribute ? attribute.value() : missing);
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// CPPCPreset

CPPCPreset::CPPCPreset() : m_bTimed(false) {}

CPPCPreset::CPPCPreset(const CPPCPreset& other)
    : m_oPPCArray(other.m_oPPCArray),
      m_aTimedArrays(other.m_aTimedArrays),
      m_bTimed(other.m_bTimed),
      m_strType(other.m_strType),
      m_strContext(other.m_strContext),
      m_strPresetID(other.m_strPresetID),
      m_strName(other.m_strName),
      m_strNotes(other.m_strNotes),
      m_strAuthor(other.m_strAuthor),
      m_strOther(other.m_strOther),
      m_strDay(other.m_strDay),
      m_strMonth(other.m_strMonth),
      m_strYear(other.m_strYear),
      m_strHour(other.m_strHour),
      m_strMinute(other.m_strMinute),
      m_strSecond(other.m_strSecond)
{
}

CPPCPreset& CPPCPreset::operator=(const CPPCPreset& other)
{
    if (this == &other)
        return *this;
    m_oPPCArray = other.m_oPPCArray;
    m_aTimedArrays = other.m_aTimedArrays;
    m_bTimed = other.m_bTimed;
    m_strType = other.m_strType;
    m_strContext = other.m_strContext;
    m_strPresetID = other.m_strPresetID;
    m_strName = other.m_strName;
    m_strNotes = other.m_strNotes;
    m_strAuthor = other.m_strAuthor;
    m_strOther = other.m_strOther;
    m_strDay = other.m_strDay;
    m_strMonth = other.m_strMonth;
    m_strYear = other.m_strYear;
    m_strHour = other.m_strHour;
    m_strMinute = other.m_strMinute;
    m_strSecond = other.m_strSecond;
    return *this;
}

CPPCPreset::~CPPCPreset() = default;

void CPPCPreset::SetPresetDescriptions(const CStdStr<char>& type, const CStdStr<char>& context,
                                       const CStdStr<char>& presetID, const CStdStr<char>& name,
                                       const CStdStr<char>& notes, const CStdStr<char>& author,
                                       const CStdStr<char>& other)
{
    m_strType = type;
    m_strContext = context;
    m_strPresetID = presetID;
    m_strName = name;
    m_strNotes = notes;
    m_strAuthor = author;
    m_strOther = other;
}

void CPPCPreset::InitialisePreset(const CStdStr<char>& type, const CStdStr<char>& context,
                                  const CStdStr<char>& presetID, const CStdStr<char>& name, const CStdStr<char>& notes,
                                  const CStdStr<char>& author, const CStdStr<char>& other)
{
    SetPresetDescriptions(type, context, presetID, name, notes, author, other);
    m_oPPCArray.GetElements().RemoveAll();
}

void CPPCPreset::SetDateAndTime(const CStdStr<char>& day, const CStdStr<char>& month, const CStdStr<char>& year,
                                const CStdStr<char>& hour, const CStdStr<char>& minute, const CStdStr<char>& second)
{
    m_strDay = day;
    m_strMonth = month;
    m_strYear = year;
    m_strHour = hour;
    m_strMinute = minute;
    m_strSecond = second;
}

void CPPCPreset::TimeStamp()
{
    int seconds = 0;
    if (m_cbaConsoleData != nullptr)
        m_cbaConsoleData->GetPPC(enPPCIntegerMessage, enGlobals, 0, kSystemClockParameter, seconds);
    const time_t clock = static_cast<time_t>(static_cast<uint32_t>(seconds));
    tm local{};
    localtime_r(&clock, &local);
    m_strDay.Format("%02d", local.tm_mday);
    m_strMonth.Format("%02d", local.tm_mon + 1);
    m_strYear.Format("%02d", local.tm_year - 100);
    m_strHour.Format("%02d", local.tm_hour);
    m_strMinute.Format("%02d", local.tm_min);
    m_strSecond.Format("%02d", local.tm_sec);
}

CStdStr<char> CPPCPreset::GetDateAndTime() const
{
    CStdStr<char> text;
    text.Format("%s/%s/%s %s:%s:%s ", m_strDay.c_str(), m_strMonth.c_str(), m_strYear.c_str(), m_strHour.c_str(),
                m_strMinute.c_str(), m_strSecond.c_str());
    return text;
}

void CPPCPreset::PPCToText(const tPPCPacket& source, CStdStr<char>& message, CStdStr<char>& pathType,
                           CStdStr<char>& parameter, CStdStr<char>& path, CStdStr<char>& value)
{
    tPPCPacket record = source;
    CControlLaws::ConvertToStandardUnits(record);
    const char* messageName = MessageTypeName(record.m_enMessageType);
    const char* pathTypeName = PathTypeName(record.m_enPathType);
    const char* parameterName = ParameterName(record.m_enMessageType, record.m_enPathType, record.m_nParameter);
    message = messageName != nullptr ? messageName : "";
    pathType = pathTypeName != nullptr ? pathTypeName : "";
    parameter = parameterName != nullptr ? parameterName : "";
    path.Format("%d", static_cast<int>(record.m_nPath));
    ValueText(record, value);
}

void CPPCPreset::InitialiseWithTemplateArray(const CPPCArray& templates, int path, bool refresh)
{
    m_oPPCArray.GetElements().RemoveAll();
    AddTemplatePPCArray(templates, path, refresh);
}

void CPPCPreset::AddTemplatePPCArray(const CPPCArray& templates, int path, bool refresh)
{
    for (int i = 0; i < templates.GetSize(); ++i)
        m_oPPCArray.GetElements().Add(templates[i]);
    m_oPPCArray.SetValid(true);
    if (refresh)
        m_oPPCArray.RefreshAll(path);
}

void CPPCPreset::RefreshAll(int path) { m_oPPCArray.RefreshAll(path); }

void CPPCPreset::AddTemplate(tagenVirtualPathType pathType, int path, tagenPPCMessageType type, int parameter)
{
    m_oPPCArray.AddTemplate(pathType, parameter, type, path);
}

void CPPCPreset::_ConvertData()
{
    if (m_strType != "Gate" || m_strContext != "enVirtualMicInputs")
        return;
    for (int i = 0; i < m_oPPCArray.GetSize(); ++i)
        if (m_oPPCArray[i].m_nParameter == kGateModeParameter)
            return;
    tPPCPacket gateMode(enPPCIntegerMessage, enVirtualMicInputs, 0, kGateModeParameter);
    gateMode.SetInt(0);
    m_oPPCArray.AddPacket(gateMode);
}

void CPPCPreset::ApplyAll(int path)
{
    _ConvertData();
    // Presets come from files and from the console: a record whose address lies outside the
    // console's parameters never reaches the store or the console.
    CPPCArray checked(m_oPPCArray);
    tPPCPacketArray& records = checked.GetElements();
    int dropped = 0;
    tPPCPacket firstDropped;
    for (int i = records.GetSize() - 1; i >= 0; --i) {
        const tPPCPacket& record = records[i];
        const int target = path == -1 ? record.m_nPath : path;
        if (ParameterAddressing::IsValidAddress(record.m_enMessageType, record.m_enPathType, target, record.m_nParameter))
            continue;
        firstDropped = record;
        firstDropped.m_nPath = target;
        records.RemoveAt(i);
        ++dropped;
    }
    if (dropped > 0)
        GetLogger()->LogMessage(1, kPreset,
                                "CPPCPreset::ApplyAll - preset \"%s\": %d records outside the console's parameters "
                                "dropped (first: type %d, path type %d, path %d, parameter %d)\n",
                                m_strName.c_str(), dropped, static_cast<int>(firstDropped.m_enMessageType),
                                static_cast<int>(firstDropped.m_enPathType), static_cast<int>(firstDropped.m_nPath),
                                static_cast<int>(firstDropped.m_nParameter));
    checked.ApplyAll(path);
}

void CPPCPreset::AddPPC(stXXXParamHashKey key, const CStdStr<char>& path, const CStdStr<char>& value, bool newArray,
                        long time)
{
    tPPCPacket record(static_cast<tagenPPCMessageType>(key.MessageType()),
                      static_cast<tagenVirtualPathType>(key.PathType()), static_cast<int32_t>(DecimalValue(path.c_str())),
                      key.Parameter());
    switch (record.m_enMessageType) {
    case enPPCStringMessage: {
        ZevGConsoleString text;
        std::memset(text.m_szString, 0, sizeof text.m_szString);
        std::strncpy(text.m_szString, value.c_str(), sizeof text.m_szString - 1);
        record.SetString(text);
        break;
    }
    case enPPCRotaryMessage:
    case enPPCFaderMessage:
        record.SetFloat(static_cast<float>(std::strtod(value.c_str(), nullptr)));
        CControlLaws::ConvertFromStandardUnits(record);
        break;
    case enPPCSwitchMessage:
    case enPPCOtherMessage:
        record.SetInt(static_cast<int32_t>(DecimalValue(value.c_str())));
        break;
    case enPPCIntegerMessage:
        record.SetInt(static_cast<int32_t>(DecimalValue(value.c_str())));
        CControlLaws::ConvertFromStandardUnits(record);
        break;
    case enPPCMeterMessage:
        record.SetMeter(static_cast<uint8_t>(DecimalValue(value.c_str()) & 0xFF));
        break;
    }

    if (!m_bTimed) {
        m_oPPCArray.AddPacket(record);
        return;
    }
    GetLogger()->LogMessage(1, kPreset, " preset stored with  time ");
    if (newArray) {
        CPPCArray array;
        array.AddPacket(record);
        array.SetArrayTime(time);
        m_aTimedArrays.Add(array);
        GetLogger()->LogMessage(1, kPreset, " preset stored with  time  ---- forced new array\n");
    } else if (m_aTimedArrays.GetSize() > 0) {
        m_aTimedArrays[m_aTimedArrays.GetSize() - 1].AddPacket(record);
        GetLogger()->LogMessage(1, kPreset, " preset stored with  time  --  add to  existing array\n");
    } else {
        CPPCArray array;
        array.AddPacket(record);
        array.SetArrayTime(time);
        m_aTimedArrays.Add(array);
        GetLogger()->LogMessage(1, kPreset, " create new initial array  \n");
    }
}

// ------------------------------------------------------------------------------------------------
// CPPCPresetLibrary

CPPCPresetLibrary::CPPCPresetLibrary() : m_bModified(true) {}

CPPCPresetLibrary::CPPCPresetLibrary(const CPPCPresetLibrary& other) : m_bModified(true) { *this = other; }

CPPCPresetLibrary& CPPCPresetLibrary::operator=(const CPPCPresetLibrary& other)
{
    if (this == &other)
        return *this;
    m_aPresets.RemoveAll();
    CreateLibrary(other.m_strLibraryName, other.m_strOwner, false);
    for (int i = 0; i < other.m_aPresets.GetSize(); ++i)
        m_aPresets.Add(other.m_aPresets[i]);
    m_bModified = other.m_bModified;
    return *this;
}

CPPCPresetLibrary& CPPCPresetLibrary::operator+=(const CPPCPresetLibrary& other)
{
    CreateLibrary(m_strLibraryName, m_strOwner, true);
    const CArray<CPPCPreset, CPPCPreset> presets = other.m_aPresets;  // a copy: lib += lib is defined
    for (int i = 0; i < presets.GetSize(); ++i)
        m_aPresets.Add(presets[i]);
    m_bModified = other.m_bModified;
    return *this;
}

void CPPCPresetLibrary::CreateLibrary(const CStdStr<char>& name, const CStdStr<char>& owner, bool keepPresets)
{
    GenerateKeys();
    if (!keepPresets)
        m_aPresets.RemoveAll();
    m_strLibraryName = name;
    m_strOwner = owner;
    m_bModified = true;
}

void CPPCPresetLibrary::AddPreset(const CPPCPreset& preset)
{
    if (!preset.IsValid())
        GetLogger()->LogMessage(1, kPreset, "Preset Is not Valid ADDD!!!!!!!!!!!");
    const int index = m_aPresets.Add(preset);
    if (!m_aPresets[index].IsValid())
        GetLogger()->LogMessage(1, kPreset, "Preset Is not Valid post  ADDD!!!!!!!!!!!");
    m_bModified = true;
}

void CPPCPresetLibrary::AddPreset()
{
    CPPCPreset preset;
    preset.TimeStamp();
    m_aPresets.Add(preset);
    m_bModified = true;
}

void CPPCPresetLibrary::RemovePreset(int index)
{
    if (index >= 0 && index < m_aPresets.GetSize())
        m_aPresets.RemoveAt(index);
    m_bModified = true;
}

int CPPCPresetLibrary::FindPreset(const CStdStr<char>& name) const
{
    for (int i = 0; i < m_aPresets.GetSize(); ++i) {
        GetLogger()->LogMessage(1, kPreset, "Checking preset");
        if (m_aPresets[i].GetPresetName() == name)
            return i;
    }
    GetLogger()->LogMessage(1, kPreset, "No existing preset found");
    return -1;
}

bool CPPCPresetLibrary::SuggestName(CPPCArrayHelper::tagPresetType type, CStdStr<char>& out) const
{
    const CStdStr<char> base = CPPCArrayHelper::ContextToName(type);
    out = base;
    if (FindPreset(base) == -1)
        return true;
    for (int n = 1; n <= kMaxNameSuggestions; ++n) {
        CStdStr<char> candidate;
        candidate.Format("%s%d", base.c_str(), n);
        if (FindPreset(candidate) == -1) {
            out = candidate;
            return true;
        }
    }
    out = base;
    return false;
}

void CPPCPresetLibrary::GenerateKeys() { m_spKeys = SharedKeyTable(); }

bool CPPCPresetLibrary::QueryGlobalKeys(const CStdStr<char>& message, const CStdStr<char>& pathType,
                                        const CStdStr<char>& parameter, stXXXParamHashKey& key) const
{
    if (!m_spKeys)
        return false;
    const auto byPathType = m_spKeys->find(message);
    if (byPathType == m_spKeys->end())
        return false;
    const auto byParameter = byPathType->second.find(pathType);
    if (byParameter == byPathType->second.end())
        return false;
    const auto found = byParameter->second.find(parameter);
    if (found == byParameter->second.end())
        return false;
    key = found->second;
    return true;
}

void CPPCPresetLibrary::StorePresetToXMLLib(void* parent, int position) const
{
    pugi::xml_node& library = *static_cast<pugi::xml_node*>(parent);
    const CPPCPreset& preset = m_aPresets[position];
    pugi::xml_node node = library.append_child("Preset");
    CStdStr<char> presetID = preset.GetPresetID();
    if (position != 0)
        presetID.Format("%d", position);
    node.append_attribute("type") = preset.GetPresetType().c_str();
    node.append_attribute("context") = preset.GetPresetContext().c_str();
    node.append_attribute("presetID") = presetID.c_str();
    node.append_attribute("name") = preset.GetPresetName().c_str();
    node.append_attribute("notes") = preset.GetPresetNotes().c_str();
    node.append_attribute("Author") = preset.GetAuthor().c_str();
    node.append_attribute("other") = preset.GetOther().c_str();
    node.append_attribute("timed") = preset.IsTimed() ? "yes" : "no";
    const CStdStr<char>* const stamp[6] = {&preset.m_strDay, &preset.m_strMonth, &preset.m_strYear,
                                           &preset.m_strHour, &preset.m_strMinute, &preset.m_strSecond};
    static const char* const stampNames[6] = {"day", "month", "year", "hour", "minute", "second"};
    for (int i = 0; i < 6; ++i)
        node.append_attribute(stampNames[i]) = stamp[i]->c_str();

    const auto addRecord = [&node](const tPPCPacket& record, long time, bool withTime) {
        CStdStr<char> message, pathType, parameter, path, value;
        CPPCPreset::PPCToText(record, message, pathType, parameter, path, value);
        pugi::xml_node ppc = node.append_child("PPC");
        ppc.append_attribute("MESSAGE") = message.c_str();
        ppc.append_attribute("PATHTYPE") = pathType.c_str();
        ppc.append_attribute("PARAMETER") = parameter.c_str();
        ppc.append_attribute("PATH") = path.c_str();
        ppc.append_attribute("SIVALUE") = value.c_str();
        if (withTime) {
            CStdStr<char> timeText;
            timeText.Format("%d", static_cast<int>(time));
            ppc.append_attribute("TIME") = timeText.c_str();
        }
    };
    if (preset.IsTimed()) {
        const CArray<CPPCArray, CPPCArray>& arrays = preset.GetTimedArrays();
        for (int a = 0; a < arrays.GetSize(); ++a)
            for (int i = 0; i < arrays[a].GetSize(); ++i)
                addRecord(arrays[a][i], arrays[a].GetArrayTime(), true);
    } else {
        const CPPCArray& array = preset.GetPPCArray();
        for (int i = 0; i < array.GetSize(); ++i)
            addRecord(array[i], 0, false);
    }
}

void CPPCPresetLibrary::StoreLibrariesToXMLLib(CStdStr<char>, bool, char** out, int& size, bool)
{
    *out = nullptr;
    size = 0;
    m_bModified = false;
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node library = document.append_child("PresetLibrary");
    library.append_attribute("xmlns") = "PresetSchema1.xsd";
    library.append_attribute("version") = "1.0";
    library.append_attribute("name") = m_strLibraryName.c_str();
    library.append_attribute("owner") = m_strOwner.c_str();
    for (int i = 0; i < m_aPresets.GetSize(); ++i)
        StorePresetToXMLLib(&library, i);

    CStringWriter writer;
    document.save(writer, "\t", pugi::format_default, pugi::encoding_utf8);
    if (writer.m_strText.size() > static_cast<size_t>(INT_MAX - 1)) {
        GetLogger()->LogMessage(1, kPreset, "allocation failure \n");
        return;
    }
    char* buffer = static_cast<char*>(std::malloc(writer.m_strText.size() + 1));
    if (buffer == nullptr) {
        GetLogger()->LogMessage(1, kPreset, "allocation failure \n");
        return;
    }
    std::memcpy(buffer, writer.m_strText.c_str(), writer.m_strText.size() + 1);
    *out = buffer;
    size = static_cast<int>(writer.m_strText.size());
}

void CPPCPresetLibrary::CompressedStoreLibrariesToXMLLib(int, CStdStr<char> name, bool toMemory, char** out,
                                                         int& size, bool write)
{
    *out = nullptr;
    size = 0;
    char* text = nullptr;
    int plainLength = 0;
    StoreLibrariesToXMLLib(name, toMemory, &text, plainLength, write);
    if (text == nullptr || plainLength == 0) {
        std::free(text);
        return;
    }
    // The destination holds whatever zlib may need, so that even a short document compresses and
    // the length written into the header is always the length zlib produced.
    uLongf compressedLength = compressBound(static_cast<uLong>(plainLength));
    Bytef* destination = static_cast<Bytef*>(std::malloc(compressedLength));
    GetLogger()->LogMessage(1, kPreset, "allocated %d un cuncompressed size \n", plainLength);
    if (destination == nullptr) {
        GetLogger()->LogMessage(1, kPreset, "allocation failure \n");
        std::free(text);
        return;
    }
    GetLogger()->LogMessage(1, kPreset, "Entering Compressoin \n");
    const int result = compress2(destination, &compressedLength, reinterpret_cast<const Bytef*>(text),
                                 static_cast<uLong>(plainLength), 1);
    std::free(text);
    if (result != Z_OK || compressedLength > static_cast<uLongf>(INT_MAX - canCompressedHeaderBytes)) {
        GetLogger()->LogMessage(1, kPreset, "compression failed (%d) \n", result);
        std::free(destination);
        return;
    }
    GetLogger()->LogMessage(1, kPreset, "compressed %d default to %d \n", plainLength, static_cast<int>(compressedLength));
    GetLogger()->LogMessage(1, kPreset, "re allocating comprLen = %d, and %d \n", static_cast<int>(compressedLength),
                            canCompressedHeaderBytes);
    unsigned char* form = static_cast<unsigned char*>(std::malloc(compressedLength + canCompressedHeaderBytes));
    if (form == nullptr) {
        GetLogger()->LogMessage(1, kPreset, "allocation failure \n");
        std::free(destination);
        return;
    }
    PutWord(form + 0, caulFormatVersion);
    PutWord(form + 4, caulCompressionZlib);
    PutWord(form + 8, 0);
    PutWord(form + 12, static_cast<uint32_t>(compressedLength));
    PutWord(form + 16, static_cast<uint32_t>(plainLength));
    PutWord(form + 20, caulMagic);
    std::memcpy(form + canCompressedHeaderBytes, destination, compressedLength);
    std::free(destination);
    *out = reinterpret_cast<char*>(form);
    size = static_cast<int>(compressedLength) + canCompressedHeaderBytes;
}

bool CPPCPresetLibrary::LoadLibraryFromXML(CStdStr<char>, const char* data, bool compressed, int size, bool append)
{
    if (data == nullptr || !compressed || size <= canCompressedHeaderBytes) {
        GetLogger()->LogMessage(1, kPreset, "Couldn't parse XML \n");
        return false;
    }
    const unsigned char* form = reinterpret_cast<const unsigned char*>(data);
    const size_t formBytes = static_cast<size_t>(size);
    bool error = false;
    if (GetWord(form + 0) != caulFormatVersion) {
        GetLogger()->LogMessage(1, kPreset, "wrong preset file version \n");
        error = true;
    }
    if (GetWord(form + 4) != caulCompressionZlib) {
        GetLogger()->LogMessage(1, kPreset, "incoreect comprerssion format \n");
        error = true;
    }
    if (GetWord(form + 20) != caulMagic) {
        GetLogger()->LogMessage(1, kPreset, "bad magix number \n");
        error = true;
    }
    const uint32_t compressedLength = GetWord(form + 12);
    const uint32_t plainLength = GetWord(form + 16);

    // Every length is held to what was received: the zlib data must lie within the form, and the
    // text it unpacks to no longer than any library can be, nor than that much zlib data can hold
    // (deflate packs at most 1,032 bytes into one), so a few bytes never claim megabytes.
    std::string text;
    bool decompressed = false;
    const uint64_t mostPlainBytes = static_cast<uint64_t>(compressedLength) * 1032u + 64u;
    if (compressedLength > formBytes - canCompressedHeaderBytes || plainLength > caulMaxPlainBytes ||
        plainLength > mostPlainBytes) {
        GetLogger()->LogMessage(1, kPreset, " decompression failed");
        error = true;
    } else {
        try {
            text.assign(static_cast<size_t>(plainLength) + 1, '\0');
        } catch (const std::bad_alloc&) {
            GetLogger()->LogMessage(1, kPreset, "uncomp allocation failure \n");
            text.clear();
        }
        if (!text.empty()) {
            GetLogger()->LogMessage(1, kPreset, "attempting decompress");
            uLongf obtained = plainLength;
            const int result = uncompress(reinterpret_cast<Bytef*>(&text[0]), &obtained, form + canCompressedHeaderBytes,
                                          compressedLength);
            if (result != Z_OK) {
                GetLogger()->LogMessage(1, kPreset, " decompression failed");
                error = true;
            } else {
                GetLogger()->LogMessage(1, kPreset, "decompressed to %d  should be %d \n", static_cast<int>(obtained),
                                        static_cast<int>(plainLength));
                if (obtained != plainLength)
                    error = true;
                else
                    decompressed = true;
            }
        } else {
            error = true;
        }
    }

    CStdStr<char> reason;
    if (decompressed && !error) {
        if (ReadDocument(text.data(), plainLength, append, reason))
            return true;
        GetLogger()->LogMessage(1, kPreset, "Couldn't parse compressed XML %s \n", reason.c_str());
    }
    // A library kept as plain document text still loads, but the call reports it was not the
    // compressed form it should have been.
    if (ReadDocument(data, formBytes, append, reason))
        return false;
    GetLogger()->LogMessage(1, kPreset, "Couldn't parse XML \n");
    return false;
}

bool CPPCPresetLibrary::ReadDocument(const char* text, size_t length, bool append, CStdStr<char>& reason)
{
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text, length, pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        reason = parsed.description();
        return false;
    }
    const pugi::xml_node root = document.child("PresetLibrary");
    if (!root) {
        reason = "no PresetLibrary element";
        return false;
    }
    const CStdStr<char> schema = Attribute(root, "xmlns");
    const CStdStr<char> version = Attribute(root, "version");
    if (root.attribute("xmlns") && root.attribute("version"))
        GetLogger()->LogMessage(1, kPreset, "found schema %s, %s \n", schema.c_str(), version.c_str());
    if (schema != "PresetSchema1.xsd" || version != "1.0") {
        reason.Format("schema %s version %s", schema.c_str(), version.c_str());
        return false;
    }

    // The presets are read into a library of their own, which replaces this one (or is appended to
    // it) only when the whole document has been read.
    CPPCPresetLibrary loaded;
    CStdStr<char> name = append ? m_strLibraryName : CStdStr<char>();
    CStdStr<char> owner = append ? m_strOwner : CStdStr<char>();
    if (root.attribute("name") && root.attribute("owner")) {
        GetLogger()->LogMessage(1, kPreset, "found library %s, %s \n", root.attribute("name").value(),
                                root.attribute("owner").value());
        if (!append) {
            name = root.attribute("name").value();
            owner = root.attribute("owner").value();
        }
    }
    loaded.CreateLibrary(name, owner, false);

    int count = 0;
    for (pugi::xml_node node = root.child("Preset"); node; node = node.next_sibling("Preset"))
        ++count;
    GetLogger()->LogMessage(1, kPreset, "found preset number %d \n", count);
    for (pugi::xml_node node = root.child("Preset"); node; node = node.next_sibling("Preset")) {
        CPPCPreset preset;
        preset.InitialisePreset(Attribute(node, "type"), Attribute(node, "context", "OLDVERSION"),
                                Attribute(node, "presetID"), Attribute(node, "name"), Attribute(node, "notes"),
                                Attribute(node, "Author"), Attribute(node, "other"));
        if (node.attribute("day") && node.attribute("month") && node.attribute("year") && node.attribute("hour") &&
            node.attribute("minute") && node.attribute("second"))
            preset.SetDateAndTime(Attribute(node, "day"), Attribute(node, "month"), Attribute(node, "year"),
                                  Attribute(node, "hour"), Attribute(node, "minute"), Attribute(node, "second"));
        preset.SetTimed(Attribute(node, "timed") == "yes");

        long previousTime = 0;
        for (pugi::xml_node ppc = node.child("PPC"); ppc; ppc = ppc.next_sibling("PPC")) {
            if (!ppc.attribute("MESSAGE") || !ppc.attribute("PATHTYPE") || !ppc.attribute("PARAMETER") ||
                !ppc.attribute("PATH") || !ppc.attribute("SIVALUE"))
                continue;
            const long time = DecimalValue(Attribute(ppc, "TIME", "0").c_str());
            stXXXParamHashKey key;
            // A record the tables do not know is dropped and leaves the time alone, so that the
            // next record of a new time still starts its own array.
            if (!loaded.QueryGlobalKeys(Attribute(ppc, "MESSAGE"), Attribute(ppc, "PATHTYPE"), Attribute(ppc, "PARAMETER"),
                                        key))
                continue;
            preset.AddPPC(key, Attribute(ppc, "PATH"), Attribute(ppc, "SIVALUE"), time != previousTime, time);
            previousTime = time;
        }
        loaded.m_aPresets.Add(preset);
    }

    if (append) {
        CreateLibrary(m_strLibraryName, m_strOwner, true);
        for (int i = 0; i < loaded.m_aPresets.GetSize(); ++i)
            m_aPresets.Add(loaded.m_aPresets[i]);
    } else {
        m_aPresets.swap(loaded.m_aPresets);
        CreateLibrary(name, owner, true);
    }
    m_bModified = append;
    return true;
}
