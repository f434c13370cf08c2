# The Java bridge needs a JDK's headers to be built, but links nothing: it loads the Java machine at run time.
find_package(JNI QUIET COMPONENTS JVM)

set(jni_sources ${PROJECT_SOURCE_DIR}/src/platform/jni/Jni.cpp ${PROJECT_SOURCE_DIR}/src/platform/jni/JniBridge.cpp)
if(JAVA_INCLUDE_PATH AND JAVA_JVM_LIBRARY)
  target_include_directories(platform SYSTEM PRIVATE ${JAVA_INCLUDE_PATH} ${JAVA_INCLUDE_PATH2})
  target_link_libraries(platform PRIVATE ${CMAKE_DL_LIBS})
  set_source_files_properties(${jni_sources} PROPERTIES SKIP_PRECOMPILE_HEADERS ON
                              COMPILE_DEFINITIONS BUILD_JVM_LIBRARY="${JAVA_JVM_LIBRARY}")
  set(unused_sources ${PROJECT_SOURCE_DIR}/src/platform/jni/NoJniBridge.cpp)
else()
  message(STATUS "No JDK was found: building without the Java bridge")
  set(unused_sources ${jni_sources})
endif()
set_source_files_properties(${unused_sources} PROPERTIES HEADER_FILE_ONLY ON)
