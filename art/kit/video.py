"""Videos drawn frame by frame."""
import subprocess
import tempfile

from PIL import Image

from . import files, sound

RATE = 30


def save(path, seconds, draw, track):
    """Writes an .mp4 of the pictures `draw(phase)`, with the phase going from 0 towards 1, and a sound."""
    count = round(seconds * RATE)
    frames = [draw(i / count).convert("RGB") for i in range(count)]
    width, height = frames[0].size
    with tempfile.TemporaryDirectory() as folder:
        sound.save(f"{folder}/track.wav", track, peak=0.5)
        subprocess.run(["ffmpeg", "-v", "error", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", f"{width}x{height}",
                        "-r", str(RATE), "-i", "-", "-i", f"{folder}/track.wav", "-t", str(seconds),
                        "-pix_fmt", "yuv420p", "-crf", "25", "-preset", "slow", "-threads", "1", "-b:a", "48k",
                        "-fflags", "+bitexact", "-flags", "+bitexact", f"{folder}/video.mp4"],
                       input=b"".join(frame.tobytes() for frame in frames), check=True)
        with open(f"{folder}/video.mp4", "rb") as encoded:
            files.write(path, encoded.read())


def side_by_side(picture, edge_color):
    """The frame of a transparent video: colour on the left, opacity on the right.

    What is wholly clear takes `edge_color`, since the encoder smears it into the outline.
    """
    alpha = picture.getchannel("A")
    frame = Image.new("RGB", (2 * picture.width, picture.height), edge_color)
    frame.paste(picture.convert("RGB"), (0, 0), alpha.point(lambda level: min(255, level * 8)))
    frame.paste(alpha.convert("RGB"), (picture.width, 0))
    return frame
