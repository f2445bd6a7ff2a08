# Type stubs of the ovra package, so that editors complete the names and check the types.
from collections.abc import Mapping
from typing import Any, Literal, Optional, Sequence, Union

import numpy as np
import numpy.typing as npt

_Values = Optional[Union[float, int, Sequence[Any], npt.NDArray[Any]]]
_Floats = Union[np.float64, npt.NDArray[np.float64]]
_Formula = Optional[Literal["pc", "ms"]]
_Mode = Optional[Literal["simple", "detailed"]]
_Language = Optional[Literal["cs", "de", "en", "es", "fr", "nl", "pl"]]

FUNCTIONS: tuple[str, ...]
FORMULAS: tuple[str, ...]
MODES: tuple[str, ...]
LANGUAGES: tuple[str, ...]

class Result:
    diameter: _Floats
    roughness: _Floats
    slope: _Floats
    critical_slope: _Floats
    filling: _Floats
    flow: _Floats
    velocity: _Floats
    shear_stress: _Floats
    wetted_perimeter: _Floats
    wetted_section: _Floats
    hydraulic_radius: _Floats
    reynolds: _Floats
    @property
    def names(self) -> tuple[str, ...]: ...
    @property
    def shape(self) -> tuple[int, ...]: ...
    @property
    def comments(self) -> Any: ...
    @property
    def error(self) -> Any: ...
    @property
    def error_number(self) -> Union[np.int64, npt.NDArray[np.int64]]: ...

class SulphideResult(Result):
    residence_time: _Floats
    sulphide_limit: _Floats
    sulphide_out: _Floats
    flux_atmosphere: _Floats
    flux_pipe_wall: _Floats
    alkalinity: _Floats
    corrosion_rate: _Floats

def flow_rate(*, diameter: _Values = ..., roughness: _Values = ..., manning: _Values = ...,
              slope: _Values = ..., filling: _Values = ..., viscosity: _Values = ...,
              formula: _Formula = ..., mode: _Mode = ..., language: _Language = ...,
              threads: Optional[int] = ...) -> Result: ...
def diameter(*, roughness: _Values = ..., manning: _Values = ..., slope: _Values = ...,
             filling: _Values = ..., viscosity: _Values = ..., flow: _Values = ...,
             formula: _Formula = ..., mode: _Mode = ..., language: _Language = ...,
             threads: Optional[int] = ...) -> Result: ...
def filling(*, diameter: _Values = ..., roughness: _Values = ..., manning: _Values = ...,
            slope: _Values = ..., viscosity: _Values = ..., flow: _Values = ...,
            formula: _Formula = ..., mode: _Mode = ..., language: _Language = ...,
            threads: Optional[int] = ...) -> Result: ...
def slope(*, diameter: _Values = ..., roughness: _Values = ..., manning: _Values = ...,
          filling: _Values = ..., viscosity: _Values = ..., flow: _Values = ...,
          formula: _Formula = ..., mode: _Mode = ..., language: _Language = ...,
          threads: Optional[int] = ...) -> Result: ...
def roughness(*, diameter: _Values = ..., slope: _Values = ..., filling: _Values = ...,
              viscosity: _Values = ..., flow: _Values = ..., formula: _Formula = ...,
              mode: _Mode = ..., language: _Language = ...,
              threads: Optional[int] = ...) -> Result: ...
def critical_slope(*, diameter: _Values = ..., roughness: _Values = ..., filling: _Values = ...,
                   viscosity: _Values = ..., sewer_type: _Values = ..., min_shear: _Values = ...,
                   formula: _Formula = ..., mode: _Mode = ..., language: _Language = ...,
                   threads: Optional[int] = ...) -> Result: ...
def batch(frame: Union[Any, Mapping[str, Any]], *, keep: Optional[Sequence[str]] = ...,
          keep_unknown: bool = ..., language: _Language = ...,
          threads: Optional[int] = ...) -> Any: ...
def sulphide(*, conduit: Optional[Literal["gravity", "pressure"]] = ..., formula: _Formula = ...,
             diameter: _Values = ..., roughness: _Values = ..., manning: _Values = ...,
             slope: _Values = ..., filling: _Values = ..., viscosity: _Values = ...,
             length: _Values = ..., residence_time: _Values = ..., bod: _Values = ...,
             temperature: _Values = ..., sulphide_in: _Values = ..., density: _Values = ...,
             cement: _Values = ..., cao: _Values = ..., language: _Language = ...,
             threads: Optional[int] = ...) -> SulphideResult: ...
def set_language(iso: Literal["cs", "de", "en", "es", "fr", "nl", "pl"]) -> None: ...
def language() -> str: ...
