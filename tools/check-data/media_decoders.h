#pragma once

#include <optional>
#include <string>

// Decodes the game's media the way its platform does: each file opened by the kit, pictures
// decoded with SDL2_image, WAV effects and OGG music with SDL2_mixer (on the dummy audio
// driver, so no sound card is needed), the movie with the kit's own reader and decoders.
// Paths are the game's, relative to the working folder. Each check returns what is wrong, or
// nothing.
class MediaDecoders {
 public:
  MediaDecoders();
  ~MediaDecoders();
  MediaDecoders(const MediaDecoders&) = delete;
  MediaDecoders& operator=(const MediaDecoders&) = delete;

  struct Size {
    int width = 0;
    int height = 0;
  };
  struct PictureResult {
    std::optional<Size> size;  // set when the picture decoded
    std::string error;
  };

  PictureResult DecodePicture(const std::string& path) const;
  std::optional<std::string> CheckWav(const std::string& path) const;
  std::optional<std::string> CheckOgg(const std::string& path) const;
  std::optional<std::string> CheckMovie(const std::string& path) const;

 private:
  std::optional<std::string> DecodeSound(const std::string& path) const;

  bool audioOpen_ = false;
  std::string audioError_;
};
