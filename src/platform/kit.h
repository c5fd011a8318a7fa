// The game's only door to the platform: window, pictures, text, sound, music, movie, mouse,
// clock, random numbers, text files and the debug console.
//
// Two implementations exist and one is chosen when an executable is linked: the SDL kit
// (src/platform/sdl) for the real game and the fake kit (src/platform/fake) for tests.
// Text files, colours, the debug console's text and random numbers are shared by both
// (src/platform/common).
//
// Conventions of every operation:
// - Handles are ints issued by the kit, starting at 1. A failed load returns -1; 0 and
//   negative handles are never valid, and using one does nothing (text files: 0 on failure).
// - Coordinates are int pixels of the 640x480 drawing space, origin at the top left.
// - Every text is NUL-terminated Shift-JIS (code page 932).
// - After KitEnd every operation fails harmlessly (returns -1, draws and plays nothing).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>

/// A colour value: 0xFF000000 | r << 16 | g << 8 | b.
using Color = std::uint32_t;

// ---- Window and frame ----------------------------------------------------------------------

/// 0: the kit writes no log file. Call before KitInit.
int SetLogOutput(int enabled);
/// Caption of the main window (used when it is created); also names the running game, so
/// that a second copy's KitInit with the same caption fails.
int SetWindowCaption(const char* caption);
/// Opens the window and starts graphics, sound and input for a 640x480 screen; seeds
/// RandomUpTo from the clock. 0 on success, -1 on failure (also when another copy runs).
/// May change the working folder: when it has no DATA folder and the executable's folder
/// has one, the kit moves into the executable's folder, so that every relative "DATA/..."
/// path (and the save file) resolves there from then on. Call it before anything reads a
/// data file.
int KitInit();
/// 1: run in a window whose client area is the 640x480 screen.
int ChangeWindowMode(int windowed);
/// -2: all drawing goes to the back buffer that FlipScreen shows.
int SelectDrawTarget(int target);
/// 1: the mouse cursor is shown over the window.
int SetCursorVisible(int visible);
/// Draws the debug console over the back buffer, shows it and waits for the next display
/// refresh. 0, or -1 once the kit has been shut down.
int FlipScreen();
/// Handles pending window messages; does not return while the window is not the active one
/// (minimised, or another window is active; a display without a window manager has no active
/// window, and there it always returns), its sound held meanwhile. 0, or -1 once the window
/// has been closed.
int ProcessMessages();
/// Fills the whole draw target with black. 0, or -1 after KitEnd.
int ClearDrawScreen();
/// Stops all sound, releases every handle and closes the window. Safe to call twice.
int KitEnd();

// ---- Pictures ------------------------------------------------------------------------------

/// Loads a PNG (with alpha) or JPEG file; flags is 0. An image handle, or -1. The header is
/// checked before anything is decoded: a file that is not a regular file, has no PNG or JPEG
/// header, or declares more than 4096 pixels a side fails at once.
int LoadImageFile(const char* path, int flags);
/// The picture's size in pixels. 0, or -1 for a bad handle (width and height untouched).
int GetImageSize(int image, int* width, int* height);
/// The picture unscaled with its top-left corner at (x, y); transparent 1 honours its alpha,
/// 0 draws it opaque.
int DrawImage(int x, int y, int image, int transparent);
/// The whole picture scaled to fill the rectangle from (x1, y1) to (x2, y2).
int DrawImageStretched(int x1, int y1, int x2, int y2, int image, int transparent);
/// Gives the handle back; the picture is freed when no handle uses it any more.
int ReleaseImage(int image);

// ---- Colours and text ----------------------------------------------------------------------

/// 0xFF000000 | r << 16 | g << 8 | b. Usable before KitInit.
Color MakeColor(int r, int g, int b);
/// Pixel size of the default font for all later text operations (16 at start).
int SetDefaultFontSize(int size);
/// The text in the default font, top-left at (x, y); edgeColor 0 means no edge.
int DrawTextAt(int x, int y, const char* text, Color color, Color edgeColor);
/// Formats value into format ("%d" stands for the value, "%%" for a percent sign; nothing
/// else is interpreted), then draws it as DrawTextAt without an edge.
int DrawFormattedText(int x, int y, Color color, const char* format, int value);
/// Width in pixels of the first length bytes of text in the default font at its current
/// size; flags is 0.
int MeasureTextWidth(const char* text, int length, int flags);

