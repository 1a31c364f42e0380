#include <gmock/gmock.h>

#include <fstream>

#include "ReadOnlyFolder.h"
#include "TemporaryFolder.h"
#include "engine/system/Log.h"
#include "engine/system/Mailbox.h"
#include "platform/AnalyticsFile.h"
#include "platform/DesktopGameServices.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::GameServices;
using Status = GameServices::Status;
using Row = GameServices::Row;
using testing::ElementsAre;
using testing::FieldsAre;

/// Signs in to a folder, and waits for each answer as the game would, a frame later.
class Account {
public:
    Account(const fs::path& folder, std::string name) : services_(folder, std::move(name)) {}

    bool SignIn() {
        std::optional<bool> result;
        services_.SignIn([&](bool success) { result = success; });
        EXPECT_EQ(result, std::nullopt) << "the answer came inside the call";
        mailbox_.Deliver();
        return result.value_or(false);
    }

    Status Commit(std::string_view content) {
        Status result = Status::Failure;
        const GameServices::Snapshot snapshot = Open();
        services_.CommitSnapshot(snapshot, {content.begin(), content.end()}, "now", [&](Status s) { result = s; });
        return Deliver(), result;
    }

    std::pair<Status, std::string> Read() {
        std::pair<Status, std::string> result{Status::Failure, "never answered"};
        services_.ReadSnapshot(Open(), [&](Status status, const GameServices::Bytes& bytes) {
            result = {status, std::string(bytes.begin(), bytes.end())};
        });
        return Deliver(), result;
    }

    void Report(std::int64_t score) {
        services_.ReportScore("best", score, [](bool) {});
        Deliver();
    }

    std::optional<Row> OwnRow() {
        std::optional<Row> own;
        services_.LoadOwnRow("best", [&](const std::optional<Row>& row) { own = row; });
        return Deliver(), own;
    }

    std::vector<Row> Top(int count) {
        std::vector<Row> rows;
        services_.LoadTopRows("best", count, [&](const std::vector<Row>& top) { rows = top; });
        return Deliver(), rows;
    }

private:
    GameServices::Snapshot Open() {
        GameServices::Snapshot opened;
        services_.OpenSnapshot("save", [&](Status, const GameServices::Snapshot& snapshot) { opened = snapshot; });
        return Deliver(), opened;
    }

    void Deliver() { mailbox_.Deliver(); }

    engine::Mailbox mailbox_;
    DesktopGameServices services_;
};

TEST(GameServices, EachAccountHasItsOwnSavedGameAndItsBestOnTheSharedBoard) {
    const TemporaryFolder folder;
    {
        Account ann(folder / "services", "ann");
        ASSERT_TRUE(ann.SignIn());
        EXPECT_EQ(ann.Read(), std::pair(Status::Success, std::string()));
        EXPECT_EQ(ann.Commit("5,1,2"), Status::Success);
        ann.Report(900);
        ann.Report(300);
    }
    Account bob(folder / "services", "bob");
    ASSERT_TRUE(bob.SignIn());
    EXPECT_EQ(bob.Read().second, "") << "not Ann's";
    EXPECT_EQ(bob.OwnRow(), std::nullopt) << "no score yet";
    bob.Report(400);
    EXPECT_THAT(bob.OwnRow(), testing::Optional(FieldsAre(2, "bob", 400)));

    Account cid(folder / "services", "cid");
    ASSERT_TRUE(cid.SignIn());
    cid.Report(900);
    EXPECT_THAT(cid.Top(3), ElementsAre(FieldsAre(1, "ann", 900), FieldsAre(1, "cid", 900), FieldsAre(3, "bob", 400)));
    EXPECT_THAT(cid.Top(1), ElementsAre(FieldsAre(1, "ann", 900)));

    Account again(folder / "services", "ann");
    ASSERT_TRUE(again.SignIn());
    EXPECT_EQ(again.Read().second, "5,1,2");
}

