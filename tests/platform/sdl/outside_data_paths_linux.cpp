// Linux parts folders with "/" alone and tells small letters from capitals.
#include "outside_data_test.h"

using kit_internal::DataPlace;

std::vector<OutsidePath> PathsOfThisSystem() {
  return {
      {"BackslashesAreNoFolders", [] { return std::string("DATA\\CG\\inside.png"); },
       DataPlace::OutsideByName},
      {"DataInSmallLettersIsAnotherFolder", [] { return std::string("data/CG/inside.png"); },
       DataPlace::OutsideByName},
  };
}
