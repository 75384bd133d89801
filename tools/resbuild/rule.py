"""One step of the resource build."""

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
