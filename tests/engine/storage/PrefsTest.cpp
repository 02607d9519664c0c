/*
 * Checks that saved preferences survive restarts, kills, damaged files and a full disk. Each test
 * works in its own temporary folder, and Launch restarts the engine on it as a new run of the game
 * would. The file is opened at the first use of Prefs after a launch, so a test can replace it in
 * between. Kills are real: a forked child plays, dies by signal, and the parent looks at what
 * reached the file.
 */
#include "engine/storage/Prefs.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/storage/PrefsFile.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

namespace {

/// While it lives, every write to a file fails.
class FullDisk {
public:
    // Without this the system would end the process with SIGXFSZ at the first write past the
    // limit; ignored, the write just returns an error.
    FullDisk() : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit);
        // The hard limit stays as it was, because an ordinary process could not raise it again
        // afterwards.
        const rlimit none{0, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit goes back first, so that no write can raise the signal once its old handler is
        // in place.
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, handler);
    }

private:
    void (*handler)(int);
    rlimit limit{};
};

class PrefsTest : public EngineTest {
protected:
    PrefsTest() { Launch(); }
    // Runs before the folder member is destroyed, so the engine has left the folder by the time it
    // goes.
    ~PrefsTest() override { Restart(); }

    void Launch() { Restart({.dataDir = folder.Path()}); }

