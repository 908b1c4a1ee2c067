# What every library of ours shares, also when a folder of src/ is built on
# its own (tests/windows/).
get_filename_component(KELVOR_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/../src ABSOLUTE)

# The warnings every target of ours is built with.
add_library(kelvor_warnings INTERFACE)
target_compile_options(kelvor_warnings INTERFACE -Wall -Wextra -Wpedantic)

# Each folder under src/ is a library whose headers are included as
# "folder/header.h" through an include root of its own: a library sees the
# headers of the libraries it links and no others, so an include against the
# direction of the layers does not build.
function(kelvor_layer_includes target)
    file(RELATIVE_PATH folder ${KELVOR_SOURCE_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()
