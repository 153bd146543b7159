// Reads the declarative table of one system interface (one row per record, request triple,
// notification and indication, with their fields) and writes the message classes, the interface
// proxy with its decode switch, the request handler that a service uses to decode requests, the
// list of types that the generic tests walk, and the sample fillers of those tests.
//
// Table syntax, one statement a line ('#' starts a comment):
//   interface <Namespace> <number>
//   include <header>                       emitted at that place in the messages header
//   record <Class> [options]               followed by field lines
//   triple <id> <Stem>                     followed by req/rsp/nak lines
//   req|rsp|nak [options]                  followed by field lines
//   notification <id> <Class> [options]    followed by field lines
//   indication <id> <Class> [options]      followed by field lines
//   field <type> <Name> [default]
// Options: hand (class written by hand, only catalogued), public (fields are public members),
// novalue (no value constructor), values=A,B (value constructor takes these fields in this order),
// reset=A,B (Reset() clears these fields), copy (record copy constructor and assignment),
// base=<Class> (record base).
// Types: bool u8 u16 i16 u32 i32 f32 f64 string data rec:<Class> list:<Element> own:<Class>
// ownlist:<Class> enum:<Type> (a 32-bit unsigned word presented as the enumeration).
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
    struct SField
    {
        std::string oType;
        std::string oName;
        std::string oDefault;
    };

    struct SClass
    {
        std::string oKind;  // record, request, response, nak, notification, indication
        std::string oName;
        int iID = 0;
        std::vector<SField> oFields;
        bool bHand = false;
        bool bPublic = false;
        bool bNoValue = false;
        bool bCopy = false;
        std::vector<std::string> oValues;
        bool bHasValues = false;
        std::vector<std::string> oReset;
        std::string oBase;
        std::vector<std::string> oStatics;  // "type:name:value", underscores in the type for spaces
    };

    struct SItem
    {
        std::string oInclude;  // an include line, or empty for a class
        size_t uiClass = 0;
    };

    struct STriple
    {
        int iID;
        std::string oStem;
        size_t uiRequest, uiResponse, uiNAK;
    };

    std::string g_oNamespace;
    int g_iInterface = 0;
    std::vector<SClass> g_oClasses;
    std::vector<SItem> g_oItems;
    std::vector<STriple> g_oTriples;
    std::vector<size_t> g_oNotifications;
    std::vector<size_t> g_oIndications;
    std::vector<size_t> g_oRecords;

    [[noreturn]] void Fail(int iLine, std::string const& roText)
    {
        std::cerr << "message table line " << iLine << ": " << roText << "\n";
        std::exit(1);
    }

    std::vector<std::string> Split(std::string const& roText, char cSeparator)
    {
        std::vector<std::string> oParts;
        std::string oPart;
        std::istringstream oStream(roText);
        while (std::getline(oStream, oPart, cSeparator))
            if (!oPart.empty())
                oParts.push_back(oPart);
        return oParts;
    }

    void ParseOptions(SClass& roClass, std::vector<std::string> const& roTokens, size_t uiFirst, int iLine)
    {
        for (size_t uiIndex = uiFirst; uiIndex < roTokens.size(); ++uiIndex)
        {
            std::string const& roToken = roTokens[uiIndex];
            if (roToken == "hand")
                roClass.bHand = true;
            else if (roToken == "public")
                roClass.bPublic = true;
            else if (roToken == "novalue")
                roClass.bNoValue = true;
            else if (roToken == "copy")
                roClass.bCopy = true;
            else if (roToken.rfind("values=", 0) == 0)
            {
                roClass.oValues = Split(roToken.substr(7), ',');
                roClass.bHasValues = true;
            }
            else if (roToken.rfind("reset=", 0) == 0)
                roClass.oReset = Split(roToken.substr(6), ',');
            else if (roToken.rfind("static=", 0) == 0)
                roClass.oStatics.push_back(roToken.substr(7));
            else if (roToken.rfind("base=", 0) == 0)
                roClass.oBase = roToken.substr(5);
            else
                Fail(iLine, "unknown option " + roToken);
        }
    }

    void Parse(std::istream& roInput)
    {
        std::string oLine;
        int iLine = 0;
        SClass* poCurrent = nullptr;
        STriple* poTriple = nullptr;
        while (std::getline(roInput, oLine))
        {
            ++iLine;
            size_t uiHash = oLine.find('#');
            if (uiHash != std::string::npos)
                oLine.erase(uiHash);
            std::istringstream oStream(oLine);
            std::vector<std::string> oTokens;
            std::string oToken;
            while (oStream >> oToken)
                oTokens.push_back(oToken);
            if (oTokens.empty())
                continue;
            std::string const& roWord = oTokens[0];
            auto NewClass = [&](std::string const& roKind, std::string const& roName, int iID) -> SClass& {
                for (SClass const& roOther : g_oClasses)
                    if (roOther.oName == roName)
                        Fail(iLine, "class declared twice: " + roName);
                g_oClasses.push_back(SClass());
                SClass& roClass = g_oClasses.back();
                roClass.oKind = roKind;
                roClass.oName = roName;
                roClass.iID = iID;
                g_oItems.push_back(SItem{std::string(), g_oClasses.size() - 1});
                return roClass;
            };
            if (roWord == "interface")
            {
                if (oTokens.size() != 3)
                    Fail(iLine, "interface <Namespace> <number>");
                g_oNamespace = oTokens[1];
                g_iInterface = std::stoi(oTokens[2]);
            }
            else if (roWord == "include")
            {
                g_oItems.push_back(SItem{oTokens.at(1), 0});
                poCurrent = nullptr;
            }
            else if (roWord == "record")
            {
                SClass& roClass = NewClass("record", oTokens.at(1), 0);
                ParseOptions(roClass, oTokens, 2, iLine);
                g_oRecords.push_back(g_oClasses.size() - 1);
                poCurrent = &roClass;
                poTriple = nullptr;
            }
            else if (roWord == "triple")
            {
                g_oTriples.push_back(STriple{std::stoi(oTokens.at(1)), oTokens.at(2), 0, 0, 0});
                for (size_t uiIndex = 0; uiIndex + 1 < g_oTriples.size(); ++uiIndex)
                    if (g_oTriples[uiIndex].iID == g_oTriples.back().iID)
                        Fail(iLine, "request id used twice");
                poTriple = &g_oTriples.back();
                poCurrent = nullptr;
            }
            else if (roWord == "req" || roWord == "rsp" || roWord == "nak")
            {
                if (poTriple == nullptr)
                    Fail(iLine, "req/rsp/nak outside a triple");
                std::string const oKind = roWord == "req" ? "request" : roWord == "rsp" ? "response" : "nak";
                std::string const oSuffix = roWord == "req" ? "Request" : roWord == "rsp" ? "Response" : "NAK";
                SClass& roClass = NewClass(oKind, "C" + poTriple->oStem + oSuffix, poTriple->iID);
                ParseOptions(roClass, oTokens, 1, iLine);
                size_t const uiIndex = g_oClasses.size() - 1;
                (roWord == "req" ? poTriple->uiRequest : roWord == "rsp" ? poTriple->uiResponse : poTriple->uiNAK) = uiIndex;
                poCurrent = &roClass;
            }
            else if (roWord == "notification" || roWord == "indication")
            {
                SClass& roClass = NewClass(roWord, oTokens.at(2), std::stoi(oTokens.at(1)));
                ParseOptions(roClass, oTokens, 3, iLine);
                (roWord == "notification" ? g_oNotifications : g_oIndications).push_back(g_oClasses.size() - 1);
                poCurrent = &roClass;
                poTriple = nullptr;
            }
            else if (roWord == "field")
            {
                if (poCurrent == nullptr)
                    Fail(iLine, "field outside a class");
                SField oField;
                oField.oType = oTokens.at(1);
                oField.oName = oTokens.at(2);
                for (size_t uiIndex = 3; uiIndex < oTokens.size(); ++uiIndex)
                    oField.oDefault += (uiIndex > 3 ? " " : "") + oTokens[uiIndex];
                poCurrent->oFields.push_back(oField);
            }
            else
                Fail(iLine, "unknown statement " + roWord);
        }
        // Every class of a triple must be there; the classes must exist before they are emitted.
        for (STriple const& roTriple : g_oTriples)
            if (g_oClasses[roTriple.uiRequest].oKind != "request" || g_oClasses[roTriple.uiResponse].oKind != "response" ||
                g_oClasses[roTriple.uiNAK].oKind != "nak")
                Fail(0, "incomplete triple " + roTriple.oStem);
        std::stable_sort(g_oNotifications.begin(), g_oNotifications.end(),
                         [](size_t uiA, size_t uiB) { return g_oClasses[uiA].iID > g_oClasses[uiB].iID; });
    }

    // --- type mapping -------------------------------------------------------------------------

    struct SScalar
    {
        char const* pszWord;
        char const* pszPortable;
        char const* pszNative;
    };

    SScalar const g_aScalars[] = {
        {"bool", "PortableTypes::CPrimitiveType<PortableTypes::CWord8, bool>", "bool"},
        {"u8", "PortableTypes::CPrimitiveType<PortableTypes::CWord8, unsigned char>", "unsigned char"},
        {"u16", "PortableTypes::CPrimitiveType<PortableTypes::CWord16, unsigned short>", "unsigned short"},
        {"i16", "PortableTypes::CPrimitiveType<PortableTypes::CWord16, short>", "short"},
        {"u32", "PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long>", "unsigned long"},
        {"i32", "PortableTypes::CPrimitiveType<PortableTypes::CWord32, long>", "long"},
        {"f32", "PortableTypes::CPrimitiveType<PortableTypes::CWord32, float>", "float"},
        {"f64", "PortableTypes::CPrimitiveType<PortableTypes::CWord64, double>", "double"},
    };

    SScalar const* FindScalar(std::string const& roType)
    {
        for (SScalar const& roScalar : g_aScalars)
            if (roType == roScalar.pszWord)
                return &roScalar;
        return nullptr;
    }

    bool StartsWith(std::string const& roText, char const* pszPrefix)
    {
        return roText.rfind(pszPrefix, 0) == 0;
    }

    std::string After(std::string const& roText)
    {
        return roText.substr(roText.find(':') + 1);
    }

    std::string ElementType(std::string const& roElement)
    {
        if (SScalar const* poScalar = FindScalar(roElement))
            return poScalar->pszPortable;
        if (roElement == "string")
            return "PortableTypes::CString";
        return roElement;
    }

    std::string PortableType(SField const& roField)
    {
        std::string const& roType = roField.oType;
        if (SScalar const* poScalar = FindScalar(roType))
            return poScalar->pszPortable;
        if (roType == "string")
            return "PortableTypes::CString";
        if (roType == "data")
            return "PortableTypes::CData";
        if (StartsWith(roType, "enum:"))
            return "PortableTypes::CPrimitiveType<PortableTypes::CWord32, unsigned long>";
        if (StartsWith(roType, "rec:"))
            return After(roType);
        if (StartsWith(roType, "list:"))
            return "PortableTypes::CSTLSequence<std::list, " + ElementType(After(roType)) + ">";
        if (StartsWith(roType, "own:"))
            return "PortableTypes::CPointer<" + After(roType) + ">";
        if (StartsWith(roType, "ownlist:"))
            return "PortableTypes::CSTLSequence<std::list, PortableTypes::CPointer<" + After(roType) + ">>";
        Fail(0, "unknown field type " + roType);
    }

    std::string ListElement(SField const& roField)
    {
        if (StartsWith(roField.oType, "list:"))
            return ElementType(After(roField.oType));
        return "PortableTypes::CPointer<" + After(roField.oType) + ">";
    }

    bool IsList(SField const& roField)
    {
        return StartsWith(roField.oType, "list:") || StartsWith(roField.oType, "ownlist:");
    }

    // The type of a value constructor parameter and a setter argument.
    std::string ParameterType(SField const& roField)
    {
        std::string const& roType = roField.oType;
        if (SScalar const* poScalar = FindScalar(roType))
            return poScalar->pszNative;
        if (roType == "string")
            return "std::string const&";
        if (roType == "data")
            return "PortableTypes::CData const&";
        if (StartsWith(roType, "enum:"))
            return After(roType);
        if (StartsWith(roType, "own:") || StartsWith(roType, "rec:"))
            return After(roType) + " const&";
        Fail(0, "field " + roField.oName + " cannot be a parameter");
    }

    std::string Member(SField const& roField)
    {
        return "m_o" + roField.oName;
    }

    std::string Parameter(SField const& roField)
    {
        return "a" + roField.oName;
    }

    // --- message classes ------------------------------------------------------------------------

    std::string BaseInit(SClass const& roClass, std::string const& roErrorCode)
    {
        std::string const oIDs = std::to_string(g_iInterface) + ", " + std::to_string(roClass.iID);
        if (roClass.oKind == "request")
            return "Messaging::CRequest(" + oIDs + ")";
        if (roClass.oKind == "response")
            return "Messaging::CResponse(" + oIDs + ", false)";
        if (roClass.oKind == "nak")
            return "Messaging::CNAK(" + oIDs + ", " + roErrorCode + ")";
        if (roClass.oKind == "notification")
            return "Messaging::CNotification(" + oIDs + ")";
        if (roClass.oKind == "indication")
            return "Messaging::CIndication(" + oIDs + ")";
        return roClass.oBase.empty() ? "PortableTypes::CAggregate()" : roClass.oBase + "()";
    }

    std::string BaseClass(SClass const& roClass)
    {
        if (roClass.oKind == "request")
            return "Messaging::CRequest";
        if (roClass.oKind == "response")
            return "Messaging::CResponse";
        if (roClass.oKind == "nak")
            return "Messaging::CNAK";
        if (roClass.oKind == "notification")
            return "Messaging::CNotification";
        if (roClass.oKind == "indication")
            return "Messaging::CIndication";
        return roClass.oBase.empty() ? "PortableTypes::CAggregate" : roClass.oBase;
    }

    std::string DefaultInit(SField const& roField)
    {
        if (StartsWith(roField.oType, "own:"))
            return "";
        if (!roField.oDefault.empty())
        {
            if (StartsWith(roField.oType, "enum:"))
                return "static_cast<unsigned long>(" + roField.oDefault + ")";
            return roField.oDefault;
        }
        if (FindScalar(roField.oType) || StartsWith(roField.oType, "enum:"))
            return roField.oType == "bool" ? "false" : roField.oType == "f32" ? "0.0f" : roField.oType == "f64" ? "0.0" : "0";
        return "";
    }

    std::vector<SField const*> ValueFields(SClass const& roClass)
    {
        std::vector<SField const*> oFields;
        if (roClass.bHasValues)
        {
            for (std::string const& roName : roClass.oValues)
            {
                SField const* poFound = nullptr;
                for (SField const& roField : roClass.oFields)
                    if (roField.oName == roName)
                        poFound = &roField;
                if (poFound == nullptr)
                    Fail(0, roClass.oName + ": values names no field " + roName);
                oFields.push_back(poFound);
            }
            return oFields;
        }
        for (SField const& roField : roClass.oFields)
            if (!IsList(roField) && !StartsWith(roField.oType, "rec:"))
                oFields.push_back(&roField);
        return oFields;
    }

    void EmitFieldInits(std::ostream& roOut, SClass const& roClass, std::vector<SField const*> const& roValues)
    {
        for (SField const& roField : roClass.oFields)
        {
            bool bValue = std::find(roValues.begin(), roValues.end(), &roField) != roValues.end();
            std::string oInit;
            if (bValue)
            {
                if (StartsWith(roField.oType, "own:"))
                    oInit = "new " + After(roField.oType) + "(" + Parameter(roField) + ")";
                else if (StartsWith(roField.oType, "enum:"))
                    oInit = "static_cast<unsigned long>(" + Parameter(roField) + ")";
                else
                    oInit = Parameter(roField);
            }
            else
                oInit = DefaultInit(roField);
            roOut << ",\n          " << Member(roField) << "(" << oInit << ")";
        }
    }

    void EmitFreeOwned(std::ostream& roOut, SField const& roField, char const* pszIndent)
    {
        if (StartsWith(roField.oType, "own:"))
            roOut << pszIndent << "delete " << Member(roField) << ".Get();\n"
                  << pszIndent << Member(roField) << ".Set(nullptr);\n";
        else if (StartsWith(roField.oType, "ownlist:"))
            roOut << pszIndent << "for (auto& roElement : " << Member(roField) << ")\n"
                  << pszIndent << "{\n"
                  << pszIndent << "    delete roElement.Get();\n"
                  << pszIndent << "    roElement.Set(nullptr);\n"
                  << pszIndent << "}\n";
    }

    bool OwnsSomething(SClass const& roClass)
    {
        for (SField const& roField : roClass.oFields)
            if (StartsWith(roField.oType, "own:") || StartsWith(roField.oType, "ownlist:"))
                return true;
        return false;
    }

    void EmitAccessors(std::ostream& roOut, SField const& roField)
    {
        std::string const& roType = roField.oType;
        std::string const oMember = Member(roField);
        std::string const& roName = roField.oName;
        if (SScalar const* poScalar = FindScalar(roType))
        {
            // A getter named GetSize would override the portable type's wire size and break the
            // record's length word, so a field named Size is read through GetFileSize.
            std::string const oGetter = roName == "Size" ? "GetFileSize" : "Get" + roName;
            roOut << "    " << poScalar->pszNative << " " << oGetter << "() const { return " << oMember << ".GetValue(); }\n"
                  << "    void Set" << roName << "(" << poScalar->pszNative << " tValue) { " << oMember << " = tValue; }\n";
        }
        else if (StartsWith(roType, "enum:"))
        {
            std::string const oEnum = After(roType);
            roOut << "    " << oEnum << " Get" << roName << "() const { return static_cast<" << oEnum << ">(" << oMember
                  << ".GetValue()); }\n"
                  << "    void Set" << roName << "(" << oEnum << " eValue) { " << oMember
                  << " = static_cast<unsigned long>(eValue); }\n";
        }
        else if (roType == "string")
            roOut << "    std::string const& Get" << roName << "() const { return " << oMember << "; }\n"
                  << "    void Set" << roName << "(std::string const& roValue) { " << oMember
                  << " = PortableTypes::CString(roValue); }\n";
        else if (roType == "data")
            roOut << "    PortableTypes::CData const& Get" << roName << "() const { return " << oMember << "; }\n"
                  << "    void Set" << roName << "(PortableTypes::CData const& roValue) { " << oMember << " = roValue; }\n";
        else if (StartsWith(roType, "rec:"))
            roOut << "    " << After(roType) << " const& Get" << roName << "() const { return " << oMember << "; }\n"
                  << "    " << After(roType) << "& Get" << roName << "() { return " << oMember << "; }\n";
        else if (IsList(roField))
            roOut << "    std::list<" << ListElement(roField) << ">& Get" << roName << "() { return " << oMember << "; }\n"
                  << "    std::list<" << ListElement(roField) << "> const& Get" << roName << "() const { return " << oMember
                  << "; }\n";
        else if (StartsWith(roType, "own:"))
        {
            std::string const oRecord = After(roType);
            roOut << "    // Replaces the held record by a copy of the argument; the caller keeps its own. The copy is\n"
                  << "    // made first, so the argument may be the held record itself, and a failed copy keeps the old one.\n"
                  << "    void Set" << roName << "(" << oRecord << " const& roValue)\n"
                  << "    {\n"
                  << "        " << oRecord << "* poCopy = new " << oRecord << "(roValue);\n"
                  << "        delete " << oMember << ".Get();\n"
                  << "        " << oMember << ".Set(poCopy);\n"
                  << "    }\n"
                  << "    // The held record, or nullptr when the field is empty.\n"
                  << "    " << oRecord << " const* Get" << roName << "() const { return " << oMember << ".Get(); }\n";
        }
    }

    void EmitClass(std::ostream& roOut, SClass const& roClass)
    {
        bool const bRecord = roClass.oKind == "record";
        bool const bNAK = roClass.oKind == "nak";
        std::string const& roName = roClass.oName;
        roOut << "namespace " << g_oNamespace << "\n{\n";
        roOut << "class " << roName << " : public " << BaseClass(roClass) << "\n{\npublic:\n";
        for (std::string const& roStatic : roClass.oStatics)
        {
            std::vector<std::string> oParts = Split(roStatic, ':');
            if (oParts.size() != 3)
                Fail(0, roName + ": static=<type>:<name>:<value>");
            std::replace(oParts[0].begin(), oParts[0].end(), '_', ' ');
            roOut << "    static constexpr " << oParts[0] << " " << oParts[1] << " = " << oParts[2] << ";\n";
        }
        std::string const oRegister = bRecord ? "RegisterAttributes" : "RegisterFields";
        std::string const oRegisterOne = bRecord ? "RegisterAttribute" : "RegisterField";

        // Default constructor.
        roOut << "    " << roName << "()\n        : " << BaseInit(roClass, "0UL");
        EmitFieldInits(roOut, roClass, {});
        roOut << "\n    {\n        " << oRegister << "();\n    }\n";

        // Value constructor (a NAK's takes the error code first).
        std::vector<SField const*> const oValues = roClass.bNoValue ? std::vector<SField const*>() : ValueFields(roClass);
        if (bNAK || !oValues.empty())
        {
            roOut << "    " << (oValues.size() + (bNAK ? 1 : 0) == 1 ? "explicit " : "") << roName << "(";
            bool bFirst = true;
            if (bNAK)
            {
                roOut << "unsigned long ulErrorCode";
                bFirst = false;
            }
            for (SField const* poField : oValues)
            {
                roOut << (bFirst ? "" : ", ") << ParameterType(*poField) << " " << Parameter(*poField);
                bFirst = false;
            }
            roOut << ")\n        : " << BaseInit(roClass, "static_cast<uint32_t>(ulErrorCode)");
            EmitFieldInits(roOut, roClass, oValues);
            roOut << "\n    {\n        " << oRegister << "();\n    }\n";
        }

        if (bRecord && roClass.bCopy)
        {
            roOut << "    " << roName << "(" << roName << " const& roRHS)\n        : " << BaseClass(roClass) << "(roRHS)";
            for (SField const& roField : roClass.oFields)
                roOut << ",\n          " << Member(roField) << "(roRHS." << Member(roField) << ")";
            roOut << "\n    {\n        " << oRegister << "();\n    }\n";
            roOut << "    " << roName << "& operator=(" << roName << " const& roRHS)\n    {\n"
                  << "        if (this != &roRHS)\n        {\n";
            if (!roClass.oBase.empty())
                roOut << "            " << roClass.oBase << "::operator=(roRHS);\n";
            for (SField const& roField : roClass.oFields)
                roOut << "            " << Member(roField) << " = roRHS." << Member(roField) << ";\n";
            roOut << "        }\n        return *this;\n    }\n";
        }
        else
        {
            roOut << "    " << roName << "(" << roName << " const&) = delete;\n";
            roOut << "    " << roName << "& operator=(" << roName << " const&) = delete;\n";
        }

        // Destructor: frees the records that the class owns.
        roOut << "    ~" << roName << "() override";
        if (OwnsSomething(roClass))
        {
            roOut << "\n    {\n";
            for (SField const& roField : roClass.oFields)
                EmitFreeOwned(roOut, roField, "        ");
            roOut << "    }\n";
        }
        else
            roOut << " = default;\n";

        // Registration of the fields in wire order (a record's base registers its own first).
        roOut << "    void " << oRegister << "()\n    {\n";
        for (SField const& roField : roClass.oFields)
            roOut << "        " << oRegisterOne << "(" << Member(roField) << ");\n";
        roOut << "    }\n";

        if (!roClass.oReset.empty())
        {
            roOut << "    void Reset()\n    {\n";
            for (std::string const& roResetName : roClass.oReset)
            {
                SField const* poField = nullptr;
                for (SField const& roField : roClass.oFields)
                    if (roField.oName == roResetName)
                        poField = &roField;
                if (poField == nullptr)
                    Fail(0, roName + ": reset names no field " + roResetName);
                if (IsList(*poField))
                {
                    EmitFreeOwned(roOut, *poField, "        ");
                    roOut << "        " << Member(*poField) << ".clear();\n";
                }
                else
                    roOut << "        " << Member(*poField) << " = " << PortableType(*poField) << "(" << DefaultInit(*poField)
                          << ");\n";
            }
            roOut << "    }\n";
        }

        if (!roClass.bPublic)
        {
            for (SField const& roField : roClass.oFields)
                EmitAccessors(roOut, roField);
            if (!roClass.oFields.empty())
                roOut << "\nprivate:\n";
        }
        for (SField const& roField : roClass.oFields)
            roOut << "    " << PortableType(roField) << " " << Member(roField) << ";\n";
        roOut << "};\n}\n\n";
    }

    std::string Guard(std::string const& roName)
    {
        std::string oGuard;
        for (char c : g_oNamespace + "_" + roName)
            oGuard += static_cast<char>(std::isalnum(static_cast<unsigned char>(c)) ? std::toupper(static_cast<unsigned char>(c)) : '_');
        return "GENERATED_" + oGuard;
    }

    void WriteMessages(std::ostream& roOut)
    {
        roOut << "// Generated from the interface's message table; edit the table, not this file.\n";
        roOut << "#ifndef " << Guard("MESSAGES_H") << "\n#define " << Guard("MESSAGES_H") << "\n\n";
        roOut << "#include <cstdint>\n#include <list>\n#include <string>\n\n#include \"CMessage.h\"\n#include \"PortableTypes.h\"\n\n";
        for (SItem const& roItem : g_oItems)
        {
            if (!roItem.oInclude.empty())
                roOut << "#include \"" << roItem.oInclude << "\"\n\n";
            else if (!g_oClasses[roItem.uiClass].bHand)
                EmitClass(roOut, g_oClasses[roItem.uiClass]);
        }
        roOut << "#endif\n";
    }

    // --- proxy --------------------------------------------------------------------------------

    std::string ProxyName()
    {
        return "C" + g_oNamespace + "Proxy";
    }

    void WriteProxyHeader(std::ostream& roOut)
    {
        std::string const oProxy = ProxyName();
        roOut << "// Generated from the interface's message table; edit the table, not this file.\n";
        roOut << "#ifndef " << Guard("PROXY_H") << "\n#define " << Guard("PROXY_H") << "\n\n";
        roOut << "#include <istream>\n\n#include \"CInterfaceProxy.h\"\n#include \"ILog.h\"\n#include \"" << g_oNamespace
              << "Messages.h\"\n\n";
        roOut << "namespace " << g_oNamespace << "\n{\n";
        roOut << "// Receives every response, NAK and notification of interface " << g_iInterface
              << ", decodes it into its class and hands it to the typed handler that the service client implements.\n";
        roOut << "class " << oProxy << " : public Messaging::CInterfaceProxy\n{\npublic:\n";
        roOut << "    static const unsigned char g_ucInterface = " << g_iInterface << ";\n\n";
        roOut << "    " << oProxy << "(Messaging::CClientMessagingManager& roManager, Logging::ILog& roLog);\n";
        roOut << "    ~" << oProxy << "() override;\n\n";
        roOut << "    using Messaging::CInterfaceProxy::ServiceMessage;\n";
        roOut << "    Messaging::EClientMessagingError ServiceMessage(uint8_t ucVersionAndType, uint8_t ucInterface, uint8_t ucMessageID,\n"
                 "                                                    std::istream& roStream) override;\n";
        roOut << "    Messaging::EClientMessagingError ServiceTimeout(Messaging::CInterfaceProxy::ETimeoutType eType) override;\n\n";
        for (STriple const& roTriple : g_oTriples)
            roOut << "    virtual Messaging::EClientMessagingError ServiceMessage(" << g_oClasses[roTriple.uiResponse].oName << " const& roMessage) = 0;\n";
        for (STriple const& roTriple : g_oTriples)
            roOut << "    virtual Messaging::EClientMessagingError ServiceMessage(" << g_oClasses[roTriple.uiNAK].oName << " const& roMessage) = 0;\n";
        for (size_t uiIndex : g_oNotifications)
            roOut << "    virtual Messaging::EClientMessagingError ServiceMessage(" << g_oClasses[uiIndex].oName << " const& roMessage) = 0;\n";
        roOut << "\nprivate:\n    template <typename TMessage>\n    Messaging::EClientMessagingError Decode(char const* pszClass, std::istream& roStream);\n";
        roOut << "};\n}\n\n#endif\n";
    }

    void WriteProxySource(std::ostream& roOut)
    {
        std::string const oProxy = ProxyName();
        roOut << "// Generated from the interface's message table; edit the table, not this file.\n";
        roOut << "#include \"" << oProxy << ".h\"\n\n#include \"BoundedMessageRead.h\"\n\n";
        roOut << "namespace " << g_oNamespace << "\n{\n";
        roOut << oProxy << "::" << oProxy << "(Messaging::CClientMessagingManager& roManager, Logging::ILog& roLog)\n"
              << "    : Messaging::CInterfaceProxy(g_ucInterface, roManager, roLog)\n{\n}\n\n";
        roOut << oProxy << "::~" << oProxy << "() = default;\n\n";
        roOut << "template <typename TMessage>\nMessaging::EClientMessagingError " << oProxy << "::Decode(char const* pszClass, std::istream& roStream)\n{\n"
              << "    TMessage oMessage;\n"
              << "    m_roLog.LogInformation(\"[" << oProxy << "::ServiceMessage] %s message received.\", pszClass);\n"
              << "    SystemInterfaces::ReadBoundedMessage(roStream, oMessage);\n"
              << "    return ServiceMessage(static_cast<TMessage const&>(oMessage));\n}\n\n";
        roOut << "Messaging::EClientMessagingError " << oProxy
              << "::ServiceMessage(uint8_t ucVersionAndType, uint8_t ucInterface, uint8_t ucMessageID,\n"
                 "                                                    std::istream& roStream)\n{\n";
        roOut << "    uint8_t const ucType = Messaging::CMessage::ExtractMessageType(ucVersionAndType);\n";
        roOut << "    if (ucType == Messaging::CMessage::EMESSAGE_TYPE_NOTIFICATION)\n    {\n        switch (ucMessageID)\n        {\n";
        for (size_t uiIndex : g_oNotifications)
            roOut << "        case " << g_oClasses[uiIndex].iID << ":\n            return Decode<" << g_oClasses[uiIndex].oName
                  << ">(\"" << g_oClasses[uiIndex].oName << "\", roStream);\n";
        roOut << "        default:\n            m_roLog.LogWarning(\"[" << oProxy
              << "::ServiceMessage] received unknown notification message, message id (%hu).\",\n"
                 "                                static_cast<unsigned short>(ucMessageID));\n"
                 "            return Messaging::ECLIENT_ERR_RECEIVED_UNKNOWN_MESSAGE;\n        }\n    }\n";
        roOut << "    if (ucType != Messaging::CMessage::EMESSAGE_TYPE_RESPONSE)\n    {\n"
              << "        m_roLog.LogWarning(\"[" << oProxy
              << "::ServiceMessage] received message type that we can't handle, type (%hu), interface (%hu), message ID (%hu).\",\n"
                 "                            static_cast<unsigned short>(ucType), static_cast<unsigned short>(ucInterface),\n"
                 "                            static_cast<unsigned short>(ucMessageID));\n"
                 "        return Messaging::ECLIENT_ERR_RECEIVED_UNKNOWN_TYPE;\n    }\n";
        roOut << "    bool const bNAK = Messaging::CResponse::ExtractNAKBit(ucVersionAndType) != 0;\n";
        roOut << "    switch (ucMessageID)\n    {\n";
        for (STriple const& roTriple : g_oTriples)
        {
            std::string const& roResponse = g_oClasses[roTriple.uiResponse].oName;
            std::string const& roNAK = g_oClasses[roTriple.uiNAK].oName;
            roOut << "    case " << roTriple.iID << ":\n        return bNAK ? Decode<" << roNAK << ">(\"" << roNAK
                  << "\", roStream)\n                    : Decode<" << roResponse << ">(\"" << roResponse << "\", roStream);\n";
        }
        roOut << "    default:\n        m_roLog.LogWarning(\"[" << oProxy
              << "::ServiceMessage] received unknown response message, message id (%hu).\",\n"
                 "                            static_cast<unsigned short>(ucMessageID));\n"
                 "        return Messaging::ECLIENT_ERR_RECEIVED_UNKNOWN_MESSAGE;\n    }\n}\n\n";
        roOut << "Messaging::EClientMessagingError " << oProxy << "::ServiceTimeout(Messaging::CInterfaceProxy::ETimeoutType eType)\n{\n"
              << "    m_roLog.LogWarning(\"[" << oProxy << "::ServiceTimeout] interface <%hu> timeout of type (%hu).\",\n"
              << "                        static_cast<unsigned short>(GetInterface()), static_cast<unsigned short>(eType));\n"
              << "    return Messaging::ECLIENT_ERR_NO_ERROR;\n}\n";
        roOut << "}\n";
    }

    // --- request handler for a service ----------------------------------------------------------

    void WriteRequestHandlerHeader(std::ostream& roOut)
    {
        std::string const oHandler = "C" + g_oNamespace + "RequestHandler";
        roOut << "// Generated from the interface's message table; edit the table, not this file.\n";
        roOut << "#ifndef " << Guard("REQUESTHANDLER_H") << "\n#define " << Guard("REQUESTHANDLER_H") << "\n\n";
        roOut << "#include <istream>\n#include <memory>\n\n#include \"" << g_oNamespace << "Messages.h\"\n\n";
        roOut << "namespace " << g_oNamespace << "\n{\n";
        roOut << "// The service side of interface " << g_iInterface
              << ": decodes each request and asks the handler of its class for the answer. Every handler\n"
                 "// answers with the empty response of its id unless a service overrides it.\n";
        roOut << "class " << oHandler << "\n{\npublic:\n";
        roOut << "    static const unsigned char g_ucInterface = " << g_iInterface << ";\n\n";
        roOut << "    virtual ~" << oHandler << "() = default;\n\n";
        roOut << "    // Reads a request of the id (bounded by the message's own size) and returns the handler's\n"
                 "    // answer; nullptr for an id that the interface does not define. Read failures throw.\n";
        roOut << "    std::unique_ptr<Messaging::CMessage> DispatchRequest(unsigned char ucMessageID, std::istream& roStream);\n";
        roOut << "    // Reads an indication of the id and hands it to its handler; false for an unknown id.\n";
        roOut << "    bool DispatchIndication(unsigned char ucMessageID, std::istream& roStream);\n";
        roOut << "    static bool IsRequestID(unsigned char ucMessageID);\n\n";
        for (STriple const& roTriple : g_oTriples)
            roOut << "    virtual std::unique_ptr<Messaging::CMessage> Handle(" << g_oClasses[roTriple.uiRequest].oName
                  << " const& roRequest);\n";
        for (size_t uiIndex : g_oIndications)
            roOut << "    virtual void Handle(" << g_oClasses[uiIndex].oName << " const& roIndication);\n";
        roOut << "};\n}\n\n#endif\n";
    }

    void WriteRequestHandlerSource(std::ostream& roOut)
    {
        std::string const oHandler = "C" + g_oNamespace + "RequestHandler";
        roOut << "// Generated from the interface's message table; edit the table, not this file.\n";
        roOut << "#include \"" << oHandler << ".h\"\n\n#include \"BoundedMessageRead.h\"\n\n";
        roOut << "namespace " << g_oNamespace << "\n{\n";
        roOut << "std::unique_ptr<Messaging::CMessage> " << oHandler
              << "::DispatchRequest(unsigned char ucMessageID, std::istream& roStream)\n{\n    switch (ucMessageID)\n    {\n";
        for (STriple const& roTriple : g_oTriples)
            roOut << "    case " << roTriple.iID << ":\n    {\n        " << g_oClasses[roTriple.uiRequest].oName
                  << " oRequest;\n        SystemInterfaces::ReadBoundedMessage(roStream, oRequest);\n        return Handle(oRequest);\n    }\n";
        roOut << "    default:\n        return nullptr;\n    }\n}\n\n";
        roOut << "bool " << oHandler << "::DispatchIndication(unsigned char ucMessageID, std::istream& roStream)\n{\n";
        for (size_t uiIndex : g_oIndications)
            roOut << "    if (ucMessageID == " << g_oClasses[uiIndex].iID << ")\n    {\n        " << g_oClasses[uiIndex].oName
                  << " oIndication;\n        SystemInterfaces::ReadBoundedMessage(roStream, oIndication);\n        Handle(oIndication);\n"
                     "        return true;\n    }\n";
        roOut << "    (void)ucMessageID;\n    (void)roStream;\n    return false;\n}\n\n";
        roOut << "bool " << oHandler << "::IsRequestID(unsigned char ucMessageID)\n{\n    switch (ucMessageID)\n    {\n";
        for (STriple const& roTriple : g_oTriples)
            roOut << "    case " << roTriple.iID << ":\n";
        roOut << "        return true;\n    default:\n        return false;\n    }\n}\n\n";
        for (STriple const& roTriple : g_oTriples)
            roOut << "std::unique_ptr<Messaging::CMessage> " << oHandler << "::Handle(" << g_oClasses[roTriple.uiRequest].oName
                  << " const&)\n{\n    return std::make_unique<" << g_oClasses[roTriple.uiResponse].oName << ">();\n}\n\n";
        for (size_t uiIndex : g_oIndications)
            roOut << "void " << oHandler << "::Handle(" << g_oClasses[uiIndex].oName << " const&)\n{\n}\n\n";
        roOut << "}\n";
    }

    // --- type lists and sample fillers for the generic tests -------------------------------------

    void WriteTypeList(std::ostream& roOut)
    {
        std::string oMacro;
        for (char c : g_oNamespace)
            oMacro += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        roOut << "// Generated from the interface's message table; edit the table, not this file.\n";
        roOut << "#ifndef " << Guard("TYPELIST_H") << "\n#define " << Guard("TYPELIST_H") << "\n\n";
        roOut << "// X(class, message type, NAK bit, message id) for every message class of the interface.\n";
        roOut << "#define " << oMacro << "_MESSAGE_TYPES(X) \\\n";
        for (STriple const& roTriple : g_oTriples)
        {
            roOut << "    X(" << g_oNamespace << "::" << g_oClasses[roTriple.uiRequest].oName << ", 1, 0, " << roTriple.iID << ") \\\n";
            roOut << "    X(" << g_oNamespace << "::" << g_oClasses[roTriple.uiResponse].oName << ", 2, 0, " << roTriple.iID << ") \\\n";
            roOut << "    X(" << g_oNamespace << "::" << g_oClasses[roTriple.uiNAK].oName << ", 2, 1, " << roTriple.iID << ") \\\n";
        }
        for (size_t uiIndex : g_oNotifications)
            roOut << "    X(" << g_oNamespace << "::" << g_oClasses[uiIndex].oName << ", 3, 0, " << g_oClasses[uiIndex].iID << ") \\\n";
        for (size_t uiIndex : g_oIndications)
            roOut << "    X(" << g_oNamespace << "::" << g_oClasses[uiIndex].oName << ", 0, 0, " << g_oClasses[uiIndex].iID << ") \\\n";
        roOut << "\n\n// X(class) for every record of the interface.\n#define " << oMacro << "_RECORD_TYPES(X) \\\n";
        for (size_t uiIndex : g_oRecords)
            roOut << "    X(" << g_oNamespace << "::" << g_oClasses[uiIndex].oName << ") \\\n";
        roOut << "\n\n#endif\n";
    }

    void EmitSampleField(std::ostream& roOut, SClass const& roClass, SField const& roField, size_t uiIndex)
    {
        std::string const oTarget = roClass.bPublic ? "roMessage." + Member(roField) : "";
        std::string const oSetter = "roMessage.Set" + roField.oName;
        std::string const& roType = roField.oType;
        std::string const oSeed = std::to_string(uiIndex + 1);
        auto Assign = [&](std::string const& roValue) {
            if (roClass.bPublic)
                roOut << "    " << oTarget << " = " << roValue << ";\n";
            else
                roOut << "    " << oSetter << "(" << roValue << ");\n";
        };
        if (roType == "bool")
            Assign(roField.oDefault == "true" ? "false" : "true");
        else if (roType == "f32")
            Assign(oSeed + ".5f");
        else if (roType == "f64")
            Assign("-" + oSeed + ".25");
        else if (roType == "i16" || roType == "i32")
            Assign("-" + oSeed + "0");
        else if (FindScalar(roType))
            Assign("static_cast<" + std::string(FindScalar(roType)->pszNative) + ">(0x" + std::to_string(uiIndex % 9 + 1) + "1)");
        else if (StartsWith(roType, "enum:"))
            Assign("static_cast<" + After(roType) + ">(" + oSeed + "0)");
        else if (roType == "string")
            Assign(roClass.bPublic ? "PortableTypes::CString(\"" + roField.oName + "\")" : "std::string(\"" + roField.oName + "\")");
        else if (roType == "data")
            Assign("SystemInterfaces::SampleData(" + oSeed + ")");
        else
        {
            std::string const oAccess = roClass.bPublic ? oTarget : "roMessage.Get" + roField.oName + "()";
            if (StartsWith(roType, "rec:"))
                roOut << "    FillSample(" << oAccess << ");\n";
            else if (StartsWith(roType, "own:"))
                roOut << "    {\n        " << After(roType) << " oRecord;\n        FillSample(oRecord);\n        " << oSetter
                      << "(oRecord);\n    }\n";
            else if (StartsWith(roType, "ownlist:"))
                roOut << "    for (int iCopy = 0; iCopy < 2; ++iCopy)\n    {\n        " << After(roType) << "* poRecord = new "
                      << After(roType) << "();\n        FillSample(*poRecord);\n        " << oAccess
                      << ".push_back(PortableTypes::CPointer<" << After(roType) << ">(poRecord));\n    }\n"
                      << "    " << oAccess << ".push_back(PortableTypes::CPointer<" << After(roType) << ">());\n";
            else if (StartsWith(roType, "list:"))
            {
                std::string const oElement = After(roType);
                if (FindScalar(oElement))
                    roOut << "    " << oAccess << ".push_back(" << ElementType(oElement) << "(7));\n    " << oAccess
                          << ".push_back(" << ElementType(oElement) << "(0x01020304));\n";
                else if (oElement == "string")
                    roOut << "    " << oAccess << ".push_back(PortableTypes::CString(\"first\"));\n    " << oAccess
                          << ".push_back(PortableTypes::CString(\"\"));\n";
                else
                    roOut << "    for (int iCopy = 0; iCopy < 2; ++iCopy)\n    {\n        " << oElement
                          << " oRecord;\n        FillSample(oRecord);\n        " << oAccess << ".push_back(oRecord);\n    }\n";
            }
        }
    }

    void WriteTestSupport(std::ostream& roOut)
    {
        roOut << "// Generated from the interface's message table; edit the table, not this file.\n";
        roOut << "#ifndef " << Guard("TESTSUPPORT_H") << "\n#define " << Guard("TESTSUPPORT_H") << "\n\n";
        roOut << "#include \"" << g_oNamespace << "Messages.h\"\n#include \"SampleSupport.h\"\n#include \"" << g_oNamespace
              << "HandSamples.h\"\n\n";
        roOut << "namespace " << g_oNamespace << "\n{\n";
        // Declarations first, so that records can be filled in any order.
        for (SClass const& roClass : g_oClasses)
            if (!roClass.bHand)
                roOut << "inline void FillSample(" << roClass.oName << "& roMessage);\n";
        roOut << "\n";
        for (SClass const& roClass : g_oClasses)
        {
            if (roClass.bHand)
                continue;
            roOut << "// Sets every field of the class to a value other than its default.\n";
            roOut << "inline void FillSample(" << roClass.oName << "& roMessage)\n{\n";
            if (roClass.oKind == "nak")
                roOut << "    roMessage.SetErrorCode(0x04050014u);\n";
            if (!roClass.oBase.empty())
                roOut << "    FillSample(static_cast<" << roClass.oBase << "&>(roMessage));\n";
            for (size_t uiIndex = 0; uiIndex < roClass.oFields.size(); ++uiIndex)
                EmitSampleField(roOut, roClass, roClass.oFields[uiIndex], uiIndex);
            roOut << "    (void)roMessage;\n}\n\n";
        }
        roOut << "}\n\n#endif\n";
    }

    // A proxy that records the class of every message that reaches a handler, for the catalogue tests.
    void WriteRecordingProxy(std::ostream& roOut)
    {
        std::string const oProxy = ProxyName();
        std::string const oRecording = "CRecording" + g_oNamespace + "Proxy";
        roOut << "// Generated from the interface's message table; edit the table, not this file.\n";
        roOut << "#ifndef " << Guard("RECORDINGPROXY_H") << "\n#define " << Guard("RECORDINGPROXY_H") << "\n\n";
        roOut << "#include <functional>\n#include <mutex>\n#include <string>\n#include <utility>\n#include <vector>\n\n#include \"" << oProxy << ".h\"\n\n";
        roOut << "namespace " << g_oNamespace << "\n{\n";
        roOut << "class " << oRecording << " : public " << oProxy << "\n{\npublic:\n";
        roOut << "    " << oRecording << "(Messaging::CClientMessagingManager& roManager, Logging::ILog& roLog) : " << oProxy
              << "(roManager, roLog) {}\n";
        roOut << "    ~" << oRecording << "() override { Detach(); }\n\n";
        roOut << "    using " << oProxy << "::ServiceMessage;\n\n";
        roOut << "    // The classes received so far (read m_oReceived directly only where no other thread decodes).\n";
        roOut << "    std::vector<std::string> m_oReceived;\n";
        roOut << "    Messaging::EClientMessagingError m_eResult = Messaging::ECLIENT_ERR_NO_ERROR;\n";
        roOut << "    // Called with every decoded message, inside the handler, before its class is recorded: once\n"
                 "    // Received() lists the class, what the handler did is there to be read. Set it with\n"
                 "    // SetOnMessage where another thread decodes.\n";
        roOut << "    std::function<void(Messaging::CMessage const&)> m_fOnMessage;\n\n";
        roOut << "    void SetOnMessage(std::function<void(Messaging::CMessage const&)> fOnMessage)\n    {\n"
                 "        std::lock_guard<std::mutex> oLock(m_oReceivedMutex);\n        m_fOnMessage = std::move(fOnMessage);\n    }\n\n";
        roOut << "    std::vector<std::string> Received() const\n    {\n        std::lock_guard<std::mutex> oLock(m_oReceivedMutex);\n"
                 "        return m_oReceived;\n    }\n\n";
        std::vector<size_t> oHandled;
        for (STriple const& roTriple : g_oTriples)
            oHandled.push_back(roTriple.uiResponse);
        for (STriple const& roTriple : g_oTriples)
            oHandled.push_back(roTriple.uiNAK);
        for (size_t uiIndex : g_oNotifications)
            oHandled.push_back(uiIndex);
        for (size_t uiIndex : oHandled)
            roOut << "    Messaging::EClientMessagingError ServiceMessage(" << g_oClasses[uiIndex].oName
                  << " const& roMessage) override\n    {\n        return Record(\"" << g_oClasses[uiIndex].oName
                  << "\", roMessage);\n    }\n";
        roOut << "\nprivate:\n    Messaging::EClientMessagingError Record(char const* pszClass, Messaging::CMessage const& roMessage)\n    {\n"
                 "        std::function<void(Messaging::CMessage const&)> fOnMessage;\n"
                 "        {\n            std::lock_guard<std::mutex> oLock(m_oReceivedMutex);\n            fOnMessage = m_fOnMessage;\n        }\n"
                 "        if (fOnMessage)\n            fOnMessage(roMessage);\n"
                 "        {\n            std::lock_guard<std::mutex> oLock(m_oReceivedMutex);\n            m_oReceived.push_back(pszClass);\n        }\n"
                 "        return m_eResult;\n    }\n\n"
                 "    mutable std::mutex m_oReceivedMutex;\n";
        roOut << "};\n}\n\n#endif\n";
    }

    void WriteFile(std::string const& roPath, void (*pfWriter)(std::ostream&))
    {
        std::ostringstream oText;
        pfWriter(oText);
        // Leave an unchanged file alone so that its dependants are not rebuilt.
        std::ifstream oOld(roPath, std::ios::binary);
        if (oOld)
        {
            std::ostringstream oOldText;
            oOldText << oOld.rdbuf();
            if (oOldText.str() == oText.str())
                return;
        }
        std::ofstream oFile(roPath, std::ios::binary | std::ios::trunc);
        oFile << oText.str();
        if (!oFile)
        {
            std::cerr << "cannot write " << roPath << "\n";
            std::exit(1);
        }
    }
}

