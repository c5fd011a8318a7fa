#include "game_files.h"

#include "front/album_pictures.h"
#include "quiz/quiz_variant_data.h"

namespace {

PictureRule At(std::string path, int x, int y) {
  PictureRule rule;
  rule.path = std::move(path);
  rule.x = x;
  rule.y = y;
  return rule;
}

PictureRule Anywhere(std::string path) {
  return At(std::move(path), -1, 0);
}

PictureRule Exact(std::string path, int width, int height, std::string why) {
  PictureRule rule = Anywhere(std::move(path));
  rule.exactWidth = width;
  rule.exactHeight = height;
  rule.why = std::move(why);
  return rule;
}

constexpr const char* kFullScreen = "it is drawn over the whole 640x480 screen";

}  // namespace

std::vector<PictureRule> FixedPictures() {
  std::vector<PictureRule> rules = {
      Exact("DATA/CG/bg.png", 640, 480, kFullScreen),
      At("DATA/CG/question.png", 75, 18),
      At("DATA/CG/maru.png", 170, 170),
      At("DATA/CG/batu.png", 170, 170),
      Exact("DATA/CG/stageclear.png", 640, 480, kFullScreen),
      Exact("DATA/CG/gameover.png", 640, 480, kFullScreen),
      Exact("DATA/CG/title_button.png", 200, 70,
            "the game-over screen's title click area is fixed at 200x70"),
      At("DATA/CG/title_logo.png", 0, 5),
      At("DATA/CG/start.png", 206, 437),
      At("DATA/CG/album.png", 309, 437),
      At("DATA/CG/credit.png", 424, 437),
      At("DATA/CG/end.png", 544, 437),
      Exact("DATA/CG/credit_scene1.png", 640, 480, kFullScreen),
      Exact("DATA/CG/credit_scene2.png", 640, 480, kFullScreen),
      Exact("DATA/CG/credit_scene3.png", 640, 480, kFullScreen),
      At("DATA/CG/stage1_a.png", 70, 55),
      At("DATA/CG/stage2_a.png", 395, 110),
      At("DATA/CG/stage2_b.png", 395, 110),
      At("DATA/CG/stage3_a.png", 155, 290),
      At("DATA/CG/stage3_b.png", 155, 290),
      At("DATA/CG/stage4_a.png", 432, 323),
      At("DATA/CG/next_button.png", 595, 435),
      At("DATA/CG/back_button.png", 10, 435),
      At("DATA/CG/close_button.png", 600, 5),
      At("DATA/CG/plus.png", 65, 28),
      At("DATA/CG/frame.png", 55, 18),
      At("DATA/CG/husen_hatena.png", 55, 250),
      // Pins stand at several places on several screens.
      Anywhere("DATA/CG/pin_blue.png"),
      Anywhere("DATA/CG/pin_green.png"),
      Anywhere("DATA/CG/pin_yellow.png"),
      Anywhere("DATA/CG/pin_red.png"),
  };
  const struct {
    int stage;
    int letters;
    int x[6];
    int y[6];
  } letterSets[] = {
      {1, 2, {70, 320}, {225, 225}},
      {2, 3, {50, 230, 410}, {255, 255, 255}},
      {3, 4, {140, 320, 140, 320}, {185, 185, 320, 320}},
      {4, 6, {50, 230, 410, 50, 230, 410}, {185, 185, 185, 320, 320, 320}},
  };
  for (const auto& set : letterSets) {
    for (int k = 0; k < set.letters; ++k) {
      rules.push_back(At("DATA/CG/alphabet" + std::to_string(set.stage) + "_" +
                             static_cast<char>('a' + k) + ".png",
                         set.x[k], set.y[k]));
    }
  }
  return rules;
}

std::vector<ScreenLayout> ScreenLayouts() {
  return {
      {"title screen",
       {{"DATA/CG/start.png", 206, 437, "start"},
        {"DATA/CG/album.png", 309, 437, "album"},
        {"DATA/CG/credit.png", 424, 437, "credit"},
        {"DATA/CG/end.png", 544, 437, "end"}}},
      {"stage map",
       {{"DATA/CG/title_button.png", 13, 420, "title"},
        {"DATA/CG/stage1_a.png", 70, 55, "1"},
        {"DATA/CG/stage2_a.png", 395, 110, "2"},
        {"DATA/CG/stage2_b.png", 395, 110, "2"},
        {"DATA/CG/stage3_a.png", 155, 290, "3"},
        {"DATA/CG/stage3_b.png", 155, 290, "3"},
        {"DATA/CG/stage4_a.png", 432, 323, "4"}}},
      {"album",
       {{"DATA/CG/next_button.png", 595, 435, "next"},
        {"DATA/CG/back_button.png", 10, 435, "back"},
        {"DATA/CG/close_button.png", 600, 5, "close"}}},
  };
}

std::vector<PictureRule> PlacePictures(int n) {
  using namespace album_pictures;
  return {
      Exact(PhotoPath(n), 640, 480,
            "photographs are shown at their own size on the title screen and in the album's "
            "enlarged view"),
      At(SlotFramePath(n), 340, 248),
      At(PhotoFramePath(n), 55, 18),
      At(MapPath(n), 315, 37),
      At(StickyNotePath(n), 55, 250),
  };
}

std::vector<std::string> SoundEffects() {
  std::vector<std::string> paths;
  for (const char* name : {"question", "right", "wrong", "game_clear", "game_over", "enter",
                           "close", "page", "start", "unlock"}) {
    paths.push_back(std::string("DATA/SOUND/SE/") + name + ".wav");
  }
  return paths;
}

std::vector<std::string> MusicTracks() {
  std::vector<std::string> paths;
  for (const char* name : {"title", "stage", "quiz", "album"}) {
    paths.push_back(std::string("DATA/SOUND/BGM/") + name + ".ogg");
  }
  return paths;
}

std::vector<QuestionFileInfo> QuestionFiles() {
  std::vector<QuestionFileInfo> files;
  for (int stage = 1; stage <= 4; ++stage) {
    const QuizVariantData& quiz = QuizDataOfStage(stage);
    files.push_back({quiz.file, stage, quiz.choices, quiz.firstId, quiz.rowPattern});
  }
  return files;
}

std::string MoviePath() { return QuizDataOfStage(4).endingMovie; }
