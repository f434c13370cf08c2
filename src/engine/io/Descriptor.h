#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace trevant {

/// An open file or folder of the operating system, closed with the object.
class Descriptor {
 public:
  Descriptor(const std::filesystem::path& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, mode)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (isOpen()) ::close(number_);
  }

  bool isOpen() const { return number_ >= 0; }
  int number() const { return number_; }

 private:
  static constexpr mode_t mode = 0666;
  int number_;
};

}  // namespace trevant
