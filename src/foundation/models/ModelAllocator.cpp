#include "foundation/models/ModelAllocator.h"

#include <map>
#include <typeindex>

using namespace engine;

namespace QZ::System {
namespace {

/// Kept apart from the component, so that a save that is still being written can read it while the scenes are torn
/// down.
struct Database {
    std::recursive_mutex mutex;
    std::map<std::type_index, std::map<std::string, std::shared_ptr<ModelBase>, std::less<>>> models;
};

}  // namespace

void ModelAllocator::OnAwake() {
    Service<Database>();  // Only the main thread may create a service.
}

std::unique_lock<std::recursive_mutex> ModelAllocator::Lock() {
    return std::unique_lock(Service<Database>().mutex);
}

void ModelAllocator::SetModel(ModelBase& model) {
    const auto lock = Lock();
    if (const auto stored = Find(typeid(model), model.ID())) {
        if (stored.get() != &model) stored->CopyFrom(model);
        stored->OnUpdate(*stored);
        return;
    }
    std::shared_ptr<ModelBase> first = model.weak_from_this().lock();
    if (!first) first = model.Clone();
    Service<Database>().models[typeid(model)].emplace(model.ID(), first);
    first->Initialize();
}

std::shared_ptr<ModelBase> ModelAllocator::Find(const std::type_info& type, std::string_view id) {
    const auto lock = Lock();
    const auto& ofClass = Service<Database>().models[type];
    const auto found = ofClass.find(id);
    return found != ofClass.end() ? found->second : nullptr;
}

}  // namespace QZ::System
