// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/catalogue.h"

#include "app/frame.h"
#include "app/rounding.h"
#include "app/screen.h"
#include "app/sound_control.h"
#include "language/language.h"
#include "platform/pictures.h"
#include "platform/sound.h"
#include "platform/video.h"
#include "quiz/judgement.h"
#include "quiz/tip.h"
#include "render/blend.h"
#include "render/mirror.h"

// Holds every picture handle of the game in global slots and fills them from one table of rows,
// each row a single file or a numbered series with the mode and drawn size it gets. LoadPictures
// walks the table in order: it decodes each file, taking a lettered file through the language's
// path, then sizes or mirrors it, stores the handle, and fills the alias frames and the tip
// pictures. CatalogueFiles expands the same table into a list without loading anything. Table is
// rebuilt at every call, so sizes follow the current ScreenWidth and ScreenHeight. ResetCatalogue
// zeroes the slots again.
int Timer0Quad, Timer1Quad, MuteQuad[2];
int BotbarLeftQuad, BotbarMidQuad, BotbarRightQuad;
int ProfessorQuad, ProfessorShadowQuad, BlackboardQuad, BlackboardShadowQuad;
int ChoiceQuad[4], GreyQuad, LifeQuad, GloveQuad, GloveShadowQuad;
int Tick1Quad, Tick0Quad, BoomQuad, BoomGlowQuad, SmallBoomQuad, SparkleQuad;
int WrongQuad, CorrectQuad, OopsQuad, TapQuad, BubbleQuad, HintQuad[4];
int NotepadQuad, HudOpt2Quad, HudOptTurnQuad, RevisionQuad[6], NameQuad, ResultQuad[6];
int GemQuad[5];
int TitleQuad, LogoQuad, SubjectQuad, GameButtonQuad[7];
int Bg1Quad, ZombieQuad[10], BatQuad[5], PlatQuad, VinesQuad, IdleQuad[3], WalkQuad[8];
int JumpQuad, FallQuad, DeadQuad;
int Bg2Quad, RockQuad, RocketQuad, LaserQuad, SmallRockQuad;
int Bg3Quad, Plat2Quad, Fg3Quad, GrabberQuad, Grabber2Quad;
int RoboBoredQuad[4], RoboIdleQuad[2], RoboDriveQuad[2], RoboFlyQuad[4], RoboGoFlyQuad[4];
int Bg4Quad, WaterQuad, Water2Quad, RingQuad, RoundShadowQuad, RippleQuad, BoatQuad, BoatShadowQuad;
int Bg5Quad, CoffinQuad[4], WandQuad, WandShadowQuad, WoodShardQuad;
int MarkQuad[5];

