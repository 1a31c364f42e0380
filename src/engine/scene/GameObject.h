#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Affine.h"
#include "engine/scene/Component.h"

namespace engine {

/// What an object is, and whom its colliders can meet. The game names the values.
enum class Tag : std::uint8_t {};
enum class Layer : std::uint8_t {};

/// A recipe for an object: `build` adds its components and children and links them.
struct Template {
    std::string name;
    std::function<void(GameObject&)> build;
};

/// A node of the scene: a place, a switch, its components and its children, all of which it owns.
class GameObject {
public:
    explicit GameObject(std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    Tag tag{};
    Layer layer{};
    /// Fades everything drawn by this object and its children.
    float opacity = 1;
    /// Keeps the renderers under this object together in the drawing order, so that two figures never interleave.
    bool sortsAsOne = false;

    // Building. These are for templates and scenes, while their objects are being made.

    GameObject& AddChild(std::string childName, Vec2 localPosition = {});

    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        auto* component = new T(std::forward<Arguments>(arguments)...);
        Adopt(component, Component::CallsOf<T>());
        return *component;
    }

    /// Makes a child from a template at any time. It is named after the template, with "(Clone)" appended.
    GameObject& Instantiate(const Template& recipe, bool active = true);

    /// Switches the object off now, and deletes it at the end of the frame.
    void Destroy();
    void DestroyChildren();

    // The switch

    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }

    // The hierarchy

    GameObject* Parent() const { return parent_; }
    /// Moves the object under another parent, keeping its place in the world.
    void SetParent(GameObject& parent);
    std::span<const std::unique_ptr<GameObject>> Children() const { return children_; }
    /// The descendant at a path such as "Gauge/Fill", or none. The empty path is the object itself.
    GameObject* Find(std::string_view path);

    std::span<const std::unique_ptr<Component>> Components() const { return components_; }

    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// Looks on the object itself, then among its descendants.
    template <class T>
    T* GetInChildren() const {
        if (T* match = Get<T>()) return match;
        for (const auto& child : children_) {
            if (T* match = child->GetInChildren<T>()) return match;
        }
        return nullptr;
    }

    /// Looks on the object itself, then upward.
    template <class T>
    T* GetInParents() const {
        if (T* match = Get<T>()) return match;
        return parent_ ? parent_->GetInParents<T>() : nullptr;
    }

    // The place. An object with a physics body is moved, body and all, by these.

    Vec2 LocalPosition() const { return localPosition_; }
    float LocalRotation() const { return localRotation_; }
    Vec2 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec2 position) { localPosition_ = position; }
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale) { localScale_ = scale; }
    void SetLocalScale(float scale) { localScale_ = {scale, scale}; }

    Vec2 Position() const;
    float Rotation() const;
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);
    void Translate(Vec2 offset) { SetPosition(Position() + offset); }

    Affine LocalMatrix() const;
    Affine WorldMatrix() const;
    float WorldOpacity() const;

    /// Counts up as objects are made: an order that, unlike their addresses, is the same in every run.
    std::uint32_t Id() const { return id_; }

private:
    friend class Scene;
    template <class>
    friend class Ref;

    void Adopt(Component* component, unsigned calls);
    GameObject& Build(std::string childName, const std::function<void(GameObject&)>& build, bool active);
    std::unique_ptr<GameObject> Detach();
    void Wake();
    void RefreshActivity();
    bool SpreadActivity();
    void TellComponents();

    GameObject* parent_ = nullptr;
    Vec2 localPosition_;
    Vec2 localScale_{1, 1};
    Vec2 localRight_{1, 0};
    float localRotation_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool awake_ = false;
    bool destroyed_ = false;
    std::uint32_t id_;
    std::shared_ptr<bool> exists_ = std::make_shared<bool>(true);
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

/// A link to an object or a component that may be destroyed first. It then reads as empty.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target_(target), exists_(target ? ObjectOf(*target).exists_ : nullptr) {}

    T* Get() const { return exists_ && *exists_ ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    static const GameObject& ObjectOf(const GameObject& object) { return object; }
    static const GameObject& ObjectOf(const Component& component) { return component.Object(); }

    T* target_ = nullptr;
    std::shared_ptr<const bool> exists_;
};

}  // namespace engine
