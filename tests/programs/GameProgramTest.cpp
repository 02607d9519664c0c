/*
 * Runs the built program as a separate process and judges it by its exit code, its output and the
 * files it leaves. Game makes a command line with a data folder of the test's own, ExpectRefusal
 * runs a launch to its end and checks that it failed with a hint, and Shows waits for a window on
 * a test's own X display. Shows also has to come before any input, because it finds the window
 * that the desktop's later calls work on.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "engine/base/Content.h"
#include "programs/Desktop.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class GameProgramTest : public testing::Test {
protected:
    Launch Game(std::vector<std::string> environment = {}) const {
        return {{Program("blockabout"), "--data-dir", data.Path(), "--size", "640x360", "--seed", "1"},
                std::move(environment)};
    }

    static void ExpectRefusal(const Launch& launch, const std::string& hint) {
        Process game(launch);
        EXPECT_GT(game.Wait(), 0) << hint;
        // MatchesRegex has to match the whole text, so this allows exactly one line, starting with
        // the program's name. A second line of errors fails it.
        EXPECT_THAT(game.Errors(), testing::MatchesRegex("blockabout: [^\n]*\n"));
        EXPECT_THAT(game.Errors(), HasSubstr(hint));
        EXPECT_EQ(game.Output(), "");
    }

    static bool Shows(Process& game, Desktop& desktop) {
        // A game that exits ends the wait at once instead of using up the timeout; the check after
        // it then tells that exit from a window that was found.
        return Eventually([&] { return !game.IsRunning() || desktop.Find("Blockabout"); }) && game.IsRunning();
    }

    TempDir data;
};

TEST_F(GameProgramTest, HelpListsEveryFlag) {
    Process help({{Program("blockabout"), "--help"}});
    EXPECT_EQ(help.Wait(), 0);
    for (const char* flag : {"--data-dir", "--size", "--fullscreen", "--seed", "--debug", "--version"}) {
        EXPECT_THAT(help.Output(), HasSubstr(flag));
    }
    Process version({{Program("blockabout"), "--version"}});
    EXPECT_EQ(version.Wait(), 0);
    EXPECT_EQ(version.Output(), "Blockabout " BLOCKABOUT_VERSION "\n");
}

TEST_F(GameProgramTest, ABadFlagIsRefusedInOneLine) {
    // The last flag is a valid one that lacks its value.
    for (const char* flag : {"--fly", "--size=big", "--size=640x0", "--size=640x360x2", "--seed=many", "--data-dir"}) {
        SCOPED_TRACE(flag);
        ExpectRefusal({{Program("blockabout"), flag}}, "--help");
    }
}

TEST_F(GameProgramTest, ADeviceThatCannotShowTheGameIsToldWhatToDo) {
    ExpectRefusal(Game(), "set DISPLAY");
    const Desktop desktop;
    // With a display to reach, the start gets as far as the graphics, where the Mesa override
    // reports OpenGL ES 2.0 only.
    ExpectRefusal(Game({desktop.Variable(), "MESA_GLES_VERSION_OVERRIDE=2.0"}), "graphics driver");
}

TEST_F(GameProgramTest, AMalformedOrMissingContentFileStopsTheStart) {
    namespace fs = std::filesystem;
    const TempDir copy;
    // Content is copied because the test damages it, with canonical resolving a link to the real
    // folder first. The assets stay as they are, so a link is enough.
    fs::copy(Program("blockabout"), copy.Path());
    fs::copy(fs::canonical(Program("content")), copy.Path("content"), fs::copy_options::recursive);
    fs::create_directory_symlink(Program("assets"), copy.Path("assets"));
    Launch launch = Game();
    launch.command[0] = copy.Path("blockabout");

    for (const char* folder : {"tables", "shaders"}) {
        const std::string name = Content::List(folder).at(0);
        const std::string file = "content/" + name;
        const std::string whole = copy.Read(file);
        if (name.ends_with(".json")) {
            // Half of a JSON document cannot be parsed. Other files skip this step and are only
            // tested as missing.
            copy.Write(file, whole.substr(0, whole.size() / 2));
            ExpectRefusal(launch, name);
        }
        fs::remove(copy.Path(file));
        ExpectRefusal(launch, name);
        // Put back whole, so that the next folder's refusal can come only from its own file.
        copy.Write(file, whole);
    }
}

TEST_F(GameProgramTest, PlaysInARealWindowAndSavesWhenItIsClosed) {
    Desktop desktop;
    Process game(Game({desktop.Variable()}));
    ASSERT_TRUE(Shows(game, desktop)) << game.Errors();
    EXPECT_TRUE(Eventually([&] { return desktop.IsFilled(640, 360); }));

    // In X, button 4 is the wheel turned up.
    desktop.Do("mousemove 320 180 click 1 mousedown 1 mousemove 400 200 mouseup 1 click 4");
    desktop.Do("key w space e Escape");
    desktop.Do("windowsize WINDOW 800 600");
    EXPECT_TRUE(Eventually([&] { return desktop.IsFilled(800, 600); }));

    desktop.CloseWindow();
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
    EXPECT_THAT(game.Errors(), Not(HasSubstr("fault in ")));
    EXPECT_TRUE(data.Has("prefs.sqlite"));
}

TEST_F(GameProgramTest, ASecondCopyIsRefusedAndASignalIsACleanQuit) {
    for (const int signal : {SIGTERM, SIGINT}) {
        Desktop desktop;
        Process game(Game({desktop.Variable()}));
        ASSERT_TRUE(Shows(game, desktop)) << game.Errors();
        // The first copy is still running on the same data folder, which the refusal must name.
        // The folder is also shared by both rounds, so the second round shows that the first quit
        // gave it up.
        ExpectRefusal(Game({desktop.Variable()}), data.Path());
        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 0) << game.Errors();
    }
}

} // namespace