namespace {

// How a row's drawn size is chosen. RowSize turns each kind into a width and height, and Mirror
// rows are shaped by MirrorQuad rather than SizeQuad.
enum class Sizing { Natural, Fixed, Mirror, StripWide, Title, TallBackground, SquareBackground, ScreenBackground };

// One row of the picture table. A numbered series is a prefix and a run of file numbers:
// prefix "graph\zombie0" with numbers 1..9 opens "graph\zombie01.png" ... "graph\zombie09.png".
struct Row {
    const char* file;   // the whole path, or a series' prefix
    int firstNumber;    // series only
    int count;          // 0 = a single file
    int mode;
    Sizing sizing;
    int size;           // Fixed: width and height (square); Mirror: side
    // A series writes its handles into slots[0], slots[1] and on, so the array pointed into must
    // have room for count entries: zombie0 with count 9 at &ZombieQuad[1] fills ZombieQuad[1] to
    // ZombieQuad[9].
    int* slots;         // handle of the file, or of the series' first file
    int fixedHeight = 0;   // Fixed pictures that are not square
};

// The rows in load order. LoadPictures, CatalogueFiles and ResetCatalogue each build the table
// afresh and walk it from top to bottom. boom.png and rock.png appear twice, each time at a
// different size and into a different slot.
std::vector<Row> Table() {
    using S = Sizing;
    return {
        {"graph\\timer0.png", 0, 0, 4, S::Fixed, 64, &Timer0Quad},
        {"graph\\timer1.png", 0, 0, 4, S::Fixed, 64, &Timer1Quad},
        {"graph\\mute", 0, 2, 12, S::Fixed, 64, &MuteQuad[0]},
        {"graph\\botbar_left.png", 0, 0, 12, S::Natural, 0, &BotbarLeftQuad},
        {"graph\\botbar_mid.png", 0, 0, 4, S::Natural, 0, &BotbarMidQuad},
        {"graph\\botbar_right.png", 0, 0, 12, S::Natural, 0, &BotbarRightQuad},
        {"graph\\professor.png", 0, 0, 12, S::Fixed, 210, &ProfessorQuad},
        {"graph\\shad_professor.png", 0, 0, 4, S::Fixed, 210, &ProfessorShadowQuad},
        {"graph\\blackboard.png", 0, 0, 12, S::Fixed, 360, &BlackboardQuad},
        {"graph\\shad_blackboard.png", 0, 0, 4, S::Fixed, 360, &BlackboardShadowQuad},
        {"graph\\choice_blue.png", 0, 0, 12, S::Fixed, Round(290.0), &ChoiceQuad[0]},
        {"graph\\choice_yellow.png", 0, 0, 12, S::Fixed, Round(290.0), &ChoiceQuad[1]},
        {"graph\\choice_red.png", 0, 0, 12, S::Fixed, Round(290.0), &ChoiceQuad[2]},
        {"graph\\choice_green.png", 0, 0, 12, S::Fixed, Round(290.0), &ChoiceQuad[3]},
        {"graph\\grey.png", 0, 0, 4, S::StripWide, 48, &GreyQuad},
        {"graph\\life.png", 0, 0, 12, S::Fixed, 38, &LifeQuad},
        {"graph\\glove.png", 0, 0, 12, S::Fixed, 80, &GloveQuad},
        {"graph\\shad_glove.png", 0, 0, 4, S::Fixed, 80, &GloveShadowQuad},
        {"graph\\tick1.png", 0, 0, 12, S::Natural, 0, &Tick1Quad},
        {"graph\\tick0.png", 0, 0, 12, S::Natural, 0, &Tick0Quad},
        {"graph\\boom.png", 0, 0, 12, S::Natural, 0, &BoomQuad},
        {"graph\\boomglow.png", 0, 0, 4, S::Natural, 0, &BoomGlowQuad},
        {"graph\\boom.png", 0, 0, 12, S::Fixed, 16, &SmallBoomQuad},
        {"graph\\sparkle.png", 0, 0, 4, S::Fixed, 80, &SparkleQuad},
        {"graph\\wrong.png", 0, 0, 12, S::Fixed, 400, &WrongQuad},
        {"graph\\correct.png", 0, 0, 12, S::Fixed, 400, &CorrectQuad},
        {"graph\\oops.png", 0, 0, 12, S::Fixed, 400, &OopsQuad},
        {"graph\\tap.png", 0, 0, 4, S::Natural, 0, &TapQuad},
        {"graph\\tbubble.png", 0, 0, 12, S::Natural, 0, &BubbleQuad},
        {"graph\\hint", 1, 3, 12, S::Fixed, 150, &HintQuad[0]},
        {"graph\\notepad.png", 0, 0, 12, S::Fixed, 580, &NotepadQuad},
        {"graph\\HUD_opt2.png", 0, 0, 12, S::Fixed, 120, &HudOpt2Quad},
        {"graph\\HUD_optturn.png", 0, 0, 12, S::Fixed, 140, &HudOptTurnQuad},
        {"subject\\revis0", 1, 5, 4, S::Fixed, 360, &RevisionQuad[1]},
        {"graph\\name.png", 0, 0, 4, S::Fixed, 360, &NameQuad},
        {"graph\\results_aa.png", 0, 0, 4, S::Fixed, 360, &ResultQuad[1]},
        {"graph\\results_a.png", 0, 0, 4, S::Fixed, 360, &ResultQuad[2]},
        {"graph\\results_b.png", 0, 0, 4, S::Fixed, 360, &ResultQuad[3]},
        {"graph\\results_c.png", 0, 0, 4, S::Fixed, 360, &ResultQuad[4]},
        {"graph\\results_f.png", 0, 0, 4, S::Fixed, 360, &ResultQuad[5]},
        {"graph\\bomb.png", 0, 0, 12, S::Fixed, 86, &GemQuad[0]},
        {"graph\\gem", 1, 4, 12, S::Fixed, 64, &GemQuad[1]},
        {"graph\\title.png", 0, 0, 4, S::Title, 0, &TitleQuad},
        {"graph\\logo_quillbrook.png", 0, 0, 12, S::Fixed, 480, &LogoQuad},
        {"subject\\subject.png", 0, 0, 12, S::Fixed, 380, &SubjectQuad},
        {"graph\\exit.png", 0, 0, 12, S::Fixed, 200, &GameButtonQuad[0]},
        {"graph\\game", 1, 6, 12, S::Natural, 0, &GameButtonQuad[1]},
        {"graph\\BG1.png", 0, 0, 4, S::TallBackground, 0, &Bg1Quad},
        {"graph\\zombie0", 1, 9, 4, S::Mirror, 150, &ZombieQuad[1]},
        {"graph\\bat0", 1, 4, 4, S::Mirror, 80, &BatQuad[1]},
        {"graph\\plat.png", 0, 0, 12, S::Fixed, 200, &PlatQuad, 128},
        {"graph\\vines.png", 0, 0, 12, S::Fixed, 140, &VinesQuad},
        {"graph\\idle0", 1, 3, 4, S::Mirror, 150, &IdleQuad[0]},
        {"graph\\walk0", 0, 5, 4, S::Mirror, 150, &WalkQuad[0]},
        {"graph\\jump.png", 0, 0, 4, S::Mirror, 160, &JumpQuad},
        {"graph\\fall.png", 0, 0, 4, S::Mirror, 160, &FallQuad},
        {"graph\\dead.png", 0, 0, 4, S::Mirror, 160, &DeadQuad},
        {"graph\\BG2.png", 0, 0, 4, S::SquareBackground, 0, &Bg2Quad},
        {"graph\\rock.png", 0, 0, 12, S::Natural, 0, &RockQuad},
        {"graph\\rocket.png", 0, 0, 12, S::Fixed, 100, &RocketQuad},
        {"graph\\laser.png", 0, 0, 12, S::Fixed, 64, &LaserQuad},
        {"graph\\rock.png", 0, 0, 12, S::Fixed, 24, &SmallRockQuad},
        {"graph\\BG3.png", 0, 0, 4, S::TallBackground, 0, &Bg3Quad},
        {"graph\\plat2.png", 0, 0, 12, S::Fixed, 200, &Plat2Quad},
        {"graph\\FG3.png", 0, 0, 12, S::Fixed, 400, &Fg3Quad},
        {"graph\\grabber.png", 0, 0, 12, S::Fixed, 220, &GrabberQuad},
        {"graph\\grabber2.png", 0, 0, 12, S::Fixed, 220, &Grabber2Quad},
        {"graph\\robo_bored0", 1, 4, 4, S::Mirror, 200, &RoboBoredQuad[0]},
        {"graph\\robo_idle0", 1, 2, 4, S::Mirror, 200, &RoboIdleQuad[0]},
        {"graph\\robo_drive0", 1, 2, 4, S::Mirror, 200, &RoboDriveQuad[0]},
        {"graph\\robo_fly0", 1, 3, 4, S::Mirror, 200, &RoboFlyQuad[0]},
        {"graph\\robo_gofly0", 1, 4, 4, S::Mirror, 200, &RoboGoFlyQuad[0]},
        {"graph\\BG4.png", 0, 0, 4, S::ScreenBackground, 0, &Bg4Quad},
        {"graph\\water.png", 0, 0, 4, S::Fixed, 800, &WaterQuad},
        {"graph\\water2.png", 0, 0, 4, S::Fixed, 900, &Water2Quad},
        {"graph\\ring.png", 0, 0, 12, S::Fixed, 96, &RingQuad},
        {"graph\\shad_round.png", 0, 0, 4, S::Fixed, 82, &RoundShadowQuad},
        {"graph\\ripple.png", 0, 0, 12, S::Natural, 0, &RippleQuad},
        {"graph\\boat.png", 0, 0, 12, S::Fixed, 120, &BoatQuad},
        {"graph\\boat_shad.png", 0, 0, 4, S::Fixed, 120, &BoatShadowQuad},
        {"graph\\BG5.png", 0, 0, 4, S::ScreenBackground, 0, &Bg5Quad},
        {"graph\\coff_blue.png", 0, 0, 12, S::Fixed, 260, &CoffinQuad[0]},
        {"graph\\coff_yellow.png", 0, 0, 12, S::Fixed, 260, &CoffinQuad[1]},
        {"graph\\coff_red.png", 0, 0, 12, S::Fixed, 260, &CoffinQuad[2]},
        {"graph\\coff_green.png", 0, 0, 12, S::Fixed, 260, &CoffinQuad[3]},
        {"graph\\wand.png", 0, 0, 12, S::Fixed, 128, &WandQuad},
        {"graph\\shad_wand.png", 0, 0, 4, S::Fixed, 128, &WandShadowQuad},
        {"graph\\shard_wood.png", 0, 0, 12, S::Fixed, 80, &WoodShardQuad},
        // Last, so that every picture before them keeps its place in the load order.
        {"graph\\mark", 1, 4, 12, S::Fixed, 36, &MarkQuad[1]},
    };
}

// The drawn size a row gives its pictures on the current surface (0 x 0: natural).
void RowSize(const Row& row, int& width, int& height) {
    // Starts at 0 x 0, which Natural keeps and which LoadPictures reads as leaving the picture at
    // its own size.
    width = height = 0;
    switch (row.sizing) {
        case Sizing::Natural: break;
        case Sizing::Fixed:
            width = row.size;
            // A non-zero fixedHeight makes the picture non-square: plat.png becomes 200 wide and
            // 128 high.
            height = row.fixedHeight ? row.fixedHeight : row.size;
            break;
        case Sizing::Mirror: width = height = row.size; break;
        case Sizing::StripWide:
            width = ScreenWidth;
            height = row.size;
            break;
        case Sizing::Title:
            width = ScreenWidth;
            // At 1024 x 768 this is (1024 - 768) / 1.5 + 768, about 938.67 before Round, which is
            // taller than the screen.
            height = Round((ScreenWidth - ScreenHeight) / 1.5 + ScreenHeight);
            break;
        case Sizing::TallBackground:
            width = ScreenWidth;
            // Integer arithmetic: at 1024 x 768 this gives 768 + 256 / 2 = 896.
            height = ScreenHeight + (ScreenWidth - ScreenHeight) / 2;
            break;
        // A square as wide as the screen: 1024 x 1024 at 1024 wide.
        case Sizing::SquareBackground: width = height = ScreenWidth; break;
        case Sizing::ScreenBackground:
            width = ScreenWidth;
            height = ScreenHeight;
            break;
    }
}

// The pictures that carry words. The forge letters each of them again for every language, into
// a folder of the language's own beside the English one; the game loads the picture of the
// language in use and falls back to the English one.
bool IsLettered(const std::string& path) {
    static const char* const files[] = {
        "graph\\blackboard.png", "graph\\wrong.png", "graph\\correct.png", "graph\\oops.png",
        "graph\\HUD_opt2.png", "graph\\name.png", "graph\\results_aa.png", "graph\\results_a.png",
        "graph\\results_b.png", "graph\\results_c.png", "graph\\results_f.png", "graph\\exit.png",
        "graph\\game1.png", "graph\\game2.png", "graph\\game3.png", "graph\\game4.png",
        "graph\\game5.png", "graph\\game6.png",
    };
    // Matches by exact path, so a series file counts only in its expanded form, such as
    // graph\game1.png. CatalogueFiles and LoadPictures both ask with the result of RowFile.
    for (const char* file : files)
        if (path == file) return true;
    return false;
}

std::string RowFile(const Row& row, int index) {
    if (row.count == 0) return row.file;
    // The number is appended without padding: prefix graph\gem with firstNumber 1 and index 3
    // gives graph\gem4.png. A prefix that ends in 0 is what makes two-digit names such as
    // graph\zombie01.png.
    return std::string(row.file) + std::to_string(row.firstNumber + index) + ".png";
}

}  // namespace

