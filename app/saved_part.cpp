// The game's own part of a saved match: four bytes, the hint's hand slot plus one and its card, and
// whether the panel of counts shows.
#include "app/saved_part.h"

#include "app/engine_binding.h"
#include "app/screen/hint.h"
#include "app/state/app_state.h"
#include "game/state.h"

static std::vector<uint8_t> take_part(void)
{
    const Card &card = hint_shown_card();
    return {static_cast<uint8_t>(hint_hand_slot + 1), static_cast<uint8_t>(card.suit), static_cast<uint8_t>(card.rank),
            static_cast<uint8_t>(show_details)};
}

// Checked as strictly as the rules' part.
static bool part_is_sound(const std::vector<uint8_t> &part)
{
    return part.size() == 4 && part[0] <= HAND_SLOTS && (part[1] <= 3 || part[1] == EMPTY_SUIT) && part[2] <= 9 &&
           part[3] <= 1;
}

static void restore_part(const std::vector<uint8_t> &part)
{
    seat_level_players();
    restore_hint(static_cast<int>(part[0]) - 1, Card{part[1], part[2], 0, 0});
    show_details = part[3];
}

const ProgramPart game_saved_part = {take_part, part_is_sound, restore_part};
