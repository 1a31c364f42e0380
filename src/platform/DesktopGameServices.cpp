/*
 * Answers the game's requests for sign-in, saved games, scores and achievements from one SQLite
 * file. Each request passes through `Ask`, which runs a job on the worker with a connection of its
 * own and posts a `Delivery` to the mailbox; that hands the value to the caller's callback in a
 * later frame. Jobs work on captured copies of the account and the arguments, while `signedIn_`
 * and `latestProblem_` change on the caller's side. `SignIn` has to succeed first: until then the
 * other requests post their failed answer without touching the file.
 */
#include "platform/DesktopGameServices.h"

#include "engine/system/Log.h"
#include "engine/system/Mailbox.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
namespace Log = engine::Log;
using engine::Mailbox;
using namespace sqlite;
using engine::GameServices;
using Pace = DesktopGameServices::Pace;

/// A replay waits this long at most for an answer, which the worker's own limit keeps far shorter.
constexpr std::chrono::seconds kLongestWait{10};

/// What a job on the file came to.
template <class Value>
struct Outcome {
    // After a failure this is the `failed` value that the caller gave to `Ask`, so there is a
    // value to deliver either way.
    Value value;
    // Empty after a job that ran to its end, even one whose value is itself a failure, such as a
    // saved game that is too large.
    std::optional<GameServices::Problem> problem;
    /// What SQLite said, for the log.
    std::string detail;
};

/// Hands the worker's answer over at the start of a frame once it has come, or looks again at the next.
template <class Value>
class Delivery {
public:
    // A future can only be moved, yet a delivery copies itself to be posted again. The shared
    // pointer lets those copies refer to the same answer.
    Delivery(std::future<Value> answer, Pace pace, std::function<void(Value)> done)
        : answer_(std::make_shared<std::future<Value>>(std::move(answer))), pace_(pace), done_(std::move(done)) {}

    void operator()() const {
        // `get` empties the future, so it may be called only once. This path returns without
        // posting again, which keeps to that.
        if (HasCome()) return done_(answer_->get());
        // A replay has waited as long as it may. The answer now comes whenever it is ready, as in the window.
        Delivery later = *this;
        // Without this change each further try would hold its frame for up to `kLongestWait`
        // again. With it, the later tries only look.
        later.pace_ = Pace::AsReady;
        Mailbox::Post(std::move(later));
    }

private:
    bool HasCome() const {
        // A wait of zero seconds returns at once and just tells whether the answer is there.
        const std::chrono::seconds wait = pace_ == Pace::NextFrame ? kLongestWait : std::chrono::seconds(0);
        return answer_->wait_for(wait) == std::future_status::ready;
    }

    std::shared_ptr<std::future<Value>> answer_;
    Pace pace_;
    std::function<void(Value)> done_;
};

// Another program may have left any value in the shared file's scores, which SQLite keeps as it is: a text there
// would rank above every number, and read as 0. Only whole numbers are read as scores, and a score replaces a value
// that is none.

std::int64_t RankOf(sqlite3* database, const std::string& board, std::int64_t score) {
    // The rank is one more than the number of strictly higher scores, so equal scores share it.
    // With 90, 70, 70 and 50 on the board, 70 has one above it and ranks 2, and 50 has three above
    // it and ranks 4.
    Statement higher(database,
                     "SELECT COUNT(*) FROM scores WHERE board = ? AND score > ? AND is_account(account)"
                     " AND typeof(score) = 'integer'");
    higher.Bind(1, board);
    higher.Bind(2, score);
    // A bare COUNT(*) gives one row even when nothing matches, so the result of the step needs no
    // check.
    higher.Step();
    return higher.Whole(0) + 1;
}

}  // namespace

DesktopGameServices::DesktopGameServices(std::optional<fs::path> folder, std::string account, Pace pace,
                                         Fault unavailable, std::chrono::milliseconds longestJob)
    : folder_(std::move(folder)), account_(std::move(account)), pace_(pace), unavailable_(unavailable) {
    // The worker exists exactly when there is a folder. `Ask` relies on this: it tests only
    // `worker_` before it reads `*folder_`.
    if (folder_) worker_.emplace(longestJob);
}

