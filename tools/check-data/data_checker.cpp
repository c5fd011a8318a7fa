/*
 * Walks the game folder and gathers every problem into one ProblemList instead of stopping at the
 * first. CheckDataFolder takes its expectations from the tables in game_files.h and runs pictures,
 * overlaps, sounds, movie, question files and save folder in that order, which is also the order
 * in which problems are added. One PictureCache is shared by the picture, overlap and question row
 * checks, so a picture named in several places is decoded once. Only a missing DATA folder ends
 * the run early.
 */
#include "data_checker.h"

#include <map>
#include <optional>

#include "front/album_pictures.h"
#include "game_files.h"
#include "media_decoders.h"
#include "question_file_checker.h"
#include "shell/save_data.h"
#include "shell/screen_layout.h"

namespace {

namespace fs = std::filesystem;
using Size = MediaDecoders::Size;

std::string SizeText(Size s) {
  return std::to_string(s.width) + "x" + std::to_string(s.height);
}

// Decodes each picture once, whether the list of game files or a question row names it.
class PictureCache {
 public:
  // The decoders are held by reference and must outlive the cache; CheckDataFolder declares them
  // first for that reason.
  PictureCache(const fs::path& root, const MediaDecoders& media) : root_(root), media_(media) {}

  // The decoded size, or what is wrong.
  const MediaDecoders::PictureResult& Get(const std::string& relative) {
    // Failures are cached like successes, so a bad picture is not tried again, and every caller
    // gets the same error text.
    auto it = results_.find(relative);
    if (it != results_.end()) return it->second;
    MediaDecoders::PictureResult result;
    const fs::path path = root_ / relative;
    // An absolute path would replace the root when joined with "/", and the check would then look
    // outside the game folder.
    if (relative.empty() || fs::path(relative).is_absolute()) {
      result.error = "is not a path relative to the game folder";
    } else if (relative.find('\\') != std::string::npos) {
      result.error = "uses backslashes: write paths with forward slashes";
    } else if (!fs::is_regular_file(path)) {
      result.error = "does not exist";
    } else {
      result = media_.DecodePicture(path);
      // The error stays empty for a picture that loads; the question row check relies on that to
      // tell good from bad.
      if (!result.size) result.error = "is not a PNG or JPEG picture that loads: " + result.error;
    }
    // Elements of a std::map stay where they are when others are added, so a returned reference
    // remains valid. CheckOverlaps holds two at once and depends on this; a vector or flat map
    // would break it.
    return results_.emplace(relative, std::move(result)).first->second;
  }

 private:
  fs::path root_;
  const MediaDecoders& media_;
  std::map<std::string, MediaDecoders::PictureResult> results_;
};

void CheckPicture(const PictureRule& rule, PictureCache& pictures, ProblemList& problems) {
  const auto& result = pictures.Get(rule.path);
  if (!result.size) {
    problems.Add(rule.path, result.error);
    return;
  }
  const Size size = *result.size;
  // An exactWidth of 0 means any size, and exactHeight is then ignored.
  if (rule.exactWidth > 0 && (size.width != rule.exactWidth || size.height != rule.exactHeight)) {
    problems.Add(rule.path, "is " + SizeText(size) + ", must be " +
                                SizeText({rule.exactWidth, rule.exactHeight}) + ": " + rule.why);
  }
  // A negative x marks a picture without a fixed place and skips this test. One that ends exactly
  // at the screen's edge passes, since only a sum greater than the screen size is reported.
  if (rule.x >= 0 && (rule.x + size.width > kScreenWidth || rule.y + size.height > kScreenHeight)) {
    problems.Add(rule.path, "is " + SizeText(size) + " and drawn at (" + std::to_string(rule.x) +
                                ", " + std::to_string(rule.y) + "): it reaches past the " +
                                SizeText({kScreenWidth, kScreenHeight}) + " screen");
  }
}

void CheckOverlaps(const ScreenLayout& layout, PictureCache& pictures, ProblemList& problems) {
  const auto& items = layout.items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Starting at i + 1 compares each pair once, so an overlap is reported once, under the later
    // item of the two.
    for (std::size_t j = i + 1; j < items.size(); ++j) {
      if (items[i].slot == items[j].slot) continue;
      const auto& a = pictures.Get(items[i].path);
      const auto& b = pictures.Get(items[j].path);
      // Without both sizes there is nothing to compare.
      if (!a.size || !b.size) continue;
      // Touching edges count as apart: an item at x 10 with width 20 ends at 30, and one that
      // starts at x 30 does not overlap it.
      const bool apart =
          items[i].x + a.size->width <= items[j].x || items[j].x + b.size->width <= items[i].x ||
          items[i].y + a.size->height <= items[j].y || items[j].y + b.size->height <= items[i].y;
      if (!apart) {
        problems.Add(items[j].path, "overlaps " + items[i].path + " on the " + layout.name +
                                        ": the click goes to whichever the game tests first");
      }
    }
  }
}

