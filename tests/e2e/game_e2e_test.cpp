// The real game, with the real kit and real files, in a real window under Xvfb: clicked with
// xdotool, watched through screenshots, judged by pixels and by the save file it writes.
#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/fixture_content.h"
#include "e2e/screen_wait.h"
#include "e2e/screenshot.h"
#include "e2e/x_session.h"
#include "front/album_layout.h"
#include "front/album_pictures.h"
#include "front/title_layout.h"
#include "quiz/quiz_layout.h"
#include "quiz/quiz_variant_data.h"
#include "shell/save_data.h"
#include "stage/stage_map_layout.h"
#include "support/build_path.h"
#include "support/latin_font_config.h"
#include "support/temp_work_dir.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The game as the tests start it: this build's, or, with VORN_E2E_WINDOWS_GAME naming an
// unpacked Windows game folder, its vorn-quiz.exe under Wine (WINEPREFIX and LANG come from
// the test's environment). Either way its working folder is the test's own.
std::optional<fs::path> WindowsGameFolder() {
  const char* windowsGame = std::getenv("VORN_E2E_WINDOWS_GAME");
  if (windowsGame == nullptr || *windowsGame == '\0') return std::nullopt;
  return fs::path(windowsGame);
}

std::vector<std::string> WindowsGameCommand(const fs::path& folder) {
  return {"/usr/lib/wine/wine64", (folder / "vorn-quiz.exe").string()};
}

std::vector<std::string> GameCommand() {
  const auto windowsGame = WindowsGameFolder();
  return windowsGame ? WindowsGameCommand(*windowsGame)
                     : std::vector<std::string>{BuildPath(VORN_GAME_EXE)};
}

bool PlaysTheWindowsGame() {
  return GameCommand().size() > 1;
}

// A full path as a question file names it for the game under test: the file system's own bytes
// for the Linux game; for the Windows one, Shift-JIS on Wine's drive Z: (the root folder).
std::string AsGamePath(const fs::path& absolute) {
  if (!PlaysTheWindowsGame()) return absolute.string();
  std::string windows = "Z:" + absolute.string();
  std::replace(windows.begin(), windows.end(), '/', '\\');
  std::string cp932(windows.size() * 2, '\0');
  iconv_t toCp932 = iconv_open("CP932", "UTF-8");
  char* in = windows.data();
  char* out = cp932.data();
  std::size_t inLeft = windows.size(), outLeft = cp932.size();
  const bool converted =
      toCp932 != reinterpret_cast<iconv_t>(-1) &&
      iconv(toCp932, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
  if (toCp932 != reinterpret_cast<iconv_t>(-1)) iconv_close(toCp932);
  EXPECT_TRUE(converted) << absolute << " has no Shift-JIS form";
  cp932.resize(cp932.size() - outLeft);
  return cp932;
}

}  // namespace

namespace {

constexpr const char* kTitle = "Vorn Quiz";
const std::string kAlreadyRunningLine =
    "Vorn Quiz is already running: its window was asked to come to the front. Only one copy runs "
    "at a time.\n";

// Places on the screens, from the game's own layouts and the sizes of the fixture's pictures.
ScreenPoint Offset(ScreenPoint at, int dx, int dy) {
  return {at.x + dx, at.y + dy};
}
ScreenPoint MenuButtonMiddle(const ButtonLayout& button) {
  return Offset(button.at, fixture::kMenuButtonWidth / 2, fixture::kMenuButtonHeight / 2);
}
ScreenPoint StageCardMiddle(int stage) {
  return Offset(stage_map_layout::kStageButtons[stage - 1].at, fixture::kStageButtonWidth / 2,
                fixture::kStageButtonHeight / 2);
}
// The quiz's title button (its click area has a size of its own).
const ScreenPoint kQuizTitleMiddle =
    Offset(kTitleButton.at, quiz_layout::kTitleAreaWidth / 2, quiz_layout::kTitleAreaHeight / 2);
// Inside the fixture's logo (400x120), the album's buttons (40x40, close 36x36) and plus (32x32).
const ScreenPoint kInLogo = Offset(title_layout::kLogo.at, 20, 25);
const ScreenPoint kOnNext = Offset(album_layout::kNextButton.at, 20, 20);
const ScreenPoint kOnBack = Offset(album_layout::kBackButton.at, 20, 20);
const ScreenPoint kOnClose = Offset(album_layout::kCloseButton.at, 18, 18);
const ScreenPoint kOnPlus = Offset(album_layout::kPlusButton.at, 16, 16);

bool OnTitle(const Screenshot& s) {
  return s.RegionIs(kInLogo.x, kInLogo.y, 40, 40, fixture::kTitleLogo);
}
bool OnStageMap(const Screenshot& s) {
  const ScreenPoint card = StageCardMiddle(1);
  return s.RegionIs(600, 200, 20, 20, fixture::kBackground) &&
         s.RegionIs(card.x - 5, card.y - 5, 10, 10, fixture::kStageOpen[0]);
}
bool InQuiz(const Screenshot& s) {
  const ScreenPoint board = Offset(quiz_layout::kQuestionBoard.at, 5, 102);
  return s.RegionIs(board.x, board.y, 8, 8, fixture::kQuestionBanner);
}
bool ShowsMark(const Screenshot& s, Rgb mark) {
  const ScreenPoint at = Offset(quiz_layout::kRightMark.at, 5, 5);  // both marks stand there
  return s.RegionIs(at.x, at.y, 10, 10, mark);
}
bool Covered(const Screenshot& s, Rgb overlay) {
  return s.RegionIs(590, 10, 20, 20, overlay);
}

// The question counter ("n/20問目", white at (90, 33)). A mark shows for one second only, and a
// screenshot on a loaded machine can take longer than that; the counter stays until the
// next right answer moves it on, so it is what the tests wait for.
bool SameCounter(const Screenshot& a, const Screenshot& b) {
  for (int y = 33; y < 58; ++y) {
    for (int x = 90; x < 200; ++x) {
      if (!Near(a.At(x, y), b.At(x, y), 0)) return false;
    }
  }
  return true;
}

// Boxes whose centre shows the right (green) picture.
std::vector<int> RightBoxes(const Screenshot& s, int stage) {
  std::vector<int> found;
  const QuizVariantData& quiz = QuizDataOfStage(stage);
  for (int k = 0; k < quiz.choices; ++k) {
    const ChoiceBox& box = quiz.boxes[k];
    const int midX = box.x + box.width / 2, midY = box.y + box.height / 2;
    if (s.RegionIs(midX - 3, midY - 3, 6, 6, fixture::kRightChoice)) {
      found.push_back(k);
    }
  }
  return found;
}

class GameE2E : public testing::Test {
 protected:
  void SetUp() override {
    // The shared content, and a save folder of this test's own.
    fixture::CopyContent(BuildPath(VORN_E2E_DATA), work_.Path());
  }

