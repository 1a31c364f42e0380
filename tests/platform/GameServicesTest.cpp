/*
 * Runs the desktop game services against real files in a temporary folder: signing in, saved
 * games, the score board, and the worker that does the file work. Requests go to the services and
 * their answers come back through a mailbox, so a callback runs only once the mailbox delivers.
 * Account wraps that exchange into plain calls with a return value, while tests about faults and
 * timing build the services and mailbox themselves. Several tests end one account's scope before
 * opening the next, which shows that the data lives in the file and not in the object. The last
 * test covers the event lines of AnalyticsFile.
 */
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <fstream>
#include <thread>

#include "ReadOnly.h"
#include "TemporaryFolder.h"
#include "engine/system/Log.h"
#include "engine/system/Mailbox.h"
#include "platform/AnalyticsFile.h"
#include "platform/DesktopGameServices.h"
#include "platform/ServicesWorker.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::GameServices;
using Status = GameServices::Status;
using Row = GameServices::Row;
using Fault = GameServices::Fault;
using testing::ElementsAre;
using testing::FieldsAre;

/// Signs in to a folder, and waits for each answer as the game would, a frame later.
class Account {
public:
    Account(const fs::path& folder, std::string name) : services_(folder, std::move(name)) {}

    bool SignIn() {
        // Stays empty until the callback runs, which tells no answer from a refusal. An answer
        // that never comes is returned as false.
        std::optional<bool> result;
        services_.SignIn([&](bool success) { result = success; });
        EXPECT_EQ(result, std::nullopt) << "the answer came inside the call";
        mailbox_.Deliver();
        return result.value_or(false);
    }

    Status Commit(std::string_view content) {
        // Starts as a failure, so an answer that never arrives cannot pass for success.
        Status result = Status::Failure;
        const GameServices::Snapshot snapshot = Open();
        services_.CommitSnapshot(snapshot, {content.begin(), content.end()}, "now", [&](Status s) { result = s; });
        // The comma makes the delivery happen first; only then is the result, filled in by the
        // callback, returned. The other methods rely on the same order.
        return Deliver(), result;
    }

    std::pair<Status, std::string> Read() {
        // The text marks a callback that never ran, and would show up in the message of a failed
        // comparison.
        std::pair<Status, std::string> result{Status::Failure, "never answered"};
        services_.ReadSnapshot(Open(), [&](Status status, const GameServices::Bytes& bytes) {
            result = {status, std::string(bytes.begin(), bytes.end())};
        });
        return Deliver(), result;
    }

    void Report(std::int64_t score) {
        // The outcome is dropped here; the tests look at the board afterwards to see whether the
        // score counted.
        services_.ReportScore("best", score, [](bool) {});
        Deliver();
    }

