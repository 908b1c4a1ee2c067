#!/bin/sh
# Runs a command as if in a session of its own: private_home.sh COMMAND [ARGUMENT...]
# HOME and the XDG folders point into a fresh folder, and a session bus of its
# own runs for the command, so that nothing the program, Qt, the sound library,
# PulseAudio's client or D-Bus keeps for the user (caches, cookies, the
# journal's state folder, an autolaunched bus) lands in the real home. The
# folder and the bus go away with the command.
set -u
home=$(mktemp -d "${TMPDIR:-/tmp}/kelvor-home.XXXXXX") || exit 1
trap 'rm -rf "$home"' EXIT
trap 'exit 1' HUP INT TERM
HOME=$home
XDG_CONFIG_HOME=$home/.config
XDG_CACHE_HOME=$home/.cache
XDG_DATA_HOME=$home/.local/share
XDG_STATE_HOME=$home/.local/state
export HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME
unset DBUS_SESSION_BUS_ADDRESS
# The desktop's session bus, with its socket in the private folder.
cat >"$home/session-bus.conf" <<CONFIGURATION
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>unix:dir=$home</listen>
  <auth>EXTERNAL</auth>
  <standard_session_servicedirs/>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONFIGURATION
dbus-run-session --config-file="$home/session-bus.conf" -- "$@"