  void StartGame() {
    game_ = std::make_unique<ChildProcess>(
        GameCommand(), std::vector<std::string>{x_.DisplayEnv(), "SDL_AUDIODRIVER=dummy"},
        work_.Path().string(), (work_.Path() / "game.log").string());
    // Seconds even under the sanitizers on a loaded machine; a minute means it is stuck, and
    // the message says where.
    const auto window = x_.WaitForWindow(kTitle, 60s);
    ASSERT_TRUE(window.has_value())
        << "no game window appeared; the game said:\n"
        << ReadFile(work_.Path() / "game.log") << "and its threads are:\n"
        << game_->DescribeThreads();
    window_ = *window;
  }

  Screenshot WaitFor(const std::function<bool(const Screenshot&)>& condition, const char* what,
                     std::chrono::seconds timeout = 15s) {
    return WaitForScreen(x_, window_, condition, what, timeout, "e2e");
  }

  void Click(int x, int y) { x_.Click(window_, x, y); }
  void Click(ScreenPoint at) { Click(at.x, at.y); }
  // The middle of a choice of the stage's quiz.
  void ClickChoice(int stage, int choice) {
    const ChoiceBox& box = QuizDataOfStage(stage).boxes.at(choice);
    Click(box.x + box.width / 2, box.y + box.height / 2);
  }

  void WriteSave(const SaveData& save) {
    const auto bytes = save.ToBytes();
    WriteFile(work_.Path() / SaveData::kPath, std::string(bytes.begin(), bytes.end()));
  }
  SaveData ReadSave() {
    const std::string bytes = ReadFile(work_.Path() / SaveData::kPath);
    EXPECT_EQ(bytes.size(), SaveData::kFileSize);
    SaveData save;
    save.FillFromBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return save;
  }

  // Every stage open (the last opening announced already), and the game started on the
  // final stage's quiz.
  void StartTheFinalStage() {
    SaveData save;
    save.progress = 4;
    save.unlockPending = 1;
    WriteSave(save);
    StartGame();
    GoToStageMapAndStart(4);
  }

  void GoToStageMapAndStart(int stage) {
    WaitFor(OnTitle, "the title");
    Click(MenuButtonMiddle(title_layout::kStartButton));
    WaitFor(OnStageMap, "the stage map");
    Click(StageCardMiddle(stage));
    WaitFor(InQuiz, "the quiz");
  }

  // A question waiting for its answer, with one green picture.
  Screenshot WaitForQuestion(int stage) {
    return WaitFor(
        [stage](const Screenshot& s) {
          return InQuiz(s) && !ShowsMark(s, fixture::kRightMark) &&
                 !ShowsMark(s, fixture::kWrongMark) && RightBoxes(s, stage).size() == 1;
        },
        "a question with one green picture");
  }

