#!/usr/bin/env bash
# Starts tallyo from the demo program folder BUILD_DIR/demo with the reader
# simulator on a pseudo-terminal as the configured COM port, loaded with a
# stack of generated cards. Stops the simulator when tallyo exits.
# Usage: scripts/demo.sh [BUILD_DIR]   (default: build, already built)
# Environment: DEMO_STACK (student, the default, answer-key or score: which
# cards the reader holds), DEMO_CARDS (default 40 student cards, 12
# answer-key cards, 16 score cards), DEMO_SEED (default 1), DEMO_FAULTS
# (share of faulty cards, default 0.15), DEMO_SCHOOL_KIND (0 middle school,
# 1 high school; used when varnel.cfg is created).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
bin=$build/bin
demo=$build/demo
for f in tallyo libvarnel.so cardgen reader-sim; do
  [ -e "$bin/$f" ] || { echo "demo: $bin/$f is missing; build first (scripts/run.sh)" >&2; exit 1; }
done

# The program folder is the folder of the executable, so tallyo, the driver
# library and the help page are copied (not linked) beside the configuration
# files.
mkdir -p "$demo"
cp -f "$bin/tallyo" "$bin/libvarnel.so" "$demo/"
for f in tallyo-help.html tallyo.chm; do
  if [ -e "$bin/$f" ]; then cp -f "$bin/$f" "$demo/"; fi
done
# The layout presets (and their card pictures where the build drew them), so
# the settings screen's automatic layout buttons find them.
if [ -d "$bin/카드설정파일" ]; then cp -rf "$bin/카드설정파일" "$demo/"; fi
"$bin/cardgen" demo-folder "$demo" --school-kind "${DEMO_SCHOOL_KIND:-0}"
stack=${DEMO_STACK:-student}
case $stack in
  student)
    "$bin/cardgen" stack --folder "$demo" --out "$demo/sample_cards.txt" \
      --count "${DEMO_CARDS:-40}" --seed "${DEMO_SEED:-1}" --faults "${DEMO_FAULTS:-0.15}" \
      --grade 1 --department 1 --subject 1
    ;;
  answer-key)
    "$bin/cardgen" answer-key-stack --folder "$demo" --out "$demo/sample_cards.txt" \
      --count "${DEMO_CARDS:-12}" --seed "${DEMO_SEED:-1}" --faults "${DEMO_FAULTS:-0.15}" \
      --grade 1 --department 1
    ;;
  score)
    "$bin/cardgen" score-stack --folder "$demo" --out "$demo/sample_cards.txt" \
      --count "${DEMO_CARDS:-16}" --seed "${DEMO_SEED:-1}" --faults "${DEMO_FAULTS:-0.15}" \
      --grade 1 --department 1 --subject 1 --per-class 30
    ;;
  *)
    echo "demo: DEMO_STACK is student, answer-key or score, not $stack" >&2
    exit 1
    ;;
esac

# Reader type, port and speed from CARD.CFG record 2 (bytes 300..302), so the
# simulator follows whatever the settings screen saved.
read -r type port speed < <(od -An -tu1 -j300 -N3 "$demo/CARD.CFG")
bauds=(9600 19200 38400)
baud=${bauds[$speed]:-38400}
com=$((port + 1))
device=$demo/COM$com

"$bin/reader-sim" --type "$type" --sheets "$demo/sample_cards.txt" --link "$device" \
  --baud "$baud" >/dev/null &
sim=$!
trap 'kill "$sim" 2>/dev/null; wait "$sim" 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "$device" ] && break; sleep 0.1; done
[ -e "$device" ] || { echo "demo: the reader simulator did not start" >&2; exit 1; }
export "VARNEL_COM$com=$(readlink -f "$device")"

cards=$(grep -c '^sheet' "$demo/sample_cards.txt")
if [ "$stack" = score ]; then
  cat <<TEXT
Demo: $cards score cards wait in the simulated reader (type $type, COM$com, $baud baud).
In tallyo choose "점수카드 읽기", grade 1, subject 01, and press " 카드 읽기";
some cards are faulty on purpose and raise questions. Save writes the student
scores file under $demo/VELMOR.
TEXT
elif [ "$stack" = answer-key ]; then
  cat <<TEXT
Demo: $cards answer-key cards wait in the simulated reader (type $type, COM$com, $baud baud).
In tallyo choose "정답카드 읽기", grade 1 (and department 1 at a high school),
and press " 카드 읽기"; some cards are faulty on purpose and raise questions.
Save writes the answer-key file under $demo/VELMOR.
TEXT
else
  cat <<TEXT
Demo: $cards student cards wait in the simulated reader (type $type, COM$com, $baud baud).
In tallyo choose "학생카드 읽기", grade 1, subject 01, and press " 카드 읽기";
some cards are faulty on purpose and raise questions. Save writes the student
answers file under $demo/VELMOR.
TEXT
fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  "$demo/tallyo"
else
  echo "demo: no display; running under xvfb-run (invisible)" >&2
  xvfb-run -a "$demo/tallyo"
fi