void CheckSound(const std::string& relative, const fs::path& root, bool music,
                const MediaDecoders& media, ProblemList& problems) {
  const fs::path path = root / relative;
  if (!fs::is_regular_file(path)) {
    problems.Add(relative, "missing");
    return;
  }
  // The decoders return a text when something is wrong and nothing when the sound passes, so a set
  // optional is the failure case.
  if (auto error = music ? media.CheckOgg(path) : media.CheckWav(path)) {
    problems.Add(relative, *error);
  }
}

void CheckSaveFolder(const fs::path& root, ProblemList& problems) {
  if (!fs::is_directory(root / kSaveFolder)) {
    problems.Add(kSaveFolder, "folder missing: the game cannot save progress without it");
    return;
  }
  const fs::path save = root / kSavePath;
  // Having no save file is normal and adds no problem. For an existing one only the size is
  // compared; its contents are not read here.
  if (fs::exists(save)) {
    const auto size = fs::file_size(save);
    if (size != SaveData::kFileSize) {
      problems.Add(kSavePath, "is " + std::to_string(size) + " bytes, a save file has " +
                                  std::to_string(SaveData::kFileSize) +
                                  ": delete it to start a new game");
    }
  }
}

}  // namespace

ProblemList CheckDataFolder(const fs::path& root) {
  ProblemList problems;
  // Without DATA every later check would fail too, so this one line replaces a long list of
  // missing files.
  if (!fs::is_directory(root / "DATA")) {
    problems.Add("DATA", "folder missing in " + root.string());
    return problems;
  }
  MediaDecoders media;
  PictureCache pictures(root, media);

  for (const auto& rule : FixedPictures()) CheckPicture(rule, pictures, problems);
  for (int n = 1; n <= album_pictures::kPhotoCount; ++n) {
    for (const auto& rule : PlacePictures(n)) CheckPicture(rule, pictures, problems);
  }
  for (const auto& layout : ScreenLayouts()) CheckOverlaps(layout, pictures, problems);
  for (const auto& path : SoundEffects()) CheckSound(path, root, false, media, problems);
  for (const auto& path : MusicTracks()) CheckSound(path, root, true, media, problems);

  const std::string movie = MoviePath();
  // Testing for the file first gives a plain "missing" where the decoder would report a movie that
  // cannot be opened.
  if (!fs::is_regular_file(root / movie)) {
    problems.Add(movie, "missing");
  } else if (auto error = media.CheckMovie(root / movie)) {
    problems.Add(movie, *error);
  }

  // The lambda holds the cache by reference and is used only within this function. It returns an
  // empty string for a good picture.
  const PictureCheck checkRowPicture = [&](const std::string& relative) {
    return pictures.Get(relative).error;
  };
  for (const auto& questions : QuestionFiles()) {
    CheckQuestionFile(root, questions, checkRowPicture, problems);
  }
  CheckSaveFolder(root, problems);
  return problems;
}