  // Answers questions 1 to 19 right, each once the game has moved on from the one before: the
  // counter on the next question shows that the answer was judged right (a wrong one ends
  // the stage).
  void AnswerRight(int stage, int question) {
    const Screenshot shot = WaitForQuestion(stage);
    const auto right = RightBoxes(shot, stage);
    ASSERT_EQ(right.size(), 1u) << "question " << question;
    ClickChoice(stage, right[0]);
    WaitFor(
        [&shot](const Screenshot& s) {
          return InQuiz(s) && !Covered(s, fixture::kGameOver) && !SameCounter(s, shot);
        },
        "the counter on the next question");
  }

  // Answers all 20 questions right and waits for what the clear leaves: every answer of the
  // stage saved as right.
  void ClearStage(int stage) {
    for (int question = 1; question <= 19; ++question) {
      AnswerRight(stage, question);
      if (HasFailure()) return;  // out of step with the game from here on
    }
    const Screenshot last = WaitForQuestion(stage);
    const auto right = RightBoxes(last, stage);
    ASSERT_EQ(right.size(), 1u) << "question 20";
    ClickChoice(stage, right[0]);
    const int first = (stage - 1) * 20 + 1;
    WaitUntilSaved(
        [first](const SaveData& save) {
          for (int id = first; id < first + 20; ++id) {
            if (save.StatusOf(id) != 2) return false;
          }
          return true;
        },
        "the stage's answers saved as right");
  }

  // Reads the save file until condition holds (a test failure after timeout).
  void WaitUntilSaved(const std::function<bool(const SaveData&)>& condition, const char* what,
                      std::chrono::seconds timeout = 15s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    do {
      const std::string bytes = ReadFile(work_.Path() / SaveData::kPath);
      if (bytes.size() == SaveData::kFileSize) {
        SaveData save;
        save.FillFromBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        if (condition(save)) return;
      }
      std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < deadline);
    ADD_FAILURE() << "timed out waiting for " << what;
  }

  // Starts a second copy in the same folder and waits for it to end: its exit status (none
  // when it kept running) and what it printed.
  // (Lines as this system ends them on standard error are read as "\n": Windows' "\r\n".)
  std::pair<std::optional<int>, std::string> RunSecondCopy() {
    const fs::path log = work_.Path() / "second.log";
    ChildProcess second(GameCommand(), {x_.DisplayEnv(), "SDL_AUDIODRIVER=dummy"},
                        work_.Path().string(), log.string());
    const auto status = second.WaitForExit(10s);
    std::string said = ReadFile(log);
    std::erase(said, '\r');
    return {status, said};
  }

