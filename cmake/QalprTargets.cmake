# Helpers shared by every folder's CMakeLists.

# Test cases a process runs before it ends: each process pays the sanitizers' start-up, the loading
# of a large program and its static set-up once, so a few dozen cases share one.
set(QALPR_TESTS_PER_PROCESS 24 CACHE STRING "Test cases a test process runs, at most")

# qalpr_add_tests(<name> SOURCES <files...> LIBS <targets...> [ALONE <filter>...] [COST <seconds>]
#                 [SETUP <filter>] [PER_PROCESS <n>] [ENVIRONMENT <var=value>...])
# One GoogleTest executable per target's tests/ folder. Its cases run as CTest tests
# "<name>.<i>of<n>", each a shard of the program (GoogleTest's own sharding), so a failure names its
# shard and the output names the case. A filter in ALONE (e.g. "Kill.*") runs as a test of its own,
# "<name>.<filter>", in a process of its own: cases that fork, kill or need a process to themselves,
# and long ones that should start first. COST is the ALONE tests' expected seconds: CTest starts the
# costliest first, so a long test runs beside the rest rather than after them. SETUP names the cases
# that make what the others start from: they run first, in a process of their own. PER_PROCESS
# overrides QALPR_TESTS_PER_PROCESS for a program of long cases.
function(qalpr_add_tests name)
  if(NOT QALPR_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "COST;SETUP;PER_PROCESS" "SOURCES;LIBS;ALONE;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/testing/main/leak_suppressions.cpp
    ${PROJECT_SOURCE_DIR}/testing/main/user_folders.cpp)
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)

  set(cases 0)
  foreach(source ${T_SOURCES})
    file(STRINGS ${source} found REGEX "^(TEST|TEST_F|TEST_P|TYPED_TEST)\\(")
    list(LENGTH found n)
    math(EXPR cases "${cases} + ${n}")
  endforeach()
  set(environment "QALPR_SOURCE_DIR=${PROJECT_SOURCE_DIR}" ${T_ENVIRONMENT})
  set(per_process ${QALPR_TESTS_PER_PROCESS})
  if(T_PER_PROCESS)
    set(per_process ${T_PER_PROCESS})
  endif()

  set(excluded "")
  set(required "")
  if(T_SETUP)
    add_test(NAME ${name}.setup COMMAND ${name} --gtest_brief=1 --gtest_filter=${T_SETUP})
    set_tests_properties(${name}.setup PROPERTIES ENVIRONMENT "${environment}" FIXTURES_SETUP ${name}.setup)
    set(required ${name}.setup)
    string(APPEND excluded ":${T_SETUP}")
  endif()
  foreach(filter ${T_ALONE})
    string(REGEX REPLACE "[^A-Za-z0-9_]+" "" label "${filter}")
    add_test(NAME ${name}.${label} COMMAND ${name} --gtest_brief=1 --gtest_filter=${filter})
    set_tests_properties(${name}.${label} PROPERTIES ENVIRONMENT "${environment}" FIXTURES_REQUIRED "${required}")
    if(T_COST)
      set_tests_properties(${name}.${label} PROPERTIES COST ${T_COST})
    endif()
    string(APPEND excluded ":${filter}")
  endforeach()
  if(excluded)
    string(SUBSTRING "${excluded}" 1 -1 excluded)
    set(filter "--gtest_filter=-${excluded}")
  else()
    set(filter "--gtest_filter=*")
  endif()

  math(EXPR shards "(${cases} + ${per_process} - 1) / ${per_process}")
  if(shards LESS 1)
    set(shards 1)
  endif()
  foreach(i RANGE 1 ${shards})
    math(EXPR index "${i} - 1")
    add_test(NAME ${name}.${i}of${shards} COMMAND ${name} --gtest_brief=1 ${filter})
    set_tests_properties(${name}.${i}of${shards} PROPERTIES
      ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}"
      FIXTURES_REQUIRED "${required}")
  endforeach()
endfunction()

# The demo company as the README's main job leaves it: the host's demo run as scripts/demo.sh runs
# it, with its default folder name from a fresh current folder (test host.demo, host/CMakeLists.txt).
# A test that reads it takes the CTest fixture "demo_company" and finds the folder in the
# environment variable QALPR_DEMO_COMPANY: qalpr_reads_demo_company(<tests...>) gives it both.
set(QALPR_DEMO_FOLDER ${CMAKE_BINARY_DIR}/readme-demo)
set(QALPR_DEMO_COMPANY ${QALPR_DEMO_FOLDER}/demo-company)
function(qalpr_reads_demo_company)
  set_property(TEST ${ARGN} APPEND PROPERTY FIXTURES_REQUIRED demo_company)
  set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT "QALPR_DEMO_COMPANY=${QALPR_DEMO_COMPANY}")
endfunction()

