#include <gtest/gtest.h>

#include <cstdarg>
#include <string>

#include "Array.h"
#include "StdStr.h"

typedef CStdStr<char> Str;

namespace
{
Str FormatViaV(const char* format, ...)
{
    Str s;
    va_list args;
    va_start(args, format);
    s.FormatV(format, args);
    va_end(args);
    return s;
}
}  // namespace

TEST(StdStr, LeftAndRightTable)
{
    const Str abc("abc");
    struct Case
    {
        int count;
        const char* left;
        const char* right;
    } cases[] = {{0, "", ""}, {2, "ab", "bc"}, {3, "abc", "abc"}, {5, "abc", "abc"}, {-1, "abc", ""}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(abc.Left(c.count), c.left) << c.count;
        EXPECT_EQ(abc.Right(c.count), c.right) << c.count;
    }
}

TEST(StdStr, MidInsertRemoveTrim)
{
    Str s("hello world");
    EXPECT_EQ(s.Mid(6, 3), "wor");
    EXPECT_EQ(s.Mid(6, 50), "world");
    EXPECT_EQ(s.Mid(11, 2), "");
    // A first position past the end, or before the start, never reads outside the text.
    EXPECT_EQ(s.Mid(40, 2), "");
    EXPECT_EQ(s.Mid(40), "");
    EXPECT_EQ(s.Mid(-3, 2), "he");
    EXPECT_EQ(s.Mid(3, -1), "");
    EXPECT_EQ(s.Mid(3), "lo world");
    EXPECT_EQ(s.Insert(5, ","), 12);
    EXPECT_EQ(s, "hello, world");
    EXPECT_EQ(s.Insert(99, "!"), 13);
    EXPECT_EQ(s, "hello, world!");
    EXPECT_EQ(s.Insert(0, static_cast<const char*>(nullptr)), 13);
    EXPECT_EQ(s.Remove('l'), 3);
    EXPECT_EQ(s, "heo, word!");
    Str t("  name \t\n");
    EXPECT_EQ(t.TrimRight(), "  name");
    EXPECT_EQ(t.TrimLeft(), "name");
}

TEST(StdStr, AssignFromOwnTextKeepsTail)
{
    Str s("abcdef");
    s = s.c_str() + 2;
    EXPECT_EQ(s, "cdef");
    s = s.c_str() + s.size();  // its terminating NUL
    EXPECT_EQ(s, "");
    s = "x";
    s = static_cast<const char*>(nullptr);
    EXPECT_TRUE(s.IsEmpty());
}

TEST(StdStr, ConstructFromStdStringStopsAtNul)
{
    std::string withNul("ab\0cd", 5);
    Str s(withNul);
    EXPECT_EQ(s.size(), 2u);
    EXPECT_EQ(s, "ab");
    Str fromNull(static_cast<const char*>(nullptr));
    EXPECT_TRUE(fromNull.empty());
}

TEST(StdStr, FormatAndFormatV)
{
    Str s;
    s.Format("%d", 42);
    EXPECT_EQ(s, "42");
    EXPECT_EQ(FormatViaV("%s-%05.1f", "x", 3.14159), "x-003.1");
    // A 6-character format whose output is 1,030 characters fits the reserve exactly.
    Str big = FormatViaV("%1030d", 7);
    EXPECT_EQ(big.size(), 1030u);
    EXPECT_EQ(big.back(), '7');
    // Longer output than the reserve is not cut and never overruns.
    Str bigger = FormatViaV("%5000d", 9);
    EXPECT_EQ(bigger.size(), 5000u);
    EXPECT_EQ(bigger.back(), '9');
    Str none = FormatViaV(nullptr);
    EXPECT_TRUE(none.empty());
    s.Format("%s", "");
    EXPECT_TRUE(s.empty());

    // The string's own text as an argument or as the format: short (held in the object) and long
    // (held on the heap, freed when the buffer grows).
    struct SelfCase
    {
        const char* start;
        bool asFormat;
        const char* expected;
    } selfCases[] = {
        {"abc", false, "<abc>"},
        {"a text long enough to live on the heap", false, "<a text long enough to live on the heap>"},
        {"%d apples", true, "3 apples"},
        {"a long format text that lives on the heap: %d apples", true, "a long format text that lives on the heap: 3 apples"},
    };
    for (const SelfCase& c : selfCases)
    {
        Str own(c.start);
        if (c.asFormat)
            own.Format(own.c_str(), 3);
        else
            own.Format("<%s>", own.c_str());
        EXPECT_EQ(own, c.expected) << c.start;
    }
}