  XSession x_;
  TempWorkDir work_;
  std::unique_ptr<ChildProcess> game_;
  std::string window_;
};

// The end button quits a second later, never sooner. Only the lower bound is a fact of the
// game (its own clock runs the second); how much later a loaded machine lets it go is not,
// so the wait for the exit is only a guard against a game that never quits.
TEST_F(GameE2E, TitleCreditsTurnAndTheEndButtonQuitsASecondLater) {
  StartGame();
  WaitFor(OnTitle, "the title");
  Click(MenuButtonMiddle(title_layout::kCreditButton));
  for (int page = 0; page < 3; ++page) {
    WaitFor(
        [page](const Screenshot& s) {
          return s.RegionIs(300, 200, 40, 40, fixture::kCreditPage[page]);
        },
        "a credit page");
    Click(MenuButtonMiddle(title_layout::kStartButton));  // it only turns the page
  }
  WaitFor(OnTitle, "the title after the credits");
  // Taken before the click: the game cannot start its second any earlier.
  const auto beforeClick = std::chrono::steady_clock::now();
  Click(MenuButtonMiddle(title_layout::kEndButton));
  const auto status = game_->WaitForExit(60s);
  ASSERT_TRUE(status.has_value()) << "the game did not quit";
  EXPECT_EQ(*status, 0);
  // The game counts whole milliseconds, so its second may be a fraction of one short.
  EXPECT_GE(std::chrono::steady_clock::now() - beforeClick, 999ms);
}

TEST_F(GameE2E, ClearingStageOneOpensStageTwoAndSavesEveryAnswer) {
  StartGame();
  GoToStageMapAndStart(1);
  ClearStage(1);
  const Screenshot map = WaitFor(OnStageMap, "the stage map after the clear");
  const ScreenPoint card2 = StageCardMiddle(2);
  EXPECT_TRUE(map.RegionIs(card2.x - 5, card2.y - 5, 10, 10, fixture::kStageOpen[1]))
      << "stage 2 is drawn open";
  const SaveData save = ReadSave();
  EXPECT_EQ(save.progress, 2);
  EXPECT_EQ(save.unlockPending, 1);  // announced by the map, which wrote it back
  for (int id = 1; id <= 20; ++id) {
    EXPECT_EQ(save.StatusOf(id), 2) << "id " << id;
    EXPECT_EQ(std::string(save.names[id - 1].data()), "問題" + std::to_string(id)) << "id " << id;
  }
  EXPECT_EQ(save.StatusOf(21), 0);
}

TEST_F(GameE2E, AWrongAnswerEndsTheStageAndTheTitleButtonLeadsHome) {
  StartGame();
  GoToStageMapAndStart(1);
  const Screenshot shot = WaitFor(
      [](const Screenshot& s) { return InQuiz(s) && RightBoxes(s, 1).size() == 1; }, "a question");
  const int wrong = 1 - RightBoxes(shot, 1).at(0);
  ClickChoice(1, wrong);
  // (The wrong mark before it shows for one second only, too short to be sure of a screenshot.)
  WaitFor([](const Screenshot& s) { return Covered(s, fixture::kGameOver); },
          "the game-over screen");
  const SaveData save = ReadSave();
  int shown = 0;
  for (int id = 1; id <= 20; ++id) {
    if (save.StatusOf(id) == 1) ++shown;
    EXPECT_NE(save.StatusOf(id), 2) << "id " << id;
  }
  EXPECT_EQ(shown, 1) << "the question answered wrongly is recorded as shown";
  EXPECT_EQ(save.progress, 1);
  Click(kQuizTitleMiddle);
  WaitFor(OnTitle, "the title");
}

TEST_F(GameE2E, AQuizWhoseQuestionFileIsEmptyCanBeLeftWithTheTitleButton) {
  // Stage 1's question file emptied.
  WriteFile(work_.Path() / "DATA" / "DATABASE" / "VornData2.csv", "");
  StartGame();
  GoToStageMapAndStart(1);
  const std::string saved = ReadFile(work_.Path() / SaveData::kPath);  // made by the map
  const Screenshot quiz = WaitFor(
      [](const Screenshot& s) {
        return InQuiz(s) && s.RegionIs(kTitleButton.at.x + 10, kTitleButton.at.y + 10, 180, 50,
                                       fixture::kTitleButton);
      },
      "the title button under a question that cannot be read");
  EXPECT_TRUE(RightBoxes(quiz, 1).empty()) << "no choices to click";
  EXPECT_FALSE(Covered(quiz, fixture::kGameOver)) << "not the game-over screen itself";
  ClickChoice(1, 0);  // nothing to answer
  Click(kQuizTitleMiddle);
  WaitFor(OnTitle, "the title");
  EXPECT_TRUE(ReadFile(work_.Path() / SaveData::kPath) == saved) << "nothing was written";
}

// A question file naming pictures outside DATA in every way there is: none of them is drawn,
// the one inside DATA is, and a choice without its picture can still be clicked.
TEST_F(GameE2E, PicturesThatAQuestionFileNamesOutsideDataAreNotDrawn) {
  const fs::path outside = work_.Path() / "outside";
  fs::create_directories(outside);
  fs::copy_file(work_.Path() / "DATA/CG/QUIZ/wrong.png", outside / "wrong.png");
  fs::create_symlink(outside / "wrong.png", work_.Path() / "DATA/CG/QUIZ/out.png");
  fs::create_directory_symlink(outside, work_.Path() / "DATA/CG/OUT");
  const std::string hostile[] = {
      AsGamePath(outside / "wrong.png"),                                // absolute
      "../" + work_.Path().filename().string() + "/outside/wrong.png",  // out of the working folder
      "DATA/../outside/wrong.png",                                      // out of DATA
      "DATA/CG/QUIZ/out.png",                                           // a link leading out
      "DATA/CG/OUT/wrong.png",                                          // a folder leading out
  };
  std::string rows = "id,name,pictures,answer\r\n";
  for (int id = 61; id <= 80; ++id) {
    const int answer = 1 + id % 6;
    rows += std::to_string(id) + ",問題" + std::to_string(id);
    for (int k = 1, next = 0; k <= 6; ++k) {
      rows += "," + (k == answer ? std::string("DATA/CG/QUIZ/right.png") : hostile[next++]);
    }
    rows += "," + std::to_string(answer) + "\r\n";
  }
  WriteFile(work_.Path() / "DATA/DATABASE/VornData6.csv", rows);
  StartTheFinalStage();
  const Screenshot shot =
      WaitFor([](const Screenshot& s) { return InQuiz(s) && RightBoxes(s, 4).size() == 1; },
              "a question with its one picture inside DATA");
  const QuizVariantData& quiz = QuizDataOfStage(4);
  for (int k = 0; k < quiz.choices; ++k) {
    const ChoiceBox& box = quiz.boxes[k];
    EXPECT_FALSE(shot.RegionIs(box.x + box.width / 2 - 3, box.y + box.height / 2 - 3, 6, 6,
                               fixture::kWrongChoice))
        << "choice " << k + 1 << " shows the picture outside DATA";
  }
  const int right = RightBoxes(shot, 4).at(0);
  ClickChoice(4, right == 0 ? 1 : 0);
  WaitFor([](const Screenshot& s) { return Covered(s, fixture::kGameOver); },
          "the game-over screen after a choice without its picture");
}

TEST_F(GameE2E, ClearingStageFourPlaysTheEndingMovieThenTheTitle) {
  StartTheFinalStage();
  ClearStage(4);
  // The movie: a 320x240 test picture centred on black.
  WaitFor(
      [](const Screenshot& s) {
        return s.RegionIs(0, 0, 100, 100, {0, 0, 0}, 4) &&
               !s.RegionIs(300, 220, 40, 40, {0, 0, 0}, 4) && !Covered(s, fixture::kStageClear);
      },
      "the ending movie");
  WaitFor(OnTitle, "the title after the movie");
  const SaveData after = ReadSave();
  EXPECT_EQ(after.progress, 4);
  EXPECT_EQ(after.unlockPending, 1);
  for (int id = 61; id <= 80; ++id) EXPECT_EQ(after.StatusOf(id), 2) << "id " << id;
}

TEST_F(GameE2E, AlbumPagesDetailAndEnlargedViews) {
  SaveData save;
  save.progress = 1;
  save.status[1 - 1] = 2;   // page 1, slot 1: answered right
  save.status[2 - 1] = 1;   // page 1, slot 2: shown only
  save.status[60 - 1] = 1;  // page 15, slot 4
  WriteSave(save);
  StartGame();
  WaitFor(OnTitle, "the title");
  Click(MenuButtonMiddle(title_layout::kAlbumButton));
  // Photograph n in slot 1 to 4 of the page on screen.
  const auto photoIn = [](const Screenshot& s, int slot, int n) {
    const album_pictures::SlotLayout& at = album_pictures::Slot(slot);
    return s.RegionIs(at.photoX1 + 100, at.photoY1 + 70, 20, 20, fixture::PhotoColour(n), 16);
  };
  Screenshot page = WaitFor([&](const Screenshot& s) { return photoIn(s, 1, 1); }, "album page 1");
  EXPECT_TRUE(photoIn(page, 2, 2));
  const album_pictures::SlotLayout& slot3 = album_pictures::Slot(3);
  EXPECT_TRUE(page.RegionIs(slot3.frameX + 5, slot3.frameY + 2, 8, 8, fixture::kSlotFrameEmpty))
      << "slot 3 is an empty frame";

  Click(kOnBack);  // back from page 1 wraps to page 15
  WaitFor([&](const Screenshot& s) { return photoIn(s, 4, 60); }, "album page 15");
  Click(kOnNext);  // next from page 15 wraps to page 1
  WaitFor([&](const Screenshot& s) { return photoIn(s, 1, 1); }, "album page 1 again");

  // Slot 1, away from the photograph's centre.
  Click(album_pictures::Slot(1).frameX + 200, album_pictures::Slot(1).frameY + 150);
  // Inside the fixture's map (300x200) and sticky notes (220x160).
  const ScreenPoint onMap = Offset(album_layout::kMapAt, 85, 63);
  const ScreenPoint onNote = Offset(album_layout::kStickyNoteAt, 45, 50);
  const auto showsMap = [onMap](const Screenshot& s) {
    return s.RegionIs(onMap.x, onMap.y, 20, 20, fixture::kMap);
  };
  Screenshot detail = WaitFor(showsMap, "the detail view");
  EXPECT_TRUE(detail.RegionIs(onNote.x, onNote.y, 20, 20, fixture::kStickyNote))
      << "status 2: its own note";
  Click(kOnNext);  // next found photograph: 2, shown only
  WaitFor(
      [onNote](const Screenshot& s) {
        return s.RegionIs(onNote.x, onNote.y, 20, 20, fixture::kQuestionMarkNote);
      },
      "the question-mark note of photograph 2");

  Click(kOnPlus);  // plus: the enlarged view
  Screenshot enlarged = WaitFor(
      [](const Screenshot& s) { return s.RegionIs(0, 0, 640, 480, fixture::PhotoColour(2), 16); },
      "the enlarged photograph");
  EXPECT_FALSE(enlarged.Empty());
  Click(500, 300);  // anywhere
  WaitFor(showsMap, "the detail view again");
  Click(kOnClose);  // close: the page that holds photograph 2
  WaitFor([&](const Screenshot& s) { return photoIn(s, 1, 1) && photoIn(s, 2, 2); },
          "album page 1 after closing");
  Click(kOnClose);  // close the album
  WaitFor(OnTitle, "the title");
  EXPECT_TRUE(ReadSave().ToBytes() == save.ToBytes()) << "the album never writes the save";
}

TEST_F(GameE2E, ASecondCopyExitsAtOnceWithoutAWindowAndSaysWhy) {
  StartGame();
  WaitFor(OnTitle, "the title");
  const auto [status, said] = RunSecondCopy();
  ASSERT_TRUE(status.has_value()) << "the second copy kept running";
  EXPECT_EQ(*status, 255);
  EXPECT_EQ(said, kAlreadyRunningLine);
  EXPECT_EQ(x_.Windows(kTitle).size(), 1u);
  EXPECT_TRUE(game_->Running());
  WaitFor(OnTitle, "the title, still there");
}

TEST_F(GameE2E, WithoutDataTheWindowSaysWhereItLookedAndClosesNormally) {
  // The executable alone in a folder, started from another folder: DATA is in neither.
  const fs::path bin = work_.Path() / "bin";
  const fs::path elsewhere = work_.Path() / "elsewhere";
  fs::create_directories(bin);
  fs::create_directories(elsewhere);
  fs::copy_file(BuildPath(VORN_GAME_EXE), bin / "vorn-quiz");
  const fs::path log = work_.Path() / "game.log";
  game_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{(bin / "vorn-quiz").string()},
      std::vector<std::string>{x_.DisplayEnv(), "SDL_AUDIODRIVER=dummy"}, elsewhere.string(),
      log.string());
  const auto window = x_.WaitForWindow(kTitle, 60s);
  ASSERT_TRUE(window.has_value()) << ReadFile(log) << game_->DescribeThreads();
  window_ = *window;

