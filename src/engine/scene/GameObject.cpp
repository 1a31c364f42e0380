/*
 * Keeps the tree of objects: who owns whom, where they stand, and which are switched on. An object
 * is built asleep, then woken, then switched on, so in a new branch the `Awake` calls come before
 * the first `OnEnable`. A switch first spreads through the branch as plain flags and is then told
 * to the components. Places are stored relative to the parent, and world values are worked out
 * along the parents at each call.
 */
#include "engine/scene/GameObject.h"

#include <cassert>

#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(std::string name) : name(std::move(name)), id_(Scene::instance->NextObjectId()) {}

// The flag falls first, so a `Ref` to this object or its components reads as empty while they are
// being torn down.
GameObject::~GameObject() {
    *exists_ = false;
    // Last made, first gone: what was built later may rely on what came before it.
    while (!children_.empty()) children_.pop_back();
    while (!components_.empty()) components_.pop_back();
}

GameObject& GameObject::AddChild(std::string childName, Vec2 localPosition) {
    GameObject& child = *children_.emplace_back(std::make_unique<GameObject>(std::move(childName)));
    child.parent_ = this;
    child.localPosition_ = localPosition;
    return child;
}

void GameObject::Adopt(Component* component, unsigned calls) {
    assert(!awake_ && "components are added while an object is being built");
    components_.emplace_back(component);
    component->tf = this;
    component->calls_ = calls;
}

GameObject& GameObject::Instantiate(const Template& recipe, bool active) {
    return Build(recipe.name + "(Clone)", recipe.build, active);
}

GameObject& GameObject::Build(std::string childName, const std::function<void(GameObject&)>& build, bool active) {
    GameObject& child = AddChild(std::move(childName));
    child.activeSelf_ = active;
    build(child);
    // Under a parent that is still being built, the child wakes along with it.
    if (awake_) {
        child.Wake();
        child.RefreshActivity();
    }
    return child;
}

void GameObject::Wake() {
    // A child that an `Awake` instantiates here has already been woken by `Build`, since `awake_`
    // is set before the loops; the second call stops here.
    if (awake_) return;
    awake_ = true;
    for (const auto& component : components_) component->Awake();
    // By index, here and below: what a child's components do may add children to this object.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Wake();
}

void GameObject::Destroy() {
    // A second call must not queue the object again, or `DeleteDestroyed` would detach it twice.
    if (destroyed_) return;
    destroyed_ = true;
    Scene::instance->DeleteLater(*this);
    RefreshActivity();
}

void GameObject::DestroyChildren() {
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Destroy();
}

void GameObject::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActivity();
}

// The whole branch is switched before any component hears of it, so that each finds its relatives as they will be.
void GameObject::RefreshActivity() {
    if (SpreadActivity()) TellComponents();
}

bool GameObject::SpreadActivity() {
    const bool active = activeSelf_ && awake_ && !destroyed_ && (!parent_ || parent_->activeInHierarchy_);
    // From above, the children depend on this flag alone, so an unchanged one leaves nothing to
    // pass down.
    if (active == activeInHierarchy_) return false;
    activeInHierarchy_ = active;
    for (const auto& child : children_) child->SpreadActivity();
    return true;
}

void GameObject::TellComponents() {
    for (const auto& component : components_) {
        // Done here because routines follow the object's switch: `RefreshLiveness` returns early
        // for a disabled component, whose routines must end too.
        if (!activeInHierarchy_) component->StopAllRoutines();
        component->RefreshLiveness();
    }
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i]->activeSelf_) children_[i]->TellComponents();
    }
}

std::unique_ptr<GameObject> GameObject::Detach() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get);
    // Ownership is taken out before the erase, which would otherwise delete the object. There must
    // be a parent.
    std::unique_ptr<GameObject> self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    return self;
}

void GameObject::SetParent(GameObject& parent) {
    const Affine world = WorldMatrix();
    const Affine outer = parent.WorldMatrix();
    parent.children_.push_back(Detach());
    parent_ = &parent;

    // Adding the origin makes `InversePoint` convert a direction, since the offset cancels out.
    const Vec2 xAxis = outer.InversePoint(outer.origin + world.xAxis);
    const Vec2 yAxis = outer.InversePoint(outer.origin + world.yAxis);
    // A flip is kept in the x scale: axes (-2, 0) and (0, 3) give a cross of -6, so a scale of
    // (-2, 3) and an angle of 0.
    const float mirror = Cross(xAxis, yAxis) < 0 ? -1.f : 1.f;
    localPosition_ = outer.InversePoint(world.origin);
    localScale_ = {xAxis.Length() * mirror, yAxis.Length()};
    SetLocalRotation((xAxis * mirror).Angle());
    RefreshActivity();
}

GameObject* GameObject::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::size_t slash = path.find('/');
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (const auto& child : children_) {
        // The first child of that name decides, even if a later one of the same name holds the
        // rest of the path.
        if (child->name == path.substr(0, slash)) return child->Find(rest);
    }
    return nullptr;
}

void GameObject::SetLocalRotation(float degrees) {
    if (degrees == localRotation_) return;
    localRotation_ = degrees;
    localRight_ = Vec2::FromAngle(degrees);
}

Vec2 GameObject::Position() const {
    Vec2 position = localPosition_;
    for (const GameObject* outer = parent_; outer; outer = outer->parent_)
        position = outer->LocalMatrix().Point(position);
    return position;
}

void GameObject::SetPosition(Vec2 position) {
    localPosition_ = parent_ ? parent_->WorldMatrix().InversePoint(position) : position;
}

// Inside a mirrored parent, a turn to the left is seen as a turn to the right.
float GameObject::Rotation() const {
    if (!parent_) return localRotation_;
    return parent_->Rotation() + (parent_->WorldMatrix().IsMirrored() ? -localRotation_ : localRotation_);
}

void GameObject::SetRotation(float degrees) {
    if (!parent_) return SetLocalRotation(degrees);
    const float turn = degrees - parent_->Rotation();
    // With a mirrored parent at 30 and 50 wanted, the turn of 20 is stored as -20, and `Rotation`
    // gives 30 + 20 again.
    SetLocalRotation(parent_->WorldMatrix().IsMirrored() ? -turn : turn);
}

Affine GameObject::LocalMatrix() const {
    return {localRight_ * localScale_.x, localRight_.Perpendicular() * localScale_.y, localPosition_};
}

Affine GameObject::WorldMatrix() const {
    Affine matrix = LocalMatrix();
    for (const GameObject* outer = parent_; outer; outer = outer->parent_) matrix = outer->LocalMatrix() * matrix;
    return matrix;
}

float GameObject::WorldOpacity() const {
    return parent_ ? opacity * parent_->WorldOpacity() : opacity;
}

}  // namespace engine
