#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Proves the README's promise on an empty Debian 12 and an empty Debian 13:
# for each, a minimal root (debootstrap --variant=minbase) gets a clean copy
# of this checkout and runs scripts/run.sh as root there, which installs the
# packages, builds and starts the program against a virtual X server of this
# stage, whose window must come up. Then the developers' tree is built there
# with the release's own compiler and Qt, every warning an error, and its Qt
# Test suites run in it. On Debian 12 another process holds dpkg's lock
# when the run command starts, as unattended upgrades or a software centre
# do on a fresh desktop, and the run command must say that it waits for it,
# wait, and go on once it is free. A machine that happens to have a package the
# scripts forget to install cannot hide it here, and a warning that only a
# newer compiler or Qt gives fails here, while it does not stop the run
# command.
#
# Each bare root is cached as a tarball in ~/.cache/zorvik (outside the work
# tree), keyed by the archive, the release and debootstrap's version; the
# project's packages are installed anew on every run. Both come from the
# archive this machine's own release comes from. Logs and a picture of each
# window are left in build-fresh/<release>/. Needs root, or sudo without a
# password; without either it says so and exits 77, which the test command
# counts as skipped.
#
# The test command's stage "fresh machine". Run alone, from anywhere:
#     bash tests/fresh/run.sh
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"

if [ "$(id -u)" -ne 0 ]; then
    if sudo -n true 2>/dev/null; then
        exec sudo -n bash "$0" "$@"
    fi
    echo "Fresh machine: skipped: debootstrap and chroot need root or sudo without a password"
    exit 77
fi

# The releases a newcomer may install today, by codename and number.
readonly RELEASES=(bookworm:12 trixie:13) VARIANT=minbase
# Installing the packages and building everything takes some minutes on two
# cores; a stuck run fails instead of hanging CI.
readonly WINDOW_TIMEOUT=2400 TEST_TIMEOUT=1800
# The release whose run command meets a locked dpkg, and how long the lock is
# held on after it says that it waits. One release is enough: the wait adds
# its seconds to that release's run.
readonly LOCKED_SUITE=bookworm LOCK_HOLD=15

# python3-minimal: the host's process holding the root's dpkg lock.
zorvik_install debootstrap xvfb xauth xdotool imagemagick python3-minimal

