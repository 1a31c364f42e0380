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
    static const Data& Table(std::string_view name) {
        return Shared<Data>(name, [&] { return ReadTable(std::string(name)); });
    }

    /// What `make` returned the first time that this type and name were asked for. Pooled copies share their
    /// clips and effects this way.
    /// Play asks for them all the time, so finding one that is kept allocates nothing.
    template <class T, class Make>
    static const T& Shared(std::string_view name, Make make) {
        auto& ofType = instance->shared_[typeid(T)];
        auto kept = ofType.find(name);
        if (kept == ofType.end()) kept = ofType.emplace(name, std::shared_ptr<const T>(new T(make()))).first;
        return *static_cast<const T*>(kept->second.get());
    }

private:
    std::string folder_;
    std::map<std::type_index, std::map<std::string, std::shared_ptr<const void>, std::less<>>> shared_;
};

}  // namespace engine
