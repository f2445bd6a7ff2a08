"""Batch runs over a table of rows: placeholder until the batch's column rules are in."""


def batch(frame, *, language=None, threads=None):
    raise NotImplementedError
