#pragma once
// The system's growable array: a standard vector with the familiar index-based helpers.
// ARG is the type in which element values are passed.
#include <cstdio>
#include <stdexcept>
#include <type_traits>
#include <vector>

template <typename T, typename ARG = const T&>
class CArray : public std::vector<T>
{
public:
    typedef std::vector<T> MYBASE;

    CArray() {}
    CArray(const CArray& other) : MYBASE(other) {}
    CArray(CArray&& other) noexcept : MYBASE(std::move(other)) {}
    CArray& operator=(const CArray& other)
    {
        MYBASE::operator=(other);
        return *this;
    }
    CArray& operator=(CArray&& other) noexcept
    {
        MYBASE::operator=(std::move(other));
        return *this;
    }
    // Destroys every element in order, then frees the storage.
    ~CArray() { MYBASE::clear(); }

    // An index outside the array is a caller error: it is reported on standard output and the
    // reference returned is a scratch element, never storage outside the array.
    T& operator[](int index)
    {
        if (!InRange(index))
            return OutOfRange(index, "size = %d, max =  %d \n");
        return MYBASE::operator[](static_cast<size_t>(index));
    }
    // The constant form reports with one blank where the other has two, as the console always has.
    const T& operator[](int index) const
    {
        if (!InRange(index))
            return OutOfRange(index, "size = %d, max = %d \n");
        return MYBASE::operator[](static_cast<size_t>(index));
    }

    int GetSize() const { return static_cast<int>(MYBASE::size()); }
    int GetCount() const { return static_cast<int>(MYBASE::size()); }
    int GetUpperBound() const { return static_cast<int>(MYBASE::size()) - 1; }
    bool IsEmpty() const { return MYBASE::empty(); }
    void SetSize(int size)
    {
        MYBASE::resize(size > 0 ? static_cast<size_t>(size) : 0);
    }
    T* GetData() { return MYBASE::data(); }
    const T* GetData() const { return MYBASE::data(); }

    T& GetAt(int index) { return (*this)[index]; }
    const T& GetAt(int index) const { return (*this)[index]; }
    T& ElementAt(int index) { return (*this)[index]; }
    void SetAt(int index, ARG value) { (*this)[index] = value; }
    void SetAtGrow(int index, ARG value)
    {
        if (index < 0)
            return;
        if (static_cast<size_t>(index) >= MYBASE::size())
            MYBASE::resize(static_cast<size_t>(index) + 1);
        MYBASE::operator[](static_cast<size_t>(index)) = value;
    }
    // Appends; returns the new element's index.
    int Add(ARG value)
    {
        MYBASE::push_back(value);
        return static_cast<int>(MYBASE::size()) - 1;
    }
    int Append(const CArray& other)
    {
        int first = GetSize();
        MYBASE::insert(MYBASE::end(), other.begin(), other.end());
        return first;
    }
    void Copy(const CArray& other)
    {
        if (this != &other)
            MYBASE::operator=(other);
    }
    // Inserts count copies before index (appends when index is at or past the end).
    void InsertAt(int index, ARG value, int count = 1)
    {
        if (count <= 0)
            return;
        if (index < 0)
            index = 0;
        size_t at = static_cast<size_t>(index) > MYBASE::size() ? MYBASE::size() : static_cast<size_t>(index);
        MYBASE::insert(MYBASE::begin() + static_cast<std::ptrdiff_t>(at), static_cast<size_t>(count), value);
    }
    // Removes count elements from index; a range outside the array is cut to the array.
    void RemoveAt(int index, int count = 1)
    {
        if (index < 0 || count <= 0 || static_cast<size_t>(index) >= MYBASE::size())
            return;
        size_t end = static_cast<size_t>(index) + static_cast<size_t>(count);
        if (end > MYBASE::size())
            end = MYBASE::size();
        MYBASE::erase(MYBASE::begin() + index, MYBASE::begin() + static_cast<std::ptrdiff_t>(end));
    }
    void RemoveAll() { MYBASE::clear(); }

private:
    bool InRange(int index) const { return index >= 0 && static_cast<size_t>(index) < MYBASE::size(); }

    // Only an index at or past the end is reported; a negative one is not, but neither reads nor
    // writes outside the array.
    T& OutOfRange(int index, const char* report) const
    {
        if (index >= 0)
            printf(report, index, static_cast<int>(MYBASE::size()) - 1);
        return Scratch(std::is_default_constructible<T>());
    }
    static T& Scratch(std::true_type)
    {
        static thread_local T scratch;
        scratch = T();
        return scratch;
    }
    static T& Scratch(std::false_type) { throw std::out_of_range("CArray index out of range"); }
};