// The order of the tests decides which reason the player is given: a game set to offline reports
// that, even if its settings file also had a problem or named no folder.
DesktopGameServices DesktopGameServices::FromSettings(const SettingsRead& settings, Pace pace) {
    const engine::ServiceSettings& values = settings.values;
    if (values.offline) return {std::nullopt, values.account, pace, Fault::Offline};
    if (settings.problem) return {std::nullopt, values.account, pace, Fault::Settings};
    if (values.servicesFolder.empty()) return {std::nullopt, values.account, pace, Fault::Nowhere};
    return {values.servicesFolder, values.account, pace};
}

// The folder is looked at before the account, so with both missing the reason is the folder's. A
// bad account name is passed along in the problem.
std::optional<GameServices::Problem> DesktopGameServices::Unavailable() const {
    if (!folder_) return Problem{unavailable_, ""};
    if (!ServicesFile::IsAccountName(account_)) return Problem{Fault::Account, account_};
    return std::nullopt;
}

// `work` runs on the worker and must not touch this object's members; `done` runs from the mailbox
// and may. Even without a worker the answer is posted rather than given at once, so `done` is not
// called before `Ask` returns. The posted callback holds `this`, so the object has to stay in
// place until its answers have come.
template <class Value, class Work>
void DesktopGameServices::Ask(const char* what, Value failed, Work work, std::function<void(Value)> done) {
    if (!worker_) return Mailbox::Post([failed, done = std::move(done)] { done(failed); });
    std::future<Outcome<Value>> outcome =
        worker_->Run([folder = *folder_, &worker = *worker_, failed, work = std::move(work)]() -> Outcome<Value> {
            try {
                // The connection belongs to the job's own scope, so the file is closed as the job
                // returns, whether by a value or by an exception.
                const Connection connection = ServicesFile::Open(folder, worker);
                return {work(connection.get()), std::nullopt, ""};
            } catch (const ServicesFile::Refused& refused) {
                return {failed, refused.What(), refused.what()};
            } catch (const Failure& failure) {
                // Handlers are tried from the top, so the general one has to stay last: it knows
                // no better reason than that the folder could not be reached.
                return {failed, ServicesFile::ProblemOf(failure, folder), failure.what()};
            } catch (const std::exception& failure) {
                return {failed, Problem{Fault::Unreachable, folder.string()}, failure.what()};
            }
        });
    Mailbox::Post(Delivery<Outcome<Value>>(std::move(outcome), pace_, [this, what, done = std::move(done)](auto got) {
        if (got.problem) Log::Info("The game's services could not {}: {} ({})", what, got.problem->where, got.detail);
        // Set before `done` is called, so that the callback can ask `LatestProblem` about its own
        // request. A job without a problem clears what an earlier one left.
        latestProblem_ = std::move(got.problem);
        done(std::move(got.value));
    }));
}

void DesktopGameServices::SignIn(std::function<void(bool success)> done) {
    if (const std::optional<Problem> problem = Unavailable()) {
        Log::Info("Nobody is signed in to the game's services.");
        latestProblem_ = problem;
        // A new attempt that cannot even begin also ends an earlier sign-in.
        signedIn_ = false;
        return Mailbox::Post([done = std::move(done)] { done(false); });
    }
    // The tables are made while the folder can be written. In one that cannot, an existing file still reads.
    Ask(
        "sign in", false,
        [folder = *folder_](sqlite3* database) {
            ServicesFile::Prepare(database, folder);
            return true;
        },
        std::function<void(bool)>([this, done = std::move(done)](bool success) {
            // Set first, so that `done` can already send further requests, which would otherwise
            // fail as not signed in.
            signedIn_ = success;
            done(success);
        }));
}

std::optional<std::string> DesktopGameServices::UserId() const {
    if (!signedIn_) return std::nullopt;
    return account_;
}

