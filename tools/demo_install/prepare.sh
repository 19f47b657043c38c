#!/usr/bin/env bash
# Prepares a ready demo installation of LDG in $LEDGORA_ROOT unless an
# installation is there (C:\WINDOWS\ldg.ini exists): ldg.ini with
# PATH=C:\LDG, WIN.INI (the program's first start), the program folder
# C:\LDG with the help file, the settings ldg.in (no password) and a German
# account list ldg.gr, both written by the program.
# And three paid invoices that the stand-in for Invoria leaves in its
# interface file C:\INVORIA\ivr.itf for the transfer.
# Usage: prepare.sh BIN_DIR
set -euo pipefail
BIN=${1:?usage: prepare.sh BIN_DIR}
ROOT=${LEDGORA_ROOT:?LEDGORA_ROOT must name the root of the emulated PC}

if [[ -f "$ROOT/c/windows/ldg.ini" ]]; then
  echo "Installation vorhanden, bleibt unverändert: $ROOT"
  exit 0
fi
echo "Demo-Installation wird angelegt: $ROOT"
mkdir -p "$ROOT/c/windows" "$ROOT/c/ldg"
printf '[Ledgora]\r\nPATH=C:\\LDG\r\n' > "$ROOT/c/windows/ldg.ini"
cp "$BIN/ldg.hlp" "$ROOT/c/ldg/ldg.hlp"
LEDGORA_ROOT="$ROOT" "$BIN/ldg" --write-demo-installation
YEAR=$(date +%Y)
LEDGORA_ROOT="$ROOT" "$BIN/invoria_standin" -d 'C:\INVORIA' <<EOF
# Datum;Text;Betrag;USt-Satz;Konto
03.02.$YEAR;Rechnung 1001 Müller GmbH;1190,00;19;Erlöse
17.02.$YEAR;Rechnung 1002 Schmidt;238,00;19;Erlöse
05.03.$YEAR;Rechnung 1003 Buchhandlung Weber;107,00;7;Erlöse
EOF
