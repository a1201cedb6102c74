"""The shared look of every picture: palette, outline and the SVG document wrapper.

Every picture source module under assets/pictures/ defines `pictures()` returning a dict that maps the
packaged file name (for example "Level_Button1.png") to a Picture. Sizes are in design units, which are
the pixels of the packaged PNG.
"""
from dataclasses import dataclass


@dataclass(frozen=True)
class Picture:
    width: int
    height: int
    body: str  # SVG elements drawn on a canvas of width x height, origin top-left, y down


OUTLINE = "#2b1d14"      # thick dark outline of every shape
OUTLINE_WIDTH = 6        # at 1x; thin details use OUTLINE_WIDTH / 2

PALETTE = {
    "sky": "#7fd3ff", "grass": "#6cc644", "leaf": "#2f9e44", "trunk": "#8b5a2b",
    "sun": "#ffd43b", "red": "#ff5a5f", "orange": "#ff922b", "yellow": "#ffe066",
    "green": "#51cf66", "blue": "#339af0", "purple": "#9775fa", "pink": "#f783ac",
    "white": "#ffffff", "cream": "#fff4d6", "grey": "#adb5bd", "dark": "#2b1d14",
    "wood": "#c08552", "water": "#74c0fc", "foam": "#f1f3f5",
}


def svg(picture: Picture) -> str:
    """The complete SVG document of a picture."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{picture.width}" height="{picture.height}" '
            f'viewBox="0 0 {picture.width} {picture.height}">{picture.body}</svg>')