// Expands every row into one entry per file in load order, without touching any handle. The sizes
// come from the screen size at the time of the call.
std::vector<CatalogueFile> CatalogueFiles() {
    std::vector<CatalogueFile> files;
    for (const Row& row : Table()) {
        int width, height;
        RowSize(row, width, height);
        // A count of 0 marks a single file, so it gives one entry.
        const int count = row.count == 0 ? 1 : row.count;
        for (int i = 0; i < count; ++i)
            files.push_back({RowFile(row, i), row.mode, width, height, row.sizing == Sizing::Mirror,
                             IsLettered(RowFile(row, i))});
    }
    return files;
}

// Decodes the file and turns it into a handle, or returns 0 when decoding fails. Each load also
// redraws the spinner once both timer pictures have handles. The timers are the first two rows,
// and a slot is written only after LoadQuad returns, so the spinner first appears while the third
// picture loads.
int LoadQuad(const std::string& path, int mode) {
    Image picture;
    const bool decoded = DecodePngFile(path, mode, picture);
    if (Timer0Quad > 0 && Timer1Quad > 0) DrawLoadingSpinner();
    return decoded ? CreateQuad(picture) : 0;
}

// Turns Timer1Quad by 2 degrees per tick of FrameFactor, wrapping once past 360, and draws it over
// Timer0Quad at the screen centre; 32 is half of the 64-pixel size both timers are given. The
// angle advances even when BeginQuads fails and nothing is drawn.
void DrawLoadingSpinner() {
    TimerAngle = TimerAngle + FrameFactor * 2.0f;
    if (TimerAngle >= 360.0f) TimerAngle -= 360.0f;
    if (!BeginQuads()) return;
    ClearFrame(0);
    SetBlend(3);
    TurnQuad(Timer1Quad, TimerAngle, 0);
    DrawQuad(Timer0Quad, CenterX - 32, CenterY - 32, 255);
    DrawQuad(Timer1Quad, CenterX - 32, CenterY - 32, 255);
    SetBlend(0);
    EndQuads();
    // The frame is presented here because the pictures load during StartProgram, before the frame
    // loop that presents every other frame.
    PresentFrame();
}

