#pragma once

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/scene/Object.h"
#include "game/localisation/SystemLanguage.h"

namespace trevant::Language::Components {

/// What a `LanguageSettings` root gathers and refreshes.
class IObjectLanguageSettings {
 public:
  virtual ~IObjectLanguageSettings() = default;

  /// Captures the element as it is now into the language's preset.
  virtual void Setting(SystemLanguage language) = 0;
  /// Applies the language's preset, or the default one.
  virtual void SetObject(SystemLanguage language) = 0;
  /// Captures the element as it is now into the default preset. A template calls it once the element is styled.
  virtual void SetDefaultSetting() = 0;
  /// Whether the language has a preset and the element matches it.
  virtual bool CompareCurrentSetting(SystemLanguage language) = 0;
  virtual bool DefaultSettingIsNull() const = 0;
  /// Takes over the presets of a component of exactly the same class.
  virtual bool CopyValues(const IObjectLanguageSettings& other) = 0;
};

/// How an element of kind `T` looks in one language.
template <class T>
class AComponentLanguageSetting {
 public:
  virtual ~AComponentLanguageSetting() = default;

  SystemLanguage language{};

  SystemLanguage GetLanguage() const { return language; }
  void SetLanguage(SystemLanguage value) { language = value; }
  virtual void Setting(const T& element) = 0;
  virtual void SetObject(T& element) const = 0;
  /// A copy that shares fonts and materials.
  virtual std::unique_ptr<AComponentLanguageSetting> Clone() const = 0;
  /// By identity: equal presets need not hash alike.
  std::size_t GetHashCode() const { return std::hash<const void*>()(this); }
};

/// Gives the `T` on its object the preset `H` of the language.
template <class T, std::derived_from<AComponentLanguageSetting<T>> H>
class AComponentsLanguageSettings : public Component, public IObjectLanguageSettings {
 public:
  /// None is the one on this object.
  Handle<T> m_component;
  H m_settingDefault;
  /// Of several presets for one language the last counts.
  std::vector<H> m_listSettingComponent;

  /// Looked up at first use, since a root also refreshes components that have not woken.
  T& component() {
    if (!m_component) m_component = object().template get<T>();
    return *m_component;
  }

  void Setting(SystemLanguage language) override {
    H* preset = presetOf(language);
    if (preset == nullptr) preset = &m_listSettingComponent.emplace_back();
    preset->Setting(component());
    preset->SetLanguage(language);
  }
  void SetObject(SystemLanguage language) override {
    const H* preset = presetOf(language);
    (preset != nullptr ? *preset : m_settingDefault).SetObject(component());
  }
  void SetDefaultSetting() override { m_settingDefault = captured(); }
  bool CompareCurrentSetting(SystemLanguage language) override {
    const H* preset = presetOf(language);
    return preset != nullptr && preset->Equals(captured());
  }
  bool DefaultSettingIsNull() const override { return m_settingDefault.Equals(H()); }
  bool CopyValues(const IObjectLanguageSettings& other) override {
    if (typeid(other) != typeid(*this)) return false;
    const auto& source = static_cast<const AComponentsLanguageSettings&>(other);
    m_settingDefault = source.m_settingDefault;
    m_listSettingComponent = source.m_listSettingComponent;
    return true;
  }

 private:
  H* presetOf(SystemLanguage language) {
    H* last = nullptr;
    for (H& preset : m_listSettingComponent) {
      if (preset.GetLanguage() == language) last = &preset;
    }
    return last;
  }
  H captured() {
    H preset;
    preset.Setting(component());
    return preset;
  }
};

/// Equal but for rounding.
template <class Vector>
bool nearlyEqual(const Vector& a, const Vector& b) {
  constexpr float squaredTolerance = 9.9999994e-11F;
  return glm::dot(a - b, a - b) < squaredTolerance;
}

}  // namespace trevant::Language::Components
