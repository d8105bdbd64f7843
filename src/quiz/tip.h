// The thought bubble that shows a game's tip on its first entry after the hub.
#pragma once
#include <string>

extern int TipShown;          // the bubble is up and the game is paused
extern int TipSeen[7];        // game n's tip shown since the last hub entry
extern int TipPicture[6];     // the hero, vehicle or tool of game n
extern float TipPictureSize[6];
extern float BubbleSize, BubbleAlpha, BubbleTextAlpha, BubblePictureSize, HintFrameTimer;
extern std::string BubbleText;
extern int BubblePicture, HintFrame;

// The tip of game 1..5: the pack's own, or the game's own tips (in the language in use)
// when the pack gives none at all. A pack that leaves out some tips shows those bubbles empty.
std::string TipFor(int game);
// The game's own tip of game 1..5 as written in English ("" for any other number).
const char* GameTipText(int game);
void ShowTip(int picture, float size, const std::string& text);
void CloseTip();
void DrawTipBubble();
void ResetTip();
