/*
 * Turns a build function into object trees. Copies of a template share one recipe, which also
 * caches the prototype, so the prototype is built once for all of them. An instance in turn holds
 * on to the recipe that it came from.
 */
#include "engine/scene/Template.h"

#include <stdexcept>

namespace trevant {

struct Object::Recipe {
  std::string name;
  std::function<void(Object&)> build;
  std::unique_ptr<Object> prototype;
};

Template::Template(std::string name, std::function<void(Object&)> build)
    : recipe_(std::make_shared<Object::Recipe>(Object::Recipe{std::move(name), std::move(build), nullptr})) {}

const std::string& Template::name() const {
  static const std::string nameless;
  return recipe_ ? recipe_->name : nameless;
}

const Object& Template::prototype() const {
  // An empty template goes in here as well, and `build` throws before the recipe is touched.
  if (!recipe_ || !recipe_->prototype) {
    std::unique_ptr<Object> built = build(name());
    // The recipe owns the prototype, so the prototype must not own the recipe.
    built->recipe_ = nullptr;
    // Stored only when complete: if the build function throws, the next use tries again.
    recipe_->prototype = std::move(built);
  }
  return *recipe_->prototype;
}

std::unique_ptr<Object> Template::build(std::string name) const {
  if (!recipe_) throw std::invalid_argument("built an empty template");
  std::unique_ptr<Object> root(new Object(std::move(name)));
  root->recipe_ = recipe_;
  recipe_->build(*root);
  return root;
}

}  // namespace trevant
