#!/usr/bin/env bash
# The POSIX backend on real serial drivers: a QEMU guest running Debian's own
# kernel, with a 16550 UART (the 8250 driver, /dev/ttyS1) and an FTDI USB
# adapter (ftdi_sio, /dev/ttyUSB0), each wired to a pseudo-terminal on this
# machine where the virtual printer serves it. The test program
# (tests/vm/Convidado.cpp) runs as the guest's init; its results come back on
# the guest's console. Mid-run the adapter is pulled out and put back through
# QEMU's monitor. kt772 (the command-line tool, with its library and the
# libraries it loads) lists the guest's ports and finds the printer of a
# second adapter, plugged in when the guest asks, at 19200 Bd, and none on a
# third 16550 with nothing behind it. Everything comes from Debian's archive: qemu-system-x86,
# busybox-static, and the kernel package, unpacked here, not installed.
#
# KT772_VM_KVM=no skips the KVM probe (TCG only). Work files: build/vm/.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh qemu-system-x86 busybox-static
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target kt772_vm_convidado kt772-emu kt772 KT772_32

vm=$PWD/build/vm
mkdir -p "$vm"

# ---- The kernel: the package linux-image-amd64 points at ---------------------
kernel_do_arquivo() {
  apt-cache depends linux-image-amd64 2>/dev/null | sed -n 's/^ *Depends: \(linux-image-[0-9][^ ]*\)$/\1/p' | head -n 1
}
pacote=$(kernel_do_arquivo)
if [ -z "$pacote" ]; then  # no package lists yet
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -q
  pacote=$(kernel_do_arquivo)
fi
[ -n "$pacote" ] || { echo "test-vm: no kernel package behind linux-image-amd64" >&2; exit 1; }
if [ ! -f "$vm/$pacote/vmlinuz" ]; then
  rm -rf "$vm/$pacote" "$vm/pacote"
  mkdir -p "$vm/pacote"
  # As root apt would hand the download to its unprivileged user, who cannot write here.
  sandbox=(); [ "$(id -u)" -ne 0 ] || sandbox=(-o APT::Sandbox::User=root)
  (cd "$vm/pacote" && apt-get download -q "${sandbox[@]}" "$pacote")
  dpkg-deb -x "$vm/pacote/$pacote"_*.deb "$vm/pacote/raiz"
  mkdir -p "$vm/$pacote.novo/modules"
  cp "$vm/pacote/raiz/boot/vmlinuz-"* "$vm/$pacote.novo/vmlinuz"
  for m in common/usb-common core/usbcore host/xhci-hcd host/xhci-pci serial/usbserial serial/ftdi_sio; do
    cp "$vm/pacote/raiz/lib/modules/"*/kernel/drivers/usb/$m.ko "$vm/$pacote.novo/modules/"
  done
  mv "$vm/$pacote.novo" "$vm/$pacote"
  rm -rf "$vm/pacote"
fi
nucleo=$vm/$pacote

# ---- The initramfs: busybox, the drivers, the test program -------------------
raiz=$vm/initramfs
rm -rf "$raiz"
mkdir -p "$raiz/bin" "$raiz/lib/modules"
cp /bin/busybox "$raiz/bin/busybox"
cp "$nucleo/modules/"*.ko "$raiz/lib/modules/"
cp tests/vm/init "$raiz/init"
cp build/tests/vm/kt772_vm_convidado "$raiz/"
# The command-line tool and its library, with the loader and the libraries they
# need, at the paths this machine has them (the guest runs Debian's kernel too).
cp build/tools/kt772 "$raiz/bin/kt772"
cp -L build/libKT772_32.so.1 "$raiz/lib/libKT772_32.so.1"
for biblioteca in $(for f in build/tools/kt772 build/libKT772_32.so.1; do
                     ldd "$f" | awk '{ for (i = 1; i <= NF; i++) if ($i ~ /^\//) print $i }'
                   done | sort -u); do
  mkdir -p "$raiz$(dirname "$biblioteca")"
  cp -L "$biblioteca" "$raiz$biblioteca"
