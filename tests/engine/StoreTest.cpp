#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/system/Store.h"

namespace engine {
namespace {

/// Remembers what each commit wrote, and fails when told to.
class Recorder : public Store::Backend {
public:
    Store::Values Load() override { return {{"kept", 7}}; }
    bool Commit(const Store::Values& changes) override {
        if (failing) return false;
        commits.push_back(changes);
        return true;
    }
    void Close(const Store::Values& changes, const Store::Values& all) override { closes.emplace_back(changes, all); }
    std::optional<std::string> KeepCopy(const Store::Values& /*values*/) override { return std::nullopt; }

    bool failing = false;
    std::vector<Store::Values> commits;
    std::vector<std::pair<Store::Values, Store::Values>> closes;
};

// Written-out changes make room for the next ones: each flush must still carry exactly the keys changed since the
// last, with their new values.
TEST(StoreTest, EachFlushWritesWhatChangedSinceTheLastOne) {
    Recorder save;
    Store store(&save);
    const std::string longKey = "questProgressOfTheThirdQuest";
    Store::SetInt("a", 1);
    Store::SetString(longKey, "a text longer than a short string holds");
    store.Flush();
    Store::SetInt("kept", 7);
    Store::SetInt("b", 2);
    store.Flush();
    store.Flush();
    Store::SetInt("a", 3);
    Store::SetFloat(longKey, 0.5f);
    Store::SetInt("c", 4);
    store.Flush();

    const std::vector<Store::Values> expected{
        {{"a", 1}, {longKey, "a text longer than a short string holds"}},
        {{"b", 2}},
        {{"a", 3}, {longKey, 0.5f}, {"c", 4}},
    };
    EXPECT_EQ(save.commits, expected);
    EXPECT_EQ(Store::All(), (Store::Values{{"a", 3}, {"b", 2}, {"c", 4}, {"kept", 7}, {longKey, 0.5f}}));
}

TEST(StoreTest, ChangesThatCouldNotBeWrittenAreOfferedAgainWithTheNextOnes) {
    Recorder save;
    Store store(&save);
    save.failing = true;
    Store::SetInt("a", 1);
    Store::SetInt("b", 1);
    store.Flush();
    save.failing = false;
    Store::SetInt("b", 2);
    Store::SetInt("c", 3);
    store.Flush();
    EXPECT_EQ(save.commits, (std::vector<Store::Values>{{{"a", 1}, {"b", 2}, {"c", 3}}}));
}

// Only the backend can wait for its file or keep the values elsewhere, and it must be handed what is left at the end.
TEST(StoreTest, WhatIsLeftUnwrittenAtTheEndGoesToTheLastWriteWithAllTheValues) {
    Recorder save;
    {
        Store store(&save);
        Store::SetInt("a", 1);
        store.Flush();
        save.failing = true;
        Store::SetInt("b", 2);
        store.Flush();
        Store::SetInt("c", 3);
    }
    using Close = std::pair<Store::Values, Store::Values>;
    EXPECT_EQ(save.closes, (std::vector<Close>{{{{"b", 2}, {"c", 3}}, {{"a", 1}, {"b", 2}, {"c", 3}, {"kept", 7}}}}));

    Recorder written;
    {
        Store store(&written);
        Store::SetInt("a", 1);
        store.Flush();
    }
    EXPECT_THAT(written.closes, testing::IsEmpty()) << "nothing was left to write";
}

}  // namespace
}  // namespace engine
