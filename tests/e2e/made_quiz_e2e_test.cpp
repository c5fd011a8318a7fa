// A quiz made by make-quiz, played by the real game in a real window: one question answered
// right, the next wrong, then the first one's photograph opened in the album. The made tree
// (tools/make-quiz/test-content) has photographs of one colour each; the test learns every
// colour from the tree's own files with ImageMagick, so it knows no more than a player sees.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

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
#include "support/temp_work_dir.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const fs::path kMade = BuildPath(VORN_MADE_QUIZ_GAME);

// One pixel of a picture of the made tree, which must be opaque there.
Rgb PixelOf(const std::string& path, int x, int y) {
  const auto result = RunCommand({"convert", (kMade / path).string(), "-crop",
                                  "1x1+" + std::to_string(x) + "+" + std::to_string(y), "+repage",
                                  "-depth", "8", "rgba:-"});
  if (result.status != 0 || result.output.size() != 4) {
    ADD_FAILURE() << "cannot read a pixel of " << path;
    return {};
  }
  const auto byte = [&](int i) { return static_cast<unsigned char>(result.output[i]); };
  EXPECT_EQ(byte(3), 255) << path << " is not opaque at (" << x << ", " << y << ")";
  return {byte(0), byte(1), byte(2)};
}

// The colour of a one-colour photograph of the made tree.
Rgb ColourOf(const std::string& path) {
  const auto result =
      RunCommand({"convert", (kMade / path).string(), "-scale", "1x1!", "-depth", "8", "rgb:-"});
  if (result.status != 0 || result.output.size() != 3) {
    ADD_FAILURE() << "cannot read the colour of " << path;
    return {};
  }
  const auto byte = [&](int i) { return static_cast<unsigned char>(result.output[i]); };
  return {byte(0), byte(1), byte(2)};
}

struct Row {
  int id = 0;
  std::string name;  // Shift-JIS, as the file holds it
  std::vector<std::string> pictures;
  int answer = 0;
};

// The rows of a question file: "id,name,picture1..pictureN,answer" after a header line.
std::vector<Row> ReadRows(const std::string& file) {
  std::istringstream in(ReadFile(kMade / file));
  std::string line;
  std::getline(in, line);
  std::vector<Row> rows;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string field; std::getline(cells, field, ',');) fields.push_back(field);
    Row row;
    row.id = std::stoi(fields.front());
    row.name = fields[1];
    row.pictures.assign(fields.begin() + 2, fields.end() - 1);
    row.answer = std::stoi(fields.back());
    rows.push_back(row);
  }
  return rows;
}

class MadeQuizE2E : public testing::Test {
 protected:
  void SetUp() override { fixture::CopyContent(kMade, work_.Path()); }

  void StartGame() {
    game_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{BuildPath(VORN_GAME_EXE)},
        std::vector<std::string>{x_.DisplayEnv(), "SDL_AUDIODRIVER=dummy"}, work_.Path().string(),
        (work_.Path() / "game.log").string());
    const auto window = x_.WaitForWindow("Vorn Quiz", 30s);
    ASSERT_TRUE(window.has_value()) << ReadFile(work_.Path() / "game.log");
    window_ = *window;
  }

  Screenshot WaitFor(const std::function<bool(const Screenshot&)>& condition, const char* what) {
    return WaitForScreen(x_, window_, condition, what, 20s, "made-quiz");
  }

  // Whether the screen shows pixel (px, py) of picture path drawn at `at`.
  std::function<bool(const Screenshot&)> Shows(const std::string& path, ScreenPoint at, int px,
                                               int py) {
    const Rgb colour = PixelOf(path, px, py);
    return [=](const Screenshot& s) { return Near(s.At(at.x + px, at.y + py), colour, 16); };
  }
  std::function<bool(const Screenshot&)> Shows(const ButtonLayout& button, int px, int py) {
    return Shows(button.picture, button.at, px, py);
  }
  std::function<bool(const Screenshot&)> Shows(const PlacedPicture& picture, int px, int py) {
    return Shows(picture.path, picture.at, px, py);
  }

  void Click(int x, int y) { x_.Click(window_, x, y); }
  // A point (dx, dy) into what stands at `at`.
  void Click(ScreenPoint at, int dx, int dy) { Click(at.x + dx, at.y + dy); }

  XSession x_;
  TempWorkDir work_;
  std::unique_ptr<ChildProcess> game_;
  std::string window_;
};

