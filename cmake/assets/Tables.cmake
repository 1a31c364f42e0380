# Clips, effects, texts and tuning are read as they are written, so they are only copied.
file(GLOB_RECURSE tables CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets
     assets/clips/*.toml assets/effects/*.toml assets/text/*.toml assets/tuning/*.toml)

set(copied_tables)
foreach(table IN LISTS tables)
    add_custom_command(OUTPUT ${KOLVARIN_DATA_DIR}/${table}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/${table} ${KOLVARIN_DATA_DIR}/${table}
        DEPENDS ${PROJECT_SOURCE_DIR}/assets/${table})
    list(APPEND copied_tables ${KOLVARIN_DATA_DIR}/${table})
endforeach()

add_custom_target(tables DEPENDS ${copied_tables})
add_dependencies(assets tables)