// StartProgram calls this after opening the drawing surface and loading the font. Every size comes
// from the screen size at that moment.
void LoadPictures() {
    for (const Row& row : Table()) {
        int width, height;
        RowSize(row, width, height);
        const int count = row.count == 0 ? 1 : row.count;
        for (int i = 0; i < count; ++i) {
            const std::string file = RowFile(row, i);
            // A lettered picture is opened by the path LetteredPicture gives for it. Whatever the
            // path, the slot gets 0 if the file cannot be decoded.
            const int quad = LoadQuad(IsLettered(file) ? LetteredPicture(file) : file, row.mode);
            row.slots[i] = quad;
            // Mirror frames take their side from row.size through MirrorQuad. Fixed rows and the
            // screen-wide kinds are sized to RowSize's result, and Natural rows, at 0 x 0, keep
            // their own size.
            if (row.sizing == Sizing::Mirror) MirrorQuad(quad, static_cast<float>(row.size), 0);
            else if (width > 0) SizeQuad(quad, width, height);
        }
    }
    // Animations run through their arrays in order; these slots repeat earlier frames.
    HintQuad[3] = HintQuad[1];
    // walk00 to walk04 fill slots 0 to 4. Repeating frames 3, 2 and 1 in slots 5 to 7 makes the
    // run 0,1,2,3,4,3,2,1.
    WalkQuad[5] = WalkQuad[3];
    WalkQuad[6] = WalkQuad[2];
    WalkQuad[7] = WalkQuad[1];
    // robo_fly01 to robo_fly03 fill slots 0 to 2. Slot 3 repeats slot 1, so the four-frame run
    // goes 0,1,2,1.
    RoboFlyQuad[3] = RoboFlyQuad[1];

    // Entry 0 is never copied: the loop sets tips 1 to 5 only. Each tip gets a picture already
    // loaded above and the size it is drawn at, so tip 1 is WalkQuad[1] at 220.
    const int pictures[6] = {0, WalkQuad[1], RocketQuad, RoboGoFlyQuad[1], BoatQuad, WandQuad};
    const float sizes[6] = {0, 220, 180, 240, 140, 150};
    for (int n = 1; n <= 5; ++n) {
        TipPicture[n] = pictures[n];
        TipPictureSize[n] = sizes[n];
    }
}

