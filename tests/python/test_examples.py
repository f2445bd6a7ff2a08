"""The worked examples of docs/python.md, run as they stand: the GeoPackage of pipes on a small
fixture made here, and the Dask example on a local cluster of worker processes."""

import pathlib
import re

import numpy as np
import pandas as pd
import pytest

import ovra

DOCS = pathlib.Path(__file__).resolve().parents[2] / "docs" / "python.md"


def example(heading):
    """The Python code of the section of docs/python.md whose heading starts with `heading`."""
    sections = re.split(r"^## ", DOCS.read_text(encoding="utf-8"), flags=re.M)
    section = next(s for s in sections if s.startswith(heading))
    return re.search(r"```python\n(.*?)```", section, re.S).group(1)


def test_the_calculations_example_runs():
    exec(compile(example("Calculations"), "docs/python.md", "exec"), {})


def test_the_geopackage_example_adds_the_hydraulics_and_writes_them_back(tmp_path, monkeypatch):
    gpd = pytest.importorskip("geopandas")
    from shapely.geometry import LineString
    pipes = gpd.GeoDataFrame(
        {"id": ["P1", "P2", "P3"], "diameter": [300.0, 400.0, 200.0],
         "invert_up": [10.0, 9.5, 9.0], "invert_down": [9.5, 9.3, 8.99],
         "flow": [40.0, 60.0, 500.0]},
        geometry=[LineString([(0, 0), (80, 60)]), LineString([(80, 60), (200, 60)]),
                  LineString([(200, 60), (200, 110)])], crs="EPSG:25832")
    pipes.to_file(tmp_path / "pipes.gpkg", layer="pipes", driver="GPKG")
    monkeypatch.chdir(tmp_path)
    exec(compile(example("Worked example"), "docs/python.md", "exec"), {})

    checked = gpd.read_file(tmp_path / "pipes.gpkg", layer="pipes_checked")
    assert list(checked["id"]) == ["P1", "P2", "P3"]
    slope = np.array([0.5 / 100, 0.2 / 120, 0.01 / 50]) * 1000
    np.testing.assert_allclose(checked["slope"], slope)
    direct = ovra.filling(diameter=[300, 400, 200], slope=checked["slope"].to_numpy(),
                          flow=[40, 60, 500])
    np.testing.assert_array_equal(checked["filling"], direct.filling)
    np.testing.assert_array_equal(checked["velocity"], direct.velocity)
    assert checked["error"][2] == direct.error[2] is not None  # 500 l/s in a 200 mm pipe
    assert (checked["capacity"][:2] > [40, 60]).all()


def test_the_dask_example_equals_a_single_process_run():
    pytest.importorskip("dask.distributed")
    namespace = {}
    exec(compile(example("Beyond one machine"), "docs/python.md", "exec"), namespace)
    rng = np.random.default_rng(5)
    n = 2000
    network = pd.DataFrame({
        "id": [f"n{i}" for i in range(n)],
        "function": rng.choice(["flow-rate", "diameter", "filling", "slope"], n),
        "diameter": rng.uniform(200, 1200, n).round(0),
        "slope": rng.uniform(0.5, 20, n).round(2),
        "filling": rng.uniform(10, 95, n).round(1),
        "flow": rng.uniform(5, 900, n).round(1),
    })
    network.loc[network["function"] == "flow-rate", "flow"] = np.nan
    network.loc[network["function"] != "flow-rate", "diameter"] = np.nan
    distributed = namespace["check_network"](network)
    pd.testing.assert_frame_equal(distributed, ovra.batch(network, keep=["id"]))
    assert distributed["out-flow"].notna().sum() > n // 2
