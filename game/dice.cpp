// The rules' counted draws: an additive lagged generator, x[n] = x[n-3] + x[n-31] modulo 2^32, whose
// 31 words are filled from the seed by the minimal standard generator (16807 x modulo 2^31 - 1) and
// which throws away its first 310 draws. That is the generator behind the rand() of the desktop's
// C library, so matches dealt before the game had dice of its own deal the same cards now.
#include "game/dice.h"

enum {
    LAG_LONG = 31,
    LAG_SHORT = 3,
    WARM_UP = 10 * LAG_LONG,  // draws thrown away after seeding
};

// The generator's words and the two places it adds: front runs LAG_SHORT ahead of rear, round the ring.
static struct {
    uint32_t word[LAG_LONG];
    int front, rear;
} ring;

Dice dice = {1, 0};

static uint32_t next_word(void)
{
    const uint32_t value = ring.word[ring.front] += ring.word[ring.rear];
    ring.front = ring.front + 1 == LAG_LONG ? 0 : ring.front + 1;
    ring.rear = ring.rear + 1 == LAG_LONG ? 0 : ring.rear + 1;
    return value;
}

static void seed_ring(uint32_t seed)
{
    // Seed 0 would fill the ring with zeros: it counts as 1.
    if (seed == 0)
        seed = 1;
    ring.word[0] = seed;
    // 16807 * word modulo 2^31 - 1 in Schrage's form. The seed enters as a signed 32-bit number, so a
    // seed above 2^31 - 1 starts negative, and division rounds towards zero, as in the desktop's library.
    int32_t word = (int32_t)seed;
    for (int i = 1; i < LAG_LONG; i++) {
        const int32_t high = word / 127773, low = word % 127773;
        word = 16807 * low - 2836 * high;
        if (word < 0)
            word += 2147483647;
        ring.word[i] = (uint32_t)word;
    }
    ring.front = LAG_SHORT;
    ring.rear = 0;
    for (int i = 0; i < WARM_UP; i++)
        next_word();
}

static bool ring_seeded = false;

void seed_dice(uint32_t seed)
{
    seed_ring(seed);
    ring_seeded = true;
    dice = Dice{seed, 0};
}

static void seed_before_first_draw(void)
{
    // Before any seed the ring is the one seed 1 gives, as rand()'s is before any srand().
    if (!ring_seeded) {
        seed_ring(1);
        ring_seeded = true;
    }
}

int roll_dice(void)
{
    seed_before_first_draw();
    dice.draws++;
    // The lowest bit is the weakest: it is dropped.
    return (int)(next_word() >> 1);
}

void roll_dice_into(uint32_t *out, int count)
{
    seed_before_first_draw();
    dice.draws += (uint64_t)count;
    // In runs over which neither place goes round the ring, so that the inner loop only counts. The
    // rear runs three words behind the front: a run reads what it wrote three draws before, in order.
    int front = ring.front, rear = ring.rear;
    while (count > 0) {
        int run = LAG_LONG - (front > rear ? front : rear);
        if (run > count)
            run = count;
        uint32_t *const adds_to = ring.word + front;
        const uint32_t *const added = ring.word + rear;
        for (int i = 0; i < run; i++)
            out[i] = (adds_to[i] += added[i]) >> 1;
        out += run;
        count -= run;
        front = front + run == LAG_LONG ? 0 : front + run;
        rear = rear + run == LAG_LONG ? 0 : rear + run;
    }
    ring.front = front;
    ring.rear = rear;
}

// The draws obey x[n] = x[n-3] + x[n-31], a linear recurrence whose polynomial is P = X^31 - X^28 - 1:
// with X^steps mod P = c[0] + c[1] X + ... + c[30] X^30, every draw steps later is the sum of c[k] times
// the draw k later, whatever the starting point. A resumed match can have drawn hundreds of thousands
// of times; X^steps takes a multiplication of polynomials per bit of steps instead of a step per draw.
typedef uint32_t Remainder[LAG_LONG];

// out = a times b mod P; the words wrap modulo 2^32 as the draws do.
static void multiply_mod_p(const Remainder a, const Remainder b, Remainder out)
{
    uint32_t product[2 * LAG_LONG - 1] = {};
    for (int i = 0; i < LAG_LONG; i++)
        for (int j = 0; j < LAG_LONG; j++)
            product[i + j] += a[i] * b[j];
    // X^k = X^(k-3) + X^(k-31) for k >= 31, from the top down so that what lands at 31 or above is
    // reduced in its turn.
    for (int k = 2 * LAG_LONG - 2; k >= LAG_LONG; k--) {
        product[k - LAG_SHORT] += product[k];
        product[k - LAG_LONG] += product[k];
    }
    for (int k = 0; k < LAG_LONG; k++)
        out[k] = product[k];
}

// The ring as it would be after steps more draws, without drawing them.
static void skip_draws(uint64_t steps)
{
    // X^steps mod P by squaring, from the highest bit set (1 squared is 1); a multiplication by X is a
    // shift.
    Remainder c = {1};
    int highest = 63;
    while (highest >= 0 && !((steps >> highest) & 1))
        highest--;
    for (int bit = highest; bit >= 0; bit--) {
        multiply_mod_p(c, c, c);
        if ((steps >> bit) & 1) {
            const uint32_t top = c[LAG_LONG - 1];
            for (int k = LAG_LONG - 1; k > 0; k--)
                c[k] = c[k - 1];
            c[0] = top;
            c[LAG_LONG - LAG_SHORT] += top;
        }
    }
    // The last 31 draws in order: the one at front is the oldest. Thirty more follow from them.
    uint32_t draws[2 * LAG_LONG - 1];
    for (int i = 0; i < LAG_LONG; i++)
        draws[i] = ring.word[(ring.front + i) % LAG_LONG];
    for (int i = LAG_LONG; i < 2 * LAG_LONG - 1; i++)
        draws[i] = draws[i - LAG_SHORT] + draws[i - LAG_LONG];
    // The ring's places move on by steps, and the last 31 draws then lie in the same order from front.
    const int moved = (int)(steps % LAG_LONG);
    ring.front = (ring.front + moved) % LAG_LONG;
    ring.rear = (ring.rear + moved) % LAG_LONG;
    for (int i = 0; i < LAG_LONG; i++) {
        uint32_t value = 0;
        for (int k = 0; k < LAG_LONG; k++)
            value += c[k] * draws[k + i];
        ring.word[(ring.front + i) % LAG_LONG] = value;
    }
}

void restore_dice(const Dice &saved)
{
    seed_ring(saved.seed);
    ring_seeded = true;
    skip_draws(saved.draws);
    dice = saved;
}
