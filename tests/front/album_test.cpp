// The album scene: its page, detail and enlarged views, their transitions, the save file it
// reads and the pictures it gives back.
#include "front/album.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "front/album_layout.h"
#include "front/album_pictures.h"
#include "platform/fake/fake_kit.h"
#include "shell/save_data.h"
#include "support/fake_game.h"
#include "support/screen_queries.h"

namespace {

using album_pictures::PageOfPhoto;

// In these tests kEnter goes with opening a photograph or enlarging it, kClose with each step back
// out, and kPage with turning a page or stepping between photographs.
constexpr const char* kEnter = "DATA/SOUND/SE/enter.wav";
constexpr const char* kClose = "DATA/SOUND/SE/close.wav";
constexpr const char* kPage = "DATA/SOUND/SE/page.wav";
constexpr Color kBlack = 0xFF000000;

// One draw call as a line, so that a whole screen compares as a list and a failure shows
// the line that differs.
std::string Describe(const fake::DrawCall& d) {
  using Kind = fake::DrawCall::Kind;
  // The flag after t is part of the line, so a picture drawn at the right place with the wrong
  // transparency still fails the comparison.
  switch (d.kind) {
    case Kind::Image:
      return d.path + " @" + std::to_string(d.x) + "," + std::to_string(d.y) + " t" +
             std::to_string(d.transparent);
    case Kind::Stretched:
      return d.path + " [" + std::to_string(d.x) + "," + std::to_string(d.y) + "-" +
             std::to_string(d.x2) + "," + std::to_string(d.y2) + "] t" +
             std::to_string(d.transparent);
    case Kind::Text:
      return "'" + d.text + "' @" + std::to_string(d.x) + "," + std::to_string(d.y) + " size" +
             std::to_string(d.fontSize) + (d.color == kBlack ? " black" : " not black");
  }
  // Reached only by a kind without a case above; no expected line is a bare "?", so such a draw
  // shows up as a difference.
  return "?";
}

// Keeps the order of the draw calls, so comparing a whole screen also checks which picture lies
// over which.
std::vector<std::string> Describe(const std::vector<fake::DrawCall>& draws) {
  std::vector<std::string> lines;
  for (const auto& d : draws) lines.push_back(Describe(d));
  return lines;
}

// Keeps the order of the areas, which differs from the drawing order: the areas run next, close,
// back, the pictures next, back, close.
std::vector<std::string> AreaNames(const ColliderManager& areas) {
  std::vector<std::string> names;
  for (const Collider& c : areas.Colliders()) names.push_back(c.name);
  return names;
}

using Statuses = std::initializer_list<std::pair<int, int>>;  // photo number, status

// The lines of the pictures the album's layout places.
std::string At(const std::string& path, int x, int y, int transparent = 1) {
  // Has to spell a line exactly as Describe does for an Image: At("DATA/CG/PHOTO/photo6.jpg", 0,
  // 0) gives "DATA/CG/PHOTO/photo6.jpg @0,0 t1".
  return path + " @" + std::to_string(x) + "," + std::to_string(y) + " t" +
         std::to_string(transparent);
}
std::string At(const std::string& path, ScreenPoint at) {
  return At(path, at.x, at.y);
}
std::string At(const ButtonLayout& button) {
  return At(button.picture, button.at);
}
std::string At(const PlacedPicture& picture) {
  return At(picture.path, picture.at);
}
// The background is expected without transparency, unlike the other pictures placed with At, which
// keep the default of 1.
const std::string kBackgroundLine = At(kBackground.path, kBackground.at.x, kBackground.at.y, 0);
// Slot 1 to 4 of a page: its frame picture, its pin, a photograph scaled into it.
std::string SlotFrame(int slot, const std::string& path) {
  return At(path, album_pictures::Slot(slot).frameX, album_pictures::Slot(slot).frameY);
}
std::string SlotPin(int slot) {
  const album_pictures::SlotLayout& at = album_pictures::Slot(slot);
  return At(at.pinPath, at.pinX, at.pinY);
}
std::string SlotPhoto(int slot, const std::string& path) {
  const album_pictures::SlotLayout& at = album_pictures::Slot(slot);
  // Matches the Stretched form of Describe. On a page and in the detail view a photograph is
  // scaled and has t0; the enlarged view draws the same file as a plain Image with t1.
  return path + " [" + std::to_string(at.photoX1) + "," + std::to_string(at.photoY1) + "-" +
         std::to_string(at.photoX2) + "," + std::to_string(at.photoY2) + "] t0";
}
// The counter's text, as Describe gives it.
std::string CounterLine(const std::string& text) {
  return "'" + text + "' @" + std::to_string(album_layout::kCounterAt.x) + "," +
         std::to_string(album_layout::kCounterAt.y) + " size" +
         std::to_string(album_layout::kCounterFontSize) + " black";
}

const std::string kEmptyFrame = album_pictures::kEmptyFramePath;
// In drawing order. Page and detail screens both end with these three lines, after the counter.
const std::vector<std::string> kButtons = {
    At(album_layout::kNextButton), At(album_layout::kBackButton), At(album_layout::kCloseButton)};

// The first list is taken by value, so the lines are appended to a copy and shared lists such as
// kButtons stay as they are.
std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The game on a fresh fake kit and folder, with buttons of known sizes: next and back 40x40
// (hitting their corner + 1..39), close 35x35 and plus 30x30.
class AlbumVisit {
 public:
  AlbumVisit() {
    // The game member is built before this body runs, so the sizes land in the fresh kit, and they
    // are set before the album opens because its button areas take the sizes of their pictures.
    fake::SetImageSize(album_layout::kNextButton.picture, 40, 40);
    fake::SetImageSize(album_layout::kBackButton.picture, 40, 40);
    fake::SetImageSize(album_layout::kCloseButton.picture, 35, 35);
    fake::SetImageSize(album_layout::kPlusButton.picture, 30, 30);
  }

