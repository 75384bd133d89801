"""Rule modules of the resource build, one per kind of source."""
