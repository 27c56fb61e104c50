#!/usr/bin/env bash
# One shard of a vexa-run study per task of a Slurm job array:
#   sbatch --array=1-N --cpus-per-task=C scripts/slurm/study-array.sh STUDY.csv OUT [options]
# Task K of N runs the study's rows K, K+N, K+2N, ... with --jobs C and appends each
# finished row to OUT/summary-K-of-N.csv; a requeued (pre-empted) task goes on from there.
# Further options (--summary-only, --replicates N) are passed to vexa-run; every task and
# the merge need the same ones.
#SBATCH --job-name=vexa-study
#SBATCH --output=vexa-study-%A_%a.out
set -euo pipefail
study=$1 out=$2
shift 2
exec "${VEXA_RUN:-vexa-run}" --study "$study" --out "$out" \
  --shard "$SLURM_ARRAY_TASK_ID/$SLURM_ARRAY_TASK_COUNT" --jobs "${SLURM_CPUS_PER_TASK:-1}" \
  --resume --quiet "$@"