# qalpr_add_benchmark(<name> SOURCES <files...> LIBS <targets...> [ONCE <filter>])
# Every benchmark gets the test <name>.once, which runs its cases a single round each
# (QALPR_BENCH_ONCE; a case timed by its own count of rounds, one), failing when a case reports an
# error (the product's output did not hold beside its anchor). ONCE: the cases it runs, when not
# all of them (a case that grows its data, its smallest size). A case that needs a PostgreSQL
# server skips without one. Benchmarks build in the release preset only, so CI's tests never run it.
function(qalpr_add_benchmark name)
  if(NOT QALPR_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(B "" "ONCE" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  # The rounds and paired runs of testing/bench, header only, as a test sees testing/.
  set_target_properties(${name} PROPERTIES QALPR_SEES testing)
  if(NOT B_ONCE)
    set(B_ONCE ".")
  endif()
  if(QALPR_TESTS)
    add_test(NAME ${name}.once COMMAND ${name} --benchmark_filter=${B_ONCE} --benchmark_min_time=0.000001)
    set_tests_properties(${name}.once PROPERTIES ENVIRONMENT "QALPR_BENCH_ONCE=1"
                         FAIL_REGULAR_EXPRESSION "ERROR OCCURRED"
                         SKIP_REGULAR_EXPRESSION "QALPR_PG_URL is not set" LABELS benchmark TIMEOUT 1800)
  endif()
endfunction()

# Unity (jumbo) builds: a target's sources compiled in batches of QALPR_UNITY_BATCH files, each batch
# one translation unit, so the large shared headers are read and their inline code compiled once per
# batch instead of once per file. tools/unity_groups.py puts no two files that declare the same
# file-local name in one batch; files in QALPR_UNITY_ALONE (paths from the source folder) are
# compiled on their own.
option(QALPR_UNITY "Compile each target's sources in batches (unity build)" ON)
set(QALPR_UNITY_BATCH 12 CACHE STRING "Source files a unity batch holds, at most")
find_package(Python3 COMPONENTS Interpreter)

function(qalpr_unity target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(folder ${target} SOURCE_DIR)
  set(files "")
  foreach(source ${sources})
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    if(NOT IS_ABSOLUTE ${source})
      set(source ${folder}/${source})
    endif()
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
    if(relative IN_LIST QALPR_UNITY_ALONE)
      set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    else()
      list(APPEND files ${source})
    endif()
  endforeach()
  list(LENGTH files count)
  if(count LESS 2)
    return()
  endif()
  execute_process(COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/unity_groups.py ${QALPR_UNITY_BATCH} ${files}
                  OUTPUT_VARIABLE groups RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "tools/unity_groups.py could not batch the sources of ${target}")
  endif()
  string(REPLACE "\n" ";" groups "${groups}")
  foreach(line ${groups})
    if(line MATCHES "^([0-9]+) (.*)$")
      set_source_files_properties(${CMAKE_MATCH_2} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "batch${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # A class of one file holding a type of that file's anonymous namespace is no fault in a batch.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()

# Every library and program under the folders given, recursively.
function(qalpr_unity_all folder)
  if(NOT QALPR_UNITY)
    return()
  endif()
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      qalpr_unity(${target})
    endif()
  endforeach()
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder ${subfolders})
    qalpr_unity_all(${subfolder})
  endforeach()
endfunction()

# The files shipped with the program (tax files, sample layouts, tools) live in one folder, found
# from the running image the same way in the build tree and in an install:
# <prefix>/${CMAKE_INSTALL_DATADIR}/qalpr. The build tree holds the same folder under its own root.
set(QALPR_SHIPPED_DIR ${CMAKE_INSTALL_DATADIR}/qalpr)
set(QALPR_SHIPPED_BUILD_DIR ${PROJECT_BINARY_DIR}/${QALPR_SHIPPED_DIR})
# Where the module's library is installed: a folder of its own, as a program's private library.
set(QALPR_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/qalpr)

# qalpr_ship(<target> DESTINATION <subfolder> FILES <files...>)
# Copies the files into the build tree's shipped folder (by <target>, built with everything) and
# installs them into the installed one.
function(qalpr_ship target)
  cmake_parse_arguments(S "" "DESTINATION" "FILES" ${ARGN})
  set(to ${QALPR_SHIPPED_BUILD_DIR})
  set(installed ${QALPR_SHIPPED_DIR})
  if(S_DESTINATION)
    string(APPEND to /${S_DESTINATION})
    string(APPEND installed /${S_DESTINATION})
  endif()
  add_custom_target(${target} ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${to}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${S_FILES} ${to}
    DEPENDS ${S_FILES}
    COMMENT "Copying ${target} into the build tree's shipped files")
  install(FILES ${S_FILES} DESTINATION ${installed})
endfunction()

# Include roots: every include names its header from the source root ("core/ReportRun.h"), and a
# target finds headers only under a root of its own in the build tree, which holds its own folder
# and the folders of the targets it links (theirs in turn), as links to the source folders. A
# module folder links core alone, so a sibling module's header or a higher layer's is not there
# and its include fails to build; a test program sees what it links: its family, what lies below
# it and testing/. A target's own folder is its SOURCE_DIR, or QALPR_FOLDER when it names one;
# QALPR_SEES adds folders a target reads without linking them (the host reads the module's entry
# declarations and loads it at run time). A probe names in QALPR_ROOT_OF the target whose root
# it compiles with.
set(QALPR_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include-roots)

function(qalpr_own_folder target out)
  get_target_property(folder ${target} QALPR_FOLDER)
  if(NOT folder)
    get_target_property(source_dir ${target} SOURCE_DIR)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${source_dir})
  endif()
  set(${out} ${folder} PARENT_SCOPE)
endfunction()

# The folders a target and whoever links it may include from: its own, those it sees, and those
# of every project target it links.
function(qalpr_visible_folders target out)
  get_property(known GLOBAL PROPERTY QALPR_VISIBLE_${target} SET)
  if(known)
    get_property(folders GLOBAL PROPERTY QALPR_VISIBLE_${target})
    set(${out} ${folders} PARENT_SCOPE)
    return()
  endif()
  qalpr_own_folder(${target} own)
  set(folders ${own})
  get_target_property(sees ${target} QALPR_SEES)
  if(sees)
    list(APPEND folders ${sees})
  endif()
  get_target_property(links ${target} LINK_LIBRARIES)
  if(links)
    foreach(link ${links})
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(NOT TARGET ${link})
        continue()
      endif()
      get_target_property(imported ${link} IMPORTED)
      get_target_property(aliased ${link} ALIASED_TARGET)
      if(imported OR aliased)
        continue()
      endif()
      qalpr_visible_folders(${link} theirs)
      list(APPEND folders ${theirs})
    endforeach()
  endif()
  list(REMOVE_DUPLICATES folders)
  list(SORT folders)
  set_property(GLOBAL PROPERTY QALPR_VISIBLE_${target} ${folders})
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

# Stages a target's root: a link per folder, none inside another's. Links of an earlier configure
# that the target no longer sees are removed (the links only: the source folders stay).
function(qalpr_stage_root target)
  qalpr_visible_folders(${target} folders)
  set(root ${QALPR_INCLUDE_ROOTS}/${target})
  set(staged "")
  foreach(folder ${folders})
    set(inside FALSE)
    foreach(outer ${staged})
      string(FIND "${folder}/" "${outer}/" at)
      if(at EQUAL 0)
        set(inside TRUE)
      endif()
    endforeach()
    if(NOT inside)
      list(APPEND staged ${folder})
    endif()
  endforeach()
  set(listing ${root}.folders)
  set(before "")
  if(EXISTS ${listing})
    file(STRINGS ${listing} before)
  endif()
  if(NOT "${before}" STREQUAL "${staged}")
    foreach(folder ${before})
      if(IS_SYMLINK ${root}/${folder})
        file(REMOVE ${root}/${folder})
      endif()
    endforeach()
    foreach(folder ${staged})
      get_filename_component(parent ${root}/${folder} DIRECTORY)
      file(MAKE_DIRECTORY ${parent})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endforeach()
    string(REPLACE ";" "\n" text "${staged}")
    file(WRITE ${listing} "${text}\n")
  endif()
  target_include_directories(${target} PRIVATE ${root})
endfunction()

# Every library and program under the folder given, recursively.
function(qalpr_include_roots folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(root_of ${target} QALPR_ROOT_OF)
    if(root_of)
      target_include_directories(${target} PRIVATE ${QALPR_INCLUDE_ROOTS}/${root_of})
    else()
      qalpr_stage_root(${target})
    endif()
  endforeach()
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder ${subfolders})
    qalpr_include_roots(${subfolder})
  endforeach()
endfunction()

# qalpr_layer_probe(<name> ROOT_OF <target> SOURCE <file> [FAILS_ON <header>] [NO_MEMBER <name>])
# A test that compiles one file of cmake/layer-probes with a target's include root: with FAILS_ON
# it passes when the compiler finds no such header, with NO_MEMBER when the headers declare no
# such function of qal, else when the file builds.
function(qalpr_layer_probe name)
  if(NOT QALPR_TESTS)
    return()
  endif()
  cmake_parse_arguments(P "" "ROOT_OF;SOURCE;FAILS_ON;NO_MEMBER" "" ${ARGN})
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/cmake/layer-probes/${P_SOURCE})
  set_target_properties(${name} PROPERTIES QALPR_ROOT_OF ${P_ROOT_OF})
  add_test(NAME layers.${name} COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${name})
  # One build of the tree at a time.
  set_tests_properties(layers.${name} PROPERTIES RESOURCE_LOCK qalpr_build_tree)
  if(P_FAILS_ON)
    string(REPLACE "." "\\." header "${P_FAILS_ON}")
    set_tests_properties(layers.${name} PROPERTIES PASS_REGULAR_EXPRESSION "${header}: No such file or directory")
  endif()
  if(P_NO_MEMBER)
    set_tests_properties(layers.${name} PROPERTIES PASS_REGULAR_EXPRESSION "[^ ]${P_NO_MEMBER}[^ ]+ is not a member of [^ ]+qal")
  endif()
endfunction()