    /// Plays in another process, which is killed when `play` returns.
    void PlayUntilKilled(const std::function<void()>& play) {
        // An open SQLite database must not be carried across a fork, so the engine leaves the
        // folder first and each process opens it anew.
        Restart();
        const pid_t child = fork();
        if (child == 0) {
            Launch();
            play();
            // SIGKILL cannot be caught: no destructor or exit handler gets to save anything.
            raise(SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_EQ(WTERMSIG(status), SIGKILL);
        Launch();
    }

    void EditFile(const char* sql) {
        sqlite3* db = nullptr;
        sqlite3_open(folder.Path("prefs.sqlite").c_str(), &db);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }

    TempDir folder;
};

TEST_F(PrefsTest, KeepsValuesKindsAndDeletionsAcrossLaunches) {
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    // The last letter takes two bytes in UTF-8, which makes 12.
    const std::string awkward("a'; DROP\0 é", 12);
    Prefs::SetInt("changes", 1);
    Prefs::SetInt("goes", 1);
    Frames(1);
    Prefs::SetString("changes", "12");
    Prefs::DeleteKey("goes");
    Prefs::SetInt("gold", -7);
    Prefs::SetFloat("whole", 2);
    Prefs::SetString(awkward, awkward);
    Prefs::SetString("empty", "");

    Launch();
    EXPECT_EQ(Prefs::GetString("changes"), "12");
    // The text 12 is not read as a number, and the integer once saved under this key must not come
    // back.
    EXPECT_EQ(Prefs::GetInt("changes", 5), 5);
    EXPECT_FALSE(Prefs::HasKey("goes"));
    EXPECT_EQ(Prefs::GetInt("gold"), -7);
    EXPECT_EQ(Prefs::GetFloat("whole"), 2);
    EXPECT_EQ(Prefs::GetString(awkward), awkward);
    EXPECT_EQ(Prefs::GetString("empty", "fallback"), "");

    Prefs::DeleteAll();
    Prefs::SetInt("gold", -7);
    Launch();
    EXPECT_FALSE(Prefs::HasKey("whole"));
    EXPECT_EQ(Prefs::GetInt("gold"), -7);
}

TEST_F(PrefsTest, AnUnchangedValueWritesNothing) {
    Prefs::SetInt("gold", 3);
    Frames(1);
    const FullDisk fullDisk;
    Prefs::SetInt("gold", 3);
    Prefs::DeleteKey("missing");
    Frames(1);
    // Any attempt to write would have failed and left a notice, so its absence shows that nothing
    // was written.
    EXPECT_EQ(Prefs::TakeNotice(), std::nullopt);
}

TEST_F(PrefsTest, AKillKeepsEveryFinishedFrameAndNoneOfTheLast) {
    PlayUntilKilled([&] {
        Prefs::SetInt("gold", 100);
        Prefs::SetInt("hats", 0);
        Frames(1);
        Prefs::SetInt("gold", 40);
        // A flush in mid-frame must not make half a frame last: after the kill both keys still
        // hold the values of the finished frame.
        Prefs::Flush();
        Prefs::SetInt("hats", 1);
    });
    EXPECT_EQ(Prefs::GetInt("gold"), 100);
    EXPECT_EQ(Prefs::GetInt("hats", -1), 0);
    EXPECT_EQ(Prefs::TakeNotice(), std::nullopt);
}

TEST_F(PrefsTest, ForeignValuesGiveTheFallbackAndStayInTheFile) {
    // The number is 2 to the 32nd plus 5, so cutting it to 32 bits would wrongly give 5.
    EditFile("CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
             "INSERT INTO prefs VALUES('huge', 4294967301), ('blob', x'00'), ('word', 'many')");
    Prefs::SetInt("other", 1);
    Launch();
    for (const char* key : {"huge", "blob", "word"}) {
        EXPECT_EQ(Prefs::GetInt(key, 9), 9) << key;
        EXPECT_TRUE(Prefs::HoldsOtherThan(key, PrefKind::Int)) << key;
    }
    EXPECT_FALSE(Prefs::HoldsOtherThan("missing", PrefKind::Int));
}

TEST_F(PrefsTest, EachDamagedSaveIsSetAsideUnderItsOwnName) {
    Prefs::SetString("long", std::string(20000, 'x'));
    Launch();
    const std::string sound = folder.Read("prefs.sqlite");
    int number = 0;
    for (const std::string& damaged : {std::string("not a save at all"), sound.substr(0, sound.size() / 2)}) {
        // Launching first lets the previous run finish with the file before the damaged one takes
        // its place.
        Launch();
        folder.Write("prefs.sqlite", damaged);
        EXPECT_FALSE(Prefs::HasKey("long"));
        EXPECT_THAT(Prefs::TakeNotice(), Optional(HasSubstr("damaged")));
        // The number is 1 and then 2, matching the names under which the two damaged files are set
        // aside.
        Prefs::SetInt("gold", ++number);
        Launch();
        EXPECT_EQ(Prefs::GetInt("gold"), number);
        EXPECT_EQ(folder.Read(fmt::format("prefs.damaged-{}.sqlite", number)), damaged);
        Prefs::SetInt("gold", 0);
    }
}

TEST_F(PrefsTest, OnAFullDiskItPlaysOnSaysSoOnceAndSavesLater) {
    PlayUntilKilled([&] {
        Prefs::SetInt("gold", 1);
        Frames(1);
        {
            const FullDisk fullDisk;
            Prefs::SetInt("gold", 2);
            Run(20);
        }
        // A failed check in the child would be lost with it, so the result travels back as a saved
        // key. One notice must be waiting, and no second one.
        if (Prefs::TakeNotice() && !Prefs::TakeNotice()) Prefs::SetInt("toldOnce", 1);
        // With room on the disk again, six seconds must be enough for another try at saving.
        Run(6);
    });
    EXPECT_EQ(Prefs::GetInt("gold"), 2);
    EXPECT_TRUE(Prefs::HasKey("toldOnce"));
}

TEST_F(PrefsTest, ADiskThatIsFullFromTheStartStillGivesTheOldSave) {
    // The kill leaves the save without an orderly close, and it must be readable in that state
    // even when nothing can be written.
    PlayUntilKilled([&] {
        Prefs::SetInt("gold", 1);
        Frames(1);
    });
    int goldOnFullDisk = 0;
    {
        const FullDisk fullDisk;
        goldOnFullDisk = Prefs::GetInt("gold");
        Prefs::SetInt("gold", 2);
        Launch();
    }
    EXPECT_EQ(goldOnFullDisk, 1);
    EXPECT_THAT(logged, ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_EQ(Prefs::GetInt("gold"), 1);
}

TEST_F(PrefsTest, ASecondCopyIsRefusedUntilTheFirstEnds) {
    {
        // Holds the save as another running game would, until the block ends.
        const PrefsFile firstCopy(folder.Path());
        EXPECT_THROW(Prefs::Open(), FatalError);
    }
    EXPECT_NO_THROW(Prefs::Open());
}

} // namespace
