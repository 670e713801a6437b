# shellcheck shell=bash
# Statistics folders a player's machine should never hold but might, written at run time (never
# committed): source it, then call the functions with the folder to fill.

# A long benchmark series in one file: 67,826 ordinary charts, about 50 MB.
write_long_series() {  # folder
  awk 'BEGIN {
    for (i = 0; i < 67826; i++) {
      printf "Dumping FPS chart at %04d.%02d.%02d-%02d.%02d.%02d\r\n", 2009 + int(i / 20000), 1 + int(i / 1500) % 12,
        1 + int(i / 50) % 28, int(i / 3) % 24, i % 60, int(i / 7) % 60
      for (b = 0; b < 13; b++)
        printf "Bucket: %2d - %2d  Time: %5.2f  Frame: %5.2f\r\n", b * 5, b == 12 ? 999 : b * 5 + 5, (i + b) % 20, (i * b) % 20
      printf "%d frames collected over 60.02 seconds, disregarding 5.00 seconds for a %.2f FPS average, %.2f percent of time spent > 30 FPS\r\n",
        1000 + i % 5000, 20 + (i % 4000) / 100, (i % 10000) / 100
    }
  }' >"$1/DM-Series-FPS-PC.log"
}

# 50 MB of nothing but the first line of a chart.
write_header_flood() {  # folder
  yes 'Dumping FPS chart at 2008.01.15-20.31.07' | head -c 50000000 >"$1/DM-Flood-FPS-PC.log" || true
}

# Nine files of 255 MiB of zeros that take no room on the disk.
write_sparse_files() {  # folder
  local i
  for i in 1 2 3 4 5 6 7 8 9; do truncate -s 255M "$1/DM-Sparse$i-FPS-PC.log"; done
}

# Two charts of 100,000 buckets each, newer than any other chart here.
write_wide_charts() {  # folder
  awk 'BEGIN {
    for (c = 1; c <= 2; c++) {
      printf "Dumping FPS chart at 2030.01.%02d-12.00.00\r\n", c
      for (b = 0; b < 100000; b++) printf "Bucket: %d - %d  Time: 0.00  Frame: 0.00\r\n", b, b + 1
      printf "1000 frames collected over 60.00 seconds, disregarding 5.00 seconds for a %d.00 FPS average\r\n", 30 + c
    }
  }' >"$1/DM-Wide-FPS-PC.log"
}

# A run journal of LINES launches of DM-Deck, about 130 bytes each (1,000,000: about 130 MB), every
# 150 s from 2026 on in months of 28 days, then one launch of DM-Journal in 1920x1200 after all of
# them, whose chart DM-Journal-FPS-PC.log holds: the newest run, and the only one with a chart.
write_long_journal() {  # folder lines
  awk -v lines="$2" 'BEGIN {
    printf "launch time,version,level entry,map,mode,bots,seconds,resolution,sound,window,DX10,texture detail,level detail,custom detail,command line\r\n"
    for (i = 0; i <= lines; i++) {
      s = i * 150; day = int(s / 86400)
      printf "%04d-%02d-%02dT%02d:%02d:%02d+01:00,", 2026 + int(day / 336), 1 + int(day / 28) % 12, 1 + day % 28,
        int(s / 3600) % 24, int(s / 60) % 60, s % 60
      if (i < lines) printf "0.2.0.45,DM-Deck_bot,DM-Deck,bot match,12,60,1024x768,off,windowed,off,%d,3,,DM-Deck?numplay=12 -seconds=60\r\n", 1 + i % 5
      else printf "0.2.0.45,DM-Journal_bot,DM-Journal,bot match,12,60,1920x1200,off,windowed,off,5,3,,DM-Journal?numplay=12 -seconds=60\r\n"
    }
    s = lines * 150 + 65; day = int(s / 86400)
    chart = sprintf("Dumping FPS chart at %04d.%02d.%02d-%02d.%02d.%02d\r\n", 2026 + int(day / 336), 1 + int(day / 28) % 12,
      1 + day % 28, int(s / 3600) % 24, int(s / 60) % 60, s % 60)
    for (b = 0; b < 13; b++) chart = chart sprintf("Bucket: %2d - %2d  Time: %5.2f  Frame: %5.2f\r\n", b * 5, b == 12 ? 999 : b * 5 + 5, b == 6 ? 88 : 1, b == 6 ? 88 : 1)
    chart = chart "2400 frames collected over 60.00 seconds, disregarding 5.00 seconds for a 40.00 FPS average\r\n"
    printf "%s", chart >"/dev/stderr"
  }' >"$1/Vantrel runs.csv" 2>"$1/DM-Journal-FPS-PC.log"
}
