#!/bin/bash
# Prints the program's reports through a real print system and checks what
# comes out: a CUPS queue that writes PDF files (cups-pdf) is set up on this
# machine, the career and season standings and a season's score book are
# printed through it on A4 and on Letter paper, each PDF is checked (paper,
# pages, lines per page, the heading inside the printable border), and a
# queue that rejects jobs must give the program's message and no PDF.
#
#   tools/check_printing.sh [BUILD_DIR]     (as root; installs what is missing)
#
# It leaves the queue SkvPDF in place and makes it the default printer only
# while it runs.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
QUEUE=SkvPDF
OUT=${HOME}/PDF
failures=0

say() { printf '%s\n' "$*"; }
fail() { say "FAIL: $*"; failures=$((failures + 1)); }

# What the check needs: the print system, its PDF printer and the PDF tools.
missing=""
for p in cups printer-driver-cups-pdf poppler-utils; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    say "installing:$missing"
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing >/dev/null
fi
if ! pgrep -x cupsd >/dev/null; then
    /usr/sbin/cupsd
    for _ in $(seq 50); do lpstat -r 2>/dev/null | grep -q "is running" && break; sleep 0.1; done
fi

cmake --build "$BUILD" --target print_check -j "$(nproc)" >/dev/null
TOOL="$BUILD/tools/print_check"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"; [ -n "${OLD_DEFAULT:-}" ] && lpadmin -d "$OLD_DEFAULT" 2>/dev/null || true' EXIT
"$TOOL" generate "$WORK/history.mdb" 2>/dev/null

OLD_DEFAULT=$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
lpadmin -p "$QUEUE" -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -E 2>/dev/null
lpadmin -d "$QUEUE"
cupsaccept "$QUEUE"
mkdir -p "$OUT"

# The newest PDF that appears in the output folder after the marker file.
wait_for_pdf() {
    local marker=$1
    for _ in $(seq 100); do
        local f
        f=$(find "$OUT" -name '*.pdf' -newer "$marker" -printf '%T@ %p\n' 2>/dev/null | sort -n | tail -1 | cut -d' ' -f2-)
        if [ -n "$f" ] && [ -s "$f" ] && ! lpstat -o "$QUEUE" 2>/dev/null | grep -q .; then
            printf '%s' "$f"
            return 0
        fi
        sleep 0.2
    done
    return 1
}

# Prints one report on the given paper and checks its PDF.
check_report() {
    local paper=$1 report=$2 season=$3 points_w=$4 points_h=$5
    lpadmin -p "$QUEUE" -o "PageSize-default=$paper"
    local marker="$WORK/marker"
    touch "$marker"
    sleep 1
    local output
    if ! output=$("$TOOL" "$WORK/history.mdb" "$report" "$season" 2>/dev/null); then
        fail "$report on $paper: not printed: $output"
        return
    fi
    local lines
    lines=$(printf '%s\n' "$output" | sed -n 's/^lines //p')
    local pdf
    if ! pdf=$(wait_for_pdf "$marker"); then
        fail "$report on $paper: no PDF came out"
        return
    fi
    local size pages
    size=$(pdfinfo "$pdf" | sed -n 's/^Page size: *//p')
    pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
    case "$size" in
        "$points_w x $points_h pts"*) ;;
        *) fail "$report on $paper: page size $size" ;;
    esac
    # Lines per page as the print shows them (the text layer keeps the lines
    # even where the PDF printer drops the characters' names), and where the
    # first line sits: inside the 15 mm margin, never in a printer's border.
    local per_page="" total=0 page
    for page in $(seq 1 "$pages"); do
        local n
        n=$(pdftotext -layout -f "$page" -l "$page" "$pdf" - | sed '/^[[:space:]]*$/d' | grep -vc $'^\f' || true)
        per_page="$per_page $n"
        total=$((total + n))
    done
    local top
    top=$(pdftotext -bbox -f 1 -l 1 "$pdf" - | sed -n 's/.*yMin="\([0-9.]*\)".*/\1/p' | sort -n | head -1)
    local top_mm
    top_mm=$(awk -v y="$top" 'BEGIN { printf "%.1f", y * 25.4 / 72 }')
    say "$report on $paper: $pages pages of $size, lines per page:$per_page (report $lines lines), first line ${top_mm} mm from the top"
    [ "$total" -ge "$lines" ] || fail "$report on $paper: $total lines printed of $lines"
    awk -v t="$top_mm" 'BEGIN { exit !(t >= 10) }' || fail "$report on $paper: the heading is ${top_mm} mm from the top edge"
    # Every page but the last is full.
    local first_full
    first_full=$(printf '%s' "$per_page" | awk '{ print $1 }')
    printf '%s' "$per_page" | awk -v f="$first_full" '{ for (i = 1; i < NF; i++) if ($i != f) exit 1 }' \
        || fail "$report on $paper: pages not equally full:$per_page"
}

for paper in A4 Letter; do
    if [ "$paper" = A4 ]; then w=595; h=842; else w=612; h=792; fi
    check_report "$paper" standings-career 1 $w $h
    check_report "$paper" standings-season 1 $w $h
    check_report "$paper" scorebook-season 1 $w $h
done

# A queue that rejects jobs: the program says it could not print, and nothing comes out.
lpadmin -p "$QUEUE" -o PageSize-default=A4
cupsreject "$QUEUE"
touch "$WORK/marker"
sleep 1
if output=$("$TOOL" "$WORK/history.mdb" scorebook-season 1 2>/dev/null); then
    fail "a rejecting queue printed: $output"
else
    if printf '%s\n' "$output" | grep -q "^message 印刷できませんでした。$"; then
        say "rejecting queue: the program said 印刷できませんでした。"
    else
        fail "rejecting queue: $output"
    fi
fi
sleep 2
[ -z "$(find "$OUT" -name '*.pdf' -newer "$WORK/marker")" ] || fail "a rejecting queue still gave a PDF"
cupsaccept "$QUEUE"

if [ "$failures" -eq 0 ]; then
    say "printing: all checks passed"
else
    say "printing: $failures checks failed"
    exit 1
fi