done
(cd "$raiz" && find . | /bin/busybox cpio -o -H newc -R 0:0 2>/dev/null) | gzip -1 > "$vm/initramfs.cpio.gz"

# ---- Every process started here is stopped here, by its PID ------------------
pids=()
monitor_aberto=0
limpa() {
  [ "$monitor_aberto" -eq 0 ] || exec 8>&-
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -f "$vm/monitor"
}
trap limpa EXIT
trap 'exit 130' INT TERM

qemu_base=(qemu-system-x86_64 -machine q35 -m 256 -nodefaults -no-user-config -display none -no-reboot
           -kernel "$nucleo/vmlinuz" -initrd "$vm/initramfs.cpio.gz")

# /dev/kvm may be there and still hang a guest: KVM only when a guest booted
# with it comes back.
acelerador=(-accel tcg)
if [ "${KT772_VM_KVM:-auto}" != no ] && [ -r /dev/kvm ] && [ -w /dev/kvm ]; then
  rm -f "$vm/sonda.log"
  if timeout 10 "${qemu_base[@]}" -accel kvm -cpu host -append "console=ttyS0 quiet panic=-1 sonda" \
       -chardev file,id=console,path="$vm/sonda.log" -serial chardev:console -monitor none \
       >/dev/null 2>&1 </dev/null && grep -q '^@@accelerator works' "$vm/sonda.log"; then
    acelerador=(-accel kvm -cpu host)
  fi
fi
echo "test-vm: guest with ${acelerador[1]}"

# ---- A second adapter's printer, heard at 19200 Bd only ----------------------
# QEMU opens its pseudo-terminal as a serial line (chardev serial), so the rate
# the guest sets on the adapter is put in force there, where the printer checks
# it. The adapter itself is plugged in when the guest asks (kt772 detect).
rm -f "$vm/segundo" "$vm/bobina-segundo.txt"
build/tools/kt772-emu --link "$vm/segundo" --baud 19200 --tape "$vm/bobina-segundo.txt" \
  >"$vm/emu-segundo.out" 2>"$vm/emu-segundo.err" &
pids+=($!)
for _ in $(seq 100); do [ -s "$vm/emu-segundo.out" ] && break; sleep 0.05; done
[ -s "$vm/emu-segundo.out" ] || { cat "$vm/emu-segundo.err" >&2; exit 1; }

# ---- The guest, paused until both printers serve their lines -----------------
# ttyS2 is a 16550 with nothing behind it; the adapters carry serial numbers.
rm -f "$vm/console.log" "$vm/qemu.log" "$vm/monitor" "$vm"/bobina-uart.txt "$vm"/bobina-usb.txt
mkfifo "$vm/monitor"
"${qemu_base[@]}" "${acelerador[@]}" -S -append "console=ttyS0 quiet panic=-1" \
  -chardev file,id=console,path="$vm/console.log" -serial chardev:console \
  -chardev pty,id=uart -serial chardev:uart -serial null \
  -device qemu-xhci,id=xhci -chardev pty,id=usb -device usb-serial,chardev=usb,id=adaptador,serial=KT772A01 \
  -chardev serial,id=usb2,path="$vm/segundo" \
  -monitor stdio <"$vm/monitor" >"$vm/qemu.log" 2>&1 &
pids+=($!)
qemu=$!
exec 8>"$vm/monitor"
monitor_aberto=1
monitor() { echo "$*" >&8; }

pty_de() { sed -n "s|.*redirected to \(/dev/pts/[0-9]*\) (label $1).*|\1|p" "$vm/qemu.log"; }
for _ in $(seq 100); do
  [ -n "$(pty_de uart)" ] && [ -n "$(pty_de usb)" ] && break
  kill -0 "$qemu" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$(pty_de uart)" ] || [ -z "$(pty_de usb)" ]; then
  cat "$vm/qemu.log" >&2
  echo "test-vm: QEMU made no pseudo-terminals" >&2
  exit 1
