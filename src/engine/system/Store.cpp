#include "engine/system/Store.h"

namespace engine {

Store::Store(Backend* backend) : backend_(backend), values_(backend ? backend->Load() : Values{}) {}

// Changes are left when the last writes failed, such as while another program held the file, and when the game
// changed something after its last frame.
Store::~Store() {
    if (backend_ && !changes_.empty()) backend_->Close(changes_, values_);
}

template <class T>
const T* Store::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int Store::GetInt(std::string_view key) {
    const int* value = instance->Find<int>(key);
    return value ? *value : 0;
}

const std::string& Store::GetString(std::string_view key) {
    static const std::string kNone;
    const std::string* value = instance->Find<std::string>(key);
    return value ? *value : kNone;
}

std::optional<std::string> Store::KeepCopy() {
    if (!instance->backend_) return "";
    return instance->backend_->KeepCopy(instance->values_);
}

void Store::Set(std::string_view key, Value value) {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(key, value);
    } else if (found->second == value) {
        return;
    } else {
        found->second = value;
    }
    Remember(key, std::move(value));
}

// The game saves as it plays, a quest's progress with every hit. Once a key has been seen, that allocates nothing.
void Store::Remember(std::string_view key, Value value) {
    if (const auto pending = changes_.find(key); pending != changes_.end()) {
        pending->second = std::move(value);
    } else if (spare_.empty()) {
        changes_.emplace(key, std::move(value));
    } else {
        Values::node_type node = std::move(spare_.back());
        spare_.pop_back();
        node.key().assign(key);
        node.mapped() = std::move(value);
        changes_.insert(std::move(node));
    }
}

void Store::Flush() {
    if (changes_.empty()) return;
    if (backend_ && !backend_->Commit(changes_)) return;
    while (!changes_.empty()) spare_.push_back(changes_.extract(changes_.begin()));
}

}  // namespace engine
