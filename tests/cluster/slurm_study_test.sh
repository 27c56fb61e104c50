#!/usr/bin/env bash
# A real single-node Slurm on 127.0.0.1, from its own configuration in a temporary
# folder: a 30-variant study as a 3-task job array and the merge as a dependent job,
# whose summary must equal the local study's byte for byte. Every daemon it starts is
# stopped again. Usage: tests/cluster/slurm_study_test.sh BUILD_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
vexa_run=$(cd "$1" && pwd)/src/app/vexa-run
for program in munged slurmctld slurmd sbatch squeue; do
  if ! command -v "$program" >/dev/null 2>&1 && [ ! -x "/usr/sbin/$program" ]; then
    echo "slurm study test skipped: $program is not installed (Debian's slurm-wlm and munge)"
    exit 0
  fi
done
export PATH=$PATH:/usr/sbin
# slurmd reads the machine's CPUs from /sys; a chroot without it (a fresh-machine check)
# cannot start a node.
if [ ! -d /sys/devices/system/cpu ]; then
  echo "slurm study test skipped: no /sys/devices/system/cpu here (a chroot?), so slurmd cannot start"
  exit 0
fi

tmp=$(mktemp -d /tmp/vexa-slurm.XXXXXX)
stop() {
  for pid_file in "$tmp/slurmd.pid" "$tmp/slurmctld.pid" "$tmp/munged.pid"; do
    if [ -s "$pid_file" ]; then
      pid=$(cat "$pid_file")
      kill "$pid" 2>/dev/null || true
      for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      kill -9 "$pid" 2>/dev/null || true
    fi
  done
  rm -rf "$tmp"
}
trap stop EXIT

mkdir -p "$tmp/state" "$tmp/spool" "$tmp/work"
chmod 700 "$tmp"
dd if=/dev/urandom of="$tmp/munge.key" bs=1024 count=1 2>/dev/null
chmod 400 "$tmp/munge.key"
munged --force --key-file="$tmp/munge.key" --socket="$tmp/munge.socket" \
  --pid-file="$tmp/munged.pid" --log-file="$tmp/munged.log" --seed-file="$tmp/munged.seed"

port=$((20000 + $$ % 20000))
cpus=$(nproc)
user=$(id -un)
# slurmctld runs only on the host its configuration names.
host=$(hostname -s)
cat >"$tmp/slurm.conf" <<CONF
ClusterName=vexatest
SlurmctldHost=$host(127.0.0.1)
MessageTimeout=5
SlurmUser=$user
SlurmdUser=$user
AuthType=auth/munge
CredType=cred/munge
AuthInfo=socket=$tmp/munge.socket
SlurmctldPort=$port
SlurmdPort=$((port + 1))
StateSaveLocation=$tmp/state
SlurmdSpoolDir=$tmp/spool
SlurmctldPidFile=$tmp/slurmctld.pid
SlurmdPidFile=$tmp/slurmd.pid
SlurmctldLogFile=$tmp/slurmctld.log
SlurmdLogFile=$tmp/slurmd.log
CommunicationParameters=NoCtldInAddrAny,NoInAddrAny
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
MpiDefault=none
SchedulerType=sched/builtin
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
ReturnToService=2
NodeName=vexatest NodeAddr=127.0.0.1 CPUs=$cpus State=UNKNOWN
PartitionName=test Nodes=vexatest Default=YES MaxTime=INFINITE State=UP
CONF
# Without SLURM_CONF the commands look for the controller by DNS.
export SLURM_CONF=$tmp/slurm.conf
slurmctld
slurmd -N vexatest
for _ in $(seq 100); do
  timeout 5 sinfo -h -N -o %t 2>/dev/null | grep -q idle && break
  sleep 0.2
done
if ! timeout 5 sinfo -h -N -o %t | grep -q idle; then
  echo "slurm study test: the node did not come up" >&2
  cat "$tmp/slurmctld.log" "$tmp/slurmd.log" >&2 || true
  exit 1
fi

work=$tmp/work
cp "$root/examples/road_cut_catch_ditch.dat" "$work/road.dat"
{
  echo "input,diameter,rocks,toe-cell,ditch-width,ditch-slope,road-width,point-at-shoulder"
  for slope in flat 4 6; do
    for width in 4 8 12 16 20 24 28 32 36 40; do
      echo "road.dat,2,300,7,$width,$slope,20,1"
    done
  done
} >"$work/ditch.csv"
"$vexa_run" --study "$work/ditch.csv" --out "$work/local" --replicates 3 --summary-only --quiet

cd "$work"
export VEXA_RUN=$vexa_run
array=$(sbatch --parsable --array=1-3 --cpus-per-task=2 \
  "$root/scripts/slurm/study-array.sh" "$work/ditch.csv" "$work/cluster" --replicates 3 --summary-only)
merge=$(sbatch --parsable --dependency=afterok:"$array" "$root/scripts/slurm/study-merge.sh" "$work/cluster")
# sbatch --wait polls only every ten seconds.
for _ in $(seq 600); do
  [ -z "$(squeue -h -j "$array,$merge" 2>/dev/null)" ] && break
  sleep 0.2
done
if ! cmp "$work/local/summary.csv" "$work/cluster/summary.csv"; then
  echo "slurm study test: the merged summary differs from the local study's" >&2
  cat "$work"/vexa-*.out >&2 || true
  exit 1
fi
cmp "$work/local/design.csv" "$work/cluster/design.csv"
echo "slurm study test: 30 variants in a 3-task array and the merge equal the local study"
