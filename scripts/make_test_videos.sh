#!/usr/bin/env bash
# Writes the short sample videos the media player scene and the video tests play:
# a 2 s moving test pattern with a tone, small enough to keep in the repository.
# Needs the ffmpeg command line; the game itself only links FFmpeg's libraries.
set -euo pipefail
cd "$(dirname "$0")/../content/Resources/Videos"
ffmpeg -loglevel error -y -f lavfi -i "testsrc=size=320x180:rate=25:duration=2" \
  -f lavfi -i "sine=frequency=440:duration=2" -c:v mpeg4 -q:v 6 -c:a aac -b:a 48k -shortest sample.mp4
ffmpeg -loglevel error -y -f lavfi -i "smptebars=size=320x180:rate=25:duration=1" -c:v mpeg4 -q:v 6 bars.mp4
