// The built game as a process of its own, over a data folder whose records are damaged, whose disk is full or
// read-only, or which is killed at random moments. The short suites take a sample; those named Long take every case.

#include "core/persistence/RecordTable.h"
#include "engine/base/Random.h"
#include "kit/NotPlainFiles.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace game {
namespace {

namespace fs = std::filesystem;

/// Shown once the game has had time to leave its first scene.
constexpr const char* kReachLobby = "consent\nwait 8\ndump\n";

struct Launch {
    std::string script = kReachLobby;
    std::vector<std::string> options;
    /// Every write that would grow a file fails, as on a full disk.
    bool fullDisk = false;
    /// Runs bound by the folder's modes, which the superuser is not.
    bool unprivileged = false;
    /// Killed without warning after this long; never when zero.
    std::chrono::milliseconds killAfter{0};
    /// The output takes the error lines too.
    bool withErrors = false;
    /// Learns the game's process, for a test that ends it.
    std::atomic<pid_t>* process = nullptr;
};

struct Outcome {
    int status = -1;
    std::string output;
    /// What went to standard error, unless the output took it.
    std::string errors;
};

class Folder {
public:
    explicit Folder(std::string_view name)
        : m_path(fs::temp_directory_path() / fmt::format("brindova-{}-{}", name, getpid())) {
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() {
        std::error_code ignored;
        fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(m_path, ignored);
    }
    const fs::path& Path() const { return m_path; }
    fs::path Data() const { return m_path / "data"; }

private:
    fs::path m_path;
};

/// Takes from the superuser, for this process and the program it starts, the rights to pass over file modes. Unlike
/// running as another user, this keeps the build's own folders reachable wherever the checkout lies.
bool GiveUpOverridingModes() {
    constexpr int kOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};
    for (const int right : kOverrides)
        if (prctl(PR_CAPBSET_DROP, right, 0, 0, 0) != 0) return false;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, sets) != 0) return false;
    for (const int right : kOverrides) {
        const unsigned bit = 1u << (right % 32);
        auto& set = sets[right / 32];
        set.effective &= ~bit;
        set.permitted &= ~bit;
        set.inheritable &= ~bit;
    }
    return syscall(SYS_capset, &header, sets) == 0;
}