  // Writes a save with these photographs found, then opens the album from the title.
  void Enter(int progress, Statuses found) {
    SaveData save;
    save.progress = progress;
    // Photograph numbers start at 1 and the array at 0: photograph 7 goes to status[6]. The save
    // has to be written after the visit is made, because the visit brings its own folder, and
    // before the album opens, because that is when it is read.
    for (auto [photo, status] : found) save.status[photo - 1] = status;
    // An ASSERT in a helper ends only the helper; the test that called it goes on with its next
    // line.
    ASSERT_TRUE(save.Write());
    EnterAlbum();
  }
  void EnterAlbum() {
    // The title comes up first. The request is then carried out by the second frame, which also
    // draws the album, so a test can look at the screen right after this returns.
    game.Start();
    game.Frame();
    game.Manager().requestedId = SceneAlbum;
    game.Frame();
    ASSERT_NE(game.SceneAs<Album>(), nullptr);
  }
  // Use it only while the album is the current scene; after the frame that goes back to the title
  // there is no album to refer to.
  Album& album() { return *game.SceneAs<Album>(); }

  void ClickNext() { ClickInside(album_layout::kNextButton); }
  void ClickBack() { ClickInside(album_layout::kBackButton); }
  void ClickClose() { ClickInside(album_layout::kCloseButton); }
  void ClickPlus() { ClickInside(album_layout::kPlusButton); }
  // Inside the smallest of the buttons.
  void ClickInside(const ButtonLayout& button) { game.Click(button.at.x + 10, button.at.y + 12); }
  void ClickSlot(int slot) {
    const auto& layout = album_pictures::Slot(slot);
    // The slot's area starts at the corner of its frame, so the offset is counted from there. A
    // slot with nothing found has no area, and the click then does nothing.
    game.Click(layout.frameX + 127, layout.frameY + 109);
  }
  void ShowPage(int page) {
    // Only pages forward, relying on the wrap to reach lower pages. The limit of 20 turns, the
    // largest page count, ends the loop for a page that cannot be reached, and the check below
    // then reports it.
    for (int turns = 0; album().page != page && turns < 20; ++turns) ClickNext();
    ASSERT_EQ(album().page, page);
  }
  // Pages forward to the photograph and clicks its slot.
  void Open(int photo) {
    // Each page holds four photographs. Number 20 is on page 5, and 20 - 4 * 4 gives slot 4. The
    // album has to be in the page view and the photograph found, or the checks below fail.
    const int page = PageOfPhoto(photo);
    ShowPage(page);
    ClickSlot(photo - 4 * (page - 1));
    ASSERT_EQ(album().viewMode, AlbumView::Detail);
    ASSERT_EQ(album().selectedPhoto, photo);
  }
  // What the next frame draws.
  std::vector<std::string> NextScreen() {
    // A click changes the album's state, but the recorded screen is what a frame drew, so a frame
    // has to run before the result of a click can be compared.
    game.Frame();
    return Describe(fake::Screen());
  }
  // The texts the last frame drew.
  std::vector<std::string> Counter() { return Describe(TextsOf(fake::Screen())); }

