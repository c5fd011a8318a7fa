/*
 * Goes through what the game would load from DATA and collects every fault found as a problem
 * instead of stopping at the first. The process first moves into the game folder, because the
 * paths are the game's own, relative to it; without a DATA folder there, nothing else is checked.
 * Pictures go through one shared cache, so the size rules, the overlap test and the question rows
 * reuse a single decode. A picture, sound or movie is first opened under the game's access rules,
 * and goes on to the decoders only if that works.
 */
#include "data_checker.h"

#include <map>
#include <optional>
#include <system_error>

#include "cp932_text.h"
#include "front/album_pictures.h"
#include "game_file_access.h"
#include "game_files.h"
#include "in_game_folder.h"
#include "media_decoders.h"
#include "platform/common/inside_data.h"
#include "platform/common/system_file.h"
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
  explicit PictureCache(const MediaDecoders& media) : media_(media) {}

  // The decoded size, or what is wrong.
  const MediaDecoders::PictureResult& Get(const std::string& relative) {
    // A failure is kept like a size, so a broken picture is not opened again. The returned
    // reference stays valid while later calls add entries, since std::map does not move its
    // elements; CheckOverlaps holds two at once.
    auto it = results_.find(relative);
    if (it != results_.end()) return it->second;
    MediaDecoders::PictureResult result;
    if (relative.empty()) {
      result.error = "is not a path relative to the game folder";
    } else if (HoldsCharacter(relative, '\\')) {
      result.error = "uses backslashes: write paths with forward slashes";
    } else if (GameFile file = OpenGameFile(relative, "the picture never appears"); file.missing) {
      result.error = "does not exist";
    } else if (!file.problem.empty()) {
      result.error = file.problem;
    } else {
      result = media_.DecodePicture(relative);
      // The prefix keeps error non-empty even if the decoder gave no text: the question rows take
      // an empty error for a good picture.
      if (!result.size) result.error = "is not a PNG or JPEG picture that loads: " + result.error;
    }
    return results_.emplace(relative, std::move(result)).first->second;
  }

 private:
  const MediaDecoders& media_;
  std::map<std::string, MediaDecoders::PictureResult> results_;
};

// A picture can break both rules and then gets two problems. exactWidth switches the size rule on:
// with 0 there, exactHeight is not looked at.
void CheckPicture(const PictureRule& rule, PictureCache& pictures, ProblemList& problems) {
  const auto& result = pictures.Get(rule.path);
  if (!result.size) {
    problems.Add(rule.path, result.error);
    return;
  }
  const Size size = *result.size;
  if (rule.exactWidth > 0 && (size.width != rule.exactWidth || size.height != rule.exactHeight)) {
    problems.Add(rule.path, "is " + SizeText(size) + ", must be " +
                                SizeText({rule.exactWidth, rule.exactHeight}) + ": " + rule.why);
  }
  // A negative x turns the screen test off. The sums give the first column and row past the
  // picture, so one that ends exactly at the screen's edge fits: 100 wide at x 50 covers 50 to
  // 149, and 150 is compared.
  if (rule.x >= 0 && (rule.x + size.width > kScreenWidth || rule.y + size.height > kScreenHeight)) {
    problems.Add(rule.path, "is " + SizeText(size) + " and drawn at (" + std::to_string(rule.x) +
                                ", " + std::to_string(rule.y) + "): it reaches past the " +
                                SizeText({kScreenWidth, kScreenHeight}) + " screen");
  }
}

