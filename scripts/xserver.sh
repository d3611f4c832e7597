# Sourced by scripts that need an X server of their own: starts a private Xvfb, points
# DISPLAY and Qt at it, and stops it when the script ends.
display=:$(( 300 + RANDOM % 600 ))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xserver=$!
trap 'kill $xserver 2>/dev/null' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY=$display QT_QPA_PLATFORM=xcb
