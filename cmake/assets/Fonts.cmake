# Each typeface becomes a sheet of glyphs, which is packed into the atlas as "fonts/<name>", and a table of them.
pkg_check_modules(FontLibraries REQUIRED IMPORTED_TARGET SDL2_ttf SDL2_image fontconfig)

file(GLOB font_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/assets/fonts/*.cpp)
add_executable(bake-fonts ${font_sources})
target_include_directories(bake-fonts PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(bake-fonts PRIVATE PkgConfig::FontLibraries fmt::fmt tomlplusplus::tomlplusplus)
set_target_properties(bake-fonts PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)

set(font_sheet_dir ${PROJECT_BINARY_DIR}/pictures/fonts)
set(font_sheets)
set(font_tables)
foreach(typeface bold extra-bold korean japanese)
    list(APPEND font_sheets ${font_sheet_dir}/${typeface}.png)
    kolvarin_add_picture(fonts/${typeface} ${font_sheet_dir}/${typeface}.png)
    list(APPEND font_tables ${KOLVARIN_DATA_DIR}/fonts/${typeface}.glyphs)
endforeach()

set(text_dir ${PROJECT_SOURCE_DIR}/assets/text)
add_custom_command(OUTPUT ${font_sheets} ${font_tables}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${font_sheet_dir} ${KOLVARIN_DATA_DIR}/fonts
    COMMAND bake-fonts ${text_dir} ${font_sheet_dir} ${KOLVARIN_DATA_DIR}/fonts
    DEPENDS bake-fonts ${text_dir}/korean.toml ${text_dir}/japanese.toml
    COMMENT "Baking the fonts")

add_custom_target(fonts DEPENDS ${font_sheets} ${font_tables})
add_dependencies(assets fonts)