// ---- Sound, music and movie ----------------------------------------------------------------
// A sound, music or movie file that is not a regular file (a folder, a FIFO) fails at once.

/// Decodes a WAV effect into memory with `voices` play buffers (the game passes 3, -1), so
/// one effect can overlap itself that many times. A sound handle, or -1.
int LoadSoundFile(const char* path, int voices, int flags);
/// Plays the effect from its start in the background and returns at once (the game passes
/// playType 1 and fromStart 1).
int PlaySoundHandle(int sound, int playType, int fromStart);
/// Gives the handle back. An effect that is still playing plays to its end (a click sound
/// goes on into the next scene); its memory is freed once it has finished.
int ReleaseSound(int sound);
/// Streams an OGG file and loops it (playType 3); a new call replaces the track that plays.
int PlayMusicFile(const char* path, int playType);
/// Stops the current track.
int StopMusicFile();
/// Plays an MPEG movie (a program stream of MPEG-1 or MPEG-2 video and MPEG audio) at its own
/// size centred on black, shrunk to fit keeping its shape when it is larger than the screen,
/// and returns when it has ended, when the window was closed, or at once when the file cannot
/// be played (any other container or sound). Keys and clicks do not skip it (the game passes
/// scale 1 and playType 1).
int PlayMovieFile(const char* path, int scale, int playType);

// ---- Input, clock and random numbers -------------------------------------------------------

/// Bit mask of the mouse buttons held now; bit 0 is the left button. A press and release
/// within one frame still show as held for one frame.
int GetMouseButtons();
/// The cursor in drawing-space pixels; outside 0..639, 0..479 when it is outside the window.
int GetMousePosition(int* x, int* y);
/// Milliseconds of the system clock, 31 bits, never negative (flags is 0).
int GetTickMs(int flags);
/// A uniform integer from 0 to n inclusive.
int RandomUpTo(int n);

// ---- Text files and debug text -------------------------------------------------------------

/// Opens a text file for reading (async is 0) and reads it whole. A handle, or 0 when it
/// cannot be opened or read: also when it is not a regular file (a folder, a FIFO) or holds
/// more than 1 MiB.
int TextFileOpen(const char* path, int async);
/// The next byte (0..255), or -1 at the end of the file or for a bad handle.
int TextFileGetChar(int file);
/// 1 when every byte has been read (also for a bad handle), otherwise 0.
int TextFileAtEnd(int file);
/// Closes the file. 0, or -1 for a bad handle.
int TextFileClose(int file);
/// Byte offset of the next byte to read, or -1 for a bad handle (tools use it to tell the
/// line a row stands on).
int TextFileTell(int file);

/// Where TextFileScan stores one conversion: "%d" into an int, "%[...]" into a char buffer.
using TextScanField = std::variant<int*, std::span<char>>;

/// scanf-style reading with these rules:
/// - "%d" skips white space (blank, tab, CR, LF, VT, FF), reads an optional sign and decimal
///   digits and stops before the first other byte; values beyond int are clamped.
/// - "%[^,]" (any "%[set]" or "%[^set]") also skips leading white space first, then takes
///   every byte in the set (line breaks included), keeping inner and trailing blanks. At most
///   buffer size - 1 bytes are stored and NUL-terminated; the rest of the field is skipped.
/// - "%%" and other pattern bytes must stand in the input; white space in the pattern skips
///   any white space in the input. A byte that does not match is left unread.
/// Returns the number of fields stored, or -1 when the file ended before the first one.
int TextFileScanFields(int file, const char* pattern, std::span<const TextScanField> fields);

inline TextScanField TextScanFieldOf(int* value) {
  return value;
}
template <std::size_t N>
TextScanField TextScanFieldOf(char (&buffer)[N]) {
  return std::span<char>(buffer, N);
}

/// TextFileScanFields with the fields given as arguments: &anInt or aCharArray.
template <typename... Fields>
int TextFileScan(int file, const char* pattern, Fields&&... fields) {
  const TextScanField list[] = {TextScanFieldOf(fields)...};
  return TextFileScanFields(file, pattern, list);
}

/// Appends text to the on-screen console that every later FlipScreen draws at the top left:
/// "\n" ends a row, text without one continues the row; at most 30 rows are kept.
int PrintDebugText(const char* text);
