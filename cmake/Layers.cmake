# Makes a library of every source under `folder`, whose headers are included as "name/...".
#
# Each layer gets an include root that holds nothing but a link to its own folder. A layer can therefore
# only include the layers that it links to, and an include that runs the wrong way fails to build.
function(kolvarin_layer name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})

    set(root ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${name} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${root})
    kolvarin_precompile(${name})
endfunction()
