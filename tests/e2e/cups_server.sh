# Sourced by the tests that print through a real print service. It gives them:
#   cups_start DIR      a private CUPS scheduler whose configuration, spool, logs and socket are
#                       inside DIR; CUPS_SERVER is exported for the programs started afterwards.
#                       Returns once the scheduler answers.
#   cups_add_printer    a PDF printer "PDF" (the cups-pdf driver), the default; its jobs are
#                       written to $cups_dir/out/ and each job's document is kept in the spool
#   cups_stop           stops the scheduler and leaves nothing behind (safe to call twice and from
#                       an EXIT trap)
# The scheduler's own log is $cups_dir/log/error_log.

cups_dir=
cups_pid=

cups_start() {
    cups_dir=$1
    mkdir -p "$cups_dir"/{etc/ppd,etc/ssl,spool/tmp,cache,state,log,out}
    # The filters run as another user: they must reach the spool and the output.
    chmod 755 "$cups_dir" "$cups_dir"/*
    chmod 777 "$cups_dir/out" "$cups_dir/spool/tmp"
    cat >"$cups_dir/etc/cupsd.conf" <<CONF
Listen $cups_dir/cups.sock
LogLevel info
PreserveJobFiles Yes
PreserveJobHistory Yes
DirtyCleanInterval 0
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
    cat >"$cups_dir/etc/cups-files.conf" <<CONF
ServerRoot $cups_dir/etc
RequestRoot $cups_dir/spool
TempDir $cups_dir/spool/tmp
CacheDir $cups_dir/cache
StateDir $cups_dir/state
ErrorLog $cups_dir/log/error_log
AccessLog $cups_dir/log/access_log
PageLog $cups_dir/log/page_log
FileDevice Yes
CONF
    cupsd -f -c "$cups_dir/etc/cupsd.conf" -s "$cups_dir/etc/cups-files.conf" \
        >"$cups_dir/log/cupsd.out" 2>&1 &
    cups_pid=$!
    export CUPS_SERVER=$cups_dir/cups.sock
    local i
    for i in $(seq 100); do
        lpstat -r 2>/dev/null | grep -q 'is running' && return 0
        kill -0 "$cups_pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "the private CUPS scheduler did not start"
    cat "$cups_dir/log/cupsd.out" "$cups_dir/log/error_log" 2>/dev/null
    return 1
}

cups_add_printer() {
    lpadmin -p PDF -E -v "file://$cups_dir/out/printed" \
        -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd && lpadmin -d PDF
}

cups_stop() {
    if [[ -n $cups_pid ]]; then
        kill -CONT "$cups_pid" 2>/dev/null
        kill "$cups_pid" 2>/dev/null
        local i
        for i in $(seq 50); do
            kill -0 "$cups_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$cups_pid" 2>/dev/null
        wait "$cups_pid" 2>/dev/null
        cups_pid=
    fi
    return 0
}
