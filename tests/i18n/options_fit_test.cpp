// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the options window fits its box in every language, measured with the font the
// window uses on GTK (Liberation Sans, 11 pixels; the start button in bold). A label wider than
// its box would push into its neighbour on the fixed layout.
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <string>
#include <vector>

#include "app/reset.h"
#include "language/language.h"
#include "launcher/startup_window.h"
#include "platform/fake/fake_native_window.h"
#include "platform/fake/fake_platform.h"
#include "platform/fake/fake_reset.h"
#include "platform/translation.h"

namespace {

int TextWidth(const std::string& text, bool bold) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Liberation Sans");
    pango_font_description_set_absolute_size(font, 11 * PANGO_SCALE);
    if (bold) pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, text.c_str(), -1);
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return width;
}

// What a control takes beside its text: the tick or the round option mark and its gap, a
// button's padding and border, a sunken label's border and margin, a frame's corners, a
// drop-down list's arrow button.
int Chrome(NativeControlKind kind) {
    switch (kind) {
        case NativeCheckBox:
        case NativeOptionButton:
            return 22;
        case NativePushButton:
            return 12;
        case NativeSunkenLabel:
            return 6;
        case NativeGroupFrame:
            return 24;
        default:
            return 0;
    }
}

TEST(OptionsWindowFit, EveryLabelFitsItsBoxInEveryLanguage) {
    ResetFakeNativeWindow();
    ResetFakeMessages();
    ResetGameState();
    StartTranslation(QB_LOCALE_DIR);
    for (const GameLanguage& language : GameLanguages) {
        SCOPED_TRACE(language.code);
        UseLanguage(language.code);
        BuildStartupWindow();
        for (const FakeControl& c : FakeNativeControls()) {
            std::vector<std::string> texts = c.choices;
            if (!c.text.empty() && c.kind != NativeTextField) texts.push_back(c.text);
            for (const std::string& text : texts) {
                const int width = TextWidth(text, c.font.weight >= 700) + Chrome(c.kind);
                EXPECT_LE(width, c.width) << "\"" << text << "\" needs " << width << " pixels";
            }
        }
    }
    UseLanguage("en");
}

}  // namespace
