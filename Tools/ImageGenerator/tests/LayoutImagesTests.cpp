// The pictures that the layout tables name: every image of every layout record has a role of its
// own, a button whose layout captions it gets a picture without a caption, and the icon of a
// self-sizing button carries no words beside the caption it draws.

#include "DialogLayoutTable.h"
#include "InputChannelDetailLayout.h"
#include "MastersDetailLayout.h"
#include "MatrixDetailLayout.h"
#include "SubMixDetailLayout.h"
#include "ImageHelper.h"
#include "ProjectImages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using imagetest::ProjectImages;

struct UsedImage {
    std::string where;  // the table, parent and control type of the record
    int id;
    bool captioned;     // a bitmap button that draws its layout caption over the picture
    bool icon;          // the icon of a self-sizing button
};

// Every image ID that a record draws: its up, down and highlight pictures, a spinner's further
// button images, its image list, a VU meter's strip.
std::vector<UsedImage> ImagesOf(const char* table, CGlobalResourceList& list)
{
    std::vector<UsedImage> used;
    for (int i = 0; i < list.GetSize(); ++i) {
        CGlobalResourceDescriptor& r = list[i];
        const long type = r.GetResourceType();
        const bool button = type == 2 || type == 8 || type == 12 || type == 14;
        const bool caption = (r.GetFlags() & 0x01000000) != 0 && (!r.GetText().empty() || r.m_nUTF8StringID != -1);
        const bool super = type == 43 || type == 48 || type == 49;
        const std::string where = std::string(table) + " parent " + std::to_string(r.GetParentID()) + " type " +
                                  std::to_string(type);
        auto add = [&](long id, bool face) {
            if (id > 0) {
                used.push_back({where, static_cast<int>(id), face && button && caption, face && super &&
                                                                                             r.m_bDrawGenericFrame});
            }
        };
        add(r.GetUpBitmapID(), true);
        add(r.GetDownBitmapID(), true);
        add(r.GetHighLightBitmapID(), false);
        for (int32_t id : {r.m_nUpButtonFourthBitmapID, r.m_nDownButtonDownBitmapID, r.m_nDownButtonUpBitmapID,
                           r.m_nDownButtonFourthBitmapID, r.m_nDownButtonHighLightBitmapID}) {
            add(id, false);
        }
        CImageHelper images;
        r.GetImageList(images);
        for (int k = 0; k < images.GetSize(); ++k) {
            add(images.GetImageID(k), false);
        }
        if (type == 18) {
            add(r.GetMeterBaseImageID(), false);
        }
    }
    return used;
}

class LayoutImages : public ProjectImages {
protected:
    // Every image of the table's records has a rule of its own that fits its control.
    void CheckImagesOf(const char* table, CGlobalResourceList& list, size_t atLeast)
    {
        const auto used = ImagesOf(table, list);
        ASSERT_GT(used.size(), atLeast);
        std::set<std::string> failures;
        for (const auto& u : used) {
            const ImageGen::StyleRule* rule = RuleOf(u.id);
            const std::string what = u.where + ", image " + std::to_string(u.id) + " (" + FileOf(u.id) + "): ";
            if (!rule) {
                failures.insert(what + "not registered");
            } else if (rule->IsFallback()) {
                failures.insert(what + "on the fallback tile");
            } else if (u.captioned && rule->style == "button" && !rule->Has("nocaption") && rule->Value("glyph").empty()) {
                failures.insert(what + "carries a caption under the layout's own");
            } else if (u.icon && rule->style == "button" && !rule->Has("nocaption") && rule->Value("glyph").empty()) {
                failures.insert(what + "a self-sizing button's icon carries words");
            }
        }
        EXPECT_TRUE(failures.empty()) << failures.size() << " problems, first: " << *failures.begin();
        for (const auto& f : failures) {
            ADD_FAILURE() << f;
        }
    }
};

TEST_F(LayoutImages, EveryImageOfTheDialogLayoutsHasARoleThatFitsItsControl)
{
    CGlobalResourceList list;
    AppendDialogLayoutTable(list);
    CheckImagesOf("dialogs", list, 500u);
}

TEST_F(LayoutImages, EveryImageOfTheInputChannelLayoutHasARoleThatFitsItsControl)
{
    CGlobalResourceList list;
    AppendInputChannelDetailLayoutTable(list);
    CheckImagesOf("inputchannel", list, 400u);
}

TEST_F(LayoutImages, EveryImageOfTheOutputDetailLayoutsHasARoleThatFitsItsControl)
{
    CGlobalResourceList list;
    AppendSubMixDetailLayoutTable(list);
    AppendMatrixDetailLayoutTable(list);
    AppendMastersDetailLayoutTable(list);
    CheckImagesOf("output details", list, 700u);
}

}  // namespace
