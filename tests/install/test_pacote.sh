#!/usr/bin/env bash
# test_pacote.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
versao=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
falha() { echo "FAIL: $*"; exit 1; }

for ferramenta in cpack dpkg-deb lintian desktop-file-validate appstreamcli sqlite3; do
  if ! command -v "$ferramenta" >/dev/null; then
    [ "${CI:-}" = true ] && falha "$ferramenta is missing (scripts/setup.sh installs it)"
    echo "SKIP: $ferramenta is missing"; exit 0
  fi
done

(cd "$build" && cpack -G DEB -B "$tmp/pacote" >"$tmp/cpack.log" 2>&1) || { cat "$tmp/cpack.log"; falha "cpack"; }
deb=$(ls "$tmp"/pacote/termovix_*.deb)

# Debian's checks: no lintian error, a valid desktop entry and AppStream metadata.
lintian --fail-on error --no-tag-display-limit "$deb" >"$tmp/lintian.log" 2>&1 || { cat "$tmp/lintian.log"; falha "lintian"; }
grep -E '^E:' "$tmp/lintian.log" && falha "lintian errors"
dpkg-deb -x "$deb" "$tmp/raiz"
desktop-file-validate "$tmp/raiz/usr/share/applications/br.com.termovix.cms.desktop" || falha "desktop entry"
appstreamcli validate --no-net "$tmp/raiz/usr/share/metainfo/br.com.termovix.cms.metainfo.xml" \
  >"$tmp/appstream.log" 2>&1 || { cat "$tmp/appstream.log"; falha "AppStream metadata"; }
dpkg-deb -f "$deb" Depends | grep -q -- '-dev' && falha "depends on a -dev package"
for n in 16 32 48 64 128 256; do
  [ -f "$tmp/raiz/usr/share/icons/hicolor/${n}x${n}/apps/br.com.termovix.cms.png" ] || falha "icon $n"
done

# The unpacked program: its version, then a first start against a fresh data folder.
programa="$tmp/raiz/usr/bin/termovix"
[ "$("$programa" --versao)" = "Termovix CMS $versao" ] || falha "--versao"
antes=$(cd "$tmp/raiz" && find . -type f -newer "$deb" | wc -l)
export XDG_DATA_HOME="$tmp/dados" QT_QPA_PLATFORM=offscreen HOME="$tmp/casa"
saida=$("$programa" --verificar-instalacao) || falha "first start: $saida"
banco="$tmp/dados/termovix/CalibracaoDB.db"
[ -f "$banco" ] || falha "no database in the data folder ($saida)"
[ "$saida" = "Pasta de dados: $tmp/dados/termovix/" ] || falha "data folder said as: $saida"
revisao=$(sqlite3 "$banco" 'PRAGMA user_version')
[ "$revisao" -gt 0 ] || falha "database not upgraded"
# The mark goes into a table the audit trail does not cover: the sqlite3 tool has not
# the trail's function, so it cannot change the laboratory's records.
sqlite3 "$banco" "INSERT INTO tema (nome) VALUES ('Laboratório de teste')"
"$programa" --verificar-instalacao >/dev/null || falha "second start"
[ "$(sqlite3 "$banco" "SELECT count(*) FROM tema WHERE nome = 'Laboratório de teste'")" = 1 ] \
  || falha "the second start replaced the laboratory's database"
depois=$(cd "$tmp/raiz" && find . -type f -newer "$deb" | wc -l)
[ "$antes" = "$depois" ] || falha "the program wrote into its installation folder"

# A laboratory-wide folder named in the configuration file.
printf '[dados]\npasta=%s\n' "$tmp/laboratorio" >"$tmp/raiz/usr/lib/termovix/termovix.ini"
"$programa" --verificar-instalacao >/dev/null || falha "start with a configured folder"
[ -f "$tmp/laboratorio/CalibracaoDB.db" ] || falha "no database in the configured folder"
echo "package checked: $deb"