Outcome RunGame(const Folder& folder, const Launch& launch) {
    const std::string scriptPath = (folder.Path() / "steps.play").string();
    std::ofstream(scriptPath) << launch.script;
    std::vector<std::string> words{PLAYTEST_PATH, "--data-dir", folder.Data().string()};
    words.insert(words.end(), launch.options.begin(), launch.options.end());
    words.push_back(scriptPath);

    int pipeEnds[2], errorEnds[2];
    if (pipe(pipeEnds) != 0 || pipe(errorEnds) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(launch.withErrors ? pipeEnds[1] : errorEnds[1], STDERR_FILENO);
        for (const int end : {pipeEnds[0], pipeEnds[1], errorEnds[0], errorEnds[1]}) close(end);
        if (launch.fullDisk) {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit none{0, 0};
            setrlimit(RLIMIT_FSIZE, &none);
        }
        if (launch.unprivileged && geteuid() == 0 && !GiveUpOverridingModes()) _exit(126);
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        execv(arguments[0], arguments.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    if (launch.process) *launch.process = child;
    close(errorEnds[1]);
    Outcome outcome;
    // Read beside the output, so that a flood of errors cannot fill its pipe and hold the game.
    std::thread errorReader([&outcome, end = errorEnds[0]] {
        char block[4096];
        for (ssize_t count; (count = read(end, block, sizeof block)) > 0;) outcome.errors.append(block, count);
        close(end);
    });
    std::mutex ending;
    std::condition_variable ended;
    bool isOver = false;
    std::thread killer;
    if (launch.killAfter.count() > 0)
        killer = std::thread([&ending, &ended, &isOver, child, after = launch.killAfter] {
            std::unique_lock lock(ending);
            if (!ended.wait_for(lock, after, [&isOver] { return isOver; })) kill(child, SIGKILL);
        });
    char block[4096];
    for (ssize_t count; (count = read(pipeEnds[0], block, sizeof block)) > 0;) outcome.output.append(block, count);
    close(pipeEnds[0]);
    // The game is reaped only once the killer is done, so that its number cannot pass to another process meanwhile.
    {
        const std::lock_guard lock(ending);
        isOver = true;
    }
    ended.notify_one();
    if (killer.joinable()) killer.join();
    errorReader.join();
    waitpid(child, &outcome.status, 0);
    return outcome;
}

/// Whether the run ended well on a screen that can be played: the lobby or the first match, with something to tap.
testing::AssertionResult ReachesPlayableScreen(const Outcome& outcome) {
    if (!WIFEXITED(outcome.status) || WEXITSTATUS(outcome.status) != 0)
        return testing::AssertionFailure() << "the game ended with status " << outcome.status;
    const std::string_view output = outcome.output;
    const std::string_view last = output.substr(output.rfind('\n', output.size() - 2) + 1);
    const auto dump = nlohmann::json::parse(last, nullptr, false);
    if (dump.is_discarded()) return testing::AssertionFailure() << "no dump in " << outcome.output;
    const std::string scene = dump.value("scene", "");
    if (scene != "LevelScene" && scene != "TutorialScene")
        return testing::AssertionFailure() << "the game stays in " << scene;
    if (dump["controls"].empty()) return testing::AssertionFailure() << "nothing to tap in " << scene;
    return testing::AssertionSuccess();
}

std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Every record file and the settings, by name.
std::vector<fs::path> RecordFiles(const fs::path& data) {
    std::vector<fs::path> files;
    if (fs::exists(data / "Preferences.json")) files.push_back(data / "Preferences.json");
    if (fs::exists(data / "Record"))
        for (const auto& entry : fs::directory_iterator(data / "Record"))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

/// The keys of a file that reads whole; nothing when any of it is damaged. The settings are a plain object.
std::optional<std::vector<std::string>> Keys(const fs::path& file, const std::string& text) {
    std::vector<std::string> keys;
    if (file.filename() == "Preferences.json") {
        const auto settings = nlohmann::json::parse(text, nullptr, false);
        if (!settings.is_object()) return std::nullopt;
        for (const auto& [key, value] : settings.items()) keys.push_back(key);
        return keys;
    }
    const auto [table, isDamaged] = RecordTable::Analysis(text);
    if (isDamaged) return std::nullopt;
    for (const auto& [key, field] : table) keys.push_back(key);
    return keys;
}

std::optional<std::vector<std::string>> Keys(const fs::path& file) {
    return Keys(file, ReadAll(file));
}

/// A middling profile as the game leaves it after a first launch.
void PrepareMiddling(const Folder& folder) {
    ASSERT_TRUE(ReachesPlayableScreen(RunGame(folder, {.options = {"--profile", "middling"}})));
    ASSERT_GT(RecordFiles(folder.Data()).size(), 10u);
}

using Snapshot = std::map<fs::path, std::string>;

Snapshot Take(const fs::path& data) {
    Snapshot snapshot;
    for (const fs::path& file : RecordFiles(data)) snapshot[file] = ReadAll(file);
    return snapshot;
}

/// Each intact file still reads whole and keeps every key it had.
void ExpectKept(const Snapshot& before, const std::optional<fs::path>& damaged = std::nullopt) {
    for (const auto& [file, text] : before) {
        if (file == damaged) continue;
        const auto keys = Keys(file);
        ASSERT_TRUE(keys.has_value()) << file << " no longer reads";
        for (const std::string& key : Keys(file, text).value_or(std::vector<std::string>{}))
            EXPECT_TRUE(std::ranges::count(*keys, key)) << file << " lost " << key;
    }
}

enum class Damage { Truncated, Emptied, Noise, Nested, NestedMember, NumbersAsText, OtherPlainTypes, IntsAtTheBottom };
constexpr std::array kDamages{Damage::Truncated,       Damage::Emptied,        Damage::Noise,
                              Damage::Nested,          Damage::NestedMember,   Damage::NumbersAsText,
                              Damage::OtherPlainTypes, Damage::IntsAtTheBottom};

/// Every whole number turned in turn into a flag and a fraction, each of a type of its own, as an edited file holds
/// them.
std::string WithOtherPlainTypes(const std::string& text) {
    static const std::regex number(R"(m_type\\":2,\\"m_content\\":\\"(-?[0-9]+)\\")");
    std::string changed;
    std::size_t done = 0;
    int count = 0;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), number); match != std::sregex_iterator();
         ++match) {
        changed += text.substr(done, match->position() - done);
        changed += count++ % 2 ? fmt::format(R"(m_type\":3,\"m_content\":\"{}.0\")", match->str(1))
                               : R"(m_type\":1,\"m_content\":\"True\")";
        done = match->position() + match->length();
    }
    return changed + text.substr(done);
}

