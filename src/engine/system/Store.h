#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/Singleton.h"

namespace engine {

/// The save game: values under text keys. It is read from memory, and written out after each frame that changed it.
class Store : public Singleton<Store> {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Where the values live between runs.
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual Values Load() = 0;
        /// Writes all of the changes or none. After a failure they are offered again.
        virtual bool Commit(const Values& changes) = 0;
        /// The last write, as the game ends, which may wait a while for the file. Whatever it cannot write, it keeps
        /// elsewhere if it can, from `all` the values as they stand, and it says what was lost or kept, and where.
        virtual void Close(const Values& changes, const Values& all) = 0;
        /// Keeps these values in a file of their own beside the save, and tells which. None when they cannot be kept.
        virtual std::optional<std::string> KeepCopy(const Values& values) = 0;
    };

    /// Without a backend nothing outlives the run.
    explicit Store(Backend* backend);
    /// Hands the changes that are left to the backend's last write.
    ~Store();

    /// A key that is missing, or holds another type, reads as 0 or as the empty text.
    static int GetInt(std::string_view key);
    static const std::string& GetString(std::string_view key);

    static void SetInt(std::string_view key, int value) { instance->Set(key, value); }
    static void SetFloat(std::string_view key, float value) { instance->Set(key, value); }
    static void SetString(std::string_view key, std::string_view value) { instance->Set(key, std::string(value)); }

    static const Values& All() { return instance->values_; }
    /// Keeps a copy of all the values as they stand, and tells where: none when it cannot, and an empty text when
    /// nothing outlives the run anyway.
    static std::optional<std::string> KeepCopy();

    void Set(std::string_view key, Value value);
    void Flush();

private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Remember(std::string_view key, Value value);

    Backend* backend_;
    Values values_;
    Values changes_;
    /// The nodes of changes that have been written out, for the next ones.
    std::vector<Values::node_type> spare_;
};

}  // namespace engine
