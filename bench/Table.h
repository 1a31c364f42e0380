#pragma once

#include <string>
#include <vector>

namespace bench {

/// What was measured, beside what it should be.
struct Row {
    std::string measure;
    std::string figure;
    std::string target;
    bool met = false;
};

/// The rows in the order in which they were measured.
class Table {
public:
    static void Add(Row row);
    /// A line of explanation under the table, such as where a frame allocates.
    static void Note(std::string line);
    static std::string Text();
    static bool AllMet();

private:
    static Table& Instance();

    std::vector<Row> rows_;
    std::vector<std::string> notes_;
};

}  // namespace bench
