#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/data/Data.h"
#include "engine/scene/Singleton.h"

namespace engine {

/// The game's data folder. Names are paths inside it, such as "tuning/weapons.toml".
class Assets : public Singleton<Assets> {
public:
    explicit Assets(std::string folder) : folder_(std::move(folder)) {}

    static std::string PathOf(std::string_view name);
    static std::string ReadFile(std::string_view name);
    static Data ReadTable(const std::string& name) { return Data::Parse(ReadFile(name), name); }

    /// The names of the files directly inside a folder, sorted.
    static std::vector<std::string> FilesIn(std::string_view folder);

    /// A data file, parsed once and kept.
    static const Data& Table(const std::string& name) {
        return Shared<Data>(name, [&] { return ReadTable(name); });
    }

    /// What `make` returned the first time that this type and name were asked for. Pooled copies share their
    /// clips and effects this way.
    template <class T, class Make>
    static const T& Shared(const std::string& name, Make make) {
        auto& kept = instance->shared_[{typeid(T), name}];
        if (!kept) kept = std::shared_ptr<const T>(new T(make()));
        return *static_cast<const T*>(kept.get());
    }

private:
    std::string folder_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> shared_;
};

}  // namespace engine
