# The window's icon. The desktop's menu is given the drawing itself, on installing.
find_program(KOLVARIN_RSVG_CONVERT rsvg-convert REQUIRED)

add_custom_command(OUTPUT ${KOLVARIN_DATA_DIR}/icon.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KOLVARIN_DATA_DIR}
    COMMAND ${KOLVARIN_RSVG_CONVERT} --width 128 --height 128 --output ${KOLVARIN_DATA_DIR}/icon.png
            ${PROJECT_SOURCE_DIR}/assets/icon.svg
    DEPENDS ${PROJECT_SOURCE_DIR}/assets/icon.svg
    COMMENT "Rendering the icon")

add_custom_target(icon DEPENDS ${KOLVARIN_DATA_DIR}/icon.png)
add_dependencies(assets icon)
