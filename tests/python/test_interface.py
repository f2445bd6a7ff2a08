"""What editors and help() see matches what the module takes."""

import ast
import inspect
import pathlib
import pydoc

import pytest

import ovra

STUBS = ast.parse((pathlib.Path(ovra.__file__).parent / "__init__.pyi").read_text())
STUBBED = {node.name: node for node in STUBS.body if isinstance(node, ast.FunctionDef)}
FUNCTIONS = [f.replace("-", "_") for f in ovra.FUNCTIONS] + ["sulphide", "batch"]


@pytest.mark.parametrize("name", FUNCTIONS)
def test_the_stubs_name_the_keywords_the_function_takes(name):
    stub = STUBBED[name]
    stubbed = [a.arg for a in stub.args.args + stub.args.kwonlyargs]
    taken = list(inspect.signature(getattr(ovra, name)).parameters)
    assert sorted(stubbed) == sorted(taken)


def test_the_result_stubs_name_every_result():
    stub = next(n for n in STUBS.body if isinstance(n, ast.ClassDef) and n.name == "Result")
    fields = {n.target.id for n in stub.body if isinstance(n, ast.AnnAssign)}
    assert fields == {r.replace("-", "_") for r in ovra._names.RESULTS}


def test_help_describes_every_function():
    text = pydoc.render_doc(ovra, renderer=pydoc.plaintext)
    for name in FUNCTIONS + ["set_language", "language"]:
        assert name in text and getattr(ovra, name).__doc__
    assert "diameter: mm" in pydoc.render_doc(ovra.flow_rate, renderer=pydoc.plaintext)
