# Shared by the scripts that drive the real program from outside. Source it after setting
# `wine`, `stand_in` and `work`. It gives `fail`, `wait_for`, a game folder holding the stand-in
# game ($work/game), its log path ($log) and the configuration file of the prefix's Documents
# folder ($config, its folder created).
fail() { echo "FAIL: $*" >&2; exit 1; }
wait_for() {  # tries command...: one try a second
  local tries=$1; shift
  for _ in $(seq "$tries"); do "$@" >/dev/null 2>&1 && return 0; sleep 1; done
  return 1
}

rm -rf "$work"; mkdir -p "$work/game"
cp "$stand_in" "$work/game/UT3.exe"
log="$work/stand_in.log"

profile=$("$wine" cmd /c 'echo %USERPROFILE%' 2>/dev/null | tr -d '\r')
config_dir=$("$wine" winepath -u "$profile\\Documents\\My Games\\Unreal Tournament 3\\UTGame\\Config" 2>/dev/null)
mkdir -p "$config_dir"
config="$config_dir/UTEngine.ini"
