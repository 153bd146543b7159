#pragma once
// The system's string type: a standard string with the familiar text helpers. Operations that take
// a character pointer treat it as text ending at its first NUL; a null pointer is empty text.
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <locale>
#include <string>

template <typename CT>
class CStdStr : public std::basic_string<CT>
{
public:
    typedef std::basic_string<CT> MYBASE;
    typedef typename MYBASE::size_type size_type;

    CStdStr() {}
    CStdStr(const CStdStr& other) : MYBASE(other) {}
    CStdStr(CStdStr&& other) noexcept : MYBASE(std::move(other)) {}
    // Takes the characters up to, not including, the first NUL of the source.
    CStdStr(const MYBASE& source) : MYBASE(source.c_str()) {}
    CStdStr(const CT* text) : MYBASE(text ? text : EmptyText()) {}
    CStdStr(const CT* text, size_type count) : MYBASE(text ? MYBASE(text, count) : MYBASE()) {}
    CStdStr(size_type count, CT ch) : MYBASE(count, ch) {}
    virtual ~CStdStr() {}

    CStdStr& operator=(const CStdStr& other)
    {
        MYBASE::assign(other);
        return *this;
    }
    CStdStr& operator=(CStdStr&& other) noexcept
    {
        MYBASE::operator=(std::move(other));
        return *this;
    }
    CStdStr& operator=(const MYBASE& other)
    {
        MYBASE::assign(other.c_str());
        return *this;
    }
    // A pointer into the string's own text keeps the tail that starts there (copied first).
    CStdStr& operator=(const CT* text)
    {
        if (!text)
        {
            MYBASE::clear();
        }
        else if (text >= MYBASE::data() && text <= MYBASE::data() + MYBASE::size())
        {
            MYBASE tail(text);
            MYBASE::swap(tail);
        }
        else
        {
            MYBASE::assign(text);
        }
        return *this;
    }
    CStdStr& operator=(CT ch)
    {
        MYBASE::assign(1, ch);
        return *this;
    }

    CStdStr& operator+=(const CStdStr& other)
    {
        MYBASE::append(other);
        return *this;
    }
    CStdStr& operator+=(const MYBASE& other)
    {
        MYBASE::append(other);
        return *this;
    }
    CStdStr& operator+=(const CT* text)
    {
        if (text)
            MYBASE::append(text);
        return *this;
    }
    CStdStr& operator+=(CT ch)
    {
        MYBASE::push_back(ch);
        return *this;
    }

    int GetLength() const { return static_cast<int>(MYBASE::size()); }
    bool IsEmpty() const { return MYBASE::empty(); }
    void Empty() { MYBASE::clear(); }
    const CT* GetString() const { return MYBASE::c_str(); }
    CT GetAt(int index) const { return MYBASE::at(static_cast<size_type>(index)); }

    // Extends the string with NULs to at least minLength and returns a writable pointer to its
    // first character.
    CT* GetBuf(int minLength)
    {
        if (minLength > 0 && MYBASE::size() < static_cast<size_type>(minLength))
            MYBASE::resize(static_cast<size_type>(minLength), CT(0));
        return &(*this)[0];
    }
    // Sets the length; a negative value means the length of the NUL-terminated text in the buffer.
    void RelBuf(int newLength = -1)
    {
        if (newLength < 0)
            MYBASE::resize(std::char_traits<CT>::length(MYBASE::c_str()));
        else
            MYBASE::resize(static_cast<size_type>(newLength), CT(0));
    }
    CT* GetBuffer(int minLength) { return GetBuf(minLength); }
    void ReleaseBuffer(int newLength = -1) { RelBuf(newLength); }

