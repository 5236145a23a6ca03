#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/RunStatic.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace Vellmor {

// Registers its node under the node's name and keeps it across scenes. A second node of that name removes itself.
class SingletonGameObject : public Component {
public:
    // None when no such node is registered.
    static Node* Get(std::string_view name);
    // The host of the singletons that are made on demand.
    static Node& Host();

private:
    void OnCreate() override;

    inline static RunStatic<std::map<std::string, Ref<Node>, std::less<>>> GameObjects;
};

// The base of a component that exists once and is reached from anywhere. A class that overrides `OnCreate` calls this
// one first.
template <class T>
class Singleton : public Component {
public:
    // Finds the instance, or else makes one.
    static T& Instance() {
        if (*_instance) return **_instance;
        Node& host = SingletonGameObject::Host();
        T* found = host.Get<T>();
        if (!found) found = Scene::FindShown<T>();
        SetInstance(found ? *found : host.Add<T>());
        return **_instance;
    }

    // An instance inside another node's tree lives and dies with that tree.
    static void SetInstance(T& inst) {
        _instance = inst;
        if (!inst.GetNode().Parent()) inst.GetNode().KeepAcrossScenes();
    }

protected:
    void OnCreate() override {
        if (!*_instance) return SetInstance(static_cast<T&>(*this));
        if (_instance->Get() != this) GetNode().Destroy();
    }

private:
    inline static RunStatic<Ref<T>> _instance;
};

} // namespace Vellmor
