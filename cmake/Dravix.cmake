# Helpers shared by the project's CMake files.

# Adds every source of the calling folder to TARGET. Each subsystem folder
# calls this from its own CMakeLists.txt, so a new file needs no edit elsewhere.
function(dravix_add_folder_sources TARGET)
  file(GLOB _src CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp"
       "${CMAKE_CURRENT_SOURCE_DIR}/*.h"
       "${CMAKE_CURRENT_SOURCE_DIR}/*.qrc")
  if(_src)
    target_sources(${TARGET} PRIVATE ${_src})
  endif()
endfunction()

# Adds every direct subfolder of the calling folder that has a CMakeLists.txt.
function(dravix_add_subfolders)
  file(GLOB _children LIST_DIRECTORIES true "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT _children)
  foreach(_child IN LISTS _children)
    if(IS_DIRECTORY "${_child}" AND EXISTS "${_child}/CMakeLists.txt")
      add_subdirectory("${_child}")
    endif()
  endforeach()
endfunction()

# Compiles every image under DIR into TARGET's resources under PREFIX, keeping
# their paths below DIR, through a resource file NAME.qrc written into the
# build folder. Both libraries compile the one folder of toolbox images so.
# ALIASES name=file ... gives a file under DIR a second name.
function(dravix_add_image_folder TARGET NAME PREFIX DIR)
  cmake_parse_arguments(A "" "" "ALIASES" ${ARGN})
  file(GLOB_RECURSE _images CONFIGURE_DEPENDS RELATIVE "${DIR}" "${DIR}/*.png" "${DIR}/*.PNG")
  list(SORT _images)
  set(_qrc "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"${PREFIX}\">\n")
  foreach(_image IN LISTS _images)
    string(APPEND _qrc "    <file alias=\"${_image}\">${DIR}/${_image}</file>\n")
  endforeach()
  foreach(_alias IN LISTS A_ALIASES)
    string(REPLACE "=" ";" _pair "${_alias}")
    list(GET _pair 0 _name)
    list(GET _pair 1 _image)
    string(APPEND _qrc "    <file alias=\"${_name}\">${DIR}/${_image}</file>\n")
  endforeach()
  string(APPEND _qrc "</qresource>\n</RCC>\n")
  set(_file "${CMAKE_CURRENT_BINARY_DIR}/${NAME}.qrc")
  file(CONFIGURE OUTPUT "${_file}" CONTENT "${_qrc}" @ONLY)
  target_sources(${TARGET} PRIVATE "${_file}")
endfunction()
