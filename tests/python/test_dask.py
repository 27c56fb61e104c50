"""A study on a real Dask cluster, on 127.0.0.1 only, gives the summary vexa.study gives."""
import os
import unittest

import pandas
import pandas.testing

import vexa
import vexa.dask
from vexa_fixtures import MOUNTAIN, ROAD_CUT, TempFolderCase

try:
    from distributed import Client, LocalCluster
except ImportError:  # python3-distributed is a test dependency (scripts/test installs it)
    LocalCluster = None


def listening_on_every_address(pids):
    """The TCP ports that these processes listen on at 0.0.0.0 or [::]."""
    inodes = set()
    for pid in pids:
        try:
            for fd in os.listdir(f"/proc/{pid}/fd"):
                target = os.readlink(f"/proc/{pid}/fd/{fd}")
                if target.startswith("socket:["):
                    inodes.add(target[8:-1])
        except OSError:
            continue
    ports = []
    for table, anywhere in (("/proc/net/tcp", "00000000"), ("/proc/net/tcp6", "0" * 32)):
        with open(table) as f:
            for line in f.readlines()[1:]:
                fields = line.split()
                address, port = fields[1].split(":")
                if fields[3] == "0A" and address == anywhere and fields[9] in inodes:
                    ports.append(int(port, 16))
    return ports


@unittest.skipIf(LocalCluster is None, "python3-distributed is not installed")
class DaskStudyTest(TempFolderCase):
    def test_a_study_on_a_local_cluster_equals_the_local_study(self):
        rows = [{"input": ROAD_CUT, "rocks": "300", "diameter": d, "seed": s}
                for d in ("1", "2", "3") for s in ("5", "9")]
        rows.append({"input": MOUNTAIN, "rocks": "200", "diameter": "2", "seed": "5"})
        rows.append({"input": ROAD_CUT, "rocks": "0", "diameter": "2", "seed": "5"})  # refused
        frame = pandas.DataFrame(rows)
        local = vexa.study(frame)
        cluster = LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                               host="127.0.0.1", scheduler_port=0,
                               dashboard_address="127.0.0.1:0",
                               worker_dashboard_address="127.0.0.1:0")
        try:
            with Client(cluster) as client:
                self.assertTrue(cluster.scheduler_address.startswith("tcp://127.0.0.1:"))
                pids = [os.getpid(), *client.run(os.getpid).values(), *client.run(os.getppid).values()]
                self.assertEqual(listening_on_every_address(pids), [])
                for shards in (None, 3):
                    with self.subTest(shards=shards):
                        summary = vexa.dask.run_study(frame, client, shards=shards)
                        pandas.testing.assert_frame_equal(summary, local)
                        self.assertEqual(summary.attrs["status"], 2)
        finally:
            cluster.close()


if __name__ == "__main__":
    unittest.main()
