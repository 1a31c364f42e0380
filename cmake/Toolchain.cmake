set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Assertions stay on: they are cheap, and the tests run the binaries that players get.
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

# Designated initialisers that leave fields at their defaults are how templates are written here.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)

option(KOLVARIN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(KOLVARIN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    # The instrumented code draws false warnings, and the optimised build has already judged the real ones.
    add_compile_options(-Wno-error)
    add_link_options(-fsanitize=address,undefined)
endif()

# Precompiled headers halve the time of the sanitizer build. The optimised build does without them, so that it
# still finds missing includes and other tools can read its compile commands.
function(kolvarin_precompile target)
    if(KOLVARIN_SANITIZE)
        target_precompile_headers(${target} PRIVATE <algorithm> <map> <optional> <fmt/core.h>
                                  <engine/math/Random.h> <engine/scene/GameObject.h> <engine/time/Time.h> ${ARGN})
    endif()
endfunction()

# Precompiled headers are too large for the cache to be a gain.
find_program(CCACHE ccache)
if(CCACHE AND NOT KOLVARIN_SANITIZE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
