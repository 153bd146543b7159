// The preset model against a real console parameter store: the library document and its compressed
// form byte for byte, what reading keeps and drops, damaged forms refused whole, the key table, the
// name suggestion, the time stamp and the records that reach the store.
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "BMAContainer.h"
#include "ControlLaws.h"
#include "DeferredLogCapture.h"
#include "PPCPreset.h"
#include "PresetTestSupport.h"
#include "ShmPrefixCleanup.h"

namespace {

const testing::Environment* const g_cleanup = testsupport::RegisterShmPrefixCleanup();

using presettest::Compressed;
using presettest::Document;

uint32_t Word(const std::string& form, size_t offset)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(form.data()) + offset;
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

void PutWord(std::string& form, size_t offset, uint32_t word)
{
    for (int i = 0; i < 4; ++i)
        form[offset + i] = static_cast<char>((word >> (8 * i)) & 0xFF);
}

// A received form built by hand: the header words and the zlib data of the text.
std::string Form(const std::string& text, uint32_t version = 1, uint32_t format = 1, uint32_t magic = 0x5A5A5A5A)
{
    uLongf length = compressBound(text.size());
    std::string zlib(length, '\0');
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(&zlib[0]), &length, reinterpret_cast<const Bytef*>(text.data()),
                        text.size(), 1),
              Z_OK);
    zlib.resize(length);
    std::string form(24, '\0');
    PutWord(form, 0, version);
    PutWord(form, 4, format);
    PutWord(form, 12, static_cast<uint32_t>(zlib.size()));
    PutWord(form, 16, static_cast<uint32_t>(text.size()));
    PutWord(form, 20, magic);
    return form + zlib;
}

bool Load(CPPCPresetLibrary& library, const std::string& form, bool append = false)
{
    return library.LoadLibraryFromXML("", form.data(), true, static_cast<int>(form.size()), append);
}

ZevGConsoleString Text(const char* s)
{
    ZevGConsoleString z;
    std::memset(z.m_szString, 0, sizeof z.m_szString);
    std::strncpy(z.m_szString, s, 12);
    return z;
}

tPPCPacket Record(tagenPPCMessageType type, tagenVirtualPathType pathType, int path, int parameter)
{
    return tPPCPacket(type, pathType, path, parameter);
}

// A preset of one record of every message type.
CPPCPreset EveryKindPreset()
{
    CPPCPreset preset;
    preset.SetPresetDescriptions("Whole Channel", "enVirtualMicInputs", "17", "Vocal <1> & \"2\"", "notes", "Ann", "x");
    preset.SetDateAndTime("03", "02", "11", "04", "05", "06");
    tPPCPacket name = Record(enPPCStringMessage, enVirtualMicInputs, 4, 1);
    name.SetString(Text("Lead Vox"));
    tPPCPacket gain = Record(enPPCRotaryMessage, enVirtualMicInputs, 4, 2);  // enInputGain
    gain.SetFloat(0.5f);
    tPPCPacket mute = Record(enPPCSwitchMessage, enVirtualMicInputs, 4, 0);  // enMuteStatus
    mute.SetInt(1);
    tPPCPacket panLaw = Record(enPPCIntegerMessage, enVirtualMicInputs, 4, 20);  // enPanLaw, 0-2
    panLaw.SetInt(3);
    tPPCPacket fader = Record(enPPCFaderMessage, enVirtualMicInputs, 4, 0);
    fader.SetFloat(0.25f);
    tPPCPacket other = Record(enPPCOtherMessage, enVirtualMicInputs, 4, 0);
    other.SetInt(-7);
    tPPCPacket meter = Record(enPPCMeterMessage, enVirtualMicInputs, 4, 0);
    meter.SetMeter(200);
    CPPCArray records;
    for (const tPPCPacket& record : {name, gain, mute, panLaw, fader, other, meter})
        records.AddPacket(record);
    preset.InitialiseWithTemplateArray(records, -1, false);
    return preset;
}