    // Replaces the content with the printf-style formatting of the arguments. Formats once into
    // a reserve of the format's length + 1,024 characters; a longer text is formatted again into
    // a buffer of its own size, never past a buffer's end.
    void FormatV(const CT* format, va_list arguments);
    void Format(const CT* format, ...)
    {
        va_list arguments;
        va_start(arguments, format);
        FormatV(format, arguments);
        va_end(arguments);
    }
    void AppendFormat(const CT* format, ...)
    {
        CStdStr tail;
        va_list arguments;
        va_start(arguments, format);
        tail.FormatV(format, arguments);
        va_end(arguments);
        MYBASE::append(tail);
    }

    // The first count characters; a count at or above the length, or negative, gives all.
    CStdStr Left(int count) const
    {
        if (count < 0 || static_cast<size_type>(count) >= MYBASE::size())
            return *this;
        return CStdStr(MYBASE::substr(0, static_cast<size_type>(count)));
    }
    // The last count characters; a count at or above the length gives all, a negative one none.
    CStdStr Right(int count) const
    {
        if (count <= 0)
            return CStdStr();
        if (static_cast<size_type>(count) >= MYBASE::size())
            return *this;
        return CStdStr(MYBASE::substr(MYBASE::size() - static_cast<size_type>(count)));
    }
    // From first to the end; a first outside the string gives the empty string.
    CStdStr Mid(int first) const
    {
        if (first < 0)
            first = 0;
        if (static_cast<size_type>(first) >= MYBASE::size())
            return CStdStr();
        return CStdStr(MYBASE::substr(static_cast<size_type>(first)));
    }
    // count characters from first (fewer at the end of the string).
    CStdStr Mid(int first, int count) const
    {
        if (first < 0)
            first = 0;
        if (count <= 0 || static_cast<size_type>(first) >= MYBASE::size())
            return CStdStr();
        return CStdStr(MYBASE::substr(static_cast<size_type>(first), static_cast<size_type>(count)));
    }

    // Inserts before position (appends when position is at or past the end); returns the new length.
    int Insert(int position, const CT* text)
    {
        if (text)
        {
            if (position < 0)
                position = 0;
            if (static_cast<size_type>(position) < MYBASE::size())
                MYBASE::insert(static_cast<size_type>(position), text);
            else
                MYBASE::append(text);
        }
        return GetLength();
    }
    int Insert(int position, CT ch)
    {
        CT text[2] = {ch, CT(0)};
        if (ch == CT(0))
            return GetLength();
        return Insert(position, text);
    }
    // Removes every occurrence of ch; returns how many were removed.
    int Remove(CT ch)
    {
        size_type before = MYBASE::size();
        size_type out = 0;
        for (size_type i = 0; i < before; ++i)
        {
            if ((*this)[i] != ch)
                (*this)[out++] = (*this)[i];
        }
        MYBASE::resize(out);
        return static_cast<int>(before - out);
    }
    // Removes count characters from index; returns the new length.
    int Delete(int index, int count = 1)
    {
        if (index >= 0 && count > 0 && static_cast<size_type>(index) < MYBASE::size())
            MYBASE::erase(static_cast<size_type>(index), static_cast<size_type>(count));
        return GetLength();
    }
    // Replaces every occurrence of oldText by newText; returns the number of replacements.
    int Replace(const CT* oldText, const CT* newText)
    {
        if (!oldText || !*oldText)
            return 0;
        MYBASE from(oldText), to(newText ? newText : EmptyText());
        int replaced = 0;
        size_type at = 0;
        while ((at = MYBASE::find(from, at)) != MYBASE::npos)
        {
            MYBASE::replace(at, from.size(), to);
            at += to.size();
            ++replaced;
        }
        return replaced;
    }
    int Replace(CT oldCh, CT newCh)
    {
        int replaced = 0;
        for (auto& c : *this)
        {
            if (c == oldCh)
            {
                c = newCh;
                ++replaced;
            }
        }
        return replaced;
    }
    // Index of the first occurrence at or after start, -1 when absent.
    int Find(const CT* text, int start = 0) const
    {
        if (!text || start < 0)
            return -1;
        size_type at = MYBASE::find(text, static_cast<size_type>(start));
        return at == MYBASE::npos ? -1 : static_cast<int>(at);
    }
    int Find(CT ch, int start = 0) const
    {
        if (start < 0)
            return -1;
        size_type at = MYBASE::find(ch, static_cast<size_type>(start));
        return at == MYBASE::npos ? -1 : static_cast<int>(at);
    }
    int ReverseFind(CT ch) const
    {
        size_type at = MYBASE::rfind(ch);
        return at == MYBASE::npos ? -1 : static_cast<int>(at);
    }

