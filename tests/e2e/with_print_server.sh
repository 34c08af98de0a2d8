#!/usr/bin/env bash
# Runs a command against a private CUPS scheduler with one PDF printer "PDF", the default,
# stopped afterwards. The command finds the scheduler's process id in QUORVANE_TEST_CUPSD_PID
# and its spool folder in QUORVANE_TEST_CUPS_SPOOL.
#   with_print_server.sh COMMAND [ARGS...]   (exits 77, skipped, without the server programs)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export PATH=$PATH:/usr/sbin
for tool in cupsd lpadmin lpstat cupsreject; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
[[ -f /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd ]] || { echo "SKIP: no cups-pdf driver"; exit 77; }
source "$here/cups_server.sh"
dir=$(mktemp -d)
chmod 711 "$dir" # the scheduler's filters run as another user
trap 'cups_stop; rm -rf "$dir"' EXIT
cups_start "$dir/cups" || exit 1
cups_add_printer 2>/dev/null || exit 1
export QUORVANE_TEST_CUPSD_PID=$cups_pid QUORVANE_TEST_CUPS_SPOOL=$cups_dir/spool
"$@"
