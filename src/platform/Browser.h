#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trevant {

/// Whether the text is an http or https address with a host and without blanks or control characters.
bool isWebAddress(std::string_view text);

/// The phone's web browser.
class Browser {
 public:
  virtual ~Browser() = default;

  /// Anything but a web address is refused with a warning.
  void open(std::string_view address);
  /// The addresses opened since the start.
  const std::vector<std::string>& history() const { return history_; }

 private:
  virtual void show(const std::string& address) = 0;

  std::vector<std::string> history_;
};

Browser& browser();

}  // namespace trevant
