"""Studies on a Dask cluster: the study split by row index into shards, one task a
shard, each run on a worker by vexa-run's own study road (`--shard K/N
--summary-only`), and the parts joined as `vexa-run --merge` joins them, so the summary
is the one vexa.study gives.

    from dask.distributed import Client
    import vexa.dask
    summary = vexa.dask.run_study(frame, Client("tcp://scheduler:8786"))

The workers need vexa and the slopes: a study file given by its path, and every input,
must be at the same path on every worker (a cluster's shared file system). A DataFrame
is sent to the workers as its study file.
"""

import os
import tempfile

from . import (VexaError, _option_args, _read_summary, _study_file, _text, _vexa)


def _run_shard(study_path, study_bytes, shard, shards, args):
    """On a worker: one shard of the study; its part's bytes and the messages."""
    with tempfile.TemporaryDirectory(prefix="vexa-shard-") as folder:
        if study_bytes is not None:
            study_path = os.path.join(folder, "study.csv")
            with open(study_path, "wb") as f:
                f.write(study_bytes)
        out = os.path.join(folder, "out")
        status, _, err = _vexa.run_program(
            ["--study", study_path, "--shard", f"{shard}/{shards}", "--summary-only",
             "--out", out, "--quiet", *args])
        part = os.path.join(out, f"summary-{shard}-of-{shards}.csv")
        if not os.path.exists(part):
            raise VexaError(_text(err), status)
        with open(part, "rb") as f:
            return f.read(), status, err


def run_study(study, client, shards=None, out=None, base=None, **options):
    """Runs a study on the cluster of `client` and returns its summary as vexa.study
    does. shards: how many tasks (default: one per worker thread); out: a folder for
    summary.csv (and design.csv and its chart for a catchment study); other options are
    vexa-run's study options (seed, replicates, jobs on each worker, ...)."""
    if shards is None:
        shards = max(1, sum(w.get("nthreads", 1)
                            for w in client.scheduler_info()["workers"].values()))
    args = _option_args(options)
    with tempfile.TemporaryDirectory(prefix="vexa-dask-") as folder:
        path = _study_file(study, folder, base)
        # A study written here is sent as bytes; one given by path is read where it is.
        sent = None
        if os.path.dirname(path) == folder:
            with open(path, "rb") as f:
                sent = f.read()
        futures = [client.submit(_run_shard, path, sent, k, shards, args, pure=False)
                   for k in range(1, shards + 1)]
        parts = client.gather(futures)
        folders = []
        messages = b""
        status = 0
        for k, (part, part_status, err) in enumerate(parts, start=1):
            part_folder = os.path.join(folder, f"part-{k}")
            os.makedirs(part_folder)
            with open(os.path.join(part_folder, f"summary-{k}-of-{shards}.csv"), "wb") as f:
                f.write(part)
            folders.append(part_folder)
            messages += err
            if status == 0:
                status = part_status
        target = os.path.abspath(os.fspath(out)) if out is not None else os.path.join(folder, "out")
        merged, _, err = _vexa.run_program(["--merge", *folders, "--out", target])
        if merged != 0:
            raise VexaError(_text(err), merged)
        return _read_summary(target, status, messages)
