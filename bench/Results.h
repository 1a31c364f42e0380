#pragma once

#include <map>
#include <optional>
#include <string>

namespace bench {

/// The figures that the benchmarks leave for the table, by name. A benchmark left out by a filter leaves none.
class Results {
public:
    static void Set(const std::string& name, double value) { Figures()[name] = value; }
    static std::optional<double> Get(const std::string& name) {
        const auto found = Figures().find(name);
        if (found == Figures().end()) return std::nullopt;
        return found->second;
    }

private:
    static std::map<std::string, double>& Figures() {
        static std::map<std::string, double> figures;
        return figures;
    }
};

}  // namespace bench