    // White space as the classic locale knows it.
    CStdStr& TrimRight()
    {
        size_type end = MYBASE::size();
        while (end > 0 && IsSpace((*this)[end - 1]))
            --end;
        MYBASE::resize(end);
        return *this;
    }
    CStdStr& TrimLeft()
    {
        size_type start = 0;
        while (start < MYBASE::size() && IsSpace((*this)[start]))
            ++start;
        MYBASE::erase(0, start);
        return *this;
    }
    CStdStr& Trim()
    {
        TrimRight();
        return TrimLeft();
    }

    // Upper / lower case in place by the global locale's character classification.
    CStdStr& ToUpper()
    {
        if (MYBASE::empty())
            return *this;
        std::locale locale;
        for (auto& c : *this)
            c = std::toupper(c, locale);
        return *this;
    }
    CStdStr& ToLower()
    {
        if (MYBASE::empty())
            return *this;
        std::locale locale;
        for (auto& c : *this)
            c = std::tolower(c, locale);
        return *this;
    }
    CStdStr& MakeUpper() { return ToUpper(); }
    CStdStr& MakeLower() { return ToLower(); }

    int Compare(const CT* text) const { return MYBASE::compare(text ? text : EmptyText()); }
    int CompareNoCase(const CT* text) const
    {
        CStdStr a(*this), b(text);
        a.ToLower();
        b.ToLower();
        return a.MYBASE::compare(b);
    }

private:
    static const CT* EmptyText()
    {
        static const CT empty[1] = {CT(0)};
        return empty;
    }
    static bool IsSpace(CT c) { return std::isspace(c, std::locale::classic()); }
};

template <>
inline void CStdStr<char>::FormatV(const char* format, va_list arguments)
{
    if (!format)
    {
        // Nothing to format: the string becomes empty.
        MYBASE::clear();
        return;
    }
    const int reserve = static_cast<int>(std::strlen(format)) + 1024;
    va_list again;
    va_copy(again, arguments);
    // The format or an argument may be this string's own text (s.Format("%s!", s.c_str())):
    // formatting into our own buffer would overwrite or free it while it is read. Format into a
    // buffer of its own and take that over at the end.
    CStdStr result;
    char* buffer = result.GetBuf(reserve);
    int written = std::vsnprintf(buffer, static_cast<size_t>(reserve), format, arguments);
    if (written >= reserve)
    {
        buffer = result.GetBuf(written + 1);
        std::vsnprintf(buffer, static_cast<size_t>(written) + 1, format, again);
    }
    va_end(again);
    if (written < 0)
    {
        MYBASE::clear();
        return;
    }
    result.RelBuf(-1);
    MYBASE::swap(result);
}

template <typename CT>
inline CStdStr<CT> operator+(const CStdStr<CT>& a, const CStdStr<CT>& b)
{
    CStdStr<CT> result(a);
    result += b;
    return result;
}
template <typename CT>
inline CStdStr<CT> operator+(const CStdStr<CT>& a, const CT* b)
{
    CStdStr<CT> result(a);
    result += b;
    return result;
}
template <typename CT>
inline CStdStr<CT> operator+(const CT* a, const CStdStr<CT>& b)
{
    CStdStr<CT> result(a);
    result += b;
    return result;
}
template <typename CT>
inline CStdStr<CT> operator+(const CStdStr<CT>& a, CT b)
{
    CStdStr<CT> result(a);
    result += b;
    return result;
}

typedef CStdStr<char> CStdStringA;