CPPCPreset TimedPreset()
{
    CPPCPreset preset;
    preset.SetPresetDescriptions("Fader Macro", "enVirtualMasters", "ignored", "Fade", "", "", "");
    preset.SetTimed(true);
    for (long time : {0L, 40L}) {
        CPPCArray array;
        tPPCPacket fader = Record(enPPCFaderMessage, enVirtualMasters, 1, 0);
        fader.SetFloat(time == 0 ? 0.0f : 1.0f);
        array.AddPacket(fader);
        array.SetArrayTime(time);
        preset.GetTimedArrays().Add(array);
    }
    return preset;
}

std::string LibraryText(const std::string& presets, const char* version = "1.0")
{
    return std::string("<?xml version=\"1.0\"?><PresetLibrary xmlns=\"PresetSchema1.xsd\" version=\"") + version +
           "\" name=\"Lib\" owner=\"Me\">" + presets + "</PresetLibrary>";
}

std::string PPC(const char* message, const char* pathType, const char* parameter, const char* path, const char* value,
                const char* time = nullptr)
{
    std::string text = std::string("<PPC MESSAGE=\"") + message + "\" PATHTYPE=\"" + pathType + "\" PARAMETER=\"" +
                       parameter + "\" PATH=\"" + path + "\" SIVALUE=\"" + value + "\"";
    if (time != nullptr)
        text += std::string(" TIME=\"") + time + "\"";
    return text + "/>";
}

class PresetModelTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_pSaved = m_cbaConsoleData;
        m_cbaConsoleData = &m_oStore;
        g_bBulkPPCEnabled = false;
    }
    void TearDown() override
    {
        m_cbaConsoleData = m_pSaved;
        g_bBulkPPCEnabled = true;
    }
    CBMAContainer m_oStore;
    CBMAContainer* m_pSaved = nullptr;
};

}  // namespace

