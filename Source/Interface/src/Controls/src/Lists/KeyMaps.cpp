// The typing maps of the multi-line text box: per keyboard language, the UTF-8 text that a key
// symbol types. English follows a UK keyboard; Russian lays the ЙЦУКЕН letters on it and Japanese
// the JIS kana (in katakana, the same with and without Shift on the letter keys). Shift is already
// in the key symbol.

#include "MultiLineTextBox.h"

namespace
{
struct KeyRow
{
    int key;
    const char* text;
};

// Rows that every filled map has: control keys, and the characters that keep their UK meaning.
const KeyRow kCommonRows[] = {
    {DIKS_CANCEL, ""},  {DIKS_ESCAPE, "\t"}, {DIKS_INSERT, ""}, {DIKS_PAGE_UP, ""}, {DIKS_PAGE_DOWN, ""},
    {' ', " "},         {'!', "!"},          {'"', "\""},       {'$', "$"},         {'%', "%"},
    {'^', "^"},         {'&', "&"},          {'*', "*"},        {'(', "("},         {')', ")"},
    {'_', "_"},         {'+', "+"},          {'-', "-"},        {'=', "="},         {'\\', "\\"},
};

const KeyRow kRussianRows[] = {
    {DIKS_TAB, "\t"}, {'`', "ё"},  {'1', "1"},  {'2', "2"},  {'3', "3"},  {'4', "4"},  {'5', "5"},
    {'6', "6"},       {'7', "7"},  {'8', "8"},  {'9', "9"},  {'0', "0"},  {'q', "й"},  {'Q', "Й"},
    {'w', "ц"},       {'W', "Ц"},  {'e', "у"},  {'E', "У"},  {'r', "к"},  {'R', "К"},  {'t', "е"},
    {'T', "Е"},       {'y', "н"},  {'Y', "Н"},  {'u', "г"},  {'U', "Г"},  {'i', "ш"},  {'I', "Ш"},
    {'o', "щ"},       {'O', "Щ"},  {'p', "з"},  {'P', "З"},  {'[', "х"},  {'{', "Х"},  {']', "ъ"},
    {'}', "Ъ"},       {'a', "ф"},  {'A', "Ф"},  {'s', "ы"},  {'S', "Ы"},  {'d', "в"},  {'D', "В"},
    {'f', "а"},       {'F', "А"},  {'g', "п"},  {'G', "П"},  {'h', "р"},  {'H', "Р"},  {'j', "о"},
    {'J', "О"},       {'k', "л"},  {'K', "Л"},  {'l', "д"},  {'L', "Д"},  {';', "ж"},  {':', "Ж"},
    {'\'', "э"},      {'@', "Э"},  {'#', "\\"}, {'~', "\\"}, {'z', "я"},  {'Z', "Я"},  {'x', "ч"},
    {'X', "Ч"},       {'c', "с"},  {'C', "С"},  {'v', "м"},  {'V', "М"},  {'b', "и"},  {'B', "И"},
    {'n', "т"},       {'N', "Т"},  {'m', "ь"},  {'M', "Ь"},  {',', "б"},  {'<', "Б"},  {'.', "ю"},
    {'>', "Ю"},       {'/', "."},  {'?', "?"},  {'|', "|"},
};

const KeyRow kJapaneseRows[] = {
    {DIKS_TAB, "\t"}, {'`', "`"},  {'1', "ヌ"}, {'2', "フ"}, {'3', "ア"}, {'4', "ウ"}, {'5', "エ"},
    {'6', "オ"},      {'7', "ヤ"}, {'8', "ユ"}, {'9', "ヨ"}, {'0', "ワ"}, {'q', "タ"}, {'Q', "タ"},
    {'w', "テ"},      {'W', "テ"}, {'e', "イ"}, {'E', "イ"}, {'r', "ス"}, {'R', "ス"}, {'t', "カ"},
    {'T', "カ"},      {'y', "ン"}, {'Y', "ン"}, {'u', "ナ"}, {'U', "ナ"}, {'i', "ニ"}, {'I', "ニ"},
    {'o', "ラ"},      {'O', "ラ"}, {'p', "セ"}, {'P', "セ"}, {'[', "ヲ"}, {'{', "゜"}, {']', "゛"},
    {'}', "」"},      {'a', "チ"}, {'A', "チ"}, {'s', "ト"}, {'S', "ト"}, {'d', "シ"}, {'D', "シ"},
    {'f', "ハ"},      {'F', "ハ"}, {'g', "キ"}, {'G', "キ"}, {'h', "ク"}, {'H', "ク"}, {'j', "マ"},
    {'J', "マ"},      {'k', "ノ"}, {'K', "ノ"}, {'l', "リ"}, {'L', "リ"}, {';', "レ"}, {':', "レ"},
    {'\'', "ケ"},     {'@', "ケ"}, {'#', "ム"}, {'~', "ム"}, {'z', "ツ"}, {'Z', "ツ"}, {'x', "サ"},
    {'X', "サ"},      {'c', "ソ"}, {'C', "ソ"}, {'v', "ヒ"}, {'V', "ヒ"}, {'b', "コ"}, {'B', "コ"},
    {'n', "ミ"},      {'N', "ミ"}, {'m', "モ"}, {'M', "モ"}, {',', "ネ"}, {'<', "ネ"}, {'.', "ル"},
    {'>', "ル"},      {'/', "メ"}, {'?', "ロ"}, {'|', "|"},
};

template <size_t N>
void AddRows(std::map<int, CStdStr<char>>& map, const KeyRow (&rows)[N])
{
    for (const KeyRow& row : rows)
        map.emplace(row.key, CStdStr<char>(row.text));
}
}  // namespace

void CMultiLineTextBox::CreateEnglishMap()
{
    std::map<int, CStdStr<char>>& map = m_KeyMaps[0];
    map.emplace(DIKS_TAB, CStdStr<char>(""));
    AddRows(map, kCommonRows);
    for (int key = 32; key <= 126; ++key)
        map.emplace(key, CStdStr<char>(1, static_cast<char>(key)));
    // The two further characters of a UK keyboard, and the keys that type nothing.
    map.emplace(163, CStdStr<char>("£"));
    map.emplace(172, CStdStr<char>("¬"));
    map.emplace(DIKS_META, CStdStr<char>(""));
    map.emplace(DIKS_SUPER, CStdStr<char>(""));
}

void CMultiLineTextBox::CreateRussianMap()
{
    AddRows(m_KeyMaps[1], kCommonRows);
    AddRows(m_KeyMaps[1], kRussianRows);
}

void CMultiLineTextBox::CreateJapaneseMap()
{
    AddRows(m_KeyMaps[2], kCommonRows);
    AddRows(m_KeyMaps[2], kJapaneseRows);
}

CStdStr<char> CMultiLineTextBox::LookupMapping(int map, int key) const
{
    // A keyboard language outside the eight maps is answered like a map without the key.
    if (map >= 0 && map < kKeyMaps)
    {
        auto it = m_KeyMaps[map].find(key);
        if (it != m_KeyMaps[map].end())
            return it->second;
    }
    CStdStr<char> text;
    text.Format("0x%x", static_cast<unsigned>(key));
    return text;
}