TEST(GameServices, ARecordTooLargeToBeOursIsNotRead) {
    const TemporaryFolder folder;
    Account ann(folder / "services", "ann");
    ASSERT_TRUE(ann.SignIn());
    ASSERT_EQ(ann.Commit(std::string(DesktopGameServices::kLargestSnapshot + 1, '7')), Status::Success);
    EXPECT_EQ(ann.Read().first, Status::Failure);
}

TEST(GameServices, NobodySignsInWithoutAFolderOrAProperNameAndNothingIsAnswered) {
    const TemporaryFolder folder;
    std::ofstream(folder / "file") << "in the way";
    fs::create_directory(folder / "damaged");
    std::ofstream(folder / "damaged" / DesktopGameServices::kFileName) << "not a database at all, but long enough";

    const std::pair<std::optional<fs::path>, std::string> cases[] = {{std::nullopt, "ann"},
                                                                     {folder / "a", ""},
                                                                     {folder / "a", "ann,bob"},
                                                                     {folder / "a", "ann\nbob"},
                                                                     {folder / "a", std::string(65, 'a')},
                                                                     {folder / "file" / "services", "ann"},
                                                                     {folder / "damaged", "ann"}};
    for (const auto& [where, name] : cases) {
        engine::Mailbox mailbox;
        DesktopGameServices services(where, name);
        std::optional<bool> signedIn;
        services.SignIn([&](bool success) { signedIn = success; });
        mailbox.Deliver();
        EXPECT_EQ(signedIn, false) << name;
        EXPECT_FALSE(services.IsSignedIn());
        EXPECT_EQ(services.UserId(), std::nullopt);

        std::optional<Row> own{Row{}};
        services.LoadOwnRow("best", [&](const std::optional<Row>& row) { own = row; });
        mailbox.Deliver();
        EXPECT_EQ(own, std::nullopt);
    }
    std::ifstream damaged(folder / "damaged" / DesktopGameServices::kFileName);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(damaged), {}), "not a database at all, but long enough");
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST(GameServices, AReadOnlyFolderStillSignsInAndReadsButWritesNothing) {
    const TemporaryFolder folder;
    {
        Account ann(folder / "services", "ann");
        ASSERT_TRUE(ann.SignIn());
        ASSERT_EQ(ann.Commit("5,1,2"), Status::Success);
        ann.Report(900);
    }
    const ReadOnlyFolder readOnly(folder / "services");
    if (readOnly.IsWritable()) GTEST_SKIP() << "this machine cannot make a folder read-only";

    Account ann(folder / "services", "ann");
    ASSERT_TRUE(ann.SignIn());
    EXPECT_EQ(ann.Read(), std::pair(Status::Success, std::string("5,1,2")));
    EXPECT_EQ(ann.Commit("9,9,9"), Status::Failure);
    ann.Report(1000);
    EXPECT_THAT(ann.OwnRow(), testing::Optional(FieldsAre(1, "ann", 900)));

    Account bob(folder / "services", "bob");
    EXPECT_TRUE(bob.SignIn());
    EXPECT_EQ(bob.Commit("1"), Status::Failure);
}

TEST(AnalyticsFile, WritesOneLineOfJsonAnEventThatNoNameCanBreak) {
    const TemporaryFolder folder;
    EXPECT_EQ(AnalyticsFile::LineOf({.name = "resurrection"}, 7), R"({"time":7,"event":"resurrection"})");
    EXPECT_EQ(AnalyticsFile::LineOf({.name = "game_over", .level = 3, .values = {{"score", 700}, {"character", 2}}}, 7),
              R"({"time":7,"event":"game_over","level":3,"data":{"score":700,"character":2}})");
    EXPECT_EQ(AnalyticsFile::LineOf({.name = "a\"b\\c\nd"}, 7), R"({"time":7,"event":"a\"b\\c\u000ad"})");
}

}  // namespace
}  // namespace platform
