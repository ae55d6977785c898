// Which effect each moment of the game plays: the engine's move events and the popups of achievements.
#include "app/device/sound.h"

#include "game/output.h"

void play_event_sound(const MoveEvent *event)
{
    switch (event->kind) {
    case EVENT_LAY:
        // A full table takes nothing: the card stays in the hand, silently.
        if (event->slot >= 0)
            play_sound(SOUND_LAY);
        break;
    case EVENT_CAPTURE:
    case EVENT_STEAL:
        // The event comes before the cards are taken: taking every card on the table is a sweep.
        if (event->count == table_count())
            play_sound(SOUND_SWEEP);
        else
            play_sound(event->kind == EVENT_STEAL ? SOUND_STEAL : SOUND_CAPTURE);
        break;
    case EVENT_OPENING:
        play_sound(SOUND_OPENING);
        break;
    case EVENT_WIN:
        // With four players the winning side's points are on sheet 0 (the human's pair) or 1.
        play_sound(event->player == 0 ? SOUND_WIN : SOUND_LOSE);
        break;
    default:
        break;
    }
}

void play_popup_sound(int id)
{
    if (id != 0)
        play_sound(SOUND_UNLOCK);
}
