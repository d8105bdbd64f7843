// SPDX-License-Identifier: GPL-3.0-or-later
// forge_art: draws every picture of the game's "graph" folder, the options window's banner,
// and review pages (contact sheet and blended scene previews) for people to look at.
//
//   forge_art --banner FILE                 the banner only
//   forge_art --game DIR [--review DIR] [--locale DIR --languages "de el ..."]
//                                           DIR/graph/*.png, and the review pages; with the
//                                           compiled catalogues, every picture that carries
//                                           words again in each language: DIR/graph/<ll>/*.png
//   forge_art --icons DIR                   the application icon, DIR/<n>x<n>/apps/quillbrook.png
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "banner.h"
#include "catalogue.h"
#include "checks.h"
#include "clock_check.h"
#include "icon_art.h"
#include "lettering.h"
#include "png_out.h"
#include "review.h"
#include "words.h"

namespace {
// Succeeds when the folder is made or already exists; it makes one level only, so parents must be
// made first.
bool MakeDir(const std::string& path) {
  return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

// Draws the entries (only the lettered ones when lettered is set) into folder, checking each
// picture and each lettering on it: it fits its room, and reads against what lies behind it
// (the lowest contrast found is kept in lowestLettering).
bool DrawEntries(const std::vector<ArtEntry>& list, bool lettered, const std::string& folder,
                 std::vector<ArtEntry>& drawn, std::vector<Pixels>& pics, double& lowestLettering) {
  bool ok = true;
  // Clears faults left over from earlier drawing, so each fault is reported against the picture
  // that caused it.
  TakeLetteringFaults();
  for (const ArtEntry& e : list) {
    if (lettered && !e.lettered) continue;
    drawn.push_back(e);
    // Recording is turned on just around the draw, so `lettering` holds only this picture's
    // lettering.
    KeepLetteringRecord();
    pics.push_back(e.draw());
    const std::vector<LetteringSample> lettering = TakeLetteringRecord();
    // This reference into pics stays valid only until the next push_back, so it is used within
    // this pass only.
    const Pixels& p = pics.back();
    // The path from "graph" on: for "out/graph/de" rfind gives 3, so "graph/de/" plus the file
    // name; with no "/graph", npos + 1 wraps to 0 and the whole folder is kept.
    const std::string where = folder.substr(folder.rfind("/graph") + 1) + "/" + e.file;
    for (const std::string& fault : {CheckPicture(e, p), CheckLettering(e, p, lettering)}) {
      if (fault.empty()) continue;
      std::fprintf(stderr, "forge_art: %s %s\n", where.c_str(), fault.c_str());
      ok = false;
    }
    for (const std::string& words : TakeLetteringFaults()) {
      std::fprintf(stderr, "forge_art: %s: %s\n", where.c_str(), words.c_str());
      ok = false;
    }
    for (const LetteringSample& sample : lettering)
      lowestLettering = std::min(lowestLettering, LetteringContrast(e, p, sample));
    // WritePng comes first in the && so that every picture is written, including one whose checks
    // failed, and a write failure still clears ok.
    ok = WritePng(folder + "/" + e.file, p, true) && ok;
  }
  return ok;
}

// Every picture that carries words, lettered again in each language from its catalogue.
bool ForgeLanguages(const std::string& graph, const std::string& reviewDir, const std::vector<std::string>& languages,
                    double& lowestLettering) {
  bool ok = true;
  for (const std::string& language : languages) {
    const std::string folder = graph + "/" + language;
    // A folder that cannot be made skips only that language; the others are still drawn.
    if (!MakeDir(folder)) {
      std::fprintf(stderr, "forge_art: cannot make %s\n", folder.c_str());
      ok = false;
      continue;
    }
    // Switches the words of the entries lettered next to this language.
    SetWordsLanguage(language);
    std::vector<ArtEntry> drawn;
    std::vector<Pixels> pics;
    ok = DrawEntries(ArtCatalogue(), true, folder, drawn, pics, lowestLettering) && ok;
    if (!reviewDir.empty() && MakeDir(reviewDir + "/" + language))
      ok = WriteContactSheets(reviewDir + "/" + language, drawn, pics) && ok;
  }
  // English is restored once every language is done.
  SetWordsLanguage("en");
  return ok;
}

bool ForgeGame(const std::string& gameDir, const std::string& reviewDir, const std::vector<std::string>& languages) {
  const std::string graph = gameDir + "/graph";
  // gameDir is made before graph because MakeDir makes one level only.
  if (!MakeDir(gameDir) || !MakeDir(graph)) {
    std::fprintf(stderr, "forge_art: cannot make %s\n", graph.c_str());
    return false;
  }
  std::vector<ArtEntry> list;
  std::vector<Pixels> pics;
  bool ok = true;
  // 1e9 stands for "none measured yet" and is printed as it is if nothing carries lettering.
  double lowestLettering = 1e9;
  // Each step runs before it is combined with `&& ok`, so an earlier failure does not stop later
  // work.
  ok = DrawEntries(ArtCatalogue(), false, graph, list, pics, lowestLettering) && ok;
  ok = ForgeLanguages(graph, reviewDir, languages, lowestLettering) && ok;
  ArtLibrary art;
  // The library points into list and pics, which do not change after this, so the pointers stay
  // valid.
  for (size_t i = 0; i < list.size(); ++i) art[list[i].file] = {&list[i], &pics[i]};
  if (const std::string fault = CheckCountdownClock(art); !fault.empty()) {
    std::fprintf(stderr, "forge_art: %s\n", fault.c_str());
    ok = false;
  }
  double lowestClock = 1e9;
  for (const ClockGround& g : ClockGrounds(art, 0)) lowestClock = std::min(lowestClock, ClockContrast(art, g.frame));
  std::printf("forge_art: lettering reads at %.1f : 1 or more, the countdown clock at %.1f : 1 or more\n",
              lowestLettering, lowestClock);
  // The review pages are only written when a review folder was given and can be made.
  if (!reviewDir.empty() && MakeDir(reviewDir)) {
    ok = WriteContactSheets(reviewDir, list, pics) && ok;
    ok = WriteScenePreviews(reviewDir, art) && ok;
  }
  return ok;
}
}  // namespace

int main(int argc, char** argv) {
  std::string bannerPath, gameDir, reviewDir, iconDir, localeDir;
  std::vector<std::string> languages;
  // Options come in pairs, so a last option without a value is ignored.
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--banner") == 0)
      bannerPath = argv[i + 1];
    else if (std::strcmp(argv[i], "--game") == 0)
      gameDir = argv[i + 1];
    else if (std::strcmp(argv[i], "--review") == 0)
      reviewDir = argv[i + 1];
    else if (std::strcmp(argv[i], "--icons") == 0)
      iconDir = argv[i + 1];
    else if (std::strcmp(argv[i], "--locale") == 0)
      localeDir = argv[i + 1];
    else if (std::strcmp(argv[i], "--languages") == 0) {
      const std::string list = argv[i + 1];
      // The list is split at spaces, commas and semicolons; empty pieces are skipped, so "de,,el"
      // gives "de" and "el".
      for (std::size_t start = 0; start < list.size();) {
        std::size_t end = list.find_first_of(" ,;", start);
        if (end == std::string::npos) end = list.size();
        if (end > start) languages.push_back(list.substr(start, end - start));
        start = end + 1;
      }
    }
    else {
      std::fprintf(stderr, "forge_art: unknown option %s\n", argv[i]);
      return 2;
    }
  }
  // Exit code 2 marks a usage error, 1 a failed run and 0 success.
  if (bannerPath.empty() && gameDir.empty() && iconDir.empty()) {
    std::fprintf(stderr, "usage: forge_art --banner FILE | --game DIR [--review DIR] | --icons DIR\n");
    return 2;
  }
  if (!languages.empty() && localeDir.empty()) {
    std::fprintf(stderr, "forge_art: --languages needs --locale, the folder of the compiled catalogues\n");
    return 2;
  }
  // The catalogues are started before any drawing, so the words can be looked up.
  if (!localeDir.empty()) StartWords(localeDir);
  // Fonts are needed by every lettering step below; without them nothing is drawn.
  if (!LoadFonts()) return 1;
  const auto start = std::chrono::steady_clock::now();
  bool ok = true;
  if (!bannerPath.empty()) {
    KeepLetteringRecord();
    const Pixels banner = DrawBanner();
    const std::vector<LetteringSample> lettering = TakeLetteringRecord();
    // The banner is not in the catalogue, so an entry is made for it: its own size, load mode 12,
    // shown normally.
    const ArtEntry entry{"banner.png", banner.width, banner.height, 12, Shown::Normal, nullptr};
    // Only the lettering is checked on the banner; CheckPicture is not called.
    if (const std::string fault = CheckLettering(entry, banner, lettering); !fault.empty()) {
      std::fprintf(stderr, "forge_art: the banner %s\n", fault.c_str());
      ok = false;
    }
    ok = WritePng(bannerPath, banner, false) && ok;
  }
  if (!iconDir.empty()) ok = WriteAppIcons(iconDir) && ok;
  if (!gameDir.empty()) {
    ok = ForgeGame(gameDir, reviewDir, languages) && ok;
    // The start time was taken before the banner and icons, so their time is included too.
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("forge_art: pictures drawn in %.0f ms\n", ms);
  }
  FreeFonts();
  return ok ? 0 : 1;
}
