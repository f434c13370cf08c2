# The Java bridge needs a JDK's headers to be built, but links nothing: it loads the Java machine at run time.
find_program(JAVAC javac HINTS $ENV{JAVA_HOME}/bin)
if(JAVAC)
  file(REAL_PATH ${JAVAC} compiler)
  cmake_path(SET jdk NORMALIZE ${compiler}/../..)
endif()

set(jni_sources ${PROJECT_SOURCE_DIR}/src/platform/jni/Jni.cpp ${PROJECT_SOURCE_DIR}/src/platform/jni/JniBridge.cpp)
if(JAVAC AND EXISTS ${jdk}include/jni.h)
  set(HAVE_JDK ON)
  set_source_files_properties(${PROJECT_SOURCE_DIR}/src/platform/jni/Jni.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON
                              COMPILE_OPTIONS "-isystem${jdk}include;-isystem${jdk}include/linux"
                              COMPILE_DEFINITIONS BUILD_JVM_LIBRARY="${jdk}lib/server/libjvm.so")
  target_link_libraries(platform PRIVATE ${CMAKE_DL_LIBS})
  set(unused_sources ${PROJECT_SOURCE_DIR}/src/platform/jni/NoJniBridge.cpp)
else()
  message(STATUS "No JDK was found: building without the Java bridge")
  set(unused_sources ${jni_sources})
endif()
set_source_files_properties(${unused_sources} PROPERTIES HEADER_FILE_ONLY ON)
