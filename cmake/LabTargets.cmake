# Shared build rules of the two programs. Each program is its own static
# library (everything but main.cpp), its executable and its tests; the little
# both need (the font mapping and the form kit) is a static library of its own,
# common/.

# Fonts are taken from Debian's font packages at build time and compiled into
# the program, so the pixel-exact layouts measure the same on every machine.
set(LAB_FONT_FILES
  /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-Italic.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-BoldItalic.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSerif-Italic.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSerif-BoldItalic.ttf
  /usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf
  /usr/share/fonts/truetype/liberation2/LiberationMono-Bold.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
)

# common/: what both programs share - the font mapping and the form kit
# (common/formkit/: builders, 3-D labels, picture and shape buttons, panels,
# bevels, the clock strip, key filters). Every folder of it that holds a
# header is on the public include path, so its headers go by file name.
file(GLOB_RECURSE common_srcs CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/common/*.cpp ${PROJECT_SOURCE_DIR}/common/*.h)
list(FILTER common_srcs EXCLUDE REGEX "/tests/")
add_library(lab_common STATIC ${common_srcs})
set(common_incs ${PROJECT_SOURCE_DIR}/common)
foreach(f ${common_srcs})
  get_filename_component(d ${f} DIRECTORY)
  list(APPEND common_incs ${d})
endforeach()
list(REMOVE_DUPLICATES common_incs)
target_include_directories(lab_common PUBLIC ${common_incs})
# Qt6::GuiPrivate: the program lowers its own scale on small screens
# (screenfit.cpp); Qt offers that only through its private high-DPI class.
target_link_libraries(lab_common PUBLIC Qt6::Widgets PRIVATE Qt6::GuiPrivate)
# The journal's result sheet goes to a printer (common/journal/).
target_link_libraries(lab_common PRIVATE Qt6::PrintSupport)
target_compile_options(lab_common PRIVATE -Wall -Wextra)
# The version, from project() in the top CMakeLists.txt, as a generated header.
configure_file(${PROJECT_SOURCE_DIR}/common/labversion.h.in ${CMAKE_BINARY_DIR}/generated/labversion.h @ONLY)
target_include_directories(lab_common PUBLIC ${CMAKE_BINARY_DIR}/generated)

# common/tests/tst_*.cpp: tests of the shared code, one executable each.
# They run in a folder of their own and keep the journal there, never in
# the user's home.
file(GLOB common_tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/common/tests/tst_*.cpp)
foreach(t ${common_tests})
  get_filename_component(tn ${t} NAME_WE)
  add_executable(common_${tn} ${t})
  target_link_libraries(common_${tn} PRIVATE lab_common Qt6::Test)
  add_test(NAME common_${tn} COMMAND common_${tn})
  set_tests_properties(common_${tn} PROPERTIES TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime;SS7LABS_JOURNAL=${CMAKE_BINARY_DIR}/journal-of-tests;${LAB_TEST_ENV}")
endforeach()

# tools/testkit/: what the GUI tests of both programs share (the seeded
# monkey that pokes at windows, comparison with reference renderings).
add_library(lab_testkit STATIC
  ${PROJECT_SOURCE_DIR}/tools/testkit/monkey.cpp ${PROJECT_SOURCE_DIR}/tools/testkit/monkey.h
  ${PROJECT_SOURCE_DIR}/tools/testkit/references.cpp ${PROJECT_SOURCE_DIR}/tools/testkit/references.h
  ${PROJECT_SOURCE_DIR}/tools/testkit/clicks.cpp ${PROJECT_SOURCE_DIR}/tools/testkit/clicks.h)
target_include_directories(lab_testkit PUBLIC ${PROJECT_SOURCE_DIR}/tools/testkit)
target_link_libraries(lab_testkit PUBLIC Qt6::Widgets Qt6::Test)
target_compile_options(lab_testkit PRIVATE -Wall -Wextra)

# lab_add_program(<name>)
#   <name>/**/*.cpp, *.h (not tests/, pictures/) : sources of <name>_core
#   <name>/src/main.cpp                          : the executable's entry
#   <name>/**/<data file>                        : resource ":/<path under <name>>"
#   <name>/tests/tst_*.cpp                       : one Qt Test executable each
function(lab_add_program name)
  set(dir ${PROJECT_SOURCE_DIR}/${name})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
    ${dir}/*.cpp ${dir}/*.h)
  # soundmodule/ is a module of its own, loaded at run time (isuplab).
  list(FILTER srcs EXCLUDE REGEX "/tests/|/pictures/|/soundmodule/")
  list(FILTER srcs EXCLUDE REGEX "/src/main\\.cpp$")
  add_library(${name}_core STATIC ${srcs})
  # Every folder that holds a header is on the include path, so a header is
  # named by its file name wherever it lives (and survives a move).
  set(incs ${dir})
  foreach(f ${srcs})
    get_filename_component(d ${f} DIRECTORY)
    list(APPEND incs ${d})
  endforeach()
  list(REMOVE_DUPLICATES incs)
  target_include_directories(${name}_core PUBLIC ${incs})
  target_link_libraries(${name}_core PUBLIC lab_common Qt6::Widgets)
  target_compile_options(${name}_core PUBLIC -Wall -Wextra)

  # Pictures and texts compiled in. Every data file under the program's
  # folder (not its sources, tests or scripts) becomes the resource named by
  # its path there, so a window folder's texts/ and pictures/ are found as
  # ":/<folder>/texts/..." and ":/<folder>/pictures/...". The *.cpp files in
  # a pictures/ folder are the pictures' definitions, compiled into the
  # picture toolkit (tools/picturekit), never into the program.
  file(GLOB_RECURSE data CONFIGURE_DEPENDS ${dir}/*)
  list(FILTER data EXCLUDE REGEX "/tests/|/CMakeLists\\.txt$|\\.(cpp|h|py|sh|dic|md)$")
  set(res)
  foreach(f ${data})
    file(RELATIVE_PATH rel ${dir} ${f})
    set_source_files_properties(${f} PROPERTIES QT_RESOURCE_ALIAS ${rel})
    list(APPEND res ${f})
  endforeach()
  if(res)
    qt_add_resources(${name}_core ${name}_data PREFIX / FILES ${res})
  endif()
  foreach(f ${LAB_FONT_FILES})
    get_filename_component(base ${f} NAME)
    set_source_files_properties(${f} PROPERTIES QT_RESOURCE_ALIAS ${base})
  endforeach()
  qt_add_resources(${name}_core ${name}_fonts PREFIX /fonts FILES ${LAB_FONT_FILES})

  qt_add_executable(${name} ${dir}/src/main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_core)

  file(GLOB tests CONFIGURE_DEPENDS ${dir}/tests/*.cpp)
  list(FILTER tests EXCLUDE REGEX "/testutil\\.cpp$")
  set(util)
  if(EXISTS ${dir}/tests/testutil.cpp)
    set(util ${dir}/tests/testutil.cpp)
  endif()
  foreach(t ${tests})
    get_filename_component(tn ${t} NAME_WE)
    add_executable(${name}_${tn} ${t} ${util})
    target_include_directories(${name}_${tn} PRIVATE ${dir}/tests)
    # Tests that keep reference data find (and may renew) it in the sources.
    target_compile_definitions(${name}_${tn} PRIVATE SOURCE_TESTS_DIR="${dir}/tests")
    target_link_libraries(${name}_${tn} PRIVATE ${name}_core lab_testkit Qt6::Test)
    add_test(NAME ${name}_${tn} COMMAND ${name}_${tn})
    set_tests_properties(${name}_${tn} PROPERTIES
      WORKING_DIRECTORY $<TARGET_FILE_DIR:${name}>
      TIMEOUT 600
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime;SS7LABS_JOURNAL=${CMAKE_BINARY_DIR}/journal-of-tests;${LAB_TEST_ENV}")
  endforeach()
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/xdg-runtime)
  file(CHMOD ${CMAKE_BINARY_DIR}/xdg-runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()
