// Game 4's set-up: the boat in the middle of the upper water, and five rings (the bomb
// first, then the gems in choice order) scattered round the edges, away from the boat.
#include "app/catalogue.h"
#include "app/random.h"
#include "app/screen.h"
#include "games/boat.h"
#include "games/tokens.h"
#include "platform/video.h"

namespace {

// A ring never starts in the cross through the middle of the surface: neither in the band
// of columns round the boat nor in the band of rows round it.
bool InKeepOutCross(int x, int y) { return (CenterX - 200 < x && x < CenterX + 200) || (250 < y && y < 490); }

}  // namespace

void BoatEnter() {
    BoatX = static_cast<float>(CenterX);
    BoatY = 320;
    BoatSpeed = 0;
    Heading = 0;
    TurnRate = 0;

    for (int kind = 0; kind <= 4; ++kind) {
        int x = CenterX, y = 370;
        while (InKeepOutCross(x, y)) {
            x = Random(ScreenWidth + 80) - 40;
            y = Random(820) - 40;
        }
        AddSpacedToken(kind, static_cast<float>(x), static_cast<float>(y));
    }

    // Gems sit inside the rings, a little larger than elsewhere.
    for (int k = 1; k <= 4; ++k) SizeQuad(GemQuad[k], 72, 72);
}