void CheckOverlaps(const ScreenLayout& layout, PictureCache& pictures, ProblemList& problems) {
  const auto& items = layout.items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    for (std::size_t j = i + 1; j < items.size(); ++j) {
      if (items[i].slot == items[j].slot) continue;
      const auto& a = pictures.Get(items[i].path);
      const auto& b = pictures.Get(items[j].path);
      if (!a.size || !b.size) continue;
      // Two rectangles are apart when one ends before or where the other starts, on either axis. A
      // button at x 10, 20 wide, ends at 30: a neighbour at x 30 only touches it, while one at x
      // 29 in the same rows overlaps.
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

// Files at most one problem per path: absence, then access, then content. The decoders return what
// is wrong, so an empty optional means the file passed.
void CheckSound(const std::string& path, bool music, const MediaDecoders& media,
                ProblemList& problems) {
  const GameFile file =
      OpenGameFile(path, music ? "the music never plays" : "the sound never plays");
  if (file.missing) {
    problems.Add(path, "missing");
  } else if (!file.problem.empty()) {
    problems.Add(path, file.problem);
  } else if (auto error = music ? media.CheckOgg(path) : media.CheckWav(path)) {
    problems.Add(path, *error);
  }
}

void CheckMovie(const MediaDecoders& media, ProblemList& problems) {
  const std::string movie = MoviePath();
  const GameFile file = OpenGameFile(movie, "the ending movie never plays");
  if (file.missing) {
    problems.Add(movie, "missing");
  } else if (!file.problem.empty()) {
    problems.Add(movie, file.problem);
  } else if (auto error = media.CheckMovie(movie)) {
    problems.Add(movie, *error);
  }
}

// What the game does with a save of this size: it reads what the file holds, as far as it
// goes, and writes the whole record back at its next save.
std::string SaveSizeProblem(std::uint64_t size) {
  const std::string record = std::to_string(SaveData::kFileSize);
  const std::string start = "is " + std::to_string(size) + " bytes, a save file has " + record;
  // The caller has ruled out an equal size, which would otherwise fall through to the text for a
  // longer file.
  if (size < SaveData::kFileSize) {
    return start + ": the game reads the progress it holds, the missing end as zero bytes, and " +
           "writes it back at " + record + " bytes when it next saves";
  }
  return start + ": the game reads the progress in its first " + record +
         " bytes and writes it back at " + record + " bytes when it next saves, the rest dropped";
}

void CheckSaveFolder(ProblemList& problems) {
  using kit_internal::DataPlace;
  std::error_code error;
  switch (kit_internal::WhereDataPathLeads(kSaveFolder)) {
    case DataPlace::Missing:
      problems.Add(kSaveFolder, "folder missing: the game cannot save progress without it");
      return;
    case DataPlace::Inside:
      if (!fs::is_directory(kSaveFolder, error)) {
        problems.Add(kSaveFolder, "is not a folder: the game cannot save progress without it");
        return;
      }
      break;
    default:  // leads out of DATA, or cannot be reached
      // OpenGameFile is called here just for its wording: for these places it returns a problem
      // without opening anything.
      problems.Add(
          kSaveFolder,
          OpenGameFile(kSaveFolder, "no progress is saved: the game shows its save error").problem);
      return;
  }
  const GameFile save =
      OpenGameFile(kSavePath,
                   "the progress in it is not read: the game shows its save error and never "
                   "writes over it");
  // Having no save is no problem; only the folder has to be there.
  if (save.missing) return;
  if (!save.problem.empty()) {
    problems.Add(kSavePath, save.problem);
    return;
  }
  const std::optional<std::uint64_t> size = kit_internal::RegularFileSize(save.file.Get());
  if (size && *size != SaveData::kFileSize) problems.Add(kSavePath, SaveSizeProblem(*size));
}

}  // namespace

ProblemList CheckDataFolder(const fs::path& root) {
  ProblemList problems;
  // Must stay alive to the end of the function: its destructor goes back to the starting folder,
  // and the relative paths below depend on it.
  const InGameFolder inGameFolder(root);
  std::error_code error;
  if (!inGameFolder.Entered() || !fs::is_directory("DATA", error)) {
    problems.Add("DATA", "folder missing in " + root.string());
    return problems;
  }
  MediaDecoders media;
  PictureCache pictures(media);

  for (const auto& rule : FixedPictures()) CheckPicture(rule, pictures, problems);
  for (int n = 1; n <= album_pictures::kPhotoCount; ++n) {
    for (const auto& rule : PlacePictures(n)) CheckPicture(rule, pictures, problems);
  }
  for (const auto& layout : ScreenLayouts()) CheckOverlaps(layout, pictures, problems);
  for (const auto& path : SoundEffects()) CheckSound(path, false, media, problems);
  for (const auto& path : MusicTracks()) CheckSound(path, true, media, problems);
  CheckMovie(media, problems);

  const PictureCheck checkRowPicture = [&](const std::string& relative) {
    return pictures.Get(relative).error;
  };
  for (const auto& questions : QuestionFiles()) {
    CheckQuestionFile(questions, checkRowPicture, problems);
  }
  CheckSaveFolder(problems);
  return problems;
}