void LoadSounds() {
    MusicSound = LoadMusic("audio\\music.ogg");
    BoatSound = LoadSound("audio\\boat.wav");
    CopterSound = LoadSound("audio\\copter.wav");
    ExplodeSound = LoadSound("audio\\explode.wav");
    HupSound = LoadSound("audio\\hup.wav");
    Hurt1Sound = LoadSound("audio\\hurt1.wav");
    Hurt2Sound = LoadSound("audio\\hurt2.wav");
    LaserSound = LoadSound("audio\\laser.wav");
    WoodbreakSound = LoadSound("audio\\woodbreak.wav");
    PageSound = LoadSound("audio\\page.wav");
    GoodSound = LoadSound("audio\\good.wav");
    WrongSound = LoadSound("audio\\wrong.wav");
    // The engine loops run for the whole game; their volumes make them heard.
    PlaySound(BoatSound, 0, true);
    PlaySound(CopterSound, 0, true);
}

void ResetCatalogue() {
    for (const Row& row : Table()) {
        const int count = row.count == 0 ? 1 : row.count;
        for (int i = 0; i < count; ++i) row.slots[i] = 0;
    }
    HintQuad[3] = WalkQuad[5] = WalkQuad[6] = WalkQuad[7] = RoboFlyQuad[3] = 0;
}