TEST_F(MadeQuizE2E, AQuestionIsPlayedAndItsPhotographOpensInTheAlbum) {
  const QuizVariantData& stage = QuizDataOfStage(1);
  const std::vector<Row> rows = ReadRows(stage.file);
  ASSERT_EQ(rows.size(), 20u);
  std::map<std::string, Rgb> colours;
  for (const Row& row : rows) {
    for (const auto& picture : row.pictures) colours.emplace(picture, ColourOf(picture));
  }
  // The row whose pictures the boxes show, in their order.
  const auto shownRow = [&](const Screenshot& s) -> const Row* {
    const Row* found = nullptr;
    for (const Row& row : rows) {
      bool all = true;
      for (int k = 0; k < stage.choices; ++k) {
        const ChoiceBox& box = stage.boxes[k];
        all = all && Near(s.At(box.x + box.width / 2, box.y + box.height / 2),
                          colours[row.pictures[k]], 20);
      }
      if (all) {
        EXPECT_EQ(found, nullptr) << "two questions offer the same pictures";
        found = &row;
      }
    }
    return found;
  };
  const auto boxCentre = [&](int choice) {
    const ChoiceBox& box = stage.boxes[choice - 1];
    return std::pair{box.x + box.width / 2, box.y + box.height / 2};
  };

  StartGame();
  const auto& stage1 = stage_map_layout::kStageButtons[0];
  WaitFor(Shows(title_layout::kStartButton, 7, 19), "the title");
  Click(title_layout::kStartButton.at, 40, 19);
  WaitFor(Shows(stage1.openPicture, stage1.at, 60, 20), "the stage map");
  Click(stage1.at, 60, 40);
  const auto rightMark = Shows(quiz_layout::kRightMark, 262, 150);

  // The first question, answered right.
  const Row* first = nullptr;
  WaitFor([&](const Screenshot& s) { return !rightMark(s) && (first = shownRow(s)) != nullptr; },
          "a question of the made quiz");
  ASSERT_NE(first, nullptr);
  const auto [rx, ry] = boxCentre(first->answer);
  Click(rx, ry);

  // The next one (shown only after a right answer; the marks show for one second, too short
  // to be sure of a screenshot), answered wrong: the stage ends and the save is written.
  const Row* second = nullptr;
  WaitFor(
      [&](const Screenshot& s) {
        second = rightMark(s) ? nullptr : shownRow(s);
        return second != nullptr && second != first;
      },
      "the next question");
  ASSERT_NE(second, nullptr);
  const auto [wx, wy] = boxCentre(second->answer == 1 ? 2 : 1);
  Click(wx, wy);
  WaitFor(Shows(kTitleButton, 20, 40), "the game-over screen");

  const std::string bytes = ReadFile(work_.Path() / SaveData::kPath);
  ASSERT_EQ(bytes.size(), SaveData::kFileSize);
  SaveData save;
  save.FillFromBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  EXPECT_EQ(save.StatusOf(first->id), 2);
  EXPECT_EQ(save.StatusOf(second->id), 1);
  EXPECT_EQ(std::string(save.names[first->id - 1].data()), first->name);

  // The album, on the page of the first question's photograph, then that photograph.
  Click(kTitleButton.at, 20, 40);
  WaitFor(Shows(title_layout::kStartButton, 7, 19), "the title again");
  Click(title_layout::kAlbumButton.at, 40, 19);
  const int id = first->id;
  const std::string photo = "DATA/CG/PHOTO/photo" + std::to_string(id) + ".jpg";
  const Rgb photoColour = ColourOf(photo);
  const album_pictures::SlotLayout& slot =
      album_pictures::kSlots[(id - 1) % album_pictures::kSlotsPerPage];
  const ScreenPoint frame{slot.frameX, slot.frameY};
  const auto photoInSlot = [&](const Screenshot& s) {
    return Near(s.At(frame.x + 123, frame.y + 95), photoColour, 20);
  };
  WaitFor(Shows(album_layout::kNextButton, 20, 20), "the album");
  for (int page = 1; page < album_pictures::PageOfPhoto(id); ++page) {
    std::this_thread::sleep_for(300ms);
    Click(album_layout::kNextButton.at, 20, 20);
  }
  WaitFor(photoInSlot, "the photograph on its album page");
  Click(frame, 20, 200);

  const auto map = Shows(album_pictures::MapPath(id), album_layout::kMapAt, 140, 40);
  const auto note =
      Shows(album_pictures::StickyNotePath(id), album_layout::kStickyNoteAt, 200, 150);
  const album_pictures::SlotLayout& detail = album_layout::kDetailSlot;
  const ScreenPoint photoMiddle{(detail.photoX1 + detail.photoX2) / 2,
                                (detail.photoY1 + detail.photoY2) / 2};
  WaitFor(
      [&](const Screenshot& s) {
        return Near(s.At(photoMiddle.x, photoMiddle.y), photoColour, 20) && map(s) && note(s);
      },
      "the detail view with the map and the photograph's own note");
  Click(album_layout::kPlusButton.at, 16, 16);  // the magnifier: the photograph alone
  WaitFor([&](const Screenshot& s) { return s.RegionIs(0, 0, 640, 480, photoColour, 20); },
          "the enlarged photograph");
}

}  // namespace
