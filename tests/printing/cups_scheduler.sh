#!/usr/bin/env bash
# A private CUPS scheduler for the printing tests: its own folders, a socket of its own and two
# printers whose backend keeps each job as a file. Names sort differently than CUPS lists them.
#   cups_scheduler.sh start DIR   prints the socket path once the printers are ready
#   cups_scheduler.sh stop DIR
set -euo pipefail
cmd=$1
dir=$2
if [ "$cmd" = stop ]; then
  [ -f "$dir/cupsd.pid" ] && kill "$(cat "$dir/cupsd.pid")" 2>/dev/null || true
  exit 0
fi
mkdir -p "$dir"/{conf,spool,cache,state,log,out,run,bin/backend}
# The scheduler's helpers are the system's; the one backend is ours.
ln -sfn /usr/lib/cups/daemon "$dir/bin/daemon"
ln -sfn /usr/lib/cups/filter "$dir/bin/filter"
cat > "$dir/bin/backend/capture" <<'BACKEND'
#!/bin/sh
# No arguments: tell the scheduler what this backend is.
[ $# -eq 0 ] && { echo 'file capture "Capture" "Keeps each job as a file"'; exit 0; }
out=${DEVICE_URI#capture:}
if [ -n "$6" ]; then cat "$6" > "$out.part"; else cat > "$out.part"; fi && mv "$out.part" "$out"
BACKEND
chmod 0755 "$dir/bin/backend/capture"
chmod 0777 "$dir/out"
sock=$dir/run/cups.sock
cat > "$dir/conf/cupsd.conf" <<CONF
Listen $sock
LogLevel warn
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
cat > "$dir/conf/cups-files.conf" <<CONF
ServerRoot $dir/conf
ServerBin $dir/bin
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/spool
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
SystemGroup $(id -gn)
CONF
# As root the scheduler runs its filters and backends as lp; as another user, as that user.
if [ "$(id -u)" -ne 0 ]; then
  printf 'User %s\nGroup %s\n' "$(id -un)" "$(id -gn)" >> "$dir/conf/cups-files.conf"
fi
chmod 0755 "$dir" "$dir/spool" "$dir/cache" "$dir/state"
cupsd -f -c "$dir/conf/cupsd.conf" -s "$dir/conf/cups-files.conf" > "$dir/log/cupsd.out" 2>&1 &
echo $! > "$dir/cupsd.pid"
for _ in $(seq 100); do [ -S "$sock" ] && break; sleep 0.1; done
[ -S "$sock" ] || { cat "$dir/log/"* >&2; exit 1; }
export CUPS_SERVER=$sock
# CUPS lists these as alpha, Zeta; a sorted list shows Zeta first.
for printer in Zeta alpha; do
  lpadmin -p "$printer" -E -v "capture:$dir/out/$printer.pdf" -m raw 2>/dev/null
done
lpadmin -d alpha
echo "$sock"
