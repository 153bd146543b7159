# The localised string table: texts by string ID in eight languages, fall-back to English, and the
# font file, size and weight of each language.

set(_strings_dir ${CMAKE_CURRENT_LIST_DIR})

peltoset_library(StringTable
  SOURCES
    ${_strings_dir}/src/UTF8StringTable.cpp
    ${_strings_dir}/src/UTF8TextMapEnglish.cpp
    ${_strings_dir}/src/UTF8TextMapRussian.cpp
    ${_strings_dir}/src/UTF8TextMapJapanese.cpp
    ${_strings_dir}/src/UTF8TextMapSimplifiedChinese.cpp
    ${_strings_dir}/src/UTF8TextMapGerman.cpp
    ${_strings_dir}/src/UTF8TextMapSpanish.cpp
    ${_strings_dir}/src/UTF8TextMapKorean.cpp
    ${_strings_dir}/src/UTF8TextMapArabic.cpp
  PUBLIC_INCLUDE ${_strings_dir}/src
  DEPS InterfaceTemplates)

# The language sample: one text of each language drawn with its own font into a PNG.
peltoset_program(peltoset_language_sample
  SOURCES
    ${_strings_dir}/tools/RenderLanguageSample.cpp
    ${_strings_dir}/tools/TextRaster.cpp
  DEPS StringTable Freetype::Freetype PNG::PNG)
target_include_directories(peltoset_language_sample PRIVATE ${_strings_dir}/tools)
target_compile_definitions(peltoset_language_sample PRIVATE PELTOSET_DATA_DIR="${PELTOSET_DATA_DIR}")

peltoset_test(StringTableTests LABEL Resources
  SOURCES
    ${_strings_dir}/tests/StringTableTests.cpp
    ${_strings_dir}/tests/StringTableFontTests.cpp
    ${_strings_dir}/tests/StringTableRowsTests.cpp
  DEPS StringTable)

peltoset_test(StringTableGlyphTests LABEL Resources
  SOURCES
    ${_strings_dir}/tests/GlyphCoverageTests.cpp
    ${_strings_dir}/tools/TextRaster.cpp
  DEPS StringTable Freetype::Freetype PNG::PNG)
target_include_directories(StringTableGlyphTests PRIVATE ${_strings_dir}/tools)
# The fonts are checked where the programs find them: in the data folder that the build prepares.
add_dependencies(StringTableGlyphTests ImageData)

peltoset_test(LanguageSampleTests LABEL Resources
  SOURCES ${_strings_dir}/tests/LanguageSampleTests.cpp
  DEPS PNG::PNG)
add_dependencies(LanguageSampleTests peltoset_language_sample ImageData)
