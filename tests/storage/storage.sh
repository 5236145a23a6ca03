#!/usr/bin/env bash
# storage.sh BUILD_FOLDER CASE: a middle save played on a data folder that refuses to be written. The game plays on,
# logs why it cannot save and raises no exception, and the next start on a sound folder has the save from before.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
data=$scratch/data

fail() {
    echo "FAILED: $*"
    exit 1
}

drive() { restricted "$build/vellmor-drive" --data "$data" --seed 1 --now "$@"; }
saved() { printf 'get Hero/Lv\nget Hero/Mastered Talents\nget Map/Stage/ClearedStages\n' | drive 2026-01-05T12:30:00; }

# restricted COMMAND...: runs the command on the folder as the case has it, once `refusing` is set.
refusing=''
restricted() {
    [[ -n $refusing ]] || {
        "$@"
        return
    }
    case $case in
    ReadOnlyFolder)
        if ((EUID != 0)); then
            chmod -R a-w "$data"
            "$@"
            chmod -R u+w "$data"
        elif unshare -m --propagation private true 2>/dev/null; then
            # The superuser writes through any file mode, so the folder is mounted read-only where only he sees it.
            unshare -m --propagation private bash -c \
                'mount --bind "$1" "$1" && mount -o remount,ro,bind "$1" && exec "${@:2}"' _ "$data" "$@"
        else
            echo "No way to make a folder read-only here"
            exit 77
        fi
        ;;
    FileSizeLimit) (ulimit -f 8 && "$@") ;; # in blocks of 1024 bytes: half a save
    *) fail "no case $case" ;;
    esac
}

case=$2
printf 'tap TitlePageUiController.newGameBtn\nwait 3\nskip 0.3\nwait 2\n' | drive 2026-01-05T12:00:00 >/dev/null
before=$(saved)
[[ $before == *'"value":'[1-9]* && $before != *null* ]] || fail "no middle save: $before"
cp "$data/SaveFile.es3" "$scratch/before.es3"

refusing=yes
printf 'tap TitlePageUiController.continueBtn\nwait 40\nbackground 3600\nwait 35\nlog\n' |
    drive 2026-01-05T13:00:00 >"$scratch/played" || fail "status $? while saving was refused"
refusing=''
log=$(tail -1 "$scratch/played")
[[ $log == *'"text":"SaveError: '* ]] || fail "no reason given: $log"
[[ $log != *'"text":"Exception'* ]] || fail "an exception escaped: $log"
cmp -s "$data/SaveFile.es3" "$scratch/before.es3" || fail "the save file changed"
[[ $(saved) == "$before" ]] || fail "the next start has $(saved) in place of $before"
echo "The save was kept."
