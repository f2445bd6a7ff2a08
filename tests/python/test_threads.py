"""The worker threads are kept from call to call: calls from several Python threads at once
and calls in a forked child still give what one thread gives."""

import os
import pickle
import select
import signal
import time
from concurrent.futures import ThreadPoolExecutor

import numpy as np

import ovra


def _arguments(seed, n=5_000):
    rng = np.random.default_rng(seed)
    return dict(flow=rng.uniform(1, 900, n), slope=rng.uniform(0.5, 30, n),
                filling=rng.uniform(5, 100, n))


def _outcome(result):
    return ([getattr(result, name) for name in result.names], list(result.comments),
            list(result.error))


def _assert_same(got, expected):
    for a, b in zip(got[0], expected[0]):
        np.testing.assert_array_equal(a, b)
    assert got[1:] == expected[1:]


def test_calls_from_several_threads_at_once_match_one_thread():
    seeds = range(6)
    expected = [_outcome(ovra.diameter(threads=1, **_arguments(s))) for s in seeds]
    with ThreadPoolExecutor(max_workers=3) as callers:
        got = list(callers.map(lambda s: _outcome(ovra.diameter(threads=4, **_arguments(s))),
                               seeds))
    for outcome, want in zip(got, expected):
        _assert_same(outcome, want)


def test_a_forked_child_computes_on_threads_of_its_own():
    """The child has none of the parent's kept threads: a call that waited for them would
    never return."""
    arguments = _arguments(3)
    expected = _outcome(ovra.diameter(threads=4, **arguments))
    read, write = os.pipe()
    child = os.fork()
    if child == 0:  # the child: its outcome down the pipe, then out without clean-up
        try:
            os.close(read)
            os.write(write, pickle.dumps(_outcome(ovra.diameter(threads=4, **arguments))))
        finally:
            os._exit(0)
    os.close(write)
    data, deadline = b"", time.monotonic() + 60
    try:
        while time.monotonic() < deadline:
            ready, _, _ = select.select([read], [], [], deadline - time.monotonic())
            chunk = os.read(read, 1 << 20) if ready else b""
            if not chunk:
                break
            data += chunk
    finally:
        os.close(read)
        if not data or time.monotonic() >= deadline:
            os.kill(child, signal.SIGKILL)
        os.waitpid(child, 0)
    assert data, "the forked child gave no outcome within a minute"
    _assert_same(pickle.loads(data), expected)
