#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Serves a built page with nginx, as a school's web server would, with the settings the
# page brings (its nginx.conf): the compressed copies, the types, the caching. In the
# foreground, as whoever runs it, until Ctrl+C:
#   serve.sh PAGE [--network] [--port PORT] [--certificate CERTIFICATE KEY]
# On this machine alone by default; with --network on every address it has, which it
# prints for the pupils to type. Over HTTPS with the school's certificate (PEM files,
# the chain and its private key), where the page can also be installed and played
# offline.
set -euo pipefail
usage() { echo "usage: serve.sh PAGE [--network] [--port PORT] [--certificate CERTIFICATE KEY]" >&2; exit 2; }
[ $# -ge 1 ] || usage
page=$(cd "$1" && pwd)
shift
listen=127.0.0.1 port=8000 scheme=http tls=
while [ $# -gt 0 ]; do
    case "$1" in
        --network) listen=0.0.0.0; shift ;;
        --port) [ $# -ge 2 ] || usage; port=$2; shift 2 ;;
        --certificate) [ $# -ge 3 ] || usage
                       [ -f "$2" ] && [ -f "$3" ] || { echo "no certificate $2 with its key $3" >&2; exit 2; }
                       scheme=https
                       tls="ssl_certificate \"$(realpath "$2")\"; ssl_certificate_key \"$(realpath "$3")\";"
                       shift 3 ;;
        *) usage ;;
    esac
done
[ -f "$page/nginx.conf" ] || { echo "$page holds no page with its nginx.conf: build it with scripts/web.sh" >&2; exit 2; }
command -v nginx >/dev/null || { echo "nginx is missing: bash scripts/setup.sh web-build installs it" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# nginx switches to another user only when started by root, who then is the one that
# can read the page.
user=
[ "$(id -u)" -ne 0 ] || user="user root;"
cat >"$work/nginx.conf" <<CONFIGURATION
$user
worker_processes 1;
pid $work/nginx.pid;
error_log stderr;
load_module /usr/lib/nginx/modules/ngx_http_brotli_static_module.so;
events { worker_connections 256; }
http {
    include /etc/nginx/mime.types;
    default_type application/octet-stream;
    access_log off;
    client_body_temp_path $work/body;
    proxy_temp_path $work/proxy;
    fastcgi_temp_path $work/fastcgi;
    uwsgi_temp_path $work/uwsgi;
    scgi_temp_path $work/scgi;
    server {
        listen $listen:$port${tls:+ ssl};
        $tls
        root $page;
        include $page/nginx.conf;
    }
}
CONFIGURATION

if [ "$listen" = 127.0.0.1 ]; then
    echo "Serving the page at $scheme://127.0.0.1:$port/ (Ctrl+C ends)"
else
    echo "Serving the page on this machine's network; the pupils type one of (Ctrl+C ends):"
    for address in $(hostname -I); do
        [[ $address == *:* ]] && address="[$address]"
        echo "    $scheme://$address:$port/"
    done
fi
nginx -p "$work" -c "$work/nginx.conf" -e stderr -g 'daemon off;'
