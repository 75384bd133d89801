"""One step of the resource build. A rule of a later stage runs once every rule of the earlier
stages has finished, so that it may take their outputs as inputs."""

from __future__ import annotations

from dataclasses import dataclass, field
from pathlib import Path
from typing import Any, Callable


@dataclass
class Rule:
    name: str
    inputs: list[Path]
    outputs: list[Path]
    action: Callable[["Rule"], None]
    params: dict[str, Any] = field(default_factory=dict)
    stage: int = 0