  // The console's white text on the black window: in its first row, and nothing far below.
  const auto textAtTop = [](const Screenshot& s) {
    int white = 0;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 640; ++x) white += Near(s.At(x, y), {255, 255, 255}, 40) ? 1 : 0;
    }
    return white > 100 && s.RegionIs(0, 200, 640, 280, {0, 0, 0}, 4);
  };
  WaitFor(textAtTop, "the message on screen");
  EXPECT_EQ(ReadFile(log), "Vorn Quiz: no DATA folder in the working folder (" +
                               fs::canonical(elsewhere).string() +
                               ") nor in the executable's folder (" + fs::canonical(bin).string() +
                               "), so there is nothing to show.\n");
  RunCommand({BuildPath(VORN_SEND_WM_DELETE), window_}, {x_.DisplayEnv()});
  const auto status = game_->WaitForExit(10s);
  ASSERT_TRUE(status.has_value()) << "the window did not close";
  EXPECT_EQ(*status, 0);
  EXPECT_FALSE(fs::exists(elsewhere / "DATA")) << "nothing is made where DATA was missing";
}

// Without a Japanese font the kit says so, in the font built into it, over the title and on
// stderr. On Linux fontconfig knows a Latin font alone; the Windows game is a copy of its
// folder without fonts\ipag.ttf, on a Windows without MS Gothic (Wine has none).
TEST_F(GameE2E, WithoutAJapaneseFontTheWindowAndStderrSayWhy) {
  std::vector<std::string> command = GameCommand();
  std::vector<std::string> env{x_.DisplayEnv(), "SDL_AUDIODRIVER=dummy"};
  std::string lookedFor;
  if (const auto windowsGame = WindowsGameFolder()) {
    const fs::path copy = work_.Path() / "game folder";
    fs::create_directories(copy);
    for (const auto& entry : fs::directory_iterator(*windowsGame)) {
      const fs::path extension = entry.path().extension();
      if (extension == ".exe" || extension == ".dll") {
        fs::copy_file(entry.path(), copy / entry.path().filename());
      }
    }
    command = WindowsGameCommand(copy);
    // Wine's drive Z: is the root folder.
    std::string font = "Z:" + fs::canonical(copy).string() + "/fonts/ipag.ttf";
    std::replace(font.begin(), font.end(), '/', '\\');
    lookedFor =
        "Windows has no MS Gothic (C:\\windows\\Fonts\\msgothic.ttc), and the game's own "
        "IPAGothic, fonts\\ipag.ttf beside vorn-quiz.exe, is missing (" +
        font + "). Unzip the whole game folder again.";
  } else {
    env.push_back(LatinOnlyFontconfig(work_.Path()));
    lookedFor =
        "fontconfig knows no font that covers Japanese (MS Gothic, or in its place IPAGothic, Noto "
        "Sans Mono CJK JP, VL Gothic, TakaoGothic or any other). Install one, such as Debian's "
        "fonts-ipafont-gothic.";
  }
  const fs::path log = work_.Path() / "game.log";
  game_ = std::make_unique<ChildProcess>(command, env, work_.Path().string(), log.string());
  const auto window = x_.WaitForWindow(kTitle, 60s);
  ASSERT_TRUE(window.has_value()) << ReadFile(log) << game_->DescribeThreads();
  window_ = *window;

  // The console's rows over the top of the title, white letters with a black edge; the title
  // itself below them. (How far down the notice reaches depends on the path it names, so the
  // title is recognised by its start button at the bottom.)
  WaitFor(
      [](const Screenshot& s) {
        int white = 0, black = 0;
        for (int y = 0; y < 16; ++y) {
          for (int x = 0; x < 640; ++x) {
            white += Near(s.At(x, y), {255, 255, 255}, 40) ? 1 : 0;
            black += Near(s.At(x, y), {0, 0, 0}, 40) ? 1 : 0;
          }
        }
        const ScreenPoint start = MenuButtonMiddle(title_layout::kStartButton);
        return white > 300 && black > 300 &&
               s.RegionIs(start.x - 10, start.y - 10, 20, 20, fixture::kStartButton);
      },
      "the notice over the title");
  std::string said = ReadFile(log);
  std::erase(said, '\r');
  EXPECT_EQ(said, "Vorn Quiz: no Japanese font, so the game's Japanese text cannot be shown: " +
                      lookedFor + "\n");
}

