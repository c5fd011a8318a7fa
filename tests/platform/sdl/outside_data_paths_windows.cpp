// Windows parts folders with "\" too, ignores case, and knows drives, servers' shares, the
// "\\?\" form and devices' names.
#include <filesystem>

#include "outside_data_test.h"
#include "support/game_path.h"

namespace fs = std::filesystem;
using kit_internal::DataPlace;

namespace {

// The orange picture outside DATA, by its full path ("Z:\tmp\...\outside\orange.png").
std::string OutsideOrange() {
  // Depends on the working folder of the moment, so it has to be called while the test runs and
  // not when the table is built.
  return GamePathOf(fs::absolute("outside/orange.png").lexically_normal());
}

}  // namespace

std::vector<OutsidePath> PathsOfThisSystem() {
  // Each path here is judged by its name alone. Cutting two characters from "Z:\tmp\x" leaves
  // "\tmp\x", which starts at the root of the current drive, and "C:outside" without a slash
  // starts at that drive's own working folder. CON and nul.png count as outside although they are
  // written under DATA/CG, since Windows takes such names for devices in whatever folder they
  // stand.
  return {
      {"Backslashes", [] { return std::string("DATA\\CG\\inside.png"); }, DataPlace::Inside},
      {"DataInSmallLetters", [] { return std::string("data/CG/inside.png"); }, DataPlace::Inside},
      {"ADrive", [] { return OutsideOrange(); }, DataPlace::OutsideByName},
      {"TheLongForm", [] { return "\\\\?\\" + OutsideOrange(); }, DataPlace::OutsideByName},
      {"TheRootOfTheDrive", [] { return OutsideOrange().substr(2); }, DataPlace::OutsideByName},
      {"ADrivesWorkingFolder", [] { return std::string("C:outside/orange.png"); },
       DataPlace::OutsideByName},
      {"AServersShare", [] { return std::string("\\\\localhost\\share\\orange.png"); },
       DataPlace::OutsideByName},
      {"AServerWithSlashes", [] { return std::string("//localhost/share/orange.png"); },
       DataPlace::OutsideByName},
      {"ClimbingOutWithBackslashes", [] { return std::string("DATA\\..\\outside\\orange.png"); },
       DataPlace::OutsideByName},
      {"AStreamOfAFile", [] { return std::string("DATA/CG/inside.png:hidden"); },
       DataPlace::OutsideByName},
      {"ADevicesName", [] { return std::string("DATA/CG/CON"); }, DataPlace::OutsideByName},
      {"ADevicesNameWithAnExtension", [] { return std::string("DATA/CG/nul.png"); },
       DataPlace::OutsideByName},
  };
}