void DesktopGameServices::OpenSnapshot(const std::string& name, std::function<void(Status, Snapshot)> done) {
    const Snapshot snapshot{account_, name};
    if (!signedIn_) return Mailbox::Post([done = std::move(done), snapshot] { done(Status::Failure, snapshot); });
    // The job does nothing but have the file opened. Success therefore means that the file can be
    // used, not that a saved game of this name exists; that shows only in `ReadSnapshot`.
    Ask(
        "open the saved game", Status::Failure, [](sqlite3*) { return Status::Success; },
        std::function<void(Status)>([done = std::move(done), snapshot](Status status) { done(status, snapshot); }));
}

void DesktopGameServices::ReadSnapshot(const Snapshot& snapshot, std::function<void(Status, Bytes)> done) {
    using Read = std::pair<Status, Bytes>;
    // `Ask` carries a single value, so status and content travel as a pair and are taken apart
    // again for `done`.
    const Read failed{Status::Failure, {}};
    if (!signedIn_) return Mailbox::Post([done = std::move(done), failed] { done(failed.first, failed.second); });
    Ask(
        "read the saved game", failed,
        [snapshot](sqlite3* database) -> Read {
            Statement row(database, "SELECT content FROM snapshots WHERE account = ? AND name = ?");
            row.Bind(1, snapshot.account);
            row.Bind(2, snapshot.name);
            // No row means that nothing has been saved under this name yet. That is a success with
            // empty content, which the caller can tell from a file that could not be read.
            if (!row.Step()) return {Status::Success, {}};
            // Passed over as a failure, as it cannot be one of ours.
            if (row.Size(0) > kLargestSnapshot) return {Status::Failure, {}};
            // The bytes are copied only after the size has been tested. A content of exactly 65536
            // still passes, and one of 65537 does not.
            return {Status::Success, row.Bytes(0)};
        },
        std::function<void(Read)>([done = std::move(done)](const Read& read) { done(read.first, read.second); }));
}

void DesktopGameServices::CommitSnapshot(const Snapshot& snapshot, Bytes content, const std::string& description,
                                         std::function<void(Status)> done) {
    if (!signedIn_) return Mailbox::Post([done = std::move(done)] { done(Status::Failure); });
    Ask(
        "write the saved game", Status::Failure,
        [snapshot, content = std::move(content), description](sqlite3* database) {
            // A row that clashes on a unique key is replaced whole, description included, so
            // nothing of the earlier saved game is merged into the new one.
            Statement put(database,
                          "INSERT OR REPLACE INTO snapshots (account, name, content, description) VALUES (?, ?, ?, ?)");
            put.Bind(1, snapshot.account);
            put.Bind(2, snapshot.name);
            put.Bind(3, std::span<const std::uint8_t>(content));
            put.Bind(4, description);
            put.Step();
            return Status::Success;
        },
        std::move(done));
}

void DesktopGameServices::ReportScore(const std::string& board, std::int64_t score,
                                      std::function<void(bool success)> done) {
    if (!signedIn_) return Mailbox::Post([done = std::move(done)] { done(false); });
    Ask(
        "report the score", false,
        [board, account = account_, score](sqlite3* database) {
            // In the update, `score` is the value already stored and `excluded.score` the one
            // reported. With 120 stored, a report of 90 leaves 120 and one of 150 makes it 150;
            // over a stored text, 90 is written as it is.
            Statement put(database,
                          "INSERT INTO scores (board, account, score) VALUES (?, ?, ?) ON CONFLICT (board, account)"
                          " DO UPDATE SET score = iif(typeof(score) = 'integer', max(score, excluded.score),"
                          " excluded.score)");
            put.Bind(1, board);
            put.Bind(2, account);
            put.Bind(3, score);
            put.Step();
            // True means that the report was handled, not that it was a new best.
            return true;
        },
        std::move(done));
}