TEST(StdStr, ToUpperChangesLettersOnly)
{
    Str s("pkg_2.tar");
    EXPECT_EQ(s.ToUpper(), "PKG_2.TAR");
    Str empty;
    EXPECT_EQ(empty.ToUpper(), "");
}

TEST(StdStr, GetBufRelBuf)
{
    Str s("ab");
    char* p = s.GetBuf(10);
    EXPECT_EQ(s.size(), 10u);
    strcpy(p, "xyz");
    s.RelBuf(-1);
    EXPECT_EQ(s, "xyz");
    s.GetBuf(0);
    s.RelBuf(2);
    EXPECT_EQ(s, "xy");
}

TEST(StdStr, FindReplaceCompare)
{
    Str s("a.b.c");
    EXPECT_EQ(s.Find('.'), 1);
    EXPECT_EQ(s.Find(".", 2), 3);
    EXPECT_EQ(s.ReverseFind('.'), 3);
    EXPECT_EQ(s.Find('z'), -1);
    EXPECT_EQ(s.Replace(".", "::"), 2);
    EXPECT_EQ(s, "a::b::c");
    EXPECT_EQ(Str("AbC").CompareNoCase("aBc"), 0);
    Str joined = Str("x") + "y" + Str("z");
    EXPECT_EQ(joined, "xyz");
}

TEST(StdStr, DestroysThroughBasePointer)
{
    // The virtual destructor lets an owner delete through a pointer to the string type.
    Str* s = new Str("text");
    delete s;
    SUCCEED();
}

TEST(Array, IndexInRangeAndOutOfRange)
{
    CArray<int, int> a;
    a.Add(1);
    a.Add(2);
    a.Add(3);
    testing::internal::CaptureStdout();
    EXPECT_EQ(a[2], 3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    testing::internal::CaptureStdout();
    int& outside = a[3];
    outside = 99;  // writes to scratch, never past the array
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "size = 3, max =  2 \n");
    EXPECT_EQ(a.GetSize(), 3);
    EXPECT_EQ(a[0] + a[1] + a[2], 6);

    // A negative index is not reported, and still touches nothing of the array.
    testing::internal::CaptureStdout();
    a[-1] = 5;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(a[0] + a[1] + a[2], 6);

    // The constant form reports with one blank before the last valid index.
    const CArray<int, int>& constant = a;
    testing::internal::CaptureStdout();
    (void)constant[3];
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "size = 3, max = 2 \n");
}

TEST(Array, MfcStyleMembers)
{
    CArray<Str, Str> a;
    EXPECT_EQ(a.Add(Str("one")), 0);
    EXPECT_EQ(a.Add(Str("three")), 1);
    a.InsertAt(1, Str("two"));
    ASSERT_EQ(a.GetSize(), 3);
    EXPECT_EQ(a[1], "two");
    a.RemoveAt(0);
    EXPECT_EQ(a[0], "two");
    a.RemoveAt(1, 10);
    EXPECT_EQ(a.GetSize(), 1);
    a.RemoveAt(5);
    EXPECT_EQ(a.GetSize(), 1);
    a.SetAtGrow(3, Str("four"));
    EXPECT_EQ(a.GetSize(), 4);
    EXPECT_EQ(a.GetUpperBound(), 3);
    CArray<Str, Str> b;
    b.Copy(a);
    EXPECT_EQ(b.Append(a), 4);
    EXPECT_EQ(b.GetSize(), 8);
    b.RemoveAll();
    EXPECT_TRUE(b.IsEmpty());
}
