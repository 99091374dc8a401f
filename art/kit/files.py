"""Where outputs go."""
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def write(path, data):
    """Writes bytes to `path`, which starts at the repository's root unless it is absolute."""
    target = ROOT / path
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(data)
    print(f"{path}  {len(data) / 1000:.0f} kB")
