// The album's file names and the page arithmetic of photo numbers.
#include "front/album_pictures.h"

#include <gtest/gtest.h>

namespace {

using namespace album_pictures;

TEST(AlbumPictures, NamesCarryThePhotoNumberInDecimal) {
  struct Case {
    int photo;
    const char* frame;
    const char* photograph;
    const char* photoFrame;
    const char* map;
    const char* note;
  };
  // The numbers go in without padding: 7 must give frame7.png, not frame07.png, and 80 shows that
  // two digits work the same way.
  const Case cases[] = {
      {1, "DATA/CG/FRAME/frame1.png", "DATA/CG/PHOTO/photo1.jpg",
       "DATA/CG/PHOTOFRAME/photoframe1.png", "DATA/CG/MAP/map1.png", "DATA/CG/HUSEN/husen1.png"},
      {7, "DATA/CG/FRAME/frame7.png", "DATA/CG/PHOTO/photo7.jpg",
       "DATA/CG/PHOTOFRAME/photoframe7.png", "DATA/CG/MAP/map7.png", "DATA/CG/HUSEN/husen7.png"},
      {80, "DATA/CG/FRAME/frame80.png", "DATA/CG/PHOTO/photo80.jpg",
       "DATA/CG/PHOTOFRAME/photoframe80.png", "DATA/CG/MAP/map80.png", "DATA/CG/HUSEN/husen80.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.photo);
    EXPECT_EQ(SlotFramePath(c.photo), c.frame);
    EXPECT_EQ(PhotoPath(c.photo), c.photograph);
    EXPECT_EQ(PhotoFramePath(c.photo), c.photoFrame);
    EXPECT_EQ(MapPath(c.photo), c.map);
    EXPECT_EQ(StickyNotePath(c.photo), c.note);
  }
}

TEST(AlbumPictures, PagesHoldFourConsecutivePhotoNumbers) {
  struct Case {
    int page, slot, photo;
  };
  for (Case c : {Case{1, 1, 1}, Case{2, 3, 7}, Case{2, 4, 8}, Case{3, 1, 9}, Case{15, 1, 57},
                 Case{15, 4, 60}, Case{20, 1, 77}, Case{20, 4, 80}}) {
    // Pages and slots both count from 1, so the photo number is 4 * (page - 1) + slot: page 2,
    // slot 3 gives 4 + 3 = 7. The reverse is checked on the same cases, where 8, the last slot of
    // page 2, must not spill over to page 3.
    EXPECT_EQ(PhotoOnPage(c.page, c.slot), c.photo) << "page " << c.page << " slot " << c.slot;
    EXPECT_EQ(PageOfPhoto(c.photo), c.page) << "photo " << c.photo;
  }
}

}  // namespace
