// What the rules stop to show: the texts and places of each kind, and the frames of the display running.
#include "app/screen/displays.h"

#include "app/device/frame_pace.h"
#include "app/screen/draw.h"
#include "app/screen/frame_timing.h"
#include "app/screen/redraw.h"
#include "app/screen/texts.h"
#include "app/session/cost_marks.h"
#include "app/session/frame_input.h"
#include "app/state/app_state.h"
#include "exp/exp.h"

#include <cstdio>

// How a kind of display looks: a line of white text with its anchor at (x, y), over a fresh redraw or
// over the picture already on the screen. The notices are centred and the winner's lines share their left
// edge, so that each Spanish line lands where it always has and an English one is placed by the same rule.
struct DisplayLook {
    bool has_text;  // false: none; the winner's names the winner
    TextId text;
    TextAnchor anchor;
    int x, y;
    bool redraws;
};

static const DisplayLook looks[] = {
    {false, TEXT_COUNT, ANCHOR_LEFT, 0, 0, false},              // DISPLAY_NONE
    {false, TEXT_COUNT, ANCHOR_LEFT, 0, 0, true},               // DISPLAY_MOVE
    {true, TEXT_OPENING_SWEEP, ANCHOR_CENTRE, 144, 120, true},  // DISPLAY_OPENING_SWEEP
    {true, TEXT_LAST_CARDS, ANCHOR_CENTRE, 150, 110, true},     // DISPLAY_LAST_CARDS
    {true, TEXT_NEW_HAND, ANCHOR_CENTRE, 150, 110, true},       // DISPLAY_NEW_HAND
    {true, TEXT_YOU_WON, ANCHOR_LEFT, 100, 120, false},         // DISPLAY_WINNER, over the new hand's notice
    {false, TEXT_COUNT, ANCHOR_LEFT, 0, 0, true},               // DISPLAY_THINKING
};
static_assert(sizeof looks / sizeof looks[0] == DISPLAY_THINKING + 1, "a look for every kind of display");

// The display running; its frames and start live until it ends.
static struct {
    int frames;        // 0: none running
    int next;          // its next frame, from 0
    Uint32 start;      // frame_clock as its first frame began
    bool drawn_since;  // something drew on the screen since the display last compared it with the shown picture
    int kind;          // the DisplayKind shown last, DISPLAY_NONE once the frame loop has drawn the screen again
} held;

void show_display(Display display)
{
    // A closed window ends the program: the displays still due are not shown, and the rules play on to
    // where they wait, saving the match on the way.
    if (quit_requested && screen_mode == GAME_SCREEN)
        skip_displays(display);
    if (quit_requested || display.kind == DISPLAY_NONE)
        return;
    // A computer player thinks a frame at a time: the first of its frames shows the table as it is, and
    // the others change nothing on it.
    const bool thinking_on = display.kind == DISPLAY_THINKING && held.kind == DISPLAY_THINKING;
    held.kind = display.kind;
    if (thinking_on) {
        held.frames = display.frames;
        held.next = 0;
        return;
    }
    mark_cost(MARK_DISPLAY, display.kind);
    const DisplayLook &look = looks[display.kind];
    if (look.redraws)
        redraw_screen(screen);
    char line[48];
    if (display.kind == DISPLAY_WINNER && display.player != 0)
        snprintf(line, sizeof line, text(TEXT_PLAYER_WON), display.player + 1);
    else if (look.has_text)
        snprintf(line, sizeof line, "%s", text(look.text));
    else
        line[0] = '\0';
    {
        const CostSpanMark cost(SPAN_DISPLAY_TEXT);
        draw_text_shadowed(screen, line, anchored_x(line, look.anchor, look.x), look.y, 255, 255, 255);
    }
    // The text is not part of the game screen: the frame loop's next redraw draws it away.
    forget_kept_picture();
    held.frames = display.frames;
    held.next = 0;
    held.drawn_since = true;
}

bool display_running(void)
{
    return held.frames > 0;
}

Uint32 display_frame_end(void)
{
    // Frame i ends 10 (i + 1) ms after the start whatever its flip costs, so a display lasts its frames
    // of 10 ms.
    if (held.next == 0)
        held.start = frame_clock();
    return held.start + FRAME_MS * (Uint32)(held.next + 1);
}

void draw_display_frame(Uint32 frame_end)
{
    if (exp_popup_pending())
        held.drawn_since = true;
    {
        const CostSpanMark cost(SPAN_POPUP, exp_popup_pending() != 0);
        exp_popup_draw();
    }
    // A frame already past its end skips its flip and the next one shows the popup. An untouched screen
    // that was compared already would compare equal: the comparison is skipped.
    if ((Sint32)(frame_end - frame_clock()) > 0 && (held.drawn_since || flip_due())) {
        present_screen(screen);
        held.drawn_since = false;
    }
    watch_display_events();
}

void end_display_frame(void)
{
    held.next++;
    if (held.next < held.frames && !quit_requested)
        return;
    held.frames = 0;
    // Only the game screen shows what the rules stop for (the match's end comes back to the menu after
    // its display).
    if (screen_mode == GAME_SCREEN)
        show_display(advance_turns());
    if (!display_running()) {
        held.kind = DISPLAY_NONE;
        update_screen(screen, false);
    }
}

void reset_display(void)
{
    held.frames = 0;
    held.next = 0;
    held.start = 0;
    held.drawn_since = false;
    held.kind = DISPLAY_NONE;
}