    std::optional<Row> OwnRow() {
        // An account without a score and an answer that never came both give an empty result.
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
    // Reading and committing both need an opened snapshot, so each begins here. The status is not
    // passed on: if opening fails, the caller goes on with whatever snapshot the callback
    // received.
    GameServices::Snapshot Open() {
        GameServices::Snapshot opened;
        services_.OpenSnapshot("save", [&](Status, const GameServices::Snapshot& snapshot) { opened = snapshot; });
        return Deliver(), opened;
    }

    void Deliver() { mailbox_.Deliver(); }

    // Declared before the services, so it is built first and destroyed last, and is there for as
    // long as they can answer.
    engine::Mailbox mailbox_;
    DesktopGameServices services_;
};

TEST(GameServices, EachAccountHasItsOwnSavedGameAndItsBestOnTheSharedBoard) {
    const TemporaryFolder folder;
    {
        Account ann(folder / "services", "ann");
        ASSERT_TRUE(ann.SignIn());
        // A new account has no saved game, which reads as a success with empty content, not as a
        // failure.
        EXPECT_EQ(ann.Read(), std::pair(Status::Success, std::string()));
        EXPECT_EQ(ann.Commit("5,1,2"), Status::Success);
        ann.Report(900);
        // The lower score must not replace the 900: if it did, Bob's 400 below would rank first
        // instead of second.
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
    // Equal scores share a rank and the next one skips ahead, so two firsts are followed by a
    // third.
    EXPECT_THAT(cid.Top(3), ElementsAre(FieldsAre(1, "ann", 900), FieldsAre(1, "cid", 900), FieldsAre(3, "bob", 400)));
    // The count limits rows, not ranks: Cid is also first but is left out.
    EXPECT_THAT(cid.Top(1), ElementsAre(FieldsAre(1, "ann", 900)));

    Account again(folder / "services", "ann");
    ASSERT_TRUE(again.SignIn());
    EXPECT_EQ(again.Read().second, "5,1,2");
}

TEST(GameServices, ARecordTooLargeToBeOursIsNotRead) {
    const TemporaryFolder folder;
    Account ann(folder / "services", "ann");
    ASSERT_TRUE(ann.SignIn());
    // One byte over the limit is still accepted for writing; it is the read that refuses it.
    ASSERT_EQ(ann.Commit(std::string(DesktopGameServices::kLargestSnapshot + 1, '7')), Status::Success);
    EXPECT_EQ(ann.Read().first, Status::Failure);
}

TEST(GameServices, NobodySignsInWithoutAFolderOrAProperNameAndEachSaysWhy) {
    const TemporaryFolder folder;
    std::ofstream(folder / "file") << "in the way";
    fs::create_directory(folder / "damaged");
    std::ofstream(folder / "damaged" / DesktopGameServices::kFileName) << "not a database at all, but long enough";
    fs::create_directories(folder / "pipe");
    // Opening a pipe for reading can wait forever for a writer, so a sign-in that simply opened
    // this path might never come back.
    ASSERT_EQ(mkfifo((folder / "pipe" / DesktopGameServices::kFileName).c_str(), 0600), 0);

    struct Case {
        std::optional<fs::path> where;
        std::string name;
        Fault fault;
        // What the problem must name as its place: the refused account name, the folder or the
        // file, and nothing where there is nothing to name.
        std::string said;
    };
    const std::string damaged = (folder / "damaged" / DesktopGameServices::kFileName).string();
    // A folder that cannot be used is named itself, while a database that cannot be used is named
    // with its full file path. The names refused are the empty one, one with a comma, one with a
    // line break and one of 65 characters.
    const Case cases[] = {
        {std::nullopt, "ann", Fault::Nowhere, ""},
        {folder / "a", "", Fault::Account, ""},
        {folder / "a", "ann,bob", Fault::Account, "ann,bob"},
        {folder / "a", "ann\nbob", Fault::Account, "ann\nbob"},
        {folder / "a", std::string(65, 'a'), Fault::Account, std::string(65, 'a')},
        {folder / "file", "ann", Fault::Unreachable, (folder / "file").string()},
        {folder / "file" / "services", "ann", Fault::Unreachable, (folder / "file" / "services").string()},
        {folder / "pipe", "ann", Fault::Unreachable, (folder / "pipe" / DesktopGameServices::kFileName).string()},
        {folder / "damaged", "ann", Fault::Damaged, damaged}};
    for (const Case& test : cases) {
        engine::Mailbox mailbox;
        DesktopGameServices services(test.where, test.name);
        std::optional<bool> signedIn;
        services.SignIn([&](bool success) { signedIn = success; });
        mailbox.Deliver();
        EXPECT_EQ(signedIn, false) << test.name;
        EXPECT_FALSE(services.IsSignedIn());
        EXPECT_EQ(services.UserId(), std::nullopt);
        ASSERT_TRUE(services.LatestProblem()) << test.name;
        EXPECT_EQ(services.LatestProblem()->fault, test.fault) << test.name;
        EXPECT_EQ(services.LatestProblem()->where, test.said) << test.name;

        // Starts with a row in it, so that finding it empty proves the callback ran and reported
        // none.
        std::optional<Row> own{Row{}};
        services.LoadOwnRow("best", [&](const std::optional<Row>& row) { own = row; });
        mailbox.Deliver();
        EXPECT_EQ(own, std::nullopt);
    }
    // A damaged file is left just as it was: a failed sign-in neither repairs nor overwrites it.
    std::ifstream file(damaged);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "not a database at all, but long enough");
    // These faults are told through LatestProblem and must not be counted as errors in the log.
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST(GameServices, AReadOnlyFolderStillSignsInAndReadsButWritesNothing) {
    const TemporaryFolder folder;
    {
        // The file has to be created and filled before the folder is made read-only, since nothing
        // can be written afterwards.
        Account ann(folder / "services", "ann");
        ASSERT_TRUE(ann.SignIn());
        ASSERT_EQ(ann.Commit("5,1,2"), Status::Success);
        ann.Report(900);
    }
    const ReadOnly readOnly(folder / "services");
    // Some users, such as root, can write in spite of the permissions, and then there is nothing
    // to test.
    if (readOnly.IsWritable()) GTEST_SKIP() << "this machine cannot make a folder read-only";

    Account ann(folder / "services", "ann");
    ASSERT_TRUE(ann.SignIn());
    EXPECT_EQ(ann.Read(), std::pair(Status::Success, std::string("5,1,2")));
    EXPECT_EQ(ann.Commit("9,9,9"), Status::Failure);
    ann.Report(1000);
    // The 1000 was not stored, so the row still shows the earlier 900.
    EXPECT_THAT(ann.OwnRow(), testing::Optional(FieldsAre(1, "ann", 900)));

    // Bob has left nothing in the file before, and signs in all the same; only his writing fails.
    Account bob(folder / "services", "bob");
    EXPECT_TRUE(bob.SignIn());
    EXPECT_EQ(bob.Commit("1"), Status::Failure);
}

TEST(GameServices, AJobThatWouldNeverEndIsCutOffAndTheNextStillRuns) {
    const TemporaryFolder folder;
    const auto start = ServicesWorker::Clock::now();
    // The limit for a job, short enough that the cut-off comes quickly.
    ServicesWorker worker(std::chrono::milliseconds(100));
    std::future<int> forever = worker.Run([&] {
        const sqlite::Connection connection = sqlite::Connect(folder / "any.db", "mode=rwc");
        // Called inside the job, on the connection that the job itself opened, so that the worker
        // can interrupt the statement running on it.
        worker.Guard(connection.get());
        try {
            // The recursion has no limit and the count needs all of its rows, so the statement
            // ends only by being interrupted.
            sqlite::Execute(connection.get(),
                            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT count(*) FROM n");
        } catch (const sqlite::Failure& failure) {
            // The code is returned as the job's result, so the test can tell an interruption from
            // any other failure.
            return failure.Code();
        }
        return SQLITE_OK;
    });
    // Handed over while the first job is still held up. Its answer shows that the worker goes on
    // after cutting a job off.
    std::future<int> next = worker.Run([] { return 7; });
    EXPECT_EQ(forever.get(), SQLITE_INTERRUPT);
    EXPECT_EQ(next.get(), 7);
    EXPECT_LT(ServicesWorker::Clock::now() - start, std::chrono::seconds(2));
}

TEST(GameServices, ASignInThatTakesTooLongIsCutOffAndSaidSo) {
    const TemporaryFolder folder;
    // This first sign-in creates the database and its tables, which the connection below opens
    // without creating them.
    ASSERT_TRUE(Account(folder / "services", "ann").SignIn());
    const sqlite::Connection crowded = sqlite::Connect(folder / "services" / DesktopGameServices::kFileName, "mode=rw");
    // Adds 200,000 rows to the same board, so that the table is large when the next sign-in works
    // on it.
    sqlite::Execute(crowded.get(),
                    "INSERT INTO scores WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT 200000)"
                    " SELECT 'best', 'player' || i, i FROM n");
    engine::Mailbox mailbox;
    // With a limit of zero the time is up as soon as the work begins, so the outcome does not
    // depend on how fast the machine is.
    DesktopGameServices services(folder / "services", "ann", DesktopGameServices::Pace::NextFrame, Fault::Nowhere,
                                 std::chrono::milliseconds(0));
    std::optional<bool> signedIn;
    services.SignIn([&](bool success) { signedIn = success; });
    mailbox.Deliver();
    EXPECT_EQ(signedIn, false);
    ASSERT_TRUE(services.LatestProblem());
    EXPECT_EQ(services.LatestProblem()->fault, Fault::TooSlow);
    EXPECT_EQ(services.LatestProblem()->where, (folder / "services" / DesktopGameServices::kFileName).string());
}

// The window's pace: the frames go on while another program holds the file, and the answer comes when it comes.
TEST(GameServices, AFileHeldByAnotherProgramNeverHoldsAFrame) {
    const TemporaryFolder folder;
    ASSERT_TRUE(Account(folder / "services", "ann").SignIn());
    const sqlite::Connection other = sqlite::Connect(folder / "services" / DesktopGameServices::kFileName, "mode=rw");
    // The transaction is never ended, so the lock is held until this connection closes at the end
    // of the test.
    sqlite::Execute(other.get(), "BEGIN EXCLUSIVE");

    using Clock = ServicesWorker::Clock;
    engine::Mailbox mailbox;
    DesktopGameServices services(folder / "services", "ann", DesktopGameServices::Pace::AsReady);
    std::optional<bool> signedIn;
    const Clock::time_point start = Clock::now();
    services.SignIn([&](bool success) { signedIn = success; });
    // The call to SignIn counts as the first frame, since it must not wait for the file either.
    Clock::duration longestFrame = Clock::now() - start;
    // Five seconds is only a guard against an endless loop. If no answer has come by then,
    // signedIn is still empty and the check for false fails.
    while (!signedIn && Clock::now() - start < std::chrono::seconds(5)) {
        const Clock::time_point frame = Clock::now();
        mailbox.Deliver();
        longestFrame = std::max(longestFrame, Clock::now() - frame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(signedIn, false);
    // The sign-in does not give up at the first refusal: it keeps trying for more than 400
    // milliseconds before it reports the file as busy.
    EXPECT_GT(Clock::now() - start, std::chrono::milliseconds(400)) << "the worker waited for the file";
    EXPECT_LT(longestFrame, std::chrono::milliseconds(100)) << "and the frames did not";
    ASSERT_TRUE(services.LatestProblem());
    EXPECT_EQ(services.LatestProblem()->fault, Fault::Busy);
}

// A score reported as the player quits must still reach the file.
TEST(GameServices, WhatWasAskedForLastIsDoneBeforeTheGameCloses) {
    const TemporaryFolder folder;
    {
        // Built before the services and so destroyed after them, which keeps it there while they
        // finish their last work.
        engine::Mailbox mailbox;
        DesktopGameServices services(folder / "services", "ann", DesktopGameServices::Pace::AsReady);
        std::optional<bool> signedIn;
        services.SignIn([&](bool success) { signedIn = success; });
        while (!signedIn) mailbox.Deliver();
        ASSERT_TRUE(*signedIn);
        // The scope ends right after this call, with no further delivery. The score can reach the
        // file only if destroying the services waits for work already asked for.
        services.ReportScore("best", 900, [](bool) {});
    }
    Account ann(folder / "services", "ann");
    ASSERT_TRUE(ann.SignIn());
    // Read through a new account, so the row must have come from the file.
    EXPECT_THAT(ann.OwnRow(), testing::Optional(FieldsAre(1, "ann", 900)));
}

TEST(AnalyticsFile, WritesOneLineOfJsonAnEventThatNoNameCanBreak) {
    const TemporaryFolder folder;
    // A level or values that were not given are left out of the line altogether.
    EXPECT_EQ(AnalyticsFile::LineOf({.name = "resurrection"}, 7), R"({"time":7,"event":"resurrection"})");
    EXPECT_EQ(AnalyticsFile::LineOf({.name = "game_over", .level = 3, .values = {{"score", 700}, {"character", 2}}}, 7),
              R"({"time":7,"event":"game_over","level":3,"data":{"score":700,"character":2}})");
    EXPECT_EQ(AnalyticsFile::LineOf({.name = "a\"b\\c\nd"}, 7), R"({"time":7,"event":"a\"b\\c\u000ad"})");
}

}  // namespace
}  // namespace platform
