// The achievements the rules report, by the id the achievement service knows them by.
#pragma once

enum AchievementId {
    ACH_WIN_ONE = 1,
    ACH_WIN_TWO = 2,
    ACH_WIN_TEAM = 3,
    ACH_CRUSHING = 4,
    ACH_ALL_SEVENS = 5,
    ACH_ALL_COINS = 6,
    ACH_FIVE_SWEEPS = 7,
    ACH_OPENING_SWEEP = 8,
    ACH_SWEEP_LEFT_TO_NEXT = 9,
    ACH_KING_AS_LAST = 10,
    ACH_CLEAN_ROUND = 11,
    ACH_MASTER = 12,
    ACH_GRAND_MASTER = 13,
    ACHIEVEMENT_COUNT = 13,
};
