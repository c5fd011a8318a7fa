#pragma once

#include <string>

// The 65-byte PNG that declares 60000 x 60000 and ends after an empty IDAT: a decoder that
// trusts the header allocates gigabytes before it finds the data missing.
std::string HostilePng();
