/*
 * Runs the built programs as child processes and judges them from outside, by exit status, printed
 * text, windows and the save file. The first test works through a table of command lines without a
 * desktop. The other two each start a virtual desktop and reach the game's windows through
 * xdotool.
 */
#include <csignal>
#include <fstream>

#include "platform/storage/data_directory.h"
#include "support/child_process.h"
#include "support/testing.h"

namespace paws {
namespace {

using test::ChildProcess;
using testing::HasSubstr;

TEST(CommandLine, AnswersOrRefusesInOneClearLine) {
  const ScratchFolder folder;
  const std::string here = folder.Path();
  std::filesystem::create_directories(folder / "broken/Scenes");
  // The unknown component stands on the second line of the file, which is why the message has to
  // name PreSplash.json:2.
  std::ofstream(folder / "broken/Scenes/PreSplash.json") << "{\"objects\": [\n{\"Nonsense\": {}}]}";
  std::ofstream(folder / "file") << "wait 1\nfly\n";
  // This process holds the folder until the Close at the end, so a child that is given the same
  // folder finds it in use.
  DataDirectory::Open(folder / "taken");

  const std::string data = " --data-dir " + here + "/data";
  // Status 2 goes with a command line that cannot be understood, 1 with one that is understood but
  // fails: "--size 540" gives 2, a missing asset folder 1.
  const struct {
    std::string command;
    int status;
    std::string says;
  } cases[] = {
      {"./paws --version", 0, "Paws & Pairs 1."},
      {"./paws --frobnicate", 2, "--frobnicate"},
      {"./paws --size 540", 2, "--size"},
      {"./paws --size 0x960", 2, "0x960"},
      {"./paws --size 540x960x2", 2, "540x960x2"},
      {"./paws --assets " + here + "/nowhere", 1, "/nowhere"},
      {"./paws --data-dir " + here + "/file/data", 1, "/file/data"},
      {"./paws --data-dir " + here + "/taken", 1, "already running"},
      {"./paws" + data, 1, "no display"},
      {"DISPLAY=:31999 ./paws" + data, 1, "Cannot open the display (DISPLAY=:31999)"},
      {"SDL_VIDEODRIVER=offscreen ./paws --assets " + here + "/broken" + data, 1,
       "PreSplash.json:2"},
      {"./paws-drive", 2, "SCRIPT"},
      {"./paws-drive " + here + "/absent" + data, 1, "/absent"},
      {"./paws-drive --scene Nowhere - </dev/null" + data, 1, "Nowhere"},
      {"./paws-drive --assets fixtures --scene Playground " + here + "/file" + data, 1,
       "line 2 (fly)"},
  };
  for (const auto& [command, status, says] : cases) {
    SCOPED_TRACE(command);
    // The inherited display variables are removed first and the command comes last, so a case that
    // begins with DISPLAY=:31999 still sets its own value.
    ChildProcess program(
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy " + command);
    EXPECT_EQ(program.Wait(), status);
    EXPECT_THAT(program.Output(), HasSubstr(says));
    // A single newline in all of the output means that nothing is printed before or after the
    // message.
    EXPECT_EQ(std::ranges::count(program.Output(), '\n'), 1) << program.Output();
  }
  DataDirectory::Close();
}

TEST(CommandLine, ShowsAFailureOnTheDesktopUntilTheBoxIsClosed) {
  const test::VirtualDesktop desktop;
  const ScratchFolder folder;
  std::ofstream(folder / "file");
  ChildProcess game("./paws --data-dir " + (folder / "file/data").string());
  // The box has no name that xdotool can read, so it is the one window beside the root.
  const std::string windows = "xdotool search --onlyvisible --maxdepth 1 --classname '.*'";
  // The search prints one window per line, so two lines are the root and the box.
  ASSERT_TRUE(test::Eventually([&] {
    ChildProcess search(windows);
    search.Wait();
    return std::ranges::count(search.Output(), '\n') == 2;
  })) << game.Output();
  EXPECT_THAT(game.Output(), HasSubstr("/file/data"));
  // In xdotool %@ stands for all windows found, so Return reaches the box without its id being
  // known.
  ChildProcess(windows + " key --window %@ Return").Wait();
  EXPECT_EQ(game.Wait(), 1);
}

TEST(CommandLine, TheGameOpensAWindowOfTheSizeAskedAndSavesHoweverItIsEnded) {
  const test::VirtualDesktop desktop;
  const std::string xdotool = "xdotool search --name 'Paws & Pairs' ";
  // Here 0 means that no signal is sent and the window is closed instead.
  for (const int signal : {SIGTERM, SIGINT, 0}) {
    SCOPED_TRACE(signal);
    const ScratchFolder data;
    ChildProcess game("./paws --skip-splash --size 432x1008 --data-dir " + data.Path().string());
    ASSERT_TRUE(test::Eventually([&] { return exists(data / "prefs.json"); })) << game.Output();
    ChildProcess geometry(xdotool + "getwindowgeometry");
    geometry.Wait();
    EXPECT_THAT(geometry.Output(), HasSubstr("432x1008"));
    // A save written earlier is removed, so the one found at the end must come from the ending
    // itself.
    std::filesystem::remove(data / "save");

    if (signal != 0) {
      game.Signal(signal);
      EXPECT_EQ(game.Wait(), 0) << game.Output();
    } else {
      ChildProcess(xdotool + "windowclose").Wait();  // destroys it without asking
      game.Wait();
    }
    EXPECT_TRUE(exists(data / "save"));
  }
}

}  // namespace
}  // namespace paws