int main(int iArgc, char** ppszArgv)
{
    if (iArgc != 3)
    {
        std::cerr << "usage: MessageSetGenerator <table> <output folder>\n";
        return 2;
    }
    std::ifstream oTable(ppszArgv[1]);
    if (!oTable)
    {
        std::cerr << "cannot read " << ppszArgv[1] << "\n";
        return 1;
    }
    Parse(oTable);
    if (g_oNamespace.empty())
        Fail(0, "no interface statement");
    std::string const oFolder = ppszArgv[2];
    WriteFile(oFolder + "/" + g_oNamespace + "Messages.h", WriteMessages);
    WriteFile(oFolder + "/" + ProxyName() + ".h", WriteProxyHeader);
    WriteFile(oFolder + "/" + ProxyName() + ".cpp", WriteProxySource);
    WriteFile(oFolder + "/C" + g_oNamespace + "RequestHandler.h", WriteRequestHandlerHeader);
    WriteFile(oFolder + "/C" + g_oNamespace + "RequestHandler.cpp", WriteRequestHandlerSource);
    WriteFile(oFolder + "/" + g_oNamespace + "TypeList.h", WriteTypeList);
    WriteFile(oFolder + "/" + g_oNamespace + "TestSupport.h", WriteTestSupport);
    WriteFile(oFolder + "/CRecording" + g_oNamespace + "Proxy.h", WriteRecordingProxy);
    return 0;
}
