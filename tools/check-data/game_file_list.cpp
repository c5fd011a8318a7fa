/*
 * Collects the names of the files the game could open by offering each known path to one set. The
 * set normalises, filters and sorts, so the order of the offers does not matter and a file named
 * by several lists or rows appears once. Question files are offered themselves and then read row
 * by row for the pictures they name.
 */
#include "game_file_list.h"

#include <set>
#include <system_error>

#include "cp932_text.h"
#include "front/album_pictures.h"
#include "game_file_access.h"
#include "game_files.h"
#include "in_game_folder.h"
#include "quiz/question_file_reader.h"
#include "quiz/question_row.h"

namespace {

namespace fs = std::filesystem;

class FileSet {
 public:
  // Keeps path when the game would read it.
  void Offer(const std::string& path) {
    const std::optional<std::string> utf8 = Cp932ToUtf8(path);
    if (!utf8) return;
    // Names are compared in normal form: "DATA/a/../b.png" becomes "DATA/b.png".
    const std::string name = fs::path(*utf8).lexically_normal().generic_string();
    if (name.starts_with(kSaveFolderPrefix)) return;
    if (names_.contains(name)) return;
    // Opened by the bytes the game would use, not by the UTF-8 name. A spelling that fails to open
    // leaves the name free for a later one. The consequence is empty because the problem text is
    // not used.
    const GameFile file = OpenGameFile(path, "");
    if (file.file.IsOpen()) names_.insert(name);
  }

  std::vector<std::string> Names() const { return {names_.begin(), names_.end()}; }

 private:
  static inline const std::string kSaveFolderPrefix = std::string(kSaveFolder) + "/";
  std::set<std::string> names_;
};

// The pictures the rows of one question file name, read as the game reads them.
void OfferRowPictures(const QuestionFileInfo& questions, FileSet& files) {
  QuestionFileReader reader(questions.path.c_str());
  if (!reader.IsOpen()) return;
  reader.SkipHeader();
  for (;;) {
    QuestionRow row;
    const auto fields = row.Fields(questions.choices);
    const auto result = reader.ReadRow(questions.rowPattern.c_str(), fields);
    if (result == QuestionFileReader::RowResult::End) break;
    if (result == QuestionFileReader::RowResult::Malformed) continue;
    for (int k = 0; k < questions.choices; ++k) files.Offer(row.picturePath[k]);
  }
}

}  // namespace

std::optional<std::vector<std::string>> GameFilesIn(const fs::path& root) {
  // Comes before any relative path is looked at and holds until the names are returned.
  const InGameFolder inGameFolder(root);
  std::error_code error;
  if (!inGameFolder.Entered() || !fs::is_directory("DATA", error)) return std::nullopt;
  FileSet files;
  for (const auto& rule : FixedPictures()) files.Offer(rule.path);
  for (int n = 1; n <= album_pictures::kPhotoCount; ++n) {
    for (const auto& rule : PlacePictures(n)) files.Offer(rule.path);
  }
  for (const auto& path : SoundEffects()) files.Offer(path);
  for (const auto& path : MusicTracks()) files.Offer(path);
  files.Offer(MoviePath());
  for (const auto& questions : QuestionFiles()) {
    files.Offer(questions.path);
    OfferRowPictures(questions, files);
  }
  return files.Names();
}