TEST_F(PresetModelTest, DocumentAndCompressedFormAreGoldenAndRoundTrip)
{
    CPPCPresetLibrary library;
    library.CreateLibrary("Tour <A>", "FOH & Mon", false);
    library.AddPreset(EveryKindPreset());
    library.AddPreset(TimedPreset());
    EXPECT_TRUE(library.IsModified());

    // Positions are written in standard units: input gain 0.5 is -10 dB, a fader at 0.25 is -30 dB.
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<PresetLibrary xmlns=\"PresetSchema1.xsd\" version=\"1.0\" name=\"Tour &lt;A>\" owner=\"FOH &amp; Mon\">\n"
        "\t<Preset type=\"Whole Channel\" context=\"enVirtualMicInputs\" presetID=\"17\" name=\"Vocal &lt;1> &amp; "
        "&quot;2&quot;\" notes=\"notes\" Author=\"Ann\" other=\"x\" timed=\"no\" day=\"03\" month=\"02\" year=\"11\" "
        "hour=\"04\" minute=\"05\" second=\"06\">\n"
        "\t\t<PPC MESSAGE=\"enPPCStringMessage\" PATHTYPE=\"enVirtualMicInputs\" PARAMETER=\"enPathname\" PATH=\"4\" "
        "SIVALUE=\"Lead Vox\" />\n"
        "\t\t<PPC MESSAGE=\"enPPCRotaryMessage\" PATHTYPE=\"enVirtualMicInputs\" PARAMETER=\"enInputGain\" PATH=\"4\" "
        "SIVALUE=\"-10.000000\" />\n"
        "\t\t<PPC MESSAGE=\"enPPCSwitchMessage\" PATHTYPE=\"enVirtualMicInputs\" PARAMETER=\"enMuteStatus\" PATH=\"4\" "
        "SIVALUE=\"1\" />\n"
        "\t\t<PPC MESSAGE=\"enPPCIntegerMessage\" PATHTYPE=\"enVirtualMicInputs\" PARAMETER=\"enPanLaw\" PATH=\"4\" "
        "SIVALUE=\"2\" />\n"
        "\t\t<PPC MESSAGE=\"enPPCFaderMessage\" PATHTYPE=\"enVirtualMicInputs\" PARAMETER=\"enFaderLevel\" PATH=\"4\" "
        "SIVALUE=\"-30.000000\" />\n"
        "\t\t<PPC MESSAGE=\"enPPCOtherMessage\" PATHTYPE=\"enVirtualMicInputs\" "
        "PARAMETER=\"enDefaultMicInputOtherControls\" PATH=\"4\" SIVALUE=\"-7\" />\n"
        "\t\t<PPC MESSAGE=\"enPPCMeterMessage\" PATHTYPE=\"enVirtualMicInputs\" PARAMETER=\"enMeter\" PATH=\"4\" "
        "SIVALUE=\"200\" />\n"
        "\t</Preset>\n"
        "\t<Preset type=\"Fader Macro\" context=\"enVirtualMasters\" presetID=\"1\" name=\"Fade\" notes=\"\" "
        "Author=\"\" other=\"\" timed=\"yes\" day=\"\" month=\"\" year=\"\" hour=\"\" minute=\"\" second=\"\">\n"
        "\t\t<PPC MESSAGE=\"enPPCFaderMessage\" PATHTYPE=\"enVirtualMasters\" PARAMETER=\"enFaderLevel\" PATH=\"1\" "
        "SIVALUE=\"-100.000000\" TIME=\"0\" />\n"
        "\t\t<PPC MESSAGE=\"enPPCFaderMessage\" PATHTYPE=\"enVirtualMasters\" PARAMETER=\"enFaderLevel\" PATH=\"1\" "
        "SIVALUE=\"10.000000\" TIME=\"40\" />\n"
        "\t</Preset>\n"
        "</PresetLibrary>\n";
    const std::string document = Document(library);
    EXPECT_EQ(document, expected);
    EXPECT_FALSE(library.IsModified());

    // The compressed form: six little-endian words, then zlib level 1 data of exactly that text.
    const std::string form = Compressed(library);
    ASSERT_GT(form.size(), 24u);
    EXPECT_EQ(Word(form, 0), 1u);
    EXPECT_EQ(Word(form, 4), 1u);
    EXPECT_EQ(Word(form, 8), 0u);
    EXPECT_EQ(Word(form, 12), form.size() - 24);
    EXPECT_EQ(Word(form, 16), document.size());
    EXPECT_EQ(Word(form, 20), 0x5A5A5A5Au);
    uLongf compressedLength = compressBound(document.size());
    std::string level1(compressedLength, '\0');
    compress2(reinterpret_cast<Bytef*>(&level1[0]), &compressedLength, reinterpret_cast<const Bytef*>(document.data()),
              document.size(), 1);
    level1.resize(compressedLength);
    EXPECT_EQ(form.substr(24), level1);

    // Reading it back gives the same document, the second preset keeping the position as its id.
    CPPCPresetLibrary copy;
    ASSERT_TRUE(Load(copy, form));
    EXPECT_FALSE(copy.IsModified());
    EXPECT_EQ(copy.GetLibraryName(), "Tour <A>");
    EXPECT_EQ(copy.GetLibraryOwner(), "FOH & Mon");
    ASSERT_EQ(copy.GetSize(), 2);
    EXPECT_EQ(copy[0].GetPresetID(), "17");
    EXPECT_EQ(copy[1].GetPresetID(), "1");
    EXPECT_EQ(copy[0].GetDateAndTime(), "03/02/11 04:05:06 ");
    EXPECT_EQ(copy[0][0].GetString().m_szString, std::string("Lead Vox"));
    EXPECT_NEAR(copy[0][1].GetFloat(), 0.5f, 1e-5);
    EXPECT_EQ(copy[0][6].GetMeter(), 200);
    ASSERT_EQ(copy[1].GetTimedArrays().GetSize(), 2);
    EXPECT_EQ(copy[1].GetTimedArrays()[1].GetArrayTime(), 40);
    EXPECT_EQ(Document(copy), document);

    // An empty library still compresses: a short document never fails or claims unwritten bytes.
    CPPCPresetLibrary empty;
    empty.CreateLibrary("", "", false);
    const std::string emptyForm = Compressed(empty);
    ASSERT_GT(emptyForm.size(), 24u);
    EXPECT_EQ(Word(emptyForm, 12), emptyForm.size() - 24);
    CPPCPresetLibrary emptyCopy;
    ASSERT_TRUE(Load(emptyCopy, emptyForm));
    EXPECT_EQ(emptyCopy.GetSize(), 0);
    EXPECT_NE(Document(empty).find("<PresetLibrary xmlns=\"PresetSchema1.xsd\" version=\"1.0\" name=\"\" owner=\"\" />"),
              std::string::npos);

    // A timed preset writes its arrays only: with none, no record at all.
    CPPCPresetLibrary timedOnly;
    timedOnly.CreateLibrary("T", "O", false);
    CPPCPreset noArrays = EveryKindPreset();
    noArrays.SetTimed(true);
    timedOnly.AddPreset(noArrays);
    EXPECT_EQ(Document(timedOnly).find("<PPC"), std::string::npos);
}