# Both releases at once, each in a run of this script of its own (its
# argument is the release, codename:number) on a virtual X server of its
# own: one's downloads and unpacking overlap the other's compiling, and one
# that fails leaves the other to run. Their reports follow one another.
if [ $# -eq 0 ]; then
    rm -rf "$ZORVIK_ROOT/build-fresh"
    pids=()
    for release in "${RELEASES[@]}"; do
        logs="$ZORVIK_ROOT/build-fresh/${release%%:*}"
        mkdir -p "$logs"
        bash "$0" "$release" >"$logs/report.txt" 2>&1 &
        pids+=("$!")
        # xvfb-run takes the first display number without a server; the
        # next release starts once this one's server holds its number.
        for ((i = 0; i < 300; i++)); do
            [ -s "$logs/display" ] || ! kill -0 "${pids[-1]}" 2>/dev/null && break
            sleep 0.2
        done
    done
    status=0
    for i in "${!RELEASES[@]}"; do
        wait "${pids[$i]}" || status=1
        cat "$ZORVIK_ROOT/build-fresh/${RELEASES[$i]%%:*}/report.txt"
    done
    ((status == 0)) || exit 1
    echo "Fresh machine: the README's run command and the developers' suites passed on a bare Debian 12 and 13"
    exit 0
fi
zorvik_rerun_in xvfb "$@"
suite=${1%%:*} number=${1#*:}
logs="$ZORVIK_ROOT/build-fresh/$suite"
mkdir -p "$logs"
echo "$DISPLAY" >"$logs/display"
cache=$ZORVIK_CACHE
mkdir -p "$cache"

# The machine's own Debian archive: the first URI its apt sources give for
# its own release, in one-line or deb822 form. Every release is taken from it.
host_suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
mirror=$(
    {
        cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null \
            | awk -v suite="$host_suite" '$1 == "deb" { s = ($2 ~ /^\[/) ? 4 : 3; u = s - 1; if ($s == suite) print $u }'
        cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk -v suite="$host_suite" 'BEGIN { RS = "" } {
            if ($0 ~ /(^|\n)Enabled:[ \t]*no/ || $0 !~ /(^|\n)Types:[^\n]*deb([ \t]|\n|$)/) next
            if ($0 !~ ("(^|\n)Suites:[^\n]*[ \t]" suite "([ \t]|\n|$)")) next
            if (match($0, /(^|\n)URIs:[ \t]*[^ \t\n]+/)) { u = substr($0, RSTART, RLENGTH); sub(/.*URIs:[ \t]*/, "", u); print u }
        }'
    } | head -n 1
)
[ -n "$mirror" ] || { echo "Fresh machine: FAILED: no Debian $host_suite archive in this machine's apt sources"; exit 1; }

work=$(mktemp -d /var/tmp/zorvik-fresh.XXXXXX)
root="$work/root"
program_pid= locker_pid=

# Every process still running in the root, then every mount below it, last
# first; the folder is removed only when nothing is mounted below it any
# more, and never across a file system boundary, so that a mount that would
# not go can never take the machine's /dev or /proc with it.
cleanup() {
    local pid mounts
    [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
    [ -z "$locker_pid" ] || kill "$locker_pid" 2>/dev/null || true
    for pid in /proc/[0-9]*; do
        [ "$(readlink "$pid/root" 2>/dev/null)" = "$root" ] && kill -9 "${pid#/proc/}" 2>/dev/null
    done
    mounts=$(awk -v root="$root" '$2 == root || index($2, root "/") == 1 { print $2 }' /proc/mounts | sort -r)
    for mount in $mounts; do umount -l "$mount" 2>/dev/null || true; done
    if awk -v root="$root" '$2 == root || index($2, root "/") == 1 { found = 1 } END { exit !found }' /proc/mounts; then
        echo "Fresh machine: $root still has mounts; left in place" >&2
    else
        rm -rf --one-file-system "$work"
    fi
}
trap cleanup EXIT

fail() {
    echo "Fresh machine: Debian $number FAILED: $*"
    for file in "$logs"/*.log; do
        [ -s "$file" ] && { echo "--- last lines of ${file##*/}:"; tail -n 40 "$file"; }
    done
    exit 1
}

# The bare root, made once for this archive, release and debootstrap.
started=$SECONDS
key=$(printf '%s\n' "$mirror" "$suite" "$VARIANT" "$(dpkg --print-architecture)" \
    "$(dpkg-query -W -f='${Version}' debootstrap)" | sha256sum | cut -c1-16)
tarball="$cache/debian-$suite-$VARIANT-$key.tar.gz"
if [ -f "$tarball" ]; then
    echo "Bare Debian $number root from the cache: $tarball"
else
    echo "Making a bare Debian $number root: debootstrap --variant=$VARIANT $suite from $mirror"
    debootstrap --variant="$VARIANT" "$suite" "$root" "$mirror" >"$logs/debootstrap.log" 2>&1 \
        || fail "debootstrap did not finish"
    tar -C "$root" --numeric-owner -czf "$tarball.part" . && mv "$tarball.part" "$tarball"
    rm -rf --one-file-system "$root"
fi
mkdir -p "$root"
tar -C "$root" --numeric-owner -xpzf "$tarball"
echo "Debian $number: bare root ready in $((SECONDS - started)) s"

# What a new machine here is given: the same archive and apt settings (this
# machine's entries of its own release, named for the root's, and the
# settings of how to reach them), a resolver, and no services started by
# package installs.
mkdir -p "$root/etc/apt/sources.list.d" "$root/etc/apt/apt.conf.d"
# debootstrap's own list names the same archive; apt would warn of every
# entry twice.
rm -f "$root/etc/apt/sources.list"
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && grep -qw "$host_suite" "$file" && sed "s/\b$host_suite\b/$suite/g" "$file" >"$root$file"
done
# The machine's own settings only: a package's file would meet that
# package's own copy, and dpkg would stop to ask which to keep.
for file in /etc/apt/apt.conf.d/*; do
    [ -f "$file" ] && grep -q '^Acquire::' "$file" && ! dpkg-query -S "$file" >/dev/null 2>&1 \
        && cp "$file" "$root/etc/apt/apt.conf.d/"
done
cp /etc/resolv.conf "$root/etc/resolv.conf"
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
# A root thrown away after the run need not survive a power cut: dpkg skips
# its syncs, as it does on this machine and in Debian's container images.
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/unsafe-io"

# A clean copy of the checkout as it stands: the files git tracks and the new
# ones it does not ignore, without any build tree.
mkdir -p "$root/root/zorvik"
(cd "$ZORVIK_ROOT" && git ls-files -z --cached --others --exclude-standard \
    | while IFS= read -r -d '' file; do [ -f "$file" ] && printf '%s\0' "$file"; done \
    | tar --null -T - -cf -) | tar -C "$root/root/zorvik" -xf -

mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --rbind /dev "$root/dev"
mount --make-rslave "$root/dev"

# The X server is this stage's, outside the root; the program reaches it
# through its socket, as a program on a pupil's desktop does, with the
# server's key in root's home there.
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
cp "$XAUTHORITY" "$root/root/.Xauthority"

# In the checkout there, with a root login's environment and nothing of
# this machine's.
in_root() {
    chroot "$root" /usr/bin/env -i -C /root/zorvik HOME=/root LANG=C.UTF-8 TERM=dumb DISPLAY="$DISPLAY" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

# dpkg's locks are fcntl locks on the files' inodes, so a process here that
# holds them stops apt in the root as another package manager there would.
# Held from before the run command starts until it has said that it waits,
# and LOCK_HOLD seconds more, while apt waits.
if [ "$suite" = "$LOCKED_SUITE" ]; then
    /usr/bin/python3 -c '
import fcntl, sys, time
files = [open(name, "a") for name in sys.argv[1:]]
for file in files:
    fcntl.lockf(file, fcntl.LOCK_EX | fcntl.LOCK_NB)
print("locked", flush=True)
time.sleep(3600)' "$root/var/lib/dpkg/lock-frontend" "$root/var/lib/dpkg/lock" >"$logs/locker.txt" 2>&1 &
    locker_pid=$!
    for ((i = 0; i < 50; i++)); do
        grep -qx locked "$logs/locker.txt" || ! kill -0 "$locker_pid" 2>/dev/null && break
        sleep 0.2
    done
    grep -qx locked "$logs/locker.txt" || fail "could not lock the root's dpkg: $(cat "$logs/locker.txt")"
fi

# The README's first command, exactly: it installs, builds, then becomes the
# program.
started=$SECONDS
in_root bash scripts/run.sh >"$logs/run.log" 2>&1 &
program_pid=$!
if [ -n "$locker_pid" ]; then
    waiting="Waiting for another package manager to finish (/var/lib/dpkg/lock-frontend is locked by process $locker_pid: python3)"
    for ((i = 0; i < WINDOW_TIMEOUT * 5; i++)); do
        grep -qF "$waiting" "$logs/run.log" || ! kill -0 "$program_pid" 2>/dev/null && break
        sleep 0.2
    done
    grep -qF "$waiting" "$logs/run.log" || fail "scripts/run.sh did not say that it waits for dpkg's lock"
    sleep "$LOCK_HOLD"
    kill -0 "$program_pid" 2>/dev/null || fail "scripts/run.sh ended while dpkg was locked, instead of waiting"
    kill "$locker_pid"
    wait "$locker_pid" || true
    locker_pid=
    echo "Debian $number: scripts/run.sh said that it waits for dpkg's lock, held by another process," \
        "and waited $LOCK_HOLD s for it"
fi
window=$(zorvik_wait_window '^Zorvik$' "$program_pid" "$WINDOW_TIMEOUT" 2>&1) \
    || fail "scripts/run.sh $window"
echo "Debian $number: scripts/run.sh installed, built and showed the window in $((SECONDS - started)) s"
# The first tasks are drawn on the window's first activation; then a picture.
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 1
import -window "$window" "$logs/window.png" 2>/dev/null || true
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/ *Geometry: //p')
echo "Debian $number: window 'Zorvik', $geometry; picture: $logs/window.png"
kill "$program_pid"
zorvik_wait_exit "$program_pid" 30 || fail "the program did not end on SIGTERM"
program_pid=

# The developers' tree with the release's compiler and Qt, where a warning
# fails the build, and its Qt Test suites; the checks of the sources need
# tools that only the test command installs.
started=$SECONDS
if ! in_root timeout "$TEST_TIMEOUT" sh -c 'cmake --preset dev && cmake --build --preset dev --parallel "$1" \
        && ctest --preset dev -L "quick|window" --parallel "$1"' sh "$(nproc)" >"$logs/dev.log" 2>&1; then
    fail "the developers' tree did not build without a warning, or its suites failed"
fi
tail -n 3 "$logs/dev.log"
echo "Debian $number: the developers' tree built without a warning and its suites passed" \
    "in $((SECONDS - started)) s"
echo "Debian $number: $SECONDS s in all"
