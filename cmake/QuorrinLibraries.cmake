# Each subsystem is a small library with explicit dependencies; quorrin_lib gathers every one of
# them, and the executable and the tests link it.

function(quorrin_subsystem name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_library(${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

quorrin_subsystem(quorrin_platform DIRS platform DEPS Threads::Threads)
quorrin_subsystem(quorrin_xml DIRS xml DEPS quorrin_platform PkgConfig::LIBXML2 PkgConfig::LIBXSLT)
quorrin_subsystem(quorrin_data DIRS data DEPS quorrin_xml)
# The run driver dispatches to the partner procedures, and these report through the run driver's
# journal and use delivery and photos, so the four form one library.
quorrin_subsystem(quorrin_core DIRS app delivery photos partners
  DEPS quorrin_data PkgConfig::CURL PkgConfig::GMIME PkgConfig::LIBZIP)

# Only the window sources see Qt.
quorrin_subsystem(quorrin_gui DIRS gui DEPS quorrin_core Qt6::Widgets)
set_target_properties(quorrin_gui PROPERTIES AUTOMOC ON)

add_library(quorrin_lib INTERFACE)
target_link_libraries(quorrin_lib INTERFACE quorrin_gui)

add_executable(quorrin ${PROJECT_SOURCE_DIR}/src/main.cpp)
target_link_libraries(quorrin PRIVATE quorrin_lib)

# The image tool's type map is a file of the source tree (so that a package can install it) and
# is built into the program, which writes it where the tool will read it.
set(type_map ${PROJECT_SOURCE_DIR}/src/photos/type.xml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${type_map})
file(READ ${type_map} QUORRIN_TYPE_MAP)
configure_file(${PROJECT_SOURCE_DIR}/src/photos/ImageToolTypeMap.cpp.in
  ${PROJECT_BINARY_DIR}/generated/ImageToolTypeMap.cpp @ONLY)
target_sources(quorrin_core PRIVATE ${PROJECT_BINARY_DIR}/generated/ImageToolTypeMap.cpp)
