#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/data/Data.h"

namespace engine {
namespace {

using testing::HasSubstr;

/// `count` parts joined by dots.
std::string Dotted(int count) {
    std::string dotted = "a";
    for (int part = 1; part < count; ++part) dotted += ".a";
    return dotted;
}

// Every way of nesting counts towards one limit, and the file is refused before it is parsed, with the line.
TEST(DataTest, AFileNestedDeeperThanAnyOfOursIsRefusedWithItsLine) {
    const struct {
        std::string text;
        int line;
    } deep[] = {
        {Dotted(30'000) + " = 1\n", 1},
        {"x = 1\n[" + Dotted(30'000) + "]\n", 2},
        {"x = 1\n\n[[" + Dotted(300) + "]]\n", 3},
        {"[" + Dotted(200) + "]\ny." + Dotted(100) + " = 1\n", 2},
        {"x = {b = 1, " + Dotted(300) + " = 2}\n", 1},
        {"x = [\n  {" + Dotted(300) + " = 1},\n]\n", 2},
    };
    for (const auto& [text, line] : deep) {
        EXPECT_THAT([&] { Data::Parse(text, "deep.toml"); },
                    testing::ThrowsMessage<AssetError>(
                        HasSubstr(fmt::format("deep.toml:{}: the entries here are nested more than 256", line))))
            << text.substr(0, 40);
    }
}

// Dots and brackets in texts, comments and numbers nest nothing.
TEST(DataTest, DotsAndBracketsOutsideKeysAreNoNesting) {
    const std::string dots(1000, '.');
    std::string numbers = "1.5";
    for (int number = 0; number < 1000; ++number) numbers += ", 1.5";
    const std::string text = fmt::format(
        "\"{0}\" = 1\n"
        "'{0}x' = 2\n"
        "basic = \"{0}[{{\\\"{0}\"\n"
        "literal = '{0}\\'\n"
        "lines = \"\"\"\n{0}\n[{0}\n\"\"\" # {0}\n"
        "numbers = [{1}]\n"
        "[\"{0}y\".b]\n"
        "c.d = 3\n",
        dots, numbers);
    const Data data = Data::Parse(text, "shallow.toml");
    EXPECT_EQ(data[dots].Int(), 1);
    EXPECT_EQ(data["lines"].Text(), dots + "\n[" + dots + "\n");
    EXPECT_EQ(data["numbers"].Items().size(), 1001U);
    EXPECT_EQ(data[dots + "y"]["b"]["c"]["d"].Int(), 3);
}

}  // namespace
}  // namespace engine
