# The Java classes that the bridge's tests drive. Without a JDK those tests are skipped.
set(plugin_classes "")
if(HAVE_JDK)
  set(plugin_classes ${CMAKE_CURRENT_BINARY_DIR}/java)
  file(GLOB_RECURSE plugin_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/jni/java/*.java
       ${CMAKE_CURRENT_LIST_DIR}/java/*.java)
  add_custom_command(OUTPUT ${plugin_classes}/com/pellon/PnAds.class DEPENDS ${plugin_sources}
                     COMMAND ${JAVAC} --release 11 -d ${plugin_classes} ${plugin_sources}
                     COMMENT "Compiling the Java test plug-ins")
  target_sources(test-platform-jni PRIVATE ${plugin_classes}/com/pellon/PnAds.class)
endif()
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/JniBridgeTest.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON
                            COMPILE_DEFINITIONS PLUGIN_CLASSES="${plugin_classes}")