// Without a window manager there is no active window, so nothing stands in front of the
// game: with the input focus given to another window, the stage map's second still passes.
TEST_F(GameE2E, WithoutAWindowManagerAnotherWindowWithTheFocusDoesNotStopTheGame) {
  StartGame();
  WaitFor(OnTitle, "the title");
  Click(MenuButtonMiddle(title_layout::kStartButton));
  WaitFor(OnStageMap, "the stage map");
  ChildProcess other({BuildPath(VORN_OTHER_WINDOW), "0", "0", "100", "100", "409020"},
                     {x_.DisplayEnv()});
  const auto id = x_.WaitForWindow("Other window", 10s);
  ASSERT_TRUE(id.has_value()) << "the other window did not appear";
  RunCommand({"xdotool", "windowfocus", "--sync", *id}, {x_.DisplayEnv()});
  Click(StageCardMiddle(1));
  WaitFor(InQuiz, "the quiz");
}

TEST_F(GameE2E, ClosingTheWindowEndsTheGameWithTheSaveIntact) {
  StartGame();
  GoToStageMapAndStart(1);  // the map created the save; the quiz holds answers in memory
  const std::string before = ReadFile(work_.Path() / SaveData::kPath);
  AnswerRight(1, 1);
  const auto status = [&] {
    RunCommand({BuildPath(VORN_SEND_WM_DELETE), window_}, {x_.DisplayEnv()});
    return game_->WaitForExit(10s);
  }();
  ASSERT_TRUE(status.has_value()) << "the game did not end";
  EXPECT_EQ(*status, 0) << "the game said:\n" << ReadFile(work_.Path() / "game.log");
  EXPECT_TRUE(ReadFile(work_.Path() / SaveData::kPath) == before)
      << "left mid-stage: nothing written";
}

}  // namespace

