/*
 * Gives tests the source directory that the SOURCE_DIR macro names.
 */
#include <filesystem>

namespace trevant {

std::filesystem::path sourceDir() { return SOURCE_DIR; }

}  // namespace trevant
