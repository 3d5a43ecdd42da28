#!/usr/bin/env bash
# Tries the README's promise on a fresh machine: debootstraps a minimal Debian 12 root (variant
# minbase) from this machine's own apt source, clones the project into it, and there runs
# `xvfb-run scripts/run.sh` to the window's first paint and then `scripts/test.sh`, each from
# what the root had. Only xvfb-run (xvfb, xauth) is added by this script; everything else must
# come from the project's own set-up. The mounts are undone and the root removed at the end,
# whatever happens; the logs are kept in build/fresh-root/.
#
#   scripts/fresh_root_check.sh [--keep] [--root DIR]      (as root; takes a while)
#
# The clone is of the committed HEAD of this work tree: changes not committed are not tried.
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
release=bookworm
keep=false
root=
while (($#)); do
  case $1 in
    --keep) keep=true ;;
    --root) root=$2; shift ;;
    *) echo "usage: scripts/fresh_root_check.sh [--keep] [--root DIR]" >&2; exit 2 ;;
  esac
  shift
done
say() { echo "fresh root: $*"; }
[[ $(id -u) -eq 0 ]] || { echo "fresh root: debootstrap and chroot need root" >&2; exit 1; }
for tool in debootstrap git chroot mount umount; do
  command -v "$tool" >/dev/null || { echo "fresh root: $tool is not installed" >&2; exit 1; }
done

# The machine's own Debian sources for the release: deb822 stanzas (*.sources) and one-line
# entries (*.list) whose suite is the release or one of its own (-updates, -security).
sources() {
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f $file ]] || continue
    awk -v release="$release" '
      function flush() {
        if (stanza != "" && suites ~ ("(^| )" release "($|[ -])") && types ~ /(^| )deb($| )/)
          printf "%s\n", stanza
        stanza = ""; suites = ""; types = ""
      }
      /^[ \t]*$/ { flush(); next }
      /^#/ { next }
      { stanza = stanza $0 "\n" }
      /^Suites:/ { suites = $0; sub(/^Suites:[ \t]*/, "", suites) }
      /^Types:/ { types = $0; sub(/^Types:[ \t]*/, "", types) }
      END { flush() }' "$file"
  done
}
one_line_sources() {
  cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
    grep -E "^deb +(\[[^]]*\] +)?[^ ]+ +$release([ -]|$)" || true
}
mirror=$(sources | sed -n 's/^URIs:[ \t]*\([^ ]*\).*/\1/p' | head -n 1)
[[ -n $mirror ]] ||
  mirror=$(one_line_sources | sed -E 's/^deb +(\[[^]]*\] +)?([^ ]+) .*/\2/' | head -n 1)
[[ -n $mirror ]] || { echo "fresh root: no apt source for $release on this machine" >&2; exit 1; }

branch=$(git -C "$project" rev-parse --abbrev-ref HEAD)
commit=$(git -C "$project" rev-parse --short HEAD)
[[ -z $(git -C "$project" status --porcelain --untracked-files=no) ]] ||
  say "the work tree has changes not committed; the check tries $commit without them"

[[ -n $root ]] || root=$(mktemp -d /var/tmp/quintrell-fresh-root.XXXXXX)
mkdir -p "$root"
root=$(cd "$root" && pwd)
logs=$project/build/fresh-root
mkdir -p "$logs"
mounted=()

mounts_under_root() { awk -v r="$root" '$2 == r || index($2, r "/") == 1 { print $2 }' /proc/mounts; }
cleanup() {
  local status=$? point
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true
  done
  if [[ -d $root/root/quintrell/build/logs ]]; then cp -r "$root/root/quintrell/build/logs/." "$logs/"; fi
  # Nothing is removed while anything is still mounted in the root (its /dev is the machine's).
  if [[ -n $(mounts_under_root) ]]; then
    echo "fresh root: still mounted, so $root is kept:" >&2
    mounts_under_root >&2
  elif $keep; then
    say "the root is kept in $root"
  else
    rm -rf --one-file-system "$root"
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

begun=$SECONDS
say "debootstrap --variant=minbase $release from $mirror into $root"
debootstrap --variant=minbase "$release" "$root" "$mirror" >"$logs/debootstrap.log" 2>&1 ||
  { tail -n 30 "$logs/debootstrap.log" >&2; echo "fresh root: debootstrap failed" >&2; exit 1; }

# The machine's own sources for the release, updates and security included, in place of the
# one line debootstrap wrote.
rm -f "$root/etc/apt/sources.list"
sources >"$root/etc/apt/sources.list.d/machine.sources"
[[ -s $root/etc/apt/sources.list.d/machine.sources ]] || rm -f "$root/etc/apt/sources.list.d/machine.sources"
one_line_sources >"$root/etc/apt/sources.list.d/machine.list"
[[ -s $root/etc/apt/sources.list.d/machine.list ]] || rm -f "$root/etc/apt/sources.list.d/machine.list"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# As in a container: packages do not start services in the root.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"

for point in proc sys dev dev/pts dev/shm; do mkdir -p "$root/$point"; done
mount -t proc proc "$root/proc" && mounted+=("$root/proc")
mount -t sysfs sysfs "$root/sys" && mounted+=("$root/sys")
mount --bind /dev "$root/dev" && mounted+=("$root/dev")
mount --bind /dev/pts "$root/dev/pts" && mounted+=("$root/dev/pts")
mount -t tmpfs tmpfs "$root/dev/shm" && mounted+=("$root/dev/shm")

say "cloning $branch ($commit) into /root/quintrell"
git clone --quiet --no-hardlinks --branch "$branch" "$project" "$root/root/quintrell"
# The commit named above, even if the branch has moved on since.
git -C "$root/root/quintrell" reset --quiet --hard "$commit"

# in_root COMMAND: runs COMMAND (a shell line) in the project's clone, as root, with a clean
# environment and no display.
in_root() {
  chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/bash -c "cd /root/quintrell && $1"
}

say "installing xvfb-run (xvfb, xauth), the only scaffolding"
in_root 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends xvfb xauth' \
  >"$logs/scaffolding.log" 2>&1 ||
  { tail -n 30 "$logs/scaffolding.log" >&2; echo "fresh root: could not install xvfb" >&2; exit 1; }

say "xvfb-run scripts/run.sh --exit-after-first-paint"
run_begun=$SECONDS
status=0
in_root 'xvfb-run -a scripts/run.sh --exit-after-first-paint' >"$logs/run.log" 2>&1 || status=$?
if ((status != 0)); then
  tail -n 40 "$logs/run.log" >&2
  echo "fresh root: scripts/run.sh did not reach the window's first paint (exit $status)" >&2
  exit 1
fi
say "the window reached its first paint after $((SECONDS - run_begun)) s (log: $logs/run.log)"

say "scripts/test.sh"
status=0
in_root 'scripts/test.sh' 2>&1 | tee "$logs/test.log" || status=$?
stage_logs=("$root/root/quintrell/build/logs"/*.log "$logs/run.log" "$logs/test.log")
if grep -qs 'command not found' "${stage_logs[@]}"; then
  echo "fresh root: a stage ran a command that is not installed:" >&2
  grep -Hs 'command not found' "${stage_logs[@]}" >&2
  status=1
fi
if ((status != 0)); then
  echo "fresh root: scripts/test.sh FAILED on the fresh root" >&2
  exit 1
fi
say "scripts/run.sh and scripts/test.sh passed on a fresh $release root in $(( (SECONDS - begun) / 60 )) min"
