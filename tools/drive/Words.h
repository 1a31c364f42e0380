#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/system/Store.h"

namespace drive {

/// The words of a script's line, taken one after another. One that is missing or unfit is a `DriveError`.
/// Double quotes keep spaces in a word, and '#' begins a comment.
class Words {
public:
    explicit Words(std::string_view line);

    bool AtEnd() const { return next_ == words_.size(); }
    void ExpectEnd() const;
    /// Takes the next word if it is this one.
    bool Accept(std::string_view word);

    const std::string& Text();
    int Int(int min, int max);
    float Number();
    double Seconds();
    engine::Vec2 Point();
    /// A whole number, a fraction or else a text. In quotes it is always a text.
    engine::Store::Value StoreValue();

private:
    struct Word {
        std::string text;
        bool quoted;
    };

    std::vector<Word> words_;
    std::size_t next_ = 0;
};

}  // namespace drive
