// The album's two loading operations: the pictures and click areas of a page, and the
// pictures of one photograph's detail view.
#include "front/album.h"
#include "front/album_pictures.h"

using namespace album_pictures;

// Only the save record decides which slots are found: a found slot gets its click area
// even when its pictures fail to load.
void Album::LoadPage() {
  ClearColliders();
  AddButtonAreas();
  for (int slot = 1; slot <= kSlotsPerPage; ++slot) {
    const int photo = PhotoOnPage(page, slot);
    const SlotLayout& layout = Slot(slot);
    const int i = slot - 1;
    if (IsFound(photo)) {
      slotFrames[i].Load(SlotFramePath(photo).c_str());
      slotPhotos[i].Load(PhotoPath(photo).c_str());
      slotPins[i].Load(layout.pinPath);
      AddCollider(layout.area, layout.frameX, layout.frameY, kSlotAreaWidth, kSlotAreaHeight);
    } else {
      slotFrames[i].Load(kEmptyFramePath);
      slotPhotos[i].Reset();
      slotPins[i].Load(layout.pinPath);
    }
  }
}

void Album::LoadPhotoDetail() {
  photoFrame.Load(PhotoFramePath(selectedPhoto).c_str());
  slotPhotos[0].Load(PhotoPath(selectedPhoto).c_str());
  mapImage.Load(MapPath(selectedPhoto).c_str());
  stickyNote.Load(StickyNotePath(selectedPhoto).c_str());
}
