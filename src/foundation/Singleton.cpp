/*
 * Keeps one node per name across scenes: the first registers itself, and a later one of the same
 * name destroys itself while the first lives. Host creates its node on first use.
 */
#include "foundation/Singleton.h"

namespace Vellmor {

Node* SingletonGameObject::Get(std::string_view name) {
    const auto found = GameObjects->find(name);
    return found == GameObjects->end() ? nullptr : found->second.Get();
}

Node& SingletonGameObject::Host() {
    constexpr const char* kName = "Singletons";
    Node* host = Get(kName);
    return host ? *host : Node::Create(kName).Add<SingletonGameObject>().GetNode();
}

void SingletonGameObject::OnCreate() {
    if (Get(Name())) return GetNode().Destroy();
    GetNode().KeepAcrossScenes();
    (*GameObjects)[Name()] = GetNode();
}

} // namespace Vellmor
