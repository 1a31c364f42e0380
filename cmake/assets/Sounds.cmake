# Renders the sound recipes and the scores into the data folder, one command a file.

# The system's own interpreter: a version manager's shim takes longer to start than a sound takes to make.
set(Python3_ROOT_DIR /usr)
find_package(Python3 3.10 REQUIRED COMPONENTS Interpreter)
foreach(tool sox abc2midi mftext fluidsynth)
    find_program(KOLVARIN_${tool} ${tool} REQUIRED)
    mark_as_advanced(KOLVARIN_${tool})
endforeach()
find_file(KOLVARIN_SOUND_FONT FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

# Builds each assets/<pattern> into a WAV file at the same place under the data folder, and appends those to `outputs`.
function(kolvarin_render_audio outputs pattern script shared_input)
    set(assets ${PROJECT_SOURCE_DIR}/assets)
    set(tools ${PROJECT_SOURCE_DIR}/tools/assets)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${assets} ${assets}/${pattern})
    foreach(source IN LISTS sources)
        cmake_path(REPLACE_EXTENSION source .wav OUTPUT_VARIABLE wave)
        add_custom_command(
            OUTPUT ${KOLVARIN_DATA_DIR}/${wave}
            COMMAND Python3::Interpreter -B ${tools}/${script} ${assets}/${source} ${shared_input}
                    ${KOLVARIN_DATA_DIR}/${wave}
            DEPENDS ${assets}/${source} ${shared_input} ${tools}/${script} ${tools}/mixing.py
            COMMENT "Rendering ${source}"
            VERBATIM)
        list(APPEND ${outputs} ${KOLVARIN_DATA_DIR}/${wave})
    endforeach()
    set(${outputs} ${${outputs}} PARENT_SCOPE)
endfunction()

set(audio_files)
kolvarin_render_audio(audio_files music/*.abc build_music.py ${KOLVARIN_SOUND_FONT})
kolvarin_render_audio(audio_files sounds/*.recipe build_sound.py ${PROJECT_SOURCE_DIR}/assets/sounds/blocks.txt)
configure_file(${PROJECT_SOURCE_DIR}/assets/music/NOTICE.txt ${KOLVARIN_DATA_DIR}/licences/sound-font.txt COPYONLY)

add_custom_target(sounds DEPENDS ${audio_files})
add_dependencies(assets sounds)