std::string Damaged(const std::string& text, Damage damage, std::uint64_t seed) {
    switch (damage) {
    case Damage::Truncated: return text.substr(0, text.size() / 2);
    case Damage::Emptied: return "";
    case Damage::Noise: {
        RandomStream random(seed);
        std::string noise(std::max<std::size_t>(text.size(), 64), '\0');
        for (char& byte : noise) byte = static_cast<char>(random.Range(0, 256));
        return noise;
    }
    // Far deeper than a reader that recurses could follow.
    case Damage::Nested: return std::string(20000, '[') + std::string(20000, ']');
    // The same inside an object, which a reader that takes any object would keep, and write back.
    case Damage::NestedMember: return R"({"a":)" + std::string(20000, '[') + std::string(20000, ']') + "}";
    // A changed byte before every field that holds a number, whatever type the field names; the settings hold none.
    case Damage::NumbersAsText: {
        static const std::regex number(R"((m_content\\":\\")(-?[0-9][0-9.E+-]*\\"))");
        return std::regex_replace(text, number, "$1p$2");
    }
    case Damage::OtherPlainTypes: return WithOtherPlainTypes(text);
    // Every int at the bottom of the range, below any stage, level, count, item or balance that the game saves.
    case Damage::IntsAtTheBottom: {
        static const std::regex integer(R"((m_type\\":2,\\"m_content\\":\\")-?[0-9]+)");
        return std::regex_replace(text, integer, "$01-2147483648");
    }
    }
    return text;
}

/// A finished profile after a quarter of an hour of random taps, which leaves the records of chests, the shop, the
/// tasks, activities and the map beside those of a prepared profile.
void PreparePlayed(const Folder& folder) {
    const Outcome played = RunGame(folder, {.script = "consent\nmonkey 900\n", .options = {"--profile", "finished"}});
    ASSERT_TRUE(WIFEXITED(played.status) && WEXITSTATUS(played.status) == 0);
    ASSERT_GT(RecordFiles(folder.Data()).size(), 20u);
}

void DamageEachFile(bool everyKind, void (*prepare)(const Folder&)) {
    Folder model("model");
    prepare(model);
    const std::vector<fs::path> files = RecordFiles(model.Data());
    for (std::size_t index = 0; index < files.size(); ++index)
        for (const Damage damage : kDamages) {
            if (!everyKind && static_cast<std::size_t>(damage) != index % kDamages.size()) continue;
            Folder folder("damaged");
            fs::copy(model.Data(), folder.Data(), fs::copy_options::recursive);
            const fs::path file = folder.Data() / fs::relative(files[index], model.Data());
            const std::string original = ReadAll(file);
            const std::string broken = Damaged(original, damage, index);
            if (broken == original) continue;
            std::ofstream(file, std::ios::binary | std::ios::trunc) << broken;
            const Snapshot before = Take(folder.Data());
            SCOPED_TRACE(fmt::format("{} {}", file.filename().string(), static_cast<int>(damage)));

            EXPECT_TRUE(ReachesPlayableScreen(RunGame(folder, {})));
            ExpectKept(before, file);
            // What could not be read stays where it was or is copied aside whole.
            if (!broken.empty() && ReadAll(file) != broken) {
                EXPECT_EQ(ReadAll(file.string() + ".damaged"), broken);
            }
        }
}

/// A problem is told once, however many frames it lasts.
void ExpectEachLineOnce(const std::string& errors) {
    std::map<std::string, int> told;
    std::istringstream lines(errors);
    for (std::string line; std::getline(lines, line);)
        if (++told[line] == 2) ADD_FAILURE() << "told again and again: " << line;
}

/// Far longer than the game needs to reach its lobby, so that a game that hangs fails.
constexpr std::chrono::seconds kHanging{90};

/// What is no plain file, in the place of the settings, a record or the journal: the game reaches its lobby, moves it
/// aside whole, says so once, and keeps every other file. The short form takes each kind once, in one of the places.
void PlantEachNotPlainFile(bool everyPlace) {
    Folder model("model");
    PrepareMiddling(model);
    const std::string places[] = {"Preferences.json", "Record/UserData.json", "Record/Batch.journal"};
    const auto kinds = kit::NotPlainFiles();
    for (std::size_t kind = 0; kind < kinds.size(); ++kind)
        for (std::size_t place = 0; place < std::size(places); ++place) {
            if (!everyPlace && kind % std::size(places) != place) continue;
            SCOPED_TRACE(fmt::format("{} as {}", kinds[kind].what, places[place]));
            Folder folder("planted");
            fs::copy(model.Data(), folder.Data(), fs::copy_options::recursive);
            const fs::path path = folder.Data() / places[place];
            fs::remove(path);
            const Snapshot before = Take(folder.Data());
            kinds[kind].plant(path.string());

            // A day later, so that the first frames save a batch of several records.
            const Outcome outcome =
                RunGame(folder, {.options = {"--clock", "2026-12-19T10:00:00"}, .killAfter = kHanging});
            EXPECT_TRUE(ReachesPlayableScreen(outcome));
            EXPECT_TRUE(fs::exists(fs::symlink_status(path.string() + ".damaged")));
            EXPECT_THAT(outcome.errors, testing::HasSubstr("moved aside as " + path.string() + ".damaged"));
            EXPECT_THAT(outcome.errors, testing::Not(testing::HasSubstr("could not")));
            ExpectEachLineOnce(outcome.errors);
            ExpectKept(before);
        }
}