TEST_F(PresetModelTest, ReadingKeepsWhatTheTablesKnow)
{
    struct Case {
        const char* what;
        std::string presets;
        int records;                    // records of the first preset's parameter array
        std::vector<long> arrayTimes;   // timed arrays of the first preset
        std::vector<int> arraySizes;
    };
    const Case cases[] = {
        {"no presets", "", -1, {}, {}},
        {"times 0 0 40 40 40 90 make three arrays",
         "<Preset timed=\"yes\">" + PPC("enPPCFaderMessage", "enVirtualMasters", "enFaderLevel", "0", "0", "0") +
             PPC("enPPCFaderMessage", "enVirtualMasters", "enFaderLevel", "1", "0", "0") +
             PPC("enPPCFaderMessage", "enVirtualMasters", "enFaderLevel", "0", "0", "40") +
             PPC("enPPCFaderMessage", "enVirtualMasters", "enFaderLevel", "1", "0", "40") +
             PPC("enPPCFaderMessage", "enVirtualMasters", "enFaderLevel", "2", "0", "40") +
             PPC("enPPCFaderMessage", "enVirtualMasters", "enFaderLevel", "0", "0", "90") + "</Preset>",
         0, {0, 40, 90}, {2, 3, 1}},
        {"a first record at a later time starts its own array",
         "<Preset timed=\"yes\">" + PPC("enPPCFaderMessage", "enVirtualMasters", "enFaderLevel", "0", "0", "25") +
             "</Preset>",
         0, {25}, {1}},
        {"an unknown record is dropped and moves no time",
         "<Preset timed=\"yes\">" + PPC("enPPCFaderMessage", "enVirtualMasters", "enFaderLevel", "0", "0", "0") +
             PPC("enPPCFaderMessage", "enVirtualMasters", "enNoSuchFader", "0", "0", "40") +
             PPC("enPPCFaderMessage", "enVirtualMasters", "enFaderLevel", "1", "0", "40") +
             PPC("enPPCFaderMessage", "enVirtualMasters", "enFaderLevel", "2", "0", "40") + "</Preset>",
         0, {0, 40}, {1, 2}},
        {"records missing an attribute or naming other tables are skipped",
         "<Preset>" + PPC("enPPCSwitchMessage", "enVirtualMicInputs", "enMuteStatus", "3", "1") +
             "<PPC MESSAGE=\"enPPCSwitchMessage\" PATHTYPE=\"enVirtualMicInputs\" PARAMETER=\"enMuteStatus\" "
             "PATH=\"3\"/>" +
             PPC("enPPCSwitchMessage", "enVirtualSubMixes", "enInputGain", "3", "1") +
             PPC("enPPCBogusMessage", "enVirtualMicInputs", "enMuteStatus", "3", "1") + "</Preset>",
         1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPPCPresetLibrary library;
        ASSERT_TRUE(Load(library, Form(LibraryText(c.presets))));
        EXPECT_EQ(library.GetLibraryName(), "Lib");
        EXPECT_EQ(library.GetLibraryOwner(), "Me");
        if (c.records < 0) {
            EXPECT_EQ(library.GetSize(), 0);
            continue;
        }
        ASSERT_EQ(library.GetSize(), 1);
        const CPPCPreset& preset = library[0];
        EXPECT_EQ(preset.GetSize(), c.records);
        ASSERT_EQ(static_cast<size_t>(preset.GetTimedArrays().GetSize()), c.arrayTimes.size());
        for (size_t i = 0; i < c.arrayTimes.size(); ++i) {
            EXPECT_EQ(preset.GetTimedArrays()[static_cast<int>(i)].GetArrayTime(), c.arrayTimes[i]);
            EXPECT_EQ(preset.GetTimedArrays()[static_cast<int>(i)].GetSize(), c.arraySizes[i]);
        }
    }

    // Missing attributes read empty, a missing context reads "OLDVERSION", an incomplete time stamp
    // stays empty; a string is cut to 12 characters and an integer held to its range.
    CPPCPresetLibrary library;
    ASSERT_TRUE(Load(library,
                     Form(LibraryText("<Preset name=\"Old\" day=\"01\">" +
                                      PPC("enPPCStringMessage", "enVirtualMicInputs", "enPathname", "2",
                                          "A very long channel name") +
                                      PPC("enPPCIntegerMessage", "enVirtualMicInputs", "enPanLaw", "2",
                                          "99999") +
                                      "</Preset>"))));
    ASSERT_EQ(library.GetSize(), 1);
    EXPECT_EQ(library[0].GetPresetContext(), "OLDVERSION");
    EXPECT_EQ(library[0].GetPresetType(), "");
    EXPECT_EQ(library[0].GetDateAndTime(), "// :: ");
    EXPECT_FALSE(library[0].IsTimed());
    ASSERT_EQ(library[0].GetSize(), 2);
    EXPECT_EQ(std::string(library[0][0].GetString().m_szString), "A very long ");
    tPPCPacket clamped = Record(enPPCIntegerMessage, enVirtualMicInputs, 2, 20);
    clamped.SetInt(99999);
    CControlLaws::ConvertFromStandardUnits(clamped);
    EXPECT_EQ(library[0][1].GetInt(), clamped.GetInt());
    EXPECT_LT(library[0][1].GetInt(), 99999);

    // Appending keeps the library's own name, owner and presets and marks it modified.
    CPPCPresetLibrary mine;
    mine.CreateLibrary("Mine", "Me too", false);
    mine.AddPreset(EveryKindPreset());
    ASSERT_TRUE(Load(mine, Form(LibraryText("<Preset name=\"Extra\"/>")), true));
    EXPECT_EQ(mine.GetLibraryName(), "Mine");
    ASSERT_EQ(mine.GetSize(), 2);
    EXPECT_EQ(mine[1].GetPresetName(), "Extra");
    EXPECT_TRUE(mine.IsModified());
}

TEST_F(PresetModelTest, DamagedOrForeignFormsAreRefusedWhole)
{
    const std::string good = Form(LibraryText("<Preset name=\"New\"/>"));
    std::string lyingLength = good;
    PutWord(lyingLength, 12, static_cast<uint32_t>(good.size()));  // more zlib bytes than present
    std::string shortPlain = good;
    PutWord(shortPlain, 16, Word(good, 16) - 1);
    std::string longPlain = good;
    PutWord(longPlain, 16, Word(good, 16) + 1);
    std::string hugePlain = good;
    PutWord(hugePlain, 16, 0xFFFFFFF0u);
    std::string inflatedPlain = good;  // more text than that much zlib data can hold
    PutWord(inflatedPlain, 16, Word(good, 12) * 2000u);
    std::string brokenZlib = good;
    brokenZlib[30] = static_cast<char>(brokenZlib[30] ^ 0x55);
    std::string cut = good.substr(0, good.size() - 3);
    PutWord(cut, 12, Word(good, 12));

    struct Case {
        const char* what;
        std::string form;
    };
    const Case cases[] = {
        {"nothing", ""},
        {"a header only", good.substr(0, 24)},
        {"wrong version", Form(LibraryText("<Preset/>"), 2)},
        {"wrong compression format", Form(LibraryText("<Preset/>"), 1, 0)},
        {"bad magic", Form(LibraryText("<Preset/>"), 1, 1, 0x12345678)},
        {"compressed length beyond the bytes received", lyingLength},
        {"data cut short", cut},
        {"plain length too short", shortPlain},
        {"plain length too long", longPlain},
        {"plain length beyond any library", hugePlain},
        {"plain length beyond what the zlib data can hold", inflatedPlain},
        {"broken zlib data", brokenZlib},
        {"another schema version", Form(LibraryText("<Preset/>", "1.1"))},
        {"another root", Form("<?xml version=\"1.0\"?><Presets/>")},
        {"not a document", Form("PresetLibrary")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool append : {false, true}) {
            CPPCPresetLibrary library;
            library.CreateLibrary("Mine", "Me", false);
            library.AddPreset(EveryKindPreset());
            const std::string before = Document(library);
            library.SetModified(true);
            EXPECT_FALSE(library.LoadLibraryFromXML("", c.form.empty() ? nullptr : c.form.data(), true,
                                                    static_cast<int>(c.form.size()), append));
            EXPECT_EQ(Document(library), before);
        }
    }

    // Plain document text passed as the compressed form still loads, and says it was not.
    const std::string plain = LibraryText("<Preset name=\"Plain\"/>");
    CPPCPresetLibrary library;
    EXPECT_FALSE(library.LoadLibraryFromXML("", plain.data(), true, static_cast<int>(plain.size()), false));
    ASSERT_EQ(library.GetSize(), 1);
    EXPECT_EQ(library[0].GetPresetName(), "Plain");
}

TEST_F(PresetModelTest, KeysNamesAndLibraryCopies)
{
    CPPCPresetLibrary library;
    stXXXParamHashKey key;
    EXPECT_FALSE(library.QueryGlobalKeys("enPPCRotaryMessage", "enVirtualMicInputs", "enInputGain", key));
    library.CreateLibrary("Lib", "Me", false);
    ASSERT_TRUE(library.QueryGlobalKeys("enPPCRotaryMessage", "enVirtualMicInputs", "enInputGain", key));
    EXPECT_EQ(key.m_ulKey, 0x00020101u);
    EXPECT_FALSE(library.QueryGlobalKeys("enPPCRotaryMessage", "enVirtualMicInputs", "eninputgain", key));
    EXPECT_FALSE(library.QueryGlobalKeys("enPPCRotaryMessage", "enNoPathType", "enInputGain", key));
    // Every name of every table answers with its own address.
    int names = 0;
    for (int type = 0; type < canNumMessageTypes; ++type)
        for (int pathType = 0; pathType < canNumPathTypes; ++pathType)
            for (int parameter = 0; parameter < canMaxParams[pathType][type]; ++parameter) {
                CStdStr<char> message, pathTypeName, parameterName, path, value;
                CPPCPreset::PPCToText(Record(static_cast<tagenPPCMessageType>(type),
                                             static_cast<tagenVirtualPathType>(pathType), 0, parameter),
                                      message, pathTypeName, parameterName, path, value);
                ASSERT_TRUE(library.QueryGlobalKeys(message, pathTypeName, parameterName, key));
                ASSERT_EQ(key, stXXXParamHashKey(type, pathType, parameter));
                ++names;
            }
    EXPECT_EQ(names, 9481);

    // Names: Config, Config1 taken gives Config2; FindPreset is exact.
    for (const char* name : {"Config", "Config1", "config2"}) {
        CPPCPreset preset;
        preset.SetPresetName(name);
        library.AddPreset(preset);
    }
    CStdStr<char> suggestion;
    EXPECT_TRUE(library.SuggestName(CPPCArrayHelper::enPresetConfig, suggestion));
    EXPECT_EQ(suggestion, "Config2");
    EXPECT_TRUE(library.SuggestName(CPPCArrayHelper::enPresetGate, suggestion));
    EXPECT_EQ(suggestion, "Gate");
    EXPECT_EQ(library.FindPreset("Config1"), 1);
    EXPECT_EQ(library.FindPreset("config1"), -1);

    // Copies: assignment replaces and takes the other's modified flag; += appends.
    CPPCPresetLibrary other;
    other.CreateLibrary("Other", "Them", false);
    other.AddPreset(TimedPreset());
    other.SetModified(false);
    CPPCPresetLibrary merged = library;
    merged += other;
    EXPECT_EQ(merged.GetLibraryName(), "Lib");
    EXPECT_EQ(merged.GetSize(), 4);
    EXPECT_FALSE(merged.IsModified());
    merged = other;
    EXPECT_EQ(merged.GetLibraryName(), "Other");
    EXPECT_EQ(merged.GetSize(), 1);
    merged.RemovePreset(5);
    EXPECT_EQ(merged.GetSize(), 1);
    EXPECT_TRUE(merged.IsModified());
}

TEST_F(PresetModelTest, TimeStampReadsTheConsoleClock)
{
    tm when{};
    when.tm_year = 111;
    when.tm_mon = 1;
    when.tm_mday = 3;
    when.tm_hour = 4;
    when.tm_min = 5;
    when.tm_sec = 6;
    when.tm_isdst = -1;
    const time_t clock = mktime(&when);
    m_oStore.SetPPC(enPPCIntegerMessage, enGlobals, 0, 126, static_cast<int>(clock), false, false);
    CPPCPresetLibrary library;
    library.CreateLibrary("Lib", "Me", false);
    library.AddPreset();
    ASSERT_EQ(library.GetSize(), 1);
    EXPECT_EQ(library[0].GetDateAndTime(), "03/02/11 04:05:06 ");
}

TEST_F(PresetModelTest, OnlyRecordsWithinTheConsolesParametersReachTheStore)
{
    testsupport::CDeferredLogCapture log;
    CPPCPreset preset;
    preset.SetPresetDescriptions("Gate", "enVirtualMicInputs", "", "Gate", "", "", "");
    CPPCArray records;
    tPPCPacket good = Record(enPPCRotaryMessage, enVirtualMicInputs, 3, 2);
    good.SetFloat(0.75f);
    tPPCPacket badPath = Record(enPPCRotaryMessage, enVirtualMicInputs, 144, 2);
    badPath.SetFloat(0.5f);
    tPPCPacket badParameter = Record(enPPCSwitchMessage, enVirtualMicInputs, 3, 576);
    badParameter.SetInt(1);
    tPPCPacket badPathType = Record(enPPCSwitchMessage, static_cast<tagenVirtualPathType>(51), 0, 0);
    tPPCPacket badType = Record(static_cast<tagenPPCMessageType>(7), enVirtualMicInputs, 0, 0);
    for (const tPPCPacket& record : {badPath, good, badParameter, badPathType, badType})
        records.AddPacket(record);
    preset.InitialiseWithTemplateArray(records, -1, false);
    preset.ApplyAll(-1);

    float value = 0;
    m_oStore.GetPPC(enPPCRotaryMessage, enVirtualMicInputs, 3, 2, value);
    EXPECT_EQ(value, 0.75f);
    EXPECT_EQ(log.Count("records outside the console's parameters dropped"), 1u);
    EXPECT_EQ(log.Count("4 records outside"), 1u);
    // The gate preset was completed with its gate mode before it was applied.
    ASSERT_EQ(preset.GetSize(), 6);
    EXPECT_EQ(preset[5].m_nParameter, 10);
    EXPECT_EQ(preset[5].m_enMessageType, enPPCIntegerMessage);

    // Redirected to a path the path type does not have: nothing is applied.
    log.Clear();
    CPPCPreset moved;
    CPPCArray one;
    one.AddPacket(good);
    moved.InitialiseWithTemplateArray(one, -1, false);
    moved.ApplyAll(200);
    EXPECT_EQ(log.Count("1 records outside"), 1u);
    moved.ApplyAll(7);
    m_oStore.GetPPC(enPPCRotaryMessage, enVirtualMicInputs, 7, 2, value);
    EXPECT_EQ(value, 0.75f);
}
