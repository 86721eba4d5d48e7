# Derived pictures, made from a rendered PNG rather than drawn twice. Sourced by tools/build_art.sh.

# Near-black at half alpha, softened a little so it sits under the girl as a drop shadow.
SHADOW_RGB="#0a0818"
SHADOW_ALPHA="0.5"
# How far the pale ("_white") version is pushed toward white: the uncleared look.
WHITE_AMOUNT="70%"

# derive KIND SOURCE_PNG TARGET_PNG
derive() {
  local kind="$1" src="$2" dst="$3"
  case "$kind" in
    shadow)
      convert "$src" -fill "$SHADOW_RGB" -colorize 100 \
        -channel A -blur 0x1.5 -evaluate multiply "$SHADOW_ALPHA" +channel -strip "PNG32:$dst"
      ;;
    white)
      convert "$src" -fill white -colorize "$WHITE_AMOUNT" -strip "PNG32:$dst"
      ;;
    grey)
      convert "$src" -modulate 100,0 -strip "PNG32:$dst"
      ;;
    *)
      echo "build_art: unknown variant '$kind' for $src" >&2
      return 1
      ;;
  esac
}