TEST(DamagedRecords, EachKindOfNotPlainFileInOnePlace) {
    PlantEachNotPlainFile(false);
}

TEST(LongDamagedRecords, EachKindOfNotPlainFileInEveryPlace) {
    PlantEachNotPlainFile(true);
}

TEST(DamagedRecords, ADamagedRecordWhoseFirstCopyAsideIsAFolderIsCopiedToTheNext) {
    Folder folder("copy-folder");
    PrepareMiddling(folder);
    const fs::path hero = folder.Data() / "Record/Hero.json";
    const std::string broken = Damaged(ReadAll(hero), Damage::Truncated, 0);
    std::ofstream(hero, std::ios::binary | std::ios::trunc) << broken;
    fs::create_directories(hero.string() + ".damaged/inside");
    const Snapshot before = Take(folder.Data());

    const Outcome outcome = RunGame(folder, {});
    EXPECT_TRUE(ReachesPlayableScreen(outcome));
    EXPECT_EQ(ReadAll(hero.string() + ".damaged.2"), broken);
    EXPECT_TRUE(fs::is_directory(hero.string() + ".damaged/inside"));
    EXPECT_THAT(outcome.errors, testing::Not(testing::HasSubstr("could not")));
    ExpectKept(before, hero);
}

TEST(DamagedRecords, EachFileInTurnDamagedOneWay) {
    DamageEachFile(false, PrepareMiddling);
}

TEST(LongDamagedRecords, EachFileInTurnDamagedEveryWay) {
    DamageEachFile(true, PrepareMiddling);
    DamageEachFile(true, PreparePlayed);
}

TEST(DamagedRecords, WholeNumbersOfOtherTypesInEveryFileAreKeptAsideAndReadAsDefaults) {
    Folder folder("types");
    PrepareMiddling(folder);
    std::map<fs::path, std::string> damaged;
    for (const fs::path& file : RecordFiles(folder.Data())) {
        const std::string text = WithOtherPlainTypes(ReadAll(file));
        if (text == ReadAll(file)) continue;
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        damaged[file] = text;
    }
    ASSERT_TRUE(damaged.contains(folder.Data() / "Record/UserData.json"));

    EXPECT_TRUE(ReachesPlayableScreen(RunGame(folder, {})));
    for (const auto& [file, text] : damaged) {
        if (ReadAll(file) != text) {
            EXPECT_EQ(ReadAll(file.string() + ".damaged"), text) << file;
        }
    }
    EXPECT_TRUE(fs::exists(folder.Data() / "Record/UserData.json.damaged"));
}

TEST(DamagedRecords, AFullDiskLeavesEveryRecordAsItWas) {
    Folder folder("full");
    PrepareMiddling(folder);
    const Snapshot before = Take(folder.Data());
    // An hour later a new day's counts want saving, and none of it fits.
    const Outcome outcome = RunGame(folder, {.options = {"--clock", "2026-12-19T10:00:00"}, .fullDisk = true});
    EXPECT_TRUE(ReachesPlayableScreen(outcome));
    EXPECT_EQ(Take(folder.Data()), before);
    EXPECT_THAT(outcome.errors, testing::HasSubstr("could not be saved"));
    ExpectEachLineOnce(outcome.errors);
}

