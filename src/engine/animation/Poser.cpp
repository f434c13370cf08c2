/*
 * Writes the pose of one clip, or a blend of two, to an object tree. Each clip is bound once: its
 * channels are resolved to slots, which clips share when they animate the same value of the same
 * object. A write fills every slot with its fallback values, samples the clips over them and then
 * assigns the results. Slots and bindings are only ever added, so indexes stay valid.
 */
#include "engine/animation/Poser.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace trevant {
namespace {

using Channel = AnimationClip::Channel;
using Kind = Channel::Kind;

Vec4 numbersOf(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }

Vec4 valueOf(const Object& object, Kind kind) {
  switch (kind) {
    case Kind::position: return {object.localPosition(), 0};
    case Kind::rotation: return numbersOf(object.localRotation());
    case Kind::scale: return {object.localScale(), 0};
    default: return Vec4(object.activeSelf() ? 1.0F : 0.0F);
  }
}

Vec4 valueAt(const Channel& channel, float time) {
  switch (channel.kind) {
    case Kind::position:
    case Kind::scale: return {channel.vector.at(time), 0};
    // Angles are interpolated first and converted afterwards, so two keys can be more than half a
    // turn apart.
    case Kind::rotation: return numbersOf(fromEuler(channel.vector.at(time)));
    default: return Vec4(channel.number.at(time));
  }
}

Vec4 mixed(Kind kind, Vec4 from, Vec4 to, float weight) {
  if (kind != Kind::rotation) return blend(from, to, weight);
  // A quaternion and its negative are the same rotation; flipping one when they point apart takes
  // the shorter way. Blending can change the length, so the result is normalized.
  return glm::normalize(blend(glm::dot(from, to) < 0 ? -from : from, to, weight));
}

void assign(Object& object, Kind kind, Vec4 value) {
  switch (kind) {
    case Kind::position: object.setLocalPosition(Vec3(value)); break;
    // The constructor takes w first, while the four numbers hold it last.
    case Kind::rotation: object.setLocalRotation(Quat(value.w, value.x, value.y, value.z)); break;
    case Kind::scale: object.setLocalScale(Vec3(value)); break;
    case Kind::active: object.setActive(value.x > 0.5F); break;
    case Kind::property: break;
  }
}

Handle<Object> findTarget(Object& root, std::string_view target) {
  if (const Handle<Object> direct = root.find(target)) return direct;
  const std::size_t slash = target.find('/');
  // If the path does not start at the root, its first name is searched for at any depth and the
  // rest is followed from there.
  const Handle<Object> first = root.findDeep(target.substr(0, slash));
  return first && slash != std::string_view::npos ? first->find(target.substr(slash + 1)) : first;
}

}  // namespace

void Poser::hold() {
  for (Slot& slot : slots_) {
    if (slot.object) slot.held = valueOf(*slot.object, slot.kind);
  }
}

void Poser::write(Object& root, const Sample& from, const Sample& to, float weight) {
  const bool blending = weight < 1;
  // The target sample must have a clip. Binding may add slots, so both clips are bound before the
  // loop over the slots.
  const Binding& target = bind(root, to.clip);
  // The first reference survives this second bind because a deque does not move its elements when
  // it grows at the end.
  const Binding* source = blending && from.clip ? &bind(root, from.clip) : nullptr;
  for (Slot& slot : slots_) {
    // A value missing from the source clip blends from rest; without a source clip, everything
    // blends from the held pose.
    slot.from = source != nullptr ? slot.rest : slot.held;
    slot.to = slot.rest;
    slot.inClip = false;
  }
  if (source != nullptr) sample(*source, from.time, &Slot::from);
  sample(target, to.time, &Slot::to);

  for (Slot& slot : slots_) {
    if (!slot.object || !(slot.inClip || slot.driven)) continue;
    // A value that only the old clip had stays driven through the fade. The first full write then
    // puts it to rest and lets go of it, so other code can move it afterwards.
    slot.driven = slot.inClip || blending;
    assign(*slot.object, slot.kind, blending ? mixed(slot.kind, slot.from, slot.to, weight) : slot.to);
  }
  const std::vector<Channel>& channels = target.clip->channels();
  for (std::size_t i = 0; i < channels.size(); ++i) {
    const Slot& slot = slots_[target.slots[i]];
    // Properties are not blended: they get the target clip's number at any weight, after the other
    // values are assigned.
    if (channels[i].apply && slot.object) channels[i].apply(*slot.object, slot.to.x);
  }
}

void Poser::release() {
  for (Slot& slot : slots_) slot.driven = false;
}

const Poser::Binding& Poser::bind(Object& root, const ClipPtr& clip) {
  const auto known = std::ranges::find(bindings_, clip, &Binding::clip);
  if (known != bindings_.end()) return *known;
  Binding& binding = bindings_.emplace_back(Binding{clip});
  for (const Channel& channel : clip->channels()) {
    const Handle<Object> object = findTarget(root, channel.target);
    if (!object) logWarning("The clip \"{}\" finds no \"{}\" under \"{}\"", clip->name(), channel.target, root.name());
    // A missing target still gets a slot, so that slots and channels keep the same indexes; write
    // passes over it.
    binding.slots.push_back(slotFor(object, channel.kind));
  }
  return binding;
}

std::size_t Poser::slotFor(Handle<Object> object, Kind kind) {
  // Two properties of one object are different numbers, so they never share a slot.
  for (std::size_t i = 0; kind != Kind::property && i < slots_.size(); ++i) {
    if (slots_[i].kind == kind && slots_[i].object == object) return i;
  }
  const Vec4 rest = object ? valueOf(*object, kind) : Vec4(0);
  // Until hold is called, a blend from the held pose starts from rest.
  slots_.push_back({.object = object, .kind = kind, .rest = rest, .held = rest});
  return slots_.size() - 1;
}

void Poser::sample(const Binding& binding, float time, Vec4 Slot::*into) {
  const std::vector<Channel>& channels = binding.clip->channels();
  for (std::size_t i = 0; i < channels.size(); ++i) {
    Slot& slot = slots_[binding.slots[i]];
    slot.*into = valueAt(channels[i], time);
    slot.inClip = true;
  }
}

}  // namespace trevant