  // Each visit owns its game, so tests that loop over cases make a new visit per case and carry no
  // page, save or recorded sound over.
  FakeGame game;
};

TEST(Album, WithoutASaveFileTheAlbumCreatesANewOneAndShowsEmptyPages) {
  AlbumVisit v;
  v.EnterAlbum();
  const std::string bytes = ReadFile("DATA/SAVE/Save.dat");
  ASSERT_EQ(bytes.size(), SaveData::kFileSize);
  // The first four bytes hold the progress, low byte first, which is 1 in a new save. The length
  // is passed because the literal contains zero bytes; without it the string would end after the
  // first.
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x01\0\0\0", 4));
  // Everything after the progress is zero, so no photograph counts as found.
  EXPECT_EQ(bytes.find_first_not_of('\0', 4), std::string::npos) << "a non-zero byte after 4";

  const std::vector<std::string> emptyPage =
      Concat({kBackgroundLine, SlotFrame(1, kEmptyFrame), SlotPin(1), SlotFrame(2, kEmptyFrame),
              SlotPin(2), SlotFrame(3, kEmptyFrame), SlotPin(3), SlotFrame(4, kEmptyFrame),
              SlotPin(4), CounterLine("1/15")},
             kButtons);
  EXPECT_EQ(Describe(fake::Screen()), emptyPage);
  EXPECT_EQ(AreaNames(v.album()), (std::vector<std::string>{"next", "close", "back"}));
  EXPECT_EQ(fake::CurrentMusic(), (fake::MusicTrack{"DATA/SOUND/BGM/album.ogg", 3}));

  for (int slot = 1; slot <= 4; ++slot) v.ClickSlot(slot);  // empty slots do not react
  EXPECT_EQ(v.album().viewMode, AlbumView::Page);
  // The records were not cleared since the start, so this also says that opening the album made no
  // sound.
  EXPECT_TRUE(fake::SoundsPlayed().empty());
}

TEST(Album, ButtonAreasTakeTheSizesOfTheirPictures) {
  AlbumVisit v;
  v.Enter(1, {});
  // Lists the members in the same order as the std::tie in the loop below, so that the two tuples
  // compare name, corner and size at once.
  const auto area = [](const ButtonLayout& button, float size) {
    return std::tuple<std::string, float, float, float, float>{
        button.area, static_cast<float>(button.at.x), static_cast<float>(button.at.y), size, size};
  };
  const std::vector<std::tuple<std::string, float, float, float, float>> expected = {
      area(album_layout::kNextButton, 40), area(album_layout::kCloseButton, 35),
      area(album_layout::kBackButton, 40)};
  // Has to be an ASSERT, since the loop indexes the areas by the expected size.
  ASSERT_EQ(v.album().Colliders().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Collider& c = v.album().Colliders()[i];
    EXPECT_EQ(std::tie(c.name, c.x, c.y, c.width, c.height), expected[i]);
  }
}

// The number of pages follows progress: 20 only once the fourth stage is open, which a
// damaged progress above 4 opens on the stage map too.
TEST(Album, PagesWrapAroundAtTheLastPageOfTheProgress) {
  struct Case {
    int progress;
    int pages;
  };
  // 3 is the last progress with 15 pages and 4 the first with 20; 9 lies above the valid range and
  // 0 below the value of a new save.
  for (Case c : {Case{1, 15}, Case{3, 15}, Case{4, 20}, Case{9, 20}, Case{0, 15}}) {
    SCOPED_TRACE("progress " + std::to_string(c.progress));
    AlbumVisit v;
    v.Enter(c.progress, {});
    // Appended rather than "/" + ...: g++ 12 warns falsely (-Wrestrict) on that operator+.
    std::string total = "/";
    total += std::to_string(c.pages);

    fake::ClearRecords();
    // Back on page 1 wraps to the last page, and next from there returns to page 1. The loop then
    // clicks once for each page from 2 up: 14 clicks for 15 pages.
    v.ClickBack();
    EXPECT_EQ(v.album().page, c.pages);
    EXPECT_EQ(fake::SoundsPlayed(), std::vector<std::string>{kPage});
    v.game.Frame();
    EXPECT_EQ(v.Counter(), std::vector<std::string>{CounterLine(std::to_string(c.pages) + total)});
    v.ClickNext();
    EXPECT_EQ(v.album().page, 1);
    for (int turn = 2; turn <= c.pages; ++turn) v.ClickNext();
    EXPECT_EQ(v.album().page, c.pages);
    v.ClickNext();
    EXPECT_EQ(v.album().page, 1);
    v.game.Frame();
    EXPECT_EQ(v.Counter(), std::vector<std::string>{CounterLine("1" + total)});
  }
}

TEST(Album, AFoundSlotShowsThePicturesNamedByItsPhotoNumber) {
  AlbumVisit v;
  // Page 2 holds photographs 5 to 8, so 6 and 7 fall into slots 2 and 3. They have different
  // statuses, yet the page draws both alike: the status matters only in the detail view.
  v.Enter(1, {{7, 1}, {6, 2}});
  v.ClickNext();
  // Within a slot the order is frame, photograph, pin, so the pin lies on top. A slot with nothing
  // found has the empty frame and the pin only.
  const std::vector<std::string> page2 =
      Concat({kBackgroundLine, SlotFrame(1, kEmptyFrame), SlotPin(1),
              SlotFrame(2, "DATA/CG/FRAME/frame6.png"), SlotPhoto(2, "DATA/CG/PHOTO/photo6.jpg"),
              SlotPin(2), SlotFrame(3, "DATA/CG/FRAME/frame7.png"),
              SlotPhoto(3, "DATA/CG/PHOTO/photo7.jpg"), SlotPin(3), SlotFrame(4, kEmptyFrame),
              SlotPin(4), CounterLine("2/15")},
             kButtons);
  EXPECT_EQ(v.NextScreen(), page2);
  EXPECT_EQ(AreaNames(v.album()),
            (std::vector<std::string>{"next", "close", "back", "photo2", "photo3"}));
  // Index 4, because the three buttons and photo2 come before photo3.
  const Collider& slot3 = v.album().Colliders()[4];
  EXPECT_EQ(std::tie(slot3.x, slot3.y, slot3.width, slot3.height),
            std::make_tuple(static_cast<float>(album_pictures::Slot(3).frameX),
                            static_cast<float>(album_pictures::Slot(3).frameY),
                            static_cast<float>(album_pictures::kSlotAreaWidth),
                            static_cast<float>(album_pictures::kSlotAreaHeight)));

  v.ClickNext();  // page 3 holds nothing found: the slots are emptied again
  EXPECT_EQ(AreaNames(v.album()), (std::vector<std::string>{"next", "close", "back"}));
  v.game.Frame();
  EXPECT_TRUE(DrawsOf(fake::Screen(), "DATA/CG/PHOTO/photo6.jpg").empty());
  EXPECT_EQ(DrawsOf(fake::Screen(), "DATA/CG/frame.png").size(), 4u);
}

TEST(Album, TheLastPagesCoverTheLastPhotoNumbers) {
  struct Case {
    int progress;
    int lastPage;
    int firstPhoto;
  };
  // The first photograph of a page is 4 * (page - 1) + 1: 57 for page 15 and 77 for page 20, so
  // the four found here run up to 60 and 80.
  for (Case c : {Case{1, 15, 57}, Case{4, 20, 77}}) {
    SCOPED_TRACE("page " + std::to_string(c.lastPage));
    AlbumVisit v;
    v.Enter(
        c.progress,
        {{c.firstPhoto, 1}, {c.firstPhoto + 1, 2}, {c.firstPhoto + 2, 1}, {c.firstPhoto + 3, 2}});
    v.ClickBack();
    v.game.Frame();
    std::vector<std::string> photos;
    // On a page only the photographs are drawn stretched, so this filter leaves them in slot
    // order.
    for (const auto& d : fake::Screen()) {
      if (d.kind == fake::DrawCall::Kind::Stretched) photos.push_back(d.path);
    }
    const auto photo = [&](int offset) { return album_pictures::PhotoPath(c.firstPhoto + offset); };
    EXPECT_EQ(photos, (std::vector<std::string>{photo(0), photo(1), photo(2), photo(3)}));
  }
}

TEST(Album, TheDetailViewShowsTheStickyNoteTheStatusEarned) {
  struct Case {
    int status;
    const char* note;
  };
  // Status 1 shows one note shared by such photographs, status 2 the note that carries the
  // photograph's own number.
  for (Case c : {Case{1, "DATA/CG/husen_hatena.png"}, Case{2, "DATA/CG/HUSEN/husen5.png"}}) {
    SCOPED_TRACE("status " + std::to_string(c.status));
    AlbumVisit v;
    v.Enter(1, {{5, c.status}});
    v.ClickNext();
    fake::ClearRecords();
    v.ClickSlot(1);
    EXPECT_EQ(fake::SoundsPlayed(), std::vector<std::string>{kEnter});
    // The counter's total is the number of photographs on the pages open at this progress: 15
    // pages of 4 make 60. The same sum gives 80 for 20 pages.
    const std::vector<std::string> detail = Concat(
        {kBackgroundLine, At("DATA/CG/PHOTOFRAME/photoframe5.png", album_layout::kPhotoFrameAt),
         SlotPhoto(1, "DATA/CG/PHOTO/photo5.jpg"), At(album_layout::kPhotoPin),
         At(album_layout::kPlusButton), At("DATA/CG/MAP/map5.png", album_layout::kMapAt),
         At(album_layout::kMapPin), At(c.note, album_layout::kStickyNoteAt), CounterLine("5/60")},
        kButtons);
    EXPECT_EQ(v.NextScreen(), detail);
    EXPECT_EQ(AreaNames(v.album()), (std::vector<std::string>{"next", "close", "back", "plus"}));
  }
}

TEST(Album, WithTheFourthStageOpenTheDetailCounterCountsTo80) {
  AlbumVisit v;
  v.Enter(4, {{1, 1}});
  v.Open(1);
  v.game.Frame();
  EXPECT_EQ(v.Counter(), std::vector<std::string>{CounterLine("1/80")});
}

// Stepping in the detail view goes through the found photographs of all 80 numbers, even
// those beyond the last page, and wraps around.
TEST(Album, DetailStepsGoToTheNextFoundPhotographWithWrapAround) {
  struct Case {
    const char* name;
    std::vector<int> found;
    int opened;
    bool forward;
    std::vector<int> steps;  // selectedPhoto after each click
  };
  // Progress is 1 here, so the pages end at photograph 60, yet 78 is still stepped to. In "back to
  // 1" the click on 1 wraps to 30, the highest found. With a single photograph each step lands on
  // itself.
  const Case cases[] = {
      {"next", {3, 9, 41, 78}, 3, true, {9, 41, 78, 3}},
      {"back", {3, 9, 41, 78}, 41, false, {9, 3, 78, 41}},
      {"back to 1", {1, 2, 30}, 2, false, {1, 30, 2}},
      {"single next", {10}, 10, true, {10, 10}},
      {"single back", {10}, 10, false, {10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AlbumVisit v;
    SaveData save;
    save.progress = 1;
    // Filled by hand because Enter takes an initializer_list, which cannot be made from the vector
    // of a case.
    for (int photo : c.found) save.status[photo - 1] = 2;
    ASSERT_TRUE(save.Write());
    v.EnterAlbum();
    v.Open(c.opened);
    for (int expected : c.steps) {
      // The handle before the click. A new one is expected even when the step lands on the same
      // photograph, as in the single cases.
      const int before = v.album().detailPhoto;
      fake::ClearRecords();
      c.forward ? v.ClickNext() : v.ClickBack();
      EXPECT_EQ(v.album().selectedPhoto, expected);
      EXPECT_EQ(v.album().viewMode, AlbumView::Detail);
      EXPECT_EQ(fake::SoundsPlayed(), std::vector<std::string>{kPage});
      EXPECT_NE(v.album().detailPhoto.get(), before) << "the photograph is loaded again";
      v.game.Frame();
      // Index 2, because the detail view draws the background and the photo frame before the
      // photograph.
      EXPECT_EQ(PathsOf(fake::Screen())[2], album_pictures::PhotoPath(expected));
      EXPECT_TRUE(DrewImageAt(fake::Screen(), album_pictures::MapPath(expected),
                              album_layout::kMapAt.x, album_layout::kMapAt.y, kTransparent));
    }
  }
}

TEST(Album, ClosingTheDetailViewShowsThePageThatHoldsThePhotograph) {
  struct Case {
    int opened;
    bool forward;
    int shown;
    int page;
  };
  // Stepping crosses a page border each time: 8 closes page 2 and 9 opens page 3. Back from 1
  // wraps to 9, the last one found, so the album closes to page 3 although it was opened from page
  // 1.
  for (Case c : {Case{8, true, 9, 3}, Case{9, false, 8, 2}, Case{1, false, 9, 3}}) {
    SCOPED_TRACE("photograph " + std::to_string(c.shown));
    AlbumVisit v;
    v.Enter(1, {{1, 1}, {8, 1}, {9, 2}});
    v.Open(c.opened);
    c.forward ? v.ClickNext() : v.ClickBack();
    ASSERT_EQ(v.album().selectedPhoto, c.shown);
    fake::ClearRecords();
    v.ClickClose();
    EXPECT_EQ(fake::SoundsPlayed(), std::vector<std::string>{kClose});
    EXPECT_EQ(v.album().viewMode, AlbumView::Page);
    EXPECT_EQ(v.album().page, c.page);
    // Close in the detail view goes up one view only; the same button on a page asks for the
    // title.
    EXPECT_EQ(v.album().nextScene, SceneAlbum);
    v.game.Frame();
    EXPECT_EQ(v.Counter(), std::vector<std::string>{CounterLine(std::to_string(c.page) + "/15")});
    EXPECT_TRUE(DrawsOf(fake::Screen(), "DATA/CG/plus.png").empty());
    // Page 2 has only photograph 8, in slot 4, and page 3 only photograph 9, in slot 1.
    EXPECT_EQ(AreaNames(v.album()), (std::vector<std::string>{"next", "close", "back",
                                                              c.page == 2 ? "photo4" : "photo1"}));
  }
}

// Only a damaged save has photographs beyond the last page; stepping still reaches them,
// and paging on from there starts again at page 1.
TEST(Album, APhotographBeyondTheLastPageClosesToItsOwnPage) {
  AlbumVisit v;
  // Photograph 65 is the first of page 17, since 4 * 16 + 1 = 65, while progress 1 opens 15 pages.
  // The counter then shows a page above its total.
  v.Enter(1, {{1, 2}, {65, 1}});
  v.Open(1);
  v.ClickBack();
  ASSERT_EQ(v.album().selectedPhoto, 65);
  v.ClickClose();
  EXPECT_EQ(v.album().page, 17);
  v.game.Frame();
  EXPECT_EQ(v.Counter(), std::vector<std::string>{CounterLine("17/15")});
  v.ClickNext();
  EXPECT_EQ(v.album().page, 1);
}

TEST(Album, TheEnlargedViewShowsOnlyThePhotographAndAnyClickReturns) {
  // The second point lies where the next button is in the other views, to show that it does not
  // step from here. The corner points keep one pixel inside, as an area is not hit on its very
  // edge.
  const std::pair<int, int> clicks[] = {
      {kScreenWidth / 2, kScreenHeight / 2},
      {album_layout::kNextButton.at.x + 15, album_layout::kNextButton.at.y + 15},
      {1, 1},
      {kScreenWidth - 1, kScreenHeight - 1}};
  for (auto [x, y] : clicks) {
    SCOPED_TRACE("click at " + std::to_string(x) + ", " + std::to_string(y));
    AlbumVisit v;
    v.Enter(1, {{6, 2}});
    v.Open(6);
    fake::ClearRecords();
    v.ClickPlus();
    EXPECT_EQ(fake::SoundsPlayed(), std::vector<std::string>{kEnter});
    EXPECT_EQ(v.album().viewMode, AlbumView::Enlarged);
    EXPECT_EQ(v.NextScreen(),
              (std::vector<std::string>{kBackgroundLine, At("DATA/CG/PHOTO/photo6.jpg", 0, 0)}));
    ASSERT_EQ(AreaNames(v.album()), std::vector<std::string>{album_layout::kEnlargedArea});
    const Collider& whole = v.album().Colliders()[0];
    EXPECT_EQ(std::tie(whole.x, whole.y, whole.width, whole.height),
              std::make_tuple(0.f, 0.f, static_cast<float>(kScreenWidth),
                              static_cast<float>(kScreenHeight)));

    fake::ClearRecords();
    v.game.Click(x, y);
    EXPECT_EQ(fake::SoundsPlayed(), std::vector<std::string>{kClose});
    EXPECT_EQ(v.album().viewMode, AlbumView::Detail);
    EXPECT_EQ(v.album().selectedPhoto, 6);
    EXPECT_EQ(v.album().page, 2);
    // The detail view's areas have to replace the one that covered the screen, or the buttons
    // could not be clicked again.
    EXPECT_EQ(AreaNames(v.album()), (std::vector<std::string>{"next", "close", "back", "plus"}));
    v.game.Frame();
    EXPECT_TRUE(DrewImageAt(fake::Screen(), "DATA/CG/MAP/map6.png", album_layout::kMapAt.x,
                            album_layout::kMapAt.y, kTransparent));
    EXPECT_TRUE(DrewPicture(fake::Screen(), album_layout::kNextButton, kTransparent));
  }
}

TEST(Album, CloseOnAPageGoesBackToTheTitle) {
  AlbumVisit v;
  v.Enter(1, {});
  v.ClickNext();
  fake::ClearRecords();
  v.ClickClose();
  EXPECT_EQ(fake::SoundsPlayed(), std::vector<std::string>{kClose});
  // The click only records where to go; the change of scene happens in the next frame.
  EXPECT_EQ(v.album().nextScene, SceneStart);
  v.game.Frame();
  EXPECT_EQ(v.game.Manager().currentId, SceneStart);
}

TEST(Album, AFoundSlotOpensEvenWhenItsPicturesAreMissing) {
  AlbumVisit v;
  // Set before the album opens, so that the first loading of these pictures already fails.
  fake::FailLoad("DATA/CG/FRAME/frame3.png");
  fake::FailLoad("DATA/CG/PHOTO/photo3.jpg");
  v.Enter(1, {{3, 1}});
  // Three, not four: the empty frame does not stand in for a found slot's missing one. The slot
  // still has its pin and its area, which does not depend on the size of a picture.
  EXPECT_EQ(DrawsOf(fake::Screen(), "DATA/CG/frame.png").size(), 3u);
  EXPECT_TRUE(DrewImageAt(fake::Screen(), album_pictures::Slot(3).pinPath,
                          album_pictures::Slot(3).pinX, album_pictures::Slot(3).pinY,
                          kTransparent));
  v.Open(3);
  v.game.Frame();
  EXPECT_TRUE(DrewImageAt(fake::Screen(), "DATA/CG/MAP/map3.png", album_layout::kMapAt.x,
                          album_layout::kMapAt.y, kTransparent));
  EXPECT_TRUE(DrawsOf(fake::Screen(), "DATA/CG/PHOTO/photo3.jpg").empty());
}

// The album only reads the save: a damaged file stays exactly as it was.
TEST(Album, TheAlbumNeverWritesAnExistingSave) {
  AlbumVisit v;
  std::string shortFile(100, '\0');
  // The progress takes bytes 0 to 3 and photograph n starts at byte 4 * n, so photograph 20 is at
  // byte 80. The 100 bytes end after photograph 24, and what they hold is still used: 20 pages,
  // and number 20 can be opened.
  shortFile[0] = 4;       // progress 4
  shortFile[4 * 20] = 2;  // photo 20 answered
  WriteFile("DATA/SAVE/Save.dat", shortFile);
  v.EnterAlbum();
  EXPECT_EQ(v.album().PageCount(), 20);
  v.Open(20);
  v.ClickPlus();
  // This click leaves the enlarged view; the first close below leaves the detail view and the
  // second the album.
  v.game.Click(320, 240);
  v.ClickClose();
  v.ClickClose();
  v.game.Frame();
  ASSERT_EQ(v.game.Manager().currentId, SceneStart);
  EXPECT_EQ(ReadFile("DATA/SAVE/Save.dat"), shortFile);
}

TEST(Album, WithoutASaveFolderTheAlbumShowsANewAlbumAndTheSaveError) {
  AlbumVisit v;
  // The folder comes with the visit, so it is removed after the visit is made and before the game
  // starts and looks for the save.
  std::filesystem::remove_all("DATA/SAVE");
  v.EnterAlbum();
  EXPECT_EQ(fake::DebugText(), "セーブエラー");
  EXPECT_EQ(v.album().PageCount(), 15);
  EXPECT_EQ(v.Counter(), std::vector<std::string>{CounterLine("1/15")});
  EXPECT_FALSE(std::filesystem::exists("DATA/SAVE/Save.dat"));
}

// The player's road: the title's album button, a photograph opened and enlarged, then
// back through the detail and page views to the title and its music.
TEST(Album, FromTheTitleThroughEveryViewAndBack) {
  AlbumVisit v;
  SaveData save;
  save.progress = 2;
  save.status[0] = 2;
  ASSERT_TRUE(save.Write());
  v.game.Start();
  v.game.Frame();
  // Goes through the title's own button instead of requesting the scene, so its sound is one of
  // the three counted at the end.
  v.game.Click(330, 450);  // the title's album button
  v.game.Frame();
  ASSERT_EQ(v.game.Manager().currentId, SceneAlbum);
  EXPECT_EQ(fake::CurrentMusic(), (fake::MusicTrack{"DATA/SOUND/BGM/album.ogg", 3}));

  v.ClickSlot(1);
  v.ClickPlus();
  v.game.Click(400, 300);
  v.ClickClose();
  EXPECT_EQ(v.album().viewMode, AlbumView::Page);
  v.ClickClose();
  v.game.Frame();
  EXPECT_EQ(v.game.Manager().currentId, SceneStart);
  EXPECT_EQ(TimesPlayed(kEnter), 3);  // album button, photograph, plus
  EXPECT_EQ(TimesPlayed(kClose), 3);  // enlarged, detail, page
  EXPECT_EQ(fake::CurrentMusic(), (fake::MusicTrack{"DATA/SOUND/BGM/title.ogg", 3}));
}

// Every page turn and every opened photograph replaces the pictures it loaded before, and
// leaving the album gives back everything it loaded.
TEST(Album, PagingAndOpeningPhotographsAThousandTimesKeepsTheLiveHandlesFlat) {
  AlbumVisit v;
  SaveData save;
  save.progress = 4;
  // With all photographs found, any slot can be clicked and a step in the detail view always moves
  // to a neighbouring number.
  save.status.fill(2);
  ASSERT_TRUE(save.Write());
  v.game.Start();
  v.game.Frame();
  // Counted while only the title is loaded, to compare with after the album has been left.
  const int titleHandles = fake::LiveImageCount() + fake::LiveSoundCount();
  v.game.Manager().requestedId = SceneAlbum;
  v.game.Frame();

  // Each round turns one page, and its step forward is undone by the step back, so it closes to
  // the page it opened from. Round 3 opens slot 4 of page 5, photograph 20, steps to 21 on page 6
  // and returns.
  const auto openAndStep = [&v](int i) {
    v.ClickNext();
    v.ClickSlot(i % 4 + 1);
    v.ClickNext();
    v.ClickPlus();
    v.game.Click(320, 240);
    v.ClickBack();
    v.ClickClose();
  };
  // One round runs before counting, so whatever a round leaves loaded is part of the baseline and
  // only growth over later rounds fails the test.
  openAndStep(0);
  const int images = fake::LiveImageCount();
  const int sounds = fake::LiveSoundCount();
  for (int i = 1; i <= 1000; ++i) openAndStep(i);
  ASSERT_EQ(v.album().viewMode, AlbumView::Page);
  EXPECT_EQ(fake::LiveImageCount(), images);
  EXPECT_EQ(fake::LiveSoundCount(), sounds);
  // Puts both figures into the test's XML report, where they can be read even when the test
  // passes.
  RecordProperty("live_images_after_first_round", images);
  RecordProperty("live_images_after_1000_rounds", fake::LiveImageCount());

  v.ClickClose();
  v.game.Frame();
  ASSERT_EQ(v.game.Manager().currentId, SceneStart);
  EXPECT_EQ(fake::LiveImageCount() + fake::LiveSoundCount(), titleHandles);
}

}  // namespace
