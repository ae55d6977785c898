#!/usr/bin/env bash
# Soaks the engine: tolvanda-sim --check over every player count, target, rule set, seat-0 policy and
# level, and sums the violations and stuck matches (both must be 0).
# usage: tools/soak.sh [total matches, default 100000] [simulator, default build/tools/tolvanda-sim]
# SOAK_LEVELS chooses the levels (default "normal expert"): an Experto match costs some twenty Normal
# ones, so a long run can give each level its own share of the matches. SOAK_SEAT0 chooses seat 0's
# policies (default all four: "capture lay normal expert") the same way.
set -euo pipefail
cd "$(dirname "$0")/.."

# Levels of the computer players, for every seat but seat 0.
read -r -a LEVELS <<<"${SOAK_LEVELS:-normal expert}"
# What plays seat 0: the rules' two fixed policies, or a computer player of either level.
read -r -a SEAT0_POLICIES <<<"${SOAK_SEAT0:-capture lay normal expert}"
PLAYERS=(2 3 4)
TARGETS=(11 21 31)
RULES=(0 1 2)

total=${1:-100000}
sim=${2:-build/tools/tolvanda-sim}
settings=$(( ${#LEVELS[@]} * ${#SEAT0_POLICIES[@]} * ${#PLAYERS[@]} * ${#TARGETS[@]} * ${#RULES[@]} ))
per_setting=$(( (total + settings - 1) / settings ))

matches=0 violations=0 stuck=0 seed=1
started=$(date +%s.%N)
for level in "${LEVELS[@]}"; do
    for seat0 in "${SEAT0_POLICIES[@]}"; do
        for players in "${PLAYERS[@]}"; do
            for target in "${TARGETS[@]}"; do
                for rules in "${RULES[@]}"; do
                    seed=$((seed + 1))
                    status=0
                    out=$("$sim" --check --seed "$seed" --players "$players" --target "$target" --rules "$rules" \
                        --seat0 "$seat0" --level "$level" --matches "$per_setting" 2>&1) || status=$?
                    if [ "$status" -eq 3 ]; then
                        violations=$((violations + 1))
                        echo "violation (level $level, seat0 $seat0, $players players, target $target," \
                            "rules $rules, seed $seed): $out"
                        continue
                    elif [ "$status" -ne 0 ]; then
                        echo "tolvanda-sim failed with status $status: $out" >&2
                        exit 1
                    fi
                    matches=$((matches + per_setting))
                    stuck=$((stuck + $(echo "$out" | sed -n 's/^stuck //p')))
                done
            done
        done
    done
done
elapsed=$(awk -v from="$started" -v to="$(date +%s.%N)" 'BEGIN { printf "%.1f", to - from }')
echo "matches $matches settings $settings violations $violations stuck $stuck elapsed ${elapsed} s"
[ "$violations" -eq 0 ] && [ "$stuck" -eq 0 ]
