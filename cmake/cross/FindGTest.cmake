# GoogleTest for a cross build: compiled with the cross compiler from the sources Debian puts in
# /usr/src/googletest, since the build machine's libgtest.a cannot be linked into ARM programs.
set(TOLVANDA_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources for cross builds")

if(NOT TARGET gtest)
    if(NOT EXISTS ${TOLVANDA_GTEST_SOURCE_DIR}/CMakeLists.txt)
        set(GTest_FOUND FALSE)
        if(GTest_FIND_REQUIRED)
            message(FATAL_ERROR "GoogleTest sources not found in ${TOLVANDA_GTEST_SOURCE_DIR} (Debian: libgtest-dev)")
        endif()
        return()
    endif()
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
    add_subdirectory(${TOLVANDA_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    # Its own warnings are not ours to fix.
    foreach(lib gtest gtest_main gmock gmock_main)
        target_compile_options(${lib} PRIVATE -w)
    endforeach()
    # The names the build machine's finder gives (GTest::gtest and the others come with the sources).
    add_library(GTest::GTest ALIAS gtest)
    add_library(GTest::Main ALIAS gtest_main)
endif()

set(GTest_FOUND TRUE)
set(GTEST_FOUND TRUE)
set(GTEST_LIBRARIES GTest::gtest)
set(GTEST_MAIN_LIBRARIES GTest::gtest_main)
set(GTEST_BOTH_LIBRARIES GTest::gtest GTest::gtest_main)
