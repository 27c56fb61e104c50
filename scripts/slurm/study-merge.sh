#!/usr/bin/env bash
# The merge of a study's shards, as a job that depends on the array:
#   sbatch --dependency=afterok:ARRAY_JOB_ID scripts/slurm/study-merge.sh OUT
# Writes OUT/summary.csv (and design.csv and design.png for a catchment study); refuses
# when a row is missing, there twice or from another study file.
#SBATCH --job-name=vexa-merge
#SBATCH --output=vexa-merge-%j.out
set -euo pipefail
exec "${VEXA_RUN:-vexa-run}" --merge "$1" --out "$1" --quiet