namespace {

// Another application's window, in a colour none of the game's pictures has.
constexpr Rgb kOtherWindowColour{0x40, 0x90, 0x20};

// The game among other windows, with a window manager (openbox) as a player has one.
class GameOnADesktop : public GameE2E {
 protected:
  void SetUp() override {
    GameE2E::SetUp();
    x_.StartWindowManager();
  }

  // Opens another window and waits until the window manager shows it; its id.
  std::string OpenOtherWindow(int x, int y, int width, int height) {
    char colour[8];
    std::snprintf(colour, sizeof colour, "%02x%02x%02x", kOtherWindowColour.r, kOtherWindowColour.g,
                  kOtherWindowColour.b);
    other_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{BuildPath(VORN_OTHER_WINDOW), std::to_string(x), std::to_string(y),
                                 std::to_string(width), std::to_string(height), colour},
        std::vector<std::string>{x_.DisplayEnv()});
    const auto id = x_.WaitForWindow("Other window", 10s);
    if (!id) {
      ADD_FAILURE() << "the other window did not appear";
      return "";
    }
    WaitUntil([&] { return x_.Visible(*id) && x_.ActiveWindow() == *id; },
              "the other window in front");
    return *id;
  }

  // The whole screen, as the player sees it.
  Screenshot Screen() const { return x_.Capture("root"); }

  std::unique_ptr<ChildProcess> other_;
};

struct HiddenGame {
  const char* name;
  bool minimised;  // otherwise only covered by the other window, which has the focus
};

class SecondLaunchOnADesktop : public GameOnADesktop,
                               public testing::WithParamInterface<HiddenGame> {};

