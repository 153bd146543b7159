#include "LayoutRecordDump.h"

#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace Layout
{
namespace
{

std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (unsigned char c : text)
    {
        if (c == '"' || c == '\\')
        {
            out += '\\';
            out += static_cast<char>(c);
        }
        else if (c < 0x20 || c == 0x7F)
        {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
            out += buffer;
        }
        else
            out += static_cast<char>(c);
    }
    return out + "\"";
}

std::string Point(const CPoint& p)
{
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

std::string Hex(unsigned long value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08lx", value & 0xFFFFFFFFul);
    return buffer;
}

std::string Number(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

}  // namespace

std::string DumpLayoutRecord(const CGlobalResourceDescriptor& source)
{
    // Some getters of the record are not const.
    CGlobalResourceDescriptor r(source);
    const char* typeName = LayoutControlTypeName(static_cast<int32_t>(r.GetResourceType()));
    std::string s;
    s += "ParentID=" + std::to_string(r.GetParentID());
    s += " ResourceID=" + std::to_string(r.GetResourceID());
    s += " ResourceType=" + std::to_string(r.GetResourceType()) + ":" + (typeName ? typeName : "?");
    s += " TopLeft=" + Point(r.GetTopLeft());
    s += " RightBottom=" + Point(r.GetRightBottom());
    s += " Flags=" + Hex(static_cast<unsigned long>(r.GetFlags()));
    s += " UpBitmapID=" + std::to_string(r.GetUpBitmapID());
    s += " DownBitmapID=" + std::to_string(r.GetDownBitmapID());
    s += " HighLightBitmapID=" + std::to_string(r.GetHighLightBitmapID());
    s += " SpinnerImages=(" + std::to_string(r.m_nUpButtonFourthBitmapID) + "," +
         std::to_string(r.m_nDownButtonDownBitmapID) + "," + std::to_string(r.m_nDownButtonUpBitmapID) + "," +
         std::to_string(r.m_nDownButtonFourthBitmapID) + "," + std::to_string(r.m_nDownButtonHighLightBitmapID) + ")";
    s += " PathType=" + std::to_string(r.GetPathType());
    s += " Path=" + std::to_string(r.GetPath());
    s += " Parameter=" + std::to_string(r.GetParameter());
    s += " ParameterText=" + Quoted(r.GetParameterText());
    s += " RotaryPartner=(" + std::to_string(r.GetRotaryPartnerPathType()) + "," +
         std::to_string(r.GetRotaryPartnerParameter()) + ")";
    CImageHelper images;
    r.GetImageList(images);
    s += " ImageList=[";
    for (int i = 0; i < images.GetSize(); ++i)
        s += (i ? "," : "") + std::to_string(images.GetImageID(i));
    s += "]";
    s += " ControlRange=(" + std::to_string(r.GetLowerControlRange()) + "," +
         std::to_string(r.GetUpperControlRange()) + ")";
    s += " SBTopLeft=" + Point(r.GetSBTopLeft());
    s += " RUTopLeft=" + Point(r.GetRUTopLeft());
    s += " DropDownHeight=" + std::to_string(r.GetDropDownHeight());
    s += " Meter=(" + std::to_string(r.GetMeterSize()) + "," + std::to_string(r.GetMeterStride()) + "," +
         std::to_string(r.GetMeterPeakDisplay()) + "," + std::to_string(r.GetPeakDecay()) + ")";
    s += " ForceUseBitmapID=" + std::to_string(r.GetForceUseBitmapID());
    s += " MeterBaseImageID=" + std::to_string(r.GetMeterBaseImageID());
    s += " SecondaryParameter=" + std::to_string(r.GetSecondaryParameter());
    s += " AnimationTime=" + Number(r.GetAnimationTime());
    s += " ColourParameter1=" + Hex(r.GetColourParameter1());
    s += " ColourParameter2=" + Hex(r.GetColourParameter2());
    s += " UTF8StringID=" + std::to_string(r.m_nUTF8StringID);
    s += " InternationalFont=" + std::to_string(r.m_bInternationalText);
    s += " SecondaryColourParameter=" + std::to_string(r.m_nInternationalTextSpare);
    s += " FontSize=" + std::to_string(r.m_nFontSize);
    s += " Offset=" + std::to_string(r.GetOffset()) + ":" + Point(r.GetOffsetPoint());
    s += " Highlight=" + std::to_string(r.GetSpecifyHighlight()) + ":(" + std::to_string(r.GetHighlightID()) + "," +
         std::to_string(r.GetHighlightIDTemp()) + ")";
    s += " UTF8StringIDToolTip=" + std::to_string(r.m_nUTF8StringIDToolTip);
    s += " SizeToText=" + std::to_string(r.m_bDrawGenericFrame);
    s += " FilmStrip=" + std::to_string(r.GetHasFilmStrip()) + ":" + std::to_string(r.GetNumberOfStrips());
    s += " Scale=[";
    for (int i = 0; i < r.m_adScaleX.GetSize(); ++i)
    {
        s += i ? "," : "";
        s += "(" + Number(r.m_adScaleX[i]) + "," + Number(i < r.m_adScaleY.GetSize() ? r.m_adScaleY[i] : 0.0) + ")";
    }
    s += "]";
    s += " Text=" + Quoted(r.GetText());
    return s;
}

int DumpLayoutTable(LayoutTableFunction table, std::ostream& out, int parentID)
{
    CGlobalResourceList list;
    std::vector<std::pair<int, std::string>> consoleLines;
    CLayoutTableBuilder builder(list, [&consoleLines](const char* line, int recordsInList) {
        consoleLines.emplace_back(recordsInList, line);
    });
    table(builder);

    const bool all = parentID == kAllParents;
    std::map<long, int> rowOfParent;
    size_t nextLine = 0;
    int lastPrinted = -1;  // the last record written, for the lines between two of one parent
    int written = 0;
    for (int i = 0; i < list.GetSize(); ++i)
    {
        const long parent = list[i].GetParentID();
        const int row = ++rowOfParent[parent];
        if (!all && parent != parentID)
            continue;
        for (; nextLine < consoleLines.size() && consoleLines[nextLine].first <= i; ++nextLine)
        {
            if (all || (lastPrinted >= 0 && consoleLines[nextLine].first > lastPrinted))
                out << "console " << Quoted(consoleLines[nextLine].second) << "\n";
        }
        out << "#" << i << " row=" << row << " " << DumpLayoutRecord(list[i]) << "\n";
        lastPrinted = i;
        ++written;
    }
    for (; all && nextLine < consoleLines.size(); ++nextLine)
        out << "console " << Quoted(consoleLines[nextLine].second) << "\n";
    return written;
}

}  // namespace Layout