TEST(DamagedRecords, AReadOnlyFolderLeavesEveryRecordAsItWas) {
    Folder folder("readonly");
    PrepareMiddling(folder);
    const Snapshot before = Take(folder.Data());
    for (const auto& entry : fs::recursive_directory_iterator(folder.Data()))
        fs::permissions(entry.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    fs::permissions(folder.Data(),
                    fs::perms::all & ~(fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write));
    fs::permissions(folder.Path(), fs::perms::all);
    const Outcome outcome = RunGame(folder, {.options = {"--clock", "2026-12-19T10:00:00"}, .unprivileged = true});
    EXPECT_TRUE(ReachesPlayableScreen(outcome));
    EXPECT_EQ(Take(folder.Data()), before);
    EXPECT_THAT(outcome.errors, testing::HasSubstr("could not be saved"));
    ExpectEachLineOnce(outcome.errors);
}

TEST(DamagedRecords, SettingsThatAreAFolderAreKeptAndALockThatIsAFolderRefusesTheStart) {
    Folder folder("folders");
    PrepareMiddling(folder);
    const fs::path settings = folder.Data() / "Preferences.json";
    fs::remove(settings);
    fs::create_directories(settings / "inside");
    EXPECT_TRUE(ReachesPlayableScreen(RunGame(folder, {})));
    EXPECT_TRUE(fs::is_directory(settings.string() + ".damaged/inside"));

    fs::remove_all(settings);
    fs::remove(folder.Data() / ".lock");
    fs::create_directory(folder.Data() / ".lock");
    const Snapshot before = Take(folder.Data());
    const Outcome refused = RunGame(folder, {.withErrors = true});
    EXPECT_NE(refused.status, 0);
    EXPECT_THAT(refused.output, testing::HasSubstr(".lock is not the game's lock file; remove it to start the game"));
    EXPECT_EQ(Take(folder.Data()), before);
}

/// Whether a process holds the lock on the file, as the system lists its locks; looking takes no lock itself.
bool IsLocked(const fs::path& file) {
    struct stat info {};
    if (lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    std::ifstream locks("/proc/locks");
    const std::string inode = fmt::format(":{} ", info.st_ino);
    for (std::string line; std::getline(locks, line);)
        if (line.find("FLOCK") != std::string::npos && line.find(inode) != std::string::npos) return true;
    return false;
}

TEST(DamagedRecords, ALockThatCannotBeOpenedIsReplacedAndKeepsASecondCopyOut) {
    Folder folder("lock");
    PrepareMiddling(folder);
    const fs::path lock = folder.Data() / ".lock";
    fs::remove(lock);
    fs::create_symlink(folder.Path() / "gone" / "lock", lock);
    std::atomic<pid_t> first = 0;
    std::thread running([&] { RunGame(folder, {.script = "consent\nmonkey 36000\n", .process = &first}); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!IsLocked(lock) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(IsLocked(lock)) << "the first copy runs without the lock";
    const Outcome second = RunGame(folder, {.withErrors = true});
    kill(first, SIGKILL);
    running.join();
    EXPECT_NE(second.status, 0);
    EXPECT_THAT(second.output, testing::HasSubstr("another copy of the game is already using"));
}

TEST(DamagedRecords, ALockThatCanBeNeitherOpenedNorReplacedRefusesTheStart) {
    Folder folder("stuck-lock");
    PrepareMiddling(folder);
    const fs::path lock = folder.Data() / ".lock";
    fs::permissions(lock, fs::perms::none);
    fs::permissions(folder.Data(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const Snapshot before = Take(folder.Data());
    const Outcome refused = RunGame(folder, {.unprivileged = true, .withErrors = true});
    fs::permissions(folder.Data(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_NE(refused.status, 0);
    EXPECT_THAT(refused.output, testing::HasSubstr(fmt::format(
                                    "the lock file {} cannot be opened: Permission denied; remove it", lock.string())));
    EXPECT_EQ(std::ranges::count(refused.output, '\n'), 1) << refused.output;
    EXPECT_EQ(Take(folder.Data()), before);
}

/// Kills the game again and again in the same folder, which starts as a middling profile or, without `prepared`, as a
/// first launch that goes through the tutorial.
void KillRepeatedly(int kills, bool prepared = true) {
    Folder folder("killed");
    if (prepared) PrepareMiddling(folder);
    RandomStream random(14);
    for (int kill = 0; kill < kills; ++kill) {
        const auto after = std::chrono::milliseconds(random.Range(30, 1500));
        RunGame(
            folder,
            {.script = "consent\nmonkey 3600\n", .options = {"--seed", std::to_string(kill + 1)}, .killAfter = after});
        for (const fs::path& file : RecordFiles(folder.Data()))
            ASSERT_TRUE(Keys(file).has_value())
                << file << " does not read after kill " << kill << " at " << after.count() << " ms";
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder.Data()))
        EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();
    EXPECT_TRUE(ReachesPlayableScreen(RunGame(folder, {})));
}

TEST(KilledSaves, EveryRecordReadsAfterEachKill) {
    KillRepeatedly(12);
}

TEST(LongKilledSaves, EveryRecordReadsAfterEachOf200Kills) {
    KillRepeatedly(200);
    KillRepeatedly(50, false);
}

} // namespace
} // namespace game
