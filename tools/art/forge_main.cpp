// forge_art: draws every picture of the game's "graph" folder, the options window's banner,
// and review pages (contact sheet and blended scene previews) for people to look at.
//
//   forge_art --banner FILE                 the banner only
//   forge_art --game DIR [--review DIR]     DIR/graph/*.png, and the review pages
//   forge_art --icons DIR                   the application icon, DIR/<n>x<n>/apps/quillbrook.png
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "banner.h"
#include "catalogue.h"
#include "checks.h"
#include "clock_check.h"
#include "icon_art.h"
#include "lettering.h"
#include "png_out.h"
#include "review.h"

namespace {
bool MakeDir(const std::string& path) {
  return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

bool ForgeGame(const std::string& gameDir, const std::string& reviewDir) {
  const std::string graph = gameDir + "/graph";
  if (!MakeDir(gameDir) || !MakeDir(graph)) {
    std::fprintf(stderr, "forge_art: cannot make %s\n", graph.c_str());
    return false;
  }
  const std::vector<ArtEntry> list = ArtCatalogue();
  std::vector<Pixels> pics;
  pics.reserve(list.size());
  bool ok = true;
  double lowestLettering = 1e9;
  for (const ArtEntry& e : list) {
    KeepLetteringRecord();
    pics.push_back(e.draw());
    const std::vector<LetteringSample> lettering = TakeLetteringRecord();
    const Pixels& p = pics.back();
    for (const std::string& fault : {CheckPicture(e, p), CheckLettering(e, p, lettering)}) {
      if (fault.empty()) continue;
      std::fprintf(stderr, "forge_art: %s %s\n", e.file.c_str(), fault.c_str());
      ok = false;
    }
    for (const LetteringSample& sample : lettering)
      lowestLettering = std::min(lowestLettering, LetteringContrast(e, p, sample));
    ok = WritePng(graph + "/" + e.file, p, true) && ok;
  }
  ArtLibrary art;
  for (size_t i = 0; i < list.size(); ++i) art[list[i].file] = {&list[i], &pics[i]};
  if (const std::string fault = CheckCountdownClock(art); !fault.empty()) {
    std::fprintf(stderr, "forge_art: %s\n", fault.c_str());
    ok = false;
  }
  double lowestClock = 1e9;
  for (const ClockGround& g : ClockGrounds(art, 0)) lowestClock = std::min(lowestClock, ClockContrast(art, g.frame));
  std::printf("forge_art: lettering reads at %.1f : 1 or more, the countdown clock at %.1f : 1 or more\n",
              lowestLettering, lowestClock);
  if (!reviewDir.empty() && MakeDir(reviewDir)) {
    ok = WriteContactSheets(reviewDir, list, pics) && ok;
    ok = WriteScenePreviews(reviewDir, art) && ok;
  }
  return ok;
}
}  // namespace

int main(int argc, char** argv) {
  std::string bannerPath, gameDir, reviewDir, iconDir;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--banner") == 0)
      bannerPath = argv[i + 1];
    else if (std::strcmp(argv[i], "--game") == 0)
      gameDir = argv[i + 1];
    else if (std::strcmp(argv[i], "--review") == 0)
      reviewDir = argv[i + 1];
    else if (std::strcmp(argv[i], "--icons") == 0)
      iconDir = argv[i + 1];
    else {
      std::fprintf(stderr, "forge_art: unknown option %s\n", argv[i]);
      return 2;
    }
  }
  if (bannerPath.empty() && gameDir.empty() && iconDir.empty()) {
    std::fprintf(stderr, "usage: forge_art --banner FILE | --game DIR [--review DIR] | --icons DIR\n");
    return 2;
  }
  if (!LoadFonts()) return 1;
  const auto start = std::chrono::steady_clock::now();
  bool ok = true;
  if (!bannerPath.empty()) {
    KeepLetteringRecord();
    const Pixels banner = DrawBanner();
    const std::vector<LetteringSample> lettering = TakeLetteringRecord();
    const ArtEntry entry{"banner.png", banner.width, banner.height, 12, Shown::Normal, nullptr};
    if (const std::string fault = CheckLettering(entry, banner, lettering); !fault.empty()) {
      std::fprintf(stderr, "forge_art: the banner %s\n", fault.c_str());
      ok = false;
    }
    ok = WritePng(bannerPath, banner, false) && ok;
  }
  if (!iconDir.empty()) ok = WriteAppIcons(iconDir) && ok;
  if (!gameDir.empty()) {
    ok = ForgeGame(gameDir, reviewDir) && ok;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("forge_art: pictures drawn in %.0f ms\n", ms);
  }
  FreeFonts();
  return ok ? 0 : 1;
}
