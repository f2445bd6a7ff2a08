"""The ovra package from the build folder on PYTHONPATH, ovra-calc from OVRA_CALC."""

import json
import os
import subprocess

import pytest

ovra = pytest.importorskip("ovra", reason="the ovra Python module is not built by this preset")


@pytest.fixture(scope="session", autouse=True)
def english():
    ovra.set_language("en")


@pytest.fixture(scope="session")
def ovra_calc():
    path = os.environ.get("OVRA_CALC")
    if not path or not os.access(path, os.X_OK):
        pytest.skip("OVRA_CALC does not name the ovra-calc of this build")
    return path


def run_json_lines(ovra_calc, args, stdin=None, language="en"):
    """ovra-calc's JSON output, one object per line."""
    done = subprocess.run([ovra_calc, *args, "--lang", language], input=stdin,
                          capture_output=True, text=True, check=False)
    assert done.returncode in (0, 1), done.stderr
    return [json.loads(line) for line in done.stdout.splitlines() if line.strip()]
