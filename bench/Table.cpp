#include "Table.h"

#include <fmt/core.h>

#include <algorithm>

namespace bench {

Table& Table::Instance() {
    static Table table;
    return table;
}

void Table::Add(Row row) {
    Instance().rows_.push_back(std::move(row));
}

void Table::Note(std::string line) {
    Instance().notes_.push_back(std::move(line));
}

bool Table::AllMet() {
    return std::ranges::all_of(Instance().rows_, &Row::met);
}

// A Markdown table, so that it can be pasted into the documents as it stands.
std::string Table::Text() {
    const Table& table = Instance();
    std::string text = "| Measure | Figure | Target | Met |\n|---|---|---|---|\n";
    for (const Row& row : table.rows_) {
        text += fmt::format("| {} | {} | {} | {} |\n", row.measure, row.figure, row.target, row.met ? "yes" : "NO");
    }
    for (const std::string& note : table.notes_) text += "\n" + note;
    return text;
}

}  // namespace bench
