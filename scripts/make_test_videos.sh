#!/usr/bin/env bash
# Writes the short sample videos the media player scene and the video tests play: moving test
# patterns with a tone, small enough to keep in the repository; and, for the video tests only, a
# clip without sound and one whose sound is damaged (every byte of its sound packets scrambled).
# Needs the ffmpeg command line; the game itself only links FFmpeg's libraries.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root/content/Resources/Videos"
ffmpeg -loglevel error -y -f lavfi -i "testsrc=size=320x180:rate=25:duration=2" \
  -f lavfi -i "sine=frequency=440:duration=2" -c:v mpeg4 -q:v 6 -c:a aac -b:a 48k -shortest sample.mp4
ffmpeg -loglevel error -y -f lavfi -i "smptebars=size=320x180:rate=25:duration=1" \
  -f lavfi -i "sine=frequency=660:duration=1" -c:v mpeg4 -q:v 6 -c:a aac -ac 1 -b:a 32k -shortest bars.mp4
mkdir -p "$root/tests/engine/media/clips"
cd "$root/tests/engine/media/clips"
ffmpeg -loglevel error -y -f lavfi -i "testsrc=size=64x36:rate=25:duration=1" -c:v mpeg4 -q:v 8 silent.mp4
ffmpeg -loglevel error -y -f lavfi -i "testsrc=size=64x36:rate=25:duration=1" \
  -f lavfi -i "sine=frequency=440:duration=1" -c:v mpeg4 -q:v 8 -c:a aac -b:a 32k -bsf:a noise=amount=1 \
  -shortest damaged_sound.mp4
