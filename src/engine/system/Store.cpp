#include "engine/system/Store.h"

namespace engine {

Store::Store(Backend* backend) : backend_(backend), values_(backend ? backend->Load() : Values{}) {}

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

void Store::Set(std::string_view key, Value value) {
    const auto found = values_.find(key);
    if (found != values_.end() && found->second == value) return;
    changes_.insert_or_assign(std::string(key), value);
    values_.insert_or_assign(std::string(key), std::move(value));
}

void Store::Flush() {
    if (changes_.empty()) return;
    if (!backend_ || backend_->Commit(changes_)) changes_.clear();
}

}  // namespace engine
