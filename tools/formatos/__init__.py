"""One generator per family of Office formats; see documentos.py."""
