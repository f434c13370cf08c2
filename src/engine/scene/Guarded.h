#pragma once

#include <exception>
#include <typeinfo>

namespace trevant {

void reportFailure(const std::type_info& culprit, const std::exception& failure);

/// Runs code of the game. What it throws becomes an error line that names `culprit`, and the frame goes on.
template <class Call>
void guarded(const std::type_info& culprit, Call&& call) {
  try {
    call();
  } catch (const std::exception& failure) {
    reportFailure(culprit, failure);
  }
}

template <class Owner, class Call>
requires(!std::is_same_v<Owner, std::type_info>) void guarded(const Owner& owner, Call&& call) {
  guarded(typeid(owner), call);
}

}  // namespace trevant
