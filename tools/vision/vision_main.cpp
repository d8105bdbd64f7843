// SPDX-License-Identifier: GPL-3.0-or-later
// colour_vision: writes a screenshot as it looks to children with each of the three full
// colour-vision deficiencies, for checking by eye that every answer can still be told apart.
//
//   colour_vision SHOT.png OUTDIR     OUTDIR/SHOT-protanopia.png, -deuteranopia.png, -tritanopia.png
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "colour_vision.h"

namespace {
// Decodes the PNG with libpng's simplified API into 8-bit RGBA rows with no padding, since a row
// stride of 0 means width × 4 bytes. Width and height are set only on success; on failure it
// prints libpng's message and returns false.
bool ReadRgba(const std::string& path, std::vector<std::uint8_t>& rgba, png_uint_32& width, png_uint_32& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    std::fprintf(stderr, "colour_vision: cannot read %s: %s\n", path.c_str(), image.message);
    return false;
  }
  // The format is set after begin_read has filled it from the file, so libpng converts whatever
  // the file holds to RGBA and the size below is 4 bytes a pixel.
  image.format = PNG_FORMAT_RGBA;
  rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
    std::fprintf(stderr, "colour_vision: cannot decode %s: %s\n", path.c_str(), image.message);
    png_image_free(&image);
    return false;
  }
  width = image.width;
  height = image.height;
  return true;
}

bool WriteRgba(const std::string& path, const std::vector<std::uint8_t>& rgba, png_uint_32 width,
               png_uint_32 height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.format = PNG_FORMAT_RGBA;
  image.width = width;
  image.height = height;
  // The buffer must hold width × height × 4 bytes; stride 0 and no colour map match the layout
  // ReadRgba produces.
  if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr)) {
    std::fprintf(stderr, "colour_vision: cannot write %s: %s\n", path.c_str(), image.message);
    return false;
  }
  return true;
}

// "dir/shots/game1.png" -> "game1"
std::string Stem(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // Strips only a lower-case ".png", and only when a name is left, so "x.PNG" and ".png" stay as
  // they are.
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) name.resize(name.size() - 4);
  return name;
}
}  // namespace

// The exit status is 2 for wrong arguments and 1 for an unreadable input or any failed write.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: colour_vision SHOT.png OUTDIR\n");
    return 2;
  }
  std::vector<std::uint8_t> shot;
  png_uint_32 width = 0, height = 0;
  if (!ReadRgba(argv[1], shot, width, height)) return 1;
  bool ok = true;
  for (Deficiency d : kDeficiencies) {
    // Each deficiency needs a fresh copy, because SimulateRgba changes the pixels in place.
    std::vector<std::uint8_t> seen = shot;
    SimulateRgba(d, seen);
    const std::string out = std::string(argv[2]) + "/" + Stem(argv[1]) + "-" + DeficiencyName(d) + ".png";
    // The write comes before ok, so one failed write does not skip the files after it.
    ok = WriteRgba(out, seen, width, height) && ok;
  }
  return ok ? 0 : 1;
}