TEST_P(SecondLaunchOnADesktop, BringsTheGameInFrontOfOtherWindows) {
  StartGame();
  WaitFor(OnTitle, "the title");
  const std::string other = OpenOtherWindow(0, 0, 1024, 768);  // covers the whole screen
  ASSERT_FALSE(other.empty());
  if (GetParam().minimised) {
    x_.Minimise(window_);
    WaitUntil([&] { return !x_.Visible(window_); }, "the game minimised");
    ASSERT_FALSE(x_.Visible(window_));
  }
  ASSERT_NE(x_.ActiveWindow(), window_);

  const auto [status, said] = RunSecondCopy();
  ASSERT_TRUE(status.has_value()) << "the second copy kept running";
  EXPECT_EQ(*status, 255);
  EXPECT_EQ(said, kAlreadyRunningLine);

  WaitUntil([&] { return x_.Visible(window_) && x_.ActiveWindow() == window_; },
            "the game visible and active again");
  EXPECT_EQ(x_.ActiveWindow(), window_);
  // In front: where the game's window is, the screen shows its title, not the other window.
  // (The window manager animates the way back, so the place is read again each time.)
  XSession::Geometry at;
  Screenshot screen;
  WaitUntil(
      [&] {
        at = x_.GeometryOf(window_);
        screen = Screen();
        return screen.RegionIs(at.x + kInLogo.x, at.y + kInLogo.y, 40, 40, fixture::kTitleLogo);
      },
      "the title on screen over the other window");
  EXPECT_EQ(std::make_pair(at.width, at.height), std::make_pair(640, 480));
  EXPECT_TRUE(screen.RegionIs(at.x + kInLogo.x, at.y + kInLogo.y, 40, 40, fixture::kTitleLogo))
      << "at the title logo the screen shows "
      << ToString(screen.At(at.x + kInLogo.x + 20, at.y + kInLogo.y + 20));
  EXPECT_TRUE(screen.RegionIs(10, 700, 8, 8, kOtherWindowColour))
      << "the other window is still open behind";
  EXPECT_EQ(x_.Windows(kTitle).size(), 1u);
  EXPECT_TRUE(game_->Running());
}

INSTANTIATE_TEST_SUITE_P(Hidden, SecondLaunchOnADesktop,
                         testing::Values(HiddenGame{"Minimised", true},
                                         HiddenGame{"Covered", false}),
                         [](const testing::TestParamInfo<HiddenGame>& info) {
                           return info.param.name;
                         });

TEST_F(GameOnADesktop, TheClickThatActivatesTheWindowPressesTheButtonUnderIt) {
  StartGame();
  WaitFor(OnTitle, "the title");
  const XSession::Geometry at = x_.GeometryOf(window_);
  // Beside the game, not over it, and holding the focus.
  const std::string other = OpenOtherWindow(0, 0, std::max(40, at.x - 10), 100);
  ASSERT_FALSE(other.empty());
  ASSERT_NE(x_.ActiveWindow(), window_);
  Click(MenuButtonMiddle(title_layout::kStartButton));
  WaitFor(OnStageMap, "the stage map after a single click");
  EXPECT_EQ(x_.ActiveWindow(), window_);
}

// Behind another window the game stands still, waits included: the stage map's second
// before the quiz does not pass while another window is active, and the quiz comes once the
// game is in front again.
TEST_F(GameOnADesktop, TheStageMapsWaitStandsStillWhileAnotherWindowIsActive) {
  StartGame();
  WaitFor(OnTitle, "the title");
  Click(MenuButtonMiddle(title_layout::kStartButton));
  WaitFor(OnStageMap, "the stage map");
  const XSession::Geometry at = x_.GeometryOf(window_);
  const std::string other = OpenOtherWindow(0, 0, std::max(40, at.x - 10), 100);
  ASSERT_FALSE(other.empty());
  Click(StageCardMiddle(1));  // activates the game and starts its second
  x_.Activate(other);
  ASSERT_EQ(x_.ActiveWindow(), other);
  // Three times the wait, and the stage map is still there.
  const auto until = std::chrono::steady_clock::now() + 3s;
  int looks = 0;
  while (std::chrono::steady_clock::now() < until) {
    const Screenshot screen = x_.Capture(window_);
    ASSERT_FALSE(InQuiz(screen)) << "the quiz opened while another window was active";
    ASSERT_TRUE(OnStageMap(screen)) << "after " << looks << " looks";
    ++looks;
    std::this_thread::sleep_for(100ms);
  }
  EXPECT_EQ(x_.ActiveWindow(), other);
  x_.Activate(window_);
  WaitFor(InQuiz, "the quiz once the game is in front again");
}

TEST_F(GameOnADesktop, TheWindowKeepsItsSmallestSizeAndGrows) {
  StartGame();
  WaitFor(OnTitle, "the title");
  x_.Resize(window_, 320, 240);
  std::this_thread::sleep_for(500ms);  // nothing to wait for when the size is refused
  XSession::Geometry at = x_.GeometryOf(window_);
  EXPECT_GE(at.width, 640);
  EXPECT_GE(at.height, 480);
  x_.Resize(window_, 800, 600);
  WaitUntil([&] { return x_.GeometryOf(window_).width == 800; }, "the window grown");
  at = x_.GeometryOf(window_);
  EXPECT_EQ(std::make_pair(at.width, at.height), std::make_pair(800, 600));
  // The screen scales with it: the title logo, 40x40 at (20, 30), is now 50x50 at (25, 37).
  WaitFor(
      [](const Screenshot& s) {
        return s.Width() == 800 && s.RegionIs(27, 40, 45, 45, fixture::kTitleLogo);
      },
      "the title scaled to the bigger window");
}

}  // namespace
