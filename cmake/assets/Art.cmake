# Renders each SVG file under assets/art, and packs the pictures into the pages of the atlas.

find_package(PNG REQUIRED)
find_program(KOLVARIN_RSVG_CONVERT rsvg-convert REQUIRED)

file(GLOB packer_sources CONFIGURE_DEPENDS tools/assets/atlas/*.cpp)
add_executable(pack-atlas ${packer_sources})
target_link_libraries(pack-atlas PRIVATE fmt::fmt PNG::PNG PkgConfig::zstd)
set_target_properties(pack-atlas PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)

# Puts a PNG file that the build makes into the atlas. A third argument is the SVG file that gives its bounds.
function(kolvarin_add_picture name png)
    set_property(GLOBAL APPEND_STRING PROPERTY KOLVARIN_PICTURE_LIST "${name}\t${png}\t${ARGN}\n")
    set_property(GLOBAL APPEND PROPERTY KOLVARIN_PICTURE_FILES ${png})
endfunction()

function(kolvarin_render_drawings)
    set(art ${PROJECT_SOURCE_DIR}/assets/art)
    file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${art} ${art}/*.svg)
    foreach(drawing IN LISTS drawings)
        cmake_path(REMOVE_EXTENSION drawing LAST_ONLY OUTPUT_VARIABLE name)
        set(png ${PROJECT_BINARY_DIR}/art/${name}.png)
        cmake_path(GET png PARENT_PATH folder)
        file(MAKE_DIRECTORY ${folder})
        add_custom_command(
            OUTPUT ${png}
            COMMAND ${KOLVARIN_RSVG_CONVERT} --output ${png} ${art}/${drawing}
            DEPENDS ${art}/${drawing}
            COMMENT "Rendering art/${drawing}"
            VERBATIM)
        kolvarin_add_picture(${name} ${png} ${art}/${drawing})
    endforeach()
endfunction()

function(kolvarin_pack_atlas)
    get_property(lines GLOBAL PROPERTY KOLVARIN_PICTURE_LIST)
    get_property(files GLOBAL PROPERTY KOLVARIN_PICTURE_FILES)
    set(list ${PROJECT_BINARY_DIR}/art/pictures.txt)
    file(GENERATE OUTPUT ${list} CONTENT "${lines}")
    add_custom_command(
        OUTPUT ${KOLVARIN_DATA_DIR}/art/atlas.txt
        COMMAND pack-atlas ${list} ${KOLVARIN_DATA_DIR}
        DEPENDS pack-atlas ${list} ${files}
        COMMENT "Packing the atlas"
        VERBATIM)
    add_custom_target(atlas DEPENDS ${KOLVARIN_DATA_DIR}/art/atlas.txt)
    add_dependencies(assets atlas)
endfunction()

kolvarin_render_drawings()
# Later steps add pictures of their own.
cmake_language(DEFER CALL kolvarin_pack_atlas)