fi

# The clock goes unanswered once on the adapter: the traced unplug waits for it.
for linha in uart usb; do
  falha=(); [ $linha = uart ] || falha=(--fault silence@LeRelogio#1)
  build/tools/kt772-emu --device "$(pty_de $linha)" --tape "$vm/bobina-$linha.txt" "${falha[@]}" \
    >"$vm/emu-$linha.out" 2>"$vm/emu-$linha.err" &
  pids+=($!)
done
for linha in uart usb; do
  for _ in $(seq 100); do [ -s "$vm/emu-$linha.out" ] && break; sleep 0.05; done
  [ -s "$vm/emu-$linha.out" ] || { cat "$vm/emu-$linha.err" >&2; exit 1; }
done
monitor cont

# ---- Follow the console: act on the guest's requests, wait for its end ------
pedidos() {
  local n
  n=$(grep -c "^@@$1" "$vm/console.log" 2>/dev/null) || true
  echo "${n:-0}"
}
retiradas=0 recolocadas=0 segundos=0 terminou=0
limite=$((SECONDS + 240))
while [ $SECONDS -lt $limite ]; do
  if [ "$(pedidos unplug)" -gt $retiradas ]; then
    sleep 1
    monitor device_del adaptador
    retiradas=$((retiradas + 1))
  fi
  if [ "$(pedidos replug)" -gt $recolocadas ]; then
    monitor device_add usb-serial,chardev=usb,id=adaptador,serial=KT772A01
    recolocadas=$((recolocadas + 1))
  fi
  if [ "$(pedidos plug-second)" -gt $segundos ]; then
    monitor device_add usb-serial,chardev=usb2,id=segundo,serial=KT772B02
    segundos=$((segundos + 1))
  fi
  if [ "$(pedidos done)" -gt 0 ]; then terminou=1; break; fi
  kill -0 "$qemu" 2>/dev/null || break
  sleep 0.1
done
for _ in $(seq 50); do kill -0 "$qemu" 2>/dev/null || break; sleep 0.1; done

tr -d '\r' <"$vm/console.log" | grep -vE '^@@|^\[ *[0-9.]+\]' || true
# One result line per run of the test program: all three must be there.
resultados=$(tr -d '\r' <"$vm/console.log" | grep -E '^[0-9]+ passed, [0-9]+ failed$' || true)
if [ $terminou -eq 0 ] || [ "$(echo "$resultados" | grep -c passed)" -ne 3 ]; then
  echo "test-vm: the guest did not finish; its console is in $vm/console.log" >&2
  exit 1
fi
passaram=0 falharam=0
while read -r p _ f _; do
  passaram=$((passaram + p)) falharam=$((falharam + f))
done <<<"${resultados//,/}"

# ---- What reached the paper, on this side ------------------------------------
no_papel() {  # NAME TAPE TEXT...
  local nome=$1 bobina=$2 falta=""
  shift 2
  for texto in "$@"; do grep -qF "$texto" "$bobina" 2>/dev/null || falta+=" \"$texto\""; done
  if [ -z "$falta" ]; then
    echo "ok   $nome"; passaram=$((passaram + 1))
  else
    echo "FAIL $nome: not on the tape:$falta"; falharam=$((falharam + 1))
  fi
}
no_papel "16550: receipt and X reading on the tape" "$vm/bobina-uart.txt" "PAO UART" "VOLTE SEMPRE" "LEITURA X"
no_papel "ftdi: receipt and X reading on the tape" "$vm/bobina-usb.txt" "PAO USB" "VOLTE SEMPRE" "LEITURA X"
echo "$passaram passed, $falharam failed"
[ "$falharam" -eq 0 ]