void DesktopGameServices::LoadOwnRow(const std::string& board, std::function<void(std::optional<Row>)> done) {
    if (!signedIn_) return Mailbox::Post([done = std::move(done)] { done(std::nullopt); });
    Ask(
        "load the score", std::optional<Row>(),
        [board, account = account_](sqlite3* database) -> std::optional<Row> {
            Statement row(database,
                          "SELECT score FROM scores WHERE board = ? AND account = ? AND typeof(score) = 'integer'");
            row.Bind(1, board);
            row.Bind(2, account);
            // An account with no whole-number score gets no row, the same answer as after a
            // failure. `LatestProblem` tells the two apart, as it is empty here.
            if (!row.Step()) return std::nullopt;
            const std::int64_t score = row.Whole(0);
            return Row{static_cast<int>(RankOf(database, board, score)), account, score};
        },
        std::move(done));
}

// Names that the game would not take for its own account are no accounts, and are neither shown nor counted.
void DesktopGameServices::LoadTopRows(const std::string& board, int count, std::function<void(std::vector<Row>)> done) {
    if (!signedIn_) return Mailbox::Post([done = std::move(done)] { done({}); });
    Ask(
        "load the scores", std::vector<Row>(),
        [board, count](sqlite3* database) {
            std::vector<Row> rows;
            // The account's name settles the order among equal scores, so the same file gives the
            // same list each time. In SQLite a negative limit means no limit, and 0 gives no rows.
            Statement best(database,
                           "SELECT account, score FROM scores WHERE board = ? AND is_account(account)"
                           " AND typeof(score) = 'integer' ORDER BY score DESC, account LIMIT ?");
            best.Bind(1, board);
            best.Bind(2, count);
            while (best.Step()) {
                const std::int64_t score = best.Whole(1);
                // Those with the same score share a rank.
                const int rank =
                    !rows.empty() && rows.back().score == score ? rows.back().rank : static_cast<int>(rows.size()) + 1;
                // The rank of a new score is its place in the list, which skips the places that a
                // tie has used: 90, 70, 70, 50 get 1, 2, 2, 4. These agree with `RankOf`, so a
                // player's own row and the table show the same rank.
                rows.push_back({rank, best.Text(0), score});
            }
            return rows;
        },
        std::move(done));
}

void DesktopGameServices::UnlockAchievement(const std::string& id, std::function<void(bool success)> done) {
    if (!signedIn_) return Mailbox::Post([done = std::move(done)] { done(false); });
    Ask(
        "unlock the achievement", false,
        [account = account_, id](sqlite3* database) {
            // Unlocking an achievement a second time changes nothing and still reports success.
            Statement put(database, "INSERT OR IGNORE INTO achievements (account, id) VALUES (?, ?)");
            put.Bind(1, account);
            put.Bind(2, id);
            put.Step();
            return true;
        },
        std::move(done));
}

void DesktopGameServices::LoadAchievements(const std::vector<std::string>& ids,
                                           std::function<void(std::vector<Achievement>)> done) {
    // Built before the sign-in is tested, as it serves three ends: the answer when nobody is
    // signed in, the answer after a failure, and the list that the job fills in. The caller thus
    // gets one entry for each id, in the order asked, repeated ids included.
    std::vector<Achievement> none;
    none.reserve(ids.size());
    for (const std::string& id : ids) none.push_back({id, false});
    if (!signedIn_) return Mailbox::Post([done = std::move(done), none] { done(none); });
    Ask(
        "load the achievements", none,
        [account = account_, none](sqlite3* database) {
            std::vector<Achievement> achievements = none;
            Statement has(database, "SELECT 1 FROM achievements WHERE account = ? AND id = ?");
            for (Achievement& achievement : achievements) {
                has.Bind(1, account);
                has.Bind(2, achievement.id);
                achievement.unlocked = has.Step();
                // Steps past the single row, so that the statement has run to its end before the
                // next id is bound. SQLite refuses new values for a statement that is still
                // partway through its rows.
                if (achievement.unlocked) has.Step();
            }
            return achievements;
        },
        std::move(done));
}

}  // namespace platform
