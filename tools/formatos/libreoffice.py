"""LibreOffice, which writes the formats that no generator can."""

import subprocess
import tempfile
from pathlib import Path


def convierte(archivos, formato, destino):
    """Converts the files in one call, with a profile of its own so that runs can overlap."""
    with tempfile.TemporaryDirectory() as perfil:
        subprocess.run(
            ["soffice", f"-env:UserInstallation={Path(perfil).as_uri()}", "--headless",
             "--convert-to", formato, "--outdir", destino, *archivos],
            check=True, capture_output=True)
    for archivo in archivos:
        if not (Path(destino) / f"{Path(archivo).stem}.{formato}").exists():
            raise RuntimeError(f"LibreOffice could not convert {archivo} to {formato}")
